// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaintHold.h"

#include <QTest>
#include <QWidget>

namespace {

// Counts paint events so a test can tell whether a repaint reached the widget.
class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestPaintHold : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changesWaitForTheRelease();
    void theLimitEndsAForgottenHold();

private:
    CountingWidget *m_window = nullptr;
};

// Each test gets a fresh window that has been shown and painted once, so the counts that follow
// start from a window already on screen.
void TestPaintHold::init()
{
    m_window = new CountingWidget;
    m_window->resize(200, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_VERIFY(m_window->paints > 0);
}

void TestPaintHold::cleanup()
{
    delete m_window;
}

void TestPaintHold::changesWaitForTheRelease()
{
    // The 5000 ms limit is far longer than the 100 ms wait, so only release() can end this hold.
    PaintHold hold(m_window, 5000);
    hold.hold();
    // The count is reset after hold(), so it counts only paints asked for while the hold is on.
    m_window->paints = 0;
    m_window->update();
    QTest::qWait(100);
    QCOMPARE(m_window->paints, 0);
    QVERIFY(hold.holding());

    hold.release();
    QVERIFY(!hold.holding());
    QTRY_VERIFY(m_window->paints > 0);
}

void TestPaintHold::theLimitEndsAForgottenHold()
{
    // A 50 ms limit with no release(): the hold must end on its own and turn updates on again, and
    // the update waiting in the queue must then be painted.
    PaintHold hold(m_window, 50);
    hold.hold();
    m_window->paints = 0;
    m_window->update();
    QTRY_VERIFY(!hold.holding());
    QVERIFY(m_window->updatesEnabled());
    QTRY_VERIFY(m_window->paints > 0);
}

QTEST_MAIN(TestPaintHold)
#include "tst_painthold.moc"
