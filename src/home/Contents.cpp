// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Contents.h"

#include "content/ResourceExtractor.h"
#include "content/ResultsBackup.h"
#include "content/ResultsRepair.h"
#include "content/ResultsStore.h"
#include "home/AboutPage.h"
#include "home/HomePage.h"
#include "home/HomeRules.h"
#include "home/HowToPage.h"
#include "home/PaperChooser.h"
#include "home/TopicLabel.h"
#include "home/TrashPage.h"
#include "practice/PracticeWindow.h"
#include "practice/PracticeWindowMaker.h"
#include "reports/ReportPage.h"
#include "reports/ResultsCardPrinter.h"
#include "ui/EnterPressesButtons.h"
#include "ui/PdfFileDialog.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/Twips.h"
#include "ui/frmPopUp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace {

// Window and page geometry. The window is placed in twips; from the outline
// on, the tab row and the pages are laid out in pixels.
constexpr int kWindowLeft = 60;
constexpr int kWindowTop = 60;
constexpr int kWindowWidth = 6070;
constexpr int kWindowHeight = 7380;
constexpr int kStripTop = 60;     // pixels
constexpr int kStripLeft = 2;     // pixels
constexpr int kStripHeight = 765; // twips
constexpr int kToolLeft = 120;    // twips, also the gap between toolbar buttons
constexpr int kToolTop = 2;       // pixels

// The practice windows are loaded once the home window has stood idle this long.
constexpr int kWarmUpDelayMs = 1000;

const QColor kCream(244, 245, 235);

// A toolbar button's caption, its tooltip, and the stem of its picture files: stem_off, stem_on
// and stem_pressed .bmp.
struct ToolRole
{
    const char *caption;
    const char *tip;
    const char *stem;
};

// The roles of the four toolbar buttons while a level tab (1 to 3) is chosen, in button order.
const ToolRole kLevelRoles[4] = {{"Home", "Load Home page", "home"},
                                 {"Report", "Load Report card", "report"},
                                 {"Print", "Print results", "print"},
                                 {"Close", "Close program", "close"}};
const ToolRole kHelpRoles[4] = {{"About", "About Quorvane", "about"},
                                {"Trash", "Trash past results", "trash"},
                                {"Help", "How to use", "about"},
                                {"Setup", "Printer Setup", "setup"}};

} // namespace

// Extracts the graphics and hands the folder back. This lets the extraction run inside the
// base-class initializer, ahead of the frame.
QString Contents::writeGraphics(const QString &folder)
{
    ExtractGraphics(folder);
    return folder;
}

Contents::Contents(const QString &programFolder, QWidget *parent)
    : SkinnedWindow(WindowKind::Home, writeGraphics(programFolder), parent)
{
    setObjectName(QStringLiteral("Contents"));
    ProgramFolder = programFolder;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    setFont(font);
    // Enter presses the focused button in every window of the run.
    qApp->installEventFilter(new EnterPressesButtons(this));
    Form_Load();
    // A failed load leaves m_loaded false, so the practice windows are never warmed up.
    if (m_loaded)
        QTimer::singleShot(kWarmUpDelayMs, this, [] { WarmUpPracticeWindows(); });
}

// m_practice is a guarded pointer, so a window already deleted elsewhere is not deleted twice.
Contents::~Contents()
{
    if (m_practice)
        delete m_practice.data();
}

