// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AnswerCheck.h"
#include "content/RecordFile.h"
#include "content/ResultsRepair.h"
#include "content/ResultsStore.h"
#include "content/ValueText.h"
#include "practice/ExplanationPanel.h"
#include "practice/PracticeSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// When the file cannot be opened, readAll returns an empty array, so a missing file compares as
// empty bytes.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Numbers the pattern from 1 to n: texts(3, "a%1") gives a1, a2, a3. For n of 0 or less the list
// is empty.
QStringList texts(int n, const QString &pattern)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list.append(pattern.arg(k));
    return list;
}

} // namespace

// Runs PracticeSession against real results files in a temporary directory, which init recreates
// before every test. After each load, page move, save or mark, the tests read the answers,
// results, marks and trend files back with the content readers.
class TestPracticeSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Read once in initTestCase. Its code selects the course and names the results files.
    ProductConfig m_config;
    // Paths of the answer, result, marks and trend files for this course, recomputed in init.
    ResultsPaths m_paths;

    // Builds a choice for the temporary directory and this product with the given paper key and
    // topic count. The two remaining fields have the same fixed values in every test.
    PracticeSession::Choice choice(int paperKey, int topicCount = 1) const
    {
        return {m_dir.path(), 2, m_config.code, paperKey, topicCount, 10};
    }

    // The fixture key of paper 106..110: "w<key>_<page-1>_<box-1>".
    static QString key(int paper, int page, int box)
    {
        // For example, key(106, 1, 3) gives "w106_0_2".
        return QStringLiteral("w%1_%2_%3").arg(paper).arg(page - 1).arg(box - 1);
    }

