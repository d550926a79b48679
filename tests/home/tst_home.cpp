// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeTestSupport.h"

#include "content/ResourceExtractor.h"
#include "content/ResultsBackup.h"
#include "content/ResultsStore.h"
#include "home/AboutPage.h"
#include "home/Contents.h"
#include "home/TopicLabel.h"
#include "ui/FocusMark.h"
#include "ui/PdfFileDialog.h"
#include "ui/PictureButton.h"
#include "ui/frmPopUp.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The course code, level and paper count a fresh program folder starts with; startUp checks them
// against home.lblCOD, LChose and TtPapersCon, so the helpers below reach the same files the
// program uses, such as marks2TS.txt for level 2 and code TS.
const QString kCode = QStringLiteral("TS");
constexpr int kLevel = 2;
constexpr int kPapers = 10;

// Path of one results file of level kLevel and code kCode inside the test's own temporary folder,
// the file the program reads and writes for the chosen level.
QString resultsPath(const QTemporaryDir &dir, ResultsFile file)
{
    return ResultsFilePath(dir.path(), file, kLevel, kCode);
}

// Bytes of the level's template for this results file; a fresh start-up and a completed erase are
// both expected to leave each results file equal to them.
QByteArray templateBytes(ResultsFile file)
{
    return ResourceBytes(ResultsTemplateResource(file, kLevel));
}

// Stores first and second marks of one paper in the marks file.
void storeMarks(const QTemporaryDir &dir, int paperIndex, const QString &first,
                const QString &second)
{
    // Reads every record, changes only one paper's entries and writes the whole set back, so marks
    // stored earlier for other papers survive; a state is "0" for an empty score and "1"
    // otherwise.
    const QString path = resultsPath(dir, ResultsFile::Marks);
    MarksRecords marks = ReadMarks(path, kPapers);
    marks.FirstScores.set(paperIndex, first);
    marks.SecondScores.set(paperIndex, second);
    marks.FirstStates.set(paperIndex, first.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    marks.SecondStates.set(paperIndex,
                           second.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    // On a failed write QVERIFY returns only from this helper; the failure is still logged, but
    // the calling test runs on.
    QVERIFY(WriteMarks(path, marks, kPapers));
}

// findChild with a warning that names the missing child, so a test that then uses the null pointer
// leaves that name in the log just before it fails.
template <typename T> T *child(QWidget &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Answers the skinned pop-ups as they appear, in order (true: the first
// button), and records their messages.
void answerPopUps(QList<bool> answers, QStringList *messages)
{
    // An empty list ends the chain; otherwise one watcher waits for the next pop-up, and the
    // remaining answers are handed on to the call made inside it.
    if (answers.isEmpty())
        return;
    WhenShown(QStringLiteral("frmPopUp"), [answers, messages](QWidget *box) mutable {
        // The message is read before any button is clicked, while the box is surely still there.
        messages->append(box->findChild<QLabel *>(QStringLiteral("lblMessage"))->text());
        // takeFirst works on the lambda's own mutable copy; true picks But1 and false picks But2,
        // so {true, true} answers Yes and then OK.
        QWidget *button = box->findChild<QWidget *>(answers.takeFirst() ? QStringLiteral("But1")
                                                                        : QStringLiteral("But2"));
        // The next watcher is armed before the click, because the click may open the next pop-up
        // before it returns.
        answerPopUps(answers, messages);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    });
}

// Returns "<missing>" instead of crashing, so a QCOMPARE on a label that is not there fails with a
// readable value.
QString captionOf(QWidget &w, const QString &label)
{
    auto *l = w.findChild<QLabel *>(label);
    return l ? l->text() : QStringLiteral("<missing>");
}

} // namespace

// Every slot builds its own Contents over a new QTemporaryDir, so each test starts from a fresh
// program folder; each _data slot supplies the rows for the slot of the same name.
class TestHome : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void startUpWritesNothingWhenAllFilesExist();
    void startUpRepairsOnlyWhatNeedsIt_data();
    void startUpRepairsOnlyWhatNeedsIt();
    void startUpStopsAtAFolderInAFilesPlace();
    void paperRows_data();
    void paperRows();
    void topicChoice();
    void topicNameFitsItsLabel_data();
    void topicNameFitsItsLabel();
    void tabsAndToolbar();
    void trashNoWritesNothing();
    void trashYesRecreatesEveryFile();
    void aFailedEraseChangesNothing();
    void webLink_data();
    void webLink();
    void cancelledPrinterSetupChangesNothing();
    void printWithoutPrinterSaysSo();
    void printWithNoPrinterCanBeCancelled();
    void printingToAFileAsksBeforeReplacing_data();
    void printingToAFileAsksBeforeReplacing();
    void keyboard();
    void homePageCaptionsFit();
    void tabStopsOnlyOnWhatIsSeen_data();
    void tabStopsOnlyOnWhatIsSeen();
};

// A first start-up in an empty folder: the skin pictures are written, only the level 2 results
// files are made and they equal their templates, and the window opens on the home page with the
// expected positions.
void TestHome::startUp()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    QVERIFY(home.loaded());

    // The folder holds exactly one file per skin picture number, no more and no fewer.
    const QStringList pictures = QDir(GraphicsFolder(dir.path())).entryList(QDir::Files);
    QCOMPARE(pictures.size(), SkinPictureNumbers().size());
    for (const ResultsFile file : kAllResultsFiles) {
        QCOMPARE(FileBytes(resultsPath(dir, file)), templateBytes(file));
        // Files of levels 1 and 3 must not appear; only the chosen level's files are made.
        QVERIFY(!QFile::exists(ResultsFilePath(dir.path(), file, 1, kCode)));
        QVERIFY(!QFile::exists(ResultsFilePath(dir.path(), file, 3, kCode)));
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("temptext30000.txt"))));

    QCOMPARE(home.LChose, 2);
    QCOMPARE(home.txtTabPos, 2);
    QCOMPARE(home.txtToolBarPos, 1);
    QCOMPARE(home.txtReportPos, 1);
    QCOMPARE(home.TopicCount, 1);
    QCOMPARE(home.lblCOD, kCode);
    QCOMPARE(home.TtPapersCon, kPapers);
    QCOMPARE(home.SubH1, QStringLiteral("Grammar"));
    QCOMPARE(home.geometry(), QRect(4, 4, 405, 492));

    // Tab row: only level 2 and Help, the chosen tab 2 pixels higher and in front.
    auto *tab1 = child<PictureButton>(home, QStringLiteral("Tab01"));
    auto *tab2 = child<PictureButton>(home, QStringLiteral("Tab02"));
    auto *tab3 = child<PictureButton>(home, QStringLiteral("Tab03"));
    auto *tab4 = child<PictureButton>(home, QStringLiteral("Tab04"));
    // Hidden tabs sit their own width left of the window, which puts their right edge at x = 0,
    // just out of sight.
    QCOMPARE(tab1->x(), -tab1->width());
    QCOMPARE(tab3->x(), -tab3->width());
    QCOMPARE(tab2->x(), 2);
    // Tab04 overlaps Tab02 by 4 pixels: with Tab02 at x = 2 and a width w, Tab04 starts at 2 + w -
    // 4.
    QCOMPARE(tab4->x(), 2 + tab2->width() - 4);
    // The chosen tab stands 2 pixels higher than the other, and its bottom edge lies at y = 61.
    QCOMPARE(tab4->y() - tab2->y(), 2);
    QCOMPARE(tab2->y() + tab2->height(), 61);
    QCOMPARE(captionOf(home, QStringLiteral("Tab04lbl")), QStringLiteral("Help"));
    QCOMPARE(tab2->toolTip(),
             QStringLiteral("Load ") + home.config().heading(2) + QStringLiteral(" Module"));
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_Home"));
    QCOMPARE(captionOf(home, QStringLiteral("Title")), home.config().title);

    // Two topics in the fixture course: the others and their bullets are hidden.
    QCOMPARE(captionOf(home, QStringLiteral("Topic2")), QStringLiteral("Mock Examination"));
    // isVisibleTo(&home) is used because this window is never shown, so isVisible would be false
    // for every child.
    QVERIFY(!home.findChild<QWidget *>(QStringLiteral("Topic3"))->isVisibleTo(&home));
    QVERIFY(!home.findChild<QWidget *>(QStringLiteral("Bullet3"))->isVisibleTo(&home));
}