void Contents::Form_Load()
{
    // Steps 1 to 4: pictures written (before the frame was built), window placed
    // and outlined.
    move(Px(kWindowLeft), Px(kWindowTop));
    setFixedSize(Px(kWindowWidth), Px(kWindowHeight));
    pRoundCorners();

    buildTabRow();
    buildToolbar();
    buildHomePage();
    // The report, erase and about pages are built when they are first shown.
    placeHidden(m_home);
    // The frame stays above the pages, which reach under its side pieces.
    for (const char *name : {"BLeft", "BRight", "BBot", "BBotLeft", "BBotRight"}) {
        if (auto *piece = findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            piece->raise();
    }

    // On failure, m_loadError holds the message and the window keeps only its empty frame, tab row
    // and toolbar.
    if (!readConfiguration() || !checkResultsFiles())
        return;

    // Captions and tooltips.
    for (int n = 1; n <= 3; ++n) {
        const QString heading = m_config.heading(n);
        // Tabs 1 to 3 take the course's level headings; tab 4 is always Help.
        m_tabs[size_t(n - 1)]->setCaption(heading);
        m_tabs[size_t(n - 1)]->setToolTip(QStringLiteral("Load ") + heading +
                                          QStringLiteral(" Module"));
    }
    m_tabs[3]->setCaption(QStringLiteral("Help"));
    m_tabs[3]->setToolTip(QStringLiteral("Help"));
    setTitleText(m_config.title);
    ProgramTitle = m_config.title;
    lblCOD = m_config.code;

    layoutTabRow();
    setTabOrderChain();

    // Starts on the course's first level; readConfiguration has already rejected a course where
    // this is 0.
    const int first = m_config.firstLevel();
    LChose = first;
    txtTabPos = first;
    Tab_Click(first);
    txtToolBarPos = 1;
    txtReportPos = 1;
    TopicCount = 1;
    LoadLevel(LChose, lblCOD);
    // The keyboard starts on the chosen topic, not on the title bar's buttons.
    m_home->topic(1)->setFocus(Qt::OtherFocusReason);
    m_loaded = true;
}

bool Contents::readConfiguration()
{
    if (!ReadProductConfig(ProgramFolder, m_config)) {
        m_loadError = QStringLiteral(
            "The course could not be read from the program, so there is nothing to show.\n"
            "Please install Quorvane again.");
        return false;
    }
    if (m_config.firstLevel() == 0) {
        m_loadError = QStringLiteral(
            "The course in this copy of the program has no level, so there is nothing to show.\n"
            "Please install Quorvane again.");
        return false;
    }
    return true;
}

bool Contents::checkResultsFiles()
{
    const ResultsRepairReport report =
        RecoverResultsFiles(ProgramFolder, m_config, QDateTime::currentDateTime());
    if (!report.problem.isEmpty()) {
        m_loadError = report.problem;
        return false;
    }
    // Any note from the repair of the results files is kept to show the pupil later.
    m_startupNotice = report.notice();
    return true;
}

void Contents::buildTabRow()
{
    m_strip = new QLabel(this);
    m_strip->setObjectName(QStringLiteral("ScnTabBG"));
    const QSize stripSize(Px(kHomePageWidth), Px(kStripHeight));
    QPixmap strip(stripSize);
    strip.fill(kCream);
    {
        QPainter painter(&strip);
        // The strip measures its own height in twips: the line lies 10 twips
        // above its lower edge, on its last pixel row.
        painter.setPen(Qt::black);
        const int y = qMin(Px(Tw(stripSize.height()) - 10), stripSize.height() - 1);
        painter.drawLine(stripSize.width() - 1, y, 0, y);
    }
    m_strip->setPixmap(strip);
    m_strip->setGeometry(QRect(QPoint(kStripLeft, kStripTop), stripSize));

    // Tabs are numbered 1 to 4 in their names and in Tab_Click, and stored 0-based in m_tabs.
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("Tab0") + QString::number(n);
        auto *tab = new PictureButton(this, name, ProgramFolder);
        tab->setPictures(QStringLiteral("tabs_back_off.bmp"), QStringLiteral("tabs_back_on.bmp"));
        tab->setCaptionLabelName(name + QStringLiteral("lbl"));
        tab->setCaption(QString());
        connect(tab, &PictureButton::clicked, this, [this, n] { Tab_Click(n); });
        m_tabs[size_t(n - 1)] = tab;
    }
}

