// SPDX-License-Identifier: GPL-3.0-or-later
// The figures by skill on the skills test course: three topics of five papers
// whose boxes name the skill they test. Per paper (boxes, marks 1 unless said):
//   101 Tenses x3, Articles x2 (2 marks each) | Tenses x2, a box without area
//   102 Tenses x2, Articles x2, Pronouns     103 Articles x4, Pronouns (2 marks)
//   104 Pronouns x3, Tenses                  105 Tenses, Articles, Question tags
//   106 Synonyms x3, Spelling x3   107 Synonyms x2, Spelling x3
//   108 Spelling x4   109 Synonyms x4   110 Synonyms, Spelling
//   111 Commas x3, Capitals x2   112 Commas x2, Capitals x3
//   113 Commas x2, Apostrophes x2   114 Capitals x2, Apostrophes   115 Commas, Capitals

#include "ReportTestLevels.h"
#include "content/AnswerCheck.h"
#include "reports/SkillFigures.h"
#include "reports/SkillSources.h"

#include <QtTest>

// Reads the course's skill tables once. Each data-driven test copies them, writes attempt results
// into the copy and into a fresh level, and then compares the SkillFigures computed from both
// through the text forms built below.
class TestSkillFigures : public QObject
{
    Q_OBJECT

    SkillPapers m_tables;

    // Gives one entry per character of the pattern: '+' gives a tick, '-' a cross and anything
    // else (such as '.') an empty entry. So "+-." gives three entries, and an empty pattern gives
    // none.
    static FieldList marksOf(const QString &pattern)
    {
        FieldList marks;
        for (const QChar c : pattern)
            marks.append(c == QLatin1Char('+')   ? kTick
                         : c == QLatin1Char('-') ? kCross
                                                 : QString());
        return marks;
    }

    // Results given as "paper:first" or "paper:first/second", each a '+' or
    // '-' per box; a marked attempt gets a score in the level data.
    void apply(const QStringList &results, LevelData &level, SkillPapers &papers) const
    {
        for (const QString &result : results) {
            const int key = result.section(QLatin1Char(':'), 0, 0).toInt();
            const QStringList attempts =
                result.section(QLatin1Char(':'), 1).split(QLatin1Char('/'));
            // Paper numbers start at 101, so "111:..." writes index 11, the index at which the
            // tables hold paper 111.
            const int i = key - 100;
            // Written back through set() once the attempts are filled in.
            SkillPaper paper = papers[i];
            paper.firstResults = marksOf(attempts[0]);
            // The scores are fixed values and the figures come from the tick and cross patterns.
            // The "102:" row below shows a paper that has a score but no marks adding no boxes.
            level.FirstScores.set(i, QStringLiteral("50"));
            // Only a result with a '/' has a second attempt, so a result without one leaves
            // secondResults and SecondScores as they were.
            if (attempts.size() > 1) {
                paper.secondResults = marksOf(attempts[1]);
                level.SecondScores.set(i, QStringLiteral("60"));
            }
            papers.set(i, paper);
        }
    }

    static QStringList areaTexts(const QList<SkillFigures::Area> &areas)
    {
        QStringList texts;
        for (const SkillFigures::Area &a : areas) {
            // Gives text such as "Commas 8: 50% +12.5%", where the gain is appended only when
            // gainFigure() is non-empty.
            QString text = QStringLiteral("%1 %2: %3").arg(a.name).arg(a.boxes).arg(a.figure());
            if (!a.gainFigure().isEmpty())
                text += QStringLiteral(" +") + a.gainFigure();
            texts << text;
        }
        return texts;
    }

    static QStringList suggestionTexts(const QList<SkillFigures::Suggestion> &suggestions)
    {
        QStringList texts;
        for (const SkillFigures::Suggestion &s : suggestions)
            texts << QStringLiteral("%1 %2 -> %3 take %4")
                         .arg(s.area, s.figure)
                         .arg(100 + s.paperIndex)
                         .arg(s.take);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Fifteen papers of level 2, in three topics of five. The figures tests below all start
        // from copies of these.
        m_tables = ReadSkillTables(2, 15);
        QCOMPARE(m_tables.size(), 15);
    }

