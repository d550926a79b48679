// SPDX-License-Identifier: GPL-3.0-or-later
// Corner drag, edge presses, sizing cursors and maximising of a practice
// window, on a real display where the cursor can be placed and read back.

#include "PracticeTestSupport.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeWindow.h"
#include "practice/QuestionView.h"
#include "ui/Twips.h"

#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Fixture whose tests each get a fresh PracticeWindow, shown at 800×600 at (40,40) on the test
// course. Each test presses, drags or hovers through real cursor positions in window coordinates,
// then checks the window's size and position, the cursor shapes it sets, or where its named child
// widgets lie.
class TestPracticeResize : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled once in initTestCase and handed to every PracticeWindow the tests construct, so each
    // window opens the same paper 106 of a six-topic course.
    FakeHome m_home;
    // Turns null once the window is destroyed, which is how cleanup and
    // opensAtFourFifthsOfTheScreen know that Unload has finished.
    QPointer<PracticeWindow> m_window;

    // Looks up a descendant widget by object name and logs the name when there is none, so a
    // renamed child shows up in the test output as well as in the failing check.
    QWidget *piece(const char *name) const
    {
        auto *w = m_window->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qWarning("no child %s", name);
        return w;
    }

    // Moves the cursor to a point of the window; the display reports the move
    // to whatever lies under it.
    void hover(const QPoint &windowPos)
    {
        // Window coordinates go to global ones here because QCursor::setPos places the real
        // display cursor. For example, (400,300) in a window whose client area is at (40,40) on
        // screen lands near (440,340), plus any frame offset.
        QCursor::setPos(m_window->mapToGlobal(windowPos));
        // The short wait lets the display deliver the enter and move events before the caller
        // reads a cursor shape.
        QTest::qWait(50);
    }

    // Returns the cursor shape of the deepest child under the point, or the window's own shape
    // when the point hits no child. This lets edge zones that are bare window area be checked the
    // same way as those covered by a widget.
    Qt::CursorShape shapeAt(const QPoint &windowPos)
    {
        hover(windowPos);
        QWidget *under = m_window->childAt(windowPos);
        return (under ? under : m_window.data())->cursor().shape();
    }

    // Drags the grip with the left button held to a window position.
    void dragTo(QWidget *grip, const QPoint &windowPos)
    {
        // Sends only a move event, with no press. A drag therefore happens only while the caller's
        // earlier mousePress on the grip is still held. The window point is converted into the
        // grip's coordinates, which keep changing as the window grows and shrinks.
        QTest::mouseMove(grip, grip->mapFrom(m_window, windowPos));
    }