// A second start-up over complete files must leave them alone: the same marks bytes, an untouched
// trend file, no backups folder and no notice.
void TestHome::startUpWritesNothingWhenAllFilesExist()
{
    QTemporaryDir dir;
    {
        // The first Contents lives in its own block so it is destroyed before the marks are stored
        // and before the second start-up.
        Contents first(dir.path());
        QVERIFY(first.loaded());
    }
    storeMarks(dir, 1, QStringLiteral("87.5"), QString());
    const QByteArray marks = FileBytes(resultsPath(dir, ResultsFile::Marks));
    const QDateTime written = QFileInfo(resultsPath(dir, ResultsFile::Trend)).lastModified();

    Contents home(dir.path());
    QVERIFY(home.loaded());
    QCOMPARE(FileBytes(resultsPath(dir, ResultsFile::Marks)), marks);
    // The modification time catches a rewrite that produced the same bytes again, which a byte
    // comparison would miss.
    QCOMPARE(QFileInfo(resultsPath(dir, ResultsFile::Trend)).lastModified(), written);
    QCOMPARE(captionOf(home, QStringLiteral("MSA1")), QStringLiteral("87.5"));
    QVERIFY(!QFile::exists(BackupsFolder(dir.path())));
    QVERIFY(home.startupNotice().isEmpty());
}

// which holds a ResultsFile as an int; an empty "to" means the file is deleted, otherwise the key
// #SSE# in its bytes is replaced by "to"; notice is a part the start-up notice must contain.
void TestHome::startUpRepairsOnlyWhatNeedsIt_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing trend") << int(ResultsFile::Trend) << QByteArray()
                                   << "made the missing file of the trend of your scores again";
    QTest::newRow("damaged marks") << int(ResultsFile::Marks) << QByteArray("#XXX#")
                                   << "repaired the damaged file of your scores, keeping "
                                      "everything that could still be read";
}

