// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SkinnedWindow.h"

#include "ui/CaptionDrag.h"
#include "ui/Outline.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/SkinFrame.h"
#include "ui/Twips.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QRegion>

namespace {

// Title bar offsets, in twips.
constexpr int kHomeTitleLeft = 450;
// Px rounds 454 / 15 = 30.27 down to 30 pixels, the same title offset as the home window's 450 /
// 15 = 30; kIconLeft gives 136 / 15 = 9.07, so 9 pixels.
constexpr int kPracticeTitleLeft = 454;   // 800 hundredths of a millimetre
constexpr int kIconLeft = 136;            // 240 hundredths of a millimetre
constexpr int kHomeCloseRightGap = 60;
constexpr int kHomeButtonGap = 30;
constexpr int kPracticeCloseRightGap = 68; // 120 hundredths of a millimetre
// These gaps become Px(60) = 4, Px(30) = 2, Px(68) = 5 and Px(34) = 2 pixels once layoutTitleBar
// converts them.
constexpr int kPracticeButtonGap = 34;     // 60 hundredths of a millimetre

} // namespace

// The frame is created before the icon, title and buttons, so those later siblings stack above the
// frame pieces. Nothing is positioned here: the first resizeEvent lays out both the frame and the
// title bar.
SkinnedWindow::SkinnedWindow(WindowKind kind, const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_kind(kind), m_folder(programFolder)
{
    // A white window colour fills any area that the frame pieces and the children leave uncovered.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Only a pop-up window asks the frame for its rounded bottom corners; home and practice
    // windows get the square ones.
    m_frame = new SkinFrame(this, programFolder, kind == WindowKind::PopUp);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("ImgIco"));
    const QPixmap icon = SkinPicture(
        programFolder, kind == WindowKind::Practice ? QStringLiteral("Pencil.ico")
                                                    : QStringLiteral("QVicon.ico"));
    // A picture that failed to load stays null. Otherwise it is scaled to fit 16 x 16, keeping its
    // proportions.
    const QPixmap small = icon.isNull() ? icon : icon.scaled(16, 16, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation);
    m_icon->setPixmap(small);
    // The label still gets 16 x 16 without a picture, so layoutTitleBar centres a label of a known
    // height.
    m_icon->resize(small.isNull() ? QSize(16, 16) : small.size());
    // The window icon uses the unscaled picture and is left unset when loading failed.
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Title"));
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSizeF(9);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_min = new PictureButton(this, QStringLiteral("imgProgMin"), programFolder);
    m_min->setToolTip(QStringLiteral("Minimize"));
    connect(m_min, &PictureButton::clicked, this, [this] { showMinimized(); });
    // Only practice windows get a maximise button. Elsewhere m_max stays null, and
    // setTitleButtonPictures and layoutTitleBar both branch on that.
    if (kind == WindowKind::Practice) {
        m_max = new PictureButton(this, QStringLiteral("imgProgMax"), programFolder);
        m_max->setToolTip(QStringLiteral("Restore"));
        connect(m_max, &PictureButton::clicked, this, &SkinnedWindow::imgProgMax_Click);
    }
    m_close = new PictureButton(this, QStringLiteral("imgProgClose"), programFolder);
    m_close->setToolTip(QStringLiteral("Close"));
    // The click goes through the virtual closeRequested, so subclasses decide what closing means;
    // the default simply closes.
    connect(m_close, &PictureButton::clicked, this, [this] { closeRequested(); });

    m_drag = new CaptionDrag(this);
    // Pressing any of the three top frame pieces or the title label starts a drag of the window.
    for (QWidget *piece : m_frame->topPieces())
        m_drag->addCaption(piece);
    m_drag->addCaption(m_title);

    // Sets the initial title colour and button pictures; activation changes update them later.
    setActiveLook(true);
}

void SkinnedWindow::setTitleText(const QString &text)
{
    m_title->setText(text);
    // The label is first sized to its whole text; layoutTitleBar then trims its width to end
    // before the minimise button.
    m_title->adjustSize();
    setWindowTitle(text);
    layoutTitleBar();
}

QString SkinnedWindow::titleText() const { return m_title->text(); }

int SkinnedWindow::titleBarHeight() const { return m_frame->titleBarHeight(); }
int SkinnedWindow::frameLeftWidth() const { return m_frame->leftWidth(); }
int SkinnedWindow::frameRightWidth() const { return m_frame->rightWidth(); }
int SkinnedWindow::frameBottomHeight() const { return m_frame->bottomHeight(); }