private slots:
    // Builds the shared course once for the whole run. Graphics are extracted into the temporary
    // directory, the product configuration is read from there, empty results files are created,
    // and the fake home is pointed at that course.
    void initTestCase()
    {
        // ExtractGraphics must return 0, and CreateResultsFiles must return an empty list, before
        // any window is built.
        QCOMPARE(ExtractGraphics(m_dir.path()), 0);
        ProductConfig config;
        QVERIFY(ReadProductConfig(m_dir.path(), config));
        QVERIFY(CreateResultsFiles(m_dir.path(), config).isEmpty());
        UseTestCourse(m_home, m_dir.path(), config.code);
        m_home.PaperNum = 106;
        m_home.TopicCount = 6;
        m_home.SubH1 = QStringLiteral("Mock Examination");
    }

    void init()
    {
        // The spy is attached before show() because the page may finish loading during show. The
        // wait below then accepts an emission that was already recorded or waits up to 15 s for
        // one.
        m_window = new PracticeWindow(Attempt::First, m_home);
        QSignalSpy loaded(m_window.data(), &PracticeWindow::questionPageLoaded);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(!loaded.isEmpty() || loaded.wait(15000));
        // Geometry is set only after the page has loaded. The QTRY checks allow the display to
        // apply the size and the position asynchronously.
        m_window->setGeometry(40, 40, 800, 600);
        QTRY_COMPARE(m_window->size(), QSize(800, 600));
        QTRY_COMPARE(m_window->pos(), QPoint(40, 40));
    }

    void cleanup()
    {
        // Unload is skipped when a test has already destroyed the window. Waiting for the pointer
        // to go null keeps the next init from overlapping a window that is still closing.
        if (m_window)
            m_window->Unload();
        QTRY_VERIFY(m_window.isNull());
    }

    void opensAtFourFifthsOfTheScreen()
    {
        // The window built by init is discarded so that the new one can be measured before show()
        // and before any setGeometry. Its default size uses integer division: an available area of
        // 1920×1040 gives 1536×832.
        m_window->Unload();
        QTRY_VERIFY(m_window.isNull());
        m_window = new PracticeWindow(Attempt::First, m_home);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(m_window->size(), QSize(screen.width() * 8 / 10, screen.height() * 8 / 10));
    }

    void cornerDragStopsAtTheMinimum()
    {
        QWidget *grip = piece("Sizer");
        QVERIFY(grip);
        // This is the grip's bottom-right pixel. The press below is made there, and the window's
        // corner is expected to jump to the cursor.
        const QPoint corner(grip->width() - 1, grip->height() - 1);
        QTest::mousePress(grip, Qt::LeftButton, {}, corner);
        // The press puts the cursor on the bottom edge.
        QCOMPARE(QCursor::pos().y(), m_window->geometry().top() + m_window->height());

        // The window's top-left stays at (40,40), so a point given in window coordinates becomes
        // the new size directly: (700,500) gives 700×500.
        dragTo(grip, QPoint(700, 500));
        QCOMPARE(m_window->size(), QSize(700, 500));
        // Towards the top-left corner the size stops at the last one above the
        // minimum, which leaves the Close button clear of the score panel.
        const int minWidth = std::max(Px(kMinPracticeWidth), m_window->minimumWidth());
        dragTo(grip, QPoint(minWidth + 3, Px(kMinPracticeHeight) + 3));
        const QSize smallest = m_window->size();
        QVERIFY(smallest.width() > minWidth);
        QVERIFY(Tw(smallest.height()) > kMinPracticeHeight);
        // At the smallest size the Close button's right edge must still lie left of the score
        // panel.
        QVERIFY(piece("ToolBar04")->geometry().right() < piece("PaperSum")->geometry().left());
        // Points at the limit, well past it, and far into the window must all leave the size
        // exactly at the smallest one.
        for (const QPoint &p : {QPoint(minWidth - 1, Px(kMinPracticeHeight) - 1), QPoint(300, 200),
                                QPoint(100, 80)}) {
            dragTo(grip, p);
            QCOMPARE(m_window->size(), smallest);
        }
        // Only one side past its limit: the other still follows.
        dragTo(grip, QPoint(300, 420));
        // A width of 300 is below the limit, but a height of 420 is not, so only the height
        // follows the mouse.
        QCOMPARE(m_window->size(), QSize(smallest.width(), 420));
        // Out again without releasing the button.
        dragTo(grip, QPoint(900, 650));
        // Dragging out again while still pressed resizes the window freely. The top-left stays at
        // (40,40) because a bottom-right drag moves only the right and bottom edges.
        QCOMPARE(m_window->size(), QSize(900, 650));
        QCOMPARE(m_window->pos(), QPoint(40, 40));
        // The answer box's right edge reaches the inner right side of the frame, compared in the
        // layout's own units.
        QCOMPARE(m_window->layoutRects().ansBox.right() + 1,
                 Tw(900) - Tw(m_window->frameRightWidth()));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(m_window, QPoint(900, 650)));

        // After the release a move changes nothing.
        QTest::mouseMove(grip, QPoint(2, 2));
        // The release above ends the drag, so this buttonless move, even to a point inside the
        // grip, leaves 900×650 as it was.
        QCOMPARE(m_window->size(), QSize(900, 650));
    }

    // Each row gives an edge piece, a press point on it, where the cursor is expected to end up
    // relative to the window position, and whether the window itself should move.
    void edgePressesOnlyMoveTheCursor_data()
    {
        QTest::addColumn<QString>("pieceName");
        QTest::addColumn<QPoint>("windowPos");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("moves");
        // A press at x=2 on the left edge snaps the cursor to x=0, the window's left side.
        QTest::newRow("left edge") << "BLeft" << QPoint(2, 300) << QPoint(0, 300) << false;
        // The top edge is the title bar's, which only moves the window: the
        // cursor stays where it was pressed.
        QTest::newRow("top edge") << "BTopCentre" << QPoint(300, 2) << QPoint(300, 2) << true;
        // The right and bottom presses snap to 800 and 600, the window's width and height, one
        // past its last pixel.
        QTest::newRow("right edge") << "BRight" << QPoint(797, 300) << QPoint(800, 300) << false;
        QTest::newRow("bottom edge") << "BBot" << QPoint(300, 597) << QPoint(300, 600) << false;
        // The bottom-left corner piece snaps only the vertical coordinate, so x stays at 3.
        QTest::newRow("bottom-left corner")
            << "BBotLeft" << QPoint(3, 597) << QPoint(3, 600) << false;
    }

    void edgePressesOnlyMoveTheCursor()
    {
        QFETCH(QString, pieceName);
        QFETCH(QPoint, windowPos);
        QFETCH(QPoint, cursor);
        QFETCH(bool, moves);
        QWidget *edge = piece(qPrintable(pieceName));
        QVERIFY(edge);
        // This makes sure the press point really hits the named piece and not a widget drawn over
        // it.
        QCOMPARE(m_window->childAt(windowPos), edge);
        const QPoint local = edge->mapFrom(m_window, windowPos);
        // The real cursor is placed first, so that any jump caused by the press can be read back
        // from QCursor::pos().
        QCursor::setPos(m_window->mapToGlobal(windowPos));
        QTest::mousePress(edge, Qt::LeftButton, {}, local);
        QCOMPARE(QCursor::pos(), m_window->pos() + cursor);
        // Moving 100 px left and 150 px up with the button held must not resize the window. Only
        // the title-bar row expects the window's position to change.
        QTest::mouseMove(edge, local - QPoint(100, 150));
        QTest::mouseRelease(edge, Qt::LeftButton, {}, local - QPoint(100, 150));
        QCOMPARE(m_window->size(), QSize(800, 600));
        QCOMPARE(m_window->pos() != QPoint(40, 40), moves);
    }

    // Anywhere on the grip that is drawn in the corner sizes the window, not
    // only in the edge zones; the window's corner then follows the mouse.
    void gripSizesFromAnyPoint_data()
    {
        // The grip is 12×12, so these rows are its first pixel, its middle and its last pixel.
        QTest::addColumn<QPoint>("onGrip");
        QTest::newRow("top-left pixel") << QPoint(0, 0);
        QTest::newRow("middle") << QPoint(6, 6);
        QTest::newRow("corner") << QPoint(11, 11);
    }

    void gripSizesFromAnyPoint()
    {
        QFETCH(QPoint, onGrip);
        QWidget *grip = piece("Sizer");
        QCOMPARE(grip->size(), QSize(12, 12));
        // The point must reach the grip itself and not a sibling that overlaps it.
        QCOMPARE(m_window->childAt(grip->mapTo(m_window, onGrip)), grip);
        QTest::mousePress(grip, Qt::LeftButton, {}, onGrip);
        // Whichever grip pixel is pressed, the cursor is moved to the window's bottom-right
        // corner, 800×600 from its top-left. The drag that follows then sets the size directly.
        QCOMPARE(QCursor::pos(), m_window->geometry().topLeft() + QPoint(800, 600));
        dragTo(grip, QPoint(700, 500));
        QCOMPARE(m_window->size(), QSize(700, 500));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(m_window, QPoint(700, 500)));
    }

    void otherButtonsDoNotDrag()
    {
        QWidget *grip = piece("Sizer");
        const QPoint corner(grip->width() - 1, grip->height() - 1);
        // A right-button press, move and release must leave the window at 800×600.
        QTest::mousePress(grip, Qt::RightButton, {}, corner);
        QTest::mouseMove(grip, grip->mapFrom(m_window, QPoint(700, 500)));
        QTest::mouseRelease(grip, Qt::RightButton, {}, grip->mapFrom(m_window, QPoint(700, 500)));
        QCOMPARE(m_window->size(), QSize(800, 600));
    }

    void edgeCursors_data()
    {
        QTest::addColumn<QPoint>("windowPos");
        QTest::addColumn<int>("shape");
        // The edge zones are a few pixels deep. y=2 still counts as the top edge, while y=12 is
        // already title bar with an arrow cursor. The top-left and bottom-right corners share the
        // same diagonal shape, and the bottom-left corner uses the other one.
        QTest::newRow("left edge") << QPoint(2, 300) << int(Qt::SizeHorCursor);
        QTest::newRow("right edge") << QPoint(797, 300) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom edge") << QPoint(300, 597) << int(Qt::SizeVerCursor);
        QTest::newRow("top edge") << QPoint(300, 2) << int(Qt::SizeVerCursor);
        QTest::newRow("title bar") << QPoint(300, 12) << int(Qt::ArrowCursor);
        QTest::newRow("bottom-right corner") << QPoint(795, 595) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left corner") << QPoint(3, 597) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-left corner") << QPoint(5, 5) << int(Qt::SizeFDiagCursor);
    }

    void edgeCursors()
    {
        QFETCH(QPoint, windowPos);
        QFETCH(int, shape);
        // From inside the window, so that the display reports a move onto the edge.
        hover(QPoint(400, 300));
        // The shape is compared as an int because that is how the data column stores it.
        QCOMPARE(int(shapeAt(windowPos)), shape);
    }

    void maximiseAndRestoreKeepTheSheetArrangement_data()
    {
        QTest::addColumn<bool>("hideSheet");
        QTest::newRow("sheet shown") << false;
        QTest::newRow("sheet hidden") << true;
    }

    void maximiseAndRestoreKeepTheSheetArrangement()
    {
        QFETCH(bool, hideSheet);
        // One click on the handle from the initial state hides the sheet, as the SheetShown check
        // below confirms.
        if (hideSheet)
            m_window->ImgHandle_Click();
        QCOMPARE(m_window->SheetShown(), !hideSheet);
        QWidget *sheet = m_window->answerSheet();
        QWidget *view = m_window->questionView();
        QWidget *strip = piece("PicHideAns");
        // With the sheet hidden, it is parked just past the window's width and the strip ends at
        // the inner right side. With the sheet shown, the sheet ends there and the strip sits
        // against its left side. In both cases the question view ends where the strip begins. The
        // toolbar's parent spans the inner width, and ToolBar06 reaches within 20 px of that
        // parent's right side.
        const auto check = [&] {
            const int w = m_window->width();
            const int right = w - m_window->frameRightWidth();
            if (hideSheet) {
                QCOMPARE(sheet->x(), w);
                QCOMPARE(strip->geometry().right() + 1, right);
            } else {
                QCOMPARE(sheet->geometry().right() + 1, right);
                QCOMPARE(strip->geometry().right() + 1, sheet->x());
            }
            QCOMPARE(view->geometry().right() + 1, strip->x());
            QCOMPARE(piece("ToolBar06")->parentWidget()->width(),
                     w - m_window->frameLeftWidth() - m_window->frameRightWidth());
            QVERIFY(piece("ToolBar06")->geometry().right() >
                    piece("ToolBar06")->parentWidget()->width() - 20);
        };
        check();

        // Without a window manager on the test display nothing resizes a
        // maximised window; the test does it as one would.
        const QRect screen = m_window->screen()->availableGeometry();
        // The first click on the maximise piece maximises the window. If nothing brings it to the
        // available screen size within 500 ms, the platform window is sized to that area by hand.
        QTest::mouseClick(piece("imgProgMax"), Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(m_window->isMaximized());
        if (!QTest::qWaitFor([&] { return m_window->size() == screen.size(); }, 500))
            m_window->windowHandle()->setGeometry(screen);
        QTRY_COMPARE(m_window->size(), screen.size());
        check();
        // A press on the grip while maximised leaves the window as it is.
        QWidget *grip = piece("Sizer");
        // While maximised, a full press, move and release on the grip must leave the screen-sized
        // window unchanged.
        QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(grip->width() - 1, grip->height() - 1));
        QTest::mouseMove(grip, grip->mapFrom(m_window, QPoint(600, 500)));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(m_window, QPoint(600, 500)));
        QCOMPARE(m_window->size(), screen.size());

        // The second click restores the window. The 800×600 geometry from init is reapplied by
        // hand if nothing restores it within 500 ms.
        QTest::mouseClick(piece("imgProgMax"), Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(!m_window->isMaximized());
        if (!QTest::qWaitFor([&] { return m_window->size() == QSize(800, 600); }, 500))
            m_window->windowHandle()->setGeometry(40, 40, 800, 600);
        QTRY_COMPARE(m_window->size(), QSize(800, 600));
        check();
        // Maximising and restoring must not change whether the sheet is shown.
        QCOMPARE(m_window->SheetShown(), !hideSheet);
    }

    // However narrow the status band, its panels show whole or not at all, and
    // the list of remaining questions gives up width before it goes.
    void statusPanelsShowWholeOrNotAtAll_data()
    {
        // A width of 0 means the window's minimum width, because the test resizes to the larger of
        // the two.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hideSheet");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Bot1", "Bot2", "Bot3", "TxtRem"};
        // At 1100 and 800 px all four panels fit. At 700 px the remaining-questions text goes. At
        // the minimum width Bot3 goes as well, unless the sheet is hidden, in which case all four
        // are expected again.
        QTest::newRow("wide") << 1100 << false << all;
        QTest::newRow("medium") << 800 << false << all;
        QTest::newRow("narrow") << 700 << false << QStringList{"Bot1", "Bot2", "Bot3"};
        QTest::newRow("narrowest") << 0 << false << QStringList{"Bot1", "Bot2"};
        QTest::newRow("narrowest, sheet hidden") << 0 << true << all;
    }

    void statusPanelsShowWholeOrNotAtAll()
    {
        QFETCH(int, width);
        QFETCH(bool, hideSheet);
        QFETCH(QStringList, shown);
        if (hideSheet)
            m_window->ImgHandle_Click();
        // The height stays at 600. Only the width varies between rows.
        m_window->resize(std::max(width, m_window->minimumWidth()), 600);
        QWidget *band = piece("RemQnsBG");
        QStringList visible;
        // The panels are visited in a fixed order so that the list of visible ones can be compared
        // with the expected list as it stands.
        for (const char *name : {"Bot1", "Bot2", "Bot3", "TxtRem"}) {
            QWidget *panel = piece(name);
            if (!panel->isVisible())
                continue;
            visible << QLatin1String(name);
            // Each visible panel's geometry, in its parent's coordinates, must lie wholly inside
            // the band's own rectangle, so a panel that is cut off fails here.
            QVERIFY2(band->rect().contains(panel->geometry()), name);
        }
        QCOMPARE(visible, shown);
        QWidget *list = piece("RemQns");
        // When the question list is shown, it must fit inside its parent and stay at least Px(750)
        // wide.
        if (list->isVisible()) {
            QVERIFY(list->parentWidget()->rect().contains(list->geometry()));
            QVERIFY(list->width() >= Px(750));
        }
    }
};

PRACTICE_WINDOW_TEST_MAIN(TestPracticeResize)
#include "tst_practiceresize.moc"
