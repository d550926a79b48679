// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTestLevels.h"
#include "reports/ResultsCard.h"

#include <QTest>

// Qt Test cases for the text layout of ResultsCard: zone columns, the built line list, the
// optional skills part, paper line text and the split into pages. Each slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class TestResultsCard : public QObject
{
    Q_OBJECT

private slots:
    void zoneColumns_data();
    void zoneColumns();
    void lines();
    void skillsPart_data();
    void skillsPart();
    void rulesSpanTheirColumns();
    void paperLineText_data();
    void paperLineText();
    void tenTopics();
    void pages_data();
    void pages();
};

// Each row pairs a line's items with the column where each item starts. Zones are 14 columns wide,
// and an item starts at the first zone boundary its predecessor has not passed. Example:
// "123456789012345" starts at 14 and ends at 29, so "x" skips 28 and starts at 42, and "y" follows
// at 56. A 14-character item ends exactly on 28, so the next item may start there. Empty items
// still take up their zone.
void TestResultsCard::zoneColumns_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("title") << QStringList{" ", "Quorvane English"} << QList<int>{0, 14};
    QTest::newRow("header line 1")
        << QStringList{" ", "Papers", " ", "First take", "Time taken", "Date", " ", "Second take"}
        << QList<int>{0, 14, 28, 42, 56, 70, 84, 98};
    QTest::newRow("header line 2")
        << QStringList{" ", " ", " ", "score", " ", " ", " ", "score"}
        << QList<int>{0, 14, 28, 42, 56, 70, 84, 98};
    QTest::newRow("unmarked paper: empty items keep their zones")
        << QStringList{" ", "Paper 3", " ", "%", "", "", " ", "%"}
        << QList<int>{0, 14, 28, 42, 56, 70, 84, 98};
    QTest::newRow("item filling its zone exactly") << QStringList{" ", "12345678901234", "x"}
                                                   << QList<int>{0, 14, 28};
    QTest::newRow("wider item pushes the rest one zone")
        << QStringList{" ", "123456789012345", "x", "y"} << QList<int>{0, 14, 42, 56};
    QTest::newRow("rule") << QStringList{" ", QString(128, QLatin1Char('-'))} << QList<int>{0, 14};
}

void TestResultsCard::zoneColumns()
{
    QFETCH(QStringList, items);
    // QTEST compares the computed columns with the "columns" cell of the current row.
    QTEST(ResultsCard::zoneColumns(items), "columns");
}

// Checks the whole line list built for a level with a single topic named Grammar.
void TestResultsCard::lines()
{
    const ResultsCard card = ResultsCard::build(MakeLevel(1, {"Grammar"}), "Quorvane English");
    using Line = ResultsCard::Line;
    // A rule of 98 dashes starts in the zone at 14 and ends at 112, which is the last zone's start
    // (98) plus one zone width.
    const QString rule(98, QLatin1Char('-'));
    // Five free-standing title lines come first. Then come seven lines marked keepWithNext (two
    // blanks, heading, rule, two header lines, rule), so the block stays with the first paper
    // line. Five unmarked paper lines follow, with empty strings where no time or date is set.
    const QList<Line> expected{
        {{}, false},
        {{}, false},
        {{" ", "Quorvane English"}, false},
        {{}, false},
        {{}, false},
        {{}, true},
        {{}, true},
        {{" ", "Grammar"}, true},
        {{" ", rule}, true},
        {{" ", "Papers", " ", "First take", "Time taken", "Date", " ", "Second take"}, true},
        {{" ", " ", " ", "score", " ", " ", " ", "score"}, true},
        {{" ", rule}, true},
        {{" ", "Paper 1", " ", "%", "", "", " ", "%"}, false},
        {{" ", "Paper 2", " ", "%", "", "", " ", "%"}, false},
        {{" ", "Paper 3", " ", "%", "", "", " ", "%"}, false},
        {{" ", "Paper 4", " ", "%", "", "", " ", "%"}, false},
        {{" ", "Paper 5", " ", "%", "", "", " ", "%"}, false},
    };
    QCOMPARE(card.lines, expected);
}