void TestHome::startUpRepairsOnlyWhatNeedsIt()
{
    QFETCH(int, which);
    QFETCH(QByteArray, to);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    {
        // This start-up only creates the files; its result is not checked here.
        Contents first(dir.path());
    }
    storeMarks(dir, 1, QStringLiteral("87.5"), QString());
    const QString path = resultsPath(dir, ResultsFile(which));
    if (to.isEmpty()) {
        QVERIFY(QFile::remove(path));
    } else {
        QByteArray damaged = FileBytes(path);
        damaged.replace("#SSE#", to);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // Snapshot of every file except the one damaged, to show that the start-up changes only that
    // one.
    QMap<ResultsFile, QByteArray> others;
    for (const ResultsFile file : kAllResultsFiles) {
        if (file != ResultsFile(which))
            others.insert(file, FileBytes(resultsPath(dir, file)));
    }

    Contents home(dir.path());
    QVERIFY(home.loaded());
    // QVERIFY2 prints the whole notice when the expected part is not in it.
    QVERIFY2(home.startupNotice().contains(notice), qPrintable(home.startupNotice()));
    QVERIFY(home.startupNotice().contains(QDir::toNativeSeparators(BackupsFolder(dir.path()))));
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        QCOMPARE(FileBytes(resultsPath(dir, it.key())), it.value());
    // In both rows the score stored for paper 1 is still shown after the start-up.
    QCOMPARE(captionOf(home, QStringLiteral("MSA1")), QStringLiteral("87.5"));
    // The start-up makes exactly one backup set.
    QCOMPARE(QDir(BackupsFolder(dir.path())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             1);
}

// A folder made where the marks file belongs: the start-up must give up, explain which file is
// wrong, and leave the folder where it is.
void TestHome::startUpStopsAtAFolderInAFilesPlace()
{
    QTemporaryDir dir;
    {
        Contents first(dir.path());
    }
    const QString path = resultsPath(dir, ResultsFile::Marks);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    Contents home(dir.path());
    QVERIFY(!home.loaded());
    QVERIFY2(home.loadError().startsWith(QLatin1String(
                 "Something that is not a results file stands where the file marks2TS.txt")),
             qPrintable(home.loadError()));
    QVERIFY(QFileInfo(path).isDir());
}

// The rows set where the try-again button appears: it shows for 87.5, for 99 with a second score
// of 50, and for 45.5 with 47.5, but not for 99.5, not for 100 with 100, and not when nothing is
// marked.
void TestHome::paperRows_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("tryAgain");
    QTest::newRow("never marked") << ""
                                  << "" << false;
    QTest::newRow("first 87.5") << "87.5"
                                << "" << true;
    QTest::newRow("first 99, second 50") << "99"
                                         << "50" << true;
    QTest::newRow("first 99.5") << "99.5"
                                << "" << false;
    QTest::newRow("first 100, second 100") << "100"
                                           << "100" << false;
    QTest::newRow("first 45.5, second 47.5") << "45.5"
                                             << "47.5" << true;
}

void TestHome::paperRows()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, tryAgain);
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    // The marks are stored after the window is shown, so only RefreshContents can bring them onto
    // paper 3's row.
    storeMarks(dir, 3, first, second);
    home.RefreshContents();

    auto *msa = child<QLabel>(home, QStringLiteral("MSA3"));
    auto *msb = child<QLabel>(home, QStringLiteral("MSB3"));
    // Percent1a is used as the x position of the "%" column for every row.
    auto *percent = child<QWidget>(home, QStringLiteral("Percent1a"));
    QCOMPARE(msa->text(), first);
    QCOMPARE(msb->text(), second);
    QCOMPARE(child<QWidget>(home, QStringLiteral("P3b"))->isVisible(), tryAgain);
    QVERIFY(child<QWidget>(home, QStringLiteral("P3a"))->isVisible());
    QCOMPARE(child<QWidget>(home, QStringLiteral("P3a"))->toolTip(),
             QStringLiteral("Load paper 3"));
    QCOMPARE(child<QWidget>(home, QStringLiteral("P3b"))->toolTip(),
             QStringLiteral("Try paper 3 again"));
    // Numbers stand right-aligned just left of their "%" sign.
    for (QLabel *mark : {msa, msb}) {
        // An empty mark lies at the sign's x; a filled one must end within a pixel of one pixel
        // left of the sign, so with the sign at x = 300 its right edge falls between 298 and 300.
        if (mark->text().isEmpty())
            QCOMPARE(mark->x(), percent->x());
        else
            QVERIFY(qAbs(mark->x() + mark->width() - (percent->x() - 1)) <= 1);
    }
    // ... and clear of their captions ("2nd Attempt:47.5" must not run together).
    for (const QString &row : {QStringLiteral("a"), QStringLiteral("b")}) {
        auto *caption = child<QLabel>(home, QStringLiteral("Attempt3") + row);
        auto *mark = row == QLatin1String("a") ? msa : msb;
        // The caption's end comes from its text's advance rather than the label's width, which may
        // be wider than the text; a filled mark must start at least 3 pixels past that end.
        const int captionEnd =
            caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(mark->text().isEmpty() || mark->x() - captionEnd >= 3,
                 qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                                .arg(caption->text())
                                .arg(captionEnd)
                                .arg(mark->text())
                                .arg(mark->x())));
    }
}

