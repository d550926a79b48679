// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/SmallDisk.h"
#include "PracticeTestSupport.h"
#include "content/RecordFile.h"
#include "content/ResultsRepair.h"
#include "content/ResultsStore.h"
#include "content/SafeWrite.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Every write on a disk that is really full: on a small tmpfs filled to the
// last byte. The old files stay whole, nothing claims success, and the pupil is
// told in plain words with the answers kept.
class TestDiskFull : public QObject
{
    Q_OBJECT

    std::unique_ptr<SmallDisk> m_disk;
    ProductConfig m_config;
    ResultsPaths m_paths;
    FakeHome m_home;

    QString folder() const { return m_disk->path(); }

    // Every file of the folder with its bytes, the skin pictures aside.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(folder());
        for (const QString &name : dir.entryList(QDir::Files))
            files.insert(name, FileBytes(dir.filePath(name)));
        return files;
    }

private slots:
    void initTestCase()
    {
        // The size string goes to SmallDisk as given. A QSKIP inside initTestCase skips every test
        // of the class, so a machine that cannot mount the disk reports why and runs none of them.
        m_disk = std::make_unique<SmallDisk>("4m");
        if (!m_disk->isMounted())
            QSKIP(qPrintable(QStringLiteral("No full disk to test on: ") + m_disk->whyNot()));
        // The product code read here goes into every results file name, including the first2TS.txt
        // that one of the tests expects to see in a message.
        QVERIFY(ReadProductConfig(folder(), m_config));
        // The skin pictures are copied while the disk still has room, before any test fills it, so
        // a window can still be opened later on a full disk.
        QVERIFY(CopySkinPictures(folder()));
        // The paths are for level 2 and the product code. The marks, results, trend and answer
        // files that the tests read back all come from here.
        m_paths = ResultsPaths::of(folder(), 2, m_config.code);
        // The fake home is pointed at the test course in this folder. Every PracticeWindow these
        // tests open finds its papers through it.
        UseTestCourse(m_home, folder(), m_config.code);
    }

    // This runs before each test. The filler is freed first so that the results files can be made
    // again from their templates, and an empty list from CreateResultsFiles counts as success.
    void init()
    {
        m_disk->freeFiller();
        QVERIFY(CreateResultsFiles(folder(), m_config).isEmpty());
    }

    void aWriteLeavesTheOldFile()
    {
        const QString path = QDir(folder()).filePath(QStringLiteral("note.txt"));
        // The first write happens while there is room. That leaves a real old file for the failed
        // write to keep.
        QVERIFY(WriteFileAtomically(path, "old"));
        m_disk->fill();
        // The snapshot is taken after the disk is full. Any temporary file left by the failed
        // 20000-byte write would then show up as an extra name in the map.
        const QMap<QString, QByteArray> before = snapshot();
        WriteError error;
        QVERIFY(!WriteFileAtomically(path, QByteArray(20000, 'n'), &error));
        QCOMPARE(error.problem(), WriteError::DiskFull);
        // Besides the kind of failure, the exact wording passed on to the pupil is checked.
        QCOMPARE(error.reason(), QStringLiteral("the disk is full"));
        QCOMPARE(snapshot(), before);
    }

    void answersSaveLeavesTheOldFile()
    {
        FieldList lines = ReadPaperLines(m_paths.first, 10);
        FieldList answers(20);
        answers.set(1, QStringLiteral("first"));
        // The record of paper 106, with 20 boxes, is first saved with room to spare. Its first
        // answer is "first".
        QVERIFY(SavePaperRecord(lines, 106, answers, 20, 10, m_paths.first));
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        // A 200-character answer makes the new record larger than the old one, so the full disk
        // cannot take it.
        answers.set(1, QString(200, QLatin1Char('a')));
        WriteError error;
        QVERIFY(!SavePaperRecord(lines, 106, answers, 20, 10, m_paths.first, &error));
        QCOMPARE(error.problem(), WriteError::DiskFull);
        QCOMPARE(snapshot(), before);
        // The record saved under 106 is read back at 6 of the file, and must still hold the answer
        // from before the failed save.
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[1], QStringLiteral("first"));
    }

    void markingChangesNothing()
    {
        // The session is for paper 106, read at 6, on a file of 10 papers. One answer is stored
        // before the disk fills, so that Mark has something to write.
        PracticeSession s(Attempt::First, {folder(), 2, m_config.code, 106, 6, 10});
        s.Load();
        s.StorePageAnswers({QStringLiteral("w106_0_0")});
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        WriteError error;
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(!s.Mark(now, now, &error));
        QCOMPARE(error.problem(), WriteError::DiskFull);
        // A failed Mark must leave the session unmarked as well as the files unchanged. Otherwise
        // the window would show marks that are not on disk.
        QVERIFY(!s.IsMarked());
        QCOMPARE(snapshot(), before);

        m_disk->freeFiller();
        // Once the filler is freed, the same session marks at the next attempt. The marks file
        // then records the paper as done, and the trend holds a single value.
        QVERIFY(s.Mark(now, now));
        QCOMPARE(ReadMarks(m_paths.marks, 10).FirstStates[6], QStringLiteral("1"));
        QCOMPARE(ReadTrendValues(m_paths.trend), QStringList{QStringLiteral("5")});
    }

    // Start-up on a full disk with a file to repair: nothing changes, no empty
    // file is made, and the pupil is told why.
    void repairChangesNothing()
    {
        // Two things are left to repair: the trend file is removed, and a record tag in the marks
        // file is overwritten. Recovery must then try to back the files up first.
        QVERIFY(QFile::remove(m_paths.trend));
        QByteArray damaged = FileBytes(m_paths.marks);
        damaged.replace("#SSE#", "#XXX#");
        // The damaged marks file is written while there is still room, before the disk is filled.
        QVERIFY(WriteFileAtomically(m_paths.marks, damaged));
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        const ResultsRepairReport report =
            RecoverResultsFiles(folder(), m_config, QDateTime::currentDateTime());
        QCOMPARE(report.problem,
                 QStringLiteral("Some results files need repair, but a copy of them could not be "
                                "made first because the disk is full. Nothing was changed; free "
                                "some space and start Quorvane again."));
        QCOMPARE(snapshot(), before);
        // The trend file must still be missing. Recovery on a full disk does not even make an
        // empty one.
        QVERIFY(!QFile::exists(m_paths.trend));

        m_disk->freeFiller();
        const ResultsRepairReport again =
            RecoverResultsFiles(folder(), m_config, QDateTime::currentDateTime());
        QVERIFY(again.problem.isEmpty());
        // With room again the same recovery succeeds, and the trend file is made again holding
        // exactly these bytes.
        QCOMPARE(FileBytes(m_paths.trend), QByteArray("#TRD#"));
    }

    // On a full disk a paper is not opened at all rather than opened without
    // its page or tables; the pupil is told why and nothing is written.
    void aPaperThatCannotBeMadeReadyIsNotOpened()
    {
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        // Paper 104 with one topic. The disk was filled before the window is asked to open, so the
        // first page cannot be prepared.
        m_home.PaperNum = 104;
        m_home.TopicCount = 1;
        // One pop-up is expected and answered with yes. The message checked below is that
        // pop-up's.
        AnswerPopUps popUps({true});
        QVERIFY(!PracticeWindow::Open(Attempt::First, m_home));
        QVERIFY(popUps.done());
        QCOMPARE(popUps.seen.value(0).message,
                 QStringLiteral("The paper could not be opened: its first page could not be made "
                                "ready because the disk is full. Nothing was changed; free some "
                                "space and open the paper again."));
        QCOMPARE(snapshot(), before);
    }

    // With a few kilobytes free a paper opens whole: every box, the stored
    // answers and, in the second attempt, the explanations. Save and Mark
    // store the truth or say that they could not, and nothing is wiped.
    void aNearlyFullDiskOpensPapersWhole()
    {
        FieldList lines = ReadPaperLines(m_paths.first, 10);
        FieldList stored(16);
        for (int i = 1; i <= 3; ++i)
            stored.set(i, QStringLiteral("kept%1").arg(i));
        // Three answers for paper 104, with 16 boxes, are stored while there is room. Opening the
        // paper must then bring them back.
        QVERIFY(SavePaperRecord(lines, 104, stored, 16, 10, m_paths.first));
        // Only twelve kilobytes are left free. That is enough for the paper to open, while Save
        // and Mark may or may not fit.
        m_disk->leaveFree(12 * 1024);

        PracticeWindow *w = OpenPracticeWindow(m_home, 104);
        QVERIFY(w);
        QCOMPARE(w->session().BoxCount(), 16);
        QCOMPARE(child<QLabel>(w, "lblTotalQ")->text(), QStringLiteral("16"));
        QCOMPARE(w->answerSheet()->Frame(1)->FA->text(), QStringLiteral("kept1"));
        {
            AnswerPopUps popUps({true});
            w->SavePaper();
            QVERIFY(popUps.done());
        }
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 4, 16)[1], QStringLiteral("kept1"));
        // The record of 104 must not have been cut down to the bare line compared here. A save
        // that fails must not wipe the stored answers.
        QVERIFY(!FileBytes(m_paths.first).contains("#104#>\r\n"));
        {
            AnswerPopUps popUps({true, true});
            w->MarkPaper();
            QVERIFY(popUps.done());
        }
        const MarksRecords marks = ReadMarks(m_paths.marks, 10);
        const FieldList results = PaperFields(ReadPaperLines(m_paths.fresults, 10), 4, 16);
        int judged = 0;
        for (int i = 1; i <= 16; ++i)
            judged += results[i].isEmpty() ? 0 : 1;
        // With this little room, marking may either go through or not. Both outcomes pass, as long
        // as the files match the window: a score and all 16 results, or an unmarked state.
        if (w->session().IsMarked()) {
            QCOMPARE(marks.FirstScores[4], w->session().PScoring());
            QCOMPARE(judged, 16);
        } else {
            QCOMPARE(marks.FirstStates[4], QStringLiteral("0"));
        }
        QPointer<PracticeWindow> p(w);
        w->Unload();
        QTRY_VERIFY(p.isNull());

        // The second attempt is opened only once the first is marked. When the window's Mark did
        // not get through, a bare session marks it with the filler freed, and the twelve kilobytes
        // are then restored.
        if (!ReadMarks(m_paths.marks, 10).FirstStates[4].startsWith(QLatin1Char('1'))) {
            m_disk->freeFiller();
            PracticeSession first(Attempt::First, {folder(), 2, m_config.code, 104, 1, 10});
            first.Load();
            const QDateTime now = QDateTime::currentDateTime();
            QVERIFY(first.Mark(now, now));
            m_disk->leaveFree(12 * 1024);
        }
        w = OpenPracticeWindow(m_home, 104, Attempt::Second);
        QVERIFY(w);
        QCOMPARE(w->session().BoxCount(), 16);
        // The second attempt must come with its explanations, even on a nearly full disk.
        QVERIFY(!w->session().Explanation(2).isEmpty());
        p = w;
        w->Unload();
        QTRY_VERIFY(p.isNull());
    }

    // A read-only disk: the message names the file and its folder.
    void aReadOnlyFileIsNamed()
    {
        PracticeWindow *w = OpenPracticeWindow(m_home, 106);
        w->answerSheet()->Frame(1)->FA->setText(QStringLiteral("kept"));
        // This disk is made read-only, not full. The message must therefore name the file and its
        // folder, in native separators, instead of speaking of space.
        QVERIFY(m_disk->setReadOnly(true));
        {
            AnswerPopUps popUps({true});
            w->SavePaper();
            QVERIFY(popUps.done());
            QCOMPARE(popUps.seen.value(0).message,
                     QStringLiteral("The paper could not be saved because this computer does not "
                                    "let Quorvane change the file first2TS.txt in the folder %1. "
                                    "Your answers are still here; ask an adult to put this right, "
                                    "then press Save again.")
                         .arg(QDir::toNativeSeparators(folder())));
        }
        // Write access is given back before the window unloads. The next test's init has to make
        // the results files again.
        QVERIFY(m_disk->setReadOnly(false));
        QPointer<PracticeWindow> p(w);
        w->Unload();
        QTRY_VERIFY(p.isNull());
    }

    // Closing on a full disk does not drop the answers without a word.
    void closingOnAFullDiskAsks()
    {
        PracticeWindow *w = OpenPracticeWindow(m_home, 106);
        QPointer<PracticeWindow> p(w);
        w->answerSheet()->Frame(1)->FA->setText(QStringLiteral("kept"));
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        {
            // The first pop-up is answered yes. The second, the question checked below, is
            // answered no, so the window must stay open with nothing written.
            AnswerPopUps popUps({true, false});
            w->ClosePaper();
            QVERIFY(popUps.done());
            QCOMPARE(popUps.seen.value(1).message,
                     QStringLiteral("Your answers could not be saved because the disk is full. "
                                    "Close anyway and lose them?"));
        }
        // A short wait gives any deferred close the chance to run before the window is checked to
        // still be there.
        QTest::qWait(50);
        QVERIFY(!p.isNull());
        QCOMPARE(snapshot(), before);
        m_disk->freeFiller();
        // With room again, one yes closes the window. The answer typed before the disk filled must
        // then be on disk.
        AnswerPopUps yes({true});
        w->ClosePaper();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[1], QStringLiteral("kept"));
    }

    void theWindowSaysSoAndKeepsTheAnswers()
    {
        PracticeWindow *w = OpenPracticeWindow(m_home, 106);
        QLineEdit *fa = w->answerSheet()->Frame(1)->FA;
        fa->setText(QStringLiteral("kept"));
        m_disk->fill();
        const QMap<QString, QByteArray> before = snapshot();
        {
            AnswerPopUps popUps({true});
            w->SavePaper();
            QVERIFY(popUps.done());
            QCOMPARE(popUps.seen.value(0).message,
                     QStringLiteral("The paper could not be saved because the disk is full. Your "
                                    "answers are still here; free some space and press Save "
                                    "again."));
        }
        // The typed answer stays in its box after the failed save, so the pupil loses nothing.
        QCOMPARE(fa->text(), QStringLiteral("kept"));
        QCOMPARE(snapshot(), before);

        // With room again, Save stores what was kept.
        m_disk->freeFiller();
        AnswerPopUps saved({true});
        w->SavePaper();
        // The second Save, made after the filler is freed, reports success.
        QCOMPARE(saved.seen.value(0).message, QStringLiteral("Paper saved"));
        QCOMPARE(PaperFields(ReadPaperLines(m_paths.first, 10), 6, 20)[1], QStringLiteral("kept"));
        QPointer<PracticeWindow> p(w);
        w->Unload();
        QTRY_VERIFY(p.isNull());
    }
};

PRACTICE_WINDOW_TEST_MAIN(TestDiskFull)

#include "tst_diskfull.moc"