void TestResultsCard::skillsPart_data()
{
    // Judging by the expected lines, the first Suggestion field picks the topic by its 1-based
    // index: 1 gives Grammar and 2 gives Words. The third field is printed as the figure.
    QTest::addColumn<QList<SkillFigures::Suggestion>>("weakest");
    QTest::addColumn<bool>("anyShown");
    QTest::addColumn<QStringList>("lines");
    using S = SkillFigures::Suggestion;
    QTest::newRow("three weakest areas, figure first")
        << QList<S>{{2, "Spelling", "40%", 7, 1},
                    {1, "Tenses", "55.6%", 2, 1},
                    {2, "Synonyms", "60%", 6, 2}}
        << true
        << QStringList{"              40%           Spelling (Words)",
                       "              55.6%         Tenses (Grammar)",
                       "              60%           Synonyms (Words)"};
    // With weakest empty, anyShown chooses the message: "not enough yet" when false and "nothing
    // wrong so far" when true.
    QTest::newRow("no area with enough boxes")
        << QList<S>{} << false << QStringList{"              not enough yet"};
    QTest::newRow("nothing wrong")
        << QList<S>{} << true << QStringList{"              nothing wrong so far"};
}

// After the paper lines: the heading, a rule, and a line per area.
void TestResultsCard::skillsPart()
{
    QFETCH(QList<SkillFigures::Suggestion>, weakest);
    QFETCH(bool, anyShown);
    QFETCH(QStringList, lines);
    const LevelData level = MakeLevel(2, {"Grammar", "Words"});
    SkillFigures skills;
    skills.weakest = weakest;
    // Putting one entry into areas is how a row with anyShown set turns the empty-weakest message
    // into "nothing wrong so far".
    if (anyShown)
        skills.areas.set(1, {SkillFigures::Area{1, "Tenses", 9, 0, 9, 9, 0}});
    const ResultsCard without = ResultsCard::build(level, "Title");
    const ResultsCard card = ResultsCard::build(level, "Title", &skills);
    // Passing skills must leave every line of the card without skills unchanged, so the skills
    // part is only ever appended.
    QCOMPARE(card.lines.mid(0, without.lines.size()), without.lines);
    QStringList part;
    for (const ResultsCard::Line &line : card.lines.mid(without.lines.size()))
        part << ResultsCard::lineText(line);
    // The part opens with two blanks, the heading and a 98-dash rule. Each text line is pushed one
    // 14-space zone to the right.
    QCOMPARE(part.mid(0, 4), (QStringList{"", "", "              Skills to practise",
                                          "              " + QString(98, QLatin1Char('-'))}));
    QCOMPARE(part.mid(4), lines);
    // The heading stays on the page of the line after its rule.
    for (int k = 0; k < 4; ++k)
        QVERIFY(card.lines[without.lines.size() + k].keepWithNext);
    // The last area line must be free, so a page may end after it.
    QVERIFY(!card.lines.last().keepWithNext);
}

// The rules start where the table starts and end where its last zone ends;
// every heading fits its zone, so none pushes the next one along.
void TestResultsCard::rulesSpanTheirColumns()
{
    // Indexes 9 and 10 hold the two header lines, and 8 and 11 hold the rules around them,
    // matching the layout checked in lines().
    const ResultsCard card = ResultsCard::build(MakeLevel(1, {"Grammar"}), "Quorvane English");
    const QList<int> zones{0, 14, 28, 42, 56, 70, 84, 98};
    for (int n : {9, 10}) {
        const ResultsCard::Line &heading = card.lines[n];
        QCOMPARE(ResultsCard::zoneColumns(heading.items), zones);
        for (const QString &item : heading.items)
            QVERIFY2(item.size() <= ResultsCard::kZoneWidth, qPrintable(item));
    }
    for (int n : {8, 11}) {
        const ResultsCard::Line &rule = card.lines[n];
        QVERIFY(rule.items[1].count(QLatin1Char('-')) == rule.items[1].size());
        const int start = ResultsCard::zoneColumns(rule.items)[1];
        QCOMPARE(start, zones[1]);
        // Example: the rule starts at 14 with 98 dashes and ends at 112, which is 98 + kZoneWidth.
        // Its rendered text therefore has to be kColumns long.
        QCOMPARE(start + int(rule.items[1].size()), zones.last() + ResultsCard::kZoneWidth);
        QCOMPARE(ResultsCard::lineText(rule).size(), ResultsCard::kColumns);
    }
}

