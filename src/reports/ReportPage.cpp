// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportPage.h"

#include "content/ResultsStore.h"
#include "reports/ReportBar.h"
#include "reports/ResultsCardPrinter.h"
#include "reports/SkillsPane.h"
#include "reports/TrendGeometry.h"
#include "reports/TrendPapers.h"
#include "reports/TrendPlot.h"
#include "reports/TrendScaleLabel.h"
#include "ui/FocusMark.h"
#include "ui/HomePageSize.h"
#include "ui/PictureCache.h"
#include "ui/SharedState.h"
#include "ui/Twips.h"
#include "ui/frmPopUp.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLightGrey(224, 224, 224);
const QColor kFirstBar(255, 192, 255);
const QColor kSecondBar(192, 192, 255);
const QColor kGrid(224, 224, 224);
const QColor kBlue(0, 0, 255);

// One string with the percentages from 100 down to 0, handed to TrendScaleLabel, which is given
// the plot's span further on.
const QString kScaleCaption = QStringLiteral(
    "100%       90%         80%         70%         60%         50%         40%         30%"
    "         20%         10%           0%    ");

// Page size and bar height, in twips.
constexpr int kBarHeight = 300;

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    // ButtonText is set too, so the same helper colours labels and buttons.
    palette.setColor(QPalette::ButtonText, colour);
    w->setPalette(palette);
}

void setBack(QWidget *w, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    // Without autoFillBackground the Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QColor &colour,
              int pixelSize, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    setTextColour(l, colour);
    QFont font = l->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

// The largest pixel size, at most `largest`, at which every text fits in its width.
int fittingPixelSize(const QFont &base, const QList<QPair<QString, int>> &texts, int largest)
{
    // Sizes are tried from `largest` down one pixel at a time; e.g. with 13 and a widest caption
    // that first fits at 11, 11 is returned. Below 9 it gives 8 without checking that it fits.
    for (int size = largest; size > 8; --size) {
        QFont font = base;
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const auto &[text, width] : texts)
            fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits)
            return size;
    }
    return 8;
}

} // namespace

ReportPage::ReportPage(SharedState &home, QWidget *parent) : QWidget(parent), m_home(home)
{
    setObjectName(QStringLiteral("Body_Report"));
    resize(Px(kHomePageWidth), Px(kHomePageHeight));
    setBack(this, kNavy);

    // Only three panes are made here; the fourth slot is filled by buildSkillsPane, which must run
    // before ShowReportPane.
    for (int k = 0; k < 3; ++k) {
        auto *pane = new QWidget(this);
        setBack(pane, kNavy);
        m_panes[k] = pane;
    }
    m_panes[0]->setObjectName(QStringLiteral("RC1Summary"));
    m_panes[1]->setObjectName(QStringLiteral("RC2Topical"));
    m_panes[2]->setObjectName(QStringLiteral("RC3Trend"));
    buildSummaryPane();
    buildTopicalPane();
    buildTrendPane();
    buildSkillsPane();

    const QString captions[kPanes] = {QStringLiteral("Overall Results"),
                                      QStringLiteral("Topical Results"),
                                      QStringLiteral("Trend Analysis"), QStringLiteral("Skills")};
    // One picture is loaded and shared by all four bars.
    const QPixmap picture = SkinPicture(m_home.ProgramFolder, QStringLiteral("bar.bmp"));
    for (int k = 0; k < kPanes; ++k) {
        auto *bar = new ReportBar(QStringLiteral("RCBar%1").arg(k + 1),
                                  QStringLiteral("lblRCBar%1").arg(k + 1), captions[k], this);
        bar->setPicture(picture);
        // Only the bar's height matters here; ShowReportPane sets each bar's place and width.
        bar->resize(width(), Px(kBarHeight));
        m_bars[k] = bar;
    }
    connect(m_bars[0], &ReportBar::clicked, this, &ReportPage::RCBar1_Click);
    connect(m_bars[1], &ReportBar::clicked, this, &ReportPage::RCBar2_Click);
    connect(m_bars[2], &ReportBar::clicked, this, &ReportPage::RCBar3_Click);
    connect(m_bars[3], &ReportBar::clicked, this, &ReportPage::RCBar4_Click);
    // The keyboard goes through the bars, then the save link, the plot and the skills topic
    // chooser. All of them exist only after the build calls above.
    setTabOrder(m_bars[0], m_bars[1]);
    setTabOrder(m_bars[1], m_bars[2]);
    setTabOrder(m_bars[2], m_bars[3]);
    setTabOrder(m_bars[3], m_saveLink);
    setTabOrder(m_saveLink, m_plot);
    setTabOrder(m_plot, m_skillsPane->topicChooser());

    // The first layout follows whatever txtReportPos already holds in the shared state.
    ShowReportPane();
}

