// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/PaperChooser.h"

#include "content/LevelData.h"
#include "home/HomePage.h"
#include "home/HomeRules.h"
#include "home/TopicLabel.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// In twips inside the page.
constexpr int kTopicLeft = 360;
// Topic k starts at 600 + 480 (k - 1) twips, so topic 10 starts at 4920.
constexpr int kTopicTop = 600;
constexpr int kTopicStep = 480;
constexpr int kTopicWidth = 2040;
constexpr int kTopicHeight = 210;
constexpr int kBulletLeft = 120;
constexpr int kPaperLabelLeft = 2640;
// Paper row i starts at 960 + 960 (i - 1) twips. Its two attempt lines sit 240 and 480 below that.
constexpr int kRowTop = 960;
constexpr int kRowStep = 960;
constexpr int kPaperButtonLeft = 3000;
// The captions sit to the right of the 525-wide load buttons that start at kPaperButtonLeft.
constexpr int kAttemptCaptionLeft = 3555;
constexpr int kPercentLeft = 5160;
// This is the top of row 1's first attempt line (960 + 240). Every "%" sign is placed relative to
// it.
constexpr int kPercentTop = 1200;
// This is the designed width of the "%" column. It is widened in buildPapers when the sign needs
// more room.
constexpr int kPercentWidth = 135;
// This is the space left between a mark's right edge and its "%" sign.
constexpr int kMarkGap = 20;
constexpr int kLineHeight = 210;

// The rectangle is taken as pixels, so callers convert twips with PxRect first.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QRect &px)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(px);
    return label;
}

// For example, row 1 gives 960 and row 5 gives 4800.
int rowTop(int row)
{
    return kRowTop + kRowStep * (row - 1);
}

// The mark of a paper that "Practise next" names: a small tag in the colour of
// the report's first-attempt bars.
QLabel *practiseTag(QWidget *parent, const QString &name, int left, int top, int height)
{
    auto *tag = new QLabel(QStringLiteral("Practise next"), parent);
    tag->setObjectName(name);
    QFont font = tag->font();
    font.setPixelSize(10);
    font.setBold(true);
    tag->setFont(font);
    tag->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(255, 192, 255); color: rgb(0, 0, 128); "
                       "border: 1px solid rgb(200, 120, 200); border-radius: 3px; "
                       "padding: 0 3px; }"));
    tag->adjustSize();
    tag->setGeometry(left, top + (height - tag->height()) / 2, tag->width(), tag->height());
    // The tag stays hidden until setPractiseNext gives it areas.
    tag->hide();
    return tag;
}

QFont boldOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace

// The column headings are built first, then the ten topic rows, then the five paper rows.
PaperChooser::PaperChooser(const QString &programFolder, QWidget *parent) : QWidget(parent)
{
    PrepareHomePage(this, QStringLiteral("Body_Home"), Qt::white);

    const struct
    {
        const char *name;
        const char *picture;
        const char *caption;
        int left;
    } heads[2] = {{"ColHead1", "columnhead1.bmp", "Select a Topic", 60},
                  {"ColHead2", "columnhead2.bmp", "Select a Paper", 2580}};
    for (const auto &head : heads) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QLatin1String(head.name));
        const QPixmap pixmap = SkinPicture(programFolder, QLatin1String(head.picture));
        picture->setPixmap(pixmap);
        picture->setGeometry(
            QRect(QPoint(Px(head.left), Px(120)),
                  pixmap.isNull() ? QSize(170, 22) : pixmap.deviceIndependentSize().toSize()));
        // The caption is a child of the picture and fills it, so the text sits over the image.
        auto *caption = textLabel(picture, QLatin1String(head.name) + QStringLiteral("lbl"),
                                  QLatin1String(head.caption), picture->rect());
        caption->setFont(boldOf(font()));
        caption->setIndent(8);
    }
    buildTopics(programFolder);
    buildPapers(programFolder);
}

