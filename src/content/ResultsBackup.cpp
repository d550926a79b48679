// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResultsBackup.h"

#include "content/ResultsStore.h"
#include "content/SafeWrite.h"
#include "content/TimeSoFar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// Each set holds, in this hidden file, its place in the order the sets were
// made. The names follow the computer's clock, which may be wrong or set back,
// so they cannot tell which sets are the newest.
const QString kOrderFile = QStringLiteral(".order");

qint64 madeNumber(const QDir &backups, const QString &set)
{
    QFile order(QDir(backups.filePath(set)).filePath(kOrderFile));
    if (!order.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 n = order.read(32).trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

struct BackupSet
{
    QString name;
    qint64 made = 0; // 0 for a set from before the order was kept
};

// The sets, earliest made first. Sets of older versions, without an order of
// their own, come first, among themselves by the dates in their names.
QList<BackupSet> backupSets(const QDir &backups)
{
    static const QRegularExpression setName(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_\\d+)?$"));
    QList<BackupSet> sets;
    const QStringList names = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (setName.match(name).hasMatch())
            sets.append({name, madeNumber(backups, name)});
    }
    // "_2" after a plain stamp of the same second: compare as numbers would.
    std::sort(sets.begin(), sets.end(), [](const BackupSet &a, const BackupSet &b) {
        if (a.made != b.made)
            return a.made < b.made;
        const QString stampA = a.name.left(19), stampB = b.name.left(19);
        if (stampA != stampB)
            return stampA < stampB;
        return a.name.mid(20).toInt() < b.name.mid(20).toInt();
    });
    return sets;
}

// A name for a new set that no set has yet.
QString newSetName(const QDir &backups, const QDateTime &when)
{
    const QString stamp = when.toString(kStampFormat);
    QString name = stamp;
    for (int n = 2; backups.exists(name); ++n)
        name = stamp + QStringLiteral("_%1").arg(n);
    return name;
}

} // namespace

QString BackupsFolder(const QString &folder)
{
    return ProgramPath(folder, QStringLiteral("backups"));
}

QString BackUpResultsFiles(const QString &folder, const ProductConfig &config,
                           const QDateTime &when, WriteError *error)
{
    QStringList present;
    ForEachResultsFile(config, [&](ResultsFile file, int level) {
        if (QFileInfo(ResultsFilePath(folder, file, level, config.code)).isFile())
            present.append(ResultsFileName(file, level, config.code));
    });
    if (present.isEmpty())
        return {};

    // The set is filled under a hidden name and then renamed, so that a set
    // under its date is always whole; start-up removes an unfinished one.
    QDir backups(BackupsFolder(folder));
    const QString name = newSetName(backups, when);
    const QString set = backups.filePath(name);
    const QString filling = backups.filePath(QLatin1Char('.') + name);
    const auto fail = [&](const WriteError &why) {
        if (error)
            *error = why;
        QDir(filling).removeRecursively();
        return QString();
    };
    if (!QDir().mkpath(filling))
        return fail(
            WriteError(QFileInfo(folder).isWritable() ? WriteError::Other : WriteError::NotAllowed,
                       filling, QStringLiteral("The folder could not be made")));
    qint64 made = 1;
    for (const BackupSet &earlier : backupSets(backups))
        made = qMax(made, earlier.made + 1);
    if (WriteError failed; !WriteFileAtomically(QDir(filling).filePath(kOrderFile),
                                                QByteArray::number(made) + '\n', &failed))
        return fail(failed);
    for (const QString &file : present) {
        QFile source(ProgramPath(folder, file));
        if (!source.open(QIODevice::ReadOnly))
            return fail(WriteError(WriteError::Other, source.fileName(), source.errorString()));
        WriteError failed;
        if (!WriteFileAtomically(QDir(filling).filePath(file), source.readAll(), &failed))
            return fail(failed);
    }
    if (!QDir().rename(filling, set))
        return fail(
            WriteError(WriteError::Other, set, QStringLiteral("The folder could not be renamed")));
    SyncFolder(backups.path());

    // The set just made is the last in the order, so it is never among those removed.
    const QList<BackupSet> sets = backupSets(backups);
    for (qsizetype i = 0; i + kBackupsKept < sets.size(); ++i) {
        if (sets[i].name != name)
            QDir(backups.filePath(sets[i].name)).removeRecursively();
    }
    return set;
}

bool EraseAllResults(const QString &folder, const ProductConfig &config, const QDateTime &when,
                     WriteError *error)
{
    WriteError failed;
    BackUpResultsFiles(folder, config, when, &failed);
    if (!failed.isSet() && CreateResultsFiles(folder, config, &failed).isEmpty()) {
        // The papers start afresh, their clocks too.
        for (int level = 1; level <= ProductConfig::kLevels; ++level)
            QFile::remove(TimeSoFarPath(folder, level, config.code));
        return true;
    }
    if (error)
        *error = failed;
    return false;
}
