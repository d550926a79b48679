// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/WriteError.h"

#include <QDir>
#include <QFileInfo>

WriteError::WriteError(Problem problem, const QString &path, const QString &detail)
    : m_problem(problem), m_path(path), m_detail(detail)
{
}

QString WriteError::text() const
{
    // The path is shown with native separators, followed by the system's detail as it was
    // recorded.
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), m_detail);
}

QString WriteError::reason() const
{
    // An absolute path is used, so a relative path still names a full folder in the messages.
    const QFileInfo file(m_path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    switch (m_problem) {
    case None:
        // An unset error has an empty reason.
        return {};
    case DiskFull:
        return QStringLiteral("the disk is full");
    case NotAllowed:
        return QStringLiteral("this computer does not let Quorvane change the file %1 in the "
                              "folder %2")
            .arg(file.fileName(), folder);
    case InTheWay:
        return QStringLiteral("a folder named %1 stands where the file should be")
            .arg(file.fileName());
    case FolderMissing:
        return QStringLiteral("the folder %1 is gone").arg(folder);
    case BadCharacter:
        return QStringLiteral("an answer holds a character that cannot be stored");
    // Falls through to the closing return, which quotes the system's detail.
    case Other:
        break;
    }
    // Reached for Other and for any value outside the enum; for example, the detail "Permission
    // denied" gives: the computer reported "Permission denied".
    return QStringLiteral("the computer reported \"%1\"").arg(m_detail);
}

QString WriteError::remedy(const QString &retry) const
{
    switch (m_problem) {
    case DiskFull:
        // Each case ends by leading into `retry`, so the remedy reads as one clause.
        return QStringLiteral("free some space and ") + retry;
    case NotAllowed:
    case InTheWay:
    case FolderMissing:
        return QStringLiteral("ask an adult to put this right, then ") + retry;
    case BadCharacter:
        return QStringLiteral("change that answer and ") + retry;
    case None:
    // These share the general remedy, which starts with `retry` itself: "press Save again, and ask
    // an adult for help if this keeps happening".
    case Other:
        break;
    }
    return retry + QStringLiteral(", and ask an adult for help if this keeps happening");
}

QString WriteError::pupilMessage(const QString &what, const QString &verb,
                                 const QString &button) const
{
    // The button becomes the retry clause, so "Save" gives "press Save again" at the end of the
    // remedy.
    return QStringLiteral("%1 could not be %2 because %3. Your answers are still here; %4.")
        .arg(what, verb, reason(), remedy(QStringLiteral("press %1 again").arg(button)));
}