void ReportPage::buildSummaryPane()
{
    QWidget *pane = m_panes[0];
    struct Entry
    {
        const char *caption;
        const char *captionName;
        QString text;
        const char *valueName;
        int valueLeft, captionTop, valueTop, valueWidth, valueHeight;
    };
    // Places are in twips. A value width of 0 means an unwrapped value reaching to 240 twips short
    // of the page's right edge; a nonzero width gives a wrapping box for topic names. Each value
    // sits 90 twips above its caption.
    const Entry entries[] = {
        {"SumyL1", "SumyL1", QStringLiteral("First Attempt Average Score:"), "OScore1", 2400, 360, 270, 0, 375},
        {"SumyL2", "SumyL2", QStringLiteral("Second Attempt Average Score:"), "OScore2", 2640, 1080, 990, 0, 375},
        {"SumyL5", "SumyL5", QStringLiteral("Number of Papers Completed:"), "PCNum", 2520, 1800, 1710, 0, 375},
        {"SumyL3", "SumyL3", QStringLiteral("Weakest Topic:"), "WT", 1440, 2520, 2430, 4185, 735},
        {"SumyL4", "SumyL4", QStringLiteral("Strongest Topic:"), "ST", 1560, 3360, 3270, 4065, 735},
    };
    const int captionLeft = Px(240);
    QList<QPair<QString, int>> fits;
    for (const Entry &e : entries)
        fits.append({e.text, Px(e.valueLeft) - captionLeft - 4});
    // A narrower face lets the captions stay readable in the room before their values.
    QFont captionFont = font();
    captionFont.setStretch(QFont::Condensed);
    // One size, at most 13, serves all five captions, so they match.
    const int captionSize = fittingPixelSize(captionFont, fits, 13);

    QLabel *values[5];
    for (int k = 0; k < 5; ++k) {
        const Entry &e = entries[k];
        QLabel *caption = label(pane, QString::fromLatin1(e.captionName), e.text, kLightGrey,
                                captionSize);
        QFont f = caption->font();
        // label() builds on the label's own font and drops the stretch set on captionFont, so
        // Condensed is set again to match the font that was measured.
        f.setStretch(QFont::Condensed);
        caption->setFont(f);
        caption->setGeometry(captionLeft, Px(e.captionTop), Px(e.valueLeft) - captionLeft,
                             caption->sizeHint().height());
        QLabel *value = label(pane, QString::fromLatin1(e.valueName), QStringLiteral("-"),
                              Qt::white, 16, true);
        // For a value left of 2400 the width is Px(kHomePageWidth - 240) - Px(2400).
        const int valueWidth = e.valueWidth ? Px(e.valueWidth) : Px(kHomePageWidth - 240) - Px(e.valueLeft);
        value->setGeometry(Px(e.valueLeft), Px(e.valueTop), valueWidth, Px(e.valueHeight));
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setWordWrap(e.valueWidth != 0);
        values[k] = value;
    }
    m_OScore1 = values[0];
    m_OScore2 = values[1];
    m_PCNum = values[2];
    m_WT = values[3];
    m_ST = values[4];

    m_saveLink = new QPushButton(QStringLiteral("Save as PDF..."), pane);
    m_saveLink->setObjectName(QStringLiteral("SavePdf"));
    m_saveLink->setToolTip(QStringLiteral("Save the results card as a PDF file"));
    m_saveLink->setFlat(true);
    m_saveLink->setFocusPolicy(Qt::TabFocus);
    m_saveLink->setCursor(Qt::PointingHandCursor);
    m_saveLink->setStyleSheet(
        QStringLiteral("QPushButton { color: white; text-decoration: underline; padding: 2px 4px; "
                       "border: 2px solid transparent; background: transparent; }"
                       "QPushButton:hover { color: rgb(255, 192, 255); }"
                       "QPushButton:focus { color: rgb(255, 192, 255); border-color: %1; }")
            .arg(FocusMarkColour().name()));
    QFont linkFont = m_saveLink->font();
    linkFont.setPixelSize(12);
    m_saveLink->setFont(linkFont);
    // The link keeps its hint size; placeSaveLink anchors it by that size.
    m_saveLink->resize(m_saveLink->sizeHint());
    connect(m_saveLink, &QPushButton::clicked, this, &ReportPage::SaveAsPdf);
}

