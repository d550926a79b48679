// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the practice module, which the program loads at run time.
#include "practice/PracticeWindow.h"
#include "ui/SharedState.h"

extern "C" {

Q_DECL_EXPORT SkinnedWindow *quorvane_open_practice_window(int attempt, SharedState &home)
{
    return PracticeWindow::Open(static_cast<Attempt>(attempt), home,
                                dynamic_cast<QWidget *>(&home));
}

Q_DECL_EXPORT void quorvane_unload_practice_window(SkinnedWindow *window)
{
    static_cast<PracticeWindow *>(window)->Unload();
}

Q_DECL_EXPORT bool quorvane_close_practice_window(SkinnedWindow *window)
{
    return static_cast<PracticeWindow *>(window)->CloseKeepingAnswers();
}
}
