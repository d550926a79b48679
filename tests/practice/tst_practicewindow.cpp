// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeTestSupport.h"
#include "content/AnswerCheck.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "content/SafeWrite.h"
#include "content/TimeSoFar.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/AnswerValidator.h"
#include "practice/MarkLabel.h"
#include "practice/PracticeWindow.h"
#include "practice/QuestionPage.h"
#include "practice/QuestionPageLink.h"
#include "practice/QuestionView.h"
#include "ui/FocusMark.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QtTest>

// Qt Test suite for PracticeWindow; each private slot is one test. initTestCase sets up the course
// once, and init resets the results files and the time store before every test so that no test
// sees another's answers or clock. Windows come from the shared FakeHome, whose refreshCount,
// PopUpResponse and Printer fields the tests also read or set.
class TestPracticeWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by ReadProductConfig in initTestCase; its code is part of every results and
    // time-store path.
    ProductConfig m_config;
    // Rebuilt in init for user 2 and the product code; the tests read and block its first,
    // fresults, marks and trend files.
    ResultsPaths m_paths;
    // Host that OpenPracticeWindow attaches windows to; refreshCount counts host refreshes after a
    // window closes and is zeroed in init.
    FakeHome m_home;

    // Each window opened here must be closed by the test, usually with closeQuietly, so its page
    // file is removed before the next test.
    PracticeWindow *open(int paper, Attempt attempt = Attempt::First)
    {
        return OpenPracticeWindow(m_home, paper, attempt);
    }

    // The tests call this 150 ms wait before reading toolbar states or the answered count, which
    // change only after the window's own updates have run.
    static void tick() { QTest::qWait(150); }

    // Builds the text the tests type as a right answer, with page and box turned zero-based:
    // key(107, 1, 6) gives "w107_0_5".
    static QString key(int paper, int page, int box)
    {
        return QStringLiteral("w%1_%2_%3").arg(paper).arg(page - 1).arg(box - 1);
    }

    // texts[0] goes to box (a), texts[1] to box (b), and so on. setText skips the validator and
    // emits no textEdited, so this fills boxes without acting as typing. Boxes past the list are
    // left as they are.
    static void typeAnswers(PracticeWindow *w, const QStringList &texts)
    {
        for (int k = 1; k <= texts.size(); ++k)
            w->answerSheet()->Frame(k)->FA->setText(texts[k - 1]);
    }

    // Unload closes without the Close question. The QPointer turns null only once the window
    // object is deleted, and QTRY_VERIFY polls for that up to its timeout.
    static void closeQuietly(PracticeWindow *w)
    {
        // Taken before Unload so the deletion can be seen afterwards.
        QPointer<PracticeWindow> p(w);
        w->Unload();
        QTRY_VERIFY(p.isNull());
    }

    // Gives back an empty string when the page has no element with the id quorvane-why, so an
    // empty result means no explanations panel is shown.
    static QString panelText(PracticeWindow *w)
    {
        return EvaluateInPage(w, QStringLiteral("var p = document.getElementById('quorvane-why');"
                                                "p ? p.innerText : ''"))
            .toString();
    }

    // Paper 103, page 1 (five choice boxes, keys 1 2 3 4 1): the first attempt
    // gets (a) and (b) right and (c) to (e) wrong, and page 2 all right; the
    // second attempt then puts (c) right and leaves (d) wrong and (e) empty.
    PracticeWindow *markedSecondAttemptOf103()
    {
        // The first attempt is made here and marked, so that the second attempt has results to
        // carry over.
        PracticeWindow *first = open(103);
        typeAnswers(first, {"1", "2", "1", "1", "2"});
        // Stores page 1 and shows page 2, which then takes the five answers that match the keys.
        first->NextQuestion();
        typeAnswers(first, {"1", "2", "3", "4", "1"});
        // MarkAnswering marks the first attempt; closing it afterwards ends that sitting.
        MarkAnswering(first);
        closeQuietly(first);
        // The second attempt opens with the first attempt's results, and only the boxes answered
        // wrongly can be typed into.
        PracticeWindow *w = open(103, Attempt::Second);
        // Box (e) is left empty, so the paper is still incomplete when it is marked.
        typeAnswers(w, {"1", "2", "3", "2", ""});
        MarkAnswering(w);
        // A warning instead of a failure, since the window is still handed back; the calling tests
        // check the state they need.
        if (!w->session().IsMarked())
            qWarning("the second attempt was not marked");
        return w;
    }

