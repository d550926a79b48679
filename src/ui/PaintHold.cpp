// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaintHold.h"

#include <QWidget>

PaintHold::PaintHold(QWidget *window, int limitMs) : QObject(window), m_window(window)
{
    // Single-shot, and hold() restarts it, so a second hold during a hold measures the limit from
    // the latest call.
    m_limit.setSingleShot(true);
    m_limit.setInterval(limitMs);
    connect(&m_limit, &QTimer::timeout, this, &PaintHold::release);
}

void PaintHold::hold()
{
    if (m_window)
        m_window->setUpdatesEnabled(false);
    m_limit.start();
}

void PaintHold::release()
{
    m_limit.stop();
    // Updates are switched on only when they are off, so a second release, whether by the timer or
    // by the caller, leaves the window alone.
    if (m_window && !m_window->updatesEnabled())
        m_window->setUpdatesEnabled(true);
}
