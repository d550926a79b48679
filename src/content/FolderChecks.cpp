// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/FolderChecks.h"

#include "content/ResultsStore.h"
#include "content/WriteJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Only plain files directly in the folder, not subfolders, are listed.
QStringList resultsFilesIn(const QString &folder)
{
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        if (IsResultsFileName(name))
            names.append(name);
    }
    return names;
}

} // namespace

QString LockProblem(QLockFile::LockError error, const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // LockFailedError means another process holds the lock; for other errors the wording depends
    // on whether the folder exists.
    if (error == QLockFile::LockFailedError)
        return QStringLiteral("Quorvane is already running from %1. Please use the window that "
                              "is already open.")
            .arg(shown);
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("Quorvane has no folder to keep your results in: %1 could not be "
                              "made. Ask an adult to let you write in your home folder, then "
                              "start Quorvane again.")
            .arg(shown);
    return QStringLiteral("Quorvane cannot keep your results in %1, because you may not write "
                          "there. Ask an adult to give you access to it, then start Quorvane "
                          "again.")
        .arg(shown);
}

QStringList CopyResultsOnce(const QString &from, const QString &to, WriteError *error)
{
    // Nothing is copied into the same folder or into one that already holds results, which keeps
    // the copy to one time; an empty list means no copy.
    if (QDir(from) == QDir(to) || !resultsFilesIn(to).isEmpty())
        return {};
    QList<FileContent> files;
    QStringList names;
    for (const QString &name : resultsFilesIn(from)) {
        QFile file(QDir(from).filePath(name));
        // An unreadable file is skipped, so the copy may leave some files behind.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.append({name, file.readAll()});
        names.append(name);
    }
    // If the write fails, the empty list tells main to show no copy notice.
    if (files.isEmpty() || !WriteTogether(to, files, error))
        return {};
    return names;
}

QString CopyNotice(const QString &from, const QString &to)
{
    // Native separators so the pupil sees paths in the platform's own form.
    return QStringLiteral("Your results were kept in %1, which you may not change, so Quorvane "
                          "has copied them to %2 and keeps them there from now on.")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
}
