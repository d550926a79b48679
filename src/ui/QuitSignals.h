// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP, the ways the desktop asks a program to end (a logout, a
// shutdown, a closed terminal), turned into a signal on the event loop, where
// the program can store what the pupil typed and close its windows in order.
// A pop-up open at that moment is answered first, as Escape would (a question
// with No), so that no question is left waiting inside a closed window. One
// object per program.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested();

private:
    void deliver();

    QSocketNotifier *m_notifier = nullptr;
    int m_tries = 0;
};
