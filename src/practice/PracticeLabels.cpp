// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeLabels.h"

#include <QLabel>

void FillColour(QWidget *w, const QColor &colour)
{
    // Without auto-fill, the Window colour set below would not be painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

QLabel *TextLabel(const QString &name, const QString &text, QWidget *parent, double points,
                  bool bold, const QColor &colour)
{
    // The parent owns the label. Its text colour goes through the WindowText role and is navy
    // unless another colour is given.
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}
