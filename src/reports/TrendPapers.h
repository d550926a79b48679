// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/LevelData.h"

#include <QList>
#include <QString>
#include <QStringList>

// What each point of the trend plot stands for. The trend record holds only
// the percentages, in the order the papers were marked; each paper is marked
// once at the first attempt, so the values are matched to the papers whose
// first-attempt percentage they equal, the earlier date first. Papers of equal
// percentage marked on the same day cannot be told apart and are taken in
// paper order.
struct TrendPapers
{
    // For every stored value, the paper index it belongs to, or 0.
    static QList<int> match(const QStringList &stored, const LevelData &level);
    // The texts of the plotted points (the last 20 values), oldest first:
    // "Grammar - Paper 2: 80% on 5/3/2024", or "80%" for a value of no known paper.
    static QStringList pointTexts(const QStringList &stored, const LevelData &level);
};
