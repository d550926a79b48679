// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SkillsPane.h"

#include "ui/FocusMark.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Fills the rows holder and the scroll area behind the bars, so the area list reads as one navy
// panel.
const QColor kNavy(0, 0, 128);
const QColor kFirstBar(255, 192, 255);
// The second attempt's gain: the first bar's colour, lighter.
const QColor kGainBar(255, 218, 255);
// Drawn only on the top, right and bottom of the gain extension, because its style sheet turns the
// left border off where it meets the first bar.
const QColor kGainEdge(225, 150, 225);
const QColor kBoxEdge(112, 112, 200);
// The grey used for an area's figure when area.enough() is false; that figure is also drawn not
// bold.
const QColor kNotEnough(96, 96, 96);

// In pixels inside the pane.
constexpr int kMargin = 8;
// The bar box starts at this x in every row; the name label gets what lies before it, 158 - 8 - 4
// = 146 pixels.
constexpr int kNameWidth = 158;
constexpr int kBoxWidth = 150;
constexpr int kRowHeight = 20;
// With kRowHeight 20, the 16-pixel box sits (20 - 16) / 2 = 2 pixels from the row's top.
constexpr int kBoxHeight = 16;
constexpr int kLineHeight = 20;

// Colours the text through the palette's WindowText, not a style sheet, and sets the size in
// pixels. The parent takes ownership.
QLabel *textLabel(QWidget *parent, const QString &text, const QColor &colour, int pixelSize,
                  bool bold = false)
{
    auto *l = new QLabel(text, parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    QFont font = l->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

// A plain QWidget paints no background of its own, so the colour only shows once
// autoFillBackground is set.
QWidget *filled(QWidget *parent, const QColor &colour)
{
    auto *w = new QWidget(parent);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
    return w;
}

// Gives a flat button the look of a link. The transparent 2-pixel border is always there, so
// showing the focus colour on it does not shift the text.
QString linkStyle()
{
    return QStringLiteral(
               "QPushButton { color: white; text-decoration: underline; padding: 0 2px; "
               "border: 2px solid transparent; background: transparent; text-align: left; }"
               "QPushButton:hover { color: rgb(255, 192, 255); }"
               "QPushButton:focus { color: rgb(255, 192, 255); border-color: %1; }")
        .arg(FocusMarkColour().name());
}

} // namespace

// Places the caption and the chooser at fixed spots. The legend, scroll area, heading and lines
// are positioned by placeParts, so every member must exist before its first call at the end.
SkillsPane::SkillsPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RC4Skills"));

    QLabel *topicCaption = textLabel(this, QStringLiteral("Topic:"), Qt::white, 12, true);
    topicCaption->setObjectName(QStringLiteral("SkillTopicLabel"));
    topicCaption->move(kMargin, 9);
    topicCaption->resize(topicCaption->sizeHint());
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("SkillTopic"));
    m_chooser->setAccessibleName(QStringLiteral("Topic"));
    QFont chooserFont = m_chooser->font();
    chooserFont.setPixelSize(12);
    m_chooser->setFont(chooserFont);
    // Puts the chooser just right of the caption: x = 8 + caption width + 6.
    m_chooser->setGeometry(kMargin + topicCaption->width() + 6, 6, 240, 22);
    topicCaption->setBuddy(m_chooser);
    // The combo's rows count from 0 and topics from 1, so row 0 shows topic 1. activated fires
    // only on a user's choice, so showTopic's own setCurrentIndex does not call back here.
    connect(m_chooser, &QComboBox::activated, this, [this](int index) { showTopic(index + 1); });

    // What the two colours of a bar mean.
    m_legend = new QWidget(this);
    m_legend->setObjectName(QStringLiteral("SkillLegend"));
    auto *legend = new QHBoxLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(4);
    const struct
    {
        QColor colour;
        const char *text;
    } keys[2] = {{kFirstBar, "right at the first attempt"},
                 {kGainBar, "put right at the second attempt"}};
    for (const auto &key : keys) {
        QWidget *swatch = filled(m_legend, key.colour);
        swatch->setFixedSize(12, 10);
        legend->addWidget(swatch);
        legend->addWidget(textLabel(m_legend, QLatin1String(key.text), Qt::white, 11));
        legend->addSpacing(8);
    }
    // Keeps the swatches and their texts packed to the left.
    legend->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("SkillAreas"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The holder takes the viewport's width and grows to its rows' height, so only vertical
    // scrolling is needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Created without a parent; setWidget hands it to the scroll area.
    m_rowsHolder = filled(nullptr, kNavy);
    m_rows = new QVBoxLayout(m_rowsHolder);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(2);
    m_scroll->setWidget(m_rowsHolder);
    QPalette scrollPalette = m_scroll->palette();
    scrollPalette.setColor(QPalette::Window, kNavy);
    m_scroll->setPalette(scrollPalette);
    // The viewport paints nothing itself, so the navy of the holder and the scroll area's palette
    // show through.
    m_scroll->viewport()->setAutoFillBackground(false);

    // Stays the first item in m_rows for the pane's whole life. showTopic removes only items from
    // index 1 on, and merely shows or hides this label.
    m_noAreas = textLabel(m_rowsHolder, QString(), Qt::white, 12);
    m_noAreas->setObjectName(QStringLiteral("SkillNoAreas"));
    m_noAreas->setText(QStringLiteral("This topic's papers name no skills."));
    m_rows->addWidget(m_noAreas);

    m_practiseHeading = textLabel(this, QStringLiteral("Practise next"), Qt::white, 12, true);
    m_practiseHeading->setObjectName(QStringLiteral("PractiseNextHeading"));
    m_practise = new QWidget(this);
    m_practise->setObjectName(QStringLiteral("PractiseNext"));
    m_practiseLines = new QVBoxLayout(m_practise);
    m_practiseLines->setContentsMargins(0, 0, 0, 0);
    m_practiseLines->setSpacing(0);
    // Positions the legend, scroll area, heading and lines for the size the widget has now; it
    // runs again on each resize and after each "Practise next" fill.
    placeParts();
}

