// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LevelData.h"

#include "content/ResultsStore.h"
#include "content/ValueText.h"

namespace {

// Percentages written under another locale ("7,5" under en_GB) are shown in
// the current locale's form, so that a page never mixes the two.
FieldList ShownPercentages(const FieldList &stored)
{
    FieldList shown = stored;
    for (int i = 1; i <= shown.size(); ++i) {
        if (IsNumericText(shown[i]))
            shown.set(i, NumberText(NumberValue(shown[i])));
    }
    return shown;
}

} // namespace

LevelData ReadLevelData(const QString &folder, const ProductConfig &config, int level,
                        const QString &code, const LevelData &previous)
{
    LevelData data = previous;
    if (level >= 1 && level <= ProductConfig::kLevels) {
        data.TopicTotal = config.topicCount(level);
        data.PaperTotal = config.paperCount(level);
        data.TopicNames = config.topicNamesOf(level);
    }
    const MarksRecords marks =
        ReadMarks(ResultsFilePath(folder, ResultsFile::Marks, level, code), data.PaperTotal);
    data.FirstScores = ShownPercentages(marks.FirstScores);
    data.SecondScores = ShownPercentages(marks.SecondScores);
    data.TimesTaken = marks.TimesTaken;
    data.CompletionDates = marks.CompletionDates;
    return data;
}
