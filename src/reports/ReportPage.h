// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/LevelData.h"
#include "reports/ReportFigures.h"
#include "reports/SkillFigures.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;
class ReportBar;
class SharedState;
class SkillsPane;
class TrendPlot;
class TrendScaleLabel;

// The report page of the home window: four panes under clickable bars
// (overall results, topical results, trend analysis, skills) that stack like
// an accordion. The figures are computed only by BuildReport.
class ReportPage : public QWidget
{
    Q_OBJECT

public:
    ReportPage(SharedState &home, QWidget *parent = nullptr);

    static constexpr int kPanes = 4;

    // Computes every figure of the page from the level data and draws the
    // trend plot from the level's trend file. The skills pane shows `skills`,
    // opening on the topic chosen on the home page.
    void BuildReport(const LevelData &level, const SkillFigures &skills = SkillFigures());
    // Places the bars and the pane chosen by the home's txtReportPos.
    void ShowReportPane();

    void RCBar1_Click();
    void RCBar2_Click();
    void RCBar3_Click();
    void RCBar4_Click();

    // Asks for a file name and writes the results card of the last report as a PDF.
    void SaveAsPdf();

    const ReportFigures &figures() const { return m_figures; }
    const QPixmap &trendPicture() const { return m_trendPicture; }
    const SkillFigures &skills() const { return m_skills; }
    SkillsPane *skillsPane() const { return m_skillsPane; }
    TrendPlot *trendPlot() const { return m_plot; }

signals:
    // A paper named on the skills pane was clicked: its paper index and the attempt.
    void paperChosen(int paperIndex, int take);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TopicRowWidgets
    {
        QLabel *name = nullptr;
        QWidget *backA = nullptr;
        QLabel *barA = nullptr;
        QLabel *markA = nullptr;
        QWidget *backB = nullptr;
        QLabel *barB = nullptr;
        QLabel *markB = nullptr;
    };

    void buildSummaryPane();
    void buildTopicalPane();
    void buildTrendPane();
    void buildSkillsPane();
    void placeSaveLink();
    void SetTopicBar(int i, const ReportFigures::Row &row);
    void DrawTrendPlot();
    void showPane(int pos);

    SharedState &m_home;
    LevelData m_level;
    ReportFigures m_figures;
    SkillFigures m_skills;
    QPixmap m_trendPicture;

    ReportBar *m_bars[kPanes] = {};
    QWidget *m_panes[kPanes] = {};
    QLabel *m_OScore1 = nullptr;
    QLabel *m_OScore2 = nullptr;
    QLabel *m_PCNum = nullptr;
    QLabel *m_WT = nullptr;
    QLabel *m_ST = nullptr;
    QPushButton *m_saveLink = nullptr;
    QList<TopicRowWidgets> m_rows;
    TrendPlot *m_plot = nullptr;
    SkillsPane *m_skillsPane = nullptr;
    TrendScaleLabel *m_scale = nullptr;
};
