// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/WriteJournal.h"

#include "content/ResourceExtractor.h"
#include "content/ResultsBackup.h"
#include "content/ResultsStore.h"
#include "content/SafeWrite.h"
#include "content/StagedFile.h"
#include "content/TimeSoFar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace {

// Opens every journal. Bytes that do not start with it are not parsed, and FinishJournal discards
// them.
const QByteArray kMagic = "QUORVANE JOURNAL 1\n";

bool isPlainName(const QString &name)
{
    // Only letters, digits, underscore, dot and dash are allowed, not starting with a dot or dash,
    // and at most 100 characters. A journal entry therefore cannot name a subfolder or step out of
    // the folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch() && name.size() <= 100;
}

QByteArray digest(const QByteArray &bytes)
{
    // Hex SHA-256 of the journal body. ParseJournal recomputes it, so a torn or altered journal is
    // refused.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Reads "<text>\n" at `at`, moving past it.
bool readLine(const QByteArray &bytes, qsizetype &at, QByteArray &line)
{
    const qsizetype end = bytes.indexOf('\n', at);
    // No newline means truncated bytes; the read fails and `at` is not moved.
    if (end < 0)
        return false;
    line = bytes.mid(at, end - at);
    at = end + 1;
    return true;
}

bool readNumber(const QByteArray &bytes, qsizetype &at, qint64 limit, qint64 &number)
{
    QByteArray line;
    // At most nine digits and no leading zero, so "007" and "-1" fail and toLongLong cannot
    // overflow before the limit is checked.
    static const QRegularExpression digits(QStringLiteral("^(0|[1-9][0-9]{0,8})$"));
    if (!readLine(bytes, at, line) || !digits.match(QString::fromLatin1(line)).hasMatch())
        return false;
    number = line.toLongLong();
    return number <= limit;
}

} // namespace

QByteArray JournalBytes(const QList<FileContent> &files)
{
    // The layout is the magic, then the file count; for each file its name, its byte count, and
    // its bytes with a closing newline; and last the digest of all of that.
    QByteArray body = kMagic + QByteArray::number(files.size()) + '\n';
    for (const FileContent &file : files) {
        body += file.name.toUtf8() + '\n' + QByteArray::number(file.bytes.size()) + '\n';
        // This newline lets ParseJournal check that the stated size ends exactly at a line end.
        body += file.bytes + '\n';
    }
    return body + digest(body) + '\n';
}

bool ParseJournal(const QByteArray &bytes, QList<FileContent> &files)
{
    files.clear();
    if (!bytes.startsWith(kMagic))
        return false;
    qsizetype at = kMagic.size();
    qint64 count = 0;
    // At most 100 files are accepted.
    if (!readNumber(bytes, at, 100, count))
        return false;
    QList<FileContent> read;
    for (qint64 i = 0; i < count; ++i) {
        QByteArray name;
        qint64 size = 0;
        // The size may not exceed the bytes still left after its own line.
        if (!readLine(bytes, at, name) || !readNumber(bytes, at, bytes.size() - at, size))
            return false;
        const QString fileName = QString::fromUtf8(name);
        // The content must end on a newline that is not the last byte, since the digest line still
        // has to follow.
        if (!isPlainName(fileName) || at + size >= bytes.size() || bytes[at + size] != '\n')
            return false;
        read.append({fileName, bytes.mid(at, size)});
        at += size + 1;
    }
    QByteArray sum;
    // The digest must be the final line, and it must match everything before it, from the magic to
    // the newline after the last content.
    if (!readLine(bytes, at, sum) || at != bytes.size() ||
        sum != digest(bytes.left(at - sum.size() - 1)))
        return false;
    // `files` is filled only once every check has passed; after any failure it stays empty from
    // the clear above.
    files = read;
    return true;
}

