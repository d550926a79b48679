// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeWindow.h"

#include "content/ValueText.h"
#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/CornerResize.h"
#include "practice/MarkingBars.h"
#include "practice/PracticeLabels.h"
#include "practice/PracticeToolStrip.h"
#include "practice/QuestionPageLink.h"
#include "practice/QuestionView.h"
#include "practice/SheetHandle.h"
#include "practice/StatusBand.h"
#include "ui/PaintHold.h"
#include "ui/PdfFileDialog.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/SharedState.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <memory>

namespace {

// Heights and widths here are in the Tw units the layout works in, and reach it through m_pieces.
constexpr int kTitleBandHeight = 375;
constexpr int kHideStripWidth = 150;
// The longest a page change holds the window's painting for its page.
constexpr int kPageChangeHoldMs = 400;

// Converts a pixel size to Tw units, width and height separately.
QSize twSize(const QSize &pixels)
{
    return QSize(Tw(pixels.width()), Tw(pixels.height()));
}

} // namespace

// The session's choice is built from the shared state in the order of Choice's fields: folder,
// level, code, paper key, topic count and paper count.
PracticeWindow::PracticeWindow(Attempt attempt, SharedState &home, QWidget *parent)
    : SkinnedWindow(WindowKind::Practice, home.ProgramFolder, parent), m_attempt(attempt),
      m_home(home), m_session(attempt, {home.ProgramFolder, home.LChose, home.lblCOD, home.PaperNum,
                                        home.TopicCount, home.TtPapersCon})
{
    setObjectName(attempt == Attempt::First ? QStringLiteral("Test1") : QStringLiteral("Test2"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // A paper that cannot be opened leaves its reason in m_openProblem, which Open checks.
    Form_Load();
}

PracticeWindow *PracticeWindow::Open(Attempt attempt, SharedState &home, QWidget *owner)
{
    auto *window = new PracticeWindow(attempt, home);
    // A problem means the window must not be shown. m_unloaded is set so the destructor removes no
    // working file, the window is deleted and the reason is shown with one button. Callers must
    // expect nullptr.
    const QString problem = window->m_openProblem;
    if (problem.isEmpty())
        return window;
    window->m_unloaded = true;
    delete window;
    AskPopUp(home.ProgramFolder, QStringLiteral("Quorvane"), problem, 1, owner);
    return nullptr;
}

PracticeWindow::~PracticeWindow()
{
    // The destructor removes the working file of the page shown, for a window deleted without
    // Unload having done so.
    if (!m_unloaded) {
        m_unloaded = true;
        QFile::remove(m_session.PageFile(m_session.QSCount()));
    }
}

void PracticeWindow::Form_Load()
{
    LoadSkin();

    // 80 % of the screen, 10 % in from its top-left corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        setGeometry(s.left() + s.width() / 10, s.top() + s.height() / 10, s.width() * 8 / 10,
                    s.height() * 8 / 10);
    }

    // LoadSkin has already built every widget. A failure below returns with those widgets built
    // but with no page, no boxes and no timer.
    m_session.Load();
    // A paper without all its tables, or whose first page cannot be made
    // ready, is not opened: shown, it would store empty answers over the
    // pupil's and mark them.
    if (const QString missing = m_session.Missing(); !missing.isEmpty()) {
        m_openProblem = QStringLiteral("The paper could not be opened: %1 is missing from this "
                                       "copy of Quorvane. Nothing was changed; please install "
                                       "Quorvane again.")
                            .arg(missing);
        return;
    }
    // The first page's file is written before anything is shown, since ShowQuestionPage loads it.
    if (WriteError error; !m_session.ExtractPage(m_session.QSCount(), &error)) {
        m_openProblem =
            QStringLiteral("The paper could not be opened: its first page could not "
                           "be made ready because %1. Nothing was changed; %2.")
                .arg(error.reason(), error.remedy(QStringLiteral("open the paper again")));
        return;
    }
    const QString caption = m_session.Caption(m_home.SubH1);
    setWindowTitle(caption);
    setTitleText(caption);
    m_qnTitle->setText(QStringLiteral("Question ") + QString::number(m_session.QSCount()));

    ShowQuestionPage();
    // Boxes are built marked or open, as the stored status says.
    m_sheet->SetupAnswerBoxes(m_session, m_session.IsMarked());
    m_sheet->ShowAnswerFrames(m_session.BoxesOnPage(m_session.QSCount()));
    // The band may lack these labels, so each use of them is guarded.
    if (m_statusBand->LTime()) {
        m_statusBand->LTime()->setText(m_session.LTime());
        m_statusBand->ETime()->setText(m_session.ETime());
    }
    m_toolStrip->setPercent(m_session.PScoring());
    FillRemainingList();
    // A paper that is already marked goes straight to the marked view, because MarkPaper judges
    // nothing when IsMarked is true.
    if (m_session.IsMarked())
        MarkPaper();
    m_sheet->FocusFirstEmptyBox();

    m_sheetShown = true;
    // The clock goes on from the time spent in earlier sittings.
    m_startTime = QDateTime::currentDateTime().addSecs(-m_session.TimeSoFar());
    m_statusBand->lblTotalQ()->setText(QString::number(m_session.BoxCount()));
    if (m_statusBand->lblDate())
        m_statusBand->lblDate()->setText(ShortDateText(QDate::currentDate()));
    // Timer1_Timer is run once by hand so the buttons, the clock and the counts are right before
    // the first tick; after that it runs every 100 ms.
    Timer1_Timer();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &PracticeWindow::Timer1_Timer);
    m_timer->start(100);
}

