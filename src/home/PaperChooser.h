// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

struct LevelData;
class PictureButton;
class QLabel;
class TopicLabel;

// The home page: the level's topics down the left, and the chosen topic's five
// papers on the right, each with a load button for the first attempt, one for
// the second, and the marks of both.
class PaperChooser : public QWidget
{
    Q_OBJECT

public:
    PaperChooser(const QString &programFolder, QWidget *parent);

    // Names the level's topics and hides the rows past its last.
    void showTopics(const LevelData &level);
    // The papers' heading and, for each row 0 .. 4, the marks of both attempts.
    void setHeading(const QString &heading);
    QString heading() const;
    void setMarks(int row, const QString &first, const QString &second);
    // Marks row 0 .. 4 as a paper to practise next for the named areas; an
    // empty text takes the mark away.
    void setPractiseNext(int row, const QString &areas);
    // Shows the chosen topic (1 .. 10) as selected.
    void highlightTopic(int topic);
    // Sets each mark just left of its "%" sign and offers a second attempt
    // only where the first has been marked.
    void arrangePaperRows();

    TopicLabel *topic(int k) const { return m_topics[size_t(k - 1)]; }
    // Tab's way through the page: topics, then the papers' buttons row by row.
    QList<QWidget *> tabChain() const;

signals:
    void topicClicked(int topic);
    // `offset` is the paper's row 0 .. 4, `take` the attempt 1 or 2.
    void paperClicked(int offset, int take);

private:
    void buildTopics(const QString &programFolder);
    void buildPapers(const QString &programFolder);

    std::array<TopicLabel *, 10> m_topics{};
    std::array<QLabel *, 10> m_bullets{};
    QLabel *m_subH1 = nullptr;
    QWidget *m_percent = nullptr;
    std::array<PictureButton *, 5> m_paperA{};
    std::array<PictureButton *, 5> m_paperB{};
    std::array<QLabel *, 5> m_msa{};
    std::array<QLabel *, 5> m_msb{};
    std::array<QLabel *, 5> m_practise{};
};
