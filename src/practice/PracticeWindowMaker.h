// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Attempt.h"

#include <QString>

class SharedState;
class SkinnedWindow;

// How the home window opens and closes practice windows. The program keeps
// the practice windows, and with them Qt WebEngine, in a module of its own
// that is loaded once the home window is up, so that start-up does not wait
// for the web engine's libraries; programs that link the practice windows in
// (the tests, the benchmarks) make them directly.

// A new practice window, not yet shown. Null with a reason in *error when the
// practice windows cannot be loaded; null with no reason when the paper could
// not be opened whole, which the pupil has then been told.
SkinnedWindow *OpenPracticeWindow(Attempt attempt, SharedState &home, QString *error = nullptr);

// Closes a window made by OpenPracticeWindow without asking (its Unload).
void UnloadPracticeWindow(SkinnedWindow *window);
// Closes it keeping the answers typed (its CloseKeepingAnswers); false when
// they could not be stored and the pupil chose to keep the window open.
bool ClosePracticeWindow(SkinnedWindow *window);

// Loads the practice windows ahead of the first paper, where they are a module.
void WarmUpPracticeWindows();