void ReportPage::buildTopicalPane()
{
    QWidget *pane = m_panes[1];
    QLabel *first = label(pane, QStringLiteral("Label5"), QStringLiteral("First Attempt results"),
                          Qt::white, 11, true);
    // The headings share their left edges, 3120 and 4560 twips, with the two columns of bar
    // backgrounds below.
    first->setGeometry(Px(3120), Px(240), Px(1215), Px(375));
    QLabel *second = label(pane, QStringLiteral("Label6"), QStringLiteral("Second Attempt Score"),
                           Qt::white, 11, true);
    second->setGeometry(Px(4560), Px(240), Px(1215), Px(375));
    // The column headings wrap inside their boxes; the font shrinks until the
    // whole heading fits.
    for (QLabel *heading : {first, second}) {
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        QFont f = heading->font();
        f.setStretch(QFont::SemiCondensed);
        // While the wrapped heading is taller than its box, the font is set to the current size
        // with SemiCondensed stretch and checked again. The smallest tried is 9, and a heading
        // that fits at once keeps its unstretched font.
        for (int size = 11; size > 8 && heading->heightForWidth(heading->width()) > heading->height(); --size) {
            f.setPixelSize(size);
            heading->setFont(f);
        }
    }

    auto makeBack = [pane](const QString &name, int left, int top) {
        auto *back = new QWidget(pane);
        back->setObjectName(name);
        back->setGeometry(Px(left), Px(top), Px(1215), Px(270));
        setBack(back, Qt::white);
        back->setStyleSheet(
            QStringLiteral("#%1 { background: white; border: 1px solid rgb(112, 112, 200); }").arg(name));
        // A plain QWidget paints a style sheet background and border only with
        // WA_StyledBackground.
        back->setAttribute(Qt::WA_StyledBackground);
        return back;
    };
    auto makeBar = [](QWidget *back, const QString &name, const QColor &colour) {
        auto *bar = new QLabel(back);
        bar->setObjectName(name);
        // The bar starts at zero width inside the one-pixel border, and SetTopicBar sets its
        // width. It is taller than the back, so the back clips it to its own height.
        bar->setGeometry(1, 1, 0, Px(375));
        setBack(bar, colour);
        return bar;
    };
    auto makeMark = [](QWidget *back, const QString &name) {
        QLabel *mark = label(back, name, QString(), Qt::black, 11, true);
        // The mark spans 240 to 930 twips of the back, centred over the bar.
        mark->setGeometry(Px(240), 0, Px(690), Px(270));
        mark->setAlignment(Qt::AlignCenter);
        return mark;
    };

    for (int i = 1; i <= ReportFigures::kTopicSlots; ++i) {
        // Rows are 360 twips apart from 720, so row 3 starts at 1440.
        const int top = 720 + 360 * (i - 1);
        TopicRowWidgets row;
        row.name = label(pane, QStringLiteral("TopLab%1").arg(i), QString(), Qt::white, 12);
        // The name ends 90 twips short of the first bar background.
        row.name->setGeometry(Px(120), Px(top), Px(3120 - 120 - 90), Px(270));
        row.backA = makeBack(QStringLiteral("TBack%1A").arg(i), 3120, top);
        row.barA = makeBar(row.backA, QStringLiteral("TBar%1A").arg(i), kFirstBar);
        row.markA = makeMark(row.backA, QStringLiteral("TMark%1A").arg(i));
        row.backB = makeBack(QStringLiteral("TBack%1B").arg(i), 4560, top);
        row.barB = makeBar(row.backB, QStringLiteral("TBar%1B").arg(i), kSecondBar);
        row.markB = makeMark(row.backB, QStringLiteral("TMark%1B").arg(i));
        // Slot i is kept at m_rows index i - 1.
        m_rows.append(row);
    }
}

