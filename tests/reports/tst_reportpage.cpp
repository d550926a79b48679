// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTestLevels.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "reports/ReportBar.h"
#include "reports/ReportPage.h"
#include "reports/SkillsPane.h"
#include "reports/TrendGeometry.h"
#include "reports/TrendPlot.h"
#include "ui/SharedState.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "reports/ResultsCardPrinter.h"

namespace {

// A SharedState whose RefreshContents does nothing, so the report page can be built with no home
// page; initTestCase fills in the fields the page reads.
class FakeHome : public SharedState
{
public:
    void RefreshContents() override {}
};

// Ten topic names in order; the tenth is the Mock Examination topic.
const QStringList kTopics{"Grammar",    "Punctuation", "Spelling",          "Vocabulary",
                          "Comprehension", "Idioms",   "Synonyms",          "Antonyms",
                          "Sentence Building", "Mock Examination"};

// Several papers marked at both attempts across the ten topics.
LevelData realisticLevel()
{
    LevelData level = MakeLevel(
        10, kTopics,
        {"1=85", "2=72.5", "3=90", "6=55", "7=62.5", "8=70", "11=95", "12=100", "16=40",
         "17=57.5", "21=77.5", "22=80", "26=66.7", "31=88", "36=92.5", "41=35", "46=60",
         "47=68", "4=81", "13=97.5", "23=74"},
        {"1=92.5", "2=85", "6=75", "7=80", "11=100", "16=65", "21=90", "46=75"});
    // Each paper with a first score gets time 0:m:s with m = 5 + i % 20 and s = i * 7 % 60, and
    // day i % 28 + 1; paper 1 gets 0:6:7 and day 2, as saveAsPdf expects.
    for (int i = 1; i <= 50; ++i) {
        if (!level.FirstScores[i].isEmpty()) {
            level.TimesTaken.set(i, QStringLiteral("0:%1:%2").arg(5 + i % 20).arg(i * 7 % 60));
            level.CompletionDates.set(i, QStringLiteral("%1/3/2024").arg(i % 28 + 1));
        }
    }
    return level;
}

void writeTrend(const QString &folder, const QStringList &values)
{
    // Uses level 2 and code "TS", the same values initTestCase gives LChose and lblCOD.
    QFile file(ResultsFilePath(folder, ResultsFile::Trend, 2, QStringLiteral("TS")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is the "#TRD#" marker, each value prefixed by '>', then CRLF; an empty list leaves
    // just the marker and line end.
    file.write("#TRD#");
    for (const QString &v : values)
        file.write('>' + v.toLatin1());
    file.write("\r\n");
}

// Twenty-four stored values, used by a trendPlot row and by the screenshots.
const QStringList kTrend24{"55", "60", "58", "62.5", "70", "66.7", "72.5", "75", "71",
                           "80",  "78", "85", "82.5", "88", "90", "86",  "92.5", "89",
                           "94",  "91", "95", "97.5", "93", "100"};

// Figures by skill made by hand: topic 2 has three areas, one with too few boxes.
SkillFigures handSkills()
{
    SkillFigures skills;
    SkillFigures::Area commas{2, QStringLiteral("Commas"), 8, 4, 8, 4, 2};
    SkillFigures::Area capitals{2, QStringLiteral("Capital letters"), 6, 1, 6, 5, 0};
    SkillFigures::Area apostrophes{2, QStringLiteral("Apostrophes"), 3, 2, 3, 1, 0};
    skills.areas.set(2, {commas, capitals, apostrophes});
    // Tenses is built with a single count of 0 and shows as "not enough yet" in skillsPane.
    skills.areas.set(1, {SkillFigures::Area{1, QStringLiteral("Tenses"), 0}});
    // The two trailing numbers of each suggestion come back as the paperChosen arguments in
    // skillsPane, {8, 1} and {6, 2}.
    skills.practiseNext.set(
        2, {SkillFigures::Suggestion{2, QStringLiteral("Commas"), QStringLiteral("50%"), 8, 1},
            SkillFigures::Suggestion{2, QStringLiteral("Capital letters"), QStringLiteral("83.3%"),
                                     6, 2}});
    skills.weakest = skills.practiseNext[2];
    return skills;
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void summary();
    void topicalRows();
    void hiddenRows();
    void accordion_data();
    void accordion();
    void barsByMouseAndKeyboard();
    void followsPageSize();
    void figuresChangeOnlyOnBuild();
    void trendPlot_data();
    void trendPlot();
    void trendPointsTellTheirPaper();
    void skillsPane();
    void saveAsPdf();
    void screenshots();

private:
    // Serves as the program folder for the trend file and the extracted graphics; QTemporaryDir
    // deletes it when the test object goes.
    QTemporaryDir m_dir;
    FakeHome m_home;
};

void TestReportPage::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(m_dir.isValid());
    m_home.ProgramFolder = m_dir.path();
    m_home.LChose = 2;
    m_home.lblCOD = QStringLiteral("TS");
    m_home.ProgramTitle = QStringLiteral("Quorvane English");
    // The bars draw a look of their own when their picture is missing, so the
    // tests do not depend on the skin pictures being packed.
    ExtractGraphics(m_dir.path());
}

void TestReportPage::init()
{
    // Runs before each test: back to the summary pane and an empty trend file, so no test's
    // position or trend carries into the next.
    m_home.txtReportPos = 1;
    writeTrend(m_dir.path(), {});
}

void TestReportPage::summary()
{
    ReportPage page(m_home);
    QCOMPARE(page.objectName(), QStringLiteral("Body_Report"));
    QCOMPARE(page.size(), QSize(Px(6015), Px(5655)));
    page.BuildReport(MakeLevel(10, kTopics, {"1=60", "6=70"}, {"1=80"}));
    auto text = [&page](const char *name) {
        return page.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(text("OScore1"), QStringLiteral("65%"));
    QCOMPARE(text("OScore2"), QStringLiteral("80%"));
    QCOMPARE(text("PCNum"), QStringLiteral("2 / 50"));
    // Topic 1 averages 60 and 80 to 70, equal to Punctuation's 70, and the tie goes to the later
    // topic; the leading space is part of the text.
    QCOMPARE(text("WT"), QStringLiteral(" Punctuation"));
    QCOMPARE(text("ST"), QStringLiteral(" Punctuation"));
    QCOMPARE(text("SumyL1"), QStringLiteral("First Attempt Average Score:"));
    QCOMPARE(page.findChild<QLabel *>("lblRCBar2")->text(), QStringLiteral("Topical Results"));

    // Every caption fits before its value.
    for (const char *pair : {"SumyL1 OScore1", "SumyL2 OScore2", "SumyL5 PCNum", "SumyL3 WT", "SumyL4 ST"}) {
        // Each entry holds a caption name and a value name; the caption's text, measured in its
        // own font, must end left of the value's x.
        const QStringList names = QString::fromLatin1(pair).split(' ');
        const QLabel *caption = page.findChild<QLabel *>(names[0]);
        const QLabel *value = page.findChild<QLabel *>(names[1]);
        QVERIFY2(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()) < value->x(),
                 qPrintable(names[0]));
    }
}

void TestReportPage::topicalRows()
{
    ReportPage page(m_home);
    page.BuildReport(MakeLevel(10, kTopics, {"11=50", "12=75"}));
    const QWidget *back = page.findChild<QWidget *>("TBack3A");
    // The bars fill the back's inside, its width less 2, so a fraction f gives qRound(inner * f);
    // a 202-wide back gives 125 px at 62.5%.
    const int inner = back->width() - 2;
    QCOMPARE(page.findChild<QLabel *>("TopLab3")->text(), QStringLiteral("Spelling"));
    QCOMPARE(page.findChild<QLabel *>("TMark3A")->text(), QStringLiteral("62.5%"));
    QCOMPARE(page.findChild<QLabel *>("TBar3A")->width(), qRound(inner * 0.625));
    QCOMPARE(page.findChild<QLabel *>("TMark3B")->text(), QString());
    QCOMPARE(page.findChild<QLabel *>("TBar3B")->width(), 0);
    // The bar is a child of its back, so its x and width are measured inside it.
    QCOMPARE(page.findChild<QLabel *>("TBar3A")->parentWidget(), back);
    for (const char *name : {"Label5", "Label6"}) {
        const QLabel *heading = page.findChild<QLabel *>(name);
        // Each heading is at least as tall as its wrapped text needs at its width.
        QVERIFY2(heading->heightForWidth(heading->width()) <= heading->height(), name);
    }

    // A second build on the same page replaces the figures: 100% fills the whole inside and 50%
    // half of it.
    page.BuildReport(MakeLevel(10, kTopics, {"1=100", "2=100"}, {"1=50"}));
    QCOMPARE(page.findChild<QLabel *>("TBar1A")->width(), inner);
    QCOMPARE(page.findChild<QLabel *>("TBar1B")->width(), qRound(inner * 0.5));
}

void TestReportPage::hiddenRows()
{
    ReportPage page(m_home);
    // Shown so isVisible gives real answers; children of an unshown page are never visible.
    page.show();
    QStringList seven = kTopics.mid(0, 7);
    page.BuildReport(MakeLevel(7, seven));
    // Opens the topical pane so its rows can show; with 7 topics rows 8 to 10 stay hidden.
    page.RCBar2_Click();
    for (int i = 1; i <= 10; ++i) {
        for (const QString &name : {QStringLiteral("TopLab%1"), QStringLiteral("TBack%1A"),
                                    QStringLiteral("TBack%1B")})
            QCOMPARE(page.findChild<QWidget *>(name.arg(i))->isVisible(), i <= 7);
    }
}

void TestReportPage::accordion_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QList<int>>("barTops");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("paneTop");

    const int H = Px(5655);
    const int h = Px(300);
    // Bars up to the chosen one stack from the top, the rest sit at the bottom, and the pane fills
    // the H - 4h between; for position 1 the pane starts at h.
    QTest::newRow("summary") << 1 << QList<int>{0, H - 3 * h, H - 2 * h, H - h} << "RC1Summary"
                             << h;
    QTest::newRow("topical") << 2 << QList<int>{0, h, H - 2 * h, H - h} << "RC2Topical" << 2 * h;
    QTest::newRow("trend") << 3 << QList<int>{0, h, 2 * h, H - h} << "RC3Trend" << 3 * h;
    QTest::newRow("skills") << 4 << QList<int>{0, h, 2 * h, 3 * h} << "RC4Skills" << 4 * h;
    // A position outside 1 to 4 falls back to the trend layout.
    QTest::newRow("any other position shows the trend")
        << 7 << QList<int>{0, h, 2 * h, H - h} << "RC3Trend" << 3 * h;
}

void TestReportPage::accordion()
{
    QFETCH(int, pos);
    QFETCH(QList<int>, barTops);
    QFETCH(QString, pane);
    QFETCH(int, paneTop);

    ReportPage page(m_home);
    page.show();
    m_home.txtReportPos = pos;
    page.ShowReportPane();
    const int H = page.height();
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(page.findChild<ReportBar *>(QStringLiteral("RCBar%1").arg(k))->y(), barTops[k - 1]);
    const QWidget *shown = page.findChild<QWidget *>(pane);
    QCOMPARE(shown->geometry(), QRect(0, paneTop, page.width(), H - 4 * Px(300)));
    // The chosen pane lies on top of the others, the bars on top of it.
    const QWidget *hit = page.childAt(page.width() - 2, paneTop + 1);
    while (hit && hit->parentWidget() != &page)
        hit = hit->parentWidget();
    QCOMPARE(hit, shown);
    for (int k = 0; k < 4; ++k) {
        // Px(60) in and 1 px below each bar's top the hit must be that bar, so bars lie above the
        // pane.
        QWidget *top = page.childAt(Px(60), barTops[k] + 1);
        while (top && top->parentWidget() != &page)
            top = top->parentWidget();
        QCOMPARE(top->objectName(), QStringLiteral("RCBar%1").arg(k + 1));
    }
}

void TestReportPage::barsByMouseAndKeyboard()
{
    ReportPage page(m_home);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *bar3 = page.findChild<ReportBar *>("RCBar3");
    // A click on the bar's caption label chooses the bar, stores 3 in txtReportPos and moves the
    // trend pane below three bars.
    QTest::mouseClick(bar3, Qt::LeftButton, {}, bar3->captionLabel()->geometry().center());
    QCOMPARE(m_home.txtReportPos, 3);
    QCOMPARE(page.findChild<QWidget *>("RC3Trend")->y(), 3 * bar3->height());

    auto *bar2 = page.findChild<ReportBar *>("RCBar2");
    // TabFocus means the bar is reached by Tab, not by clicking; Space and Return both choose the
    // focused bar.
    QCOMPARE(bar2->focusPolicy(), Qt::TabFocus);
    bar2->setFocus();
    QTest::keyClick(bar2, Qt::Key_Space);
    QCOMPARE(m_home.txtReportPos, 2);
    auto *bar1 = page.findChild<ReportBar *>("RCBar1");
    QTest::keyClick(bar1, Qt::Key_Return);
    QCOMPARE(m_home.txtReportPos, 1);
    QCOMPARE(page.findChild<QWidget *>("RC1Summary")->y(), bar1->height());
}

void TestReportPage::followsPageSize()
{
    ReportPage page(m_home);
    page.show();
    // After a resize the bars keep height h and take the full 500 width; bars 3 and 4 stay at the
    // bottom and the summary pane fills between.
    page.resize(500, 450);
    const int h = Px(300);
    QCOMPARE(page.findChild<ReportBar *>("RCBar3")->geometry(), QRect(0, 450 - 2 * h, 500, h));
    QCOMPARE(page.findChild<ReportBar *>("RCBar4")->geometry(), QRect(0, 450 - h, 500, h));
    QCOMPARE(page.findChild<QWidget *>("RC1Summary")->geometry(), QRect(0, h, 500, 450 - 4 * h));
}

void TestReportPage::figuresChangeOnlyOnBuild()
{
    ReportPage page(m_home);
    // The rewrite to 20 and 30 is ignored by pane switches and read only by the next BuildReport,
    // whose average is (20 + 30) / 2 = 25%.
    writeTrend(m_dir.path(), {"80"});
    page.BuildReport(MakeLevel(10, kTopics, {"1=80"}));
    const QImage before = page.trendPicture().toImage();
    writeTrend(m_dir.path(), {"20", "30"});
    page.RCBar3_Click();
    page.RCBar1_Click();
    QCOMPARE(page.findChild<QLabel *>("OScore1")->text(), QStringLiteral("80%"));
    QCOMPARE(page.trendPicture().toImage(), before);
    page.BuildReport(MakeLevel(10, kTopics, {"1=20", "2=30"}));
    QCOMPARE(page.findChild<QLabel *>("OScore1")->text(), QStringLiteral("25%"));
    QVERIFY(page.trendPicture().toImage() != before);
}

void TestReportPage::trendPlot_data()
{
    QTest::addColumn<QStringList>("stored");
    // An empty trend file still gives a picture the size of the plot label.
    QTest::newRow("no paper marked") << QStringList();
    QTest::newRow("one at 80") << QStringList{"80"};
    QTest::newRow("three") << QStringList{"80", "62.5", "91"};
    QTest::newRow("edges") << QStringList{"100", "0"};
    QTest::newRow("24 values") << kTrend24;
}

void TestReportPage::trendPlot()
{
    QFETCH(QStringList, stored);
    writeTrend(m_dir.path(), stored);
    ReportPage page(m_home);
    page.BuildReport(MakeLevel(10, kTopics));
    const QImage image = page.trendPicture().toImage();
    const QLabel *plot = page.findChild<QLabel *>("RC3TrendPlot");
    // The picture matches the label's contents rect and is the pixmap the label shows.
    QCOMPARE(image.size(), plot->contentsRect().size());
    QCOMPARE(plot->pixmap().toImage(), image);

    const double W = image.width();
    const double H = image.height();
    // Grid lines at every 10 %, away from the points.
    for (int g = 10; g <= 90; g += 10) {
        // Grid line g lies at g * H / 100 from the top; one row either side allows for rounding,
        // sampled at 20.5 / 21 of the width.
        const int y = int(g * H / 100);
        bool grey = false;
        for (int row = y - 1; row <= y + 1; ++row)
            grey = grey || image.pixelColor(int(W * 20.5 / 21), row) == QColor(224, 224, 224);
        QVERIFY2(grey, qPrintable(QStringLiteral("grid line %1").arg(g)));
    }

    const QList<double> values = TrendGeometry::plotValues(stored);
    int blueDots = 0;
    for (int i = 1; i <= values.size(); ++i) {
        // Point i sits at x = i * W / 21 and y = (100 - value) * H / 100; with W 210 and H 100, a
        // second value of 62.5 lands at (20, 38).
        const QPoint centre(qRound(i * W / 21), qRound((100 - values[i - 1]) * H / 100));
        // Clamped so values of 100 and 0, which land on the top and bottom edges, are sampled
        // inside the image.
        const QPoint inside(qBound(0, centre.x(), int(W) - 1), qBound(0, centre.y(), int(H) - 1));
        const QColor c = image.pixelColor(inside);
        if (c.blue() > 200 && c.red() < 120 && c.green() < 120)
            ++blueDots;
        // The drop line runs black below the dot, halfway to the bottom.
        const int below = int((centre.y() + H) / 2);
        // Skipped when the dot is within 8 px of the bottom, as for a value of 0; the x sits half
        // a pixel left of the centre.
        if (H - centre.y() > 8)
            QVERIFY(image.pixelColor(qRound(i * W / 21 - 0.5), below).lightness() < 120);
    }
    QCOMPARE(blueDots, int(values.size()));
    // The line from the bottom-left corner to the first point.
    if (!values.isEmpty()) {
        // Samples the middle of the segment from (0, H) to the first point; with W 210, H 100 and
        // a first value of 80 that is near (5, 60).
        const QPointF first(W / 21, (100 - values[0]) * H / 100);
        const QPointF mid = (first + QPointF(0, H)) / 2;
        const QColor c = image.pixelColor(qBound(0, qRound(mid.x() - 0.5), int(W) - 1),
                                          qBound(0, qRound(mid.y() - 0.5), int(H) - 1));
        QVERIFY2(c.blue() > c.red() + 40, qPrintable(c.name()));
    }
}

// Hovering a point, or moving the keyboard from point to point, tells its paper and date.
void TestReportPage::trendPointsTellTheirPaper()
{
    writeTrend(m_dir.path(), {"80", "62.5", "91"});
    // Papers 2, 7 and 12 are paper 2 of Grammar, Punctuation and Spelling; the expected texts run
    // in date order, matching the trend file's 80, 62.5, 91.
    LevelData level = MakeLevel(10, kTopics, {"2=62.5", "7=80", "12=91"});
    level.CompletionDates.set(2, QStringLiteral("2/3/2024"));
    level.CompletionDates.set(7, QStringLiteral("1/3/2024"));
    level.CompletionDates.set(12, QStringLiteral("3/3/2024"));
    ReportPage page(m_home);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.BuildReport(level);
    page.RCBar3_Click();
    TrendPlot *plot = page.trendPlot();
    QCOMPARE(plot->pointCount(), 3);
    const QStringList expected{"Punctuation - Paper 2: 80% on 1/3/2024",
                               "Grammar - Paper 2: 62.5% on 2/3/2024",
                               "Spelling - Paper 2: 91% on 3/3/2024"};
    for (int k = 0; k < 3; ++k)
        QCOMPARE(plot->pointText(k), expected[k]);
    // The dots stand where the picture draws them: blue under each centre.
    const QImage image = page.trendPicture().toImage();
    for (int k = 0; k < 3; ++k) {
        // pointCentre is in widget coordinates; taking off the contents rect's corner and scaling
        // by the device pixel ratio gives the picture's pixel.
        const QPoint at = (plot->pointCentre(k) - plot->contentsRect().topLeft()).toPoint();
        QCOMPARE(image.pixelColor(at * image.devicePixelRatio()), QColor(0, 0, 255));
        // A point is still found 3 px off its centre, while the top-left corner finds none (-1).
        QCOMPARE(plot->pointAt(plot->pointCentre(k) + QPointF(3, -3)), k);
    }
    QCOMPARE(plot->pointAt(QPointF(2, 2)), -1);

    // A ToolTip help event at the second point acts as a hover; QTRY waits because the tip appears
    // through the event loop.
    QHelpEvent hover(QEvent::ToolTip, plot->pointCentre(1).toPoint(),
                     plot->mapToGlobal(plot->pointCentre(1).toPoint()));
    QApplication::sendEvent(plot, &hover);
    QTRY_COMPARE(QToolTip::text(), expected[1]);

    plot->setFocus();
    QTRY_VERIFY(plot->hasFocus());
    // Keyboard focus starts on the last point; Home goes to the first, Right steps on, and the
    // tooltip and accessible description follow the current point.
    QCOMPARE(plot->currentPoint(), 2);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(plot->currentPoint(), 0);
    QTRY_COMPARE(QToolTip::text(), expected[0]);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentPoint(), 1);
    QCOMPARE(plot->accessibleDescription(), expected[1]);
    // A ring in the focus colour around the point the keyboard is on, none around the others.
    const QImage look = plot->grab().toImage();
    // Looks 5 to 9 px right of a centre in the grabbed widget for a clearly red pixel, the focus
    // ring's colour.
    const auto ringAt = [&](int k) {
        for (int dx = 5; dx <= 9; ++dx) {
            const QPointF right = plot->pointCentre(k) + QPointF(dx, 0);
            const QColor c = look.pixelColor((right * look.devicePixelRatio()).toPoint());
            if (c.red() - c.blue() > 120)
                return true;
        }
        return false;
    };
    QVERIFY(ringAt(1));
    QVERIFY(!ringAt(0));
    // Right at the last point stays there; Left steps back.
    QTest::keyClick(plot, Qt::Key_End);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentPoint(), 2);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(plot->currentPoint(), 1);
}

