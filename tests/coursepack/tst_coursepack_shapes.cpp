// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageReader.h"
#include "PageRenderer.h"
#include "SourceError.h"
#include "YamlSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// One page of every shape read from YAML: its answer boxes, its refusals,
// and the labels its HTML gives the boxes.
class TestCoursepackShapes : public QObject
{
    Q_OBJECT

private slots:
    // Each row reads one page of a shape, checks its box kinds, answers and marks, then looks for
    // a fragment in the rendered HTML.
    void readsPage_data();
    void readsPage();
    void refusesPage_data();
    void refusesPage();

private:
    // Reads `page` (a YAML mapping) as the only page of a topic of `shape`
    // with `boxes` boxes a page; a refusal comes back in *error.
    Page read(const QString &shape, int boxes, const QByteArray &page, QString *error);

    // Shared by every row; paper.yaml and poster.png in it are rewritten on each call to read().
    QTemporaryDir m_dir;
};

Page TestCoursepackShapes::read(const QString &shape, int boxes, const QByteArray &page,
                                QString *error)
{
    // Written anew on each call so the visual rows find poster.png; these few bytes are enough for
    // the visual row to pass, so a full image is not needed here.
    QFile picture(m_dir.filePath(QStringLiteral("poster.png")));
    if (picture.open(QIODevice::WriteOnly))
        picture.write("\x89PNG picture bytes");
    picture.close();

    // Nests the row's text under a page: key, indented two spaces. This shifts line numbers by
    // one: in the editing refusal rows the answers line is the row's second, and the error cites
    // paper.yaml:3.
    QByteArray text = "page:\n";
    for (const QByteArray &line : page.split('\n'))
        text += "  " + line + "\n";
    const QString path = m_dir.filePath(QStringLiteral("paper.yaml"));
    QFile file(path);
    // On failure the page is empty and *error is left as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text);
    file.close();

    // A one-page topic with `boxes` boxes a page; PageReader gets 1 as the topic number, which the
    // too-few-boxes message quotes as topic 1.
    Topic topic;
    topic.name = QStringLiteral("Topic");
    topic.shape = shape;
    topic.instructions = QStringLiteral("Do it.");
    topic.pagesPerPaper = 1;
    topic.boxesPerPage = boxes;
    // A fresh, empty map on every call, so nothing the reader records carries over between rows.
    QHash<QString, QString> seen;
    try {
        const YamlSource source(path, QStringLiteral("paper.yaml"));
        PageReader reader(source, topic, 1, m_dir.path(), seen);
        // m_dir's path is where pictures are looked up, so poster.png is found and missing.png is
        // refused.
        return reader.read(source.root()["page"]);
    } catch (const SourceError &e) {
        *error = QString::fromUtf8(e.what());
        return {};
    }
}

