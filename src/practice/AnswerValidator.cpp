// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/AnswerValidator.h"

#include "content/RecordFile.h"

#include <QLocale>

namespace {

// The options of a choice question are numbered 1 to 4.
constexpr QChar kFirstOption = u'1';
// Options are compared as characters, so only a single '1' to '4' passes.
constexpr QChar kLastOption = u'4';

// A default Verdict is an acceptance with no hint; only refusals carry one.
AnswerValidator::Verdict refuse(const QString &hint)
{
    return {false, hint};
}

// What a number box may hold, in the system's number format: blanks at either
// end, a sign at the start, digits with group separators, one decimal point.
AnswerValidator::Verdict checkNumber(const QString &text)
{
    // QLocale() is the system locale, so the point, signs and group separator follow the user's
    // number format.
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString pointName = point == QLatin1String(".") ? QStringLiteral("a point")
                              : point == QLatin1String(",")
                                  ? QStringLiteral("a comma")
                                  : QLatin1Char('"') + point + QLatin1Char('"');
    const QString number = text.trimmed();
    bool pointSeen = false;
    // The text is scanned one character at a time after trimming; isDigit takes any Unicode digit,
    // and an empty text passes.
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QString c = number.mid(i, 1);
        if (number[i].isDigit())
            continue;
        if (number[i] == QLatin1Char(' '))
            return refuse(QStringLiteral("A number has no spaces inside it."));
        // A sign is accepted only at index 0 of the trimmed text: "-3" passes, but "3-" is
        // refused.
        if (c == locale.negativeSign() || c == locale.positiveSign()) {
            if (i > 0)
                return refuse(
                    QStringLiteral("The sign %1 can only go at the start of a number.").arg(c));
            continue;
        }
        if (c == point) {
            if (pointSeen)
                return refuse(QStringLiteral("A number has only one decimal %1.")
                                  .arg(point == QLatin1String(",") ? QStringLiteral("comma")
                                                                   : QStringLiteral("point")));
            pointSeen = true;
            continue;
        }
        // Group separators count only before the decimal point: in an English locale "1,234.5"
        // passes, while "1.2,3" is refused.
        if (c == locale.groupSeparator() && !pointSeen)
            continue;
        return refuse(
            QStringLiteral("Type a number here: digits, with %1 for decimals.").arg(pointName));
    }
    return {};
}

} // namespace

// Every Unicode space becomes a plain space. Breaks and tabs are stripped only at the ends; inner
// ones stay for FieldRefusal to refuse. pos moves back by the number of leading characters removed
// and is clamped to the result: "\nab\n" with pos 4 gives "ab" with pos 2.
QString AnswerValidator::Tidied(const QString &text, int *pos)
{
    QString tidy = text;
    for (QChar &c : tidy) {
        if (c.category() == QChar::Separator_Space)
            c = QLatin1Char(' ');
    }
    const auto isEndBreak = [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
               c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    };
    qsizetype start = 0;
    while (start < tidy.size() && isEndBreak(tidy[start]))
        ++start;
    qsizetype end = tidy.size();
    while (end > start && isEndBreak(tidy[end - 1]))
        --end;
    if (pos)
        *pos = int(qBound<qsizetype>(0, *pos - start, end - start));
    return tidy.mid(start, end - start);
}

QValidator::State AnswerValidator::validate(QString &input, int &pos) const
{
    // The input is rewritten in place, so the box holds the tidied text when it is accepted.
    input = Tidied(input, &pos);
    const Verdict verdict = Check(m_kind, input);
    if (verdict.accepted)
        return Acceptable;
    // m_lastHint is mutable because validate is const; it changes only on a refusal, so it still
    // holds the last refusal's reason afterwards.
    m_lastHint = verdict.hint;
    return Invalid;
}

AnswerValidator::Verdict AnswerValidator::Check(const QString &kind, const QString &text)
{
    // The record-file rule comes before any kind's own rule.
    if (const QString refusal = FieldRefusal(text); !refusal.isEmpty())
        return refuse(refusal);
    if (kind == QLatin1String("Q")) {
        // An empty choice box is accepted, so the answer can be cleared.
        if (text.size() > 1)
            return refuse(QStringLiteral("This box holds one character."));
        if (!text.isEmpty() && (text[0] < kFirstOption || text[0] > kLastOption))
            return refuse(QStringLiteral("Type the number of your answer, %1 to %2.")
                              .arg(kFirstOption)
                              .arg(kLastOption));
    } else if (kind == QLatin1String("N")) {
        return checkNumber(text);
    }
    // Any kind other than Q and N takes whatever the record-file rule allows.
    return {};
}