void TestReportPage::skillsPane()
{
    // TopicCount on the shared home is set for this test and put back to 1 at its end.
    m_home.TopicCount = 6;
    ReportPage page(m_home);
    page.show();
    page.BuildReport(MakeLevel(3, {"Grammar", "Punctuation", "Words"}), handSkills());
    page.RCBar4_Click();
    QCOMPARE(page.findChild<QLabel *>("lblRCBar4")->text(), QStringLiteral("Skills"));
    SkillsPane *pane = page.skillsPane();
    QVERIFY(pane->isVisible());
    // It opens on the topic chosen on the home page.
    QCOMPARE(pane->topic(), 2);
    QCOMPARE(pane->topicChooser()->currentText(), QStringLiteral("Punctuation"));
    QCOMPARE(pane->topicChooser()->count(), 3);
    QCOMPARE(pane->areaTexts(), (QStringList{"Commas: 50% +25%", "Capital letters: 83.3%",
                                             "Apostrophes: not enough yet"}));
    QCOMPARE(
        pane->practiseTexts(),
        (QStringList{"Commas (50%): Paper 3", "Capital letters (83.3%): Paper 1, second attempt"}));

    // The bars: the first attempt's share, and the gain beside it.
    const QList<QWidget *> firstBars = pane->findChildren<QWidget *>("SkillBarFirst");
    const QList<QWidget *> gains = pane->findChildren<QWidget *>("SkillBarGain");
    QCOMPARE(firstBars.size(), 3);
    // Inside width is the parent's less 2; the gain bar starts where the first ends and spans the
    // difference of the rounded 75% and 50% widths, so with inner 200 it is 150 - 100 = 50.
    const int inner = firstBars[0]->parentWidget()->width() - 2;
    QCOMPARE(firstBars[0]->width(), qRound(inner * 0.5));
    QCOMPARE(gains[0]->x(), firstBars[0]->x() + firstBars[0]->width());
    QCOMPARE(gains[0]->width(), qRound(inner * 0.75) - qRound(inner * 0.5));
    QVERIFY(gains[0]->isVisibleTo(pane));
    // Capital letters shows no gain bar, and Apostrophes' first bar has no width.
    QVERIFY(!gains[1]->isVisibleTo(pane));
    QCOMPARE(firstBars[2]->width(), 0);

    // The second link by mouse gives {6, 2} and the first by Space {8, 1}, the numbers handSkills
    // gave those suggestions.
    QSignalSpy opened(&page, &ReportPage::paperChosen);
    QCOMPARE(pane->practiseLinks().size(), 2);
    QTest::mouseClick(pane->practiseLinks()[1], Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0], (QVariantList{6, 2}));
    pane->practiseLinks()[0]->setFocus();
    QTest::keyClick(pane->practiseLinks()[0], Qt::Key_Space);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[1], (QVariantList{8, 1}));

    // Another topic through the chooser: nothing shown yet, nothing to practise.
    pane->topicChooser()->setFocus();
    // Home in the chooser picks its first entry, topic 1, whose only area is Tenses.
    QTest::keyClick(pane->topicChooser(), Qt::Key_Home);
    QCOMPARE(pane->topic(), 1);
    QCOMPARE(pane->areaTexts(), QStringList{"Tenses: not enough yet"});
    QCOMPARE(pane->practiseTexts(), QStringList{"Mark more papers of this topic first."});
    QVERIFY(pane->practiseLinks().isEmpty());
    m_home.TopicCount = 1;
}

