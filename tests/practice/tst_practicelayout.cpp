// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PracticeLayout.h"

#include <QtTest>

namespace {

// The skin's piece sizes in twips (15 twips a pixel).
PracticePieces pieces()
{
    // The corner, edge and button pieces are given the same size on each side, so any left/right
    // difference in the results comes from the layout code itself.
    PracticePieces p;
    p.topLeft = p.topRight = QSize(120, 390);
    p.left = p.right = QSize(60, 240);
    p.botLeft = p.botRight = QSize(60, 60);
    p.bot = QSize(240, 60);
    p.sizer = QSize(180, 180);
    p.closeButton = p.maxButton = p.minButton = QSize(360, 270);
    p.toolButtons.fill(QSize(960, 720));
    p.paperSum = QSize(1800, 720);
    p.paperSumTop = 23;
    p.hideStripWidth = 150;
    p.instruction = QSize(3900, 900);
    p.titleBandHeight = 375;
    p.statusBandHeight = 420;
    return p;
}

} // namespace

class TestPracticeLayout : public QObject
{
    Q_OBJECT

private slots:
    void designValues()
    {
        // An inner size of 15000 by 10000 twips with the answer sheet shown; every expected
        // rectangle below is built from the piece sizes.
        const PracticeRects r = LayoutPractice(QSize(15000, 10000), true, pieces());
        // The strip starts after the 60-twip left piece and below the 390-twip top corners, and
        // spans 15000 − 2×60 = 14880.
        QCOMPARE(r.toolStrip, QRect(60, 390, 14880, 765));
        // The sheet is 4095 wide and sits against the right piece; it runs from the strip's bottom
        // (390 + 765 = 1155) down to the 60-twip bottom piece.
        QCOMPARE(r.ansBox, QRect(15000 - 4095 - 60, 1155, 4095, 10000 - 1155 - 60));
        QCOMPARE(r.hideStrip.left(), 15000 - 4095 - 60 - 150);
        // The view gets what is left: 15000 − 120 − 150 − 4095 = 10635 wide and 10000 − 1155 − 420
        // − 60 = 8365 high.
        QCOMPARE(r.browser, QRect(60, 1155, 15000 - 120 - 150 - 4095, 10000 - 1155 - 420 - 60));
        QCOMPARE(r.titleBand, QRect(60 + 181, 1155 + 68, r.browser.width() - 363, 375));
        QCOMPARE(r.statusBand, QRect(60, r.browser.bottom() + 1, r.browser.width(), 420));
        QCOMPARE(r.sizer.topLeft(), QPoint(15000 - 180 - 34, 10000 - 180 - 34));
        QCOMPARE(r.closeButton.topLeft(), QPoint(15000 - 360 - 68, 60));
        QCOMPARE(r.maxButton.left(), r.closeButton.left() - 360 - 34);
        QCOMPARE(r.minButton.left(), r.maxButton.left() - 360 - 34);
        // Buttons step by 1080 (960 wide plus a 120 gap) from x = 120, so button 3 starts at 3360.
        QCOMPARE(r.toolButtons[0].left(), 120);
        QCOMPARE(r.toolButtons[1].left(), 120 + 960 + 120);
        QCOMPARE(r.toolButtons[3].left(), 120 + 3 * 1080);
        // The last two buttons are placed from the strip's right end with the same 120 gaps:
        // button 5 starts at 14880 − 1080 = 13800 and button 4 at 12720.
        QCOMPARE(r.toolButtons[5].left(), 14880 - 960 - 120);
        QCOMPARE(r.toolButtons[4].left(), 14880 - 2 * 960 - 2 * 120);
        QCOMPARE(r.paperSum.topLeft(), QPoint(15000 - 4095, 23));
        // The instruction's position is relative to the answer sheet, along its bottom edge.
        QCOMPARE(r.instruction.topLeft(), QPoint(0, r.ansBox.height() - 900));
        QCOMPARE(r.topCentre, QRect(120, 0, kTopCentreWidth, 390));
    }

