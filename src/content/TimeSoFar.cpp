// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TimeSoFar.h"

#include "content/Cp1252.h"
#include "content/RecordFile.h"
#include "content/SafeWrite.h"

#include <QRegularExpression>

namespace {

// Key of the one record the file holds, read through ReadFields50 and written back through
// BuildRecordLine.
const QString kKey = QStringLiteral("TSF");
constexpr int kPapers = 50;

// A stored value as seconds, or -1 when it is not a plain whole number.
qint64 seconds(const QString &value)
{
    // Up to twelve plain digits keep toLongLong far from overflow. Signs, spaces and decimals all
    // fail, so "90" gives 90 but "-5" or "1.5" gives -1.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    return digits.match(value).hasMatch() ? value.toLongLong() : -1;
}

} // namespace

QString TimeSoFarFileName(int level, const QString &code)
{
    return QStringLiteral("timesofar") + QString::number(level) + code + QStringLiteral(".txt");
}

QString TimeSoFarPath(const QString &folder, int level, const QString &code)
{
    return ProgramPath(folder, TimeSoFarFileName(level, code));
}

bool IsTimeSoFarFileName(const QString &name)
{
    // A level digit from 1 to 3, then any code without a slash, as in "timesofar2EN.txt".
    static const QRegularExpression pattern(QStringLiteral("^timesofar[1-3][^/]*\\.txt$"));
    return pattern.match(name).hasMatch();
}

qint64 ReadTimeSoFar(const QString &path, int paperIndex)
{
    if (paperIndex < 1 || paperIndex > kPapers)
        return 0;
    // A value that does not read as seconds gives -1, which qMax turns into 0.
    return qMax<qint64>(0, seconds(ReadFields50(path, kKey, kPapers)[paperIndex]));
}

bool StoreTimeSoFar(const QString &path, int paperIndex, qint64 value)
{
    if (paperIndex < 1 || paperIndex > kPapers)
        return false;
    // Values that do not read as seconds are dropped rather than carried on.
    FieldList fields = ReadFields50(path, kKey, kPapers);
    for (int i = 1; i <= kPapers; ++i) {
        // Such a field is emptied, so it does not survive the rewrite.
        if (seconds(fields[i]) < 0)
            fields.set(i, QString());
    }
    // Zero or fewer seconds leave the field empty, which reads back as 0.
    fields.set(paperIndex, value > 0 ? QString::number(value) : QString());
    // The whole record is rewritten as one CRLF-ended line in Cp1252. No error detail is passed
    // out, only the result.
    return WriteFileAtomically(
        path, Cp1252::encode(BuildRecordLine(kKey, fields, kPapers) + QStringLiteral("\r\n")));
}