private slots:
    // Runs once before every test: reads the product settings from the temporary folder, copies
    // the skin pictures there, and points the fake host at the test course.
    void initTestCase()
    {
        // ReadProductConfig fills m_config, whose code the following calls need.
        QVERIFY(ReadProductConfig(m_dir.path(), m_config));
        QVERIFY(CopySkinPictures(m_dir.path()));
        UseTestCourse(m_home, m_dir.path(), m_config.code);
    }

    // Runs before each test. CreateResultsFiles returns a list of problems, so an empty list means
    // every results file was written fresh.
    void init()
    {
        QVERIFY(CreateResultsFiles(m_dir.path(), m_config).isEmpty());
        // Without the time store, each window's clock starts at 0:0.
        QFile::remove(TimeSoFarPath(m_dir.path(), 2, m_config.code));
        // User 2 matches the "2" seen in file names such as first2TS.txt in the failure messages.
        m_paths = ResultsPaths::of(m_dir.path(), 2, m_config.code);
        m_home.refreshCount = 0;
    }

    // Paper 101 has one choice box per page, so only box (a) is shown, and without its letter
    // label.
    void opensAOneBoxPaper()
    {
        PracticeWindow *w = open(101);
        QCOMPARE(w->objectName(), QStringLiteral("Test1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Grammar - Paper 1"));
        QCOMPARE(child<QLabel>(w, "QnTitle")->text(), QStringLiteral("Question 1"));
        AnswerSheet *sheet = w->answerSheet();
        QVERIFY(sheet->Frame(1)->isVisible());
        QVERIFY(!sheet->Frame(2)->isVisible());
        QVERIFY(!sheet->Frame(1)->QL->isVisible());
        // A choice box takes one option number (a new digit replacing the
        // old), and says why it refuses more.
        QLineEdit *choice = sheet->Frame(1)->FA;
        // The focus check needs an active window; offscreen the activation can lag behind show().
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), choice);
        // The letter a is refused; 2 is taken and then replaced by 3, since a new digit takes the
        // old one's place.
        QTest::keyClicks(choice, QStringLiteral("a23"));
        QCOMPARE(choice->text(), QStringLiteral("3"));
        // With the cursor after the digit, an inserted 4 would make two characters, so it is
        // refused and the box keeps "3".
        choice->end(false);
        choice->insert(QStringLiteral("4"));
        QCOMPARE(choice->text(), QStringLiteral("3"));
        // QTRY_ is used because the tooltip appears after the refusal, not during it.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("This box holds one character."));
        QVERIFY(QFile::exists(w->session().PageFile(1)));
        tick();
        // Back is off on the first page and Next is on, since the paper has more pages.
        QVERIFY(!child<QWidget>(w, "ToolBar05")->isEnabled());
        QVERIFY(child<QWidget>(w, "ToolBar06")->isEnabled());
        // lblTotalQ and RemQns both give 40 for this paper, one list entry per page.
        QCOMPARE(child<QLabel>(w, "lblTotalQ")->text(), QStringLiteral("40"));
        // The answer typed counts at once, before it is stored.
        QCOMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(w, "RemQns")->count(), 40);
        QVERIFY(child<QLabel>(w, "PScoring")->text().isEmpty());
        // The clock label reads hours:minutes:seconds and starts at zero because init removed the
        // time store.
        QVERIFY(child<QLabel>(w, "lblClock")->text().startsWith(QLatin1String("0:0:")));
        const QString page = w->session().PageFile(1);
        closeQuietly(w);
        QVERIFY(!QFile::exists(page));
        // Closing refreshes the host exactly once.
        QCOMPARE(m_home.refreshCount, 1);
    }

    // Each row gives the paper, its box count and the expected top of the last frame in twips.
    void stacksFramesByTheirCount_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("lastTop");
        // Tops in twips: 50, then frame height 375 and a gap of 105, or -10 from 16 boxes.
        QTest::newRow("ten boxes") << 106 << 10 << (50 + 9 * 480);
        // 50 + 19 × 365 = 6985 twips, which is 466 pixels after dividing by 15 and rounding.
        QTest::newRow("twenty boxes") << 102 << 20 << (50 + 19 * 365);
    }

    void stacksFramesByTheirCount()
    {
        QFETCH(int, paper);
        QFETCH(int, boxes);
        QFETCH(int, lastTop);
        PracticeWindow *w = open(paper);
        AnswerSheet *sheet = w->answerSheet();
        // ShownBoxes must equal the paper's box count, and from two boxes on the letter labels are
        // shown.
        QCOMPARE(sheet->ShownBoxes(), boxes);
        QVERIFY(sheet->Frame(boxes)->isVisible());
        QVERIFY(sheet->Frame(1)->QL->isVisible());
        QCOMPARE(sheet->Frame(2)->QL->text(), QStringLiteral("(b)"));
        // Frame(1) is at 3 pixels, which is 50 twips / 15 rounded.
        QCOMPARE(sheet->Frame(1)->y(), 3);
        QCOMPARE(sheet->Frame(boxes)->y(), qRound(lastTop / 15.0));
        // Only with fewer than 20 boxes does the test check that the frame after the last one is
        // hidden.
        if (boxes < 20)
            QVERIFY(!sheet->Frame(boxes + 1)->isVisible());
        closeQuietly(w);
    }

    // An empty name keeps the font the system gives for Arial; the second row maps Arial to DejaVu
    // Sans, whose letters are wider.
    void lettersLeaveRoomBeforeTheirBoxes_data()
    {
        QTest::addColumn<QString>("standIn");
        QTest::newRow("Arial or its metric twin") << QString();
        QTest::newRow("a wider stand-in") << QStringLiteral("DejaVu Sans");
    }

    void lettersLeaveRoomBeforeTheirBoxes()
    {
        QFETCH(QString, standIn);
        // The mapping holds only while the window is built, since the frames take their fonts
        // then; it is removed straight after so that later tests see the usual fonts.
        if (!standIn.isEmpty())
            QFont::insertSubstitution(QStringLiteral("Arial"), standIn);
        PracticeWindow *w = open(102);
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        AnswerSheet *sheet = w->answerSheet();
        // QFontInfo gives the family actually used. If DejaVu Sans did not take Arial's place, the
        // row would prove nothing, so it is skipped, after closing the window so that none is left
        // open.
        if (!standIn.isEmpty() && QFontInfo(sheet->Frame(13)->QL->font()).family() != standIn) {
            closeQuietly(w);
            QSKIP("the stand-in font is not installed");
        }
        for (int k = 1; k <= 20; ++k) {
            const QLabel *letter = sheet->Frame(k)->QL;
            // The right edge of the letter's text is its x plus the width of its text in the
            // label's own font.
            const int right = letter->x() + letter->fontMetrics().horizontalAdvance(letter->text());
            // The box outline starts two pixels left of the answer; two more stay clear.
            QVERIFY2(right <= sheet->Frame(k)->FA->x() - 4, qPrintable(letter->text()));
            // Letters may be set smaller to fit, but never below 6 points.
            QVERIFY(letter->font().pointSizeF() >= 6);
        }
        closeQuietly(w);
    }

    // ToolBar06 is Next. Leaving a page writes its answers to the paper file and shows the next
    // page empty.
    void pageChangesStoreTheAnswers()
    {
        PracticeWindow *w = open(106);
        // A box holding only spaces is stored exactly as typed and counts as answered.
        typeAnswers(w, {QStringLiteral("one"), QStringLiteral("  ")});
        const QString page1 = w->session().PageFile(1);
        QTest::mouseClick(child<QWidget>(w, "ToolBar06"), Qt::LeftButton);
        // QSCount is the number of the page shown, counted from 1.
        QCOMPARE(w->session().QSCount(), 2);
        QCOMPARE(child<QLabel>(w, "QnTitle")->text(), QStringLiteral("Question 2"));
        QVERIFY(!QFile::exists(page1));
        QVERIFY(QFile::exists(w->session().PageFile(2)));
        QCOMPARE(QApplication::focusWidget(), w->answerSheet()->Frame(1)->FA);
        // Paper 106 has ten boxes per page, so stored[1] is page 1 box (a), stored[10] page 1 box
        // (j) and stored[11] page 2 box (a).
        FieldList stored = PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20);
        QCOMPARE(stored[1], QStringLiteral("one"));
        QCOMPARE(stored[2], QStringLiteral("  "));
        QVERIFY(w->answerSheet()->Frame(1)->FA->text().isEmpty());
        tick();
        // Both boxes of page 1 count as answered, including the one holding only spaces.
        QCOMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("2"));
        // Next turns off on the last page.
        QVERIFY(!child<QWidget>(w, "ToolBar06")->isEnabled());
        QComboBox *rem = child<QComboBox>(w, "RemQns");
        // Neither page is fully answered, so both are still in the list, page 1 first.
        QCOMPARE(rem->count(), 2);
        QCOMPARE(rem->itemText(0), QStringLiteral("1"));

        // A late Next on the last page is ignored.
        w->NextQuestion();
        QCOMPARE(w->session().QSCount(), 2);

        typeAnswers(w, {QStringLiteral("p2")});
        rem->setFocus();
        // Stores page 2 and brings back page 1, with its answers read back from the file.
        w->RemQns_Click(1);
        QCOMPARE(w->session().QSCount(), 1);
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("one"));
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[11], QStringLiteral("p2"));
        // Box (a) already holds "one", so the focus goes to (b), the first empty box.
        QCOMPARE(QApplication::focusWidget(), w->answerSheet()->Frame(2)->FA);
        closeQuietly(w);
    }

    // Whatever shows a page, the keyboard is in its first empty box.
    void focusOnEveryPageShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("box");
        // Page 1 holds answers in boxes 1 to 3, page 2 in box 1; page 2 has
        // every box filled in the last row.
        QTest::newRow("opening") << "open" << 1 << 4;
        QTest::newRow("Next") << "next" << 2 << 2;
        QTest::newRow("Back") << "back" << 1 << 4;
        QTest::newRow("remaining-questions list") << "list" << 2 << 2;
        QTest::newRow("Enter in the last box") << "enter" << 2 << 2;
        // With all ten boxes on page 2 filled there is no empty box, and the focus goes to the
        // first one.
        QTest::newRow("a full page: its first box") << "full" << 2 << 1;
    }

    void focusOnEveryPageShown()
    {
        QFETCH(QString, how);
        QFETCH(int, page);
        QFETCH(int, box);
        {
            // This first window only stores the answers: NextQuestion writes page 1 and
            // PreviousQuestion writes page 2. The window is then closed, so the second window
            // reads them from the files.
            PracticeWindow *w = open(106);
            typeAnswers(w, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            w->NextQuestion();
            QStringList page2{QStringLiteral("d")};
            if (how == QLatin1String("full"))
                page2 = QStringList(10, QStringLiteral("e"));
            typeAnswers(w, page2);
            w->PreviousQuestion();
            closeQuietly(w);
        }
        PracticeWindow *w = open(106);
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (how == QLatin1String("next") || how == QLatin1String("full")) {
            w->NextQuestion();
        } else if (how == QLatin1String("back")) {
            w->NextQuestion();
            // The focus is cleared first so that only PreviousQuestion can put it back into a box.
            QApplication::focusWidget()->clearFocus();
            w->PreviousQuestion();
        } else if (how == QLatin1String("list")) {
            auto *rem = child<QComboBox>(w, "RemQns");
            rem->setFocus();
            // End picks the list's last entry, which is page 2.
            QTest::keyClick(rem, Qt::Key_End);
        } else if (how == QLatin1String("enter")) {
            QLineEdit *last = w->answerSheet()->Frame(10)->FA;
            last->setFocus();
            // Return in the last box goes on to the next page.
            QTest::keyClick(last, Qt::Key_Return);
        }
        QCOMPARE(w->session().QSCount(), page);
        QCOMPARE(QApplication::focusWidget(), w->answerSheet()->Frame(box)->FA);
        // The box with the focus shows the focus mark on its outline.
        AnswerFrame *frame = w->answerSheet()->Frame(box);
        const QImage look = frame->grab().toImage();
        // Three pixels left of the answer, at half the frame's height, lies on the outline, which
        // starts two pixels left of the answer.
        QCOMPARE(look.pixelColor(frame->FA->x() - 3, frame->height() / 2), FocusMarkColour());
        closeQuietly(w);
    }

    // Enter goes to the next box that takes typing and from the last one to
    // the next page; on the last page's last box it stays.
    void enterWalksTheBoxes()
    {
        PracticeWindow *w = open(106);
        AnswerSheet *sheet = w->answerSheet();
        sheet->Frame(1)->FA->setFocus();
        for (int k = 2; k <= 10; ++k) {
            // Each Return moves the focus one box on, through (j).
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), sheet->Frame(k)->FA);
        }
        QTest::keyClicks(sheet->Frame(10)->FA, QStringLiteral("last"));
        // The keypad Enter key acts as Return: it stores page 1, with "last" in field 10, and
        // shows page 2.
        QTest::keyClick(sheet->Frame(10)->FA, Qt::Key_Enter);
        QCOMPARE(w->session().QSCount(), 2);
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[10], QStringLiteral("last"));
        sheet->Frame(10)->FA->setFocus();
        // On the last page's last box, Return neither turns the page nor moves the focus.
        QTest::keyClick(sheet->Frame(10)->FA, Qt::Key_Return);
        QCOMPARE(w->session().QSCount(), 2);
        QCOMPARE(QApplication::focusWidget(), sheet->Frame(10)->FA);
        closeQuietly(w);
    }

    // The keyboard reaches only what is on screen: with the answer sheet slid
    // out, Tab goes round the toolbar, the page and the list without a box.
    void tabStopsOnlyOnWhatIsSeen_data()
    {
        QTest::addColumn<bool>("sheetShown");
        QTest::newRow("sheet shown") << true;
        QTest::newRow("sheet slid out") << false;
    }

    void tabStopsOnlyOnWhatIsSeen()
    {
        QFETCH(bool, sheetShown);
        PracticeWindow *w = open(106);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Wide enough for the whole status band beside the sheet.
        w->resize(1000, 700);
        if (!sheetShown)
            w->ImgHandle_Click();
        child<QWidget>(w, "ToolBar01")->setFocus();
        int boxes = 0;
        // Forty Tab presses are more than there are stops, so the walk goes round at least once.
        for (int i = 0; i < 40; ++i) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            // Shown, inside the window and on top at its middle.
            const QPoint middle = f->mapTo(w, f->rect().center());
            QWidget *top = w->childAt(middle);
            // childAt gives the topmost widget at that point; it must be the focused widget or one
            // of its children, so a widget covered by another one, or lying outside the window,
            // fails.
            QVERIFY2(f->isVisible() && w->rect().contains(middle) &&
                         (top == f || f->isAncestorOf(top)),
                     qPrintable(f->objectName()));
            // Answer boxes are named FA, so this counts the Tab stops that land on a box.
            boxes += f->objectName().startsWith(QLatin1String("FA"));
            QTest::keyClick(f, Qt::Key_Tab);
        }
        // Boxes must be reached when the sheet is shown and never when it is slid out.
        QCOMPARE(boxes > 0, sheetShown);
        closeQuietly(w);
    }

    // Typed rows are sent one key event per character, so each refused character is dropped alone;
    // pasted rows arrive all at once and are kept or refused whole. kept is the box's text
    // afterwards, and hint the last message from the validator.
    void answerBoxesRefuseUnstorableCharacters_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("hint");
        const QString separator = QStringLiteral("The character > cannot be used in an answer.");
        const QString control = QStringLiteral(
            "An answer cannot hold control characters, such as pasted text sometimes brings.");
        // The characters > and # are refused one at a time, the rest of the text is kept, and a
        // hint names the character.
        QTest::newRow("typed >") << false << "a>b"
                                 << "ab" << separator;
        QTest::newRow("typed #") << false << "a#b"
                                 << "ab"
                                 << "The character # cannot be used in an answer.";
        // Characters that the Windows-1252 code page holds are kept without a hint.
        QTest::newRow("typed Windows-1252") << false << "\u00e9\u20ac"
                                            << "\u00e9\u20ac"
                                            << "";
        // A character outside that code page is refused as unstorable, while the a before it
        // stays.
        QTest::newRow("typed outside the code page")
            << false << "a\u0142"
            << "a"
            << "The character \u0142 cannot be stored in an answer.";
        // A control character anywhere in pasted text refuses the whole paste, so the box stays
        // empty.
        QTest::newRow("pasted control character") << true << "went\u0001"
                                                  << "" << control;
        QTest::newRow("pasted tab") << true << "a\tb"
                                    << "" << control;
        QTest::newRow("pasted delete") << true << "a\u007f"
                                       << "" << control;
        QTest::newRow("pasted C1 control") << true << "a\u0085"
                                           << "" << control;
        // One character that cannot be stored refuses the whole paste, and the hint names it.
        QTest::newRow("pasted emoji") << true << "ok\U0001F600"
                                      << ""
                                      << "The character \U0001F600 cannot be stored in an answer.";
        QTest::newRow("pasted plain text") << true << "went"
                                           << "went"
                                           << "";
        const QString invisible = QStringLiteral(
            "An answer cannot hold an invisible character that pasted text sometimes brings.");
        // A no-break space, typed or pasted, becomes an ordinary space without a hint, as does the
        // ideographic space.
        QTest::newRow("typed no-break space") << false << "their\u00a0"
                                              << "their "
                                              << "";
        QTest::newRow("pasted no-break space") << true << "a\u00a0b"
                                               << "a b"
                                               << "";
        QTest::newRow("pasted ideographic space") << true << "a\u3000b"
                                                  << "a b"
                                                  << "";
        // Zero-width, direction and line-separator characters refuse the whole paste with the hint
        // about invisible characters.
        QTest::newRow("pasted zero-width space") << true << "their\u200b"
                                                 << "" << invisible;
        QTest::newRow("pasted direction mark") << true << "\u200ftheir"
                                               << "" << invisible;
        QTest::newRow("pasted line separator") << true << "a\u2028b"
                                               << "" << invisible;
        // Line breaks and tabs at either end of pasted text are removed and the rest kept; a tab
        // inside the text refuses the paste, as the "pasted tab" row shows.
        QTest::newRow("pasted with a line break after") << true << "went\r\n"
                                                        << "went"
                                                        << "";
        QTest::newRow("pasted with a tab before") << true << "\twent"
                                                  << "went"
                                                  << "";
    }
    void answerBoxesRefuseUnstorableCharacters()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        PracticeWindow *w = open(106);
        QLineEdit *fa = w->answerSheet()->Frame(1)->FA;
        fa->setFocus();
        QString lastHint;
        // inputRejected fires on each refusal; the message is read back from the box's
        // AnswerValidator, and lastHint stays empty when nothing is refused.
        connect(fa, &QLineEdit::inputRejected, this, [&] {
            lastHint = qobject_cast<const AnswerValidator *>(fa->validator())->lastHint();
        });
        if (pasted) {
            QApplication::clipboard()->setText(input);
            fa->paste();
        } else {
            for (const QChar c : input) {
                // Key_unknown with the character as its text, so only the text counts and no key
                // has its own action.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(fa, &press);
            }
        }
        // QTEST compares with the row's kept and hint columns.
        QTEST(fa->text(), "kept");
        QTEST(lastHint, "hint");
        closeQuietly(w);
    }

    // Each way of storing answers, its file blocked by a folder of the same name.
    void aFailedWriteKeepsTheAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString inTheWay = QStringLiteral("because a folder named %1 stands where the file "
                                                "should be. Your answers are still here; ask an "
                                                "adult to put this right, then press %2 again.");
        // Save and page change both write first2TS.txt, so they give the same message.
        QTest::newRow("save") << "save"
                              << "Quorvane"
                              << QStringLiteral("The paper could not be saved ") +
                                     inTheWay.arg("first2TS.txt", "Save");
        QTest::newRow("page change") << "next"
                                     << "Quorvane"
                                     << QStringLiteral("The paper could not be saved ") +
                                            inTheWay.arg("first2TS.txt", "Save");
        // Marking writes fresults2TS.txt, so that file is blocked for this row.
        QTest::newRow("marking") << "mark"
                                 << "Marking"
                                 << QStringLiteral("The paper could not be marked ") +
                                        inTheWay.arg("fresults2TS.txt", "Mark");
    }
    void aFailedWriteKeepsTheAnswers()
    {
        QFETCH(QString, action);
        PracticeWindow *w = open(106);
        typeAnswers(w, {QStringLiteral("kept")});
        // Marking writes the results file and the others write the paper file, so each row blocks
        // the file that its action needs.
        const QString blocked = action == QLatin1String("mark") ? m_paths.fresults : m_paths.first;
        // Taken before the action, to prove afterwards that the marks file did not change.
        const QByteArray marks = FileBytes(m_paths.marks);
        // Putting a folder where the file was makes the next write to that path fail.
        QVERIFY(QFile::remove(blocked));
        QVERIFY(QDir().mkpath(blocked));

        // AnswerPopUps answers the pop-ups in order: marking first asks to confirm and then shows
        // the error, while save and page change show only the error.
        AnswerPopUps popUps(action == QLatin1String("mark") ? QList<bool>{true, true}
                                                            : QList<bool>{true});
        if (action == QLatin1String("save"))
            w->SavePaper();
        else if (action == QLatin1String("next"))
            w->NextQuestion();
        else
            w->MarkPaper();
        QVERIFY(popUps.done());
        QTEST(popUps.seen.last().title, "title");
        QTEST(popUps.seen.last().message, "message");
        // The session still holds the typed answer, at field 1, after the failed write.
        QCOMPARE(w->session().Answers()[1], QStringLiteral("kept"));
        QVERIFY(!w->session().IsMarked());
        QCOMPARE(FileBytes(m_paths.marks), marks);
        // The page-change row checks only the session; save and mark also check that the box still
        // shows the text.
        if (action != QLatin1String("next"))
            QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("kept"));
        closeQuietly(w);
        // Removed here so the file can be created again by init before the next test.
        QVERIFY(QDir(blocked).removeRecursively());
    }

    // Slides the sheet out and back; sliding it out widens the question view and must not clear
    // the boxes.
    void hidingTheSheetKeepsTheAnswers()
    {
        PracticeWindow *w = open(106);
        typeAnswers(w, {QStringLiteral("kept")});
        const int viewWidth = w->questionView()->width();
        w->ImgHandle_Click();
        QVERIFY(!w->SheetShown());
        // The question view takes the sheet's place, 273 pixels wider.
        QCOMPARE(w->questionView()->width(), viewWidth + 273);
        // The band under the view keeps the view's width.
        QCOMPARE(child<QWidget>(w, "RemQnsBG")->width(), w->questionView()->width());
        QCOMPARE(child<QLabel>(w, "ImgHandle")->toolTip(), QStringLiteral("Show answer sheet"));
        // After a resize with the sheet hidden, the sheet must stay past the window's right edge.
        w->resize(w->width() + 40, w->height());
        QVERIFY(w->answerSheet()->x() >= w->width());
        w->ImgHandle_Click();
        QVERIFY(w->SheetShown());
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("kept"));
        closeQuietly(w);
    }

    void saveConfirms()
    {
        PracticeWindow *w = open(106);
        typeAnswers(w, {QStringLiteral("saved")});
        // A single pop-up is expected, which tells the pupil the paper was saved.
        AnswerPopUps popUps({true});
        w->SavePaper();
        QVERIFY(popUps.done());
        QCOMPARE(popUps.seen.value(0).title, QStringLiteral("Quorvane"));
        QCOMPARE(popUps.seen.value(0).message, QStringLiteral("Paper saved"));
        // The save writes field 1 of paper 6 in the paper file.
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[1], QStringLiteral("saved"));
        closeQuietly(w);
    }

    // The Close question is asked first; No keeps the window, and Yes closes it and removes the
    // page file.
    void closeAsksFirst()
    {
        PracticeWindow *w = open(106);
        QPointer<PracticeWindow> p(w);
        {
            // Scoped so that this pop-up answerer is gone before the second one is set up.
            AnswerPopUps popUps({false});
            w->ClosePaper();
            QCOMPARE(popUps.seen.value(0).title, QStringLiteral("Close Practice"));
            QCOMPARE(popUps.seen.value(0).message, QStringLiteral("Confirm?"));
        }
        // Gives time for a queued deletion to run, so a non-null pointer shows that the window
        // really stayed open.
        QTest::qWait(50);
        QVERIFY(!p.isNull());
        // A window kept open does not refresh the host.
        QCOMPARE(m_home.refreshCount, 0);
        const QString page = w->session().PageFile(1);
        AnswerPopUps yes({true});
        w->ClosePaper();
        QTRY_VERIFY(p.isNull());
        QVERIFY(!QFile::exists(page));
        QCOMPARE(m_home.refreshCount, 1);
    }

    // However the window is closed, what was typed on the page shown is kept.
    void closingKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("toolbar Close") << "toolbar";
        QTest::newRow("title bar close") << "title bar";
        QTest::newRow("closed by the system") << "system";
    }
    void closingKeepsWhatWasTyped()
    {
        QFETCH(QString, how);
        PracticeWindow *w = open(106);
        QPointer<PracticeWindow> p(w);
        w->NextQuestion();
        typeAnswers(w, {QStringLiteral("typed")});
        // The one pop-up, the Close question, is answered Yes in each row.
        AnswerPopUps yes({true});
        if (how == QLatin1String("toolbar"))
            QTest::mouseClick(child<QWidget>(w, "ToolBar04"), Qt::LeftButton);
        else if (how == QLatin1String("title bar"))
            QTest::mouseClick(child<QWidget>(w, "imgProgClose"), Qt::LeftButton);
        else
            w->close();
        QTRY_VERIFY(p.isNull());
        // Page 2 was shown, so its typed answer must land in field 11.
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[11],
                 QStringLiteral("typed"));
        // The papers are kept under their number less 100, so 6 is paper 106; its state is still 0
        // after closing, since closing does not mark.
        QCOMPARE(ReadMarks(m_paths.marks, 10).FirstStates[6], QStringLiteral("0"));
    }

    // Answers that cannot be stored are not dropped without a word: the pupil
    // may keep the window (No is the default) or close and lose them.
    void aFailedStoreOnClosingAsks()
    {
        PracticeWindow *w = open(106);
        QPointer<PracticeWindow> p(w);
        typeAnswers(w, {QStringLiteral("kept")});
        QVERIFY(QFile::remove(m_paths.first));
        QVERIFY(QDir().mkpath(m_paths.first));
        {
            // Yes to the Close question, then No to closing and losing the answers.
            AnswerPopUps popUps({true, false});
            w->ClosePaper();
            QVERIFY(popUps.done());
            QCOMPARE(popUps.seen.value(1).title, QStringLiteral("Close Practice"));
            QCOMPARE(popUps.seen.value(1).message,
                     QStringLiteral("Your answers could not be saved because a folder named "
                                    "first2TS.txt stands where the file should be. Close anyway "
                                    "and lose them?"));
        }
        QTest::qWait(50);
        // The window survives with its answer still in the box.
        QVERIFY(!p.isNull());
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("kept"));
        {
            // A close request from outside asks as well, and No keeps the window.
            AnswerPopUps popUps({false});
            w->close();
            QVERIFY(popUps.done());
        }
        QVERIFY(!p.isNull());
        // Yes to the Close question and Yes to losing the answers: only then does the window
        // close.
        AnswerPopUps closeAnyway({true, true});
        w->ClosePaper();
        QTRY_VERIFY(p.isNull());
        // rmdir removes the empty folder that blocked the file.
        QVERIFY(QDir().rmdir(m_paths.first));
    }

    // The clock goes on from the time spent in earlier sittings, past a day.
    void theClockGoesOnFromEarlierSittings()
    {
        const QString times = TimeSoFarPath(m_dir.path(), 2, m_config.code);
        // 28 × 3600 + 23 × 60 = 102180 seconds, which the clock must show as 28:23 and seconds.
        QVERIFY(StoreTimeSoFar(times, 6, 28 * 3600 + 23 * 60));
        PracticeWindow *w = open(106);
        QVERIFY(child<QLabel>(w, "lblClock")->text().startsWith(QLatin1String("28:23:")));
        AnswerPopUps saved({true});
        w->SavePaper();
        // A save writes at least the earlier time back, plus whatever this sitting added.
        QVERIFY(ReadTimeSoFar(times, 6) >= 28 * 3600 + 23 * 60);
        MarkAnswering(w);
        // Marking keeps the whole time in LTime and in the marks file's TimesTaken.
        QVERIFY(w->session().LTime().startsWith(QLatin1String("28:23:")));
        QVERIFY(ReadMarks(m_paths.marks, 10).TimesTaken[6].startsWith(QLatin1String("28:23:")));
        // Once the paper is marked, its entry in the time store is set to zero.
        QCOMPARE(ReadTimeSoFar(times, 6), qint64(0));
        closeQuietly(w);
    }

    // Closing stores the time for the paper; a damaged time store costs only the clock.
    void closingKeepsTheTimeSpent()
    {
        const QString times = TimeSoFarPath(m_dir.path(), 2, m_config.code);
        QVERIFY(StoreTimeSoFar(times, 7, 3600));
        PracticeWindow *w = open(107);
        QPointer<PracticeWindow> p(w);
        AnswerPopUps yes({true});
        w->ClosePaper();
        QTRY_VERIFY(p.isNull());
        // Closing after the hour stored keeps at least 3600 seconds.
        QVERIFY(ReadTimeSoFar(times, 7) >= 3600);
        // Damaged, the store costs only the clock.
        QVERIFY(WriteFileAtomically(times, "#TSF#>x>y>z>w>v>u>t\r\n"));
        w = open(107);
        QVERIFY(child<QLabel>(w, "lblClock")->text().startsWith(QLatin1String("0:0:")));
        closeQuietly(w);
    }

    // The mouse's back and forward buttons over the page turn the paper's
    // pages, sheet and all, instead of the view's own history.
    void mouseBackAndForwardTurnThePages()
    {
        PracticeWindow *w = open(106);
        // The spy is set up before NextQuestion so that the load of page 2 cannot be missed.
        QSignalSpy loaded(w, &PracticeWindow::questionPageLoaded);
        w->NextQuestion();
        QTRY_VERIFY(!loaded.isEmpty());
        // The focus proxy is the widget that takes the web view's mouse and key events, so the
        // events are sent to it.
        QWidget *page = w->questionView()->focusProxy();
        QVERIFY(page);
        // Sends a press and a release at the same point; the release carries no buttons held, as a
        // real one would.
        const auto press = [page](Qt::MouseButton button) {
            QMouseEvent down(QEvent::MouseButtonPress, QPointF(20, 20),
                             page->mapToGlobal(QPointF(20, 20)), button, button, {});
            QApplication::sendEvent(page, &down);
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(20, 20),
                           page->mapToGlobal(QPointF(20, 20)), button, {}, {});
            QApplication::sendEvent(page, &up);
        };
        // Cleared so that only the load of page 1 is seen next.
        loaded.clear();
        press(Qt::BackButton);
        QTRY_COMPARE(w->session().QSCount(), 1);
        QTRY_VERIFY(!loaded.isEmpty());
        // The load signal's first argument must be true.
        QCOMPARE(loaded.last().value(0).toBool(), true);
        // The view shows page 1's own file, not an address from its history.
        QCOMPARE(w->questionView()->url(), QUrl::fromLocalFile(w->session().PageFile(1)));
        QCOMPARE(child<QLabel>(w, "QnTitle")->text(), QStringLiteral("Question 1"));
        press(Qt::ForwardButton);
        QTRY_COMPARE(w->session().QSCount(), 2);
        closeQuietly(w);
    }

    // The view never leaves the paper's page, whatever a script or link asks.
    void theViewShowsOnlyTheCourse_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QString>("address");
        QTest::newRow("script, remote address") << false << "https://example.com/";
        QTest::newRow("link, remote address") << true << "https://example.org/";
    }
    void theViewShowsOnlyTheCourse()
    {
        QFETCH(bool, clicked);
        QFETCH(QString, address);
        PracticeWindow *w = open(106);
        const QUrl archive = QUrl::fromLocalFile(w->session().PageFile(1));
        // navigationRefused carries the address that was refused.
        QSignalSpy refused(w->questionView()->questionPage(), &QuestionPage::navigationRefused);
        if (clicked) {
            // Adds a link to the page's .page element and then clicks it, as a pupil would.
            EvaluateInPage(w, QStringLiteral("var a = document.createElement('a');"
                                             "a.id = 'away'; a.href = '%1'; a.textContent = 'away';"
                                             "document.querySelector('.page').append(a); 1")
                                  .arg(address));
            ClickInPage(w, QStringLiteral("document.getElementById('away')"));
        } else {
            // A script asks the page to go somewhere else.
            EvaluateInPage(w, QStringLiteral("window.location.href = '%1'; 1").arg(address));
        }
        // Exactly one refusal, for the exact address asked for, and the view still shows page 1's
        // file.
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.value(0).value(0).toUrl(), QUrl(address));
        QCOMPARE(w->questionView()->url(), archive);
        closeQuietly(w);
    }

    // The answered count counts what is in the boxes now, on the page shown too.
    void theAnsweredCountIsCurrent()
    {
        PracticeWindow *w = open(106);
        typeAnswers(w, {QStringLiteral("one"), QStringLiteral("two")});
        QTRY_COMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("2"));
        // Emptying box (a) drops the count from 2 to 1.
        typeAnswers(w, {QString()});
        QTRY_COMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("1"));
        closeQuietly(w);
    }

    // No to the incomplete-paper question leaves the paper unmarked, its answer stored, the FST
    // line of the marks file unchanged and the boxes open.
    void markingNoChangesOnlyTheAnswers()
    {
        PracticeWindow *w = open(106);
        typeAnswers(w, {QStringLiteral("x")});
        // The FST line is read before marking is asked for, to compare afterwards.
        const QByteArray marks = ReadRecordLine(m_paths.marks, QStringLiteral("FST")).toLatin1();
        AnswerPopUps popUps({false});
        w->MarkPaper();
        QCOMPARE(popUps.seen.value(0).title, QStringLiteral("Marking"));
        QCOMPARE(popUps.seen.value(0).message,
                 QStringLiteral("You have not answered all the questions.  Do you still want to "
                                "mark your practice?"));
        QVERIFY(!w->session().IsMarked());
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[1], QStringLiteral("x"));
        QCOMPARE(ReadRecordLine(m_paths.marks, QStringLiteral("FST")).toLatin1(), marks);
        QVERIFY(!w->answerSheet()->Frame(1)->FA->isReadOnly());
        closeQuietly(w);
    }

    // The Mark question opens on No, and Escape answers No: a key pressed by
    // mistake never marks the paper. Escape also keeps the window open.
    void strayKeysNeverMark_data()
    {
        QTest::addColumn<QString>("question");
        // Kept as an int and turned back into Qt::Key when pressed.
        QTest::addColumn<int>("key");
        QTest::newRow("Mark, Enter") << "Marking" << int(Qt::Key_Return);
        QTest::newRow("Mark, Space") << "Marking" << int(Qt::Key_Space);
        QTest::newRow("Mark, Escape") << "Marking" << int(Qt::Key_Escape);
        QTest::newRow("Close, Escape") << "Close Practice" << int(Qt::Key_Escape);
    }

    void strayKeysNeverMark()
    {
        QFETCH(QString, question);
        QFETCH(int, key);
        PracticeWindow *w = open(106);
        QPointer<PracticeWindow> p(w);
        // Set to true beforehand, so a false afterwards proves the pop-up gave No.
        m_home.PopUpResponse = true;
        QString asked;
        // The pop-up runs its own modal loop inside MarkPaper or ClosePaper, so this timer presses
        // the key from inside that loop.
        QTimer press;
        press.setInterval(20);
        // Every 20 ms it waits for the modal frmPopUp with a focused widget, notes its title and
        // presses the row's key on whatever has the focus.
        connect(&press, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || box->objectName() != QLatin1String("frmPopUp") || !box->focusWidget())
                return;
            asked = box->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
            QTest::keyClick(box->focusWidget(), Qt::Key(key));
        });
        press.start();
        if (question == QLatin1String("Marking"))
            w->MarkPaper();
        else
            w->ClosePaper();
        press.stop();
        QCOMPARE(asked, question);
        QVERIFY(!m_home.PopUpResponse);
        QVERIFY(!p.isNull());
        QVERIFY(!w->session().IsMarked());
        // Marking would set the paper's state to 1, so anything else shows it was not marked.
        QVERIFY(ReadMarks(m_paths.marks, 10).FirstStates[6].trimmed() != QLatin1String("1"));
        closeQuietly(w);
    }

    // Paper 107: on page 1, boxes (a) to (f) get their right answers and (g) to (j) "no"; page 2
    // is all "no".
    void markingShowsTheMarkedView()
    {
        PracticeWindow *w = open(107);
        QStringList page1;
        for (int b = 1; b <= 10; ++b)
            page1.append(b <= 6 ? key(107, 1, b) : QStringLiteral("no"));
        typeAnswers(w, page1);
        w->NextQuestion();
        QStringList page2;
        for (int b = 1; b <= 10; ++b)
            page2.append(QStringLiteral("no"));
        typeAnswers(w, page2);
        // Wide enough for the whole status band: the offscreen screen is small.
        w->resize(1000, 700);
        AnswerPopUps popUps({true});
        w->MarkPaper();
        QCOMPARE(popUps.seen.value(0).message,
                 QStringLiteral("Do you want to mark your practice now?"));
        QVERIFY(w->session().IsMarked());
        // 30 matches 6 right of 20 boxes as a percentage, as 40 and 45 do for 8 and 9 in the
        // second-attempt test.
        QCOMPARE(child<QLabel>(w, "PScoring")->text(), QStringLiteral("30"));
        QVERIFY(child<QWidget>(w, "TxtRem")->isVisible());
        QCOMPARE(child<QLabel>(w, "TxtRemlbl")->text(), QStringLiteral("Qns wrong:"));
        // After marking, the list holds the pages with wrong boxes, and both pages have some.
        QCOMPARE(child<QComboBox>(w, "RemQns")->count(), 2);
        // The running clock gives way to LTime and ETime.
        QVERIFY(!child<QWidget>(w, "lblClock")->isVisible());
        QVERIFY(child<QWidget>(w, "LTime")->isVisible());
        QVERIFY(child<QWidget>(w, "ETime")->isVisible());
        QCOMPARE(ReadMarks(m_paths.marks, 10).FirstStates[7], QStringLiteral("1"));
        // The trend file holds one value, this score.
        QCOMPARE(ReadTrendValues(m_paths.trend), QStringList{QStringLiteral("30")});

        // Page 2 is still shown, and its box (a) is wrong.
        AnswerFrame *f1 = w->answerSheet()->Frame(1);
        QVERIFY(f1->FA->isReadOnly());
        QVERIFY(f1->FR->isVisible());
        QCOMPARE(f1->FR->mark(), kCross);
        // The cross is shown as a heavy ballot-X character.
        QCOMPARE(f1->FR->text(), QStringLiteral("\u2718"));
        QVERIFY(!f1->M->isVisible());
        // On page 1, box (a) gets a tick and box (g) a cross.
        w->PreviousQuestion();
        QCOMPARE(w->answerSheet()->Frame(1)->FR->mark(), kTick);
        QCOMPARE(w->answerSheet()->Frame(7)->FR->mark(), kCross);
        tick();
        // After marking, ToolBar01 and ToolBar02 are off; Next is on, since page 1 has a page
        // after it.
        QVERIFY(!child<QWidget>(w, "ToolBar01")->isEnabled());
        QVERIFY(!child<QWidget>(w, "ToolBar02")->isEnabled());
        QVERIFY(child<QWidget>(w, "ToolBar06")->isEnabled());
        closeQuietly(w);

        // Reopening shows the stored view without asking anything.
        AnswerPopUps none({});
        PracticeWindow *again = open(107);
        QVERIFY(none.seen.isEmpty());
        QVERIFY(again->session().IsMarked());
        QCOMPARE(child<QLabel>(again, "PScoring")->text(), QStringLiteral("30"));
        QVERIFY(again->answerSheet()->Frame(1)->FA->isReadOnly());
        QCOMPARE(again->answerSheet()->Frame(1)->FR->mark(), kTick);
        QVERIFY(again->answerSheet()->Frame(1)->FR->isVisible());
        QVERIFY(child<QWidget>(again, "LTime")->isVisible());
        closeQuietly(again);
    }

    // The first attempt puts right answers in (a) to (h) and "no" in (i) and (j), and is marked.
    void secondAttemptCarriesAndShowsExpectedAnswers()
    {
        {
            PracticeWindow *w = open(108);
            QStringList page1;
            for (int b = 1; b <= 10; ++b)
                page1.append(b <= 8 ? key(108, 1, b) : QStringLiteral("no"));
            typeAnswers(w, page1);
            AnswerPopUps popUps({true});
            w->MarkPaper();
            QVERIFY(w->session().IsMarked());
            closeQuietly(w);
        }
        PracticeWindow *w = open(108, Attempt::Second);
        QCOMPARE(w->objectName(), QStringLiteral("Test2"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Mock Examination - Paper 3"));
        // A second attempt has no clock label at all.
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("lblClock")));
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Second Attempt"));
        AnswerFrame *carried = w->answerSheet()->Frame(1);
        QVERIFY(carried->FA->isReadOnly());
        QCOMPARE(carried->FA->text(), key(108, 1, 1));
        // Boxes that were right are carried over, locked and shaded 192, 192, 255.
        QCOMPARE(carried->FA->palette().color(QPalette::Base), QColor(192, 192, 255));
        QVERIFY(carried->FR->isVisible());
        QCOMPARE(carried->FR->mark(), kTick);
        // The first result mark stands 7 pixels past the answer box: right() + 1 is the first
        // pixel after the box.
        QCOMPARE(carried->FR->x(), carried->FA->geometry().right() + 1 + 7);
        AnswerFrame *open9 = w->answerSheet()->Frame(9);
        // Box (i) was wrong, so it is open again, with a white background and no first result
        // shown.
        QVERIFY(!open9->FA->isReadOnly());
        QVERIFY(!open9->FR->isVisible());
        QCOMPARE(open9->FA->palette().color(QPalette::Base), QColor(Qt::white));
        tick();
        // The eight carried answers count as answered.
        QCOMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("8"));

        // Box (i) gets its right answer; (j) stays empty, so the incomplete-paper question is
        // asked.
        open9->FA->setText(key(108, 1, 9));
        AnswerPopUps popUps({true});
        w->MarkPaper();
        QCOMPARE(popUps.seen.value(0).message,
                 QStringLiteral("You have not answered all the questions.  Do you still want to "
                                "mark your practice?"));
        QVERIFY(w->session().IsMarked());
        // 9 right of 20 boxes gives 45.
        QCOMPARE(child<QLabel>(w, "PScoring")->text(), QStringLiteral("45"));
        AnswerFrame *f10 = w->answerSheet()->Frame(10);
        // SR shows the second result; the empty (j) gets a cross and its expected answer in M.
        QVERIFY(f10->SR->isVisible());
        QCOMPARE(f10->SR->mark(), kCross);
        QVERIFY(f10->M->isVisible());
        QCOMPARE(f10->M->text(), key(108, 1, 10));
        // The expected answers of boxes 2 to 20 stand 40 twips from the top of their box.
        QCOMPARE(f10->M->y(), qRound(40 / 15.0));
        // After marking, a carried box shows its second result and no expected answer.
        QVERIFY(!carried->FR->isVisible());
        QVERIFY(carried->SR->isVisible());
        QVERIFY(!carried->M->isVisible());
        QCOMPARE(carried->FA->palette().color(QPalette::Base), QColor(192, 192, 255));
        const MarksRecords marks = ReadMarks(m_paths.marks, 10);
        // The marks file keeps both scores for paper 8, while the trend holds only the first
        // attempt's 40.
        QCOMPARE(marks.SecondScores[8], QStringLiteral("45"));
        QCOMPARE(marks.FirstScores[8], QStringLiteral("40"));
        QCOMPARE(ReadTrendValues(m_paths.trend), QStringList{QStringLiteral("40")});
        closeQuietly(w);
    }

    // Paper 104 has pages of 1, 5 and 10 boxes; only page 2 gets a cross.
    void markedViewOffersTheWrongPages()
    {
        // Paper 104: pages of 1, 5 and 10 boxes; only page 2 gets a cross.
        PracticeWindow *w = open(104);
        w->resize(1000, 700); // wide enough for the whole status band
        typeAnswers(w, {QStringLiteral("one")});
        w->NextQuestion();
        // "no" in box (c) is the only wrong answer.
        typeAnswers(w, {"a0", "a1", "no", "a3", "a4"});
        w->NextQuestion();
        QStringList page3;
        for (int b = 0; b < 10; ++b)
            page3.append(QStringLiteral("b%1").arg(b));
        typeAnswers(w, page3);
        QComboBox *list = child<QComboBox>(w, "RemQns");
        // Before marking, the list is labelled Qns left.
        QCOMPARE(child<QLabel>(w, "TxtRemlbl")->text(), QStringLiteral("Qns left:"));
        QCOMPARE(list->itemText(0), QStringLiteral("3"));
        MarkAnswering(w);
        QVERIFY(w->session().IsMarked());
        QVERIFY(list->isVisible());
        QCOMPARE(child<QLabel>(w, "TxtRemlbl")->text(), QStringLiteral("Qns wrong:"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->itemText(0), QStringLiteral("2"));
        // No entry is preselected, so choosing page 2 must come from the pupil.
        QCOMPARE(list->currentIndex(), -1);

        // activated is emitted by hand, as a pick from the list would emit it.
        emit list->activated(0);
        QCOMPARE(w->session().QSCount(), 2);
        QCOMPARE(child<QLabel>(w, "QnTitle")->text(), QStringLiteral("Question 2"));
        QCOMPARE(w->answerSheet()->Frame(3)->FR->mark(), kCross);
        // Going to a listed page does not remove it from the list.
        QCOMPARE(list->count(), 1);
        closeQuietly(w);

        // Reopened, the marked paper offers the same pages.
        PracticeWindow *again = open(104);
        again->resize(1000, 700);
        QComboBox *reopened = child<QComboBox>(again, "RemQns");
        QVERIFY(reopened->isVisible());
        QCOMPARE(reopened->count(), 1);
        QCOMPARE(reopened->itemText(0), QStringLiteral("2"));
        closeQuietly(again);
    }

    // In the second attempt of paper 103, (c) was put right, (d) is still wrong and (e) is empty.
    void secondAttemptExplainsTheWrongBoxes()
    {
        PracticeWindow *w = markedSecondAttemptOf103();
        // WaitForPageState returns once the page and the sheet agree, before the page is read.
        QVERIFY(WaitForPageState(w));
        AnswerSheet *sheet = w->answerSheet();

        // (d), still wrong, shows its answer with the option's text and a caption.
        AnswerFrame *d = sheet->Frame(4);
        QVERIFY(d->M->isVisible());
        // The expected answer shows the option's number and then its text.
        QCOMPARE(d->M->text(), QStringLiteral("4 (by)"));
        QVERIFY(d->MCap->isVisible());
        QCOMPARE(d->MCap->text(), QStringLiteral("Answer"));
        // The caption sits left of where the text starts, inside the text margin.
        QVERIFY(d->MCap->geometry().right() < d->M->textMargins().left());
        // The expected answer starts after the second result mark's text.
        QVERIFY(d->M->x() >= d->SR->x() + d->SR->fontMetrics().boundingRect(d->SR->text()).width());
        QCOMPARE(d->M->toolTip(), QStringLiteral("Expected answer: 4 (by)"));
        // (e)'s answer is too long for the box: set smaller, then shortened; the
        // tooltip holds all of it.
        QLineEdit *e = sheet->Frame(5)->M;
        QCOMPARE(e->toolTip(), QStringLiteral("Expected answer: 1 (has already started)"));
        // The text is cut with an ellipsis character after its start.
        QVERIFY2(e->text().startsWith(QLatin1String("1 (has")) && e->text().endsWith(QChar(0x2026)),
                 qPrintable(e->text()));
        // It may be set smaller, but not below 7 points, and must fit inside the box's width less
        // its margin and 4 pixels.
        QVERIFY(e->font().pointSizeF() >= 7);
        QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) <=
                e->width() - e->textMargins().left() - 4);
        // (a), right both times, and (c), right at the second try, show none.
        QVERIFY(!sheet->Frame(1)->M->isVisible());
        QVERIFY(!sheet->Frame(3)->M->isVisible());
        // The options of question 3 keep & and < > as plain text.
        QCOMPARE(w->pageLink()->Options().value(3),
                 (QStringList{"fish & chips", "bread <and> jam", "rice", "soup"}));

        // The panel explains (c), (d) and (e), below the question and at the page's type size.
        const QString panel = panelText(w);
        QVERIFY2(panel.contains(QLatin1String("Explanations")), qPrintable(panel));
        QVERIFY(panel.contains(QLatin1String("(c)")));
        QVERIFY(panel.contains(QLatin1String("Answer: 3 (rice)")));
        QVERIFY(panel.contains(QLatin1String("(d)")));
        QVERIFY(panel.contains(QLatin1String("Answer: 4 (by)")));
        // The explanation text keeps <, & and the words as text; markup is not run.
        QVERIFY(panel.contains(QLatin1String("Here 2 < 3 & bold words stay text.")));
        QVERIFY(panel.contains(QLatin1String("(e)")));
        QVERIFY(panel.contains(QLatin1String("Answer: 1 (has already started)")));
        QVERIFY(!panel.contains(QLatin1String("(a)")));
        QVERIFY(!panel.contains(QLatin1String("(b)")));
        // The first i element in the panel holds "3".
        QCOMPARE(EvaluateInPage(
                     w, QStringLiteral("document.querySelector('#quorvane-why i').textContent"))
                     .toString(),
                 QStringLiteral("3"));
        QVERIFY(
            EvaluateInPage(w, QStringLiteral("Array.from(document.querySelectorAll('#quorvane-why "
                                             "i')).some(i => i.textContent === 'bold')"))
                .toBool());
        // The panel's top lies below the bottom of the last .item element, so it does not cover
        // the question.
        QVERIFY(
            EvaluateInPage(w, QStringLiteral("var items = document.querySelectorAll('.item');"
                                             "document.getElementById('quorvane-why')"
                                             ".getBoundingClientRect().top >= items[items.length - "
                                             "1].getBoundingClientRect().bottom"))
                .toBool());
        // The panel's text is at least 16 px, the page's type size.
        QVERIFY(
            EvaluateInPage(w, QStringLiteral("parseFloat(getComputedStyle(document.getElementById("
                                             "'quorvane-why')).fontSize) >= 16"))
                .toBool());

        // A page right both times has no panel.
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        QVERIFY(!sheet->Frame(1)->M->isVisible());
        QVERIFY(!EvaluateInPage(w, QStringLiteral("!!document.getElementById('quorvane-why')"))
                     .toBool());
        closeQuietly(w);
    }

    // The first attempt never shows explanations or expected answers, even where it is wrong.
    void firstAttemptExplainsNothing()
    {
        PracticeWindow *w = open(103);
        typeAnswers(w, {"2", "2", "2", "2", "2"});
        QVERIFY(WaitForPageState(w));
        MarkAnswering(w);
        QVERIFY(WaitForPageState(w));
        QVERIFY(!EvaluateInPage(w, QStringLiteral("!!document.getElementById('quorvane-why')"))
                     .toBool());
        QVERIFY(!w->answerSheet()->Frame(1)->M->isVisible());
        closeQuietly(w);
    }

    // Clicking an option card on the page puts that option's number into its box, as typing would.
    void clickingAnOptionAnswersItsBox()
    {
        PracticeWindow *w = open(103);
        QVERIFY(WaitForPageState(w));
        QLineEdit *c = w->answerSheet()->Frame(3)->FA;
        // list and card are zero-based indexes into the page's ol.opts lists; part is a selector
        // inside the card, or empty for the card itself.
        const auto click = [&](int list, int card, const QString &part) {
            ClickInPage(w, QStringLiteral("document.querySelectorAll('ol.opts')[%1].children[%2]%3")
                               .arg(list)
                               .arg(card)
                               .arg(part));
        };
        // Gives the 1-based index of the card marked qv-chosen, or 0 when none is; indexOf gives
        // -1 then.
        const auto chosen = [&](int list) {
            return EvaluateInPage(
                       w, QStringLiteral("Array.from(document.querySelectorAll('ol.opts')[%1]"
                                         ".children).map(c => c.classList.contains("
                                         "'qv-chosen')).indexOf(true) + 1")
                              .arg(list))
                .toInt();
        };

        // The third question's third card fills box (c), as if typed.
        QSignalSpy edited(c, &QLineEdit::textEdited);
        // List 2, card 2 is the third question's third card, and it fills box (c) with 3.
        click(2, 2, QString());
        QTRY_COMPARE(c->text(), QStringLiteral("3"));
        // textEdited fires once, just as for typing.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(QApplication::focusWidget(), c);
        QTRY_COMPARE(chosen(2), 3);
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QString());
        // Its number does the same, and a second click replaces the answer.
        click(2, 0, QStringLiteral(".querySelector('.num')"));
        QTRY_COMPARE(c->text(), QStringLiteral("1"));
        QTRY_COMPARE(chosen(2), 1);

        // Typing still works, and the page follows it.
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("4"));
        QCOMPARE(c->text(), QStringLiteral("4"));
        QTRY_COMPARE(chosen(2), 4);

        // Stored like a typed answer, the choice comes back on the page.
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        w->PreviousQuestion();
        QVERIFY(WaitForPageState(w));
        QCOMPARE(w->answerSheet()->Frame(3)->FA->text(), QStringLiteral("4"));
        QCOMPARE(chosen(2), 4);

        // A marked box ignores clicks.
        MarkAnswering(w);
        QVERIFY(w->session().IsMarked());
        QVERIFY(WaitForPageState(w));
        click(2, 1, QString());
        // Gives a click that should be ignored time to act if it wrongly did.
        QTest::qWait(300);
        QCOMPARE(w->answerSheet()->Frame(3)->FA->text(), QStringLiteral("4"));
        QCOMPARE(chosen(2), 4);
        closeQuietly(w);
    }

    // Paper 101's first attempt, marked with its right answer 1.
    void carriedBoxesIgnoreClicks()
    {
        PracticeWindow *first = open(101);
        typeAnswers(first, {QStringLiteral("1")});
        MarkAnswering(first);
        closeQuietly(first);
        // Page 1 of paper 101 expects 1: carried and locked.
        PracticeWindow *w = open(101, Attempt::Second);
        QVERIFY(WaitForPageState(w));
        QVERIFY(w->answerSheet()->Frame(1)->FA->isReadOnly());
        // The option list of a carried box lacks the qv-open class.
        QVERIFY(!EvaluateInPage(w, QStringLiteral("document.querySelector('ol.opts')"
                                                  ".classList.contains('qv-open')"))
                     .toBool());
        // A pick for the locked box is ignored and it keeps 1.
        w->pageLink()->optionPicked(1, 3);
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("1"));
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        // Page 2 was not answered in the first attempt, so its box takes the pick of option 3.
        w->pageLink()->optionPicked(1, 3);
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("3"));
        // A pick of 5 leaves the box at 3.
        w->pageLink()->optionPicked(1, 5);
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("3"));
        closeQuietly(w);
    }

    // Prints the page shown to a PDF file from the toolbar, without the print
    // dialog, and gives back the file's text; empty when printing failed.
    // Prints the shown page to a PDF file and reads its text back; the notice
    // that says where the file went is answered and its text kept in *notice.
    QString printedText(PracticeWindow *w, const QString &pdftotext, QString *notice = nullptr)
    {
        // The printer writes a PDF file into the temporary folder; any earlier file is removed
        // first.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = m_dir.filePath(QStringLiteral("question.pdf"));
        QFile::remove(pdf);
        printer.setOutputFileName(pdf);
        // The host hands this printer to the window; it is reset after printing so no pointer to
        // the local printer is kept.
        m_home.Printer = &printer;
        w->setPrintDialogShown(false);
        QSignalSpy printed(w->questionView(), &QuestionView::questionPrinted);
        AnswerPopUps popUps({true});
        // ToolBar03 is Print; the click lands inside it at (5, 5).
        QTest::mouseClick(child<QWidget>(w, "ToolBar03"), Qt::LeftButton, {}, QPoint(5, 5));
        // Waits up to 20 seconds for questionPrinted, whose first argument tells whether printing
        // succeeded.
        const bool ok = printed.wait(20000) && printed.first().first().toBool();
        m_home.Printer = nullptr;
        // The notice is kept as title|message.
        if (notice && !popUps.seen.isEmpty())
            *notice = popUps.seen.first().title + QLatin1Char('|') + popUps.seen.first().message;
        if (!ok)
            return {};
        QProcess text;
        // With "-" as output, pdftotext writes the text to its standard output, which is read
        // back.
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        text.waitForFinished(20000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    void printsTheShownPageToAPdfFile()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        PracticeWindow *w = open(104);
        w->NextQuestion();
        QSignalSpy loaded(w, &PracticeWindow::questionPageLoaded);
        // The print waits for page 2 to load, so the right page is printed.
        QVERIFY(loaded.wait(10000));
        QString notice;
        const QString text = printedText(w, pdftotext, &notice);
        // The pupil is told where the page went.
        QVERIFY2(notice.startsWith(QLatin1String("Print question|The question was saved as\n"
                                                 "question.pdf\nin ")),
                 qPrintable(notice));
        closeQuietly(w);
        QVERIFY2(text.contains(QLatin1String("This page has 5 answer boxes.")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Question page")));
    }

    // The explanations panel is printed along with the page.
    void printsTheExplanationsWithThePage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        PracticeWindow *w = markedSecondAttemptOf103();
        QVERIFY(WaitForPageState(w));
        // The panel must be on screen before printing.
        QVERIFY(!panelText(w).isEmpty());
        const QString text = printedText(w, pdftotext);
        closeQuietly(w);
        QVERIFY2(text.contains(QLatin1String("Explanations")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Answer: 4 (by)")));
        QVERIFY(text.contains(QLatin1String("Here 2 < 3 & bold words stay text.")));
        QVERIFY(text.contains(QLatin1String("Question 5 of page 10044.")));
    }

    // Copy, cut, paste and the context menu are guarded on the page only; the answer boxes are
    // not.
    void copyGuardWatchesThePageOnly()
    {
        PracticeWindow *w = open(106);
        QuestionView *view = w->questionView();
        QSignalSpy guard(view, &QuestionView::copyAttempted);
        QString seenText, seenTitle;
        QTimer closer;
        closer.setInterval(20);
        // Every 20 ms, any modal message box is read and accepted, so the test does not block on
        // it.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seenText = box->text();
                seenTitle = box->windowTitle();
                box->accept();
            }
        });
        closer.start();

        // Ctrl+C in an answer box is not guarded.
        QTest::keyClick(w->answerSheet()->Frame(1)->FA, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(guard.count(), 0);

        QVERIFY(view->focusProxy());
        // Ctrl+C on the page is guarded and shows an error box.
        QTest::keyClick(view->focusProxy(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(guard.count(), 1);
        QTRY_COMPARE(seenText, QStringLiteral("Invalid operation"));
        QCOMPARE(seenTitle, QStringLiteral("Error"));
        // Ctrl+X, a right click and Ctrl+V each count once, making 3.
        QTest::keyClick(view->focusProxy(), Qt::Key_X, Qt::ControlModifier);
        QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(20, 20));
        QTest::keyClick(view->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(guard.count(), 3);

        // The guard follows the page after a change.
        w->NextQuestion();
        QSignalSpy loaded(w, &PracticeWindow::questionPageLoaded);
        QVERIFY(loaded.wait(10000));
        QTest::keyClick(view->focusProxy(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(guard.count(), 4);
        // Gives the timer time to accept the last error box before the window closes.
        QTest::qWait(100);
        closeQuietly(w);
    }
};

// PRACTICE_WINDOW_TEST_MAIN builds the program's main for this test class.
PRACTICE_WINDOW_TEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
