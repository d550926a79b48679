// SPDX-License-Identifier: GPL-3.0-or-later
// The practice windows linked into the program that uses them.
#include "practice/PracticeWindowMaker.h"

#include "practice/PracticeWindow.h"
#include "ui/SharedState.h"

SkinnedWindow *OpenPracticeWindow(Attempt attempt, SharedState &home, QString *)
{
    return PracticeWindow::Open(attempt, home, dynamic_cast<QWidget *>(&home));
}

void UnloadPracticeWindow(SkinnedWindow *window)
{
    static_cast<PracticeWindow *>(window)->Unload();
}

bool ClosePracticeWindow(SkinnedWindow *window)
{
    return static_cast<PracticeWindow *>(window)->CloseKeepingAnswers();
}

void WarmUpPracticeWindows() {}