// Choosing a topic: topic 2 starts at paper 6, so TopicCount becomes 6 and row 1 (MSA1) shows
// paper 6's score of 45.
void TestHome::topicChoice()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    storeMarks(dir, 6, QStringLiteral("45"), QString());
    home.RefreshContents();
    QTest::mouseClick(child<QWidget>(home, QStringLiteral("Topic2")), Qt::LeftButton);
    QCOMPARE(home.TopicCount, 6);
    QCOMPARE(home.SubH1, QStringLiteral("Mock Examination"));
    QCOMPARE(captionOf(home, QStringLiteral("SubH1")), QStringLiteral("Mock Examination"));
    QCOMPARE(captionOf(home, QStringLiteral("MSA1")), QStringLiteral("45"));
    // The chosen topic is drawn on grey and an unchosen one in black text.
    QCOMPARE(child<QWidget>(home, QStringLiteral("Topic2"))->palette().color(QPalette::Window),
             QColor(128, 128, 128));
    QCOMPARE(child<QWidget>(home, QStringLiteral("Topic1"))->palette().color(QPalette::WindowText),
             QColor(0, 0, 0));

    // A practice window closing refreshes the rows and keeps the chosen topic.
    storeMarks(dir, 7, QStringLiteral("70"), QString());
    // Paper 7 is row 2 of topic 2, so after a refresh MSA2 shows 70 and the topic choice is kept.
    home.RefreshContents();
    QCOMPARE(home.TopicCount, 6);
    QCOMPARE(captionOf(home, QStringLiteral("MSA2")), QStringLiteral("70"));
    QVERIFY(!home.RefreshLog);
}

// whole tells whether the name is expected to be shown in full; the last name is expected to be
// cut even at the smallest type.
void TestHome::topicNameFitsItsLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");

    QTest::newRow("short name, full size") << "Grammar" << true;
    QTest::newRow("long name, smaller type") << "Visual Text Comprehension" << true;
    QTest::newRow("too long for any type")
        << "Visual Text Comprehension and Interpretation" << false;
}

void TestHome::topicNameFitsItsLabel()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);

    // A lone TopicLabel in a page 136 pixels wide, so the fit does not depend on the home window.
    QWidget page;
    page.resize(400, 100);
    TopicLabel label(QStringLiteral("Topic1"), &page);
    label.setGeometry(24, 0, 136, 14);
    label.setTopicName(name);

    const QFontMetrics metrics(label.font());
    // Whatever text is shown fits the contents width less the indent on both sides.
    QVERIFY(metrics.horizontalAdvance(label.text()) <=
            label.contentsRect().width() - 2 * label.indent());
    QCOMPARE(label.text() == name, whole);
    // A tooltip carries the full name only when the shown text is cut; the accessible name is
    // always the full name.
    QCOMPARE(label.toolTip(), whole ? QString() : name);
    QCOMPARE(label.accessibleName(), name);
    // Only "Grammar" is under 10 characters; it keeps the page's point size.
    if (name.size() < 10)
        QCOMPARE(label.font().pointSizeF(), page.font().pointSizeF());
}

