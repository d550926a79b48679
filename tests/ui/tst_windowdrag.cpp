// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResourceExtractor.h"
#include "ui/SkinnedWindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Runs under Xvfb: real window positions and mouse input.
class TestWindowDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dragByTheTopEdge_data();
    void dragByTheTopEdge();

private:
    QTemporaryDir m_dir;
};

void TestWindowDrag::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every window built below is given this directory's path, so extraction must succeed first.
    QCOMPARE(ExtractGraphics(m_dir.path()), 0);
}

void TestWindowDrag::dragByTheTopEdge_data()
{
    QTest::addColumn<QString>("piece");
    // A drag must work both from the border piece and from the title label lying over the title
    // bar.
    QTest::newRow("top centre") << "BTopCentre";
    QTest::newRow("title") << "Title";
}

void TestWindowDrag::dragByTheTopEdge()
{
    QFETCH(QString, piece);
    // A plain SkinnedWindow, so its own mouse handling moves the window.
    SkinnedWindow window(WindowKind::Home, m_dir.path());
    window.setTitleText(QStringLiteral("Drag me"));
    window.setGeometry(100, 100, 405, 492);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    auto *grip = window.findChild<QWidget *>(piece);
    QVERIFY(grip);
    // The press lands inside the grip, and the move and release are offset from it by (40, 30).
    const QPoint at(5, 5);
    QTest::mousePress(grip, Qt::LeftButton, {}, at);
    QTest::mouseMove(grip, at + QPoint(40, 30));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, at + QPoint(40, 30));
    // Polled, because the window system applies the move after the event rather than at once.
    QTRY_COMPARE(window.pos(), start + QPoint(40, 30));
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
