// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/LevelData.h"

#include <QStringList>

// Level data made by hand: scores given as "paper index=value" pairs.
inline LevelData MakeLevel(int topics, const QStringList &names, const QStringList &first = {},
                           const QStringList &second = {}, int papers = 50)
{
    LevelData level;
    level.TopicTotal = qint16(topics);
    level.PaperTotal = qint16(papers);
    // Names are 1-based: names[0] becomes topic 1, and the loop follows names.size(), not topics.
    for (int t = 1; t <= names.size(); ++t)
        level.TopicNames.set(t, names[t - 1]);
    auto fill = [](FieldList &list, const QStringList &pairs) {
        for (const QString &pair : pairs) {
            // Each pair must hold an '='; the left part is read as the paper index and the right
            // part kept as text, so "2=82.5" sets paper 2 to "82.5".
            const QStringList parts = pair.split(QLatin1Char('='));
            list.set(parts[0].toInt(), parts[1]);
        }
    };
    fill(level.FirstScores, first);
    fill(level.SecondScores, second);
    return level;
}

inline QStringList TopicNamesT(int topics)
{
    QStringList names;
    for (int t = 1; t <= topics; ++t)
        names << QStringLiteral("T%1").arg(t);
    return names;
}
