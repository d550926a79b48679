// The practice windows linked into the program that uses them.
#include "practice/PracticeWindowMaker.h"

#include "practice/PracticeWindow.h"

SkinnedWindow *OpenPracticeWindow(Attempt attempt, SharedState &home, QString *)
{
    return new PracticeWindow(attempt, home);
}

void UnloadPracticeWindow(SkinnedWindow *window)
{
    static_cast<PracticeWindow *>(window)->Unload();
}

void WarmUpPracticeWindows() {}