// Keeps copies of both inputs for later topic changes. The chooser gets at most kTopicSlots names,
// taken from TopicNames starting at index 1. The topic is clamped to 1 .. TopicTotal, with at
// least 1: with 6 topics, 0 becomes 1 and 9 becomes 6.
void SkillsPane::setFigures(const LevelData &level, const SkillFigures &skills, int topic)
{
    m_level = level;
    m_skills = skills;
    m_chooser->clear();
    for (int t = 1; t <= qMin(int(level.TopicTotal), SkillFigures::kTopicSlots); ++t)
        m_chooser->addItem(level.TopicNames[t]);
    showTopic(qBound(1, topic, qMax(1, int(level.TopicTotal))));
}

void SkillsPane::showTopic(int topic)
{
    m_topic = topic;
    m_chooser->setCurrentIndex(topic - 1);

    // Deletes the previous topic's rows and the trailing stretch. A stretch item has no widget, so
    // deleting item->widget() is a no-op for it.
    while (m_rows->count() > 1) {
        QLayoutItem *item = m_rows->takeAt(1);
        delete item->widget();
        delete item;
    }
    // Refilled by areaRow, one entry for each row built below.
    m_areaTexts.clear();
    // Figures are stored per topic number, the same number the chooser shows at row topic - 1.
    const QList<SkillFigures::Area> &areas = m_skills.areas[topic];
    // Shown at once, not when the layout next runs, so the pane is whole when it is drawn.
    for (const SkillFigures::Area &area : areas) {
        QWidget *row = areaRow(area);
        m_rows->addWidget(row);
        row->show();
    }
    // Without the stretch, a few rows would spread over the whole scroll height.
    m_rows->addStretch();
    m_noAreas->setVisible(areas.isEmpty());
    // A new topic starts at the top of its list, not at the previous topic's scroll position.
    m_scroll->verticalScrollBar()->setValue(0);
    fillPractiseNext();
    // Runs both layouts now, so the rows and lines created above have their geometry before the
    // next paint.
    m_rows->activate();
    m_practiseLines->activate();
}

