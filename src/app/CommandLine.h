// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The options that end the program before it opens a display: --help and
// --version print to standard output; any other "--" option is refused on
// standard error. Returns the exit status then, or nothing when the program
// should start. Single-dash options are Qt's own and are left to it.
std::optional<int> AnswerCommandLine(int argc, char *argv[]);

// Refuses an argument that Qt did not take either (the program takes no file
// or other argument); returns the exit status for it.
int RefuseArgument(const char *argument);
