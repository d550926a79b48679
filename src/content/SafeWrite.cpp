// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SafeWrite.h"

#include "content/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteError *error)
{
    StagedFile file(path);
    // Staging writes, flushes and syncs the temporary file before commit renames it. Commit runs
    // only after staging succeeds, so a short write or a full disk fails while the target is still
    // untouched.
    if (!file.stage(bytes, error) || !file.commit(error))
        return false;
    // Runs only after a successful rename. Its own failure is ignored, so the result reports only
    // the write and the rename.
    SyncFolder(QFileInfo(path).absolutePath());
    return true;
}

void SyncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // O_DIRECTORY makes the open fail for a path that is not a folder, and the sync is then
    // skipped without a word.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString ProgramPath(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}
