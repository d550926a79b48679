// SPDX-License-Identifier: GPL-3.0-or-later
// The question page and the answer sheet working as one: focus, clicks,
// the pupil's words on the page, and the keys of the sheet.
#include "PracticeTestSupport.h"
#include "content/ResultsStore.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeWindow.h"
#include "practice/QuestionPageLink.h"
#include "practice/QuestionView.h"
#include "ui/PdfFileDialog.h"
#include "ui/PracticeLayout.h"
#include "ui/Twips.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A script expression for the place of box `letter` on the page: a labelled
// blank or marked error, else the question labelled so, else (a one-box
// page) its one blank.
QString place(const QString &letter)
{
    // Labels are matched on their exact text: "c" finds the .lab whose text is "(c)" and returns
    // its parent, whether a blank, a marked error or a question. When no label matches, the first
    // .blank of the page is returned. The letter is placed inside a quoted script string, so it
    // must not hold a quote.
    return QStringLiteral(
               "(Array.from(document.querySelectorAll('.blank > .lab, .err > .lab, .item > .lab'))"
               ".filter(l => l.textContent === '(%1)').map(l => l.parentElement)[0]"
               " || document.querySelector('.blank'))")
        .arg(letter);
}

} // namespace

// Each test opens a real practice window on a paper of the test course. It drives the answer sheet
// with key and mouse events, and reads what the page shows by running script in it.
class TestPageAndSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ProductConfig m_config;
    FakeHome m_home;

    // Papers open on the fake home set up in initTestCase.
    PracticeWindow *open(int paper) { return OpenPracticeWindow(m_home, paper); }

    // The window is unloaded, and the helper waits until the object is deleted, so that no window
    // from one test lives on into the next.
    static void closeQuietly(PracticeWindow *w)
    {
        QPointer<PracticeWindow> p(w);
        w->Unload();
        QTRY_VERIFY(p.isNull());
    }

    // Boxes are numbered from 1. Box k is the line edit of the k-th answer frame.
    static QLineEdit *field(PracticeWindow *w, int k) { return w->answerSheet()->Frame(k)->FA; }

    // The scroll offset is rounded, since the page can report a fractional value.
    static int scrollY(PracticeWindow *w)
    {
        return EvaluateInPage(w, QStringLiteral("Math.round(window.scrollY)")).toInt();
    }

    // Whether the place of box `letter` lies wholly in the view and carries
    // the focus outline.
    static bool shownAndOutlined(PracticeWindow *w, const QString &letter)
    {
        // Both the top and the bottom of the place must lie inside the page's view. A place that
        // is only partly scrolled in does not count.
        return EvaluateInPage(w, QStringLiteral("var e = %1; var r = e.getBoundingClientRect();"
                                                "r.top >= 0 && r.bottom <= window.innerHeight &&"
                                                "e.classList.contains('qv-focus')")
                                     .arg(place(letter)))
            .toBool();
    }

    // The number of places with the focus outline. The tests expect 1 while a box has the focus
    // and 0 once the page has it.
    static int outlined(PracticeWindow *w)
    {
        return EvaluateInPage(w, QStringLiteral("document.querySelectorAll('.qv-focus').length"))
            .toInt();
    }

    // The words the page shows for box `letter`: in its blank, beside its
    // marked error, or in its question's gap; with its mark.
    static QString shownWords(PracticeWindow *w, const QString &letter)
    {
        // A question resolves to its blank, if it has one, and a marked error to the element after
        // it. The word and the mark are read from that element's direct children and joined as
        // "word|mark". For example, "w109_0_0|" before marking becomes "w109_0_0|" followed by a
        // tick afterwards.
        return EvaluateInPage(
                   w, QStringLiteral("var e = %1; if (e.classList.contains('item'))"
                                     " e = e.querySelector('.blank') || e;"
                                     "if (e.classList.contains('err')) e = e.nextElementSibling;"
                                     "var word = e && e.querySelector(':scope > .qv-word');"
                                     "var mark = e && e.querySelector(':scope > .qv-mark');"
                                     "(word ? word.textContent : '') + '|' +"
                                     "(mark ? mark.textContent : '')")
                          .arg(place(letter)))
            .toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ReadProductConfig(m_dir.path(), m_config));
        QVERIFY(CopySkinPictures(m_dir.path()));
        UseTestCourse(m_home, m_dir.path(), m_config.code);
    }

    // Runs before each test, so that answers saved by one test are not found by the next.
    void init() { QVERIFY(CreateResultsFiles(m_dir.path(), m_config).isEmpty()); }

    // Paper 109, page 1: a passage longer than the view with blanks (a) to (j).
    void focusingABoxShowsItsBlank_data()
    {
        // Four ways to move from box 9 to box 10. Each must bring blank (j) into view with the
        // outline.
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("down arrow") << "down";
        QTest::newRow("a click on the box") << "click";
    }

    void focusingABoxShowsItsBlank()
    {
        QFETCH(QString, how);
        PracticeWindow *w = open(109);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(WaitForPageState(w));
        // On opening, (a) is outlined and in view, and (j) lies below the view. That gives the
        // move to (j) a scroll to make.
        QTRY_VERIFY(shownAndOutlined(w, QStringLiteral("a")));
        const int top = scrollY(w);
        QVERIFY(!shownAndOutlined(w, QStringLiteral("j")));

        field(w, 9)->setFocus();
        if (how == QLatin1String("tab"))
            QTest::keyClick(field(w, 9), Qt::Key_Tab);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(field(w, 9), Qt::Key_Return);
        else if (how == QLatin1String("down"))
            QTest::keyClick(field(w, 9), Qt::Key_Down);
        else
            QTest::mouseClick(field(w, 10), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), field(w, 10));
        QTRY_VERIFY(shownAndOutlined(w, QStringLiteral("j")));
        // The page must have scrolled down from where it was when (a) was shown.
        QVERIFY(scrollY(w) > top);
        QCOMPARE(outlined(w), 1);

        // Back to (a): the page comes back up, and only (a) is outlined.
        field(w, 1)->setFocus();
        QTRY_VERIFY(shownAndOutlined(w, QStringLiteral("a")));
        QCOMPARE(outlined(w), 1);

        // Leaving the sheet for the page takes the outline away, and the page
        // shows the focus ring instead.
        w->questionView()->setFocus();
        QTRY_COMPARE(outlined(w), 0);
        QTRY_VERIFY(EvaluateInPage(w, QStringLiteral("document.documentElement.classList"
                                                     ".contains('qv-has-focus')"))
                        .toBool());
        field(w, 1)->setFocus();
        QTRY_VERIFY(!EvaluateInPage(w, QStringLiteral("document.documentElement.classList"
                                                      ".contains('qv-has-focus')"))
                         .toBool());
        closeQuietly(w);
    }

    void clickingAPlaceFocusesItsBox_data()
    {
        // The letter of a place is the box's position in the alphabet: c with box 3, j with 10, d
        // with 4.
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("box");
        QTest::newRow("passage blank") << 109 << 1 << "c" << 3;
        QTest::newRow("last passage blank") << 109 << 1 << "j" << 10;
        QTest::newRow("marked error") << 109 << 2 << "b" << 2;
        QTest::newRow("question") << 109 << 2 << "i" << 9;
        QTest::newRow("choice question") << 103 << 1 << "d" << 4;
        QTest::newRow("blank of a one-box page") << 104 << 1 << "a" << 1;
    }

    void clickingAPlaceFocusesItsBox()
    {
        QFETCH(int, paper);
        QFETCH(int, page);
        QFETCH(QString, letter);
        QFETCH(int, box);
        PracticeWindow *w = open(paper);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Page 2 is reached before the wait, so the wait covers the newly loaded page.
        if (page == 2)
            w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        // The keyboard starts elsewhere.
        if (w->answerSheet()->ShownBoxes() == 1)
            w->questionView()->setFocus();
        else
            field(w, box == 1 ? 2 : 1)->setFocus();

        ClickInPage(w, place(letter));
        QTRY_COMPARE(QApplication::focusWidget(), field(w, box));
        QTRY_VERIFY(shownAndOutlined(w, letter));
        // What is typed next goes into that box.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QCOMPARE(field(w, box)->text(), QStringLiteral("4"));
        closeQuietly(w);
    }

    void thePageShowsThePupilsWords()
    {
        PracticeWindow *w = open(109);
        QVERIFY(WaitForPageState(w));
        QTest::keyClicks(field(w, 1), QStringLiteral("w109_0_0"));
        QTest::keyClicks(field(w, 3), QStringLiteral("over there"));
        QTRY_COMPARE(shownWords(w, QStringLiteral("a")), QStringLiteral("w109_0_0|"));
        QTRY_COMPARE(shownWords(w, QStringLiteral("c")), QStringLiteral("over there|"));
        // A blank with nothing typed shows neither a word nor a mark.
        QCOMPARE(shownWords(w, QStringLiteral("b")), QStringLiteral("|"));
        // Rubbing a word out empties its blank.
        field(w, 3)->setFocus();
        field(w, 3)->selectAll();
        QTest::keyClick(field(w, 3), Qt::Key_Backspace);
        QTRY_COMPARE(shownWords(w, QStringLiteral("c")), QStringLiteral("|"));
        // "there" is typed back into (c) so that, after marking, (c) has a word to mark.
        QTest::keyClicks(field(w, 3), QStringLiteral("there"));

        // A correction shows beside its marked error; a question's gap holds its word.
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        QTest::keyClicks(field(w, 2), QStringLiteral("rightly"));
        QTest::keyClicks(field(w, 6), QStringLiteral("w109_1_5"));
        QTRY_COMPARE(shownWords(w, QStringLiteral("b")), QStringLiteral("rightly|"));
        QTRY_COMPARE(shownWords(w, QStringLiteral("f")), QStringLiteral("w109_1_5|"));

        // The words stay with the page.
        w->PreviousQuestion();
        QVERIFY(WaitForPageState(w));
        // After going to page 2 and back, page 1 still shows the word that was typed there.
        QCOMPARE(shownWords(w, QStringLiteral("c")), QStringLiteral("there|"));

        // Marked, each place shows its tick or cross too.
        MarkAnswering(w);
        QVERIFY(w->session().IsMarked());
        QTRY_COMPARE(shownWords(w, QStringLiteral("a")), QStringLiteral("w109_0_0|\u2714"));
        QCOMPARE(shownWords(w, QStringLiteral("c")), QStringLiteral("there|\u2718"));
        // An empty box is marked with a cross as well.
        QCOMPARE(shownWords(w, QStringLiteral("b")), QStringLiteral("|\u2718"));
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        QCOMPARE(shownWords(w, QStringLiteral("b")), QStringLiteral("rightly|\u2718"));
        QCOMPARE(shownWords(w, QStringLiteral("f")), QStringLiteral("w109_1_5|\u2714"));
        closeQuietly(w);
    }

    void printShowsThePupilsWords()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The test is skipped where no pdftotext is found on the path. Without it, the PDF text
        // cannot be read back.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        PracticeWindow *w = open(109);
        QVERIFY(WaitForPageState(w));
        QTest::keyClicks(field(w, 2), QStringLiteral("pupilword"));
        QTRY_COMPARE(shownWords(w, QStringLiteral("b")), QStringLiteral("pupilword|"));

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = m_dir.filePath(QStringLiteral("cloze.pdf"));
        printer.setOutputFileName(pdf);
        QSignalSpy printed(w->questionView(), &QuestionView::questionPrinted);
        AnswerPopUps told({true});
        // The print finishes asynchronously. The questionPrinted signal, waited for below, marks
        // its end, and the one pop-up is answered.
        QVERIFY(w->questionView()->PrintQuestion(&printer, false));
        QVERIFY(printed.wait(20000));
        closeQuietly(w);
        QProcess text;
        // The "-" argument makes pdftotext write the text to standard output, where it is read
        // back.
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        text.waitForFinished(20000);
        const QString printedText = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printedText.contains(QLatin1String("pupilword")), qPrintable(printedText));
    }

    // With no printer a question is saved as a PDF file, under a name that
    // says which question it is; the run's printer keeps no file name.
    void aQuestionWithNoPrinterIsSavedAsItself()
    {
        if (!NoPrinterInstalled())
            QSKIP("a printer is installed");
        PracticeWindow *w = open(109);
        QVERIFY(WaitForPageState(w));
        w->NextQuestion();
        QVERIFY(WaitForPageState(w));
        w->setPrintDialogShown(true);
        const QString runFile = m_home.RunPrinter().outputFileName();
        const QString pdf = m_dir.filePath(QStringLiteral("chosen.pdf"));
        QString offered;
        // The save dialog is modal and runs its own event loop. A timer polling every 20 ms is
        // what finds it inside that loop: it records the offered name, types in the chosen path
        // and accepts the dialog.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("SaveAsPdf"))
                return;
            poll.stop();
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            // Typing into the dialog's file name line edit depends on the Qt dialog, not a native
            // one, being used.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        poll.start();
        QSignalSpy printed(w->questionView(), &QuestionView::questionPrinted);
        AnswerPopUps told({true});
        w->PrintQuestion();
        QVERIFY(printed.wait(20000));
        QCOMPARE(offered, QStringLiteral("Quorvane Mock Examination paper 4 question 2.pdf"));
        // A file of more than 1000 bytes is taken as a real printed page, not an empty PDF.
        QVERIFY(QFile(pdf).size() > 1000);
        // Printing to a file must not leave the chosen path on the run's printer.
        QCOMPARE(m_home.RunPrinter().outputFileName(), runFile);
        QTRY_VERIFY(told.done());
        closeQuietly(w);
    }

    // The marking bars lie over the remaining-questions list, which marking
    // hides, not over the clock or the counts.
    void theMarkingBarsLeaveTheCountsInView()
    {
        PracticeWindow *w = open(106);
        MarkAnswering(w);
        QVERIFY(w->session().IsMarked());
        auto *bars = child<QWidget>(w, "fmeMark");
        for (const char *panel : {"Bot1", "Bot2", "Bot3"})
            QVERIFY2(!bars->geometry().intersects(child<QWidget>(w, panel)->geometry()), panel);
        closeQuietly(w);
    }

    void pageKeysScrollThePage()
    {
        PracticeWindow *w = open(109);
        QVERIFY(WaitForPageState(w));
        field(w, 1)->setFocus();
        const int top = scrollY(w);
        QTest::keyClick(field(w, 1), Qt::Key_PageDown);
        // Page Down with the focus in box 1 must scroll the page by more than 100 pixels, while
        // the focus stays in the box.
        QTRY_VERIFY(scrollY(w) > top + 100);
        QCOMPARE(QApplication::focusWidget(), field(w, 1));
        QTest::keyClick(field(w, 1), Qt::Key_PageUp);
        // Page Up brings the page back to within a pixel of where it started.
        QTRY_VERIFY(qAbs(scrollY(w) - top) <= 1);
        closeQuietly(w);
    }

    void altArrowsTurnThePages()
    {
        PracticeWindow *w = open(106);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Alt+Right turns to page 2. On paper 106 a second Alt+Right leaves the count at 2, and
        // Alt+Left goes back to 1.
        QTest::keyClick(field(w, 1), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(w->session().QSCount(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(w->session().QSCount(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w->session().QSCount(), 1);
        closeQuietly(w);
    }

    void arrowsStepThroughTheBoxes()
    {
        PracticeWindow *w = open(106);
        field(w, 1)->setFocus();
        // Up in the first box goes nowhere.
        QTest::keyClick(field(w, 1), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field(w, 1));
        for (int k = 2; k <= 10; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), field(w, k));
        }
        // Down in the last box neither wraps round nor turns the page.
        QTest::keyClick(field(w, 10), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), field(w, 10));
        QCOMPARE(w->session().QSCount(), 1);
        QTest::keyClick(field(w, 10), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field(w, 9));
        closeQuietly(w);
    }

    // At the smallest size twenty boxes do not fit: the sheet scrolls, and
    // the box with the focus is always in sight.
    void theSheetScrollsWhenItsBoxesDoNotFit()
    {
        PracticeWindow *w = open(102);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The minimum size is given in twips and turned into pixels by Px. The short wait lets the
        // layout settle before the scroll range is read.
        w->resize(Px(kMinPracticeWidth), Px(kMinPracticeHeight));
        QTest::qWait(50);
        auto *scroll = child<QScrollArea>(w, "AnsBoxScroll");
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Boxes 20, 1 and 12 are taken in that order, so the sheet has to scroll down, then up,
        // then to the middle.
        for (const int k : {20, 1, 12}) {
            field(w, k)->setFocus();
            const QRect seen = scroll->viewport()->rect();
            AnswerFrame *frame = w->answerSheet()->Frame(k);
            const QPoint top = frame->mapTo(scroll->viewport(), QPoint(0, 0));
            // The frame's first and last pixel rows must both lie in the viewport, so the whole
            // box is in sight.
            QVERIFY2(seen.contains(top) &&
                         seen.contains(top + QPoint(0, Px(AnswerFrame::kHeight) - 1)),
                     qPrintable(QString::number(k)));
        }
        // Given room, it needs no scrolling.
        w->resize(Px(16000), Px(12000));
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
        closeQuietly(w);
    }

    // A click anywhere on the strip beside the sheet shows or hides it.
    void theStripShowsAndHidesTheSheet()
    {
        PracticeWindow *w = open(106);
        auto *strip = child<QWidget>(w, "PicHideAns");
        QCOMPARE(strip->toolTip(), QStringLiteral("Hide answer sheet"));
        // The click is at mid-width, 10 pixels down the strip, not on the grip. The grip is
        // clicked separately below to show the sheet again.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 10));
        QVERIFY(!w->SheetShown());
        QVERIFY(!w->answerSheet()->isVisible());
        QCOMPARE(strip->toolTip(), QStringLiteral("Show answer sheet"));
        QCOMPARE(child<QWidget>(w, "ImgHandle")->toolTip(), QStringLiteral("Show answer sheet"));
        auto *grip = child<QWidget>(w, "ImgHandle");
        QTest::mouseClick(grip, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(w->SheetShown());
        QCOMPARE(strip->toolTip(), QStringLiteral("Hide answer sheet"));
        closeQuietly(w);
    }

    // Nothing of the page shows above the question band: the page covers
    // what scrolls there, and a box's place is brought in below the band.
    void theBandCoversWhatScrollsUnderIt()
    {
        PracticeWindow *w = open(109);
        QVERIFY(WaitForPageState(w));
        auto *band = child<QWidget>(w, "QnTitleBG");
        // The band's bottom row is inclusive, hence the +1. For example, a band ending at y 79
        // over a view at y 40 covers 40 pixels, and the page's top spacer must end exactly there.
        const int covered = band->geometry().bottom() + 1 - w->questionView()->y();
        QVERIFY(covered > 0);
        QCOMPARE(EvaluateInPage(w, QStringLiteral("var s = document.getElementById('qv-top');"
                                                  "s.getBoundingClientRect().bottom"))
                     .toInt(),
                 covered);
        field(w, 10)->setFocus();
        QTRY_VERIFY(shownAndOutlined(w, QStringLiteral("j")));
        field(w, 2)->setFocus();
        QTRY_VERIFY(shownAndOutlined(w, QStringLiteral("b")));
        // Box b's place is brought back to below the band, not just into the view.
        QVERIFY(
            EvaluateInPage(
                w, QStringLiteral("%1.getBoundingClientRect().top").arg(place(QStringLiteral("b"))))
                .toInt() >= covered);
        closeQuietly(w);
    }

    void aNewDigitReplacesTheChoice()
    {
        PracticeWindow *w = open(103);
        field(w, 1)->setFocus();
        // On paper 103 a second digit replaces the first instead of being added to it.
        QTest::keyClicks(field(w, 1), QStringLiteral("2"));
        QTest::keyClicks(field(w, 1), QStringLiteral("3"));
        QCOMPARE(field(w, 1)->text(), QStringLiteral("3"));
        // Letters are still refused, and leave the choice as it was.
        QTest::keyClicks(field(w, 1), QStringLiteral("x"));
        QCOMPARE(field(w, 1)->text(), QStringLiteral("3"));
        closeQuietly(w);
    }

    void aFullStopAfterAWordIsTakenOff_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("tip");
        // On paper 106, a full stop after a single word is taken off, with or without a trailing
        // space, and the tip tells the pupil to type the word only. On paper 105 a long answer
        // keeps its full stop.
        QTest::newRow("word") << 106 << "unless."
                              << "unless"
                              << "Type the word only";
        QTest::newRow("word, full stop and space") << 106 << "unless. "
                                                   << "unless"
                                                   << "Type the word only";
        QTest::newRow("no full stop") << 106 << "unless"
                                      << "unless"
                                      << "Enter your answer";
        QTest::newRow("long answer") << 105 << "A sentence."
                                     << "A sentence."
                                     << "Enter your answer";
    }

    void aFullStopAfterAWordIsTakenOff()
    {
        QFETCH(int, paper);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, tip);
        PracticeWindow *w = open(paper);
        QLineEdit *first = field(w, 1);
        first->setFocus();
        QTest::keyClicks(first, typed);
        // Leaving the box tidies it; storing the page does too.
        if (w->answerSheet()->ShownBoxes() > 1)
            QTest::keyClick(first, Qt::Key_Tab);
        else
            w->questionView()->setFocus();
        QCOMPARE(first->text(), kept);
        QCOMPARE(first->toolTip(), tip);
        // The untidied text is put back, so that the save must do the tidying itself.
        first->setText(typed);
        {
            AnswerPopUps saved({true});
            w->SavePaper();
        }
        // What the session stores after Save is the tidied answer.
        QCOMPARE(w->session().Answers()[1], kept);
        closeQuietly(w);
    }
};

PRACTICE_WINDOW_TEST_MAIN(TestPageAndSheet)
#include "tst_pageandsheet.moc"