void PracticeWindow::LoadSkin()
{
    const QString folder = m_home.ProgramFolder;

    // The tool strip comes first. m_sheet is made later, and Form_Resize does nothing until it
    // exists, so resizes during building are ignored.
    buildToolbar();

    m_view = new QuestionView(this);
    connect(m_view, &QuestionView::pageLoaded, this, &PracticeWindow::questionPageLoaded);
    // Painting held by a page change is released as soon as the page loads.
    m_pageChange = new PaintHold(this, kPageChangeHoldMs);
    connect(m_view, &QuestionView::pageLoaded, m_pageChange, &PaintHold::release);
    connect(m_view, &QuestionView::questionPrinted, this, &PracticeWindow::questionPrinted);
    connect(m_view, &QuestionView::backRequested, this, &PracticeWindow::PreviousQuestion);
    connect(m_view, &QuestionView::forwardRequested, this, &PracticeWindow::NextQuestion);

    m_titleBand = new QWidget(this);
    m_titleBand->setObjectName(QStringLiteral("QnTitleBG"));
    FillColour(m_titleBand, kLavender);
    m_qnTitle = TextLabel(QStringLiteral("QnTitle"), QString(), m_titleBand, 10, true);
    m_qnTitle->move(Px(120), 0);

    buildStatusBand();

    m_hideStrip = new SheetHandle(folder, this);
    connect(m_hideStrip, &SheetHandle::clicked, this, &PracticeWindow::ImgHandle_Click);

    m_sheet = new AnswerSheet(m_attempt, folder, this);
    // The link ties the question view, the answer sheet and the session together.
    m_link = new QuestionPageLink(m_view, m_sheet, m_session, this);
    connect(m_sheet, &AnswerSheet::enterAfterLastBox, this, &PracticeWindow::NextQuestion);
    // Alt with the arrows goes back and on, as in a browser.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this), &QShortcut::activated, this,
            &PracticeWindow::PreviousQuestion);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this), &QShortcut::activated, this,
            &PracticeWindow::NextQuestion);

    m_sizer = new QLabel(this);
    m_sizer->setObjectName(QStringLiteral("Sizer"));
    m_sizer->setPixmap(SkinPicture(folder, QStringLiteral("statusgrabber.bmp")));
    m_sizer->adjustSize();
    m_sizer->setCursor(Qt::SizeFDiagCursor);

    // The frame pieces at the sides and the bottom take part in the corner
    // drag; those along the top only show the sizing cursors.
    auto *resize = new CornerResize(this, m_sizer);
    // Frame pieces are found by object name; a name with no widget is skipped.
    for (const char *name : {"BLeft", "BRight", "BBot", "BBotLeft", "BBotRight"}) {
        if (auto *piece = findChild<QWidget *>(QLatin1String(name)))
            resize->addEdgePiece(piece);
    }
    for (const char *name : {"BTopLeft", "BTopCentre", "BTopRight"}) {
        if (auto *piece = findChild<QWidget *>(QLatin1String(name)))
            resize->addCursorPiece(piece);
    }

    // Frame piece sizes come from the frame metrics; the other sizes below come from the widgets
    // built above.
    m_pieces.topLeft = QSize(Tw(frameLeftWidth()), Tw(titleBarHeight()));
    m_pieces.topRight = QSize(Tw(frameRightWidth()), Tw(titleBarHeight()));
    m_pieces.left = QSize(Tw(frameLeftWidth()), 0);
    m_pieces.right = QSize(Tw(frameRightWidth()), 0);
    m_pieces.botLeft = QSize(Tw(frameLeftWidth()), Tw(frameBottomHeight()));
    m_pieces.botRight = QSize(Tw(frameRightWidth()), Tw(frameBottomHeight()));
    m_pieces.bot = QSize(0, Tw(frameBottomHeight()));
    m_pieces.sizer = twSize(m_sizer->size());
    // Tool button sizes come from their size hints, which are the sizes the strip gave them.
    for (int i = 0; i < 6; ++i)
        m_pieces.toolButtons[size_t(i)] = twSize(m_tools[size_t(i)]->sizeHint());
    m_pieces.paperSum = twSize(m_paperSum->size());
    // This centres the score panel in the tool strip: a strip 900 high and a panel 720 high give
    // 90.
    m_pieces.paperSumTop = (m_pieces.toolStripHeight - m_pieces.paperSum.height()) / 2;
    m_pieces.ansBoxWidth = AnswerSheet::kWidth;
    m_pieces.hideStripWidth = kHideStripWidth;
    m_pieces.instruction = twSize(m_sheet->PicInstruction()->sizeHint());
    m_pieces.titleBandHeight = kTitleBandHeight;
    m_pieces.statusBandHeight = StatusBand::kHeight;
    // Narrower, the score panel would cover the Close button.
    setMinimumWidth(Px(PracticeMinimumWidth(m_pieces)));
}

