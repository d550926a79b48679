// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Holds a window's painting while it changes in several steps, so that the
// steps appear together in one frame. The practice window holds it from Next
// until the next page has loaded: the question and its answer boxes then
// change at once, and no half-built page is composed on the way (with a web
// page in the window, every frame recomposes the whole window). The hold ends
// on release() or after its time limit, whichever comes first, so a page that
// never finishes cannot freeze the window.
class PaintHold : public QObject
{
public:
    PaintHold(QWidget *window, int limitMs);

    void hold();
    void release();
    bool holding() const { return m_limit.isActive(); }

private:
    QPointer<QWidget> m_window;
    QTimer m_limit;
};