void TestHome::tabsAndToolbar()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    // Clicks a button and returns the front page's object name, or an empty string when no page is
    // in front.
    const auto click = [&](const QString &name) {
        child<PictureButton>(home, name)->click();
        return home.frontPage() ? home.frontPage()->objectName() : QString();
    };
    QCOMPARE(captionOf(home, QStringLiteral("lblTB01")), QStringLiteral("Home"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB04")), QStringLiteral("Close"));

    // The Help tab brings the About page and new toolbar captions, but LChose stays at level 2.
    QCOMPARE(click(QStringLiteral("Tab04")), QStringLiteral("Body_About"));
    QCOMPARE(home.txtTabPos, 4);
    QCOMPARE(home.LChose, 2);
    QCOMPARE(captionOf(home, QStringLiteral("lblTB01")), QStringLiteral("About"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB02")), QStringLiteral("Trash"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB04")), QStringLiteral("Setup"));
    QCOMPARE(child<QWidget>(home, QStringLiteral("ToolBar02"))->toolTip(),
             QStringLiteral("Trash past results"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB03")), QStringLiteral("Help"));
    QCOMPARE(child<QWidget>(home, QStringLiteral("ToolBar03"))->toolTip(),
             QStringLiteral("How to use"));
    QCOMPARE(captionOf(home, QStringLiteral("ProgramName")), home.config().title);
    QCOMPARE(captionOf(home, QStringLiteral("Label36")), QStringLiteral("For Linux"));

    // The How to use page: the steps, the keys, and where results are kept.
    QCOMPARE(click(QStringLiteral("ToolBar03")), QStringLiteral("Body_HowTo"));
    const QString howTo = child<QTextBrowser>(home, QStringLiteral("HowToText"))->toPlainText();
    // The How to use text must also name the program folder with native separators.
    for (const QString &part :
         {QStringLiteral("Choose a paper"), QStringLiteral("Save"), QStringLiteral("Mark"),
          QStringLiteral("second attempt"), QStringLiteral("Report"),
          QStringLiteral("results card"), QStringLiteral("Page Down"), QStringLiteral("Alt+Right"),
          QDir::toNativeSeparators(dir.path())})
        QVERIFY2(howTo.contains(part), qPrintable(part));

    QCOMPARE(click(QStringLiteral("ToolBar02")), QStringLiteral("Body_Trash"));
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash"))->isVisible());
    // On the Help tab the first toolbar button leads to the About page.
    QCOMPARE(click(QStringLiteral("ToolBar01")), QStringLiteral("Body_About"));

    QCOMPARE(click(QStringLiteral("Tab02")), QStringLiteral("Body_Home"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB01")), QStringLiteral("Home"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB02")), QStringLiteral("Report"));
    QCOMPARE(captionOf(home, QStringLiteral("lblTB03")), QStringLiteral("Print"));
    QCOMPARE(child<QWidget>(home, QStringLiteral("ToolBar01"))->toolTip(),
             QStringLiteral("Load Home page"));
    QCOMPARE(click(QStringLiteral("ToolBar02")), QStringLiteral("Body_Report"));
    // txtToolBarPos follows the toolbar button last pressed on the level's page.
    QCOMPARE(home.txtToolBarPos, 2);
    QCOMPARE(click(QStringLiteral("ToolBar01")), QStringLiteral("Body_Home"));
}

// The erase page has three steps: Trashlbl1 with ButTrash, the question Trashlbl2 with Yes and No,
// and Trashlbl3 after an erase; No must return to the first step and write nothing.
void TestHome::trashNoWritesNothing()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    storeMarks(dir, 1, QStringLiteral("60"), QString());
    const QByteArray marks = FileBytes(resultsPath(dir, ResultsFile::Marks));
    child<PictureButton>(home, QStringLiteral("Tab04"))->click();
    child<PictureButton>(home, QStringLiteral("ToolBar02"))->click();

    child<PictureButton>(home, QStringLiteral("ButTrash"))->click();
    QVERIFY(child<QWidget>(home, QStringLiteral("Trashlbl2"))->isVisible());
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash_Yes"))->isVisible());
    // Asked like every other question: what happens, then Yes before No.
    QCOMPARE(captionOf(home, QStringLiteral("Trashlbl2")),
             QStringLiteral("Erase all results? A copy is kept in ") +
                 QDir::toNativeSeparators(BackupsFolder(dir.path())));
    // Yes stands left of No, the order the pop-ups use.
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash_Yes"))->x() <
            child<QWidget>(home, QStringLiteral("ButTrash_No"))->x());
    QVERIFY(!child<QWidget>(home, QStringLiteral("ButTrash"))->isVisible());

    child<PictureButton>(home, QStringLiteral("ButTrash_No"))->click();
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash"))->isVisible());
    QVERIFY(child<QWidget>(home, QStringLiteral("Trashlbl1"))->isVisible());
    QVERIFY(!child<QWidget>(home, QStringLiteral("ButTrash_No"))->isVisible());
    QCOMPARE(FileBytes(resultsPath(dir, ResultsFile::Marks)), marks);
}

// Yes erases: every results file is back to its template, a backup set holds the old files, and
// the page shows the last step.
void TestHome::trashYesRecreatesEveryFile()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    storeMarks(dir, 1, QStringLiteral("60"), QString());
    child<PictureButton>(home, QStringLiteral("Tab04"))->click();
    child<PictureButton>(home, QStringLiteral("ToolBar02"))->click();
    child<PictureButton>(home, QStringLiteral("ButTrash"))->click();
    // The marks are read after the question is shown but before Yes, to compare with the copy in
    // the backup.
    const QByteArray marks = FileBytes(resultsPath(dir, ResultsFile::Marks));
    // The window has to be active for setFocus to move the keyboard to the Yes button.
    QVERIFY(QTest::qWaitForWindowActive(&home));
    // Focus sits on Yes as it is pressed, so the test sees where the keyboard goes once that
    // button is hidden.
    child<PictureButton>(home, QStringLiteral("ButTrash_Yes"))->setFocus();
    child<PictureButton>(home, QStringLiteral("ButTrash_Yes"))->click();
    // The keyboard goes back to the Trash button, not to the title bar.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(home, QStringLiteral("ToolBar02")));

    for (const ResultsFile file : kAllResultsFiles)
        QCOMPARE(FileBytes(resultsPath(dir, file)), templateBytes(file));
    // What was erased is kept among the backups.
    const QDir backups(BackupsFolder(dir.path()));
    const QStringList sets = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(sets.size(), 1);
    // The backup set keeps the marks file under its usual name, with the bytes it had before the
    // erase.
    QCOMPARE(FileBytes(backups.filePath(sets[0] + QLatin1Char('/') +
                                        ResultsFileName(ResultsFile::Marks, kLevel, kCode))),
             marks);
    QVERIFY(child<QWidget>(home, QStringLiteral("Trashlbl3"))->isVisible());
    QVERIFY(!child<QWidget>(home, QStringLiteral("ButTrash_Yes"))->isVisible());

    // Showing the page again starts at its first step; the level shows no marks.
    child<PictureButton>(home, QStringLiteral("ToolBar01"))->click();
    child<PictureButton>(home, QStringLiteral("ToolBar02"))->click();
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash"))->isVisible());
    QVERIFY(!child<QWidget>(home, QStringLiteral("Trashlbl3"))->isVisible());
    // Back on the level's page the erased marks are gone and paper 1's try-again button is hidden.
    child<PictureButton>(home, QStringLiteral("Tab02"))->click();
    QCOMPARE(captionOf(home, QStringLiteral("MSA1")), QString());
    QVERIFY(!child<QWidget>(home, QStringLiteral("P1b"))->isVisible());
}

