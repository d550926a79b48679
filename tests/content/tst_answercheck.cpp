// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AnswerCheck.h"

#include <QLocale>
#include <QtTest>

// Table-driven tests of the answer checks: single boxes by kind letter, list and group boxes,
// suggestions, splitting alternatives and scoring a paper.
class TestAnswerCheck : public QObject
{
    Q_OBJECT

private slots:
    // The C locale keeps the numeric rows, such as "2.50" against "2.5", independent of the
    // machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void checkAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mark");
        // Expected marks are the tick and cross strings; an empty string means the kind is not
        // recognised.
        const QString R = kTick, W = kCross;
        // For T, surrounding spaces are trimmed and case is ignored, but a tab is not trimmed and
        // a comma makes the answer wrong.
        QTest::newRow("T spaces around") << " although " << "Although" << "T" << R;
        QTest::newRow("T capitals") << "ALTHOUGH" << "Although" << "T" << R;
        QTest::newRow("T with comma") << "although," << "Although" << "T" << W;
        QTest::newRow("T tab is not trimmed") << "\talthough" << "Although" << "T" << W;
        QTest::newRow("T punctuation answer") << ";" << ";" << "T" << R;
        QTest::newRow("Q right") << "3" << "3" << "Q" << R;
        QTest::newRow("Q wrong") << "4" << "3" << "Q" << W;
        QTest::newRow("Q empty") << "" << "3" << "Q" << W;
        // L answers compare like T: case-insensitive, with the trailing space trimmed.
        QTest::newRow("L like T") << "A Long Answer " << "a long answer" << "L" << R;
        // N compares as numbers, so "2.50" equals "2.5"; a word or an empty answer is wrong.
        QTest::newRow("N trailing zero") << "2.50" << "2.5" << "N" << R;
        QTest::newRow("N spaces") << " 2.5 " << "2.5" << "N" << R;
        QTest::newRow("N word") << "two" << "2.5" << "N" << W;
        QTest::newRow("N empty") << "" << "2.5" << "N" << W;
        QTest::newRow("F plain") << "11/2" << "11/2" << "F" << R;
        // For F, every space is dropped, so "1 1/2" matches "11/2".
        QTest::newRow("F inner space dropped") << "1 1/2" << "11/2" << "F" << R;
        QTest::newRow("F spaced slash") << "11 / 2" << "11/2" << "F" << R;
        // For X, runs of spaces collapse and spaces around the slash go, but the space between the
        // whole number and the fraction must stay.
        QTest::newRow("X two spaces") << "2  3/7" << "2 3/7" << "X" << R;
        QTest::newRow("X spaced") << "2 3 / 7" << "2 3/7" << "X" << R;
        QTest::newRow("X no space") << "23/7" << "2 3/7" << "X" << W;
        // R is case-sensitive, and kind letters themselves are matched case-sensitively: "q" is
        // unknown.
        QTest::newRow("R case counts") << "A B" << "a b" << "R" << W;
        QTest::newRow("unknown kind") << "anything" << "anything" << "Z" << QString();
        QTest::newRow("lower-case kind is unknown") << "3" << "3" << "q" << QString();
    }
    void checkAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(QString, kind);
        QFETCH(QString, mark);
        QCOMPARE(CheckAnswer(answer, expected, kind), mark);
    }

    void checkListAnswer_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("marks");
        const QString R = kTick, W = kCross;
        // An M key lists alternatives after a leading ';'. Any one of them matches, ignoring case
        // and trailing spaces.
        const QStringList m{";that;which"};
        QTest::newRow("M capitals") << QStringList{"Which"} << m << QStringList{R};
        QTest::newRow("M trailing space") << QStringList{"that "} << m << QStringList{R};
        QTest::newRow("M wrong") << QStringList{"what"} << m << QStringList{W};
        QTest::newRow("M empty") << QStringList{""} << m << QStringList{W};
        // A G group is its head key followed by " " continuation boxes. Each alternative counts
        // once across the group, so a repeated "red" or "green" is crossed, as is an empty box.
        const QStringList group{";red;green;blue", " ", " "};
        QTest::newRow("G red red blue") << QStringList{"red", "red", "blue"} << group
                                        << QStringList{R, W, R};
        QTest::newRow("G empty green green") << QStringList{"", "green", "green"} << group
                                             << QStringList{W, R, W};
        QTest::newRow("G empty continuation") << QStringList{"red", "", "blue"} << group
                                              << QStringList{R, W, R};
        // Here the group head is box 2, after an ordinary box. Box 1's mark is empty, so the loop
        // below skips it.
        QTest::newRow("G after another box")
            << QStringList{"x", "red", "blue"} << QStringList{"x", ";red;blue", " "}
            << QStringList{QString(), R, R};
    }
    void checkListAnswer()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, marks);
        const FieldList a = FieldList::fromList(answers);
        const FieldList e = FieldList::fromList(expected);
        // Boxes are numbered from 1, while marks come from a 0-based list; empty marks mean "not
        // checked".
        for (int i = 1; i <= a.size(); ++i) {
            if (marks[i - 1].isEmpty())
                continue;
            QCOMPARE(CheckListAnswer(a, e, FieldList(), i), marks[i - 1]);
        }
    }

    void suggestAnswer_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("suggestion");
        // With box 2 holding "green", the first unmatched box gets the first unused alternative
        // (red) and the next unmatched box the second (blue); with nothing used, box 2 gets
        // "green".
        QTest::newRow("head gets the first unused") << QStringList{"x", "green", "y"} << 1 << "red";
        QTest::newRow("third box gets the second unused") << QStringList{"x", "green", "y"} << 3
                                                          << "blue";
        QTest::newRow("second box") << QStringList{"x", "y", "z"} << 2 << "green";
        QTest::newRow("empty head still gets a model answer") << QStringList{"", "green", "y"}
                                                              << 1 << "red";
        // When every alternative is already used, the suggestion is empty.
        QTest::newRow("all used") << QStringList{"red", "green", "blue"} << 3 << "";
    }
    void suggestAnswer()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, index);
        QFETCH(QString, suggestion);
        const FieldList expected{";red;green;blue", " ", " "};
        QCOMPARE(SuggestAnswer(FieldList::fromList(answers), expected, FieldList(), index),
                 suggestion);
    }

    void splitAlternativesKeepsText()
    {
        // The leading ';' is dropped and each alternative keeps its own spaces. A key without the
        // leading ';' gives no alternatives.
        QCOMPARE(SplitAlternatives(QStringLiteral(";began; Started")),
                 (QStringList{"began", " Started"}));
        QCOMPARE(SplitAlternatives(QStringLiteral(";only")), QStringList{"only"});
        QCOMPARE(SplitAlternatives(QStringLiteral("none")), QStringList{});
    }

    void judgePaperAddsMarksOfRightBoxes()
    {
        const FieldList answers{"3", "went", "Which", "", "x"};
        const FieldList expected{"3", "went", ";that;which", "2", "y"};
        const FieldList kinds{"Q", "T", "M", "Q", "Z"};
        const FieldList marks{"1", "2", "2", "1", "5"};
        // Boxes 1 to 3 are right, worth 1 + 2 + 2 = 5. The fourth is an empty Q, crossed, and the
        // unknown Z gets no mark, so its 5 is not added.
        const PaperJudgement j = JudgePaper(answers, expected, kinds, marks, 5);
        QCOMPARE(j.score, 5);
        QCOMPARE(j.results.toList(), (QStringList{kTick, kTick, kTick, kCross, QString()}));
    }
};

// No GUI application is created; the checks need only Qt Core.
QTEST_GUILESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
