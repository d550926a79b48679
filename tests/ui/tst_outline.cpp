// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Outline.h"
#include "ui/SkinFrame.h"
#include "ui/Twips.h"

#include <QTest>

// Checks the window outline polygon and the region it gives, the twip, pixel and himetric
// conversions, and where the skin frame pieces go around a window.
class TestOutline : public QObject
{
    Q_OBJECT

private slots:
    void topCornersOfA400PixelWindow();
    void bottomCorners_data();
    void bottomCorners();
    void conversions_data();
    void conversions();
    void frameLayout();
};

void TestOutline::topCornersOfA400PixelWindow()
{
    // The first ten points trace the two rounded top corners; a plain window then has only its two
    // square bottom corners, which makes 12.
    const QPolygon outline = RoundCornersPolygon(400, 300, false);
    QCOMPARE(outline.size(), 12);
    const QList<QPoint> top{{0, 5},   {1, 3},   {2, 2},   {3, 1},   {5, 0},
                            {395, 0}, {397, 1}, {398, 2}, {398, 3}, {400, 5}};
    for (int i = 0; i < top.size(); ++i)
        QCOMPARE(outline.point(i), top[i]);
}

void TestOutline::bottomCorners_data()
{
    QTest::addColumn<bool>("popUp");
    QTest::addColumn<QList<QPoint>>("tail");
    // A pop-up cuts its bottom corners as well, with eight points instead of two, so its outline
    // has 18 points.
    QTest::newRow("window: square") << false << QList<QPoint>{{400, 300}, {0, 300}};
    QTest::newRow("pop-up: cut 7 deep")
        << true
        << QList<QPoint>{{400, 293}, {398, 297}, {397, 298}, {393, 300},
                         {7, 300},   {3, 298},   {2, 297},   {0, 293}};
}

void TestOutline::bottomCorners()
{
    QFETCH(bool, popUp);
    QFETCH(QList<QPoint>, tail);
    const QPolygon outline = RoundCornersPolygon(400, 300, popUp);
    QCOMPARE(outline.size(), 10 + tail.size());
    for (int i = 0; i < tail.size(); ++i)
        QCOMPARE(outline.point(10 + i), tail[i]);

    // With WindingFill, the corner pixels that were cut off fall outside the region; the bottom
    // corners are inside only for a plain window.
    const QRegion region(outline, Qt::WindingFill);
    QVERIFY(region.contains(QPoint(200, 150)));
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(!region.contains(QPoint(399, 0)));
    QCOMPARE(region.contains(QPoint(0, 299)), !popUp);
    QCOMPARE(region.contains(QPoint(399, 299)), !popUp);
}

void TestOutline::conversions_data()
{
    QTest::addColumn<int>("got");
    QTest::addColumn<int>("expected");
    // Px rounds twips to the nearest whole pixel at 15 twips per pixel: 6070 / 15 ≈ 404.7 gives
    // 405, 7 / 15 ≈ 0.47 gives 0 and 8 / 15 ≈ 0.53 gives 1; Tw(26) = 26 × 15 = 390.
    QTest::newRow("home width") << Px(6070) << 405;
    QTest::newRow("home height") << Px(7380) << 492;
    QTest::newRow("7 twips round down") << Px(7) << 0;
    QTest::newRow("8 twips round up") << Px(8) << 1;
    QTest::newRow("pixels to twips") << Tw(26) << 390;
    // A himetric unit is 0.01 mm and an inch is 1440 twips, so 60 himetric is 0.6 / 25.4 × 1440 ≈
    // 34.0 twips; 640 gives ≈ 362.8, rounded to 363, and 800 gives ≈ 453.5, rounded to 454.
    QTest::newRow("60 himetric") << HimetricToTwips(60) << 34;
    QTest::newRow("120 himetric") << HimetricToTwips(120) << 68;
    QTest::newRow("240 himetric") << HimetricToTwips(240) << 136;
    QTest::newRow("640 himetric") << HimetricToTwips(640) << 363;
    QTest::newRow("800 himetric") << HimetricToTwips(800) << 454;
}

void TestOutline::conversions()
{
    QFETCH(int, got);
    QFETCH(int, expected);
    QCOMPARE(got, expected);
}

// In a 405 by 492 frame the corner pieces keep their sizes, while the middle pieces stretch
// between them: the top centre is 405 − 16 = 389 wide, the sides run from y = 26 down to 488 (462
// high) and the bottom strip is 405 − 8 = 397 wide.
void TestOutline::frameLayout()
{
    const FramePieceSizes sizes{{8, 26}, {8, 26}, {8, 26}, {4, 16},
                                {4, 16}, {4, 4},  {16, 4}, {4, 4}};
    const FrameRects r = LayoutFrame(QSize(405, 492), sizes);
    QCOMPARE(r.topLeft, QRect(0, 0, 8, 26));
    QCOMPARE(r.topRight, QRect(397, 0, 8, 26));
    QCOMPARE(r.topCentre, QRect(8, 0, 389, 26));
    QCOMPARE(r.botLeft, QRect(0, 488, 4, 4));
    QCOMPARE(r.left, QRect(0, 26, 4, 462));
    QCOMPARE(r.botRight, QRect(401, 488, 4, 4));
    QCOMPARE(r.right, QRect(401, 26, 4, 462));
    QCOMPARE(r.bot, QRect(4, 488, 397, 4));
}

// QTEST_APPLESS_MAIN creates no application object, since these checks only compute polygons,
// regions and rectangles.
QTEST_APPLESS_MAIN(TestOutline)
#include "tst_outline.moc"