// A folder stands in the trend file's place, so the erase cannot finish; the pop-up must explain
// it, and every file, the folder included, must be left as it was.
void TestHome::aFailedEraseChangesNothing()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    storeMarks(dir, 1, QStringLiteral("60"), QString());
    const QString trend = resultsPath(dir, ResultsFile::Trend);
    QVERIFY(QFile::remove(trend));
    QVERIFY(QDir().mkpath(trend));
    QMap<ResultsFile, QByteArray> before;
    for (const ResultsFile file : kAllResultsFiles)
        before.insert(file, FileBytes(resultsPath(dir, file)));

    QString told;
    // The watcher is armed before the clicks because the pop-up opens during the click on Yes.
    WhenShown(QStringLiteral("frmPopUp"), [&](QWidget *box) {
        told = box->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        QTest::mouseClick(box->findChild<QWidget *>(QStringLiteral("But1")), Qt::LeftButton, {},
                          QPoint(5, 5));
    });
    child<PictureButton>(home, QStringLiteral("Tab04"))->click();
    child<PictureButton>(home, QStringLiteral("ToolBar02"))->click();
    child<PictureButton>(home, QStringLiteral("ButTrash"))->click();
    child<PictureButton>(home, QStringLiteral("ButTrash_Yes"))->click();

    QCOMPARE(told, QStringLiteral("Your past results could not be erased because a folder named "
                                  "trend2TS.txt stands where the file should be. Nothing was "
                                  "changed; ask an adult to put this right, then press Trash "
                                  "again."));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(FileBytes(resultsPath(dir, it.key())), it.value());
    // The page stays at its first step instead of reporting the erase as done.
    QVERIFY(!child<QWidget>(home, QStringLiteral("Trashlbl3"))->isVisible());
    QVERIFY(child<QWidget>(home, QStringLiteral("ButTrash"))->isVisible());
    QVERIFY(QDir(trend).removeRecursively());
}

// An empty browser name gives BrowserNotFound and no launch; a launch that returns false gives
// UrlFailed; a launch that succeeds shows no box, so box is empty.
void TestHome::webLink_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("launches");
    QTest::addColumn<QString>("box");
    QTest::newRow("no browser") << "" << true << "BrowserNotFound";
    QTest::newRow("launch fails") << "firefox.desktop" << false << "UrlFailed";
    QTest::newRow("opened") << "firefox.desktop" << true << "";
}

void TestHome::webLink()
{
    QFETCH(QString, browser);
    QFETCH(bool, launches);
    QFETCH(QString, box);
    QTemporaryDir dir;
    Contents home(dir.path());
    AboutPage *about = home.aboutPage();
    QList<QUrl> opened;
    // findBrowser and openUrl are replaced with stubs, so no real browser starts; openUrl records
    // each address and returns launches.
    about->findBrowser = [browser] { return browser; };
    about->openUrl = [&](const QUrl &url) {
        opened.append(url);
        return launches;
    };
    QString shown;
    QString shownText;
    // One watcher for each possible box; whichever appears records its name together with its
    // title and text, and is accepted.
    for (const QString &name : {QStringLiteral("BrowserNotFound"), QStringLiteral("UrlFailed")}) {
        WhenShown(name, [&, name](QWidget *w) {
            shown = name;
            shownText = w->windowTitle() + QLatin1Char('/') +
                        w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            static_cast<QDialog *>(w)->accept();
        });
    }
    about->lbl_QVURL_Click();
    QCOMPARE(shown, box);
    if (box == QLatin1String("BrowserNotFound")) {
        QCOMPARE(shownText, QStringLiteral("Browser Not Found/Could not find associated Browser"));
        QVERIFY(opened.isEmpty());
    } else {
        QCOMPARE(opened,
                 QList<QUrl>{QUrl(QStringLiteral("http://www.quorvane.example/eduprog.html"))});
        if (!box.isEmpty())
            QCOMPARE(shownText, QStringLiteral("URL Failed/Web Page not Opened"));
    }
    // The link may leave no .htm or .HTM file in the program folder.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.HTM"), QStringLiteral("*.htm")}).size(),
             0);
}

// The printer is set to landscape PDF output first; cancelling the set-up dialog must keep that
// page layout, file name and printer object.
void TestHome::cancelledPrinterSetupChangesNothing()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    QPrinter &printer = home.RunPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("card.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout layout = printer.pageLayout();

    child<PictureButton>(home, QStringLiteral("Tab04"))->click();
    bool dialogShown = false;
    // QCOMPARE and QVERIFY inside the lambda return only from the lambda; dialogShown shows that
    // it ran.
    WhenShown(QStringLiteral("CommonDialog1"), [&](QWidget *w) {
        dialogShown = true;
        QCOMPARE(w->windowTitle(), QStringLiteral("Printer Setup"));
        // Its button chooses the printer; it prints nothing.
        auto *use = w->findChild<QPushButton *>(QStringLiteral("UsePrinter"));
        QVERIFY(use && use->isVisible());
        QCOMPARE(use->text(), QStringLiteral("&Use this printer"));
        static_cast<QDialog *>(w)->reject();
    });
    child<PictureButton>(home, QStringLiteral("ToolBar04"))->click();
    QVERIFY(dialogShown);
    QCOMPARE(home.txtToolBarPos, 4);
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_About"));
    QVERIFY(printer.pageLayout().isEquivalentTo(layout));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.outputFileName(), dir.filePath(QStringLiteral("card.pdf")));
    // RunPrinter hands back the same printer object on each call.
    QCOMPARE(&home.RunPrinter(), &printer);
}

