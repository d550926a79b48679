// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTestLevels.h"
#include "reports/TrendGeometry.h"
#include "reports/TrendPapers.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Groups the checks of TrendGeometry (which stored values are plotted and where their points,
// lines and grid fall in a w by h area) and of TrendPapers (which paper each plotted value came
// from and the text shown for it).
class TestTrendGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Makes the C locale the default QLocale once for every test, so anything the tested code
    // reads or writes through QLocale() behaves the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void plotValues_data();
    void plotValues();
    void readPlotValues_data();
    void readPlotValues();
    void geometry_data();
    void geometry();
    void grid();
    void trendPapers_data();
    void trendPapers();
    void pointTexts();
};

namespace {

// Builds the decimal strings from `from` to `to` inclusive, e.g. numbered(1, 3) gives "1", "2",
// "3"; the list is empty when from is greater than to.
QStringList numbered(int from, int to)
{
    QStringList list;
    for (int k = from; k <= to; ++k)
        list << QString::number(k);
    return list;
}

// The same run as numbered(), but as doubles, for the expected side of a row.
QList<double> numbers(int from, int to)
{
    QList<double> list;
    for (int k = from; k <= to; ++k)
        list << k;
    return list;
}

} // namespace

// Rows show that only the last 20 stored values are plotted: 23 values drop the first 3 and keep 4
// to 23, and 50 values keep 31 to 50; 20 or fewer are kept whole.
void TestTrendGeometry::plotValues_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("none") << QStringList() << QList<double>();
    QTest::newRow("three") << QStringList{"80", "62.5", "91"} << QList<double>{80, 62.5, 91};
    QTest::newRow("exactly 20") << numbered(1, 20) << numbers(1, 20);
    QTest::newRow("23 keeps the last 20") << numbered(1, 23) << numbers(4, 23);
    QTest::newRow("50") << numbered(1, 50) << numbers(31, 50);
}

void TestTrendGeometry::plotValues()
{
    QFETCH(QStringList, stored);
    QTEST(TrendGeometry::plotValues(stored), "values");
}

// Rows show that the values follow a "#TRD#" record marker, each one led by '>'; a bare marker, a
// '>' with nothing after it, or a line with another marker gives no values, and the 20-value limit
// still applies.
void TestTrendGeometry::readPlotValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("template") << QByteArray("#TRD#") << QList<double>();
    QTest::newRow("three") << QByteArray("#TRD#>80>62.5>91\r\n") << QList<double>{80, 62.5, 91};
    QTest::newRow("trailing separator opens no value")
        << QByteArray("#TRD#>\r\n") << QList<double>();
    QTest::newRow("record missing") << QByteArray("#XYZ#>1>2\r\n") << QList<double>();
    // Builds "#TRD#>1>2>…>23", so the row checks that the limit is applied after reading too.
    QByteArray many("#TRD#");
    for (int k = 1; k <= 23; ++k)
        many += '>' + QByteArray::number(k);
    QTest::newRow("23 values") << many + "\r\n" << numbers(4, 23);
}

// Each row's bytes go into a fresh temporary folder, which QTemporaryDir deletes when the test
// returns, so rows never see each other's file.
void TestTrendGeometry::readPlotValues()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trend2TS.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QTEST(TrendGeometry::readPlotValues(path), "values");
}

// Worked rows: with w = 2100 and h = 1000 the columns are w / 21 = 100 apart, and a value v sits
// at y = (100 − v) × h / 100, so 80 gives (100, 200), 62.5 gives (200, 375) and 91 gives (300,
// 90).
void TestTrendGeometry::geometry_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QList<QPointF>>("points");

    QTest::newRow("none") << QList<double>() << 5025.0 << 3945.0 << QList<QPointF>();
    QTest::newRow("one at 80") << QList<double>{80} << 2100.0 << 1000.0
                               << QList<QPointF>{{100, 200}};
    QTest::newRow("three") << QList<double>{80, 62.5, 91} << 2100.0 << 1000.0
                           << QList<QPointF>{{100, 200}, {200, 375}, {300, 90}};
    // Value 100 lands on the top edge (y = 0) and value 0 on the bottom edge (y = h = 2000); x is
    // 4200 / 21 = 200 and then 400.
    QTest::newRow("top and bottom edges") << QList<double>{100, 0} << 4200.0 << 2000.0
                                          << QList<QPointF>{{200, 0}, {400, 2000}};
    // The twenty expected points follow the same rule: value 5i at x = i × w / 21 and y = (100 −
    // 5i) × h / 100, so even the 20th point stays w / 21 short of the right edge.
    QList<QPointF> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << QPointF(i * 5025.0 / 21, (100 - 5 * i) * 3945.0 / 100);
    QList<double> values;
    for (int i = 1; i <= 20; ++i)
        values << 5 * i;
    QTest::newRow("twenty") << values << 5025.0 << 3945.0 << twenty;
}