// Lays out one fixed-height row by hand: the elided name, then the white box holding the two bars
// and the centred figure, then the "+gain" text. It also appends the row's text to m_areaTexts,
// which showTopic clears first.
QWidget *SkillsPane::areaRow(const SkillFigures::Area &area)
{
    auto *row = new QWidget(m_rowsHolder);
    row->setObjectName(QStringLiteral("SkillRow"));
    row->setFixedHeight(kRowHeight);
    QLabel *name = textLabel(row, area.name, Qt::white, 12);
    name->setObjectName(QStringLiteral("SkillName"));
    name->setGeometry(kMargin, 0, kNameWidth - kMargin - 4, kRowHeight);
    const QString elided = name->fontMetrics().elidedText(area.name, Qt::ElideRight, name->width());
    name->setText(elided);

    // (20 - 16) / 2 = 2, which centres the box in the row.
    const int top = (kRowHeight - kBoxHeight) / 2;
    QWidget *back = filled(row, Qt::white);
    back->setObjectName(QStringLiteral("SkillBack"));
    back->setGeometry(kNameWidth, top, kBoxWidth, kBoxHeight);
    back->setStyleSheet(QStringLiteral("#SkillBack { background: white; border: 1px solid %1; }")
                            .arg(kBoxEdge.name()));
    // Without this attribute, a plain QWidget does not paint its style sheet's background and
    // border.
    back->setAttribute(Qt::WA_StyledBackground);
    // The width between the box's two 1-pixel borders: 150 - 2 = 148.
    const int inner = kBoxWidth - 2;
    const int first = qRound(inner * area.firstFraction());
    // The gain is the rounded end of both bars minus the first bar's end, so the two bars meet
    // without a gap or an overlap. For example, fractions 0.5 and 0.25 give first = 74 and gain =
    // round(111) - 74 = 37.
    const int gain = qRound(inner * (area.firstFraction() + area.gainFraction())) - first;
    QWidget *bar = filled(back, kFirstBar);
    bar->setObjectName(QStringLiteral("SkillBarFirst"));
    bar->setGeometry(1, 1, first, kBoxHeight - 2);
    QWidget *extension = filled(back, kGainBar);
    extension->setObjectName(QStringLiteral("SkillBarGain"));
    extension->setGeometry(1 + first, 1, gain, kBoxHeight - 2);
    extension->setStyleSheet(QStringLiteral("#SkillBarGain { background: %1; border: 1px solid %2; "
                                            "border-left: none; }")
                                 .arg(kGainBar.name(), kGainEdge.name()));
    extension->setAttribute(Qt::WA_StyledBackground);
    // A zero-width extension is hidden rather than left to show its border.
    extension->setVisible(gain > 0);

    // Created after the bars in the same parent, so it is stacked above them and the figure reads
    // over the colour.
    QLabel *mark =
        textLabel(back, area.figure(), area.enough() ? Qt::black : kNotEnough, 11, area.enough());
    mark->setObjectName(QStringLiteral("SkillMark"));
    mark->setGeometry(0, 0, kBoxWidth, kBoxHeight);
    mark->setAlignment(Qt::AlignCenter);

    QLabel *gainText = textLabel(
        row, area.gainFigure().isEmpty() ? QString() : QLatin1Char('+') + area.gainFigure(),
        kFirstBar, 11);
    gainText->setObjectName(QStringLiteral("SkillGain"));
    // Starts 6 pixels after the box: x = 158 + 150 + 6 = 314.
    gainText->setGeometry(kNameWidth + kBoxWidth + 6, 0, 70, kRowHeight);

    QString tip = QStringLiteral("%1: %2 box%3 in marked papers")
                      .arg(area.name)
                      .arg(area.boxes)
                      .arg(area.boxes == 1 ? QString() : QStringLiteral("es"));
    if (area.enough()) {
        tip += QStringLiteral("; %1 right at the first attempt").arg(area.figure());
        if (!area.gainFigure().isEmpty())
            tip += QStringLiteral(", %1 more put right at the second").arg(area.gainFigure());
    } else {
        // Below the threshold no share is stated; the tip says instead how many boxes are needed
        // before figures appear.
        tip += QStringLiteral("; figures show from %1 boxes").arg(SkillFigures::kEnoughBoxes);
    }
    row->setToolTip(tip);

    // The same figures as the row, as plain text, for example "Name: figure +gain".
    QString text = area.name + QStringLiteral(": ") + area.figure();
    if (!area.gainFigure().isEmpty())
        text += QStringLiteral(" +") + area.gainFigure();
    m_areaTexts.append(text);
    return row;
}

