// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AnswerCheck.h"
#include "content/Cp1252.h"
#include "content/LevelData.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsBackup.h"
#include "content/ResultsRepair.h"
#include "content/ResultsStore.h"
#include "content/TimeSoFar.h"
#include "content/ValueText.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

} // namespace

class TestResultsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ProductConfig m_config;
    ResultsPaths m_paths;

    bool allSound() const
    {
        for (const ResultsFile file : kAllResultsFiles) {
            if (!IsSoundResultsFile(
                    file, readBytes(ResultsFilePath(m_dir.path(), file, 2, m_config.code)),
                    ResourceBytes(ResultsTemplateResource(file, 2))))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(ReadProductConfig(m_dir.path(), m_config)); }

    void init()
    {
        QVERIFY(CreateResultsFiles(m_dir.path(), m_config).isEmpty());
        m_paths = ResultsPaths::of(m_dir.path(), 2, m_config.code);
    }

    void fileNames()
    {
        QCOMPARE(ResultsFileName(ResultsFile::Marks, 2, QStringLiteral("EN")),
                 QStringLiteral("marks2EN.txt"));
        QCOMPARE(ResultsFileName(ResultsFile::SecondResults, 2, QStringLiteral("EN")),
                 QStringLiteral("sresults2EN.txt"));
        QCOMPARE(ResultsTemplateResource(ResultsFile::Marks, 2), 30121);
        QCOMPARE(ResultsTemplateResource(ResultsFile::Trend, 2), 30126);
    }

    void freshFilesEqualTheTemplates()
    {
        for (const ResultsFile file : kAllResultsFiles)
            QCOMPARE(readBytes(ResultsFilePath(m_dir.path(), file, 2, QStringLiteral("TS"))),
                     ResourceBytes(ResultsTemplateResource(file, 2)));
        QCOMPARE(readBytes(m_paths.trend), QByteArray("#TRD#"));
        QVERIFY(allSound());
        QVERIFY(ReadTrendValues(m_paths.trend).isEmpty());

        const LevelData level = ReadLevelData(m_dir.path(), m_config, 2, m_config.code);
        QCOMPARE(int(level.PaperTotal), 10);
        QCOMPARE(level.FirstScores, FieldList(50));
    }

    void firstSaveDropsTemplateLines()
    {
        FieldList lines = ReadPaperLines(m_paths.first, 10);
        FieldList answers(20);
        answers.set(1, QStringLiteral("went"));
        QVERIFY(SavePaperRecord(lines, 107, answers, 20, 10, m_paths.first));
        const QByteArray bytes = readBytes(m_paths.first);
        QCOMPARE(bytes.count("\r\n"), 10);
        QVERIFY(!bytes.contains("..."));
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 7, 20)[1], QStringLiteral("went"));
        QVERIFY(allSound());
    }

    // Percentages stored in either decimal form are shown in the current one.
    void levelDataShowsPercentagesInTheCurrentForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_GB") << "en_GB"
                               << "7.5";
        QTest::newRow("de_DE") << "de_DE"
                               << "7,5";
    }
    void levelDataShowsPercentagesInTheCurrentForm()
    {
        QFETCH(QString, locale);
        MarksRecords marks = ReadMarks(m_paths.marks, 10);
        marks.FirstScores.set(1, QStringLiteral("7,5"));
        marks.FirstScores.set(2, QStringLiteral("7.5"));
        marks.SecondScores.set(1, QStringLiteral("100"));
        QVERIFY(WriteMarks(m_paths.marks, marks, 10));
        QLocale::setDefault(QLocale(locale));
        const LevelData level = ReadLevelData(m_dir.path(), m_config, 2, m_config.code);
        QLocale::setDefault(QLocale::c());
        QTEST(level.FirstScores[1], "shown");
        QTEST(level.FirstScores[2], "shown");
        QCOMPARE(level.SecondScores[1], QStringLiteral("100"));
        QCOMPARE(level.FirstScores[3], QString());
    }

    // A record that does not hold exactly the paper's boxes is never written:
    // a paper read without its tables would otherwise store "#104#>".
    void recordsOfTheWrongLengthAreRefused_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("boxCount");
        QTest::newRow("no boxes") << 0 << 0;
        QTest::newRow("fewer fields") << 2 << 3;
        QTest::newRow("more fields") << 4 << 3;
    }
    void recordsOfTheWrongLengthAreRefused()
    {
        QFETCH(int, fields);
        QFETCH(int, boxCount);
        FieldList lines = ReadPaperLines(m_paths.first, 10);
        FieldList answers(3);
        for (int i = 1; i <= 3; ++i)
            answers.set(i, QStringLiteral("kept%1").arg(i));
        QVERIFY(SavePaperRecord(lines, 104, answers, 3, 10, m_paths.first));
        const QByteArray before = readBytes(m_paths.first);
        FieldList wrong(fields);
        WriteError error;
        QVERIFY(!SavePaperRecord(lines, 104, wrong, boxCount, 10, m_paths.first, &error));
        QVERIFY(error.isSet());
        QCOMPARE(readBytes(m_paths.first), before);

        FieldList resultLines = ReadPaperLines(m_paths.fresults, 10);
        MarksRecords marks = ReadMarks(m_paths.marks, 10);
        const QByteArray results = readBytes(m_paths.fresults);
        QVERIFY(!StoreFirstAttemptMarking(
            m_paths, 104, 10, resultLines, wrong, boxCount, marks,
            {QStringLiteral("0"), QStringLiteral("0:0:1"), QStringLiteral("14/03/2025")}));
        QVERIFY(!StoreSecondAttemptMarking(m_paths, 104, 10, resultLines, wrong, boxCount, marks,
                                           QStringLiteral("0")));
        QCOMPARE(readBytes(m_paths.fresults), results);
        QCOMPARE(ReadMarks(m_paths.marks, 10).FirstStates[4], QStringLiteral("0"));
    }

    // The time spent so far lives in a file of its own: missing or damaged, it
    // costs only the clock; an erase starts every paper's clock afresh.
    void timeSoFarIsKeptApart()
    {
        const QString path = TimeSoFarPath(m_dir.path(), 2, m_config.code);
        QFile::remove(path);
        QCOMPARE(ReadTimeSoFar(path, 4), qint64(0));
        QVERIFY(StoreTimeSoFar(path, 4, 100000));
        QVERIFY(StoreTimeSoFar(path, 5, 61));
        QCOMPARE(ReadTimeSoFar(path, 4), qint64(100000));
        QCOMPARE(ReadTimeSoFar(path, 5), qint64(61));
        QVERIFY(StoreTimeSoFar(path, 5, 0));
        QCOMPARE(ReadTimeSoFar(path, 5), qint64(0));
        QCOMPARE(ReadTimeSoFar(path, 4), qint64(100000));
        QVERIFY(!IsResultsFileName(QFileInfo(path).fileName()));

        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("#TSF#>-3>x\x01>>12:5\r\n");
        damaged.close();
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(ReadTimeSoFar(path, i), qint64(0));
        QVERIFY(StoreTimeSoFar(path, 6, 30));
        QCOMPARE(ReadTimeSoFar(path, 6), qint64(30));
        QCOMPARE(ReadTimeSoFar(path, 1), qint64(0));

        QVERIFY(EraseAllResults(m_dir.path(), m_config, QDateTime::currentDateTime()));
        QVERIFY(!QFile::exists(path));
    }

    void firstAndSecondMarking()
    {
        // Paper 101: forty boxes of one mark, 30 of them right.
        FieldList results(40);
        for (int i = 1; i <= 40; ++i)
            results.set(i, i <= 30 ? kTick : kCross);
        FieldList resultLines = ReadPaperLines(m_paths.fresults, 10);
        MarksRecords marks = ReadMarks(m_paths.marks, 10);
        const FirstMarking marking{PercentText(30, 40), QStringLiteral("0:7:45"),
                                   QStringLiteral("30/12/2005")};
        QVERIFY(
            StoreFirstAttemptMarking(m_paths, 101, 10, resultLines, results, 40, marks, marking));

        MarksRecords stored = ReadMarks(m_paths.marks, 10);
        QCOMPARE(stored.FirstScores[1], QStringLiteral("75"));
        QCOMPARE(stored.FirstStates[1], QStringLiteral("1"));
        QCOMPARE(stored.TimesTaken[1], QStringLiteral("0:7:45"));
        QCOMPARE(stored.CompletionDates[1], QStringLiteral("30/12/2005"));
        QCOMPARE(stored.FirstStates[2], QStringLiteral("0"));
        QCOMPARE(readBytes(m_paths.trend), QByteArray("#TRD#>75\r\n"));
        const QByteArray resultsBytes = readBytes(m_paths.fresults);
        QVERIFY(resultsBytes.startsWith("#101#>\xFC>"));
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.fresults, 10), 1, 40)[31], kCross);
        QCOMPARE(readBytes(m_paths.marks).count("\r\n"), 6);

        // A second paper extends the trend in marking order.
        FieldList other(25);
        MarksRecords marks2 = ReadMarks(m_paths.marks, 10);
        FieldList resultLines2 = ReadPaperLines(m_paths.fresults, 10);
        QVERIFY(StoreFirstAttemptMarking(
            m_paths, 103, 10, resultLines2, other, 25, marks2,
            {QStringLiteral("87.5"), QStringLiteral("0:1:0"), QStringLiteral("1/1/06")}));
        QCOMPARE(ReadTrendValues(m_paths.trend), (QStringList{"75", "87.5"}));

        // Second attempt: SSE and SST only.
        FieldList secondLines = ReadPaperLines(m_paths.sresults, 10);
        MarksRecords marks3 = ReadMarks(m_paths.marks, 10);
        QVERIFY(StoreSecondAttemptMarking(m_paths, 101, 10, secondLines, results, 40, marks3,
                                          QStringLiteral("90")));
        stored = ReadMarks(m_paths.marks, 10);
        QCOMPARE(stored.SecondScores[1], QStringLiteral("90"));
        QCOMPARE(stored.SecondStates[1], QStringLiteral("1"));
        QCOMPARE(stored.FirstScores[1], QStringLiteral("75"));
        QCOMPARE(stored.TimesTaken[1], QStringLiteral("0:7:45"));
        QCOMPARE(ReadTrendValues(m_paths.trend), (QStringList{"75", "87.5"}));
        QVERIFY(allSound());
    }

    void failedMarkingWriteLeavesMarksAlone()
    {
        QFile::remove(m_paths.fresults);
        QVERIFY(QDir().mkpath(m_paths.fresults)); // a folder where the file should be
        FieldList lines(10);
        MarksRecords marks = ReadMarks(m_paths.marks, 10);
        const QByteArray before = readBytes(m_paths.marks);
        WriteError error;
        QVERIFY(!StoreFirstAttemptMarking(m_paths, 101, 10, lines, FieldList(40), 40, marks,
                                          {QStringLiteral("0"), {}, {}}, &error));
        QCOMPARE(error.problem(), WriteError::InTheWay);
        QCOMPARE(readBytes(m_paths.marks), before);
        QVERIFY(marks.FirstStates[1] != QStringLiteral("1"));
        QDir(m_paths.fresults).removeRecursively();
    }

    void trendValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty record") << QByteArray("#TRD#") << QStringList{};
        QTest::newRow("three") << QByteArray("#TRD#>80>62.5>91\r\n")
                               << QStringList{"80", "62.5", "91"};
        QTest::newRow("trailing separator") << QByteArray("#TRD#>80>") << QStringList{"80"};
        QTest::newRow("no record") << QByteArray("") << QStringList{};
    }
    void trendValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, values);
        writeBytes(m_paths.trend, content);
        QCOMPARE(ReadTrendValues(m_paths.trend), values);
    }
};

QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_resultsstore.moc"