void Contents::buildToolbar()
{
    for (int n = 1; n <= 4; ++n) {
        const QString number = QString::number(n);
        // The toolbar buttons are children of the strip, so their positions are relative to it.
        // All four share one press tracker.
        auto *tool = new PictureButton(m_strip, QStringLiteral("ToolBar0") + number, ProgramFolder);
        tool->setCaptionLabelName(QStringLiteral("lblTB0") + number);
        tool->setPressTracker(&txtPressTrack);
        connect(tool, &PictureButton::clicked, this, [this, n] { ToolBar_Click(n); });
        m_tools[size_t(n - 1)] = tool;
    }
    // The roles, and with them the pictures, are set before the loop below reads each button's
    // width. Each button then starts kToolLeft after the previous one's right edge.
    updateToolbarRoles();
    int left = Px(kToolLeft);
    for (PictureButton *tool : m_tools) {
        tool->move(left, kToolTop);
        left += tool->width() + Px(kToolLeft);
    }
}

void Contents::buildHomePage()
{
    m_home = new PaperChooser(ProgramFolder, this);
    connect(m_home, &PaperChooser::topicClicked, this, &Contents::Topic_Click);
    connect(m_home, &PaperChooser::paperClicked, this, &Contents::OpenPaper);
    SubH1 = m_home->heading();
}

void Contents::layoutTabRow()
{
    const std::array<QString, 3> captions{m_config.heading(1), m_config.heading(2),
                                          m_config.heading(3)};
    // TabLefts works out the four left edges from the three headings and the tab width.
    const std::array<int, 4> lefts = TabLefts(captions, m_tabs[0]->width());
    for (int i = 0; i < 4; ++i) {
        m_tabs[size_t(i)]->move(lefts[size_t(i)], m_tabs[size_t(i)]->y());
        // A level whose heading is empty loses its tab; the Help tab (index 3) always stays.
        m_tabs[size_t(i)]->setVisible(i == 3 || !captions[size_t(i)].isEmpty());
    }
    // Moving the tabs does not change their stacking, so the chosen tab is raised again.
    RaiseTab(txtTabPos);
}

void Contents::setTabOrderChain()
{
    QList<QWidget *> chain;
    for (PictureButton *tab : m_tabs)
        chain.append(tab);
    for (PictureButton *tool : m_tools)
        chain.append(tool);
    chain.append(m_home->tabChain());
    // Links each widget to the next: the four tabs, the four tools, then the home page's own
    // chain.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Contents::LoadLevel(int level, const QString &code)
{
    // The previous level data is passed in along with the new request.
    m_level = ReadLevelData(ProgramFolder, m_config, level, code, m_level);
    TtPapersCon = m_level.PaperTotal;
    readSkills();
    m_home->showTopics(m_level);
    // A refresh skips this and lets RefreshContents re-choose the topic that was showing.
    if (!RefreshLog)
        Topic_Click(1);
}

void Contents::readSkills()
{
    // The skill tables are re-read only when the level or its paper count changed.
    if (m_skillTablesLevel != LChose || m_skillTables.size() != m_level.PaperTotal) {
        m_skillTables = ReadSkillTables(LChose, m_level.PaperTotal);
        m_skillTablesLevel = LChose;
    }
    // Results are read into a copy, so the cached tables stay free of any pupil's results.
    SkillPapers papers = m_skillTables;
    ReadSkillResults(papers, ProgramFolder, LChose, lblCOD);
    m_skills = SkillFigures::compute(m_level, papers);
}

// k is the topic's place on the home page; TopicCount stores the count that TopicCountOf maps it
// to.
void Contents::Topic_Click(int k)
{
    TopicCount = TopicCountOf(k);
    TopicChoosing(TopicCount);
    Topicbuttoncolour(k);
}

void Contents::TopicChoosing(int topicNum)
{
    // topicNum indexes the topic's first paper in the score arrays, and the five rows take the
    // next five entries.
    for (int i = 0; i < 5; ++i)
        m_home->setMarks(i, m_level.FirstScores[topicNum + i], m_level.SecondScores[topicNum + i]);
    // A count that maps to no topic (0) leaves the heading as it was.
    const int topic = TopicOfCount(topicNum);
    if (topic) {
        m_home->setHeading(m_level.TopicNames[topic]);
        SubH1 = m_home->heading();
    }
    // value(i) gives an empty string for rows past the end of the list, which clears those rows.
    const QStringList practise = m_skills.practiseNextByPaper(topic);
    for (int i = 0; i < 5; ++i)
        m_home->setPractiseNext(i, practise.value(i));
    ArrangePaperRows();
}

void Contents::Topicbuttoncolour(int topicSelected)
{
    m_home->highlightTopic(topicSelected);
}

void Contents::ArrangePaperRows()
{
    m_home->arrangePaperRows();
}

void Contents::OpenPaper(int offset, int take)
{
    // The paper key combines the chosen topic's count with the row offset, 0 to 4.
    PaperNum = PaperKey(TopicCount, offset);
    TakeNum = take;
    // A paper that is already open must close first. If the pupil keeps it, no new paper opens.
    if (!closePractice())
        return;
    QString error;
    m_practice = OpenPracticeWindow(take == 1 ? Attempt::First : Attempt::Second, *this, &error);
    // A paper that could not be opened whole has said why itself.
    if (!m_practice && error.isEmpty())
        return;
    // A null window that came with an error text means the practice window itself could not be
    // made.
    if (!m_practice) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvane"),
                        QStringLiteral("The paper could not be opened: the practice window "
                                       "is missing from this copy of the program.\n"
                                       "Please install Quorvane again.\n\n%1")
                            .arg(error),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("PracticeMissing"));
        box.exec();
        return;
    }
    m_practice->show();
}