bool WriteTogether(const QString &folder, const QList<FileContent> &files, WriteError *error)
{
    const QString journal = ProgramPath(folder, kJournalName);
    // The journal is on the disk before any target changes. From here on, a crash leaves either
    // the old files or a journal to replay.
    if (!WriteFileAtomically(journal, JournalBytes(files), error))
        return false;
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const FileContent &file : files) {
        staged.push_back(std::make_unique<StagedFile>(ProgramPath(folder, file.name)));
        if (!staged.back()->stage(file.bytes, error)) {
            // Clearing the staged files throws their temporary files away, so no target has
            // changed and the journal is not needed.
            staged.clear();
            QFile::remove(journal);
            SyncFolder(folder);
            return false;
        }
    }
    for (const auto &file : staged) {
        if (!file->commit(error))
            return FinishJournal(folder) == JournalOutcome::Finished;
    }
    // One sync puts every rename on the disk before the journal goes. Its
    // removal needs no sync of its own: should it be lost, start-up writes
    // the same contents again, and the next write in the folder syncs it.
    SyncFolder(folder);
    QFile::remove(journal);
    return true;
}

JournalOutcome FinishJournal(const QString &folder, WriteError *error)
{
    const QString journal = ProgramPath(folder, kJournalName);
    QFile file(journal);
    // No journal means the last group write either finished or was undone.
    if (!file.exists())
        return JournalOutcome::None;
    QList<FileContent> files;
    // A damaged or unreadable journal cannot be replayed, so it is removed and the targets are
    // left as they are.
    if (!file.open(QIODevice::ReadOnly) || !ParseJournal(file.readAll(), files)) {
        file.close();
        QFile::remove(journal);
        SyncFolder(folder);
        return JournalOutcome::Discarded;
    }
    for (const FileContent &content : files) {
        // On a failure the journal stays, so the next call replays every file again. Files already
        // rewritten just get the same bytes once more.
        if (!WriteFileAtomically(ProgramPath(folder, content.name), content.bytes, error))
            return JournalOutcome::Failed;
    }
    // The journal is removed only after every file has been written.
    QFile::remove(journal);
    SyncFolder(folder);
    return JournalOutcome::Finished;
}

int RemoveLeftovers(const QString &folder)
{
    // A temporary file of an unfinished rename is its target's name and six
    // random letters or digits.
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    // The run's own working files are temptext with optional digits plus .txt, and temppaper with
    // digits plus .mht.
    static const QRegularExpression working(
        QStringLiteral("^(temptext[0-9]*\\.txt|temppaper[0-9]+\\.mht)$"));
    static const QRegularExpression picture(QStringLiteral("\\.(bmp|gif|ico)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A name counts only if its part before the six-character suffix passes `isTarget`; for
    // example "marks2EN.txt.a1B2c3" for a results file.
    const auto unfinished = [](const QString &name, auto isTarget) {
        const QRegularExpressionMatch m = suffix.match(name);
        return m.hasMatch() && isTarget(name.left(m.capturedStart()));
    };
    const auto ours = [](const QString &name) {
        return IsResultsFileName(name) || IsTimeSoFarFileName(name) || name == kJournalName ||
               working.match(name).hasMatch();
    };
    int removed = 0;
    const auto remove = [&removed](const QString &path) {
        if (QFile::remove(path))
            ++removed;
    };
    const QDir dir(folder);
    // Hidden files are listed too, and folders are not.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // The working files of the last run go too; the results files stay.
        if (unfinished(name, ours) || working.match(name).hasMatch())
            remove(dir.filePath(name));
    }
    const QDir graphics(GraphicsFolder(folder));
    for (const QString &name : graphics.entryList(QDir::Files | QDir::Hidden)) {
        // In the graphics folder, only temporaries of bmp, gif or ico files go, with the extension
        // matched in any case.
        if (unfinished(name, [](const QString &n) { return picture.match(n).hasMatch(); }))
            remove(graphics.filePath(name));
    }
    const QDir backups(BackupsFolder(folder));
    for (const QString &name :
         backups.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Only dot-named folders are removed, each with all it holds. Each one adds one to the
        // count, whatever it held.
        if (name.startsWith(QLatin1Char('.')) && QDir(backups.filePath(name)).removeRecursively())
            ++removed;
    }
    // A single sync of the program folder covers the removals, and it runs only when something was
    // removed.
    if (removed > 0)
        SyncFolder(folder);
    // Files and folders removed, counted together.
    return removed;
}
