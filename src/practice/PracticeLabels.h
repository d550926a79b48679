// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The colours and text labels the practice window's bands are made of.
inline const QColor kCream(244, 245, 235);
inline const QColor kLavender(192, 192, 255);
inline const QColor kNavy(0, 0, 128);

void FillColour(QWidget *w, const QColor &colour);

// An Arial label of the given size, named for the tests and tools that find it.
QLabel *TextLabel(const QString &name, const QString &text, QWidget *parent, double points,
                  bool bold, const QColor &colour = kNavy);