void Contents::RefreshContents()
{
    // RefreshLog stops LoadLevel from jumping back to topic 1. It is reset afterwards, so later
    // LoadLevel calls choose topic 1 again.
    RefreshLog = true;
    LoadLevel(LChose, lblCOD);
    if (const int topic = TopicOfCount(TopicCount))
        Topic_Click(topic);
    RefreshLog = false;
}

// Choosing a tab always returns the toolbar to its first button, which is Home or About.
void Contents::Tab_Click(int n)
{
    txtTabPos = n;
    txtToolBarPos = 1;
    txtReportPos = 1;
    RaiseTab(n);
    // Tab 4 (Help) leaves LChose alone, so the level pages keep the last level chosen.
    if (n <= 3)
        LChose = n;
    updateToolbarRoles();
    ShowPage();
}

void Contents::ToolBar_Click(int n)
{
    txtToolBarPos = n;
    ShowPage();
}

// The page follows from the tab and toolbar positions. On tabs 1 to 3 the buttons are Home,
// Report, Print and Close; on tab 4 they are About, Trash, Help and Setup.
void Contents::ShowPage()
{
    const int t = txtTabPos;
    const int b = txtToolBarPos;
    if (t >= 1 && t <= 3) {
        switch (b) {
        case 1:
            LoadLevel(LChose, lblCOD);
            placePage(m_home);
            break;
        case 2:
            reportPage()->BuildReport(m_level, m_skills);
            m_report->ShowReportPane();
            placePage(m_report);
            break;
        case 3:
            PrintCard();
            break;
        case 4:
            CloseProgram();
            break;
        default:
            break;
        }
    } else if (t == 4) {
        switch (b) {
        case 1:
            placePage(aboutPage());
            break;
        case 2:
            placePage(trashPage());
            // The erase page is reset each time it is shown, after it has been placed.
            m_trash->Reset();
            break;
        case 3:
            placePage(howToPage());
            break;
        case 4:
            PrintSetup();
            break;
        default:
            break;
        }
    }
}

// The card goes to the run's printer without a dialog. When that printer
// writes a PDF file, an existing file is replaced only after asking, and the
// pupil is told where the card went.
void Contents::PrintCard()
{
    const QString title = QStringLiteral("Print results");
    // With no printer the card is a PDF file: the pupil says where, under a
    // name that says what it is and when.
    QPrinter &printer = RunPrinter();
    if (NoPrinterInstalled()) {
        const QString chosen = AskPdfFile(this, title,
                                          QStringLiteral("Quorvane results card %1.pdf")
                                              .arg(QDate::currentDate().toString(Qt::ISODate)));
        if (chosen.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen);
    }
    // The file is non-empty only when the printer writes to a file, as it does after the PDF
    // branch above.
    const QString file = PrintTargetFile(RunPrinter());
    if (!file.isEmpty() && QFileInfo::exists(file) &&
        !AskReplaceFile(ProgramFolder, title, QStringLiteral("the results card"), file, this))
        return;
    QString error;
    if (!PrintResultsCard(m_level, m_config.title, RunPrinter(), &error, &m_skills)) {
        QMessageBox box(QMessageBox::Warning, title, error, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("PrintFailed"));
        box.exec();
        return;
    }
    if (!file.isEmpty())
        TellFileSaved(ProgramFolder, title, QStringLiteral("The results card"), file, this);
}

