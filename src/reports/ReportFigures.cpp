// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportFigures.h"

#include "content/ValueText.h"

namespace {

// The topic that never counts as weakest or strongest.
const QString kMockExamination = QStringLiteral("Mock Examination");

// Empty, not "-", when nothing is tallied; e.g. sum 187.5 over count 3 gives 62.5, passed through
// RoundOneDecimal and NumberText, then "%".
QString markText(double sum, double count)
{
    return count > 0 ? NumberText(RoundOneDecimal(sum / count)) + QLatin1Char('%') : QString();
}

} // namespace

QString ReportFigures::averageText(double sum, double count)
{
    // Unlike markText, a count below 1 yields "-", so a summary value is never left blank.
    return count < 1 ? QStringLiteral("-") : markText(sum, count);
}

ReportFigures::Row ReportFigures::topicRow(const QString &name, const Tally &tally)
{
    Row row;
    row.name = name;
    row.firstMark = markText(tally.firstSum, tally.firstCount);
    row.secondMark = markText(tally.secondSum, tally.secondCount);
    // The fraction is the average percentage over 100; e.g. sum 150 over count 2 gives 75, so
    // 0.75. It is 0 with no scores.
    row.firstFraction = tally.firstCount > 0 ? tally.firstSum / tally.firstCount / 100.0 : 0.0;
    row.secondFraction = tally.secondCount > 0 ? tally.secondSum / tally.secondCount / 100.0 : 0.0;
    return row;
}

ReportFigures ReportFigures::compute(const LevelData &level)
{
    ReportFigures f;
    // TopicTotal is clamped to 0 .. 10, so a larger or negative total cannot index past the ten
    // slots.
    const int topics = qBound(0, int(level.TopicTotal), kTopicSlots);

    for (int t = 1; t <= topics; ++t) {
        Tally tally;
        for (int j = 1; j <= 5; ++j) {
            // Each topic owns five consecutive score slots, counted from 1: topic 2 reads slots 6
            // to 10. An empty string means no score was stored.
            const int i = (t - 1) * 5 + j;
            if (!level.FirstScores[i].isEmpty()) {
                tally.firstCount += 1;
                tally.firstSum += NumberValue(level.FirstScores[i]);
            }
            if (!level.SecondScores[i].isEmpty()) {
                tally.secondCount += 1;
                tally.secondSum += NumberValue(level.SecondScores[i]);
            }
        }
        // Slots past `topics` keep their all-zero tallies.
        f.tallies.set(t, tally);
    }

    // Rows are made for all ten slots, so hidden slots still get a name and zero bars; only slots
    // within TopicTotal are marked visible.
    for (int t = 1; t <= kTopicSlots; ++t) {
        Row row = topicRow(level.TopicNames[t], f.tallies[t]);
        row.visible = t <= level.TopicTotal;
        f.rows.set(t, row);
    }

    for (int t = 1; t <= kTopicSlots; ++t) {
        const Tally &tally = f.tallies[t];
        f.firstSumTotal += tally.firstSum;
        f.secondSumTotal += tally.secondSum;
        f.firstCountTotal = qint16(f.firstCountTotal + qint16(tally.firstCount));
        f.secondCountTotal = qint16(f.secondCountTotal + qint16(tally.secondCount));
    }
    f.OScore1 = averageText(f.firstSumTotal, f.firstCountTotal);
    f.OScore2 = averageText(f.secondSumTotal, f.secondCountTotal);
    // The count is of first-attempt scores over the level's paper total, e.g. "12 / 50".
    f.PCNum = QString::number(f.firstCountTotal) + QStringLiteral(" / ")
              + QString::number(level.PaperTotal);

    for (int t = 1; t <= topics; ++t) {
        Tally tally = f.tallies[t];
        // Both attempts are pooled score by score, not averaged per attempt: first 80, second 60
        // and 70 give 210 / 3 = 70. A topic with only second-attempt scores gets 0.
        if (tally.firstCount > 0 && tally.secondCount > 0)
            tally.combined = (tally.secondSum + tally.firstSum) / (tally.secondCount + tally.firstCount);
        else if (tally.firstCount > 0)
            tally.combined = tally.firstSum / tally.firstCount;
        else
            tally.combined = 0;
        // This counts every topic with a first-attempt score, Mock Examination included.
        if (tally.firstCount > 0)
            ++f.attemptedTopics;
        f.tallies.set(t, tally);
    }

    // Among equals the later topic wins, for the weakest and the strongest alike.
    if (f.attemptedTopics >= 2) {
        // Only topics with first-attempt scores take part, and Mock Examination is skipped. If
        // just one other topic qualifies, it is named both weakest and strongest.
        for (int t = 1; t <= topics; ++t) {
            const Tally &tally = f.tallies[t];
            if (tally.firstCount <= 0 || level.TopicNames[t] == kMockExamination)
                continue;
            // The <= and >= let a later topic with an equal combined score replace the earlier
            // one.
            if (f.weakestTopic == 0 || tally.combined <= f.tallies[f.weakestTopic].combined)
                f.weakestTopic = t;
            if (f.strongestTopic == 0 || tally.combined >= f.tallies[f.strongestTopic].combined)
                f.strongestTopic = t;
        }
    }
    // The name gets a leading space; with no topic named the text is "-".
    f.WT = f.weakestTopic ? QLatin1Char(' ') + level.TopicNames[f.weakestTopic] : QStringLiteral("-");
    f.ST = f.strongestTopic ? QLatin1Char(' ') + level.TopicNames[f.strongestTopic] : QStringLiteral("-");
    return f;
}
