// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class PictureButton;
class QLabel;

// The practice window's tool strip (ScnTabBG): the six tool buttons, Save,
// Mark, Print, Close, Back and Next (ToolBar01 .. ToolBar06), and the score
// panel (PaperSum) with the percentage and the hidden raw score.
class PracticeToolStrip : public QWidget
{
    Q_OBJECT

public:
    PracticeToolStrip(const QString &programFolder, bool *pressTracker, QWidget *parent);

    // Tool button i, 0 (Save) .. 5 (Next).
    PictureButton *tool(int i) const { return m_tools[size_t(i)]; }
    QLabel *paperSum() const { return m_paperSum; }
    // The percentage shown; the raw score is kept hidden beside it.
    void setPercent(const QString &percent);
    void setScore(const QString &percent, int raw);

private:
    void buildTools(const QString &programFolder, bool *pressTracker);
    void buildScorePanel(const QString &programFolder);

    std::array<PictureButton *, 6> m_tools{};
    QLabel *m_paperSum = nullptr;
    QLabel *m_pScoring = nullptr;
    QLabel *m_scoring = nullptr;
};