void ReportPage::buildTrendPane()
{
    QWidget *pane = m_panes[2];
    m_plot = new TrendPlot(pane);
    m_plot->setObjectName(QStringLiteral("RC3TrendPlot"));
    m_plot->setGeometry(Px(720), Px(180), Px(5055), Px(3975));
    m_plot->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_plot->setLineWidth(1);
    m_plot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBack(m_plot, Qt::white);
    setTextColour(m_plot, QColor(112, 112, 200));

    m_scale = new TrendScaleLabel(kScaleCaption, pane);
    m_scale->setObjectName(QStringLiteral("Label7"));
    m_scale->setGeometry(Px(240), Px(120), Px(495), Px(4095));
    setTextColour(m_scale, Qt::white);
    QFont scaleFont = m_scale->font();
    scaleFont.setPixelSize(10);
    m_scale->setFont(scaleFont);
    const QRect inner = m_plot->geometry().adjusted(1, 1, -1, -1);
    // The span is the plot's inner top and bottom, inside its one-pixel frame, measured from the
    // scale label's top, so 100% and 0% line up with the drawing area.
    m_scale->setScaleSpan(inner.top() - m_scale->y(), inner.bottom() + 1 - m_scale->y());

    QLabel *caption = label(pane, QStringLiteral("Label8"), QStringLiteral("Recent Papers Attempted"),
                            Qt::white, 12, true);
    caption->move(Px(2160), Px(4200));
    caption->resize(caption->sizeHint());

    // This first drawing uses the shared state and a default-constructed m_level, before any
    // BuildReport.
    DrawTrendPlot();
}

void ReportPage::buildSkillsPane()
{
    m_skillsPane = new SkillsPane(this);
    setBack(m_skillsPane, kNavy);
    m_panes[3] = m_skillsPane;
    connect(m_skillsPane, &SkillsPane::paperChosen, this, &ReportPage::paperChosen);
}

void ReportPage::BuildReport(const LevelData &level, const SkillFigures &skills)
{
    m_level = level;
    m_skills = skills;
    // The last argument rises by one for every five topics: a TopicCount of 5 gives 1, and 12
    // gives 3.
    m_skillsPane->setFigures(level, skills, (m_home.TopicCount - 1) / 5 + 1);
    m_figures = ReportFigures::compute(level);
    for (int i = 1; i <= ReportFigures::kTopicSlots; ++i)
        SetTopicBar(i, m_figures.rows[i]);
    m_OScore1->setText(m_figures.OScore1);
    m_OScore2->setText(m_figures.OScore2);
    m_PCNum->setText(m_figures.PCNum);
    m_WT->setText(m_figures.WT);
    m_ST->setText(m_figures.ST);
    // Hiding a back also hides the bar and mark inside it.
    for (int i = ReportFigures::kTopicSlots; i >= 1; --i) {
        const TopicRowWidgets &row = m_rows[i - 1];
        const bool shown = level.TopicTotal >= i;
        row.name->setVisible(shown);
        row.backA->setVisible(shown);
        row.backB->setVisible(shown);
    }
    DrawTrendPlot();
}