// Rebuilds the lines from m_skills for m_topic, so showTopic must have set m_topic first.
void SkillsPane::fillPractiseNext()
{
    // takeAt(0) returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_practiseLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // These buttons were children of the deleted line widgets, so only the pointers are dropped
    // here.
    m_links.clear();
    m_practiseTexts.clear();

    const QList<SkillFigures::Suggestion> &suggestions = m_skills.practiseNext[m_topic];
    // With no suggestions, one line explains why. If any area has enough boxes, the papers so far
    // had nothing wrong; otherwise too little has been marked to judge.
    if (suggestions.isEmpty()) {
        bool anyShown = false;
        for (const SkillFigures::Area &a : m_skills.areas[m_topic])
            anyShown = anyShown || a.enough();
        const QString text = anyShown ? QStringLiteral("Nothing wrong in the marked papers so far.")
                                      : QStringLiteral("Mark more papers of this topic first.");
        QLabel *none = textLabel(m_practise, text, Qt::white, 12);
        none->setObjectName(QStringLiteral("PractiseNothing"));
        none->setFixedHeight(kLineHeight);
        m_practiseLines->addWidget(none);
        none->show();
        m_practiseTexts.append(text);
    }
    for (const SkillFigures::Suggestion &s : suggestions) {
        auto *line = new QWidget(m_practise);
        line->setObjectName(QStringLiteral("PractiseLine"));
        line->setFixedHeight(kLineHeight);
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        const QString about = QStringLiteral("%1 (%2)").arg(s.area, s.figure);
        QLabel *area = textLabel(line, about + QLatin1Char(':'), Qt::white, 12);
        layout->addWidget(area);
        QString text = about;
        // A paperIndex of 0 means no paper to open: the line stays plain text and its label loses
        // the colon.
        if (s.paperIndex) {
            const QString paper =
                s.take == 1 ? QStringLiteral("Paper %1").arg(s.paperInTopic())
                            : QStringLiteral("Paper %1, second attempt").arg(s.paperInTopic());
            auto *link = new QPushButton(paper, line);
            link->setObjectName(QStringLiteral("PractisePaper"));
            link->setFlat(true);
            link->setFocusPolicy(Qt::StrongFocus);
            link->setCursor(Qt::PointingHandCursor);
            link->setStyleSheet(linkStyle());
            QFont linkFont = link->font();
            linkFont.setPixelSize(12);
            link->setFont(linkFont);
            link->setToolTip(s.take == 1
                                 ? QStringLiteral("Load paper %1").arg(s.paperInTopic())
                                 : QStringLiteral("Try paper %1 again").arg(s.paperInTopic()));
            // Copied out so the lambda holds plain values rather than a reference into m_skills,
            // which the next setFigures replaces.
            const int index = s.paperIndex;
            const int take = s.take;
            // The pane is the context object, so the connection ends if the pane goes first; the
            // button itself is deleted on the next fill.
            connect(link, &QPushButton::clicked, this,
                    [this, index, take] { emit paperChosen(index, take); });
            layout->addWidget(link);
            m_links.append(link);
            text += QStringLiteral(": ") + paper;
        } else {
            area->setText(about);
        }
        layout->addStretch();
        m_practiseLines->addWidget(line);
        line->show();
        m_practiseTexts.append(text);
    }
    // The number of lines sets the height of the block at the bottom, which moves the heading and
    // shrinks or grows the scroll area.
    placeParts();
}

QStringList SkillsPane::areaTexts() const
{
    return m_areaTexts;
}

QStringList SkillsPane::practiseTexts() const
{
    return m_practiseTexts;
}

void SkillsPane::resizeEvent(QResizeEvent *)
{
    placeParts();
}

// The chooser and the legend at the top, the "Practise next" lines at the
// bottom, and the bars scrolling in between.
void SkillsPane::placeParts()
{
    // Counts at least one line, because even an empty layout reserves one. For a height of 400
    // with 3 lines: practiseHeight = 60, practiseTop = 334 and headingTop = 316.
    const int w = width();
    const int lines = qMax(1, int(m_practiseLines->count()));
    const int practiseHeight = lines * kLineHeight;
    const int practiseTop = height() - 6 - practiseHeight;
    const int headingTop = practiseTop - 18;
    m_legend->setGeometry(kMargin, 32, w - 2 * kMargin, 16);
    // The scroll area fills from y 52 down to 6 pixels above the heading (316 - 6 - 52 = 258 in
    // that example). The height never goes below 0 on a short pane.
    m_scroll->setGeometry(0, 52, w, qMax(0, headingTop - 6 - 52));
    m_practiseHeading->setGeometry(kMargin, headingTop, w - 2 * kMargin, 18);
    // The lines are indented 8 pixels more than their heading.
    m_practise->setGeometry(kMargin + 8, practiseTop, w - 2 * kMargin - 8, practiseHeight);
}
