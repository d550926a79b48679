// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/RecordFile.h"

#include "content/Cp1252.h"
#include "content/SafeWrite.h"

#include <QFile>
#include <algorithm>

namespace {

constexpr int kShortKeySeparator = 6;
constexpr int kPageKeySeparator = 8;

// The file's bytes; a file that cannot be read reads as empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Finds the first line at or after `from` (a line start) that holds "#key#",
// without regard to letter case, and moves `from` to the start of the line
// after it. Lines end at LF, with any CR before it dropped, and at the end of
// the file. The text is searched whole rather than split into lines: a key
// never spans a line end, so the first hit lies on the first matching line.
bool nextLineWithKey(const QString &text, const QString &key, qsizetype &from, QString &line)
{
    const QString needle = QLatin1Char('#') + key + QLatin1Char('#');
    const qsizetype hit =
        text.indexOf(needle, from, hasLetter(needle) ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (hit < 0) {
        from = text.size();
        return false;
    }
    const qsizetype start = text.lastIndexOf(QLatin1Char('\n'), hit) + 1;
    qsizetype end = text.indexOf(QLatin1Char('\n'), hit);
    if (end < 0)
        end = text.size();
    from = end + 1;
    line = text.mid(start, end - start);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return true;
}

// The same search in the file's bytes, decoding only the line found: "#",
// the line ends and an ASCII key are the same bytes in Windows-1252, and ASCII
// letters fold alike in Latin-1. A key that is not ASCII is searched in the
// decoded text.
bool nextLineWithKey(const QByteArray &bytes, const QString &key, qsizetype &from, QString &line)
{
    const QString needle = QLatin1Char('#') + key + QLatin1Char('#');
    if (!isAscii(needle)) {
        // Windows-1252 decodes one character per byte, so places carry over.
        const QString text = Cp1252::decode(bytes.mid(from));
        qsizetype at = 0;
        const bool found = nextLineWithKey(text, key, at, line);
        from = found ? from + at : bytes.size();
        return found;
    }
    const QByteArray ascii = needle.toLatin1();
    const qsizetype hit = QLatin1StringView(bytes).indexOf(QLatin1StringView(ascii), from,
                                                           hasLetter(needle) ? Qt::CaseInsensitive
                                                                             : Qt::CaseSensitive);
    if (hit < 0) {
        from = bytes.size();
        return false;
    }
    const qsizetype start = bytes.lastIndexOf('\n', hit) + 1;
    qsizetype end = bytes.indexOf('\n', hit);
    if (end < 0)
        end = bytes.size();
    from = end + 1;
    qsizetype length = end - start;
    if (length > 0 && bytes[start + length - 1] == '\r')
        --length;
    line = Cp1252::decode(bytes.mid(start, length));
    return true;
}

QString findLine(const QString &path, const QString &key)
{
    qsizetype from = 0;
    QString line;
    nextLineWithKey(readBytes(path), key, from, line);
    return line;
}

int separatorCount(const QString &line)
{
    return int(line.count(QLatin1Char('>')));
}

FieldList capacityFields(const QString &line, int n, int capacity)
{
    const int count = qBound(0, n, capacity);
    FieldList fields = SplitRecordFields(line, count, kShortKeySeparator);
    fields.resize(capacity);
    return fields;
}

// Walks the wanted keys through the file once, top to bottom. A key that is not
// found exhausts the file, so no later key is found either.
template <typename Visit>
void forwardPass(const QByteArray &bytes, const QStringList &keys, Visit visit)
{
    qsizetype from = 0;
    QString line;
    for (int k = 0; k < keys.size(); ++k) {
        if (!nextLineWithKey(bytes, keys[k], from, line))
            return;
        visit(k + 1, line);
    }
}

QStringList wantedKeys(const FieldList &keys, int n)
{
    QStringList wanted;
    for (int i = 1; i <= qMax(0, n); ++i)
        wanted.append(keys[i]);
    return wanted;
}

QByteArray joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return Cp1252::encode(text);
}

bool fieldsStorable(const FieldList &fields, int n, const QString &key, const QString &path,
                    WriteError *error)
{
    for (int i = 1; i <= n; ++i) {
        if (!IsStorableField(fields[i])) {
            if (error)
                *error = WriteError(
                    WriteError::BadCharacter, path,
                    QStringLiteral("Field %1 of record %2 cannot be stored").arg(i).arg(key));
            return false;
        }
    }
    return true;
}

} // namespace

FieldList SplitRecordFields(const QString &line, int n, int firstSeparator)
{
    FieldList fields(qMax(0, n));
    if (n <= 0 || line.size() < firstSeparator)
        return fields;
    qsizetype p = firstSeparator - 1;
    for (int i = 1; i <= n; ++i) {
        const qsizetype next = i < n ? line.indexOf(QLatin1Char('>'), p + 1) : -1;
        if (next < 0) {
            fields.set(i, line.mid(p + 1));
            break;
        }
        fields.set(i, line.mid(p + 1, next - p - 1));
        p = next;
    }
    return fields;
}

QString BuildRecordLine(const QString &key, const FieldList &fields, int n)
{
    QString line = QLatin1Char('#') + key + QLatin1Char('#');
    for (int i = 1; i <= n; ++i)
        line += QLatin1Char('>') + fields[i];
    if (n <= 0)
        line += QLatin1Char('>');
    return line;
}