void ReportPage::SetTopicBar(int i, const ReportFigures::Row &row)
{
    const TopicRowWidgets &w = m_rows[i - 1];
    w.name->setText(row.name);
    w.name->setToolTip(row.name);
    // Every row measures against the first row's backgrounds; all are the same size.
    const int innerA = m_rows[0].backA->width() - 2;
    const int innerB = m_rows[0].backB->width() - 2;
    w.markA->setText(row.firstMark);
    // For example, an 81-pixel back leaves 79 inside, and a fraction of 0.625 gives a 49-pixel
    // bar.
    w.barA->resize(qRound(innerA * row.firstFraction), w.barA->height());
    w.markB->setText(row.secondMark);
    w.barB->resize(qRound(innerB * row.secondFraction), w.barB->height());
    w.name->show();
    w.barA->show();
    w.barB->show();
}

void ReportPage::DrawTrendPlot()
{
    const QString path = ResultsFilePath(m_home.ProgramFolder, ResultsFile::Trend, m_home.LChose,
                                         m_home.lblCOD);
    // With no level chosen (LChose below 1) nothing is read, and the plot shows only what
    // plotValues makes of an empty list.
    const QStringList stored = m_home.LChose >= 1 ? ReadTrendValues(path) : QStringList();
    const QList<double> values = TrendGeometry::plotValues(stored);

    // The plot is drawn in twips, its own scale, on a picture the label keeps
    // until the next report.
    const QSize inner = m_plot->contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    // The picture is sized in device pixels and tagged with the ratio, so it stays sharp on
    // high-density screens while keeping the logical size `inner`.
    QPixmap picture(inner * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    // The geometry is computed in twips, and the painter scale below maps twips back to logical
    // pixels.
    const double w = Tw(inner.width());
    const double h = Tw(inner.height());
    const TrendGeometry g = TrendGeometry::of(values, w, h);

    // Grid and drop lines stay crisp; the dots and the curve are smoothed.
    QPainter p(&picture);
    p.scale(double(inner.width()) / w, double(inner.height()) / h);
    // Width 0 is a cosmetic pen: one device pixel wide whatever the scale.
    QPen pen(kGrid, 0);
    p.setPen(pen);
    p.drawLines(g.gridLines);
    for (qsizetype i = 0; i < g.points.size(); ++i) {
        // Antialiasing is switched for each point because crisp drop lines and smoothed dots and
        // curves are drawn in turn.
        p.setRenderHint(QPainter::Antialiasing, false);
        pen.setColor(Qt::black);
        p.setPen(pen);
        p.drawLine(g.dropLines[i]);
        p.setRenderHint(QPainter::Antialiasing, true);
        pen.setColor(kBlue);
        p.setPen(pen);
        p.setBrush(kBlue);
        p.drawEllipse(g.points[i], TrendGeometry::kDotRadius, TrendGeometry::kDotRadius);
        p.setBrush(Qt::NoBrush);
        p.drawLine(g.connectingLines[i]);
    }
    p.end();
    // The picture is kept in the member and shown by the plot until the next drawing replaces it.
    m_trendPicture = picture;
    m_plot->setPixmap(m_trendPicture);

    QList<QPointF> centres;
    const QPointF origin = m_plot->contentsRect().topLeft();
    for (const QPointF &point : g.points)
        centres.append(origin +
                       QPointF(point.x() * inner.width() / w, point.y() * inner.height() / h));
    m_plot->setPoints(centres, TrendPapers::pointTexts(stored, m_level));
}

void ReportPage::RCBar1_Click()
{
    // The choice is stored in the shared state, where ShowReportPane reads it.
    m_home.txtReportPos = 1;
    ShowReportPane();
}

void ReportPage::RCBar2_Click()
{
    m_home.txtReportPos = 2;
    ShowReportPane();
}

void ReportPage::RCBar3_Click()
{
    m_home.txtReportPos = 3;
    ShowReportPane();
}

void ReportPage::RCBar4_Click()
{
    m_home.txtReportPos = 4;
    ShowReportPane();
}

// The bars of the chosen pane and those before it stack from the top, the
// chosen pane's own bar directly above it; the bars after it stack from the
// bottom. A position other than 1, 2 or 4 shows the trend.
void ReportPage::ShowReportPane()
{
    const int H = height();
    const int pos = m_home.txtReportPos;
    // Positions 1, 2 and 4 pick panes 0, 1 and 3; any other value, 3 included, picks pane 2.
    const int chosen = (pos == 1 || pos == 2 || pos == 4) ? pos - 1 : 2;
    // The pane gets the page height less all four bars, so it fills exactly the gap between the
    // top stack and the bottom stack.
    int paneHeight = H;
    for (ReportBar *bar : m_bars)
        paneHeight -= bar->height();
    int tops[kPanes] = {};
    int top = 0;
    // For example, with chosen 1 and 20-pixel bars, bars 0 and 1 sit at 0 and 20 and the pane at
    // 40. Bar 3 sits at H - 20 and bar 2 at H - 40.
    for (int k = 0; k <= chosen; ++k) {
        tops[k] = top;
        top += m_bars[k]->height();
    }
    const int paneTop = top;
    int bottom = H;
    for (int k = kPanes - 1; k > chosen; --k) {
        bottom -= m_bars[k]->height();
        tops[k] = bottom;
    }
    QWidget *pane = m_panes[chosen];
    for (int k = 0; k < kPanes; ++k)
        m_bars[k]->setGeometry(0, tops[k], width(), m_bars[k]->height());
    pane->setGeometry(0, paneTop, width(), paneHeight);
    // The link is anchored to the pane's bottom right, so it is placed only after the pane has its
    // new size.
    if (pane == m_panes[0])
        placeSaveLink();
    // Covered panes are hidden too, so the keyboard never lands on them.
    for (QWidget *other : m_panes)
        other->setVisible(other == pane);
    // Raising the pane and then the bars keeps the bars above the chosen pane.
    pane->raise();
    for (ReportBar *bar : m_bars)
        bar->raise();
}

// The bars and the shown pane follow the page's size.
void ReportPage::resizeEvent(QResizeEvent *)
{
    ShowReportPane();
}

void ReportPage::placeSaveLink()
{
    QWidget *pane = m_panes[0];
    // The link sits 120 twips from the pane's right edge and 90 twips from its bottom.
    m_saveLink->move(pane->width() - m_saveLink->width() - Px(120),
                     pane->height() - m_saveLink->height() - Px(90));
}

void ReportPage::SaveAsPdf()
{
    QFileDialog dialog(this, QStringLiteral("Save results card as PDF"),
                       QDir::home().filePath(QStringLiteral("results card.pdf")),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The default suffix adds ".pdf" when the typed name has none.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QString error;
    // On failure SaveResultsCardPdf fills `error`, which is shown to the user, and nothing else
    // happens.
    if (!SaveResultsCardPdf(m_level, m_home.ProgramTitle, path, &error, &m_skills)) {
        QMessageBox::warning(this, QStringLiteral("Save as PDF"),
                             QStringLiteral("The results card was not saved.\n%1").arg(error));
        return;
    }
    // The saved notice is given only after a successful save.
    TellFileSaved(m_home.ProgramFolder, QStringLiteral("Save as PDF"),
                  QStringLiteral("The results card"), path, window());
}