    void regionsTileTheWindow_data()
    {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<bool>("sheetShown");
        // Sizes are in twips: for example, 1920 × 15 = 28800 and 1080 × 15 = 16200.
        QTest::newRow("80% of 1280x1024, sheet") << QSize(15360, 12285) << true;
        QTest::newRow("80% of 1280x1024, no sheet") << QSize(15360, 12285) << false;
        QTest::newRow("smallest, sheet") << QSize(7301, 5001) << true;
        QTest::newRow("smallest, no sheet") << QSize(7301, 5001) << false;
        QTest::newRow("maximised 1920x1080, sheet") << QSize(28800, 16200) << true;
        QTest::newRow("maximised 1920x1080, no sheet") << QSize(28800, 16200) << false;
    }

    void regionsTileTheWindow()
    {
        QFETCH(QSize, inner);
        QFETCH(bool, sheetShown);
        const PracticeRects r = LayoutPractice(inner, sheetShown, pieces());
        const int W = inner.width();
        const int H = inner.height();

        // Frame around the edges.
        QCOMPARE(r.topRight.right(), W - 1);
        QCOMPARE(r.right.right(), W - 1);
        QCOMPARE(r.botRight.bottomRight(), QPoint(W - 1, H - 1));
        QCOMPARE(r.bot.left(), r.botLeft.right() + 1);
        QCOMPARE(r.bot.right() + 1, r.botRight.left());
        QCOMPARE(r.left.bottom() + 1, r.botLeft.top());
        QCOMPARE(r.right.bottom() + 1, r.botRight.top());

        // Toolbar strip between the side pieces, under the title bar; Next at its right end.
        QCOMPARE(r.toolStrip.left(), r.left.right() + 1);
        QCOMPARE(r.toolStrip.right() + 1, r.right.left());
        QCOMPARE(r.toolStrip.top(), r.topLeft.bottom() + 1);
        QCOMPARE(r.toolButtons[5].right() + 1 + 120, r.toolStrip.width());
        QCOMPARE(r.toolButtons[4].right() + 1 + 120, r.toolButtons[5].left());

        // Working area: view and status band on the left, strip and sheet on the right.
        const int S = r.toolStrip.bottom() + 1;
        QCOMPARE(r.browser.top(), S);
        QCOMPARE(r.browser.left(), r.left.right() + 1);
        QCOMPARE(r.statusBand.top(), r.browser.bottom() + 1);
        QCOMPARE(r.statusBand.bottom() + 1, r.bot.top());
        QCOMPARE(r.statusBand.width(), r.browser.width());
        QCOMPARE(r.browser.right() + 1, r.hideStrip.left());
        QCOMPARE(r.hideStrip.top(), S);
        QCOMPARE(r.hideStrip.bottom() + 1, r.bot.top());
        QCOMPARE(r.ansBox.top(), S);
        QCOMPARE(r.ansBox.height(), r.hideStrip.height());
        QVERIFY(r.titleBand.top() > r.browser.top());
        QVERIFY(r.titleBand.right() < r.browser.right());
        if (sheetShown) {
            QCOMPARE(r.hideStrip.right() + 1, r.ansBox.left());
            QCOMPARE(r.ansBox.right() + 1, r.right.left());
        } else {
            // When the sheet is hidden it is moved to x = W, just past the window, and the hide
            // strip then meets the right piece directly.
            QCOMPARE(r.ansBox.left(), W);
            QCOMPARE(r.hideStrip.right() + 1, r.right.left());
        }
        // The sizer sits inside the bottom-right corner.
        QVERIFY(QRect(0, 0, W, H).contains(r.sizer));
        QVERIFY(r.minButton.left() > r.topLeft.right());
    }

