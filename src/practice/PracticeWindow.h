// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Attempt.h"
#include "practice/PracticeSession.h"
#include "ui/PracticeLayout.h"
#include "ui/SkinnedWindow.h"
#include "ui/frmPopUp.h"

#include <QDateTime>
#include <array>

class AnswerSheet;
class MarkingBars;
class PaintHold;
class PictureButton;
class PracticeToolStrip;
class QLabel;
class QTimer;
class QuestionPageLink;
class QuestionView;
class SharedState;
class SheetHandle;
class StatusBand;

// The practice window: Test1 for a first attempt, Test2 for a second. It shows
// one question page of the paper beside the answer sheet, moves between the
// pages storing the answers on every change, saves, marks and closes. The paper
// itself lives in a PracticeSession; this class wires it to the widgets.
class PracticeWindow : public SkinnedWindow
{
    Q_OBJECT

public:
    PracticeWindow(Attempt attempt, SharedState &home, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    // Opens a practice window for the paper the home window chose. A paper
    // that cannot be opened whole is not: the pop-up says why, over `owner`,
    // and null is returned.
    static PracticeWindow *Open(Attempt attempt, SharedState &home, QWidget *owner = nullptr);
    // Why the paper was not opened, empty when it was.
    QString OpenProblem() const { return m_openProblem; }

    // Closes the window without asking: deletes the page file and refreshes the home window.
    void Unload();
    // Stores the answers of an unmarked paper, as a page change does, then
    // unloads. When they cannot be stored the pupil is told why and asked
    // whether to close and lose them (No first); false when the window stays open.
    bool CloseKeepingAnswers();
    // Pause between the fifteen steps of the marking animation (200 ms).
    void setMarkingStepDelay(int ms) { m_stepDelay = ms; }
    // Whether Print asks through the print dialog first (yes); tests print
    // straight to the run's printer.
    void setPrintDialogShown(bool shown) { m_printDialog = shown; }

    void NextQuestion();
    void PreviousQuestion();
    void RemQns_Click(int page);
    void SavePaper();
    void MarkPaper();
    void ClosePaper();
    void PrintQuestion();
    void ImgHandle_Click();

    const PracticeSession &session() const { return m_session; }
    Attempt attempt() const { return m_attempt; }
    bool SheetShown() const { return m_sheetShown; }
    QuestionView *questionView() const { return m_view; }
    QuestionPageLink *pageLink() const { return m_link; }
    AnswerSheet *answerSheet() const { return m_sheet; }
    // The rectangles of the last layout pass, in twips.
    const PracticeRects &layoutRects() const { return m_rects; }

signals:
    // A page finished loading in the question view.
    void questionPageLoaded(bool ok);

protected:
    void closeRequested() override;
    void activeChanged(bool active) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void LoadSkin();
    void buildToolbar();
    void buildStatusBand();
    void Form_Resize();
    void ChangePage(int page);
    void ShowQuestionPage();
    void FillRemainingList();
    void ShowMarkedView();
    void Timer1_Timer();
    void runMarkingAnimation();
    void questionPrinted(bool ok);
    // Asks through the pop-up, centred over this window, and leaves the answer
    // in the shared PopUpResponse.
    bool askPopUp(const QString &title, const QString &message, int buttons,
                  PopUpFocus focus = PopUpFocus::First);
    void reportSaveFailure(const WriteError &error);
    bool storeBeforeClosing();
    // Stores the page's answers and the paper's answers record, then the time
    // spent so far; false, with the reason in `error`, when the record fails.
    bool saveAnswersAndClock(WriteError &error);
    // The time taken so far, earlier sittings included.
    qint64 elapsedSeconds() const;

    Attempt m_attempt;
    SharedState &m_home;
    PracticeSession m_session;
    QDateTime m_startTime;
    bool m_sheetShown = true;
    bool m_unloaded = false;
    bool m_marking = false;
    bool m_pressTrack = false;
    int m_stepDelay = 200;
    bool m_printDialog = true;
    bool m_shownOnce = false;
    QString m_openProblem;
    PracticeRects m_rects;
    PracticePieces m_pieces;

    QTimer *m_timer = nullptr;
    PaintHold *m_pageChange = nullptr;
    PracticeToolStrip *m_toolStrip = nullptr;
    std::array<PictureButton *, 6> m_tools{};
    QLabel *m_paperSum = nullptr;
    QWidget *m_titleBand = nullptr;
    QLabel *m_qnTitle = nullptr;
    QuestionView *m_view = nullptr;
    QuestionPageLink *m_link = nullptr;
    StatusBand *m_statusBand = nullptr;
    MarkingBars *m_fmeMark = nullptr;
    SheetHandle *m_hideStrip = nullptr;
    AnswerSheet *m_sheet = nullptr;
    QLabel *m_sizer = nullptr;
};