void TestReportPage::saveAsPdf()
{
    // The card's text is read back with pdftotext, so the test is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ReportPage page(m_home);
    page.show();
    page.BuildReport(realisticLevel(), handSkills());
    const QString path = m_dir.filePath(QStringLiteral("card.pdf"));
    // Clicking SavePdf opens a modal file dialog; this zero-delay timer runs inside that dialog's
    // event loop, picks the path and accepts.
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    // The save ends with a notice of where the card went.
    QString told;
    // Polls every 20 ms for the modal popup named frmPopUp, keeps its message and clicks But1 to
    // close it, so the save can finish.
    QTimer notice;
    notice.setInterval(20);
    connect(&notice, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box->objectName() != QLatin1String("frmPopUp"))
            return;
        told = box->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        QTest::mouseClick(box->findChild<QWidget *>(QStringLiteral("But1")), Qt::LeftButton, {},
                          QPoint(5, 5));
    });
    notice.start();
    QTest::mouseClick(page.findChild<QPushButton *>("SavePdf"), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    QVERIFY2(told.startsWith(QLatin1String("The results card was saved as\ncard.pdf\nin ")),
             qPrintable(told));
    QProcess tool;
    // -layout keeps each table row on one line and "-" sends the text to standard output, so one
    // pattern with \s+ can match a whole row.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(tool.waitForFinished(60000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Quorvane English")));
    // Paper 1's row: first 85%, time 0:6:7 and day 2 from realisticLevel, then its second 92.5%.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Paper 1\\s+85%\\s+0:6:7\\s+2/3/2024\\s+92.5%"))));
    QVERIFY(text.contains(QStringLiteral("Skills to practise")));
    // Suggestions print their percentage, area and topic name in that order.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("50%\\s+Commas \\(Punctuation\\)"))));
    QVERIFY(text.contains(
        QRegularExpression(QStringLiteral("83.3%\\s+Capital letters \\(Punctuation\\)"))));
}

// With QUORVANE_SHOT_DIR set, leaves pictures of the three panes and of the
// card's first page there for a look by eye.
void TestReportPage::screenshots()
{
    const QString shots = qEnvironmentVariable("QUORVANE_SHOT_DIR");
    if (shots.isEmpty())
        QSKIP("QUORVANE_SHOT_DIR not set");
    QDir().mkpath(shots);
    writeTrend(m_dir.path(), kTrend24);
    ReportPage page(m_home);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.BuildReport(realisticLevel());
    const char *names[] = {"summary", "topical", "trend"};
    for (int pos = 1; pos <= 3; ++pos) {
        m_home.txtReportPos = pos;
        page.ShowReportPane();
        QVERIFY(page.grab().save(QStringLiteral("%1/report-%2.png").arg(shots, names[pos - 1])));
    }
    const QString pdf = shots + QStringLiteral("/report-card.pdf");
    QString error;
    // The card is written directly, with no dialog; on failure error holds the reason.
    QVERIFY2(SaveResultsCardPdf(realisticLevel(), QStringLiteral("Quorvane English"), pdf, &error),
             qPrintable(error));
}

// QTEST_MAIN makes a QApplication, needed for the widgets, dialogs and tooltips.
QTEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