// A printer name that does not exist, or with no printer installed a PDF path inside a folder that
// does not exist, must both end in the PrintFailed box with the home page still in front.
void TestHome::printWithoutPrinterSaysSo()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    home.RunPrinter().setOutputFormat(QPrinter::NativeFormat);
    home.RunPrinter().setPrinterName(QStringLiteral("no-such-printer"));
    bool told = false;
    WhenShown(QStringLiteral("PrintFailed"), [&](QWidget *w) {
        told = true;
        static_cast<QDialog *>(w)->accept();
    });
    // With no printer at all the card is a file; one that cannot be written
    // is reported the same way.
    if (NoPrinterInstalled())
        WhenShown(QStringLiteral("SaveAsPdf"), [&](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(dir.filePath(QStringLiteral("no-such-folder/card.pdf")));
            static_cast<QDialog *>(dialog)->accept();
        });
    child<PictureButton>(home, QStringLiteral("ToolBar03"))->click();
    QVERIFY(told);
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_Home"));
}

// With no printer, cancelling the question of where the card goes prints nothing.
void TestHome::printWithNoPrinterCanBeCancelled()
{
    // With a printer installed the card is never offered as a file, so the test has nothing to
    // check.
    if (!NoPrinterInstalled())
        QSKIP("a printer is installed");
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    bool asked = false;
    WhenShown(QStringLiteral("SaveAsPdf"), [&](QWidget *w) {
        asked = true;
        static_cast<QDialog *>(w)->reject();
    });
    child<PictureButton>(home, QStringLiteral("ToolBar03"))->click();
    QVERIFY(asked);
    // Cancelling leaves no output file name, or one that names no file.
    QVERIFY(home.RunPrinter().outputFileName().isEmpty() ||
            !QFileInfo::exists(home.RunPrinter().outputFileName()));
    // Nothing modal is left open after the cancel.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// answers holds one entry per pop-up: a new file brings only the saved notice; an existing file
// first brings the replace question, and a Yes to it brings the saved notice as well.
void TestHome::printingToAFileAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << false << QList<bool>{true} << true;
    QTest::newRow("an existing file, No") << true << QList<bool>{false} << false;
    QTest::newRow("an existing file, Yes") << true << QList<bool>{true, true} << true;
}

// The run's printer writes a PDF file (a question was printed to one): the
// card never replaces a file without asking, and says where it went.
void TestHome::printingToAFileAsksBeforeReplacing()
{
    QFETCH(bool, exists);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, written);
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    // The printer already writes question.pdf, so printing the card falls on that file.
    const QString pdf = dir.filePath(QStringLiteral("question.pdf"));
    const QByteArray question("%PDF-1.4 the question saved earlier");
    if (exists) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(question);
    }
    home.RunPrinter().setOutputFormat(QPrinter::PdfFormat);
    home.RunPrinter().setOutputFileName(pdf);
    // With no printer installed the pupil is asked where the file goes.
    QString offered;
    if (NoPrinterInstalled())
        WhenShown(QStringLiteral("SaveAsPdf"), [&](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            // offered keeps the file name the dialog first proposes; it is checked at the end
            // against the title, "results card" and today's ISO date.
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });

    QStringList messages;
    answerPopUps(answers, &messages);
    child<PictureButton>(home, QStringLiteral("ToolBar03"))->click();
    // Equal counts show that no pop-up was missing or added.
    QCOMPARE(messages.size(), answers.size());
    const QString folderLine = QStringLiteral("in ") + QDir::toNativeSeparators(dir.path());
    if (exists)
        QCOMPARE(messages.first(), QStringLiteral("There is already a file\nquestion.pdf\n%1\n"
                                                  "Replace it with the results card?")
                                       .arg(folderLine));
    if (written)
        QCOMPARE(messages.last(),
                 QStringLiteral("The results card was saved as\nquestion.pdf\n%1").arg(folderLine));
    const QByteArray now = FileBytes(pdf);
    // The old bytes remain only when the file existed and was not replaced.
    QCOMPARE(now == question, exists && !written);
    // A written card starts with %PDF and has more than 1000 bytes, which tells it from the short
    // placeholder.
    QCOMPARE(now.startsWith("%PDF") && now.size() > 1000, written);
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_Home"));
    if (NoPrinterInstalled())
        QCOMPARE(offered, QStringLiteral("Quorvane results card %1.pdf")
                              .arg(QDate::currentDate().toString(Qt::ISODate)));
}