// Places a page below the strip at home-page size, hidden until placePage shows it.
void Contents::placeHidden(QWidget *page)
{
    page->setGeometry(kStripLeft, kStripTop + Px(kStripHeight), Px(kHomePageWidth),
                      Px(kHomePageHeight));
    page->hide();
}

// Creates the report page on first use and returns the same page afterwards.
ReportPage *Contents::reportPage()
{
    if (!m_report) {
        m_report = new ReportPage(*this, this);
        placeHidden(m_report);
        // A paper named on the skills pane opens as its row on the home page would.
        connect(m_report, &ReportPage::paperChosen, this, [this](int paperIndex, int take) {
            // Papers are numbered from 1, five to a topic. For example, paper 7 gives topic (6 /
            // 5) + 1 = 2 and row 6 % 5 = 1, the second row.
            Topic_Click((paperIndex - 1) / 5 + 1);
            OpenPaper((paperIndex - 1) % 5, take);
        });
    }
    return m_report;
}

TrashPage *Contents::trashPage()
{
    if (!m_trash) {
        m_trash = new TrashPage(ProgramFolder, this);
        connect(m_trash, &TrashPage::eraseConfirmed, this, &Contents::EraseResults);
        placeHidden(m_trash);
    }
    return m_trash;
}

HowToPage *Contents::howToPage()
{
    if (!m_howTo) {
        m_howTo = new HowToPage(ProgramFolder, this);
        placeHidden(m_howTo);
    }
    return m_howTo;
}

AboutPage *Contents::aboutPage()
{
    if (!m_about) {
        m_about = new AboutPage(ProgramFolder, this);
        // Needs m_config to be read already; the page takes the course title once, when it is
        // created.
        m_about->setProgramName(m_config.title);
        placeHidden(m_about);
    }
    return m_about;
}

