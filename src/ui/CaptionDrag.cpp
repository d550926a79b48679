// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Parented to the window, so the filter is deleted with it.
CaptionDrag::CaptionDrag(QWidget *window) : QObject(window), m_window(window) {}

void CaptionDrag::addCaption(QWidget *caption)
{
    caption->installEventFilter(this);
}

void CaptionDrag::start(const QPoint &globalPos)
{
    // Stores the grab point's offset from the window, so moving the window to the mouse minus this
    // offset keeps that point under the pointer.
    m_offset = globalPos - m_window->pos();
    QWindow *handle = m_window->windowHandle();
    // Follows the mouse by hand only when the window system offers no move of its own.
    m_manual = !(handle && handle->startSystemMove());
}

bool CaptionDrag::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    // A press of any button starts a drag, and the caption never receives the press.
    case QEvent::MouseButtonPress:
        start(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Follows only while a button is held, so a move after a missed release does not drag.
        if (m_manual && mouse->buttons() != Qt::NoButton) {
            m_window->move(mouse->globalPosition().toPoint() - m_offset);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Ends the manual drag without consuming the release.
        m_manual = false;
        break;
    default:
        break;
    }
    return false;
}
