// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseTotals.h"

#include <QStringList>

namespace {

// The totals are compared with the delivered size only when exactly this many topics are present.
constexpr int kDeliveredTopics = 10;

} // namespace

CourseTotals::CourseTotals(const Course &course)
{
    topics = course.topics.size();
    for (const Topic &topic : course.topics) {
        for (const Paper &paper : topic.papers) {
            ++papers;
            // Boxes of this paper alone, used to keep the largest box count of any paper in
            // largestPaper.
            int paperBoxes = 0;
            for (const Page &page : paper.pages) {
                ++pages;
                for (const Box &box : page.boxes) {
                    ++boxes;
                    ++paperBoxes;
                    marks += box.marks;
                    // Kinds Q, T and M each have their own counter; a box of any other kind counts
                    // only in boxes and marks.
                    if (box.kind == QLatin1Char('Q'))
                        ++choiceBoxes;
                    else if (box.kind == QLatin1Char('T'))
                        ++textBoxes;
                    else if (box.kind == QLatin1Char('M'))
                        ++alternativeBoxes;
                }
            }
            largestPaper = qMax(largestPaper, paperBoxes);
        }
    }
}

QString CourseTotals::deliveredMismatch() const
{
    // With fewer topics, the result is always empty, so a partly written course never mismatches.
    if (topics != kDeliveredTopics)
        return {};
    struct Expected
    {
        const char *what;
        int have;
        int want;
    };
    // T and M boxes are compared together, and 800 + 1150 = 1950 matches the expected box total.
    const Expected expected[] = {
        {"papers", papers, 50},
        {"pages", pages, 740},
        {"answer boxes", boxes, 1950},
        {"boxes of kind Q", choiceBoxes, 800},
        {"typed boxes (kind T or M)", textBoxes + alternativeBoxes, 1150},
    };
    QStringList differences;
    for (const Expected &e : expected) {
        if (e.have != e.want)
            differences.append(QStringLiteral("%1 %2 instead of %3")
                                   .arg(QLatin1String(e.what))
                                   .arg(e.have)
                                   .arg(e.want));
    }
    // Joined as, for example, "pages 739 instead of 740, answer boxes 1948 instead of 1950".
    return differences.join(QStringLiteral(", "));
}

QString CourseTotals::summary() const
{
    // Picks the singular only for exactly 1: "1 topic", but "0 topics" and "3 topics".
    const auto counted = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    return QStringLiteral("%1, %2, %3, %4 (Q %5, T %6, M %7), %8, at most %9 in a paper")
        .arg(counted(topics, "topic", "topics"), counted(papers, "paper", "papers"),
             counted(pages, "page", "pages"), counted(boxes, "answer box", "answer boxes"))
        .arg(choiceBoxes)
        .arg(textBoxes)
        .arg(alternativeBoxes)
        .arg(counted(marks, "mark", "marks"), counted(largestPaper, "box", "boxes"));
}