void PaperChooser::buildTopics(const QString &programFolder)
{
    const QPixmap bullet = SkinPicture(programFolder, QStringLiteral("bullet.bmp"));
    for (int k = 1; k <= 10; ++k) {
        // For example, topic 3 starts at 600 + 960 = 1560 twips.
        const int top = kTopicTop + kTopicStep * (k - 1);
        auto *topic = new TopicLabel(QStringLiteral("Topic") + QString::number(k), this);
        topic->setGeometry(PxRect(QRect(kTopicLeft, top, kTopicWidth, kTopicHeight)));
        // k is captured by value, so each label reports its own topic number.
        connect(topic, &TopicLabel::clicked, this, [this, k] { emit topicClicked(k); });
        m_topics[size_t(k - 1)] = topic;
        auto *mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("Bullet") + QString::number(k));
        mark->setPixmap(bullet);
        const QSize size = bullet.isNull() ? QSize(8, 8) : bullet.deviceIndependentSize().toSize();
        mark->setGeometry(
            QRect(QPoint(Px(kBulletLeft), Px(top) + (Px(kTopicHeight) - size.height()) / 2), size));
        m_bullets[size_t(k - 1)] = mark;
    }
}

void PaperChooser::buildPapers(const QString &programFolder)
{
    const QFont bold = boldOf(font());
    // The heading spans from the paper labels to 120 twips short of the page's right edge, and
    // starts 30 above the first topic.
    m_subH1 = textLabel(this, QStringLiteral("SubH1"), QStringLiteral("Select a Paper"),
                        PxRect(QRect(kPaperLabelLeft, kTopicTop - 30,
                                     kHomePageWidth - kPaperLabelLeft - 120, 270)));
    QFont heading = bold;
    heading.setPointSizeF(9);
    m_subH1->setFont(heading);

    // The column of "%" signs is as wide as the sign, if that is wider than designed.
    const int signWidth =
        qMax(Px(kPercentWidth), fontMetrics().horizontalAdvance(QLatin1Char('%')) + 2);
    m_percent = new QWidget(this);
    m_percent->setObjectName(QStringLiteral("Percent1a"));
    // The container reaches from kPercentTop to the bottom of row 5's second line: 4800 + 480 +
    // 210 - 1200 = 4290 twips.
    m_percent->setGeometry(Px(kPercentLeft), Px(kPercentTop), signWidth,
                           Px(rowTop(5) + 480 + kLineHeight - kPercentTop));

    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        const int top = rowTop(i);
        auto *paper = textLabel(this, QStringLiteral("LblP") + n, QStringLiteral("Paper ") + n,
                                PxRect(QRect(kPaperLabelLeft, top, 1500, kLineHeight)));
        paper->setFont(bold);
        // The tag starts 8 pixels after the bold "Paper n" text, whatever width the font gives
        // that text.
        m_practise[size_t(i - 1)] =
            practiseTag(this, QStringLiteral("PractiseNext") + n,
                        paper->x() + QFontMetrics(bold).horizontalAdvance(paper->text()) + 8,
                        paper->y(), paper->height());

        const struct
        {
            const char *suffix;
            const char *tip;
            const char *caption;
            int offsetTop;
            int take;
        } attempts[2] = {{"a", "Load paper ", "1st Attempt:", 240, 1},
                         {"b", "Try paper %1 again", "2nd Attempt:", 480, 2}};
        for (const auto &a : attempts) {
            const QString suffix = QLatin1String(a.suffix);
            auto *button = new PictureButton(this, QStringLiteral("P") + n + suffix, programFolder);
            button->setPictures(QStringLiteral("loadbutton_off.bmp"),
                                QStringLiteral("loadbutton_on.bmp"));
            button->setGeometry(PxRect(QRect(kPaperButtonLeft, top + a.offsetTop, 525, 210)));
            // Attempt 1 appends the number ("Load paper 3"), while attempt 2 fills %1 ("Try paper
            // 3 again").
            button->setToolTip(a.take == 1 ? QLatin1String(a.tip) + n
                                           : QString(QLatin1String(a.tip)).arg(i));
            // The value is copied out so the lambda holds a number, not a reference into the
            // attempts table, which ends with this loop.
            const int take = a.take;
            connect(button, &PictureButton::clicked, this,
                    [this, i, take] { emit paperClicked(i - 1, take); });
            textLabel(this, QStringLiteral("Attempt") + n + suffix, QLatin1String(a.caption),
                      PxRect(QRect(kAttemptCaptionLeft, top + a.offsetTop, 1200, kLineHeight)));
            // The mark starts with no width; arrangePaperRows sizes it and puts it beside its sign
            // once it has a text.
            auto *mark = textLabel(
                this, (take == 1 ? QStringLiteral("MSA") : QStringLiteral("MSB")) + n, QString(),
                PxRect(QRect(kPercentLeft, top + a.offsetTop, 0, kLineHeight)));
            // The sign is a child of m_percent, so its top is measured from kPercentTop. Row 1's
            // first line gives 0 and its second gives 240 twips.
            auto *sign = textLabel(
                m_percent, QStringLiteral("Percent") + n + suffix, QStringLiteral("%"),
                QRect(0, Px(top + a.offsetTop - kPercentTop), signWidth, Px(kLineHeight)));
            sign->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (take == 1) {
                m_paperA[size_t(i - 1)] = button;
                m_msa[size_t(i - 1)] = mark;
            } else {
                m_paperB[size_t(i - 1)] = button;
                m_msb[size_t(i - 1)] = mark;
            }
        }
    }
}

