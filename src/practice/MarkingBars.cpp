// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/MarkingBars.h"

#include "ui/PictureCache.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

MarkingBars::MarkingBars(const QString &programFolder, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("fmeMark"));
    setPixmap(SkinPicture(programFolder, QStringLiteral("bottombg4.bmp")));
    setScaledContents(true);
    // The strip and its bars are placed with PxRect from Tw-unit rectangles. Everything starts
    // hidden until play.
    setGeometry(PxRect(QRect(4680, 0, 3000, 375)));
    const QPixmap segment = SkinPicture(programFolder, QStringLiteral("progressbar.bmp"));
    for (int k = 1; k <= int(m_bars.size()); ++k) {
        auto *bar = new QLabel(this);
        bar->setObjectName(QStringLiteral("imgBar%1").arg(k, 2, 10, QLatin1Char('0')));
        bar->setPixmap(segment);
        bar->setScaledContents(true);
        // Bar k starts at 50 + 195 × (k − 1) and is 165 wide, leaving a 30-wide gap: bar 1 spans
        // 50 .. 215 and bar 15 spans 2780 .. 2945, inside the 3000-wide strip. Names run imgBar01
        // .. imgBar15, padded to two digits.
        bar->setGeometry(PxRect(QRect(50 + 195 * (k - 1), 45, 165, 285)));
        bar->hide();
        m_bars[size_t(k - 1)] = bar;
    }
    hide();
}

// Only the bars repaint during the steps, so the page and sheet stay as they were.
void MarkingBars::play(int stepDelayMs)
{
    // Only the strip's x follows the panel; the strip keeps its own y.
    if (m_place)
        move(m_place->x(), y());
    show();
    raise();
    for (QLabel *bar : m_bars) {
        // Each step waits stepDelayMs while processing events other than user input and socket
        // notifiers. Painting goes on, and clicks and keys wait in the queue. The whole play takes
        // about fifteen times the delay.
        const QDeadlineTimer pause(stepDelayMs);
        while (!pause.hasExpired())
            QCoreApplication::processEvents(
                QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
        bar->show();
        // repaint draws the bar at once rather than waiting for the next pass of the event loop.
        bar->repaint();
    }
    // The strip and the bars are hidden again so the next play starts from an empty strip.
    hide();
    for (QLabel *bar : m_bars)
        bar->hide();
}