// Shows the page just under the strip and hides the other created pages named in the list. The
// frame's side pieces are then raised over it again.
void Contents::placePage(QWidget *page)
{
    page->move(m_strip->x(), m_strip->y() + m_strip->height());
    page->show();
    page->raise();
    for (QWidget *other : std::initializer_list<QWidget *>{m_home, m_report, m_trash, m_about}) {
        if (other && other != page)
            other->hide();
    }
    m_front = page;
    for (const char *name : {"BLeft", "BRight", "BBot", "BBotLeft", "BBotRight"}) {
        if (auto *piece = findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            piece->raise();
    }
}

void Contents::RaiseTab(int n)
{
    // Stacks the tabs 4 down to 1, then the strip over them, then the chosen tab over the strip.
    for (int i = 4; i >= 1; --i)
        m_tabs[size_t(i - 1)]->raise();
    m_strip->raise();
    if (n >= 1 && n <= 4)
        m_tabs[size_t(n - 1)]->raise();
    for (int i = 1; i <= 4; ++i) {
        PictureButton *tab = m_tabs[size_t(i - 1)];
        const bool chosen = i == n;
        tab->setPictures(
            chosen ? QStringLiteral("tabs_front_off.bmp") : QStringLiteral("tabs_back_off.bmp"),
            chosen ? QStringLiteral("tabs_front_on.bmp") : QStringLiteral("tabs_back_on.bmp"));
        // The chosen tab sits two pixels higher than the others. With the strip at y 60 and a tab
        // 30 high, qRound puts the chosen tab's top at 31 and the rest at 33.
        const double top = m_strip->y() - tab->height() + (chosen ? 0.5 : 2.5);
        tab->move(tab->x(), qRound(top));
    }
}

// Tab 4 uses the Help roles; every other tab uses the level roles.
void Contents::updateToolbarRoles()
{
    const ToolRole *roles = txtTabPos == 4 ? kHelpRoles : kLevelRoles;
    for (int i = 0; i < 4; ++i) {
        const ToolRole &role = roles[i];
        PictureButton *tool = m_tools[size_t(i)];
        const QString stem = QLatin1String(role.stem);
        tool->setPictures(stem + QStringLiteral("_off.bmp"), stem + QStringLiteral("_on.bmp"),
                          stem + QStringLiteral("_pressed.bmp"));
        tool->setToolTip(QLatin1String(role.tip));
        tool->setCaption(QLatin1String(role.caption));
        // A role with an empty caption hides its button.
        tool->setVisible(role.caption[0] != '\0');
    }
}

// Ends the program only if any open paper agrees to close.
void Contents::CloseProgram()
{
    if (closePractice())
        close();
}

// Saves the printer's settings before the dialog, because the dialog changes the shared run
// printer directly.
void Contents::PrintSetup()
{
    QPrinter &printer = RunPrinter();
    const QString name = printer.printerName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file = printer.outputFileName();
    const QPageLayout layout = printer.pageLayout();
    const int copies = printer.copyCount();
    const QPrinter::ColorMode colour = printer.colorMode();
    const QPrinter::DuplexMode duplex = printer.duplex();

    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // The dialog only chooses the printer: its button says so instead of "Print".
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("&Use this printer"));
            ok->setObjectName(QStringLiteral("UsePrinter"));
        }
    }
    // An accepted dialog keeps whatever the pupil chose.
    if (dialog.exec() == QDialog::Accepted)
        return;
    // A cancelled dialog leaves the printer as it was.
    printer.setOutputFormat(format);
    // Only a native printer gets its name back, so a printer set up for PDF output keeps its
    // format.
    if (format == QPrinter::NativeFormat)
        printer.setPrinterName(name);
    printer.setOutputFileName(file);
    printer.setPageLayout(layout);
    printer.setCopyCount(copies);
    printer.setColorMode(colour);
    printer.setDuplex(duplex);
}

void Contents::EraseResults()
{
    // The practice window goes first, before the results are erased.
    unloadPractice();
    WriteError error;
    if (EraseAllResults(ProgramFolder, m_config, QDateTime::currentDateTime(), &error)) {
        // The erase page's buttons go; the keyboard goes back to Trash.
        m_tools[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The erase page is told of the failure before the pupil sees why.
    trashPage()->EraseFailed();
    AskPopUp(ProgramFolder, QStringLiteral("Erase results"),
             QStringLiteral("Your past results could not be erased because %1. Nothing was "
                            "changed; %2.")
                 .arg(error.reason(), error.remedy(QStringLiteral("press Trash again"))),
             1, this);
}

void Contents::unloadPractice()
{
    if (!m_practice)
        return;
    SkinnedWindow *window = m_practice;
    // The pointer is cleared before the window is unloaded, so m_practice never names a window
    // being torn down.
    m_practice.clear();
    UnloadPracticeWindow(window);
}

bool Contents::closePractice()
{
    if (!m_practice)
        return true;
    // A refusal keeps m_practice, so the paper stays open and tracked.
    if (!ClosePracticeWindow(m_practice))
        return false;
    m_practice.clear();
    return true;
}

void Contents::closeRequested()
{
    CloseProgram();
}

// Records whether the home window is the active one.
void Contents::activeChanged(bool active)
{
    ContentsFocus = active;
}

// However the program is asked to end, the open paper keeps its answers; when
// they cannot be stored and the pupil keeps the paper, the program stays.
void Contents::closeEvent(QCloseEvent *event)
{
    if (!closePractice()) {
        event->ignore();
        return;
    }
    SkinnedWindow::closeEvent(event);
}

// Null when no paper is open; the static_cast assumes any open practice window is a
// PracticeWindow.
PracticeWindow *Contents::practiceWindow() const
{
    return static_cast<PracticeWindow *>(m_practice.data());
}