void PracticeWindow::buildToolbar()
{
    // m_pressTrack is the flag that every tool button shares.
    m_toolStrip = new PracticeToolStrip(m_home.ProgramFolder, &m_pressTrack, this);
    for (int i = 0; i < 6; ++i)
        m_tools[size_t(i)] = m_toolStrip->tool(i);
    m_paperSum = m_toolStrip->paperSum();
    // Buttons are wired by index in kTools order, from 0 (Save) to 5 (Next).
    connect(m_tools[0], &PictureButton::clicked, this, &PracticeWindow::SavePaper);
    connect(m_tools[1], &PictureButton::clicked, this, &PracticeWindow::MarkPaper);
    connect(m_tools[2], &PictureButton::clicked, this, &PracticeWindow::PrintQuestion);
    connect(m_tools[3], &PictureButton::clicked, this, &PracticeWindow::ClosePaper);
    connect(m_tools[4], &PictureButton::clicked, this, &PracticeWindow::PreviousQuestion);
    connect(m_tools[5], &PictureButton::clicked, this, &PracticeWindow::NextQuestion);
}

void PracticeWindow::buildStatusBand()
{
    m_statusBand = new StatusBand(m_attempt, m_home.ProgramFolder, this);
    QComboBox *list = m_statusBand->RemQns();
    // Items are page numbers, so the text of the chosen item is turned back into one. Text that is
    // not a number gives 0, which ChangePage turns away.
    connect(list, &QComboBox::activated, this,
            [this, list](int index) { RemQns_Click(list->itemText(index).toInt()); });
    // The bars sit inside the status band and take their x from the remaining list's parent.
    m_fmeMark = new MarkingBars(m_home.ProgramFolder, m_statusBand);
    m_fmeMark->setPlace(list->parentWidget());
}

