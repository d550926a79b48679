// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/TrendPlot.h"

#include "ui/FocusMark.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// How far from a dot's centre the pointer still finds it, in pixels.
constexpr double kReach = 8;
// The radius of the focus ring drawn around the keyboard's current point.
constexpr double kRingRadius = 7;

} // namespace

TrendPlot::TrendPlot(QWidget *parent) : QLabel(parent)
{
    // Takes focus by Tab and by click, so the arrow keys can reach the points.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Trend of recent papers"));
}

void TrendPlot::setPoints(const QList<QPointF> &centres, const QStringList &texts)
{
    m_centres = centres;
    m_texts = texts;
    // The old index may not exist among the new points, so no point is current and the spoken
    // description is cleared.
    m_current = -1;
    setAccessibleDescription(QString());
    update();
}

int TrendPlot::pointAt(const QPointF &pos) const
{
    int found = -1;
    // Compares squared distances with kReach squared (64), so no square root is needed. Because
    // the test is <=, the later of two equally near points wins.
    double nearest = kReach * kReach;
    for (int k = 0; k < m_centres.size(); ++k) {
        const QPointF d = m_centres[k] - pos;
        const double distance = QPointF::dotProduct(d, d);
        if (distance <= nearest) {
            found = k;
            nearest = distance;
        }
    }
    return found;
}

bool TrendPlot::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int k = pointAt(help->pos());
        if (k < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const QPoint centre = m_centres[k].toPoint();
            // The 17 x 17 square around the dot keeps the tip up while the pointer stays on the
            // dot. The event is consumed either way, so QLabel shows no tooltip of its own.
            QToolTip::showText(help->globalPos(), m_texts.value(k), this,
                               QRect(centre - QPoint(8, 8), QSize(17, 17)));
        }
        return true;
    }
    return QLabel::event(event);
}

void TrendPlot::keyPressEvent(QKeyEvent *event)
{
    if (m_centres.isEmpty()) {
        QLabel::keyPressEvent(event);
        return;
    }
    const int last = int(m_centres.size()) - 1;
    // With no current point, moves count from the newest: with 5 points, Left goes to index 3.
    const int current = m_current < 0 ? last : m_current;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Clamped at both ends, with no wrapping.
        setCurrent(qMax(0, current - 1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrent(qMin(last, current + 1));
        break;
    case Qt::Key_Home:
        setCurrent(0);
        break;
    case Qt::Key_End:
        setCurrent(last);
        break;
    default:
        // Keys such as Tab go to QLabel, so focus can still leave the plot.
        QLabel::keyPressEvent(event);
    }
}

// The keyboard starts on the newest point.
void TrendPlot::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // A point chosen earlier is kept; otherwise the newest point becomes current.
    if (!m_centres.isEmpty())
        setCurrent(m_current < 0 ? int(m_centres.size()) - 1 : m_current);
    update();
}

void TrendPlot::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    // Removes the keyboard's tooltip; the update that follows removes the ring.
    QToolTip::hideText();
    update();
}

// k must be a valid index, because m_centres is indexed directly; the callers clamp it. The
// description is set even when the plot has no focus, but the tooltip shows only while it is
// focused and visible, offset 10 pixels right and down from the dot.
void TrendPlot::setCurrent(int k)
{
    m_current = k;
    const QString text = m_texts.value(k);
    setAccessibleDescription(text);
    if (hasFocus() && isVisible())
        QToolTip::showText(mapToGlobal(m_centres[k].toPoint() + QPoint(10, 10)), text, this);
    update();
}

void TrendPlot::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Without a valid current point, the whole plot gets the focus mark instead of a ring.
    if (m_current < 0 || m_current >= m_centres.size()) {
        DrawFocusMark(painter, rect());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(FocusMarkColour(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(m_centres[m_current], kRingRadius, kRingRadius);
}
