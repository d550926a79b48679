// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

// Resizing a frameless practice window by hand. The window, its grip and its
// frame pieces show the sizing cursors near the window's edges; a left press
// near an edge puts the mouse on that edge, and a press in the bottom-right
// corner or on the grip starts a drag of that corner which follows the mouse
// until the button is released, never below the smallest practice window.
class CornerResize : public QObject
{
public:
    // Watches the window's own mouse events and the grip's.
    CornerResize(QWidget *window, QWidget *sizer);

    // A frame piece at a side or the bottom: its presses and moves are the window's.
    void addEdgePiece(QWidget *piece);
    // A frame piece along the top, whose presses move the window: it only
    // shows the sizing cursors.
    void addCursorPiece(QWidget *piece);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Which edge zones of the window a point (in the window) lies in.
    struct EdgeZones
    {
        bool left, top, right, bottom;
    };
    EdgeZones zonesAt(const QPoint &windowPos) const;

    bool windowEvent(QEvent *event);
    bool edgePieceEvent(QWidget *piece, QEvent *event);
    bool windowIsNormal() const;

    void Form_MouseDown(const QPoint &windowPos, Qt::MouseButton button);
    void Sizer_MouseDown(Qt::MouseButton button);
    void Form_MouseMove(const QPoint &windowPos, QWidget *target);
    void cornerDragTo(const QPoint &globalPos);

    QWidget *m_window;
    QWidget *m_sizer;
    QList<QWidget *> m_edgePieces;
    bool m_dragging = false;
};
