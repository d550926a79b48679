// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/CornerResize.h"

#include "ui/PracticeLayout.h"
#include "ui/Twips.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace {

// The edge zones are 6 pixels deep.
constexpr int kGrab = 6 * 15;

QPoint eventPos(const QEvent *event)
{
    return static_cast<const QMouseEvent *>(event)->position().toPoint();
}

} // namespace

CornerResize::CornerResize(QWidget *window, QWidget *sizer)
    : QObject(window), m_window(window), m_sizer(sizer)
{
    window->setMouseTracking(true);
    window->installEventFilter(this);
    addEdgePiece(sizer);
}

void CornerResize::addEdgePiece(QWidget *piece)
{
    piece->setMouseTracking(true);
    piece->installEventFilter(this);
    m_edgePieces.append(piece);
}

void CornerResize::addCursorPiece(QWidget *piece)
{
    piece->setMouseTracking(true);
    piece->installEventFilter(this);
}

bool CornerResize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window)
        return windowEvent(event);
    auto *piece = static_cast<QWidget *>(watched);
    if (m_edgePieces.contains(piece))
        return edgePieceEvent(piece, event);
    // The top pieces pass every event on, to the caption drag.
    if (event->type() == QEvent::MouseMove)
        Form_MouseMove(piece->mapTo(m_window, eventPos(event)), piece);
    return false;
}

// The window's own events go on to it unless they belong to a corner drag.
bool CornerResize::windowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Form_MouseDown(eventPos(event), static_cast<QMouseEvent *>(event)->button());
        return m_dragging;
    case QEvent::MouseMove:
        if (m_dragging) {
            cornerDragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        Form_MouseMove(eventPos(event), m_window);
        return false;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return false;
    default:
        return false;
    }
}

bool CornerResize::edgePieceEvent(QWidget *piece, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (piece == m_sizer)
            Sizer_MouseDown(button);
        else
            Form_MouseDown(piece->mapTo(m_window, eventPos(event)), button);
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging)
            cornerDragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        else
            Form_MouseMove(piece->mapTo(m_window, eventPos(event)), piece);
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

bool CornerResize::windowIsNormal() const
{
    return !(m_window->windowState() &
             (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

CornerResize::EdgeZones CornerResize::zonesAt(const QPoint &pos) const
{
    const int x = Tw(pos.x());
    const int y = Tw(pos.y());
    const int w = Tw(m_window->width());
    const int h = Tw(m_window->height());
    return {x<kGrab, y<kGrab, x> w - kGrab, y> h - kGrab};
}

// A left press in an edge zone puts the cursor on that edge; in the
// bottom-right corner it starts a resize that lasts until the button is released.
void CornerResize::Form_MouseDown(const QPoint &pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const EdgeZones zone = zonesAt(pos);
    const QRect g = m_window->geometry();
    if (zone.left)
        QCursor::setPos(g.left(), g.top() + pos.y());
    if (zone.top)
        QCursor::setPos(g.left() + pos.x(), g.top());
    if (zone.right)
        QCursor::setPos(g.left() + g.width(), g.top() + pos.y());
    if (zone.bottom)
        QCursor::setPos(g.left() + pos.x(), g.top() + g.height());
    m_dragging = zone.right && zone.bottom && windowIsNormal();
}

// The whole grip is a corner handle, not only the part of it inside the edge
// zones: a press on it takes the cursor to the window's corner, which then
// follows the mouse.
void CornerResize::Sizer_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !windowIsNormal())
        return;
    const QRect g = m_window->geometry();
    QCursor::setPos(g.left() + g.width(), g.top() + g.height());
    m_dragging = true;
}

void CornerResize::cornerDragTo(const QPoint &globalPos)
{
    const QRect g = m_window->geometry();
    const int cx = Tw(globalPos.x() - g.left());
    const int cy = Tw(globalPos.y() - g.top());
    if (cx <= 2 * kGrab || cy <= 2 * kGrab)
        return;
    QSize size = g.size();
    // The window may need more width than the design minimum.
    if (cx > std::max(kMinPracticeWidth, Tw(m_window->minimumWidth())))
        size.setWidth(Px(cx));
    if (cy > kMinPracticeHeight)
        size.setHeight(Px(cy));
    if (size != g.size())
        m_window->resize(size);
}

// The grip keeps its own diagonal cursor.
void CornerResize::Form_MouseMove(const QPoint &pos, QWidget *target)
{
    if (target == m_sizer)
        return;
    const auto [l, t, r, b] = zonesAt(pos);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (l || r)
        shape = Qt::SizeHorCursor;
    if (t || b)
        shape = Qt::SizeVerCursor;
    if ((l && t) || (r && b))
        shape = Qt::SizeFDiagCursor;
    if ((l && b) || (r && t))
        shape = Qt::SizeBDiagCursor;
    target->setCursor(shape);
}