void PaperChooser::showTopics(const LevelData &level)
{
    for (int k = 1; k <= 10; ++k) {
        // Rows past TopicTotal are hidden together with their bullets and get an empty name.
        const bool shown = k <= level.TopicTotal;
        // Names are read at index k, from 1 up to TopicTotal.
        m_topics[size_t(k - 1)]->setTopicName(shown ? level.TopicNames[k] : QString());
        m_topics[size_t(k - 1)]->setVisible(shown);
        m_bullets[size_t(k - 1)]->setVisible(shown);
    }
}

void PaperChooser::setHeading(const QString &heading)
{
    m_subH1->setText(heading);
}

QString PaperChooser::heading() const
{
    return m_subH1->text();
}

void PaperChooser::setMarks(int row, const QString &first, const QString &second)
{
    m_msa[size_t(row)]->setText(first);
    m_msb[size_t(row)]->setText(second);
}

void PaperChooser::setPractiseNext(int row, const QString &areas)
{
    QLabel *tag = m_practise[size_t(row)];
    // The tooltip and the visibility follow the same test, so a shown tag always has a tooltip.
    tag->setToolTip(areas.isEmpty() ? QString() : QStringLiteral("Practise next: ") + areas);
    tag->setVisible(!areas.isEmpty());
}

void PaperChooser::highlightTopic(int topicSelected)
{
    // The chosen topic is grey with the palette's highlighted-text colour; the rest swap those
    // roles with black text. A topic of 0 matches no k and leaves every topic unchosen.
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    for (int k = 1; k <= 10; ++k) {
        TopicLabel *topic = m_topics[size_t(k - 1)];
        QPalette pal = topic->palette();
        const bool chosen = k == topicSelected;
        pal.setColor(QPalette::Window, chosen ? QColor(128, 128, 128) : highlightText);
        pal.setColor(QPalette::WindowText, chosen ? highlightText : QColor(0, 0, 0));
        topic->setPalette(pal);
    }
}

void PaperChooser::arrangePaperRows()
{
    // The placement arithmetic is done in the units Tw returns, and Px turns the result back into
    // pixels.
    const int percentLeft = Tw(m_percent->x());
    const auto place = [percentLeft](QLabel *mark) {
        mark->adjustSize();
        mark->resize(mark->width(), Px(kLineHeight));
        // An empty mark sits at the sign's left. A mark with text ends kMarkGap before it. With
        // the column at 5160 and a mark 300 wide, the mark starts at 4840.
        const int left =
            mark->text().isEmpty() ? percentLeft : percentLeft - Tw(mark->width()) - kMarkGap;
        mark->move(Px(left), mark->y());
    };
    for (int i = 0; i < 5; ++i) {
        QLabel *mark = m_msa[size_t(i)];
        place(mark);
        // The second-attempt button follows the first mark's text, so setMarks must come before
        // this call.
        m_paperB[size_t(i)]->setVisible(TryAgainShown(mark->text()));
    }
    // The second marks are only placed; they change no button.
    for (QLabel *mark : m_msb)
        place(mark);
}

// Hidden topics and buttons stay in the list; Qt's focus chain passes over widgets that are not
// visible.
QList<QWidget *> PaperChooser::tabChain() const
{
    QList<QWidget *> chain;
    for (TopicLabel *topic : m_topics)
        chain.append(topic);
    for (int i = 0; i < 5; ++i) {
        chain.append(m_paperA[size_t(i)]);
        chain.append(m_paperB[size_t(i)]);
    }
    return chain;
}
