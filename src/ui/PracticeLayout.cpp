// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PracticeLayout.h"

#include <algorithm>

namespace {

// Offsets given in hundredths of a millimetre, in twips.
constexpr int k60Himetric = 34;
constexpr int k120Himetric = 68;
constexpr int k640Himetric = 363;
// The space before, between and after the tool buttons.
constexpr int kToolGap = 120;

} // namespace

PracticeRects LayoutPractice(const QSize &inner, bool sheetShown, const PracticePieces &p)
{
    const int W = inner.width();
    const int H = inner.height();
    PracticeRects r;

    // Frame: the top-left and top-centre pieces never move; the others follow
    // the right and bottom edges.
    r.topLeft = QRect(QPoint(0, 0), p.topLeft);
    // Starts right after the top-left piece and is always kTopCentreWidth wide, whatever the
    // window width.
    r.topCentre = QRect(r.topLeft.right() + 1, 0, kTopCentreWidth, p.topLeft.height());
    r.topRight = QRect(QPoint(W - p.topRight.width(), 0), p.topRight);
    r.botLeft = QRect(QPoint(0, H - p.botLeft.height()), p.botLeft);
    // The left piece fills the height between the top-left and bottom-left pieces. With H 5000,
    // top-left 400 high and bottom-left 300 high, it starts at 400 and is 4300 high.
    r.left = QRect(0, r.topLeft.bottom() + 1, p.left.width(),
                   r.botLeft.top() - r.topLeft.top() - r.topLeft.height());
    r.botRight = QRect(QPoint(W - p.botRight.width(), H - p.botRight.height()), p.botRight);
    r.right = QRect(W - p.right.width(), r.topRight.bottom() + 1, p.right.width(),
                    r.botRight.top() - r.topRight.top() - r.topRight.height());
    // The bottom piece spans from the end of the bottom-left piece to the start of the
    // bottom-right piece.
    r.bot = QRect(r.botLeft.left() + r.botLeft.width(), H - p.bot.height(),
                  r.botRight.left() - r.botLeft.left() - r.botLeft.width(), p.bot.height());

    // The sizer sits 34 twips in from the bottom-right corner on both axes.
    r.sizer = QRect(QPoint(W - p.sizer.width() - k60Himetric, H - p.sizer.height() - k60Himetric),
                    p.sizer);

    const int barHeight = r.topRight.height();
    // Title buttons are centred in the title bar's height and placed right to left. Close is 68
    // twips from the right edge, then max and min each 34 twips further left.
    r.closeButton = QRect(
        QPoint(W - p.closeButton.width() - k120Himetric, (barHeight - p.closeButton.height()) / 2),
        p.closeButton);
    r.maxButton = QRect(QPoint(r.closeButton.left() - p.maxButton.width() - k60Himetric,
                               (barHeight - p.maxButton.height()) / 2),
                        p.maxButton);
    r.minButton = QRect(QPoint(r.maxButton.left() - p.minButton.width() - k60Himetric,
                               (barHeight - p.minButton.height()) / 2),
                        p.minButton);

    const int leftW = r.left.width();
    const int rightW = r.right.width();
    // The strip lies between the side pieces, just under the top-left piece; S is the first row
    // below it.
    r.toolStrip =
        QRect(leftW, r.topLeft.top() + r.topLeft.height(), W - rightW - leftW, p.toolStripHeight);
    const int S = r.toolStrip.top() + r.toolStrip.height();

    // Save, Mark, Print and Close from the left end; Back and Next at the right end.
    int x = kToolGap;
    for (int i = 0; i < 4; ++i) {
        const QSize size = p.toolButtons[size_t(i)];
        r.toolButtons[size_t(i)] = QRect(QPoint(x, (p.toolStripHeight - size.height()) / 2), size);
        x += size.width() + kToolGap;
    }
    const QSize next = p.toolButtons[5];
    const QSize back = p.toolButtons[4];
    // Next sits 120 twips from the strip's right end and Back 120 twips left of Next. Both follow
    // the width, while the left four stay put.
    r.toolButtons[5] = QRect(QPoint(r.toolStrip.width() - next.width() - kToolGap,
                                    (p.toolStripHeight - next.height()) / 2),
                             next);
    r.toolButtons[4] = QRect(QPoint(r.toolButtons[5].left() - back.width() - kToolGap,
                                    (p.toolStripHeight - back.height()) / 2),
                             back);
    // The score panel keeps a fixed distance from the right edge: W less 4095.
    r.paperSum = QRect(QPoint(W - 4095, p.paperSumTop), p.paperSum);

    // A is the height from the strip's bottom down to the bottom frame piece.
    const int A = H - S - r.bot.height();
    // When shown, the sheet sits against the right frame piece with the hide strip to its left.
    // When hidden, the sheet starts at W, off the window, and the hide strip moves against the
    // right frame piece.
    const int ansLeft = sheetShown ? W - p.ansBoxWidth - rightW : W;
    const int stripLeft = sheetShown ? ansLeft - p.hideStripWidth : W - p.hideStripWidth - rightW;
    r.ansBox = QRect(ansLeft, S, p.ansBoxWidth, A);
    r.hideStrip = QRect(stripLeft, S, p.hideStripWidth, A);

    // The browser takes the width left between the side pieces after the hide strip and, when
    // shown, the sheet. Its height leaves room for the status band above the bottom piece.
    const int browserWidth =
        W - leftW - rightW - p.hideStripWidth - (sheetShown ? p.ansBoxWidth : 0);
    r.browser = QRect(leftW, S, browserWidth, H - S - p.statusBandHeight - r.bot.height());
    // Inset by half of 363 twips on the left (181) and the rest on the right (182), and 68 twips
    // below the browser's top.
    r.titleBand = QRect(leftW + k640Himetric / 2, r.browser.top() + k120Himetric,
                        browserWidth - k640Himetric, p.titleBandHeight);
    r.statusBand =
        QRect(leftW, r.browser.top() + r.browser.height(), browserWidth, p.statusBandHeight);
    // Sits at the foot of the sheet: with A 3000 and a picture 900 high, its top is 2100.
    r.instruction = QRect(QPoint(0, A - p.instruction.height()), p.instruction);
    return r;
}

int PracticeMinimumWidth(const PracticePieces &pieces)
{
    // The tool buttons keep their places and the score panel follows the right
    // edge, so the overlap at the design minimum is what must be added to it.
    const PracticeRects r =
        LayoutPractice(QSize(kMinPracticeWidth, kMinPracticeHeight), true, pieces);
    // With the tool button at index 3 ending at 3299, its end plus the gap reaches 3420. The panel
    // starts at 7300 - 4095 = 3205, so the overlap is 215 and the minimum is 7515. A negative
    // overlap adds nothing.
    const int overlap = r.toolButtons[3].right() + 1 + kToolGap - r.paperSum.left();
    return kMinPracticeWidth + std::max(0, overlap);
}

int StatusPanelWidth(int left, int width, int narrowest, int bandWidth)
{
    // Room is the smaller of the design width and what is left of the band past left. With left
    // 5000, width 1200 and narrowest 800, a band of 5900 gives 900; a band of 5700 gives 700,
    // below 800, so 0.
    const int room = std::min(width, bandWidth - left);
    return room >= narrowest ? room : 0;
}