void TestTrendGeometry::geometry()
{
    QFETCH(QList<double>, values);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QList<QPointF>, points);

    // points, dropLines and connectingLines must have one entry per plotted value and stay in the
    // same order.
    const TrendGeometry g = TrendGeometry::of(values, w, h);
    QCOMPARE(g.points.size(), points.size());
    QCOMPARE(g.dropLines.size(), points.size());
    QCOMPARE(g.connectingLines.size(), points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        QCOMPARE(g.points[i], points[i]);
        // Each drop line starts at its point and goes straight down to the bottom edge at y = h.
        QCOMPARE(g.dropLines[i], QLineF(points[i], QPointF(points[i].x(), h)));
        // The first connecting line runs back to the bottom-left corner (0, h); each later one
        // runs from its point back to the point before it.
        const QPointF previous = i == 0 ? QPointF(0, h) : points[i - 1];
        QCOMPARE(g.connectingLines[i], QLineF(points[i], previous));
    }
}

void TestTrendGeometry::grid()
{
    // The grid does not depend on the values, so an empty list still gives nine horizontal lines
    // at each tenth of the height (100 to 900 for h = 1000), each drawn from x = w to x = 0.
    const TrendGeometry g = TrendGeometry::of({}, 2100, 1000);
    QCOMPARE(g.gridLines.size(), 9);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(g.gridLines[k], QLineF(2100, 100 * (k + 1), 0, 100 * (k + 1)));
    // of() itself keeps only 20 points when it is given 25 values.
    QCOMPARE(TrendGeometry::of(QList<double>(25, 50.0), 2100, 1000).points.size(), 20);
}

// Each score is "paper=score" and each date is "paper=date"; the expected list gives, in stored
// order, the paper number each stored value is matched to.
void TestTrendGeometry::trendPapers_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QList<int>>("papers");
    // 80 goes to paper 7, 62.5 to paper 2 and 91 to paper 12, whatever order the score pairs come
    // in.
    QTest::newRow("each value its own paper")
        << QStringList{"80", "62.5", "91"} << QStringList{"2=62.5", "7=80", "12=91"}
        << QStringList{"2=2/3/2024", "7=1/3/2024", "12=3/3/2024"} << QList<int>{7, 2, 12};
    // Paper 3's date sorts before paper 1's, so the first of the two equal values goes to paper 3
    // and the second to paper 1.
    QTest::newRow("equal scores: the earlier date first")
        << QStringList{"70", "70"} << QStringList{"1=70", "3=70"}
        << QStringList{"1=20/3/2024", "3=5/3/2024"} << QList<int>{3, 1};
    // With the same score and the same date, the lower paper number comes first (2 and then 4),
    // although paper 4 is listed first.
    QTest::newRow("equal scores on one day: paper order")
        << QStringList{"70", "70"} << QStringList{"4=70", "2=70"}
        << QStringList{"4=5/3/2024", "2=5/3/2024"} << QList<int>{2, 4};
    // "someday" cannot be read as a date, so paper 1 sorts after paper 2, which has a date that
    // can be read.
    QTest::newRow("a date that cannot be read comes last")
        << QStringList{"70", "70"} << QStringList{"1=70", "2=70"}
        << QStringList{"1=someday", "2=5/3/2024"} << QList<int>{2, 1};
    // 55 matches no score and gets 0; "87.50" still matches "5=87.5", so the two are compared as
    // numbers, not as text.
    QTest::newRow("a value of no paper, and a number written another way")
        << QStringList{"55", "87.50"} << QStringList{"5=87.5"} << QStringList{"5=1/1/2024"}
        << QList<int>{0, 5};
}

void TestTrendGeometry::trendPapers()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, scores);
    QFETCH(QStringList, dates);
    LevelData level = MakeLevel(10, TopicNamesT(10), scores);
    // Each date pair is split at its first '=' into the paper number and the date text given to
    // CompletionDates.
    for (const QString &pair : dates)
        level.CompletionDates.set(pair.section(QLatin1Char('='), 0, 0).toInt(),
                                  pair.section(QLatin1Char('='), 1));
    QTEST(TrendPapers::match(stored, level), "papers");
}

// The plotted points are the last 20; each names its topic, paper, score and date.
void TestTrendGeometry::pointTexts()
{
    // 23 values 51 to 73, each the score of paper i, then a "12" that no paper has: 24 stored in
    // all, so the 20 texts cover stored values 5 to 24.
    QStringList stored;
    QStringList scores;
    for (int i = 1; i <= 23; ++i) {
        stored << QString::number(i + 50);
        scores << QStringLiteral("%1=%2").arg(i).arg(i + 50);
    }
    stored << QStringLiteral("12");
    LevelData level = MakeLevel(10, TopicNamesT(10), scores);
    // Only paper 23 gets a completion date, so only its text, texts[18], ends with " on 9/4/2024".
    level.CompletionDates.set(23, QStringLiteral("9/4/2024"));
    const QStringList texts = TrendPapers::pointTexts(stored, level);
    QCOMPARE(texts.size(), 20);
    // The expected texts show paper 5 as T1's fifth paper and paper 23 as T5's third; the value of
    // no paper shows only its percentage.
    QCOMPARE(texts.first(), QStringLiteral("T1 - Paper 5: 55%"));
    QCOMPARE(texts[18], QStringLiteral("T5 - Paper 3: 73% on 9/4/2024"));
    QCOMPARE(texts.last(), QStringLiteral("12%"));
}

// QTEST_GUILESS_MAIN starts a QCoreApplication, so these tests run with no display.
QTEST_GUILESS_MAIN(TestTrendGeometry)
#include "tst_trendgeometry.moc"