void SkinnedWindow::pRoundCorners()
{
    // The mask is built for the current size only. resizeEvent does not call this, so callers must
    // repeat it after the window changes size.
    setMask(QRegion(RoundCornersPolygon(width(), height(), m_kind == WindowKind::PopUp),
                    Qt::WindingFill));
}

void SkinnedWindow::setActiveLook(bool active)
{
    m_active = active;
    m_frame->setActiveLook(active);
    QPalette pal = m_title->palette();
    // The title text is white on the active look and mid grey (128, 128, 128) on the inactive one.
    pal.setColor(QPalette::WindowText, active ? QColor(255, 255, 255) : QColor(128, 128, 128));
    m_title->setPalette(pal);
    setTitleButtonPictures();
}

void SkinnedWindow::setTitleButtonPictures()
{
    // Null buttons are skipped, which covers the absent maximise button. The active look uses the
    // "prog_blueoff_" and "prog_blue_" pictures; the inactive look uses the same white picture for
    // both.
    const auto set = [this](PictureButton *button, const QString &what) {
        if (!button)
            return;
        if (m_active)
            button->setPictures(QStringLiteral("prog_blueoff_") + what + QStringLiteral(".bmp"),
                                QStringLiteral("prog_blue_") + what + QStringLiteral(".bmp"));
        else
            button->setPictures(QStringLiteral("prog_white_") + what + QStringLiteral(".bmp"),
                                QStringLiteral("prog_white_") + what + QStringLiteral(".bmp"));
    };
    set(m_close, QStringLiteral("close"));
    set(m_min, QStringLiteral("min"));
    if (m_max) {
        // The "norm" picture shows only while the window is maximised and active; an inactive
        // maximised window shows "max".
        const bool maximised = isMaximized() && m_active;
        set(m_max, maximised ? QStringLiteral("norm") : QStringLiteral("max"));
    }
}

void SkinnedWindow::MoveForm()
{
    // The drag starts from the cursor's global position at the moment of the call.
    m_drag->start(QCursor::pos());
}

void SkinnedWindow::closeRequested() { close(); }

// The default does nothing; subclasses override it to react after the look has already been
// switched.
void SkinnedWindow::activeChanged(bool) {}

void SkinnedWindow::imgProgMax_Click()
{
    // A click while minimised is ignored; otherwise it toggles between maximised and normal.
    if (isMinimized())
        return;
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void SkinnedWindow::layoutTitleBar()
{
    const int bar = m_frame->titleBarHeight();
    const int w = width();
    // Home and pop-up windows share the home layout, with a close and a minimise button only.
    const bool home = m_kind != WindowKind::Practice;
    // Vertical centring in the bar: for a 30-pixel bar and a 14-pixel label, the title sits at y =
    // 8.
    m_title->move(Px(home ? kHomeTitleLeft : kPracticeTitleLeft), (bar - m_title->height()) / 2);
    m_icon->move(Px(kIconLeft), (bar - m_icon->height()) / 2);
    const auto centre = [bar](PictureButton *b) { return (bar - b->height()) / 2; };
    if (home) {
        // The close button sits 4 pixels from the right edge and the minimise button 2 pixels to
        // its left.
        m_close->move(w - m_close->width() - Px(kHomeCloseRightGap), centre(m_close));
        m_min->move(m_close->x() - m_min->width() - Px(kHomeButtonGap), centre(m_min));
    } else {
        // For practice windows the buttons run close, maximise, minimise from the right, with gaps
        // of 5, 2 and 2 pixels.
        m_close->move(w - m_close->width() - Px(kPracticeCloseRightGap), centre(m_close));
        m_max->move(m_close->x() - m_max->width() - Px(kPracticeButtonGap), centre(m_max));
        m_min->move(m_max->x() - m_min->width() - Px(kPracticeButtonGap), centre(m_min));
    }
    // The title ends 4 pixels before the minimise button. In a narrow window, where that would be
    // negative, the width becomes 0.
    m_title->resize(qMax(0, m_min->x() - m_title->x() - 4), m_title->height());
}

void SkinnedWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The frame is laid out for the new size before the title bar, whose buttons are placed
    // against the new width.
    m_frame->layout();
    layoutTitleBar();
}

void SkinnedWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Activation changes switch the look and then call the hook. State changes only swap the
    // maximise picture between "max" and "norm".
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        setActiveLook(active);
        activeChanged(active);
    } else if (event->type() == QEvent::WindowStateChange) {
        setTitleButtonPictures();
    }
}