// A set score is followed by "%", and an empty score leaves the "%" on its own. Time and date fill
// the zones at 56 and 70, and the second take goes at 98.
void TestResultsCard::paperLineText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("first take only")
        << "87.5" << "0:12:30" << "30/12/2005" << ""
        << "              Paper 1                     87.5%         0:12:30       30/12/2005"
           "                  %";
    // Empty trailing items add no padding, so the unmarked line ends at the second "%". The first
    // "%" ends at column 43, so padding up to 98 needs 98 − 43 = 55 spaces.
    QTest::newRow("unmarked") << "" << "" << "" << ""
                              << QStringLiteral("              Paper 1                     %")
                                     + QString(98 - 43, QLatin1Char(' ')) + QLatin1Char('%');
    QTest::newRow("both takes") << "100" << "1:2:3" << "1/2/2024" << "95.5"
                                << "              Paper 1                     100%"
                                   "          1:2:3         1/2/2024                    95.5%";
}

void TestResultsCard::paperLineText()
{
    QFETCH(QString, first);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(QString, second);
    LevelData level = MakeLevel(1, {"Grammar"});
    level.FirstScores.set(1, first);
    level.TimesTaken.set(1, time);
    level.CompletionDates.set(1, date);
    level.SecondScores.set(1, second);
    const ResultsCard card = ResultsCard::build(level, "Title");
    // Index 12 is the first paper line of a one-topic card: five title lines plus the seven-line
    // block.
    QTEST(ResultsCard::lineText(card.lines[12]), "text");
}

void TestResultsCard::tenTopics()
{
    const ResultsCard card = ResultsCard::build(MakeLevel(10, TopicNamesT(10)), "Title");
    // There are 5 title lines plus, for each topic, a 7-line block and 5 papers: 5 + 10 × 12 =
    // 125.
    QCOMPARE(card.lines.size(), 5 + 10 * (7 + 5));
    int paperLines = 0;
    int headings = 0;
    for (const ResultsCard::Line &line : card.lines) {
        if (line.items.size() == 8 && line.items[1].startsWith(QLatin1String("Paper ")))
            QCOMPARE(line.items[1], QStringLiteral("Paper %1").arg(++paperLines % 5 ? paperLines % 5 : 5));
        // A heading counts only when it is the next one in order, so T1 to T10 must appear in
        // sequence.
        if (line.items.size() == 2 && line.items[1] == QStringLiteral("T%1").arg(headings + 1))
            ++headings;
    }
    QCOMPARE(paperLines, 50);
    QCOMPARE(headings, 10);
}

void TestResultsCard::pages_data()
{
    QTest::addColumn<int>("topics");
    QTest::addColumn<int>("perPage");
    // 13 rows just fit a topic block with its five papers (7 + 5 = 12). 5 rows are fewer than the
    // 7-line block itself.
    QTest::newRow("one page") << 10 << 200;
    QTest::newRow("A4-like pages") << 10 << 60;
    QTest::newRow("short pages") << 10 << 13;
    QTest::newRow("pages shorter than a heading block") << 3 << 5;
}

void TestResultsCard::pages()
{
    QFETCH(int, topics);
    QFETCH(int, perPage);
    const ResultsCard card = ResultsCard::build(MakeLevel(topics, TopicNamesT(topics)), "Title");
    // pages returns, for each page, the indexes of the card lines printed on it.
    const QList<QList<int>> pages = card.pages(perPage);

    QList<int> printed;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<int> &page = pages[p];
        QVERIFY(!page.isEmpty());
        QVERIFY(page.size() <= perPage);
        // A 7-line block plus its first paper line needs 8 rows; on shorter pages the block has to
        // be split.
        if (perPage >= 8)
            QVERIFY2(!card.lines[page.last()].keepWithNext, "heading block split from its paper");
        // No page after the first may open with a blank line.
        if (p > 0)
            QVERIFY(!card.lines[page.first()].items.isEmpty());
        printed += page;
    }
    // Every line with text appears once, in order; only blank lines may be left out.
    QList<int> withText;
    for (int n = 0; n < card.lines.size(); ++n)
        if (!card.lines[n].items.isEmpty())
            withText << n;
    QList<int> printedWithText;
    for (int n : printed)
        if (!card.lines[n].items.isEmpty())
            printedWithText << n;
    // Blank lines may be dropped, but every line with text must be printed exactly once and in
    // order.
    QCOMPARE(printedWithText, withText);
    QVERIFY(std::is_sorted(printed.begin(), printed.end()));
    // When every line fits on one page, no further page may be produced.
    if (perPage >= card.lines.size())
        QCOMPARE(pages.size(), 1);
}

QTEST_GUILESS_MAIN(TestResultsCard)
#include "tst_resultscard.moc"
