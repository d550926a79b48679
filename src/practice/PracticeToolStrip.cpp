// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeToolStrip.h"

#include "practice/PracticeLabels.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/Twips.h"

#include <QLabel>

namespace {

// Describes one tool button: its caption, its tooltip, its picture stem and whether a disabled
// picture exists for it.
struct ToolSpec
{
    const char *caption;
    const char *tip;
    const char *stem;
    bool canDisable;
};

// The order fixes the indices that tool(i) hands out, from 0 (Save) to 5 (Next), and the window
// wires its buttons by these indices. Next uses the "forward" pictures.
constexpr ToolSpec kTools[6] = {
    {"Save", "Save paper", "save", true},        {"Mark", "Mark paper", "mark", true},
    {"Print", "Print question", "print", false}, {"Close", "Close paper", "close", false},
    {"Back", "Previous question", "back", true}, {"Next", "Next question", "forward", true},
};

} // namespace

// pressTracker is shared: every tool button receives the same pointer.
PracticeToolStrip::PracticeToolStrip(const QString &programFolder, bool *pressTracker,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScnTabBG"));
    FillColour(this, kCream);
    buildTools(programFolder, pressTracker);
    buildScorePanel(programFolder);
}

void PracticeToolStrip::buildTools(const QString &programFolder, bool *pressTracker)
{
    for (int i = 0; i < 6; ++i) {
        const ToolSpec &spec = kTools[i];
        // i + 1 gives the names ToolBar01 .. ToolBar06 and the caption labels lblTB01 .. lblTB06.
        const QString n = QString::number(i + 1);
        auto *button = new PictureButton(this, QStringLiteral("ToolBar0") + n, programFolder);
        const QString stem = QLatin1String(spec.stem);
        // Print and Close get an empty disabled picture because they have no _disabled file.
        button->setPictures(stem + QStringLiteral("_off.bmp"), stem + QStringLiteral("_on.bmp"),
                            stem + QStringLiteral("_pressed.bmp"),
                            spec.canDisable ? stem + QStringLiteral("_disabled.bmp") : QString());
        button->setCaptionLabelName(QStringLiteral("lblTB0") + n);
        button->setCaption(QLatin1String(spec.caption));
        button->setToolTip(QLatin1String(spec.tip));
        button->setPressTracker(pressTracker);
        // The buttons are only sized here; their positions are set from outside by the window's
        // layout.
        button->resize(button->sizeHint());
        m_tools[size_t(i)] = button;
    }
}

void PracticeToolStrip::buildScorePanel(const QString &programFolder)
{
    m_paperSum = new QLabel(this);
    m_paperSum->setObjectName(QStringLiteral("PaperSum"));
    m_paperSum->setPixmap(SkinPicture(programFolder, QStringLiteral("pen.bmp")));
    m_paperSum->adjustSize();
    // When the picture leaves the panel empty, a fixed Px size keeps the labels below inside it.
    if (m_paperSum->size().isEmpty())
        m_paperSum->resize(Px(1800), Px(720));

    auto *caption =
        TextLabel(QStringLiteral("lblScore"), QStringLiteral("Score"), m_paperSum, 8, false);
    caption->setGeometry(Px(120), Px(60), Px(1560), Px(225));
    caption->setAlignment(Qt::AlignCenter);
    m_pScoring = TextLabel(QStringLiteral("PScoring"), QString(), m_paperSum, 14, true);
    m_pScoring->setToolTip(QStringLiteral("Your score"));
    m_pScoring->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pScoring->setGeometry(Px(60), Px(270), Px(1200), Px(390));
    QLabel *percentSign =
        TextLabel(QStringLiteral("PScoringL"), QStringLiteral("%"), m_paperSum, 14, true);
    percentSign->setGeometry(Px(1290), Px(270), Px(420), Px(390));
    // The raw score is kept in a label that starts at "100" and stays hidden.
    m_scoring = new QLabel(QStringLiteral("100"), m_paperSum);
    m_scoring->setObjectName(QStringLiteral("Scoring"));
    m_scoring->hide();
}

void PracticeToolStrip::setPercent(const QString &percent)
{
    // Only the percentage changes; the hidden raw score keeps its text.
    m_pScoring->setText(percent);
}

void PracticeToolStrip::setScore(const QString &percent, int raw)
{
    m_scoring->setText(QString::number(raw));
    m_pScoring->setText(percent);
}
