// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of a practice window on the real course for a visual check:
// shot_practice_real <output folder> [paper key] [answer] [box] [second answer]
// [first page]. Opens the paper (101 unless named) at the first page (1 unless
// named), types the answer ("2" unless named) into the box (1 unless named) of
// that page and the next, and marks it. Then opens the
// second attempt, types the second answer into that box of page 1 when one is
// named, or else clicks the first option card of page 1 where it can, and marks
// that too. The answer "words" instead types a word into every box of the page,
// and pictures the page before and after marking. Run it under xvfb-run.
#include "PracticeTestSupport.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

void waitForPage(PracticeWindow *w)
{
    QSignalSpy loaded(w, &PracticeWindow::questionPageLoaded);
    loaded.wait(10000);
    QTest::qWait(400);
}

void grab(PracticeWindow *w, const QString &path)
{
    QTest::qWait(300);
    w->grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir dir;
    ProductConfig config;
    if (!ReadProductConfig(dir.path(), config) ||
        !CreateResultsFiles(dir.path(), config).isEmpty() || ExtractGraphics(dir.path()) != 0)
        return 1;
    FakeHome home;
    home.ProgramFolder = dir.path();
    home.LChose = config.firstLevel();
    home.lblCOD = config.code;
    home.TtPapersCon = config.paperCount(home.LChose);
    home.PaperNum = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 101;
    const int topic = (home.PaperNum - 101) / 5 + 1;
    home.TopicCount = 5 * topic - 4;
    home.SubH1 = config.topicNamesOf(home.LChose).at(topic);
    const QString answer = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("2");
    const int box = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 1;
    const QString secondAnswer = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    const int firstPage = argc > 6 ? QString::fromLocal8Bit(argv[6]).toInt() : 1;

    auto *w = new PracticeWindow(Attempt::First, home);
    w->setMarkingStepDelay(1);
    w->show();
    waitForPage(w);
    for (int page = 1; page < firstPage; ++page) {
        w->NextQuestion();
        waitForPage(w);
    }
    // "words": the pupil's words typed into every box, shown on the page,
    // then the same page marked.
    if (answer == QLatin1String("words")) {
        const QStringList words{"which",    "however", "the",   "were",    "unless",
                                "although", "a",       "their", "because", "then"};
        for (int k = 1; k <= w->answerSheet()->ShownBoxes(); ++k)
            QTest::keyClicks(w->answerSheet()->Frame(k)->FA, words.value((k - 1) % 10));
        w->answerSheet()->Frame(3)->FA->setFocus();
        grab(w, out + QStringLiteral("/practice-real-words.png"));
        {
            AnswerPopUps yes({true});
            w->MarkPaper();
        }
        grab(w, out + QStringLiteral("/practice-real-words-marked.png"));
        w->Unload();
        QTest::qWait(200);
        return 0;
    }
    w->answerSheet()->Frame(box)->FA->setText(answer);
    grab(w, out + QStringLiteral("/practice-real-first.png"));
    // A box worth 2 marks says so on the page: show the first such tag.
    if (EvaluateInPage(w,
                       QStringLiteral("var tag = document.querySelector('.item .marks');"
                                      "if (tag) { tag.scrollIntoView(); window.scrollBy(0, -120); }"
                                      "!!tag"))
            .toBool())
        grab(w, out + QStringLiteral("/practice-real-first-marks.png"));
    w->NextQuestion();
    waitForPage(w);
    w->answerSheet()->Frame(box)->FA->setText(answer);
    grab(w, out + QStringLiteral("/practice-real-second-page.png"));
    {
        AnswerPopUps yes({true});
        w->MarkPaper();
    }
    grab(w, out + QStringLiteral("/practice-real-marked-wrong.png"));
    w->PreviousQuestion();
    waitForPage(w);
    grab(w, out + QStringLiteral("/practice-real-marked-right.png"));
    w->Unload();

    home.TakeNum = 2;
    w = new PracticeWindow(Attempt::Second, home);
    w->setMarkingStepDelay(1);
    w->show();
    waitForPage(w);
    if (!secondAnswer.isEmpty()) {
        w->answerSheet()->Frame(box)->FA->setText(secondAnswer);
    } else if (EvaluateInPage(w, QStringLiteral("!!document.querySelector('ol.opts')")).toBool()) {
        ClickInPage(w, QStringLiteral("document.querySelector('ol.opts > li')"));
        grab(w, out + QStringLiteral("/practice-real-choice-clicked.png"));
    }
    {
        AnswerPopUps yes({true});
        w->MarkPaper();
    }
    grab(w, out + QStringLiteral("/practice-real-second-marked.png"));
    EvaluateInPage(w, QStringLiteral("var panel = document.getElementById('quorvane-why');"
                                     "if (panel) { panel.scrollIntoView();"
                                     " window.scrollBy(0, -60); }"));
    grab(w, out + QStringLiteral("/practice-real-second-panel.png"));
    w->NextQuestion();
    waitForPage(w);
    grab(w, out + QStringLiteral("/practice-real-second-marked-page2.png"));
    w->Unload();
    QTest::qWait(200);
    return 0;
}
