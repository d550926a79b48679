// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QList>
#include <QPointF>
#include <QStringList>

// The trend plot's picture, and what each of its points stands for: hovering
// a point shows its paper and date, and with the keyboard focus on the plot
// the arrow keys (and Home, End) move from point to point, each telling its
// paper and date in turn.
class TrendPlot : public QLabel
{
    Q_OBJECT

public:
    explicit TrendPlot(QWidget *parent = nullptr);

    // The points' centres in the label's pixels, oldest first, with their texts.
    void setPoints(const QList<QPointF> &centres, const QStringList &texts);

    int pointCount() const { return int(m_centres.size()); }
    // The point the keyboard is on, -1 when none.
    int currentPoint() const { return m_current; }
    QPointF pointCentre(int k) const { return m_centres.value(k); }
    QString pointText(int k) const { return m_texts.value(k); }
    // The point within reach of a position in the label, -1 when none.
    int pointAt(const QPointF &pos) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setCurrent(int k);

    QList<QPointF> m_centres;
    QStringList m_texts;
    int m_current = -1;
};