void TestCoursepackShapes::readsPage_data()
{
    // kinds has one letter per box in order, answers and marks join the boxes with "|", and html
    // is a piece the rendered page must contain.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("html");

    // Markers [1] and [2] become boxes labelled (a) and (b) in the HTML, each worth 1 mark when no
    // marks are given.
    QTest::newRow("cloze with word bank")
        << "cloze-with-bank" << 2
        << QByteArray("title: Tea\npassage: |\n  We [1] home\n  and [2] tea.\n"
                      "bank: [had, ran, went]\nanswers: [went, had]")
        << "TT"
        << "went|had"
        << "1|1"
        << "We <span class=\"blank\"><span class=\"lab\">(a)</span></span> home and";
    // [n:wrong] marks an error to correct, and an answer given as a map sets its marks; a 2-mark
    // box shows "[2 marks]" after it. The blank line in the passage starts a new paragraph.
    QTest::newRow("editing")
        << "editing" << 2
        << QByteArray("passage: |\n  We [1:goed] home.\n\n  We [2:eated] tea.\n"
                      "answers: [went, {answer: ate, marks: 2}]")
        << "TT"
        << "went|ate"
        << "1|2"
        << "<p>We <span class=\"err\"><span class=\"lab\">(b)</span>eated</span> <span "
           "class=\"marks\">[2 marks]</span> tea.</p>";
    QTest::newRow("cloze") << "cloze" << 2
                           << QByteArray("passage: The [1] sat on the [2].\nanswers: [cat, mat]")
                           << "TT"
                           << "cat|mat"
                           << "1|1"
                           << "<span class=\"lab\">(b)</span>";
    // Each item is one box, and its two sentences are shown together; a combined sentence with
    // more than one ___ is refused below.
    QTest::newRow("synthesis")
        << "synthesis" << 2
        << QByteArray("items:\n"
                      "  - sentences: [It rained., We played.]\n"
                      "    combined: \"We played ___ it rained.\"\n"
                      "    answer: although\n"
                      "  - sentences: [He ran., He was late.]\n"
                      "    combined: \"He ran ___ he was late.\"\n"
                      "    answer: because")
        << "TT"
        << "although|because"
        << "1|1"
        << "<span class=\"lab\">(b)</span><div><p class=\"pair\">He ran. He was late.</p>";
    // Multiple-choice questions give Q boxes whose answer is the option number. Here the picture's
    // content id reads page0, while the packed course puts the page number there, as page10011 in
    // tst_coursepack.
    QTest::newRow("visual")
        << "visual" << 2
        << QByteArray(
               "picture: poster.png\nalt: A poster\nquestions:\n"
               "  - question: When?\n    options: [Monday, Tuesday, Friday, Sunday]\n    answer: "
               "3\n"
               "  - question: Where?\n    options: [hall, field, gym, library]\n    answer: 1\n"
               "    marks: 2")
        << "QQ"
        << "3|1"
        << "1|2"
        << "<img src=\"cid:picture1.page0@quorvane\" alt=\"A poster\">";
    // Brackets around a word rather than a number stay as plain text in a reading passage.
    QTest::newRow("reading")
        << "reading" << 1
        << QByteArray(
               "title: Seals\npassage: Ben saw [three] seals.\nquestions:\n"
               "  - question: How many seals?\n    options: [one, two, three, four]\n    answer: 3")
        << "Q"
        << "3"
        << "1"
        << "<p>Ben saw [three] seals.</p>";
    // A mock page mixes sections: a list of words gives an M box written ";ran;fled". The heading
    // sums the section's marks, 2 + 1 = 3 for Section A.
    QTest::newRow("mock") << "mock" << 3
                          << QByteArray("sections:\n"
                                        "  - title: Section A\n    instructions: Fill in.\n"
                                        "    passage: The fox [1] and the hens [2:runned].\n"
                                        "    answers: [{answer: jumped, marks: 2}, [ran, fled]]\n"
                                        "  - instructions: Answer.\n    items:\n"
                                        "      - question: Opposite of hot?\n        answer: cold")
                          << "TMT"
                          << "jumped|;ran;fled|cold"
                          << "2|1|1"
                          << "<h2>Section A<span class=\"marks\">[3 marks]</span></h2>";
    // A list of accepted words turns a box into M; each alternative follows a ";", so [sight,
    // view] becomes ";sight;view".
    QTest::newRow("cloze with accepted alternatives")
        << "cloze" << 2
        << QByteArray("passage: No coin anywhere in [1]; we looked [2].\n"
                      "answers: [[sight, view], everywhere]")
        << "MT"
        << ";sight;view|everywhere"
        << "1|1"
        << "No coin anywhere in <span class=\"blank\">";
    QTest::newRow("editing with two correct forms")
        << "editing" << 1
        << QByteArray("passage: We [1:lernt] to swim.\nanswers: [[learnt, learned]]") << "M"
        << ";learnt;learned"
        << "1"
        << "<span class=\"err\">";
    // A map may hold a list as its answer, giving an M box worth 2.
    QTest::newRow("synthesis with alternatives worth two marks")
        << "synthesis" << 2
        << QByteArray("items:\n"
                      "  - sentences: [She sings., She dances.]\n"
                      "    combined: \"She ___ only sings but also dances.\"\n"
                      "    answer: {answer: [not, \"not just\"], marks: 2}\n"
                      "  - sentences: [It rained., We played.]\n"
                      "    combined: \"We played ___ it rained.\"\n"
                      "    answer: although")
        << "MT"
        << ";not;not just|although"
        << "2|1"
        << "sings but also dances. <span class=\"marks\">[2 marks]</span></p>";
    // A backslash at a line's end keeps the line break, giving one span per line, and a blank line
    // puts the next verse in its own paragraph.
    QTest::newRow("poem keeps its lines, verses apart")
        << "reading" << 1
        << QByteArray("passage: |\n  The wind came in \\\n  across the hill.\n\n"
                      "  It left by night. \\\n  No one knew.\n"
                      "questions:\n"
                      "  - question: When did the wind leave?\n"
                      "    options: [by night, at dawn, at noon, never]\n    answer: 1")
        << "Q"
        << "1"
        << "1"
        << "<p class=\"lines\"><span class=\"ln\">The wind came in</span><span "
           "class=\"ln\">across the hill.</span></p>\n<p class=\"lines\"><span class=\"ln\">It "
           "left by night.</span><span class=\"ln\">No one knew.</span></p>";
    // Every accepted word must be in the bank; compare the refusal row where "started" is missing
    // from it.
    QTest::newRow("mock bank with two accepted words")
        << "mock" << 1
        << QByteArray("sections:\n  - instructions: Fill in.\n"
                      "    passage: The race [1] at noon.\n"
                      "    bank: [began, ended, started]\n    answers: [[began, started]]")
        << "M"
        << ";began;started"
        << "1"
        << "The race <span class=\"blank\">";
}

