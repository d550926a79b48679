// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/LevelData.h"
#include "content/OneBasedList.h"
#include "reports/SkillSources.h"

#include <QList>
#include <QString>

// The results of a level by skill: for every topic and each of its areas, how
// many of the area's marks in the topic's marked papers were right at the
// first attempt and how many of the rest were put right at the second, and
// which areas to practise next with the paper to practise them on. Computed
// from the level data, the course's areas and the stored box marks alone.
struct SkillFigures
{
    static constexpr int kTopicSlots = 10;
    // Below this many boxes an area's figure says too little to show.
    static constexpr int kEnoughBoxes = 5;
    static constexpr int kPractiseNextPerTopic = 2;
    static constexpr int kWeakestOfCourse = 3;

    struct Area
    {
        int topic = 0;
        QString name;
        int boxes = 0;         // boxes of the area in the topic's marked papers
        int wrongBoxes = 0;    // of those, boxes wrong at the first attempt
        double marks = 0;      // the marks of those boxes
        double firstRight = 0; // marks right at the first attempt
        double secondGain = 0; // marks wrong at the first attempt and right at the second

        bool enough() const { return boxes >= kEnoughBoxes && marks > 0; }
        // Shares of the area's marks, 0 .. 1; 0 while there are not enough boxes.
        double firstFraction() const;
        double gainFraction() const;
        // "62.5%", or "not enough yet" below five boxes.
        QString figure() const;
        // The second attempt's gain as "12.5%"; empty when there is none to show.
        QString gainFigure() const;
    };

    // One "Practise next" line: an area and the paper to practise it on.
    struct Suggestion
    {
        int topic = 0;
        QString area;
        QString figure;     // the area's first-attempt figure, "40%"
        int paperIndex = 0; // 0 when no paper of the topic can help
        int take = 1;       // 1: a paper not yet marked; 2: its second attempt
        int paperInTopic() const { return paperIndex ? (paperIndex - 1) % 5 + 1 : 0; }
        bool operator==(const Suggestion &other) const = default;
    };

    // Per topic 1 .. 10, its areas in the order the topic's papers first use them.
    OneBasedList<QList<Area>> areas{OneBasedList<QList<Area>>(kTopicSlots)};
    // Per topic, the two areas of lowest first-attempt figure.
    OneBasedList<QList<Suggestion>> practiseNext{OneBasedList<QList<Suggestion>>(kTopicSlots)};
    // The three weakest areas of the whole level.
    QList<Suggestion> weakest;

    static SkillFigures compute(const LevelData &level, const SkillPapers &papers);

    // True when an area of some topic has enough boxes for its figure.
    bool anyAreaShown() const;
    // The paper indexes the topic's "Practise next" lines name.
    QList<int> practisePapers(int topic) const;
    // For each of the topic's five papers, the areas its "Practise next" lines
    // name it for ("Tenses, Articles"), empty for a paper not named.
    QStringList practiseNextByPaper(int topic) const;
};