void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    Form_Resize();
}

void PracticeWindow::Form_Resize()
{
    if (!m_sheet)
        return;
    // Layout runs in Tw units from the window size in Tw, and each rectangle is turned back into
    // pixels with Px.
    m_rects = LayoutPractice(QSize(Tw(width()), Tw(height())), m_sheetShown, m_pieces);
    const PracticeRects &r = m_rects;
    m_sizer->move(Px(r.sizer.left()), Px(r.sizer.top()));
    m_toolStrip->setGeometry(PxRect(r.toolStrip));
    for (int i = 0; i < 6; ++i)
        m_tools[size_t(i)]->move(Px(r.toolButtons[size_t(i)].left()),
                                 Px(r.toolButtons[size_t(i)].top()));
    m_paperSum->move(Px(r.paperSum.left()), Px(r.paperSum.top()));
    m_sheet->setGeometry(PxRect(r.ansBox));
    // A sheet slid out of the window is hidden, so the keyboard cannot reach it.
    m_sheet->setVisible(m_sheetShown);
    m_hideStrip->setGeometry(PxRect(r.hideStrip));
    m_view->setGeometry(PxRect(r.browser));
    m_titleBand->setGeometry(PxRect(r.titleBand));
    m_qnTitle->resize(m_titleBand->width() - m_qnTitle->x(), m_titleBand->height());
    // This is how far the title band reaches down into the view, measured from the view's top. A
    // band bottom at pixel 59 and a view at y 40 give 20.
    m_link->SetCoveredTop(m_titleBand->geometry().bottom() + 1 - m_view->y());
    m_statusBand->setGeometry(PxRect(r.statusBand));
    m_sheet->PicInstruction()->setGeometry(PxRect(r.instruction).adjusted(0, 0, 0, 0));
    // Whatever width the layout gives, the instruction spans the whole sheet.
    m_sheet->PicInstruction()->resize(m_sheet->width(), Px(r.instruction.height()));
    // These are raised so the title band and the sizer stay above the view and the sheet.
    m_titleBand->raise();
    m_sizer->raise();
    pRoundCorners();
}

// The page's working file is written before the page is shown.
void PracticeWindow::ShowQuestionPage()
{
    // The view loads the page by its file path; the callers set up the sheet and boxes separately.
    m_view->ShowFile(m_session.PageFile(m_session.QSCount()));
}

// Open, the list offers the pages still to answer; marked, the pages to review.
void PracticeWindow::FillRemainingList()
{
    const bool marked = m_session.IsMarked();
    // The list holds page numbers, in order.
    const QList<int> pages = marked ? m_session.WrongPages() : m_session.RemainingPages();
    m_statusBand->TxtRemlbl()->setText(marked ? QStringLiteral("Qns wrong:")
                                              : QStringLiteral("Qns left:"));
    QComboBox *list = m_statusBand->RemQns();
    list->setPlaceholderText(!marked           ? QStringLiteral("Select a remaining question")
                             : pages.isEmpty() ? QStringLiteral("No questions wrong")
                                               : QStringLiteral("Select a question to check"));
    list->clear();
    for (const int page : pages)
        list->addItem(QString::number(page));
    // With no item selected, the placeholder shows, and picking any item, the first included,
    // fires activated.
    list->setCurrentIndex(-1);
}

