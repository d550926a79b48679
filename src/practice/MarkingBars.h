// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>

// The strip over the status band that shows a paper being marked: fifteen
// bars fill it one by one, then it hides again.
class MarkingBars : public QLabel
{
public:
    MarkingBars(const QString &programFolder, QWidget *parent);

    // Shows the strip and fills it, a bar every `stepDelayMs`, keeping the
    // program's input held but its painting going; hides it when full. A
    // request to quit waits until the strip is full, so marking is never cut short.
    void play(int stepDelayMs);
    // The panel the strip lies over while it plays (the remaining-questions
    // list, which marking hides), so the clock and the counts stay in view.
    void setPlace(QWidget *panel) { m_place = panel; }

private:
    QWidget *m_place = nullptr;
    std::array<QLabel *, 15> m_bars{};
};
