// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/LevelData.h"
#include "reports/SkillFigures.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The report's skills pane: a chosen topic's areas as bars (the first
// attempt's share, the second attempt's gain as a lighter extension) and its
// "Practise next" lines, whose papers open on a click.
class SkillsPane : public QWidget
{
    Q_OBJECT

public:
    explicit SkillsPane(QWidget *parent = nullptr);

    // The figures of the last report and the topic to show first (1 .. 10).
    void setFigures(const LevelData &level, const SkillFigures &skills, int topic);
    void showTopic(int topic);
    int topic() const { return m_topic; }

    QComboBox *topicChooser() const { return m_chooser; }
    // What the pane shows, a line per area and per "Practise next" line.
    QStringList areaTexts() const;
    QStringList practiseTexts() const;
    QList<QPushButton *> practiseLinks() const { return m_links; }

signals:
    // A "Practise next" paper was clicked: its paper index and the attempt.
    void paperChosen(int paperIndex, int take);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *areaRow(const SkillFigures::Area &area);
    void fillPractiseNext();
    void placeParts();

    LevelData m_level;
    SkillFigures m_skills;
    int m_topic = 1;

    QComboBox *m_chooser = nullptr;
    QWidget *m_legend = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_rowsHolder = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_noAreas = nullptr;
    QLabel *m_practiseHeading = nullptr;
    QWidget *m_practise = nullptr;
    QVBoxLayout *m_practiseLines = nullptr;
    QList<QPushButton *> m_links;
    QStringList m_areaTexts;
    QStringList m_practiseTexts;
};