void PracticeWindow::ChangePage(int page)
{
    // Out-of-range pages are ignored before anything is written.
    if (page < 1 || page > m_session.PageCount())
        return;
    // The boxes never stand beside a page that is not theirs: without its
    // page the window stays where it is.
    if (WriteError pageError; !m_session.ExtractPage(page, &pageError)) {
        askPopUp(QStringLiteral("Quorvane"),
                 QStringLiteral("Question %1 could not be shown because %2. Your answers are "
                                "still here; %3.")
                     .arg(QString::number(page), pageError.reason(),
                          pageError.remedy(QStringLiteral("try again"))),
                 1);
        return;
    }
    // The window shows the new page and its boxes together, once the page is in.
    m_pageChange->hold();
    // The file of the page being left is named here, before MoveToPage changes the page.
    const QString leaving = m_session.PageFile(m_session.QSCount());
    WriteError error;
    // MoveToPage stores the sheet's texts into the page being left, so it must run before the
    // boxes are rebuilt. A failed save is reported, but the page still changes.
    if (!m_session.MoveToPage(page, m_sheet->PageTexts(), &error))
        reportSaveFailure(error);
    m_qnTitle->setText(QStringLiteral("Question ") + QString::number(m_session.QSCount()));
    m_sheet->SetupAnswerBoxes(m_session, m_session.IsMarked());
    m_sheet->ShowAnswerFrames(m_session.BoxesOnPage(m_session.QSCount()));
    // Two pages with the same page id share one working file, which then stays.
    if (leaving != m_session.PageFile(m_session.QSCount()) && QFile::exists(leaving))
        QFile::remove(leaving);
    ShowQuestionPage();
    FillRemainingList();
    m_sheet->FocusFirstEmptyBox();
}

void PracticeWindow::NextQuestion()
{
    // On the last page, Next does nothing, and the same holds for Enter after the last box.
    if (m_session.QSCount() < m_session.PageCount())
        ChangePage(m_session.QSCount() + 1);
}

void PracticeWindow::PreviousQuestion()
{
    // On page 1, Back does nothing.
    if (m_session.QSCount() > 1)
        ChangePage(m_session.QSCount() - 1);
}

void PracticeWindow::RemQns_Click(int page)
{
    ChangePage(page);
}

// The answers stay in the session, so the pupil loses nothing by going on.
void PracticeWindow::reportSaveFailure(const WriteError &error)
{
    // Shown with one button; the message names the paper and the Save action.
    askPopUp(QStringLiteral("Quorvane"),
             error.pupilMessage(QStringLiteral("The paper"), QStringLiteral("saved"),
                                QStringLiteral("Save")),
             1);
}

bool PracticeWindow::askPopUp(const QString &title, const QString &message, int buttons,
                              PopUpFocus focus)
{
    // The response is also kept in the shared state before it is returned.
    m_home.PopUpResponse = AskPopUp(m_home.ProgramFolder, title, message, buttons, this, focus);
    return m_home.PopUpResponse;
}

void PracticeWindow::SavePaper()
{
    // A marked paper has no answers to save.
    if (m_session.IsMarked())
        return;
    WriteError error;
    if (!saveAnswersAndClock(error)) {
        reportSaveFailure(error);
        return;
    }
    askPopUp(QStringLiteral("Quorvane"), QStringLiteral("Paper saved"), 1);
}

bool PracticeWindow::saveAnswersAndClock(WriteError &error)
{
    // The texts now in the boxes are stored first, and the clock is kept only once the answers are
    // saved.
    m_session.StorePageAnswers(m_sheet->PageTexts());
    if (!m_session.SaveAnswers(&error))
        return false;
    m_session.StoreTimeSoFar(elapsedSeconds());
    return true;
}

qint64 PracticeWindow::elapsedSeconds() const
{
    // Counts from m_startTime, which was set back by the earlier sittings.
    return m_startTime.secsTo(QDateTime::currentDateTime());
}

// Closing keeps what was typed on the page shown, as a page change does. A
// paper is never marked on the way out.
bool PracticeWindow::storeBeforeClosing()
{
    // A marked paper has nothing to keep.
    if (m_session.IsMarked())
        return true;
    WriteError error;
    if (saveAnswersAndClock(error))
        return true;
    // The question has two buttons, with focus on the second. True means close anyway and lose the
    // answers.
    return askPopUp(QStringLiteral("Close Practice"),
                    QStringLiteral("Your answers could not be saved because %1. Close anyway and "
                                   "lose them?")
                        .arg(error.reason()),
                    2, PopUpFocus::Second);
}

