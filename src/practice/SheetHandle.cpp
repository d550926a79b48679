// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/SheetHandle.h"

#include "ui/PictureCache.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The strip is filled with kCream at rest and with kHover while the pointer is over it; kArrow
// fills both arrowheads.
const QColor kCream(244, 245, 235);
const QColor kHover(178, 217, 246);
const QColor kArrow(0, 0, 128);

} // namespace

SheetHandle::SheetHandle(const QString &programFolder, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicHideAns"));
    setCursor(Qt::PointingHandCursor);
    m_grip = new QLabel(this);
    m_grip->setObjectName(QStringLiteral("ImgHandle"));
    // adjustSize fits the label to its picture, so resizeEvent can centre it by its own width and
    // height.
    m_grip->setPixmap(SkinPicture(programFolder, QStringLiteral("Handle.bmp")));
    m_grip->adjustSize();
    m_grip->setCursor(Qt::PointingHandCursor);
    // The filter emits clicked on the grip's left-button release and consumes that event, so one
    // release gives one clicked.
    m_grip->installEventFilter(this);
    // Sets the tooltips, which are set nowhere else, for the shown state that m_sheetShown starts
    // in.
    SetSheetShown(true);
}

void SheetHandle::SetSheetShown(bool shown)
{
    m_sheetShown = shown;
    const QString tip =
        shown ? QStringLiteral("Hide answer sheet") : QStringLiteral("Show answer sheet");
    setToolTip(tip);
    m_grip->setToolTip(tip);
    update();
}

void SheetHandle::resizeEvent(QResizeEvent *)
{
    m_grip->move((width() - m_grip->width()) / 2, (height() - m_grip->height()) / 2);
}

// Two small arrowheads above and below the grip point right while the sheet
// shows (a click slides it out) and left while it is hidden.
void SheetHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_hover ? kHover : kCream);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    // half is half an arrow's height and also its full width: a 20 px strip gives 8, and dx 4 puts
    // the tip 4 px right of centre and the base 4 px left; strips of 8 px or less still get 2.
    const int half = qMax(2, width() / 2 - 2);
    const int x = width() / 2;
    const int gap = m_grip->height() / 2 + 10;
    // With a 40 px grip, gap is 30, so each arrow's nearer point lies 30 px from the middle, 10 px
    // clear of the grip's edge.
    for (const int y : {height() / 2 - gap - half, height() / 2 + gap + half}) {
        const int dx = m_sheetShown ? half / 2 : -half / 2;
        QPainterPath arrow;
        arrow.moveTo(x + dx, y);
        arrow.lineTo(x - dx, y - half);
        arrow.lineTo(x - dx, y + half);
        arrow.closeSubpath();
        painter.drawPath(arrow);
    }
}

void SheetHandle::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the strip, after the press was dragged off it, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SheetHandle::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void SheetHandle::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

// The grip passes its clicks to the strip.
bool SheetHandle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grip && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit clicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
