// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResourceExtractor.h"
#include "ui/PictureButton.h"
#include "ui/SkinnedWindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Exposes setActiveLook to the tests and overrides the two hooks only to record their calls, so a
// test can see what SkinnedWindow asks for without the window acting on it; a close request is
// counted, not carried out.
class ProbeWindow : public SkinnedWindow
{
public:
    using SkinnedWindow::SkinnedWindow;
    using SkinnedWindow::setActiveLook;
    // Number of closeRequested calls so far.
    int closeRequests = 0;
    // Each argument passed to activeChanged, in call order.
    QList<bool> activeChanges;

protected:
    void closeRequested() override { ++closeRequests; }
    void activeChanged(bool active) override { activeChanges.append(active); }
};

class TestSkinnedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pieces_data();
    void pieces();
    void titleBar_data();
    void titleBar();
    void looks_data();
    void looks();
    void outlineKeepsBottomSquare();
    void closeButtonAsksTheWindow();

private:
    // Shared by every test: filled once in initTestCase, and its path is handed to each window the
    // tests build.
    QTemporaryDir m_dir;
};

void TestSkinnedWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The test run stops here unless ExtractGraphics returns 0.
    QCOMPARE(ExtractGraphics(m_dir.path()), 0);
}

void TestSkinnedWindow::pieces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The expected pieces follow from the 405 x 492 size with a 26 px title bar and 4 px sides and
    // bottom: the top corners are 8 wide, so the top centre spans 405 - 16 = 389; the sides start
    // at y 26 and run 492 - 26 - 4 = 462; the bottom row sits at y 492 - 4 = 488.
    QTest::newRow("BTopLeft") << "BTopLeft" << QRect(0, 0, 8, 26);
    QTest::newRow("BTopCentre") << "BTopCentre" << QRect(8, 0, 389, 26);
    QTest::newRow("BTopRight") << "BTopRight" << QRect(397, 0, 8, 26);
    QTest::newRow("BLeft") << "BLeft" << QRect(0, 26, 4, 462);
    QTest::newRow("BRight") << "BRight" << QRect(401, 26, 4, 462);
    QTest::newRow("BBotLeft") << "BBotLeft" << QRect(0, 488, 4, 4);
    QTest::newRow("BBot") << "BBot" << QRect(4, 488, 397, 4);
    QTest::newRow("BBotRight") << "BBotRight" << QRect(401, 488, 4, 4);
}

void TestSkinnedWindow::pieces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    ProbeWindow window(WindowKind::Home, m_dir.path());
    // Must match the size the geometry table was worked out for.
    window.resize(405, 492);
    window.show();
    // Geometries are compared only after the window is exposed, once its pieces have been laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each border piece must be a direct child of the window, not one nested deeper.
    auto *piece = window.findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(piece);
    QCOMPARE(piece->geometry(), geometry);
}

void TestSkinnedWindow::titleBar_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("closeLeft");
    QTest::addColumn<int>("maxLeft");
    QTest::addColumn<int>("minLeft");
    QTest::addColumn<int>("titleLeft");
    // Home: close 60 twips (4 px) from the edge, minimise 30 twips (2 px) left of it.
    QTest::newRow("home") << int(WindowKind::Home) << 600 - 24 - 4 << -1 << 572 - 24 - 2 << 30;
    // Practice: 68 twips (5 px) from the edge, 34 twips (2 px) between the buttons.
    QTest::newRow("practice") << int(WindowKind::Practice) << 600 - 24 - 5 << 571 - 24 - 2
                              << 545 - 24 - 2 << 30;
}

void TestSkinnedWindow::titleBar()
{
    QFETCH(int, kind);
    QFETCH(int, closeLeft);
    QFETCH(int, maxLeft);
    QFETCH(int, minLeft);
    QFETCH(int, titleLeft);
    ProbeWindow window(WindowKind(kind), m_dir.path());
    window.setTitleText(QStringLiteral("Title text"));
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<PictureButton *>(QStringLiteral("imgProgClose"));
    auto *max = window.findChild<PictureButton *>(QStringLiteral("imgProgMax"));
    auto *min = window.findChild<PictureButton *>(QStringLiteral("imgProgMin"));
    auto *title = window.findChild<QLabel *>(QStringLiteral("Title"));
    auto *icon = window.findChild<QLabel *>(QStringLiteral("ImgIco"));
    QVERIFY(close && min && title && icon);
    QCOMPARE(close->geometry(), QRect(closeLeft, 4, 24, 18));
    QCOMPARE(min->x(), minLeft);
    // The maximise button must exist exactly when the row gives it a non-negative position.
    QCOMPARE(max != nullptr, maxLeft >= 0);
    if (max)
        QCOMPARE(max->x(), maxLeft);
    QCOMPARE(title->x(), titleLeft);
    // The title is centred in the 26 px title bar, rounding down by integer division.
    QCOMPARE(title->y(), (26 - title->height()) / 2);
    QCOMPARE(icon->x(), 9);
    QCOMPARE(window.titleText(), QStringLiteral("Title text"));
    QCOMPARE(window.titleBarHeight(), 26);
    QCOMPARE(window.frameLeftWidth(), 4);
    QCOMPARE(window.frameBottomHeight(), 4);
}

void TestSkinnedWindow::looks_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("titleColour");
    QTest::addColumn<QString>("closePicture");
    QTest::newRow("active") << true << QColor(255, 255, 255) << "prog_blueoff_close.bmp";
    QTest::newRow("inactive") << false << QColor(128, 128, 128) << "prog_white_close.bmp";
}

void TestSkinnedWindow::looks()
{
    QFETCH(bool, active);
    QFETCH(QColor, titleColour);
    QFETCH(QString, closePicture);
    ProbeWindow window(WindowKind::Practice, m_dir.path());
    window.resize(600, 400);
    // The window is never shown, so the look depends only on setActiveLook and not on which window
    // has focus.
    window.setActiveLook(active);
    auto *title = window.findChild<QLabel *>(QStringLiteral("Title"));
    auto *close = window.findChild<PictureButton *>(QStringLiteral("imgProgClose"));
    // Active looks get a white title and the blueoff close picture; inactive ones a grey title and
    // the white close picture.
    QCOMPARE(title->palette().color(QPalette::WindowText), titleColour);
    QCOMPARE(close->currentPictureName(), closePicture);
    QCOMPARE(window.activeLook(), active);
}

void TestSkinnedWindow::outlineKeepsBottomSquare()
{
    ProbeWindow window(WindowKind::Home, m_dir.path());
    window.resize(405, 492);
    // Called directly on an unshown window; (404, 491) is the last pixel of 405 x 492, so only the
    // top corners are cut from the mask.
    window.pRoundCorners();
    const QRegion mask = window.mask();
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(404, 0)));
    QVERIFY(mask.contains(QPoint(0, 491)));
    QVERIFY(mask.contains(QPoint(404, 491)));
}

void TestSkinnedWindow::closeButtonAsksTheWindow()
{
    ProbeWindow window(WindowKind::Practice, m_dir.path());
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<PictureButton *>(QStringLiteral("imgProgClose"));
    // The window stays visible because ProbeWindow's closeRequested only counts the request.
    close->click();
    QCOMPARE(window.closeRequests, 1);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestSkinnedWindow)
#include "tst_skinnedwindow.moc"
