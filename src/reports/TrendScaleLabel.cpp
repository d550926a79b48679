// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/TrendScaleLabel.h"

#include <QPainter>

TrendScaleLabel::TrendScaleLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setWordWrap(true);
}

void TrendScaleLabel::setScaleSpan(int top, int bottom)
{
    m_top = top;
    m_bottom = bottom;
    update();
}

// Does not call QLabel::paintEvent; it spaces the caption's words evenly from m_top to m_bottom.
// With 11 words, top 10 and bottom 210, the step is 20, and word k is centred at 10 + 20k. A
// single word sits at m_top.
void TrendScaleLabel::paintEvent(QPaintEvent *)
{
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    const double step = words.size() > 1 ? double(m_bottom - m_top) / (words.size() - 1) : 0;
    for (qsizetype k = 0; k < words.size(); ++k) {
        // Adds 0.5 before truncating, so non-negative centres round to the nearest pixel.
        const int centre = int(m_top + k * step + 0.5);
        p.drawText(QRect(0, centre - lineHeight / 2, width(), lineHeight),
                   Qt::AlignRight | Qt::AlignVCenter, words[k]);
    }
}