bool PracticeWindow::CloseKeepingAnswers()
{
    // An unloaded window counts as closed.
    if (m_unloaded)
        return true;
    // A refusal keeps the window open and returns false.
    if (!storeBeforeClosing())
        return false;
    Unload();
    return true;
}

void PracticeWindow::MarkPaper()
{
    // play processes events, so a second Mark could arrive while the bars fill; this flag turns it
    // away.
    if (m_marking)
        return;
    if (!m_session.IsMarked()) {
        // Answers are saved before the pupil is asked, and a failed save stops the marking.
        m_session.StorePageAnswers(m_sheet->PageTexts());
        WriteError error;
        if (!m_session.SaveAnswers(&error)) {
            reportSaveFailure(error);
            return;
        }
        const QString question =
            m_session.HasEmptyAnswer()
                ? QStringLiteral("You have not answered all the questions.  Do you still want "
                                 "to mark your practice?")
                : QStringLiteral("Do you want to mark your practice now?");
        if (!askPopUp(QStringLiteral("Marking"), question, 2, PopUpFocus::Second))
            return;

        m_marking = true;
        runMarkingAnimation();
        // Judging starts after the bars fill. A store failure leaves the paper unmarked and tells
        // the pupil.
        const bool marked = m_session.Mark(m_startTime, QDateTime::currentDateTime(), &error);
        m_marking = false;
        if (!marked) {
            askPopUp(QStringLiteral("Marking"),
                     error.pupilMessage(QStringLiteral("The paper"), QStringLiteral("marked"),
                                        QStringLiteral("Mark")),
                     1);
            return;
        }
        // The score panel gets the percentage and the raw score of this marking.
        m_toolStrip->setScore(m_session.PScoring(), m_session.Scoring());
        if (m_statusBand->LTime()) {
            m_statusBand->LTime()->setText(m_session.LTime());
            m_statusBand->ETime()->setText(m_session.ETime());
        }
    }
    // This is also reached for a paper already marked, which goes straight to its marked view.
    ShowMarkedView();
}

// The window's clock and buttons stand still while the bars fill.
void PracticeWindow::runMarkingAnimation()
{
    // Stopping the timer keeps the clock and the button states still, and the repaint brings the
    // window up to date before the bars play.
    if (m_timer)
        m_timer->stop();
    repaint();
    m_fmeMark->play(m_stepDelay);
    // The timer restarts at the same 100 ms period as in Form_Load.
    if (m_timer)
        m_timer->start(100);
}

void PracticeWindow::ShowMarkedView()
{
    // The list now offers the wrong pages, and the boxes are rebuilt in their marked form.
    FillRemainingList();
    m_sheet->SetupAnswerBoxes(m_session, true);
    m_sheet->ShowAnswerFrames(m_session.BoxesOnPage(m_session.QSCount()));
    m_link->Refresh();
    // The running clock and today's date give way to the time taken and the completion date.
    if (m_statusBand->lblClock()) {
        m_statusBand->lblClock()->hide();
        m_statusBand->LTime()->show();
        m_statusBand->lblDate()->hide();
        m_statusBand->ETime()->show();
    }
}

void PracticeWindow::ClosePaper()
{
    // The question has two buttons; only a yes goes on to keep the answers and close.
    if (askPopUp(QStringLiteral("Close Practice"), QStringLiteral("Confirm?"), 2))
        CloseKeepingAnswers();
}

