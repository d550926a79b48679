// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/MarkLabel.h"

#include "content/AnswerCheck.h"

MarkLabel::MarkLabel(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    // The object name lets the label be found by name.
    setObjectName(objectName);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    // The mark is drawn in red through the WindowText role.
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(p);
}

QString MarkLabel::Glyph(const QString &mark)
{
    // Any mark other than the tick or the cross, the empty one included, draws nothing.
    if (mark == kTick)
        return QStringLiteral("\u2714");
    if (mark == kCross)
        return QStringLiteral("\u2718");
    return {};
}

void MarkLabel::setMark(const QString &mark)
{
    // The stored mark is kept as given even when it draws nothing, so mark() returns what was set.
    // The accessible name puts a word to the glyph and is empty for no mark.
    m_mark = mark;
    setText(Glyph(mark));
    setAccessibleName(mark == kTick    ? QStringLiteral("Right")
                      : mark == kCross ? QStringLiteral("Wrong")
                                       : QString());
}
