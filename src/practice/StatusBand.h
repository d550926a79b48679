// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Attempt.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;

// The band below the question page: the clock and the date (first attempt)
// or "Second Attempt", the answered count, and the remaining-questions list.
// Its panels keep their design places; as the band narrows, the list gives up
// width, and a panel that no longer fits whole is hidden rather than cut off.
class StatusBand : public QWidget
{
public:
    static constexpr int kHeight = 420; // twips

    StatusBand(Attempt attempt, const QString &programFolder, QWidget *parent);

    // The first attempt's clock, time taken, date and date completed; null
    // in the second attempt's band, which shows none of them.
    QLabel *lblClock() const { return m_lblClock; }
    QLabel *LTime() const { return m_lTime; }
    QLabel *lblDate() const { return m_lblDate; }
    QLabel *ETime() const { return m_eTime; }
    QLabel *lblAnsweredQ() const { return m_lblAnsweredQ; }
    QLabel *lblTotalQ() const { return m_lblTotalQ; }
    QLabel *TxtRemlbl() const { return m_remLabel; }
    QComboBox *RemQns() const { return m_remQns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A panel and its design place in twips; `narrowest` is the least width it
    // is shown at.
    struct Panel
    {
        QWidget *widget;
        int left, width, narrowest;
    };

    // A panel shown at its design width or not at all, unless `narrowestTwips`
    // lets it narrow.
    QLabel *statusPanel(const QString &name, const QString &picture, int leftTwips, int widthTwips,
                        int narrowestTwips = 0);
    void fitPanels();

    QString m_programFolder;
    std::vector<Panel> m_panels;
    QLabel *m_lblClock = nullptr;
    QLabel *m_lTime = nullptr;
    QLabel *m_lblDate = nullptr;
    QLabel *m_eTime = nullptr;
    QLabel *m_lblAnsweredQ = nullptr;
    QLabel *m_lblTotalQ = nullptr;
    QWidget *m_txtRem = nullptr;
    QLabel *m_remLabel = nullptr;
    QComboBox *m_remQns = nullptr;
};