private slots:
    void initTestCase() { QVERIFY(ReadProductConfig(m_dir.path(), m_config)); }

    void init()
    {
        // Called before every test, and it must report no problems, so each test starts from files
        // that no earlier test has marked.
        QVERIFY(CreateResultsFiles(m_dir.path(), m_config).isEmpty());
        m_paths = ResultsPaths::of(m_dir.path(), 2, m_config.code);
    }

    void loadsThePaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("topicCount");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("totalMarks");
        QTest::addColumn<QString>("caption");
        // Marks need not equal boxes: paper 102 has 60 boxes but 96 marks, and paper 103 has 25
        // boxes worth 50. In a six-topic course, paper 107 is captioned Paper 2 and paper 110
        // Paper 5.
        QTest::newRow("40 one-box pages") << 101 << 1 << 40 << 40 << 40 << "Grammar - Paper 1";
        QTest::newRow("3 pages of 20") << 102 << 1 << 3 << 60 << 96 << "Grammar - Paper 2";
        QTest::newRow("boxes worth 2") << 103 << 1 << 5 << 25 << 50 << "Grammar - Paper 3";
        QTest::newRow("second topic") << 107 << 6 << 2 << 20 << 20 << "Grammar - Paper 2";
        QTest::newRow("last of topic") << 110 << 6 << 2 << 20 << 20 << "Grammar - Paper 5";
    }

    void loadsThePaper()
    {
        QFETCH(int, paper);
        QFETCH(int, topicCount);
        PracticeSession s(Attempt::First, choice(paper, topicCount));
        // A freshly loaded paper sits on page 1 with status "0", no score, no answers and every
        // page remaining. Loading alone writes no temptext.txt.
        s.Load();
        QTEST(s.PageCount(), "pages");
        QTEST(s.BoxCount(), "boxes");
        QTEST(s.tables().TotalMarks, "totalMarks");
        QTEST(s.Caption(QStringLiteral("Grammar")), "caption");
        QCOMPARE(s.QSCount(), 1);
        QCOMPARE(s.Status(), QStringLiteral("0"));
        QVERIFY(!s.IsMarked());
        QVERIFY(s.PScoring().isEmpty());
        QCOMPARE(s.AnsweredCount(), 0);
        QCOMPARE(s.RemainingPages().size(), s.PageCount());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("temptext.txt"))));
    }

    void pageFileIsWrittenOnRequest()
    {
        PracticeSession s(Attempt::First, choice(104));
        s.Load();
        // The expected page file is temppaper<id>.mht in the session directory, where the id comes
        // from the page table. It is built by replacing a sample id in a template name.
        QCOMPARE(s.PageFile(2), m_dir.filePath(QStringLiteral("temppaper10065.mht"))
                                    .replace(QStringLiteral("10065"), s.tables().PageIds[2]));
        // Extracting page 2 writes the file with CRLF line ends. Paper 104 has only three pages,
        // so extracting page 4 fails.
        QVERIFY(s.ExtractPage(2));
        QVERIFY(readBytes(s.PageFile(2)).contains("\r\n"));
        QVERIFY(!s.ExtractPage(4));
        QFile::remove(s.PageFile(2));
    }

    void movingStoresTheAnswersOnDisk()
    {
        PracticeSession s(Attempt::First, choice(106));
        s.Load();
        // Moving from page 1 to page 2 writes the ten answers given for page 1 into paper 106's
        // line of the first-attempt file. Box 1 holds a1, box 10 holds a10 and box 11 stays empty.
        // Page 1 then leaves the remaining list.
        QVERIFY(s.MoveToPage(2, texts(10, QStringLiteral("a%1"))));
        QCOMPARE(s.QSCount(), 2);
        FieldList stored = PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20);
        QCOMPARE(stored[1], QStringLiteral("a1"));
        QCOMPARE(stored[10], QStringLiteral("a10"));
        QVERIFY(stored[11].isEmpty());
        QCOMPARE(s.RemainingPages(), QList<int>{2});
        QCOMPARE(s.AnsweredCount(), 10);

        // Back to page 1 with two boxes of page 2 filled.
        QStringList page2(10);
        // Page 2's boxes 1 and 10 become paper boxes 11 and 20, so the answered count becomes 10 +
        // 2 = 12. The check below also requires that the line for paper 105 is still in its
        // initial state.
        page2[0] = QStringLiteral("b1");
        page2[9] = QStringLiteral("b10");
        QVERIFY(s.MoveToPage(1, page2));
        stored = PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20);
        QCOMPARE(stored[11], QStringLiteral("b1"));
        QCOMPARE(stored[20], QStringLiteral("b10"));
        QCOMPARE(s.AnsweredCount(), 12);
        // The other papers' lines are kept.
        QCOMPARE(ReadPaperLines(m_paths.first, 10)[5], QStringLiteral("#105#") + QString(11, '>'));
    }

    void pagesOutsideThePaperAreIgnored_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Paper 106 has two pages, so page 0 and page 3 both lie outside it.
        QTest::newRow("before the first") << 1 << 0;
        QTest::newRow("after the last") << 2 << 3;
    }

    void pagesOutsideThePaperAreIgnored()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        PracticeSession s(Attempt::First, choice(106));
        s.Load();
        // For the second row, the session is moved to page 2 first, with no answers, so the
        // refused move starts from the last page.
        if (from == 2)
            QVERIFY(s.MoveToPage(2, {}));
        const QByteArray before = readBytes(m_paths.first);
        // A refused move returns false, stays on the page it started from, leaves the file byte
        // for byte unchanged and records no answers.
        QVERIFY(!s.MoveToPage(to, texts(10, QStringLiteral("x%1"))));
        QCOMPARE(s.QSCount(), from);
        QCOMPARE(readBytes(m_paths.first), before);
        QCOMPARE(s.AnsweredCount(), 0);
    }

    void blanksCountAsAnsweredButStayRemaining()
    {
        PracticeSession s(Attempt::First, choice(104));
        s.Load();
        // Page 1 of paper 104 has one box. Whitespace there counts as an answer (count 1), yet
        // page 1 stays among the remaining pages, and the session still reports an empty answer.
        QVERIFY(s.MoveToPage(2, {QStringLiteral("  ")}));
        QCOMPARE(s.AnsweredCount(), 1);
        QCOMPARE(s.RemainingPages(), (QList<int>{1, 2, 3}));
        QVERIFY(s.HasEmptyAnswer());
    }

    void answersComeBackOnReopening()
    {
        {
            // The inner scope destroys the first session before the paper is loaded again.
            PracticeSession s(Attempt::First, choice(103));
            s.Load();
            // StorePageAnswers followed by SaveAnswers writes to disk without moving page. After
            // reloading, the answers come back exactly as given, blanks included. Page 1 is still
            // remaining because its box 3 is empty.
            s.StorePageAnswers({QStringLiteral("1"), QStringLiteral("2"), QString(),
                                QStringLiteral(" 4 "), QStringLiteral("1")});
            QVERIFY(s.SaveAnswers());
        }
        PracticeSession again(Attempt::First, choice(103));
        again.Load();
        QCOMPARE(again.Answers()[4], QStringLiteral(" 4 "));
        QVERIFY(again.Answers()[3].isEmpty());
        QCOMPARE(again.QSCount(), 1);
        QCOMPARE(again.RemainingPages(), (QList<int>{1, 2, 3, 4, 5}));
    }

    void markingAFirstAttemptStoresEverything()
    {
        PracticeSession s(Attempt::First, choice(107, 6));
        s.Load();
        QStringList page1;
        // Boxes 1 to 5 get their keys in upper case and are still marked right, so the answer
        // check ignores letter case. Boxes 6 to 10 get "wrong", and page 2 is left empty.
        for (int b = 1; b <= 10; ++b)
            page1.append(b <= 5 ? key(107, 1, b).toUpper() : QStringLiteral("wrong"));
        QVERIFY(s.MoveToPage(2, page1));
        s.StorePageAnswers(QStringList(10));
        QVERIFY(s.SaveAnswers());
        QVERIFY(s.HasEmptyAnswer());

        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0, 0));
        // 3723 s is 1 h 2 min 3 s, giving "1:2:3". Five of the 20 boxes are right, giving 25 %.
        QVERIFY(s.Mark(start, start.addSecs(3723)));
        QVERIFY(s.IsMarked());
        QCOMPARE(s.Scoring(), 5);
        QCOMPARE(s.PScoring(), QStringLiteral("25"));
        QCOMPARE(s.LTime(), QStringLiteral("1:2:3"));
        QCOMPARE(s.ETime(), ShortDateText(QDate(2024, 3, 5)));

        // The marks records are indexed by the paper's number within the course, so paper 107 is
        // entry 7. Its first-attempt fields are filled and its second-attempt fields are
        // untouched. Entry 6 is still unmarked.
        const MarksRecords marks = ReadMarks(m_paths.marks, 10);
        QCOMPARE(marks.FirstScores[7], QStringLiteral("25"));
        QCOMPARE(marks.TimesTaken[7], QStringLiteral("1:2:3"));
        QCOMPARE(marks.CompletionDates[7], ShortDateText(QDate(2024, 3, 5)));
        QCOMPARE(marks.FirstStates[7], QStringLiteral("1"));
        QVERIFY(marks.SecondScores[7].isEmpty());
        QCOMPARE(marks.SecondStates[7], QStringLiteral("0"));
        QCOMPARE(marks.FirstStates[6], QStringLiteral("0"));

        // Boxes 1 to 5 get ticks and boxes 6 to 20 get crosses, the empty ones included. The trend
        // file gains ">25" after its "#TRD#" header.
        const FieldList results = PaperFields(ReadPaperLines(m_paths.fresults, 10), 7, 20);
        QCOMPARE(results[1], kTick);
        QCOMPARE(results[5], kTick);
        QCOMPARE(results[6], kCross);
        QCOMPARE(results[20], kCross);
        QCOMPARE(readBytes(m_paths.trend), QByteArray("#TRD#>25\r\n"));

        // A fresh session on the same paper reads the marked state, score, time, results and
        // answers back from disk.
        PracticeSession reopened(Attempt::First, choice(107, 6));
        reopened.Load();
        QVERIFY(reopened.IsMarked());
        QCOMPARE(reopened.PScoring(), QStringLiteral("25"));
        QCOMPARE(reopened.LTime(), QStringLiteral("1:2:3"));
        QCOMPARE(reopened.Results()[1], kTick);
        QCOMPARE(reopened.Answers()[6], QStringLiteral("wrong"));
    }

    void trendGrowsInMarkingOrder()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // Paper 108 is marked first with all ten page-1 keys, which is 10 of 20, or 50 %. Paper
        // 106 follows with nothing right, 0 %. The trend lists 50 and then 0, in marking order and
        // not by paper number.
        for (const int paper : {108, 106}) {
            PracticeSession s(Attempt::First, choice(paper, 6));
            s.Load();
            QStringList page1;
            for (int b = 1; b <= 10; ++b)
                page1.append(paper == 108 ? key(paper, 1, b) : QString());
            s.StorePageAnswers(page1);
            QVERIFY(s.Mark(now, now));
        }
        QCOMPARE(readBytes(m_paths.trend), QByteArray("#TRD#>50>0\r\n"));
    }

    // Locales with their own digits or decimal signs still store what reads
    // back everywhere, and start-up in another locale finds nothing to repair.
    void markingInOtherLocales_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("date");
        // Each row marks under the writer locale, then repairs and reads under the reader locale.
        // The expected strings use ASCII digits for every writer. Only de_DE stores a decimal
        // comma, and only en_GB and de_DE store zero-padded dates.
        QTest::newRow("ar_EG") << "ar_EG"
                               << "C"
                               << "12.5"
                               << "5/3/2024";
        QTest::newRow("fa_IR") << "fa_IR"
                               << "en_GB"
                               << "12.5"
                               << "2024/3/5";
        QTest::newRow("bn_BD") << "bn_BD"
                               << "de_DE"
                               << "12.5"
                               << "5/3/2024";
        QTest::newRow("mr_IN") << "mr_IN"
                               << "ar_EG"
                               << "12.5"
                               << "5/3/2024";
        QTest::newRow("en_GB read in de_DE") << "en_GB"
                                             << "de_DE"
                                             << "12.5"
                                             << "05/03/2024";
        QTest::newRow("de_DE read in en_GB") << "de_DE"
                                             << "en_GB"
                                             << "12,5"
                                             << "05.03.2024";
    }
    void markingInOtherLocales()
    {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        QLocale::setDefault(QLocale(writer));
        // Five of paper 101's forty boxes right: 12.5 %.
        PracticeSession s(Attempt::First, choice(101));
        // Page p gets the answer ((p-1) mod 4)+1, so pages 1 to 5 receive 1, 2, 3, 4 and 1. Each
        // move to page p+1 stores page p.
        s.Load();
        for (int page = 1; page <= 5; ++page)
            QVERIFY(s.MoveToPage(page + 1, {QString::number((page - 1) % 4 + 1)}));
        const QDateTime when(QDate(2024, 3, 5), QTime(10, 0));
        // The result is only checked after the default locale has been put back to C. That way a
        // failing check cannot leave a foreign locale in force for later tests.
        const bool marked = s.Mark(when, when);
        QLocale::setDefault(QLocale(reader));
        // The repair runs under the reader locale and must find nothing to report, neither a
        // notice nor a problem.
        const ResultsRepairReport repair =
            RecoverResultsFiles(m_dir.path(), m_config, QDateTime::currentDateTime());
        const MarksRecords marks = ReadMarks(m_paths.marks, 10);
        const QStringList trend = ReadTrendValues(m_paths.trend);
        QLocale::setDefault(QLocale::c());
        QVERIFY(marked);
        QTEST(marks.FirstScores[1], "percent");
        QTEST(marks.CompletionDates[1], "date");
        // The trend must hold exactly the score string that was stored in the marks file.
        QCOMPARE(trend, QStringList{marks.FirstScores[1]});
        QVERIFY2(repair.notice().isEmpty() && repair.problem.isEmpty(),
                 qPrintable(repair.notice() + repair.problem));
    }

    void aFailedWriteMarksNothing()
    {
        // A directory is put where the first-attempt results file should be, so writing it fails.
        // Mark must then return false with InTheWay, and the marks state must stay "0". The trend
        // must keep only its header, and the directory is removed afterwards.
        QFile::remove(m_paths.fresults);
        QVERIFY(QDir().mkpath(m_paths.fresults));
        PracticeSession s(Attempt::First, choice(106));
        s.Load();
        WriteError error;
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(!s.Mark(now, now, &error));
        QCOMPARE(error.problem(), WriteError::InTheWay);
        QVERIFY(!s.IsMarked());
        QCOMPARE(ReadMarks(m_paths.marks, 10).FirstStates[6], QStringLiteral("0"));
        QCOMPARE(readBytes(m_paths.trend), QByteArray("#TRD#"));
        QDir(m_paths.fresults).removeRecursively();
    }

    void secondAttemptCarriesRightBoxes()
    {
        const QDateTime now = QDateTime::currentDateTime();
        {
            PracticeSession first(Attempt::First, choice(106, 6));
            first.Load();
            QStringList page1;
            for (int b = 1; b <= 10; ++b)
                page1.append(b <= 8 ? key(106, 1, b) : QStringLiteral("no"));
            first.StorePageAnswers(page1);
            QVERIFY(first.SaveAnswers());
            QVERIFY(first.Mark(now, now));
            QCOMPARE(first.PScoring(), QStringLiteral("40"));
        }
        const QByteArray firstAnswers = readBytes(m_paths.first);
        const QByteArray firstResults = readBytes(m_paths.fresults);
        const QByteArray trend = readBytes(m_paths.trend);
        const MarksRecords before = ReadMarks(m_paths.marks, 10);

        PracticeSession s(Attempt::Second, choice(106, 6));
        s.Load();
        QVERIFY(!s.IsMarked());
        for (int b = 1; b <= 8; ++b) {
            QVERIFY(s.IsCarried(b));
            QCOMPARE(s.Answers()[b], key(106, 1, b));
            QCOMPARE(s.Results()[b], kTick);
        }
        QVERIFY(!s.IsCarried(9));
        QVERIFY(s.Answers()[9].isEmpty());
        QCOMPARE(s.AnsweredCount(), 8);
        QCOMPARE(s.RemainingPages(), (QList<int>{1, 2}));
        QVERIFY(s.HasEmptyAnswer());

        QStringList page1;
        for (int b = 1; b <= 10; ++b)
            page1.append(s.Answers()[b]);
        // Indices here count from 0, so index 8 is box 9, now given its key. Box 10 stays wrong,
        // which makes 9 of 20 right, 45 %.
        page1[8] = key(106, 1, 9);
        page1[9] = QStringLiteral("still wrong");
        QVERIFY(s.MoveToPage(2, page1));
        // The second attempt's answers go to their own file.
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.second, 10), 6, 20)[9], key(106, 1, 9));
        QVERIFY(s.Mark(now, now));
        QCOMPARE(s.PScoring(), QStringLiteral("45"));

        // Marking the second attempt fills only the second score and state. The first-attempt
        // marks, answers, results and trend bytes all stay as captured before.
        const MarksRecords after = ReadMarks(m_paths.marks, 10);
        QCOMPARE(after.SecondScores[6], QStringLiteral("45"));
        QCOMPARE(after.SecondStates[6], QStringLiteral("1"));
        QCOMPARE(after.FirstScores, before.FirstScores);
        QCOMPARE(after.TimesTaken, before.TimesTaken);
        QCOMPARE(after.CompletionDates, before.CompletionDates);
        QCOMPARE(after.FirstStates, before.FirstStates);
        QCOMPARE(readBytes(m_paths.first), firstAnswers);
        QCOMPARE(readBytes(m_paths.fresults), firstResults);
        QCOMPARE(readBytes(m_paths.trend), trend);
        const FieldList second = PaperFields(ReadPaperLines(m_paths.sresults, 10), 6, 20);
        QCOMPARE(second[1], kTick);
        QCOMPARE(second[9], kTick);
        QCOMPARE(second[10], kCross);

        PracticeSession reopened(Attempt::Second, choice(106, 6));
        reopened.Load();
        QVERIFY(reopened.IsMarked());
        QCOMPARE(reopened.PScoring(), QStringLiteral("45"));
        QCOMPARE(reopened.Results()[10], kCross);
    }

    void secondAttemptAllFilledAsksNoEmpty()
    {
        const QDateTime now = QDateTime::currentDateTime();
        PracticeSession first(Attempt::First, choice(104));
        first.Load();
        // Page 1's single box is answered right at the first attempt, so it is carried into the
        // second attempt.
        first.StorePageAnswers({QStringLiteral("one")});
        QVERIFY(first.SaveAnswers());
        QVERIFY(first.Mark(now, now));

        PracticeSession s(Attempt::Second, choice(104));
        s.Load();
        QVERIFY(s.IsCarried(1));
        // Page 1's only box is carried; fill pages 2 and 3.
        QVERIFY(s.MoveToPage(2, {s.Answers()[1]}));
        // Pages 2 and 3 are filled, and page 3 only through StorePageAnswers. After that no box is
        // empty and no page remains.
        QVERIFY(s.MoveToPage(3, texts(5, QStringLiteral("x%1"))));
        s.StorePageAnswers(texts(10, QStringLiteral("y%1")));
        QVERIFY(!s.HasEmptyAnswer());
        QVERIFY(s.RemainingPages().isEmpty());
    }

    void expectedAnswers_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QString>("expected");
        // Paper 105's pages are given ten empty answers. In the group rows, page boxes 6 to 8 hold
        // x, green and y before the expected text of box 7 or box 9 is asked for.
        const QStringList none(10);
        QTest::newRow("M shows its first alternative") << 102 << 1 << QStringList(20) << "began";
        QTest::newRow("T shows its key") << 102 << 2 << QStringList(20) << "word2";
        QTest::newRow("N shows its key") << 105 << 2 << none << "2.5";
        QStringList group = none;
        group[5] = QStringLiteral("x");
        group[6] = QStringLiteral("green");
        group[7] = QStringLiteral("y");
        QTest::newRow("G head") << 105 << 7 << group << "red";
        QTest::newRow("G third box") << 105 << 9 << group << "blue";
    }

    void expectedAnswers()
    {
        QFETCH(int, paper);
        QFETCH(int, box);
        QFETCH(QStringList, page);
        PracticeSession s(Attempt::Second, choice(paper));
        s.Load();
        // The session starts on page 1, so it moves only when the box lies on a later page. It
        // then stores the row's answers for that page.
        const int p = s.tables().PageOfBox(box);
        if (p != 1)
            QVERIFY(s.MoveToPage(p, {}));
        s.StorePageAnswers(page);
        QTEST(s.ExpectedText(box), "expected");
    }

    void choiceAnswersNameTheirOption_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("shown");
        const QStringList four{"have", "has", "having", "to have"};
        // Options are numbered from 1, and blanks around the number are trimmed. A number with no
        // matching option, a page without options, or an answer that is not a number comes back
        // unchanged.
        QTest::newRow("option text added") << "2" << four << "2 (has)";
        QTest::newRow("last option") << "4" << four << "4 (to have)";
        QTest::newRow("blanks around the key") << " 3 " << four << "3 (having)";
        QTest::newRow("no such option") << "5" << four << "5";
        QTest::newRow("page without options") << "2" << QStringList() << "2";
        QTest::newRow("not a number") << "has" << four << "has";
    }

    void choiceAnswersNameTheirOption()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, options);
        QTEST(ChoiceAnswerText(answer, options), "shown");
    }

    void explanationsAreTextWithItalics_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("html");
        // Paired asterisks become italics. <, >, & and double quotes are escaped, but single
        // quotes are not. A lone asterisk, an empty pair and an unmatched third asterisk stay as
        // plain text.
        QTest::newRow("stressed words") << "*Has*, because *one of the puppies* is one."
                                        << "<i>Has</i>, because <i>one of the puppies</i> is one.";
        QTest::newRow("markup stays text") << "Here 2 < 3 & <b>x</b> \"y\" 'z'"
                                           << "Here 2 &lt; 3 &amp; &lt;b&gt;x&lt;/b&gt; "
                                              "&quot;y&quot; 'z'";
        QTest::newRow("markup inside italics") << "*<b>*"
                                               << "<i>&lt;b&gt;</i>";
        QTest::newRow("a lone asterisk") << "5 * 3 is 15"
                                         << "5 * 3 is 15";
        QTest::newRow("empty pair") << "a ** b"
                                    << "a ** b";
        QTest::newRow("third asterisk left over") << "*a* b *c"
                                                  << "<i>a</i> b *c";
    }

    void explanationsAreTextWithItalics()
    {
        QFETCH(QString, why);
        QTEST(WhyHtml(why), "html");
    }

    void secondAttemptExplainsWhatWasWrong()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // Paper 104: pages of 1, 5 and 10 boxes; box (c) of page 2 wrong at the
        // first attempt, box (d) at both.
        const QStringList page2{"a0", "a1", "no", "no", "a4"};
        {
            PracticeSession first(Attempt::First, choice(104));
            first.Load();
            // Page 1's box is answered "one", page 2 gets the list above, and page 3 gets b1 to
            // b10. Marking finds wrong boxes on pages 2 and 3, but the first attempt explains
            // nothing.
            QVERIFY(first.MoveToPage(2, {QStringLiteral("one")}));
            QVERIFY(first.MoveToPage(3, page2));
            first.StorePageAnswers(texts(10, QStringLiteral("b%1")));
            QVERIFY(first.Mark(now, now));
            QCOMPARE(first.WrongPages(), (QList<int>{2, 3}));
            QVERIFY(first.ExplainedBoxes().isEmpty());
        }
        PracticeSession s(Attempt::Second, choice(104));
        s.Load();
        // Before marking, the second attempt explains nothing either. Box (c) is then corrected
        // and (d) stays wrong, so both are explained after marking, while the right box (a) is
        // not.
        QVERIFY(s.MoveToPage(2, {s.Answers()[1]}));
        QVERIFY(s.ExplainedBoxes().isEmpty());
        s.StorePageAnswers({"a0", "a1", "a2", "no", "a4"});
        QVERIFY(s.Mark(now, now));
        QCOMPARE(s.WrongPages(), (QList<int>{2, 3}));
        QCOMPARE(s.ExplainedBoxes(), (QList<int>{3, 4}));
        const QString panel = ExplanationPanelHtml(s, {});
        QVERIFY2(panel.contains(QLatin1String(
                     "<span class=\"qv-lab\">(c)</span><div><p class=\"qv-answer\">Answer: a2</p>"
                     "<p>The word <i>a2</i> is right for box 3 of page 10050.</p>")),
                 qPrintable(panel));
        QVERIFY(panel.contains(QLatin1String("(d)")));
        QVERIFY(!panel.contains(QLatin1String("(a)")));
        QVERIFY(panel.contains(QLatin1String("<h2>Explanations</h2>")));

        // A box right both times explains nothing; neither does a page of them.
        QVERIFY(s.MoveToPage(1, s.Answers().first(5)));
        // Page 1's only box was right at both attempts, so there are no explained boxes and the
        // panel's HTML is empty.
        QVERIFY(s.ExplainedBoxes().isEmpty());
        QVERIFY(ExplanationPanelHtml(s, {}).isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since these tests use only files
// and the session.
QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
