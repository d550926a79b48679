// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SkillFigures.h"

#include "content/AnswerCheck.h"
#include "content/ValueText.h"

#include <algorithm>

namespace {

QString percentText(double part, double whole)
{
    return NumberText(RoundOneDecimal(part / whole * 100.0)) + QLatin1Char('%');
}

// Boxes of `area` in a paper; with `wrongOnly`, only those wrong at the first attempt.
int areaBoxes(const SkillPaper &paper, const QString &area, bool wrongOnly)
{
    int count = 0;
    for (int b = 1; b <= paper.boxCount(); ++b) {
        if (paper.areas[b] == area && (!wrongOnly || paper.firstResults[b] == kCross))
            ++count;
    }
    return count;
}

// The paper of the topic to practise an area on: the unmarked paper holding
// most of its boxes; failing that, the marked paper with most of its boxes
// wrong, one whose second attempt is still open before one already tried
// again. Among equals the earlier paper.
void choosePaper(SkillFigures::Suggestion &s, const LevelData &level, const SkillPapers &papers)
{
    int best = 0;
    int bestCount = 0;
    for (int j = 1; j <= 5; ++j) {
        const int i = (s.topic - 1) * 5 + j;
        if (!level.FirstScores[i].isEmpty())
            continue;
        const int count = areaBoxes(papers[i], s.area, false);
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    if (best) {
        s.paperIndex = best;
        s.take = 1;
        return;
    }
    QPair<int, int> bestRank{0, 0};
    for (int j = 1; j <= 5; ++j) {
        const int i = (s.topic - 1) * 5 + j;
        if (level.FirstScores[i].isEmpty())
            continue;
        const int wrong = areaBoxes(papers[i], s.area, true);
        const QPair<int, int> rank{level.SecondScores[i].isEmpty() ? 1 : 0, wrong};
        if (wrong > 0 && rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    s.paperIndex = best;
    s.take = 2;
}

// The `count` areas of lowest first-attempt figure among those with enough
// boxes and something wrong; among equals the one met first.
QList<SkillFigures::Suggestion> lowest(const QList<SkillFigures::Area> &areas, int count,
                                       const LevelData &level, const SkillPapers &papers)
{
    QList<SkillFigures::Area> candidates;
    for (const SkillFigures::Area &a : areas) {
        if (a.enough() && a.firstRight < a.marks)
            candidates.append(a);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SkillFigures::Area &x, const SkillFigures::Area &y) {
                         return x.firstRight * y.marks < y.firstRight * x.marks;
                     });
    QList<SkillFigures::Suggestion> result;
    for (const SkillFigures::Area &a : candidates.mid(0, count)) {
        SkillFigures::Suggestion s;
        s.topic = a.topic;
        s.area = a.name;
        s.figure = a.figure();
        choosePaper(s, level, papers);
        result.append(s);
    }
    return result;
}

} // namespace

double SkillFigures::Area::firstFraction() const
{
    return enough() ? firstRight / marks : 0.0;
}

double SkillFigures::Area::gainFraction() const
{
    return enough() ? secondGain / marks : 0.0;
}

QString SkillFigures::Area::figure() const
{
    return enough() ? percentText(firstRight, marks) : QStringLiteral("not enough yet");
}

QString SkillFigures::Area::gainFigure() const
{
    return enough() && secondGain > 0 ? percentText(secondGain, marks) : QString();
}

SkillFigures SkillFigures::compute(const LevelData &level, const SkillPapers &papers)
{
    SkillFigures f;
    const int topics = qBound(0, int(level.TopicTotal), kTopicSlots);
    QList<Area> all;
    for (int t = 1; t <= topics; ++t) {
        QList<Area> areas;
        auto areaOf = [&areas, t](const QString &name) -> Area & {
            for (Area &a : areas) {
                if (a.name == name)
                    return a;
            }
            areas.append(Area{t, name});
            return areas.last();
        };
        for (int j = 1; j <= 5; ++j) {
            const int i = (t - 1) * 5 + j;
            const SkillPaper &paper = papers[i];
            const bool firstMarked = !level.FirstScores[i].isEmpty();
            const bool secondMarked = !level.SecondScores[i].isEmpty();
            for (int b = 1; b <= paper.boxCount(); ++b) {
                const QString name = paper.areas[b].trimmed();
                if (name.isEmpty())
                    continue;
                Area &a = areaOf(name);
                // A box of a marked paper without its mark says nothing either way.
                const QString &first = paper.firstResults[b];
                if (!firstMarked || (first != kTick && first != kCross))
                    continue;
                const double marks = qMax(0, paper.marks[b].trimmed().toInt());
                a.boxes += 1;
                a.marks += marks;
                if (first == kTick) {
                    a.firstRight += marks;
                } else {
                    a.wrongBoxes += 1;
                    if (secondMarked && paper.secondResults[b] == kTick)
                        a.secondGain += marks;
                }
            }
        }
        f.areas.set(t, areas);
        f.practiseNext.set(t, lowest(areas, kPractiseNextPerTopic, level, papers));
        all.append(areas);
    }
    f.weakest = lowest(all, kWeakestOfCourse, level, papers);
    return f;
}

QList<int> SkillFigures::practisePapers(int topic) const
{
    QList<int> indexes;
    for (const Suggestion &s : practiseNext[topic]) {
        if (s.paperIndex && !indexes.contains(s.paperIndex))
            indexes.append(s.paperIndex);
    }
    return indexes;
}

bool SkillFigures::anyAreaShown() const
{
    for (int t = 1; t <= areas.size(); ++t) {
        for (const Area &a : areas[t]) {
            if (a.enough())
                return true;
        }
    }
    return false;
}

QStringList SkillFigures::practiseNextByPaper(int topic) const
{
    QStringList areasOfPaper(5);
    for (const Suggestion &s : practiseNext[topic]) {
        const int j = s.paperInTopic();
        if (s.paperIndex && (s.paperIndex - 1) / 5 + 1 == topic) {
            QString &text = areasOfPaper[j - 1];
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + s.area;
        }
    }
    return areasOfPaper;
}