void TestCoursepackShapes::readsPage()
{
    QFETCH(QString, shape);
    QFETCH(int, boxes);
    QFETCH(QByteArray, page);
    QFETCH(QString, kinds);
    QFETCH(QString, answers);
    QFETCH(QString, marks);
    QFETCH(QString, html);

    QString error;
    const Page result = read(shape, boxes, page, &error);
    // A non-empty error fails the row before any box is compared.
    QCOMPARE(error, QString());
    QString gotKinds;
    QStringList gotAnswers;
    QStringList gotMarks;
    for (const Box &box : result.boxes) {
        gotKinds += box.kind;
        gotAnswers.append(box.answer);
        gotMarks.append(QString::number(box.marks));
    }
    QCOMPARE(gotKinds, kinds);
    QCOMPARE(gotAnswers.join(QLatin1Char('|')), answers);
    QCOMPARE(gotMarks.join(QLatin1Char('|')), marks);

    // The page is rendered with a Topic whose only field set is the name.
    Topic topic;
    topic.name = QStringLiteral("Topic");
    const QString page_html = PageRenderer::html(topic, result);
    QVERIFY2(page_html.contains(html), qPrintable(page_html));
}

void TestCoursepackShapes::refusesPage_data()
{
    // Each row gives a page the reader must refuse and a piece of the refusal message.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("message");

    QTest::newRow("answer outside the word bank")
        << "cloze-with-bank" << 1
        << QByteArray("passage: We [1] home.\nbank: [ran, sat]\nanswers: [went]")
        << "paper.yaml:4: error: answer \"went\" is not in the word bank";
    // [1:Went] with the answer went is refused, as is Learnd against [1:learnd] below, so the
    // comparison with the error ignores letter case.
    QTest::newRow("correction repeats the error")
        << "editing" << 1 << QByteArray("passage: We [1:Went] home.\nanswers: [went]")
        << "paper.yaml:3: error: the correction of [1:Went] is the same";
    QTest::newRow("error marker in a cloze")
        << "cloze" << 1 << QByteArray("passage: We [1:goed] home.\nanswers: [went]")
        << "paper.yaml:2: error: \"[1:goed]\"";
    QTest::newRow("blank marker in an editing passage")
        << "editing" << 1 << QByteArray("passage: We [1] home.\nanswers: [went]")
        << "marks errors as [n:wrong words]";
    // Markers must be numbered 1, 2, … in the order they appear.
    QTest::newRow("markers out of order")
        << "cloze" << 2 << QByteArray("passage: We [2] home [1].\nanswers: [went, now]")
        << "\"[2]\" should be numbered 1";
    QTest::newRow("two gaps in a combined sentence")
        << "synthesis" << 1
        << QByteArray(
               "items:\n  - sentences: [A., B.]\n    combined: \"___ A ___ B.\"\n    answer: so")
        << "paper.yaml:4: error: \"___ A ___ B.\" has 2 blanks";
    QTest::newRow("marker in a reading passage")
        << "reading" << 1
        << QByteArray(
               "passage: Ben saw [1] seals.\nquestions:\n"
               "  - question: How many?\n    options: [one, two, three, four]\n    answer: 3")
        << "has no blanks or marked errors";
    // ";" is refused inside an alternative because it separates alternatives in the stored answer,
    // as in ";sight;view" above.
    QTest::newRow("an alternative with a semicolon")
        << "cloze" << 1 << QByteArray("passage: We [1] home.\nanswers: [[went, \"ran;walked\"]]")
        << "paper.yaml:3: error: an alternative cannot contain \";\"";
    // An answer made only of a space counts as empty.
    QTest::newRow("an empty alternative")
        << "synthesis" << 1
        << QByteArray("items:\n  - sentences: [A., B.]\n    combined: \"A ___ B.\"\n"
                      "    answer: [so, \" \"]")
        << "an answer is empty";
    QTest::newRow("an accepted correction repeats the error")
        << "editing" << 1 << QByteArray("passage: We [1:learnd] it.\nanswers: [[learnt, Learnd]]")
        << "the correction of [1:learnd] is the same";
    QTest::newRow("three marks")
        << "cloze" << 1 << QByteArray("passage: We [1] home.\nanswers: [{answer: went, marks: 3}]")
        << "marks must be 1 or 2, not 3";
    // The number of boxes read must equal the topic's boxes per page: 2 markers against 3 is
    // refused.
    QTest::newRow("too few boxes for the topic")
        << "cloze" << 3 << QByteArray("passage: We [1] home [2].\nanswers: [went, now]")
        << "the page has 2 answer boxes; every page of topic 1 \"Topic\" (shape cloze) has 3";
    QTest::newRow("picture missing")
        << "visual" << 1
        << QByteArray("picture: missing.png\nquestions:\n"
                      "  - question: When?\n    options: [a, b, c, d]\n    answer: 1")
        << "paper.yaml:2: error: picture \"missing.png\" cannot be read";
    QTest::newRow("accepted word missing from the bank")
        << "mock" << 1
        << QByteArray("sections:\n  - instructions: Fill in.\n"
                      "    passage: The race [1] at noon.\n"
                      "    bank: [began, ended]\n    answers: [[began, started]]")
        << "answer \"started\" is not in the word bank";
    QTest::newRow("mock section without boxes")
        << "mock" << 1
        << QByteArray("sections:\n  - instructions: Read this.\n    passage: Just text.")
        << "a section needs answer boxes";
    QTest::newRow("empty answer") << "cloze" << 1
                                  << QByteArray("passage: We [1] home.\nanswers: [\" \"]")
                                  << "an answer is empty";
}

// The page read() returns is dropped; only the message matters. A page the reader accepts leaves
// error empty, and the row fails.
void TestCoursepackShapes::refusesPage()
{
    QFETCH(QString, shape);
    QFETCH(int, boxes);
    QFETCH(QByteArray, page);
    QFETCH(QString, message);

    QString error;
    read(shape, boxes, page, &error);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestCoursepackShapes)
#include "tst_coursepack_shapes.moc"
