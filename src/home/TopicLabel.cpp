// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/TopicLabel.h"

#include "ui/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// Tab focus alone lets the keyboard reach the label without a mouse click taking focus.
TopicLabel::TopicLabel(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    setIndent(3);
    setCursor(Qt::PointingHandCursor);
}

void TopicLabel::setTopicName(const QString &name)
{
    // Each step takes off half a point. A 9 pt name tries 8.5, 8, 7.5 and 7, then stops, because
    // 6.5 is under the floor.
    constexpr qreal kSmallestPoints = 7.0;
    // The parent's font is the starting point, so a later, shorter name is not left in the type
    // shrunk for an earlier one.
    QFont font = parentWidget() ? parentWidget()->font() : QLabel::font();
    // The indent is taken off both sides, so the text fits between them.
    const int room = contentsRect().width() - 2 * indent();
    while (QFontMetrics(font).horizontalAdvance(name) > room &&
           font.pointSizeF() - 0.5 >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    setFont(font);
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, room);
    setText(shown);
    // The tooltip appears only when the name was shortened.
    setToolTip(shown == name ? QString() : name);
    // Screen readers get the whole name even when the label shows an ellipsis.
    setAccessibleName(name);
}

void TopicLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label emits nothing, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void TopicLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        stepFocus(event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The arrows move the keyboard to the topic shown above or below.
void TopicLabel::stepFocus(int step)
{
    if (!parentWidget())
        return;
    QList<TopicLabel *> topics;
    // Hidden topics are left out, so the arrows never land on a row past the level's last topic.
    for (TopicLabel *topic : parentWidget()->findChildren<TopicLabel *>(Qt::FindDirectChildrenOnly))
        if (!topic->isHidden())
            topics.append(topic);
    // The list is sorted by y, so a step follows the order on screen.
    std::sort(topics.begin(), topics.end(),
              [](const TopicLabel *a, const TopicLabel *b) { return a->y() < b->y(); });
    const int next = int(topics.indexOf(this)) + step;
    // At the first or last shown topic, the arrow does nothing.
    if (next >= 0 && next < topics.size())
        topics[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TopicLabel::paintEvent(QPaintEvent *event)
{
    // The focus mark is drawn after the label, so it lies on top of the text.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusMark(painter, rect());
    }
}
