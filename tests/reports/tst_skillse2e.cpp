// SPDX-License-Identifier: GPL-3.0-or-later
// Results in three topics of the skills test course, made through the home
// window and the practice windows as a pupil makes them, read back on the
// skills pane, the home page and the results card. Every box's right answer
// is "yes"; the course's boxes are listed in tst_skillfigures.cpp.

#include "../practice/PracticeTestSupport.h"
#include "content/ResourceExtractor.h"
#include "home/Contents.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeSession.h"
#include "reports/ReportPage.h"
#include "reports/ResultsCardPrinter.h"
#include "reports/SkillsPane.h"
#include "reports/TrendPlot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>

class TestSkillsEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void click(QWidget *w, const QString &name)
    {
        auto *button = child<QWidget>(w, name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Works one attempt of a paper from its row on the home page: types "yes"
    // for each '+' and "no" for each '-' of the pattern, box after box (boxes
    // carried from the first attempt are passed over), marks it and closes it.
    static void work(Contents &home, int topic, int row, int take, const QString &pattern)
    {
        home.Topic_Click(topic);
        click(&home, QStringLiteral("P%1%2").arg(row).arg(take == 1 ? 'a' : 'b'));
        PracticeWindow *w = nullptr;
        QTRY_VERIFY((w = home.practiceWindow()) != nullptr);
        w->setMarkingStepDelay(1);
        const PracticeSession &session = w->session();
        QCOMPARE(session.PaperIndex(), (topic - 1) * 5 + row);
        QCOMPARE(session.BoxCount(), int(pattern.size()));
        for (int page = 1; page <= session.PageCount(); ++page) {
            if (page > 1) {
                click(w, QStringLiteral("ToolBar06"));
                QTRY_COMPARE(session.QSCount(), page);
            }
            for (int k = 1; k <= session.BoxesOnPage(page); ++k) {
                QLineEdit *fa = w->answerSheet()->Frame(k)->FA;
                const QChar wanted = pattern[session.BoxOffset(page) + k - 1];
                if (fa->isReadOnly()) {
                    QCOMPARE(wanted, QLatin1Char('.'));
                    continue;
                }
                fa->setFocus();
                QTest::keyClicks(fa, wanted == QLatin1Char('+') ? QStringLiteral("yes")
                                                                : QStringLiteral("no"));
            }
        }
        {
            AnswerPopUps popUps({true});
            click(w, QStringLiteral("ToolBar02"));
            QTRY_VERIFY(w->session().IsMarked());
        }
        AnswerPopUps popUps({true});
        QPointer<PracticeWindow> closing(w);
        click(w, QStringLiteral("ToolBar04"));
        QTRY_VERIFY(closing.isNull());
    }

    static QStringList visibleTags(Contents &home)
    {
        QStringList shown;
        for (int n = 1; n <= 5; ++n) {
            if (child<QWidget>(&home, QStringLiteral("PractiseNext%1").arg(n))->isVisible())
                shown << QStringLiteral("Paper %1").arg(n);
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(ExtractGraphics(m_dir.path()), 0);
    }

    void skillsFromMarkedPapers()
    {
        Contents home(m_dir.path());
        QVERIFY2(home.loaded(), qPrintable(home.loadError()));
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        QCOMPARE(home.lblCOD, QStringLiteral("SK"));
        QVERIFY(visibleTags(home).isEmpty());

        // Grammar: Tenses 4 of 7 right, then box 3 put right at the second attempt.
        work(home, 1, 1, 1, QStringLiteral("++-+-+-+"));
        work(home, 1, 2, 1, QStringLiteral("-+-++"));
        work(home, 1, 1, 2, QStringLiteral("..+.+.-."));
        // Words: Synonyms 3 of 5, Spelling 2 of 6.
        work(home, 2, 1, 1, QStringLiteral("+--+-+"));
        work(home, 2, 2, 1, QStringLiteral("++---"));
        // Punctuation: Commas and Capitals both 3 of 5.
        work(home, 3, 1, 1, QStringLiteral("+-+-+"));
        work(home, 3, 2, 1, QStringLiteral("-+++-"));

        // The home page marks the papers to practise next in the shown topic.
        QCOMPARE(home.SubH1, QStringLiteral("Punctuation"));
        QCOMPARE(visibleTags(home), (QStringList{"Paper 3", "Paper 4"}));
        home.Topic_Click(2);
        QCOMPARE(visibleTags(home), (QStringList{"Paper 3", "Paper 4"}));
        QCOMPARE(child<QWidget>(&home, "PractiseNext3")->toolTip(),
                 QStringLiteral("Practise next: Spelling"));
        home.Topic_Click(1);
        QCOMPARE(visibleTags(home), QStringList{"Paper 4"});
        home.Topic_Click(3);

        // The report's skills pane opens on the topic chosen on the home page.
        home.ToolBar_Click(2);
        auto *report = qobject_cast<ReportPage *>(home.frontPage());
        QVERIFY(report);
        click(report, QStringLiteral("RCBar4"));
        SkillsPane *pane = report->skillsPane();
        QTRY_VERIFY(pane->isVisible());
        QCOMPARE(pane->topic(), 3);
        QCOMPARE(pane->areaTexts(),
                 (QStringList{"Commas: 60%", "Capitals: 60%", "Apostrophes: not enough yet"}));
        QCOMPARE(pane->practiseTexts(),
                 (QStringList{"Commas (60%): Paper 3", "Capitals (60%): Paper 4"}));
        pane->topicChooser()->setFocus();
        QTest::keyClick(pane->topicChooser(), Qt::Key_Home);
        QCOMPARE(pane->areaTexts(),
                 (QStringList{"Tenses: 57.1% +14.3%", "Articles: not enough yet",
                              "Pronouns: not enough yet", "Question tags: not enough yet"}));
        QCOMPARE(pane->practiseTexts(), QStringList{"Tenses (57.1%): Paper 4"});
        QTest::keyClick(pane->topicChooser(), Qt::Key_Down);
        QCOMPARE(pane->topic(), 2);
        QCOMPARE(pane->areaTexts(), (QStringList{"Synonyms: 60%", "Spelling: 33.3%"}));
        QCOMPARE(pane->practiseTexts(),
                 (QStringList{"Spelling (33.3%): Paper 3", "Synonyms (60%): Paper 4"}));

        // The course's weakest three, for the card.
        const SkillFigures &skills = report->skills();
        QCOMPARE(skills.weakest.size(), 3);
        const QStringList weakest{skills.weakest[0].area + ' ' + skills.weakest[0].figure,
                                  skills.weakest[1].area + ' ' + skills.weakest[1].figure,
                                  skills.weakest[2].area + ' ' + skills.weakest[2].figure};
        QCOMPARE(weakest, (QStringList{"Spelling 33.3%", "Tenses 57.1%", "Synonyms 60%"}));

        // The trend's points name their papers, newest last.
        const TrendPlot *plot = report->trendPlot();
        QCOMPARE(plot->pointCount(), 6);
        QVERIFY2(plot->pointText(0).startsWith(QLatin1String("Grammar - Paper 1: 60% on ")),
                 qPrintable(plot->pointText(0)));
        QVERIFY2(plot->pointText(5).startsWith(QLatin1String("Punctuation - Paper 2: 60% on ")),
                 qPrintable(plot->pointText(5)));

        screenshots(home, report);
        cardPdf(home);

        // A "Practise next" paper opens its first attempt.
        QCOMPARE(pane->practiseLinks().size(), 2);
        QTest::mouseClick(pane->practiseLinks()[0], Qt::LeftButton);
        PracticeWindow *w = nullptr;
        QTRY_VERIFY((w = home.practiceWindow()) != nullptr);
        QCOMPARE(home.PaperNum, 108);
        QCOMPARE(home.TakeNum, 1);
        QCOMPARE(w->objectName(), QStringLiteral("Test1"));
        QCOMPARE(home.SubH1, QStringLiteral("Words"));
        w->Unload();
    }

private:
    void cardPdf(Contents &home)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString shots = qEnvironmentVariable("QUORVANE_SHOT_DIR");
        const QString path =
            (shots.isEmpty() ? m_dir.path() : shots) + QStringLiteral("/skills-card.pdf");
        QString error;
        QVERIFY2(
            SaveResultsCardPdf(home.levelData(), home.ProgramTitle, path, &error, &home.skills()),
            qPrintable(error));
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(tool.waitForFinished(60000));
        const QString text = QString::fromUtf8(tool.readAllStandardOutput());
        const QRegularExpression part(QStringLiteral(
            "Skills to practise\\s+-+\\s+33.3%\\s+Spelling \\(Words\\)\\s+57.1%\\s+Tenses "
            "\\(Grammar\\)\\s+60%\\s+Synonyms \\(Words\\)"));
        QVERIFY2(text.contains(part), qPrintable(text.right(600)));
        QVERIFY(text.indexOf(QLatin1String("Skills to practise")) >
                text.lastIndexOf(QRegularExpression(QStringLiteral("Paper 5"))));
    }

    // With QUORVANE_SHOT_DIR set, pictures of the home page and of the report's
    // panes for a look by eye.
    void screenshots(Contents &home, ReportPage *report)
    {
        const QString shots = qEnvironmentVariable("QUORVANE_SHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        const int topic = report->skillsPane()->topic();
        for (int t = 1; t <= 3; ++t) {
            report->skillsPane()->showTopic(t);
            QVERIFY(
                home.grab().save(QStringLiteral("%1/skills-report-topic%2.png").arg(shots).arg(t)));
        }
        report->skillsPane()->showTopic(topic);
        // The keyboard on the trend's fifth point: its ring and its tooltip,
        // which is a window of its own, so the screen is taken.
        report->RCBar3_Click();
        home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        TrendPlot *plot = report->trendPlot();
        plot->setFocus();
        QTRY_VERIFY(plot->hasFocus());
        QTest::keyClick(plot, Qt::Key_Left);
        QTRY_COMPARE(QToolTip::text(), plot->pointText(4));
        QTRY_VERIFY(QToolTip::isVisible());
        // The screen shows what has been painted once the events are through.
        QTest::qWait(300);
        const QRect frame = home.frameGeometry();
        QVERIFY(home.screen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(shots + QStringLiteral("/skills-report-trend.png")));
        report->RCBar4_Click();
        home.ToolBar_Click(1);
        home.Topic_Click(2);
        QVERIFY(home.grab().save(shots + QStringLiteral("/skills-home.png")));
        home.ToolBar_Click(2);
        report->RCBar4_Click();
    }
};

PRACTICE_WINDOW_TEST_MAIN(TestSkillsEndToEnd)
#include "tst_skillse2e.moc"