    void hidingTheSheetGivesItsWidthToTheView()
    {
        const QSize inner(15360, 12285);
        const PracticeRects shown = LayoutPractice(inner, true, pieces());
        const PracticeRects hidden = LayoutPractice(inner, false, pieces());
        // The view gains exactly the sheet's 4095 width, and the tool buttons do not move because
        // they depend only on the strip.
        QCOMPARE(hidden.browser.width(), shown.browser.width() + 4095);
        QCOMPARE(hidden.statusBand.width(), hidden.browser.width());
        QCOMPARE(hidden.browser.height(), shown.browser.height());
        QCOMPARE(hidden.toolButtons, shown.toolButtons);
    }

    // The narrowest window keeps the score panel clear of the Close button,
    // and is never narrower than the design minimum.
    void minimumWidthKeepsCloseUncovered_data()
    {
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<int>("expected");
        // With 960-wide buttons the minimum width is 120 + 4×1080 + 4095 = 8535. With 600-wide
        // buttons the same sum is 7095, so the design minimum kMinPracticeWidth applies instead.
        QTest::newRow("skin's buttons") << 960 << 120 + 4 * 1080 + 4095;
        QTest::newRow("narrow buttons") << 600 << kMinPracticeWidth;
    }

    void minimumWidthKeepsCloseUncovered()
    {
        QFETCH(int, buttonWidth);
        QFETCH(int, expected);
        PracticePieces p = pieces();
        p.toolButtons.fill(QSize(buttonWidth, 720));
        const int W = PracticeMinimumWidth(p);
        QCOMPARE(W, expected);
        const PracticeRects r = LayoutPractice(QSize(W, 5001), true, p);
        // At the minimum width the score panel starts at least 120 past the fourth button's right
        // edge.
        QVERIFY(r.paperSum.left() >= r.toolButtons[3].right() + 1 + 120);
        // One twip narrower must break that gap, which shows the width is the smallest that works.
        // This is only checked above the fixed floor, because at the floor the floor itself sets
        // the width.
        if (W > kMinPracticeWidth) {
            const PracticeRects narrower = LayoutPractice(QSize(W - 1, 5001), true, p);
            QVERIFY(narrower.paperSum.left() < narrower.toolButtons[3].right() + 1 + 120);
        }
    }

    void statusPanelWidth_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("narrowest");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("expected");
        // The panel starts at left and wants width, but may shrink to narrowest. If band − left ≥
        // width it keeps its full width: 9840 − 5640 = 4200. Otherwise it takes band − left, for
        // example 8000 − 5640 = 2360, as long as that is at least narrowest. At 7919 only 2279 is
        // left, which is below 2280, so the panel gets 0.
        QTest::newRow("room to spare") << 5640 << 4200 << 2280 << 12000 << 4200;
        QTest::newRow("just fits") << 5640 << 4200 << 2280 << 9840 << 4200;
        QTest::newRow("list gives up width") << 5640 << 4200 << 2280 << 8000 << 2360;
        QTest::newRow("at its narrowest") << 5640 << 4200 << 2280 << 7920 << 2280;
        QTest::newRow("too narrow: hidden") << 5640 << 4200 << 2280 << 7919 << 0;
        // Here narrowest equals width, so the panel is either whole (1920 + 1800 = 3720) or
        // hidden. A band ending before left also gives 0.
        QTest::newRow("fixed panel cut: hidden") << 1920 << 1800 << 1800 << 3719 << 0;
        QTest::newRow("fixed panel whole") << 1920 << 1800 << 1800 << 3720 << 1800;
        QTest::newRow("band ends before it") << 3780 << 1800 << 1800 << 2000 << 0;
    }

    void statusPanelWidth()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, narrowest);
        QFETCH(int, band);
        QFETCH(int, expected);
        QCOMPARE(StatusPanelWidth(left, width, narrowest, band), expected);
    }
};

// QTEST_GUILESS_MAIN gives the test a QCoreApplication only, since this test checks plain geometry
// and creates no widgets.
QTEST_GUILESS_MAIN(TestPracticeLayout)
#include "tst_practicelayout.moc"
