// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <cstdio>
#include <cstring>

namespace {

// Printed by --help; print() returns 0, or 1 if standard output cannot be written.
constexpr char help[] =
    "Usage: quorvane [OPTION]...\n"
    "English practice papers for pupils of 10 to 12: grammar, vocabulary,\n"
    "punctuation, cloze, editing, sentence joining, visual texts and reading,\n"
    "marked with ticks and crosses, with a report of how the pupil is doing.\n"
    "\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
    "\n"
    "An installed copy keeps each user's results in ~/.local/share/Quorvane/\n"
    "($XDG_DATA_HOME/Quorvane/ when XDG_DATA_HOME is set); a copy run from its\n"
    "own folder keeps them beside itself when it can write there. The About page\n"
    "shows the folder in use; quorvane(1) says how to back the results up.\n";

// QUORVANE_VERSION is joined to the adjacent literals at compile time, so the macro must expand to
// a string literal.
constexpr char version[] = "quorvane " QUORVANE_VERSION "\n"
                           "Copyright (C) 2026 Quorvane\n"
                           "The program is free software under GPL-3.0-or-later\n"
                           "<https://www.gnu.org/licenses/gpl-3.0.html>; the course is under\n"
                           "CC-BY-SA-4.0 <https://creativecommons.org/licenses/by-sa/4.0/>.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n";

bool is(const char *argument, const char *option)
{
    return std::strcmp(argument, option) == 0;
}

// Standard output may be a full disk: the answer then fails, not succeeds in silence.
int print(const char *text)
{
    // fflush pushes the buffered text out now, so a full disk is caught here as a nonzero exit
    // status and not lost when the program exits.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::perror("quorvane: write error");
    return 1;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char *argv[])
{
    // The first option that decides wins: "--help --bogus" prints the help, while "--bogus --help"
    // is refused.
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (is(argument, "-h") || is(argument, "--help"))
            return print(help);
        if (is(argument, "--version"))
            return print(version);
        // Any other argument starting with "--", bare "--" included, is refused here; single-dash
        // options and plain words are left for QApplication, and main refuses whatever it leaves
        // in argv.
        if (std::strncmp(argument, "--", 2) == 0)
            return RefuseArgument(argument);
    }
    return std::nullopt;
}

int RefuseArgument(const char *argument)
{
    std::fprintf(stderr,
                 "quorvane: unknown argument '%s'\n"
                 "Try 'quorvane --help' for more information.\n",
                 argument);
    // Status 2 marks a usage error, apart from the 1 of a failed write.
    return 2;
}