// The Tab order from Tab02 over nine stops skips the hidden tabs 01 and 03, then the keys act on
// tabs, toolbar buttons and topics.
void TestHome::keyboard()
{
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    home.activateWindow();
    auto *tab2 = child<PictureButton>(home, QStringLiteral("Tab02"));
    tab2->setFocus();
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"Tab02", "Tab04", "ToolBar01", "ToolBar02", "ToolBar03",
                                 "ToolBar04", "Topic1", "Topic2", "P1a"}));

    // Enter on the Help tab, Space on the second toolbar button: the erase page.
    child<QWidget>(home, QStringLiteral("Tab04"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_About"));
    child<QWidget>(home, QStringLiteral("ToolBar02"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(home.frontPage()->objectName(), QStringLiteral("Body_Trash"));
    // Back to the level, and a topic chosen with the keyboard.
    tab2->setFocus();
    // Space on the level's tab brings back its page, and Return on Topic2 chooses that topic, so
    // TopicCount becomes 6.
    QTest::keyClick(tab2, Qt::Key_Space);
    auto *topic2 = child<QWidget>(home, QStringLiteral("Topic2"));
    topic2->setFocus();
    QTest::keyClick(topic2, Qt::Key_Return);
    QCOMPARE(home.TopicCount, 6);
    // The arrows walk the topics.
    QTest::keyClick(topic2, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Topic1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Topic1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), topic2);
    // Enter presses a focused push button too, and a pop-up gives the
    // keyboard back to where it was.
    QPushButton button(QStringLiteral("Save as PDF..."), &home);
    button.show();
    button.setFocus();
    QSignalSpy pressed(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key_Return);
    QTRY_COMPARE(pressed.count(), 1);
    // The pop-up is answered by clicking But1, and the keyboard must then return to the push
    // button.
    WhenShown(QStringLiteral("frmPopUp"), [](QWidget *box) {
        QTest::mouseClick(box->findChild<QWidget *>(QStringLiteral("But1")), Qt::LeftButton, {},
                          QPoint(5, 5));
    });
    AskPopUp(home.ProgramFolder, QStringLiteral("Quorvane"), QStringLiteral("Paper saved"), 1,
             &home);
    QTRY_COMPARE(QApplication::focusWidget(), &button);
    // Each of these controls needs an accessible name for screen readers.
    for (const char *name : {"Tab02", "ToolBar01", "ToolBar04", "P1a", "imgProgClose"})
        QVERIFY2(!child<QWidget>(home, QLatin1String(name))->accessibleName().isEmpty(), name);
}

// Every caption of the home page, the "%" signs included, fits its label.
void TestHome::homePageCaptionsFit()
{
    // Every shown single-line caption on the fresh home page fits its label; ten of them are a
    // lone "%" sign.
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QWidget *page = child<QWidget>(home, QStringLiteral("Body_Home"));
    int signs = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // Wrapped labels are skipped, as their text is not drawn as a single line.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        // QLabel's indent is -1 by default, so qMax keeps it from taking a pixel off the width
        // needed.
        const int needed =
            label->fontMetrics().horizontalAdvance(label->text()) + qMax(0, label->indent());
        QVERIFY2(needed <= label->contentsRect().width(), qPrintable(label->objectName()));
        signs += label->text() == QLatin1String("%");
    }
    QCOMPARE(signs, 10);
}

void TestHome::tabStopsOnlyOnWhatIsSeen_data()
{
    // Each row lists the buttons to click to reach one page before Tab is walked.
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("home page") << QStringList{};
    QTest::newRow("report, overall results") << QStringList{"ToolBar02"};
    QTest::newRow("report, topical results") << QStringList{"ToolBar02", "RCBar2"};
    QTest::newRow("report, trend") << QStringList{"ToolBar02", "RCBar3"};
    QTest::newRow("report, skills") << QStringList{"ToolBar02", "RCBar4"};
    QTest::newRow("about page") << QStringList{"Tab04"};
    QTest::newRow("erase page") << QStringList{"Tab04", "ToolBar02"};
}

void TestHome::tabStopsOnlyOnWhatIsSeen()
{
    QFETCH(QStringList, clicks);
    QTemporaryDir dir;
    Contents home(dir.path());
    home.show();
    // Focus goes only to widgets of an active window, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&home));
    for (const QString &name : clicks)
        QTest::mouseClick(child<QWidget>(home, name), Qt::LeftButton, {}, QPoint(5, 5));
    child<QWidget>(home, QStringLiteral("Tab02"))->setFocus();
    // Forty Tab presses go round the stops more than once; at each stop the focused widget must be
    // shown, have its middle inside the window, and be the widget found there (or contain it), not
    // something lying over it.
    for (int i = 0; i < 40; ++i) {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        // Shown, inside the window and on top at its middle.
        const QPoint middle = f->mapTo(&home, f->rect().center());
        QWidget *top = home.childAt(middle);
        QVERIFY2(f->isVisible() && home.rect().contains(middle) &&
                     (top == f || f->isAncestorOf(top)),
                 qPrintable(f->objectName()));
        // Every stop shows the focus mark.
        if (auto *button = qobject_cast<PictureButton *>(f)) {
            const QImage look = button->grab().toImage();
            // A focused PictureButton must show the focus mark colour at its left edge, one pixel
            // in, halfway down.
            QVERIFY2(look.pixelColor(1, look.height() / 2) == FocusMarkColour(),
                     qPrintable(f->objectName()));
        }
        QTest::keyClick(f, Qt::Key_Tab);
    }
}

// QTEST_MAIN creates the QApplication that every widget in these tests needs, then runs the slots
// in order.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
