// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/StatusBand.h"

#include "practice/PracticeLabels.h"
#include "ui/PictureCache.h"
#include "ui/PracticeLayout.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The remaining-questions panel: its label's width, where its list starts,
// the margin after the list, and its least width: two digits and the arrow.
constexpr int kRemLabelWidth = 900;
// In twips: the list's narrowest room plus the space before and after it gives TxtRem a least
// width of 990 + 750 + 90 = 1830.
constexpr int kRemListLeft = 990;
constexpr int kRemListMargin = 90;
constexpr int kRemListNarrowest = 750;

} // namespace

StatusBand::StatusBand(Attempt attempt, const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("RemQnsBG"));
    FillColour(this, kCream);

    // The first attempt shows the clock and the date in Bot1 and Bot2; a second attempt shows only
    // its caption in Bot1, so Bot3 moves left into Bot2's place.
    const bool first = attempt == Attempt::First;
    QLabel *bot1 = statusPanel(
        QStringLiteral("Bot1"),
        first ? QStringLiteral("bottombg3.bmp") : QStringLiteral("bottombg1.bmp"), 60, 1800);
    const QRect inside(0, 0, bot1->width(), bot1->height());
    if (first) {
        m_lblClock =
            TextLabel(QStringLiteral("lblClock"), QStringLiteral("00:00:00"), bot1, 9, true);
        m_lblClock->setToolTip(QStringLiteral("Clock"));
        m_lTime = TextLabel(QStringLiteral("LTime"), QString(), bot1, 9, true);
        m_lTime->setToolTip(QStringLiteral("Time taken"));
        m_lTime->hide();
        QLabel *bot2 =
            statusPanel(QStringLiteral("Bot2"), QStringLiteral("bottombg3.bmp"), 1920, 1800);
        m_lblDate = TextLabel(QStringLiteral("lblDate"), QString(), bot2, 9, true);
        m_lblDate->setToolTip(QStringLiteral("Date"));
        m_eTime = TextLabel(QStringLiteral("ETime"), QString(), bot2, 9, true);
        m_eTime->setToolTip(QStringLiteral("Date completed"));
        m_eTime->hide();
        // The four labels fill their panel's whole area, so the hidden LTime and ETime sit exactly
        // over the clock and the date.
        for (QLabel *l : {m_lblClock, m_lTime, m_lblDate, m_eTime}) {
            l->setGeometry(inside);
            l->setAlignment(Qt::AlignCenter);
        }
    } else {
        QLabel *second =
            TextLabel(QStringLiteral("Label1"), QStringLiteral("Second Attempt"), bot1, 9, true);
        second->setGeometry(inside);
        second->setAlignment(Qt::AlignCenter);
    }

    // Panels step by 1860 twips, 1800 of width and a 60 twip gap: Bot2 at 1920, Bot3 at 3780, and
    // TxtRem 1860 after Bot3.
    const int left3 = first ? 3780 : 1920;
    QLabel *bot3 =
        statusPanel(QStringLiteral("Bot3"), QStringLiteral("bottombg3.bmp"), left3, 1800);
    m_lblAnsweredQ = TextLabel(QStringLiteral("lblAnsweredQ"), QStringLiteral("0"), bot3, 9, true);
    m_lblAnsweredQ->setToolTip(QStringLiteral("Number of questions answered"));
    m_lblAnsweredQ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The three labels split Bot3's 1800 twips into 780, 240 and 780, right-aligning the answered
    // count and left-aligning the total so both sit against the slash.
    m_lblAnsweredQ->setGeometry(0, 0, Px(780), bot3->height());
    QLabel *slash = TextLabel(first ? QStringLiteral("Label1") : QStringLiteral("Label3"),
                              QStringLiteral("/"), bot3, 9, true);
    slash->setAlignment(Qt::AlignCenter);
    slash->setGeometry(Px(780), 0, Px(240), bot3->height());
    m_lblTotalQ = TextLabel(QStringLiteral("lblTotalQ"), QString(), bot3, 9, true);
    m_lblTotalQ->setToolTip(QStringLiteral("Total number of questions"));
    m_lblTotalQ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblTotalQ->setGeometry(Px(1020), 0, Px(780), bot3->height());

    m_txtRem = statusPanel(QStringLiteral("TxtRem"), QStringLiteral("bottombg2.bmp"), left3 + 1860,
                           4200, kRemListLeft + kRemListNarrowest + kRemListMargin);
    m_remLabel =
        TextLabel(QStringLiteral("TxtRemlbl"), QStringLiteral("Qns left:"), m_txtRem, 8.25, false);
    m_remLabel->setGeometry(Px(90), 0, Px(kRemLabelWidth), m_txtRem->height());
    m_remQns = new QComboBox(m_txtRem);
    m_remQns->setObjectName(QStringLiteral("RemQns"));
    // At full width the list gets 4200 − 990 − 90 = 3120 twips; fitPanels keeps the same margins
    // when the panel narrows.
    m_remQns->setGeometry(Px(kRemListLeft), Px(15), Px(4200 - kRemListLeft - kRemListMargin),
                          Px(330));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    m_remQns->setFont(small);
}

QLabel *StatusBand::statusPanel(const QString &name, const QString &picture, int leftTwips,
                                int widthTwips, int narrowestTwips)
{
    auto *panel = new QLabel(this);
    panel->setObjectName(name);
    panel->setPixmap(SkinPicture(m_programFolder, picture));
    panel->setScaledContents(true);
    // Every panel sits 30 twips down and is 360 twips high; only its width changes later.
    panel->setGeometry(PxRect(QRect(leftTwips, 30, widthTwips, 360)));
    // Widths are kept in twips so each fit starts from the design sizes; a narrowest of 0 or less
    // makes the full width the least width.
    m_panels.push_back(
        {panel, leftTwips, widthTwips, narrowestTwips > 0 ? narrowestTwips : widthTwips});
    return panel;
}

void StatusBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPanels();
}

void StatusBand::fitPanels()
{
    for (const Panel &p : m_panels) {
        // The band's width goes in as twips; a result of 0 or less hides the panel, and a positive
        // one resizes it while keeping its height.
        const int width = StatusPanelWidth(p.left, p.width, p.narrowest, Tw(this->width()));
        p.widget->setVisible(width > 0);
        if (width > 0)
            p.widget->resize(Px(width), p.widget->height());
    }
    // Runs after the loop so it uses TxtRem's new width; a TxtRem fitted to 1830 twips leaves the
    // list its 750.
    m_remQns->resize(m_txtRem->width() - Px(kRemListLeft + kRemListMargin), m_remQns->height());
}
