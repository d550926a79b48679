// The entry points of the practice module, which the program loads at run time.
#include "practice/PracticeWindow.h"

extern "C" {

Q_DECL_EXPORT SkinnedWindow *quorvane_open_practice_window(int attempt, SharedState &home)
{
    return new PracticeWindow(static_cast<Attempt>(attempt), home);
}

Q_DECL_EXPORT void quorvane_unload_practice_window(SkinnedWindow *window)
{
    static_cast<PracticeWindow *>(window)->Unload();
}
}