    void tablesGiveEachBoxItsAreaAndMarks()
    {
        const SkillPaper &p101 = m_tables[1];
        // Eight boxes: three Tenses, two Articles, two more Tenses and one without an area, whose
        // area reads as empty.
        QCOMPARE(p101.boxCount(), 8);
        QCOMPARE(p101.areas.first(8), (QStringList{"Tenses", "Tenses", "Tenses", "Articles",
                                                   "Articles", "Tenses", "Tenses", ""}));
        QCOMPARE(p101.marks.first(8), (QStringList{"1", "1", "1", "2", "2", "1", "1", "1"}));
        QCOMPARE(m_tables[3].marks[5], QStringLiteral("2"));
        QCOMPARE(m_tables[15].areas.first(2), (QStringList{"Commas", "Capitals"}));
    }

    // A level whose tables are not in the program: papers without boxes.
    void missingTablesGiveNoBoxes()
    {
        // Level 3 has no tables, yet the list still holds fifteen papers, each with no boxes.
        const SkillPapers none = ReadSkillTables(3, 15);
        QCOMPARE(none.size(), 15);
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(none[i].boxCount(), 0);
    }

    void figures_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("practiseNext");

        // With nothing marked, every area in the topic's tables is listed at zero boxes, and
        // nothing is suggested.
        QTest::newRow("nothing marked: every area of the topic, none with enough boxes")
            << QStringList{} << 1
            << QStringList{"Tenses 0: not enough yet", "Articles 0: not enough yet",
                           "Pronouns 0: not enough yet", "Question tags 0: not enough yet"}
            << QStringList{};
        // The Tenses boxes of 101 read +,+,-,+,-, so 3 of 5 gives 60%. Articles has only 2 boxes,
        // under the five an area needs. The last '+' falls on the box without an area. Unmarked
        // 102 holds Tenses, so it is named.
        QTest::newRow("one paper: five Tenses boxes shown, two Articles boxes not, the box "
                      "without an area nowhere")
            << QStringList{"101:++-+-+-+"} << 1
            << QStringList{"Tenses 5: 60%", "Articles 2: not enough yet",
                           "Pronouns 0: not enough yet", "Question tags 0: not enough yet"}
            << QStringList{"Tenses 60% -> 102 take 1"};
        // In Articles, 101 gives + and - on 2-mark boxes and 103 gives four + on 1-mark boxes.
        // That is 2+4 of 2+2+4 marks, 75%, though 5 of 6 boxes are right.
        QTest::newRow("weighted by marks: Articles 6 of 8 marks, though 5 of 6 boxes")
            << QStringList{"101:+++-++++", "103:++++-"} << 1
            << QStringList{"Tenses 5: 100%", "Articles 6: 75%", "Pronouns 1: not enough yet",
                           "Question tags 0: not enough yet"}
            << QStringList{"Articles 75% -> 102 take 1"};
        // Commas and Capitals each get 3 of 5, and Commas, which 111 uses first, comes first. 113
        // is the first unmarked paper with Commas, and 114 the first with Capitals.
        QTest::newRow("ties keep the order the papers use the areas; an area without "
                      "marked boxes")
            << QStringList{"111:+-+-+", "112:-+++-"} << 3
            << QStringList{"Commas 5: 60%", "Capitals 5: 60%", "Apostrophes 0: not enough yet"}
            << QStringList{"Commas 60% -> 113 take 1", "Capitals 60% -> 114 take 1"};
        // Commas scores 1 of 3 in 111, 1 of 2 in 112, 1 of 2 in 113 and 1 of 1 in 115, so 4 of 8
        // gives 50%. With no paper open, 111 is named: it has two wrong Commas boxes against one
        // each in 112 and 113.
        QTest::newRow("every paper marked: the paper with most wrong boxes, for its second "
                      "attempt")
            << QStringList{"111:--+++", "112:+-+++", "113:-+--", "114:+-+", "115:++"} << 3
            << QStringList{"Commas 8: 50%", "Capitals 8: 87.5%", "Apostrophes 3: not enough yet"}
            << QStringList{"Commas 50% -> 111 take 2", "Capitals 87.5% -> 114 take 2"};
        // Box 1 of 111 goes from - to +, one of 8 Commas boxes, so the gain is +12.5%. 111 is then
        // passed over, and 112, the first paper with one wrong Commas box, is named.
        QTest::newRow("second attempt: only boxes wrong at the first count as gain; a paper "
                      "tried again gives way to one still open")
            << QStringList{"111:--+++/+-+++", "112:+-+++", "113:-+--", "114:+-+", "115:++"} << 3
            << QStringList{"Commas 8: 50% +12.5%", "Capitals 8: 87.5%",
                           "Apostrophes 3: not enough yet"}
            << QStringList{"Commas 50% -> 112 take 2", "Capitals 87.5% -> 114 take 2"};
        // Synonyms has 3 of 5 right and both wrong boxes put right, giving 60% +40%. Spelling has
        // 3 of 6 right, giving 50% +50%. Suggestions come lowest figure first, so Spelling leads.
        QTest::newRow("a second attempt right everywhere")
            << QStringList{"106:+-+-+-/++++++", "107:+-+-+/+++++"} << 2
            << QStringList{"Synonyms 5: 60% +40%", "Spelling 6: 50% +50%"}
            << QStringList{"Spelling 50% -> 108 take 1", "Synonyms 60% -> 109 take 1"};
        // 101 has only five marks for its eight boxes, so just three Tenses boxes and two Articles
        // boxes count. No area reaches five boxes, and nothing is named.
        QTest::newRow("boxes of a marked paper without their marks count for nothing")
            << QStringList{"101:++-+-", "102:"} << 1
            << QStringList{"Tenses 3: not enough yet", "Articles 2: not enough yet",
                           "Pronouns 0: not enough yet", "Question tags 0: not enough yet"}
            << QStringList{};
        QTest::newRow("every box right: nothing to practise")
            << QStringList{"106:++++++", "107:+++++"} << 2
            << QStringList{"Synonyms 5: 100%", "Spelling 6: 100%"} << QStringList{};
        // Synonyms has 5 of 10 right. Boxes 1 and 3 of 106 and box 1 of 107 are put right, so the
        // gain is 3 of 10, +30%. 106 has three wrong Synonyms boxes to 107's two, so it is named.
        QTest::newRow("every paper marked and tried again: the one with most wrong boxes")
            << QStringList{"106:---+++/+-++++", "107:--+++/+-+++", "108:++++", "109:++++", "110:++"}
            << 2 << QStringList{"Synonyms 10: 50% +30%", "Spelling 11: 100%"}
            << QStringList{"Synonyms 50% -> 106 take 2"};
    }

    void figures()
    {
        QFETCH(QStringList, results);
        QFETCH(int, topic);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, practiseNext);
        LevelData level = MakeLevel(3, {"Grammar", "Words", "Punctuation"}, {}, {}, 15);
        SkillPapers papers = m_tables;
        apply(results, level, papers);

        const SkillFigures f = SkillFigures::compute(level, papers);
        QCOMPARE(areaTexts(f.areas[topic]), areas);
        QCOMPARE(suggestionTexts(f.practiseNext[topic]), practiseNext);
        QList<int> named;
        for (const SkillFigures::Suggestion &s : f.practiseNext[topic])
            named << s.paperIndex;
        // Here practisePapers() matches the suggested papers in order, because no two suggestions
        // share a paper.
        QCOMPARE(f.practisePapers(topic), named);
    }

    // Two areas sent to one paper share its mark on the home page.
    void twoAreasOnOnePaper()
    {
        LevelData level = MakeLevel(3, {"Grammar", "Words", "Punctuation"}, {}, {}, 15);
        SkillPapers papers = m_tables;
        // Tenses has 4 of 6 boxes right (3 of 5 in 101 and one in 104), 66.7%. Articles has 2 of 4
        // marks in 101 and 1 of 4 in 103, 37.5%, so Articles comes first. Both areas point to 102.
        apply({"101:++-+-+-+", "103:-+--+", "104:---+"}, level, papers);
        const SkillFigures f = SkillFigures::compute(level, papers);
        QCOMPARE(suggestionTexts(f.practiseNext[1]),
                 (QStringList{"Articles 37.5% -> 102 take 1", "Tenses 66.7% -> 102 take 1"}));
        // The two suggestions of 102 name that paper only once.
        QCOMPARE(f.practisePapers(1), QList<int>{2});
        // Nothing in topic 3 is marked, so there are five empty entries, one per paper.
        QCOMPARE(f.practiseNextByPaper(3), QStringList(5));
        // For each paper, the areas sent to it in suggestion order, joined by ", ". The entry at
        // index 1 is paper 102.
        QCOMPARE(f.practiseNextByPaper(1), (QStringList{"", "Articles, Tenses", "", "", ""}));
    }

    void bars_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("gain");
        QTest::newRow("first attempt only") << QStringList{"111:+-+-+", "112:-+++-"} << 0.6 << 0.0;
        // The first attempts give Commas 4 of 8, 0.5. The two boxes of 111 put right add 2 of 8,
        // 0.25.
        QTest::newRow("second attempt adds its gain")
            << QStringList{"111:--+++/+++++", "112:+-+++", "113:-+--", "115:++"} << 0.5 << 0.25;
        // There are only three Commas boxes, so both fractions stay zero.
        QTest::newRow("under five boxes: no bar") << QStringList{"111:+-+-+"} << 0.0 << 0.0;
    }

    void bars()
    {
        QFETCH(QStringList, results);
        QFETCH(double, first);
        QFETCH(double, gain);
        LevelData level = MakeLevel(3, {"Grammar", "Words", "Punctuation"}, {}, {}, 15);
        SkillPapers papers = m_tables;
        apply(results, level, papers);
        // Commas is the first area of topic 3 in the tables.
        const SkillFigures::Area commas = SkillFigures::compute(level, papers).areas[3].first();
        QCOMPARE(commas.name, QStringLiteral("Commas"));
        QCOMPARE(commas.firstFraction(), first);
        QCOMPARE(commas.gainFraction(), gain);
    }

    void weakestOfTheCourse_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("weakest");
        QTest::newRow("nothing wrong, or too few boxes")
            << QStringList{"101:++++++++"} << QStringList{};
        // Synonyms (0 of 5) and Spelling (0 of 6) come before Tenses at 60%. Tenses comes before
        // Commas and Capitals, also at 60%, because topic 1 comes first. Only three are named.
        // Synonyms goes to 109, since 108 holds only Spelling.
        QTest::newRow("across topics, equals in topic order")
            << QStringList{"101:++-+-+-+", "106:------", "107:-----", "111:+-+-+", "112:-+++-"}
            << QStringList{"Synonyms 0% -> 109 take 1", "Spelling 0% -> 108 take 1",
                           "Tenses 60% -> 102 take 1"};
        QTest::newRow("fewer than three to name")
            << QStringList{"111:+-+-+", "112:-+++-"}
            << QStringList{"Commas 60% -> 113 take 1", "Capitals 60% -> 114 take 1"};
    }

    void weakestOfTheCourse()
    {
        QFETCH(QStringList, results);
        QFETCH(QStringList, weakest);
        LevelData level = MakeLevel(3, {"Grammar", "Words", "Punctuation"}, {}, {}, 15);
        SkillPapers papers = m_tables;
        apply(results, level, papers);
        const SkillFigures f = SkillFigures::compute(level, papers);
        QCOMPARE(suggestionTexts(f.weakest), weakest);
        for (const SkillFigures::Suggestion &s : f.weakest)
            QVERIFY(s.topic >= 1 && s.topic <= 3);
    }

    // A level of fewer topics than the papers' tables hold looks at its own topics only.
    void topicsPastTheLevelAreLeftAlone()
    {
        LevelData level = MakeLevel(2, {"Grammar", "Words"}, {}, {}, 10);
        SkillPapers papers = m_tables;
        // Paper 111 lies in topic 3, past the two-topic level, so its crosses make no figures.
        apply({"111:-----"}, level, papers);
        const SkillFigures f = SkillFigures::compute(level, papers);
        QVERIFY(f.areas[3].isEmpty());
        QVERIFY(f.weakest.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSkillFigures)
#include "tst_skillfigures.moc"
