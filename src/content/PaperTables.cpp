// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/PaperTables.h"

#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"

int PaperMapResource(int level)
{
    return 30002 + 10 * level;
}
int AnswerKeyResource(int level)
{
    return 30003 + 10 * level;
}
int AnswerKindsResource(int level)
{
    return 30004 + 10 * level;
}
int BoxMarksResource(int level)
{
    return 30005 + 10 * level;
}
int ExplanationsResource(int level)
{
    return 30006 + 10 * level;
}
int AreasResource(int level)
{
    return 30007 + 10 * level;
}

int PaperTables::BoxOffset(int page) const
{
    int offset = 0;
    for (int p = 1; p < page && p <= BoxesPerPage.size(); ++p)
        offset += BoxesPerPage[p];
    return offset;
}

int PaperTables::PageOfBox(int box) const
{
    for (int p = 1; p <= PageCount; ++p) {
        if (BoxOffset(p) + BoxesPerPage[p] >= box)
            return p;
    }
    return 0;
}

PaperTables LoadPaperTables(int level, int paperKey, QString *missing)
{
    PaperTables t;
    const auto lack = [&](const char *what) {
        if (missing && missing->isEmpty())
            *missing = QString::fromLatin1(what);
    };
    const auto table = [&](int resource, const char *what) {
        bool found = false;
        QByteArray bytes = ResourceBytes(resource, &found);
        if (!found)
            lack(what);
        return bytes;
    };
    const QString key = QString::number(paperKey);

    t.PageIds = AllFieldsInBytes(table(PaperMapResource(level), "its list of pages"), key);
    t.PageCount = qint16(t.PageIds.size());
    const QByteArray answerKey = table(AnswerKeyResource(level), "its answer key");
    t.AnswerKey = FieldsOfKeysInBytes(answerKey, t.PageCount, t.PageIds);
    t.BoxesPerPage = CountFieldsOfKeysInBytes(answerKey, t.PageCount, t.PageIds);
    t.BoxKinds = FieldsOfKeysInBytes(table(AnswerKindsResource(level), "the kinds of its answers"),
                                     t.PageCount, t.PageIds);
    t.BoxMarks = FieldsOfKeysInBytes(table(BoxMarksResource(level), "the marks of its answers"),
                                     t.PageCount, t.PageIds);
    // A course may come without explanations; the paper works without them.
    const QByteArray explanations = ResourceBytes(ExplanationsResource(level));
    if (CountFieldsOfKeysInBytes(explanations, t.PageCount, t.PageIds) == t.BoxesPerPage)
        t.Explanations = FieldsOfKeysInBytes(explanations, t.PageCount, t.PageIds);

    if (t.PageCount == 0)
        lack("its list of pages");
    else if (t.AnswerKey.isEmpty())
        lack("its answer key");
    else if (t.BoxKinds.size() < t.AnswerKey.size())
        lack("the kinds of its answers");
    else if (t.BoxMarks.size() < t.AnswerKey.size())
        lack("the marks of its answers");

    t.BoxCount = qint16(qMin(int(t.AnswerKey.size()), int(PaperTables::kMaxBoxes)));
    t.AnswerKey.resize(t.BoxCount);
    t.BoxKinds.resize(t.BoxCount);
    t.BoxMarks.resize(t.BoxCount);
    t.Explanations.resize(t.BoxCount);
    for (int i = 1; i <= t.BoxCount; ++i)
        t.TotalMarks += t.BoxMarks[i].trimmed().toInt();
    return t;
}
