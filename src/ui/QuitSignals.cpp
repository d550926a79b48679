// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuitSignals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a socket; the event loop reads the other end.
int g_socket[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_socket[0], &byte, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP};
constexpr int kMaxTries = 20;
constexpr int kRetryMs = 50;

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_socket) != 0)
        return;
    m_notifier = new QSocketNotifier(g_socket[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_socket[1], &byte, 1);
        deliver();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    for (const int signal : kSignals)
        ::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int &fd : g_socket) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

// Escape answers the skinned pop-up (a question with No, a notice with OK)
// and cancels the system's dialogs. A box that will not go is left after a
// few tries rather than holding the quit for ever.
void QuitSignals::deliver()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && m_tries < kMaxTries) {
        ++m_tries;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(modal, &escape);
        QTimer::singleShot(kRetryMs, this, &QuitSignals::deliver);
        return;
    }
    m_tries = 0;
    emit quitRequested();
}
