// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AnswerCheck.h"

#include "content/ValueText.h"

namespace {

// A box whose expected answer is this single space continues the group of an earlier head box.
const QString kContinuation = QStringLiteral(" ");
// Bounds how far groupPlace looks back and how many boxes SuggestAnswer counts as one group.
constexpr int kGroupReach = 20;

// Only the space character counts as blank here; tabs stay.
QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// The form answers are compared in: outer spaces trimmed and lower case, inner spaces kept, so "a
// b" still differs from "a b".
QString normal(const QString &text)
{
    return trimSpaces(text).toLower();
}

QString mark(bool right)
{
    return right ? kTick : kCross;
}

// Place of a continuation box in its group: 2 for the first one after the head,
// 3 for the next, and so on.
int groupPlace(const FieldList &expected, int index)
{
    // Starts at 2 because `index` is itself a continuation; each continuation directly before it
    // adds one. With expected[5]=";a;b", expected[6] and expected[7] " ", index 7 gives 3, so the
    // head is 7+1-3 = 5.
    int g = 2;
    for (int j = 1; j <= kGroupReach; ++j) {
        if (expected[index - j] != kContinuation)
            break;
        ++g;
    }
    return g;
}

// Matched alternatives are cleared, not removed, so positions stay; callers skip the empty ones.
void removeClaimed(QStringList &alternatives, const FieldList &answers, int from, int to)
{
    for (int b = from; b <= to; ++b) {
        for (QString &alternative : alternatives) {
            if (normal(answers[b]) == normal(alternative))
                alternative.clear();
        }
    }
}

} // namespace

QStringList SplitAlternatives(const QString &list)
{
    // The number of ';' is the number of alternatives; each one starts after a ';', so the list is
    // read as ";a;b". Tracing ";a;b": c=2, the first piece is "a", and the last, taken to the end,
    // is "b". A list with no ';' gives none.
    const int c = int(list.count(QLatin1Char(';')));
    QStringList alternatives;
    qsizetype p = 0;
    for (int k = 1; k <= c; ++k) {
        const qsizetype next = k < c ? list.indexOf(QLatin1Char(';'), p + 1) : -1;
        if (next < 0) {
            alternatives.append(list.mid(p + 1));
            break;
        }
        alternatives.append(list.mid(p + 1, next - p - 1));
        p = next;
    }
    return alternatives;
}

QString CheckAnswer(const QString &answer, const QString &expected, const QString &kind)
{
    if (kind == QLatin1String("N")) {
        // Text that is not a number is a cross before any value is compared; otherwise equal
        // values tick, whatever their written form.
        if (!IsNumericText(answer))
            return kCross;
        return mark(NumberValue(answer) == NumberValue(expected));
    }
    if (kind == QLatin1String("Q") || kind == QLatin1String("T") || kind == QLatin1String("L"))
        return mark(normal(answer) == normal(expected));
    if (kind == QLatin1String("R") || kind == QLatin1String("F") || kind == QLatin1String("X")) {
        // Case counts here. With expected "in the" (first space at 2), the answer "in  the" keeps
        // its space at 2 and drops the one at 3, giving "in the", a tick; "inthe" stays "inthe", a
        // cross.
        const QString s = trimSpaces(answer);
        const qsizetype firstSpace = expected.indexOf(QLatin1Char(' '));
        QString kept;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (i == firstSpace || s[i] != QLatin1Char(' '))
                kept.append(s[i]);
        }
        return mark(trimSpaces(expected) == kept);
    }
    // Unknown kinds get an empty mark, which JudgePaper never scores.
    return {};
}

QString CheckListAnswer(const FieldList &answers, const FieldList &expected, const FieldList &kinds,
                        int index)
{
    Q_UNUSED(kinds);
    if (expected[index] != kContinuation) {
        const QStringList alternatives = SplitAlternatives(expected[index]);
        for (const QString &alternative : alternatives) {
            if (normal(answers[index]) == normal(alternative))
                return kTick;
        }
        return kCross;
    }

    // Alternatives already matched by earlier boxes of the group are cleared, so with ";cat;dog"
    // and answers "cat", "cat" the second box is a cross.
    const int head = index + 1 - groupPlace(expected, index);
    QStringList alternatives = SplitAlternatives(expected[head]);
    removeClaimed(alternatives, answers, head, index - 1);
    const QString answer = normal(answers[index]);
    for (const QString &alternative : alternatives) {
        // Needed because cleared alternatives are empty strings, which an empty answer would
        // otherwise match.
        if (!answer.isEmpty() && answer == normal(alternative))
            return kTick;
    }
    return kCross;
}

QString SuggestAnswer(const FieldList &answers, const FieldList &expected, const FieldList &kinds,
                      int index)
{
    Q_UNUSED(kinds);
    const bool isHead = expected[index] != kContinuation;
    const int g = isHead ? 1 : groupPlace(expected, index);
    const int head = index + 1 - g;

    int size = 1;
    // Counts the head and the continuations after it, at most 21 boxes, without passing the end of
    // the list.
    while (size <= kGroupReach && head + size <= expected.size()
           && expected[head + size] == kContinuation)
        ++size;

    QStringList alternatives = SplitAlternatives(expected[head]);

    // The head gets the first alternative no box of the group has used; a
    // continuation box the r-th one, so wrong boxes are offered different answers.
    int r = 1;
    if (!isHead) {
        int used = 0;
        for (int b = head; b < index; ++b) {
            for (const QString &alternative : alternatives) {
                if (normal(answers[b]) == normal(alternative))
                    ++used;
            }
        }
        // With ";a;b;c" and answers "a", "x", "y", box 2 has g=2, used=1, r=1, and box 3 has r=2;
        // once "a" is cleared over the whole group, they are offered "b" and "c".
        r = g - used;
    }

    removeClaimed(alternatives, answers, head, head + size - 1);

    int seen = 0;
    for (const QString &alternative : alternatives) {
        if (!alternative.isEmpty() && ++seen == r)
            return alternative;
    }
    // Empty when the group has fewer unused alternatives than r.
    return {};
}

PaperJudgement JudgePaper(const FieldList &answers, const FieldList &expected,
                          const FieldList &kinds, const FieldList &boxMarks, int boxCount)
{
    PaperJudgement judgement;
    // A negative box count gives an empty list, and the loop does not run.
    judgement.results = FieldList(qMax(0, boxCount));
    for (int i = 1; i <= boxCount; ++i) {
        const QString &kind = kinds[i];
        // Only kinds G and M are judged as groups of alternatives.
        const QString result = (kind == QLatin1String("G") || kind == QLatin1String("M"))
                                   ? CheckListAnswer(answers, expected, kinds, i)
                                   : CheckAnswer(answers[i], expected[i], kind);
        judgement.results.set(i, result);
        if (result == kTick)
            judgement.score += boxMarks[i].trimmed().toInt();
    }
    return judgement;
}
