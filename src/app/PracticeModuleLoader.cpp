// SPDX-License-Identifier: GPL-3.0-or-later
// The practice windows as a module: loaded with QLibrary from beside the
// executable, or from the library folder of an installed copy. The module
// takes the home window's code from the executable, which exports it.
#include "practice/PracticeWindowMaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using Open = SkinnedWindow *(*)(int, SharedState &);
using Unload = void (*)(SkinnedWindow *);
using Close = bool (*)(SkinnedWindow *);

struct Module
{
    Open open = nullptr;
    Unload unload = nullptr;
    Close close = nullptr;
    QString error;
};

const Module &module()
{
    static const Module loaded = [] {
        Module m;
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString &folder :
             {here, QDir::cleanPath(QDir(here).filePath(QStringLiteral(QUORVANE_MODULE_DIR)))}) {
            QLibrary library(QDir(folder).filePath(QStringLiteral("quorvane_practice")));
            // A symbol missing from the executable is reported here, not met later.
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (!library.load()) {
                m.error += library.errorString() + QLatin1Char('\n');
                continue;
            }
            m.open = reinterpret_cast<Open>(library.resolve("quorvane_open_practice_window"));
            m.unload = reinterpret_cast<Unload>(library.resolve("quorvane_unload_practice_window"));
            m.close = reinterpret_cast<Close>(library.resolve("quorvane_close_practice_window"));
            if (m.open && m.unload && m.close)
                return m;
            m.error += library.errorString() + QLatin1Char('\n');
        }
        m.open = nullptr;
        m.unload = nullptr;
        m.close = nullptr;
        return m;
    }();
    return loaded;
}

} // namespace

SkinnedWindow *OpenPracticeWindow(Attempt attempt, SharedState &home, QString *error)
{
    const Module &m = module();
    if (!m.open) {
        if (error)
            *error = m.error;
        return nullptr;
    }
    return m.open(int(attempt), home);
}

void UnloadPracticeWindow(SkinnedWindow *window)
{
    if (module().unload)
        module().unload(window);
}

bool ClosePracticeWindow(SkinnedWindow *window)
{
    return !module().close || module().close(window);
}

void WarmUpPracticeWindows()
{
    module();
}