QString FieldRefusal(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == QLatin1Char('>') || c == QLatin1Char('#'))
            return QStringLiteral("The character %1 cannot be used in an answer.").arg(c);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return QStringLiteral("An answer is one line: it cannot hold a line break.");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("An answer cannot hold control characters, such as pasted "
                                  "text sometimes brings.");
        if (!Cp1252::canEncode(c)) {
            // A character that shows nothing would leave a blank in the hint,
            // and a line separator would break it in two.
            const QChar::Category kind = c.category();
            if (kind == QChar::Other_Format || kind == QChar::Separator_Line ||
                kind == QChar::Separator_Paragraph)
                return QStringLiteral("An answer cannot hold an invisible character that pasted "
                                      "text sometimes brings.");
            // A pair of surrogates is one character to the pupil.
            const QString shown = c.isHighSurrogate() ? text.mid(at, 2) : QString(c);
            return QStringLiteral("The character %1 cannot be stored in an answer.").arg(shown);
        }
    }
    return {};
}

bool IsStorableField(const QString &text)
{
    return FieldRefusal(text).isEmpty();
}

FieldList ReadFields10(const QString &path, const QString &key, int n)
{
    return capacityFields(findLine(path, key), n, 10);
}

FieldList ReadFields50(const QString &path, const QString &key, int n)
{
    return capacityFields(findLine(path, key), n, 50);
}

QString ReadValue(const QString &path, const QString &key)
{
    const QString line = findLine(path, key);
    return line.size() < 7 ? QString() : line.mid(6);
}

QString ReadRecordLine(const QString &path, const QString &key)
{
    return findLine(path, key);
}

QString RecordLineInText(const QString &text, const QString &key)
{
    qsizetype from = 0;
    QString line;
    nextLineWithKey(text, key, from, line);
    return line;
}

FieldList ReadAllFields(const QString &path, const QString &key)
{
    return AllFieldsInBytes(readBytes(path), key);
}

FieldList AllFieldsInBytes(const QByteArray &bytes, const QString &key)
{
    qsizetype from = 0;
    QString line;
    nextLineWithKey(bytes, key, from, line);
    return SplitRecordFields(line, separatorCount(line), kShortKeySeparator);
}

FieldList ReadPaperLines(const QString &path, int n)
{
    FieldList lines(50);
    QStringList keys;
    for (int k = 1; k <= qBound(0, n, 50); ++k)
        keys.append(QString::number(100 + k));
    forwardPass(readBytes(path), keys, [&](int k, const QString &line) { lines.set(k, line); });
    return lines;
}

CountList CountFieldsOfKeys(const QString &path, int n, const FieldList &keys)
{
    return CountFieldsOfKeysInBytes(readBytes(path), n, keys);
}

CountList CountFieldsOfKeysInBytes(const QByteArray &bytes, int n, const FieldList &keys)
{
    CountList counts(qMax(0, n));
    forwardPass(bytes, wantedKeys(keys, n),
                [&](int k, const QString &line) { counts.set(k, qint16(separatorCount(line))); });
    return counts;
}

FieldList ReadFieldsOfKeys(const QString &path, int n, const FieldList &keys)
{
    return FieldsOfKeysInBytes(readBytes(path), n, keys);
}

FieldList FieldsOfKeysInBytes(const QByteArray &bytes, int n, const FieldList &keys)
{
    FieldList flat;
    forwardPass(bytes, wantedKeys(keys, n), [&](int, const QString &line) {
        const int c = separatorCount(line);
        const FieldList fields = SplitRecordFields(line, c, kPageKeySeparator);
        for (int i = 1; i <= c; ++i)
            flat.append(fields[i]);
    });
    return flat;
}

FieldList SplitFields50(const QString &line, int n)
{
    return capacityFields(line, n, 50);
}

FieldList SplitFields80(const QString &line, int n)
{
    return capacityFields(line, n, 80);
}

bool RecordFileBytes(FieldList &heldLines, const FieldList &fields, const QString &index,
                     const QString &key, int lineCount, int fieldCount, const QString &path,
                     QByteArray &bytes, WriteError *error)
{
    bool numeric = false;
    const int at = index.trimmed().toInt(&numeric);
    if (!numeric || at < 1) {
        if (error)
            *error = WriteError(WriteError::Other, path,
                                QStringLiteral("Invalid record position \"%1\"").arg(index));
        return false;
    }
    if (!fieldsStorable(fields, fieldCount, key, path, error))
        return false;
    heldLines.set(at, BuildRecordLine(key, fields, fieldCount));
    QStringList lines;
    for (int i = 1; i <= lineCount; ++i)
        lines.append(heldLines[i]);
    bytes = joinLines(lines);
    return true;
}

bool SaveRecordLine(FieldList &heldLines, const FieldList &fields, const QString &index,
                    const QString &key, int lineCount, int fieldCount, const QString &path,
                    WriteError *error)
{
    QByteArray bytes;
    return RecordFileBytes(heldLines, fields, index, key, lineCount, fieldCount, path, bytes,
                           error) &&
           WriteFileAtomically(path, bytes, error);
}

bool MarksFileBytes(const FieldList lists[6], const QString keys[6], int n, const QString &path,
                    QByteArray &bytes, WriteError *error)
{
    QStringList lines;
    for (int j = 0; j < 6; ++j) {
        if (!fieldsStorable(lists[j], n, keys[j], path, error))
            return false;
        lines.append(BuildRecordLine(keys[j], lists[j], n));
    }
    bytes = joinLines(lines);
    return true;
}

bool WriteMarksFile(const FieldList lists[6], const QString keys[6], int n, const QString &path,
                    WriteError *error)
{
    QByteArray bytes;
    return MarksFileBytes(lists, keys, n, path, bytes, error) &&
           WriteFileAtomically(path, bytes, error);
}
