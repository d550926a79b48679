// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the quit test needs it: the home window with paper 4 of the
// first topic open, answers typed on its first page and not yet stored, and
// the quit signals joined as the program joins them. It prints "ready" once
// the answers are typed, then runs until it is asked to end.
//
// Usage: quit_child <program folder>

#include "home/Contents.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeWindow.h"
#include "ui/QuitSignals.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Contents home(QString::fromLocal8Bit(argv[1]));
    if (!home.loaded())
        return 3;
    QuitSignals quit;
    QObject::connect(&quit, &QuitSignals::quitRequested, &home, &Contents::CloseProgram);
    home.show();
    home.OpenPaper(3, 1);
    PracticeWindow *practice = home.practiceWindow();
    if (!practice)
        return 4;
    const int boxes = practice->session().BoxesOnPage(1);
    for (int k = 1; k <= boxes; ++k)
        practice->answerSheet()->Frame(k)->FA->setText(QStringLiteral("typed%1").arg(k));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
