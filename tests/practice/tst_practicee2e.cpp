// SPDX-License-Identifier: GPL-3.0-or-later
// A paper taken from the home window to its second attempt, with the real
// question view on a real display.

#include "PracticeTestSupport.h"
#include "content/AnswerCheck.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "home/Contents.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/MarkLabel.h"
#include "practice/PracticeWindow.h"
#include "practice/QuestionView.h"
#include "ui/PictureButton.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

// Drives the real home window and practice window from start to finish. The skin pictures linked
// into the program are unpacked once into a temporary directory. The main test opens paper 1 from
// the home window, answers pages, moves through them by toolbar buttons and the remaining-pages
// list, then marks and closes. It then reopens the paper for a second attempt and checks the
// scores shown and the record files written under that directory. Each marking or closing step
// runs inside an AnswerPopUps scope, whose recorded pop-ups the test inspects. A second test
// checks that keys typed right after opening reach the first answer box.
class TestPracticeEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The text the web view shows, read from its page.
    static QString pageText(QuestionView *view)
    {
        // toPlainText answers through a callback, so the result is collected here and the event
        // loop is run by qWaitFor until the callback has fired.
        QString text;
        bool done = false;
        view->page()->toPlainText([&](const QString &t) {
            text = t;
            done = true;
        });
        // After 5 seconds with no answer an empty string is returned, so callers that test for
        // some text just see no match and can keep polling.
        return QTest::qWaitFor([&] { return done; }, 5000) ? text : QString();
    }

    static void click(QWidget *w, const QString &name)
    {
        // The button is found by object name and must be shown and enabled, so a click on a hidden
        // or disabled control fails here instead of doing nothing unnoticed.
        auto *button = child<QWidget>(w, name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        // The click lands 5 pixels in from the widget's top-left corner, not at its centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // The practice window the home window opened, once its first page is shown.
    static PracticeWindow *openedWindow(Contents &home)
    {
        PracticeWindow *w = nullptr;
        // The home window creates its practice window only after the click is handled, so this
        // polls for up to 5 seconds and gives nullptr on timeout; callers check that with QVERIFY.
        if (!QTest::qWaitFor([&] { return (w = home.practiceWindow()) != nullptr; }, 5000))
            return nullptr;
        // The marking step delay is set to 1 before any marking is started in the tests.
        w->setMarkingStepDelay(1);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        const QString heading = QStringLiteral("This page has 1 answer box.");
        // Each page used here has a single answer box, so this heading appearing in the page text
        // shows the first page has finished loading; loading may take up to 15 seconds.
        if (!QTest::qWaitFor([&] { return pageText(w->questionView()).contains(heading); }, 15000))
            return nullptr;
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The skin pack linked into this program gives every picture.
        QCOMPARE(ExtractGraphics(m_dir.path()), 0);
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("Graphics/pen.bmp"))).size() > 0);
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("Graphics/statusgrabber.bmp"))).size() > 0);
    }

    void paperFromHomeToSecondAttempt()
    {
        Contents home(m_dir.path());
        QVERIFY2(home.loaded(), qPrintable(home.loadError()));
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // These values are what a fresh home window shows: selection 2 with subject heading
        // Grammar.
        QCOMPARE(home.LChose, 2);
        QCOMPARE(home.SubH1, QStringLiteral("Grammar"));
        // With no attempt recorded yet, the paper 1 score label is empty and the second-attempt
        // button P1b is hidden.
        QVERIFY(child<QLabel>(&home, "MSA1")->text().isEmpty());
        QVERIFY(!child<QWidget>(&home, "P1b")->isVisible());
        // The record file paths depend on the same directory, selection 2 and the home window's
        // lblCOD, so the test can read back what the practice window writes.
        const ResultsPaths paths = ResultsPaths::of(m_dir.path(), 2, home.lblCOD);

        // First attempt of paper 1: forty one-letter pages.
        click(&home, QStringLiteral("P1a"));
        PracticeWindow *w = openedWindow(home);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Test1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Grammar - Paper 1"));
        QVERIFY(pageText(w->questionView()).contains(QLatin1String("Question page")));
        QLineEdit *fa = w->answerSheet()->Frame(1)->FA;
        fa->setFocus();
        QTest::keyClicks(fa, QStringLiteral("3"));
        QCOMPARE(fa->text(), QStringLiteral("3"));

        // ToolBar06 is Next. Leaving page 1 writes its answer at once, so field 1 of the
        // first-attempt answer file already holds "3".
        click(w, QStringLiteral("ToolBar06"));
        QCOMPARE(child<QLabel>(w, "QnTitle")->text(), QStringLiteral("Question 2"));
        QCOMPARE(PaperFields(ReadPaperLines(paths.first, 10), 1, 40)[1], QStringLiteral("3"));
        QTRY_VERIFY_WITH_TIMEOUT(
            pageText(w->questionView()).contains(QLatin1String("This page has 1 answer box.")),
            15000);
        // The page after Next also has one box, shown in the same FA widget, which keeps the
        // keyboard focus.
        QVERIFY(fa->hasFocus());
        QTest::keyClicks(fa, QStringLiteral("2"));

        // The last remaining page through the list, then back one.
        auto *remaining = child<QComboBox>(w, "RemQns");
        // The list falls from 39 to 38 entries once page 2 is left with an answer, so answered
        // pages drop out of it.
        QCOMPARE(remaining->count(), 39);
        remaining->setFocus();
        // End selects the last entry, which jumps straight to page 40.
        QTest::keyClick(remaining, Qt::Key_End);
        QCOMPARE(w->session().QSCount(), 40);
        QCOMPARE(remaining->count(), 38);
        QTest::keyClicks(fa, QStringLiteral("4"));
        // ToolBar05 goes back one page, from 40 to 39, and saves page 40's answer on the way.
        click(w, QStringLiteral("ToolBar05"));
        QCOMPARE(w->session().QSCount(), 39);
        const FieldList stored = PaperFields(ReadPaperLines(paths.first, 10), 1, 40);
        QCOMPARE(stored[2], QStringLiteral("2"));
        QCOMPARE(stored[40], QStringLiteral("4"));
        // Pages 1, 2 and 40 now hold answers, so the answered count is 3.
        QTRY_COMPARE(child<QLabel>(w, "lblAnsweredQ")->text(), QStringLiteral("3"));

        {
            AnswerPopUps popUps({true});
            click(w, QStringLiteral("ToolBar02"));
            QTRY_VERIFY(w->session().IsMarked());
            QCOMPARE(popUps.seen.value(0).title, QStringLiteral("Marking"));
        }
        // Pages 2 and 40 are right: 2 of 40 marks.
        QCOMPARE(child<QLabel>(w, "PScoring")->text(), QStringLiteral("5"));
        // LTime is expected to be visible once the paper is marked.
        QVERIFY(child<QWidget>(w, "LTime")->isVisible());
        // Paper 1's entries sit at index 1 of each marks record list.
        MarksRecords marks = ReadMarks(paths.marks, 10);
        QCOMPARE(marks.FirstScores[1], QStringLiteral("5"));
        QCOMPARE(marks.FirstStates[1], QStringLiteral("1"));
        QVERIFY(!marks.TimesTaken[1].isEmpty());
        QVERIFY(!marks.CompletionDates[1].isEmpty());
        // The trend file gets one value, this first-attempt score.
        QCOMPARE(ReadTrendValues(paths.trend), QStringList{QStringLiteral("5")});
        const FieldList results = PaperFields(ReadPaperLines(paths.fresults, 10), 1, 40);
        QCOMPARE(results[1], kCross);
        QCOMPARE(results[2], kTick);
        QCOMPARE(results[3], kCross);
        QCOMPARE(results[40], kTick);

        {
            AnswerPopUps popUps({true});
            QPointer<PracticeWindow> closing(w);
            click(w, QStringLiteral("ToolBar04"));
            // QPointer turns null when the window object is deleted, so this waits for the close
            // to really finish.
            QTRY_VERIFY(closing.isNull());
            QCOMPARE(popUps.seen.value(0).title, QStringLiteral("Close Practice"));
            QCOMPARE(popUps.seen.value(0).message, QStringLiteral("Confirm?"));
        }
        QCOMPARE(child<QLabel>(&home, "MSA1")->text(), QStringLiteral("5"));
        // With a first score saved, the home window shows the score and shows the second-attempt
        // button.
        QVERIFY(child<QWidget>(&home, "P1b")->isVisible());

        // Second attempt: page 2 is carried, page 1 answered right this time.
        click(&home, QStringLiteral("P1b"));
        w = openedWindow(home);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Test2"));
        // The second attempt opens on page 1, and its answer box starts empty and editable.
        QCOMPARE(w->session().QSCount(), 1);
        fa = w->answerSheet()->Frame(1)->FA;
        QVERIFY(!fa->isReadOnly());
        QVERIFY(fa->text().isEmpty());
        fa->setFocus();
        QTest::keyClicks(fa, QStringLiteral("1"));
        click(w, QStringLiteral("ToolBar06"));
        // Page 2 was right in the first attempt, so it comes back filled in, read-only and already
        // ticked.
        QVERIFY(fa->isReadOnly());
        QCOMPARE(fa->text(), QStringLiteral("2"));
        QVERIFY(w->answerSheet()->Frame(1)->FR->isVisible());
        QCOMPARE(w->answerSheet()->Frame(1)->FR->mark(), kTick);
        {
            AnswerPopUps popUps({true});
            click(w, QStringLiteral("ToolBar02"));
            QTRY_VERIFY(w->session().IsMarked());
        }
        // 7.5 is 3 right out of 40, one more than the first attempt's 2.
        QCOMPARE(child<QLabel>(w, "PScoring")->text(), QStringLiteral("7.5"));
        marks = ReadMarks(paths.marks, 10);
        QCOMPARE(marks.SecondScores[1], QStringLiteral("7.5"));
        QCOMPARE(marks.SecondStates[1], QStringLiteral("1"));
        QCOMPARE(marks.FirstScores[1], QStringLiteral("5"));
        // The trend file still holds only the first-attempt score.
        QCOMPARE(ReadTrendValues(paths.trend), QStringList{QStringLiteral("5")});
        const FieldList second = PaperFields(ReadPaperLines(paths.sresults, 10), 1, 40);
        QCOMPARE(second[1], kTick);
        QCOMPARE(second[2], kTick);
        QCOMPARE(second[3], kCross);
        QCOMPARE(PaperFields(ReadPaperLines(paths.second, 10), 1, 40)[1], QStringLiteral("1"));

        {
            AnswerPopUps popUps({true});
            QPointer<PracticeWindow> closing(w);
            // imgProgClose is a second way to close; this test does not check any pop-up text for
            // it.
            click(w, QStringLiteral("imgProgClose"));
            QTRY_VERIFY(closing.isNull());
        }
        // The home window now shows both scores for paper 1: 7.5 from the second attempt and 5
        // from the first.
        QCOMPARE(child<QLabel>(&home, "MSB1")->text(), QStringLiteral("7.5"));
        QCOMPARE(child<QLabel>(&home, "MSA1")->text(), QStringLiteral("5"));
    }

    // The first keys typed after opening a paper from the home window land in
    // its first answer box, also once the question page has loaded.
    void keysAfterOpeningReachTheFirstBox()
    {
        // A fresh directory of its own means no earlier attempt is on record for this test.
        QTemporaryDir dir;
        Contents home(dir.path());
        QVERIFY(home.loaded());
        home.show();
        home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        click(&home, QStringLiteral("P2a"));
        PracticeWindow *w = nullptr;
        QTRY_VERIFY((w = home.practiceWindow()) != nullptr);
        QLineEdit *first = w->answerSheet()->Frame(1)->FA;
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Keys go to whichever window has real focus, so this tests where focus actually is, not
        // just which box the window would give it to.
        QTest::keyClick(QGuiApplication::focusWindow(), '2');
        QTRY_VERIFY_WITH_TIMEOUT(!pageText(w->questionView()).isEmpty(), 15000);
        // The short wait lets the page finish loading before more keys are sent, so a late focus
        // change would show up as a wrong box below.
        QTest::qWait(200);
        // Return moves to the second answer box, so the 4 is expected there while the first box
        // keeps its 2.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        QTest::keyClick(QGuiApplication::focusWindow(), '4');
        QCOMPARE(first->text(), QStringLiteral("2"));
        QCOMPARE(w->answerSheet()->Frame(2)->FA->text(), QStringLiteral("4"));
        // The practice window is unloaded before home and dir go out of scope.
        w->Unload();
    }
};

PRACTICE_WINDOW_TEST_MAIN(TestPracticeEndToEnd)
#include "tst_practicee2e.moc"