void PracticeWindow::PrintQuestion()
{
    // The printer route is taken when no dialog is wanted or a printer is installed. Only a wanted
    // dialog with no printer leads to a PDF file.
    if (!m_printDialog || !NoPrinterInstalled()) {
        m_view->PrintQuestion(&m_home.RunPrinter(), m_printDialog);
        return;
    }
    // With no printer the question becomes a PDF file named after itself;
    // the run's printer keeps no file name for the next print.
    const int paper = m_session.PaperIndex() - m_home.TopicCount + 1;
    const QString file = AskPdfFile(this, QStringLiteral("Print question"),
                                    QStringLiteral("Quorvane %1 paper %2 question %3.pdf")
                                        .arg(m_home.SubH1)
                                        .arg(paper)
                                        .arg(m_session.QSCount()));
    // A cancelled file choice, or a refusal to replace an existing file, prints nothing.
    if (file.isEmpty() || (QFileInfo::exists(file) &&
                           !AskReplaceFile(m_home.ProgramFolder, QStringLiteral("Print question"),
                                           QStringLiteral("the question"), file, this)))
        return;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // The PDF takes the page layout of the run's printer.
    pdf.setPageLayout(m_home.RunPrinter().pageLayout());
    pdf.setOutputFileName(file);
    m_view->PrintQuestion(&pdf, false);
}

// A question printed to a PDF file ends with where it went, or why it did not.
void PracticeWindow::questionPrinted(bool ok)
{
    // An empty file name means the question went to a printer, so there is nothing to report.
    const QString file = m_view->printedFile();
    if (file.isEmpty())
        return;
    const QString title = QStringLiteral("Print question");
    if (ok)
        TellFileSaved(m_home.ProgramFolder, title, QStringLiteral("The question"), file, this);
    else
        askPopUp(title, QStringLiteral("The question was not saved.\n%1").arg(m_view->printError()),
                 1);
}

void PracticeWindow::closeRequested()
{
    ClosePaper();
}

// Activation changes are ignored.
void PracticeWindow::activeChanged(bool) {}

void PracticeWindow::Unload()
{
    if (m_unloaded)
        return;
    // The flag is set before close, so closeEvent passes straight to the base class; a second call
    // returns at once.
    m_unloaded = true;
    if (m_timer)
        m_timer->stop();
    const QString page = m_session.PageFile(m_session.QSCount());
    if (QFile::exists(page))
        QFile::remove(page);
    // close deletes the window, since WA_DeleteOnClose is set, and the home view is refreshed
    // afterwards.
    close();
    m_home.RefreshContents();
}

// Closed by the system (a logout, say), the window stores the answers first
// without the question, and stays open when the pupil keeps it.
void PracticeWindow::closeEvent(QCloseEvent *event)
{
    // CloseKeepingAnswers ends in Unload, whose close comes back here with m_unloaded set and
    // reaches the base class; this outer event is then left accepted. If the pupil refuses, the
    // event is ignored and the window stays.
    if (!m_unloaded) {
        if (!CloseKeepingAnswers())
            event->ignore();
        return;
    }
    SkinnedWindow::closeEvent(event);
}

// The window comes to the front with the keyboard in its answer sheet, so the
// first key typed after opening a paper reaches the first empty box.
void PracticeWindow::showEvent(QShowEvent *event)
{
    SkinnedWindow::showEvent(event);
    // Only the first show brings the window forward and moves the focus.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    raise();
    activateWindow();
    m_sheet->FocusFirstEmptyBox();
}

void PracticeWindow::Timer1_Timer()
{
    const bool open = !m_session.IsMarked();
    // Save and Mark are enabled only while the paper is open, and Print and Close always. Back is
    // off on page 1 and Next on the last page.
    const bool enabled[6] = {open,
                             open,
                             true,
                             true,
                             m_session.QSCount() != 1,
                             m_session.QSCount() != m_session.PageCount()};
    for (int i = 0; i < 6; ++i)
        m_tools[size_t(i)]->setEnabled(enabled[i]);
    if (m_statusBand->lblClock())
        m_statusBand->lblClock()->setText(ElapsedText(elapsedSeconds()));
    // What is in the boxes now counts, on the page shown too.
    m_statusBand->lblAnsweredQ()->setText(
        QString::number(m_session.AnsweredCount(m_sheet->PageTexts())));
}

void PracticeWindow::ImgHandle_Click()
{
    // The handle shows the new state, and a relayout slides the sheet in or out.
    m_sheetShown = !m_sheetShown;
    m_hideStrip->SetSheetShown(m_sheetShown);
    Form_Resize();
}
