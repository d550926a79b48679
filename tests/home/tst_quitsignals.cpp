// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/RecordFile.h"
#include "content/ResultsStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The program asked to end by the desktop (a logout, a shutdown, a closed
// terminal) while a paper is open: a real process gets the signal, and the
// answers typed on the page shown are stored before it quits. The paper is
// not marked by it.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void aQuitKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aQuitKeepsWhatWasTyped()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(QUORVANE_QUIT_CHILD), {dir.path()});
        QVERIFY(child.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(child.readLine(), QByteArray("ready\n"));

        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const ResultsPaths paths = ResultsPaths::of(dir.path(), 2, QStringLiteral("TS"));
        const FieldList answers = PaperFields(ReadPaperLines(paths.first, 10), 4, 80);
        QCOMPARE(answers[1], QStringLiteral("typed1"));
        QCOMPARE(ReadMarks(paths.marks, 10).FirstStates[4], QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
