// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/TrendPapers.h"

#include "content/ValueText.h"
#include "reports/TrendGeometry.h"

#include <QDate>
#include <QLocale>

namespace {

// A stored completion date back as a date; invalid when it cannot be read.
QDate dateOf(const QString &text)
{
    const QLocale locale;
    // Parses with the system locale's short date format, widening a two-digit year ("dd/MM/yy" to
    // "dd/MM/yyyy"), and falls back to two day-first formats.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString &f : {format, QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate date = QLocale::c().toDate(text.trimmed(), f);
        if (date.isValid())
            return date;
    }
    return {};
}

// Earlier dates first, unreadable dates last.
bool earlier(const QDate &a, const QDate &b)
{
    // A valid date sorts before an invalid one. Two invalid dates are not ordered, so neither is
    // earlier than the other.
    if (a.isValid() != b.isValid())
        return a.isValid();
    return a.isValid() && a < b;
}

} // namespace

// Assigns papers greedily, in stored order. Each value takes the free paper among 1 ..
// min(PaperTotal, 50) whose first score equals it numerically and whose date is earliest; an equal
// date keeps the lower index, since earlier is strict. If "80" is stored twice and papers 3 and 7
// both scored 80, with paper 7 dated earlier, the first value gets 7 and the second gets 3. A
// value with no free match gets 0.
QList<int> TrendPapers::match(const QStringList &stored, const LevelData &level)
{
    QList<int> papers;
    // Sized 51 so that paper numbers 1 .. 50 can index it directly.
    QList<bool> taken(51, false);
    for (const QString &value : stored) {
        const double v = NumberValue(value);
        int best = 0;
        QDate bestDate;
        for (int i = 1; i <= qMin(int(level.PaperTotal), 50); ++i) {
            const QString &score = level.FirstScores[i];
            if (taken[i] || score.isEmpty() || NumberValue(score) != v)
                continue;
            const QDate date = dateOf(level.CompletionDates[i]);
            if (best == 0 || earlier(date, bestDate)) {
                best = i;
                bestDate = date;
            }
        }
        if (best)
            taken[best] = true;
        papers.append(best);
    }
    return papers;
}

QStringList TrendPapers::pointTexts(const QStringList &stored, const LevelData &level)
{
    const QList<int> papers = match(stored, level);
    QStringList texts;
    // Uses the same last-20 window as plotValues. match still runs over every stored value, so
    // older values claim their papers before the plotted ones do.
    const qsizetype first = qMax<qsizetype>(0, stored.size() - TrendGeometry::kMaxPoints);
    for (qsizetype k = first; k < stored.size(); ++k) {
        const QString value = stored[k].trimmed() + QLatin1Char('%');
        const int i = papers[k];
        if (i == 0) {
            texts.append(value);
            continue;
        }
        QString text = QStringLiteral("%1 - Paper %2: %3")
                           .arg(level.TopicNames[(i - 1) / 5 + 1])
                           .arg((i - 1) % 5 + 1)
                           .arg(value);
        if (!level.CompletionDates[i].isEmpty())
            text += QStringLiteral(" on ") + level.CompletionDates[i];
        texts.append(text);
    }
    return texts;
}
