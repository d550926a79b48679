// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/AnswerSheet.h"

#include "content/AnswerCheck.h"
#include "practice/AnswerFrame.h"
#include "practice/MarkLabel.h"
#include "practice/PracticeSession.h"
#include "ui/PictureCache.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace {

const QColor kCream(244, 245, 235);
const QColor kCarried(192, 192, 255);

// Locked boxes become read-only and leave the Tab chain (ClickFocus) but can still be clicked
// into; carried boxes get the kCarried base colour, and every other box goes back to white, so a
// frame reused from an earlier page loses its old colour.
void setAnswerLook(QLineEdit *fa, bool locked, bool carried)
{
    fa->setReadOnly(locked);
    fa->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette p = fa->palette();
    p.setColor(QPalette::Base, carried ? kCarried : QColor(Qt::white));
    fa->setPalette(p);
}

} // namespace

AnswerSheet::AnswerSheet(Attempt attempt, const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_attempt(attempt)
{
    setObjectName(QStringLiteral("AnsBox"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kCream);
    setPalette(p);

    // The frames scroll when the window is too low to show them all.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("AnsBoxScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The frames widget is sized by the scroll area (widgetResizable); placeFrames gives it a
    // minimum height of m_framesHeight, so a scroll bar appears once the stacked frames are taller
    // than the viewport.
    auto *frames = new QWidget;
    frames->setObjectName(QStringLiteral("AnsBoxFrames"));
    m_scroll->setWidget(frames);
    frames->setAutoFillBackground(false);
    // All kBoxes frames are built once and hidden; each page reuses them, and ShowAnswerFrames
    // decides how many show.
    for (int k = 1; k <= kBoxes; ++k) {
        auto *frame = new AnswerFrame(k, attempt, frames);
        frame->hide();
        m_frames.append(frame);
    }
    // Tab runs through the answer fields in box order, FA 1 to FA 20.
    for (int k = 1; k < kBoxes; ++k)
        setTabOrder(m_frames[k - 1]->FA, m_frames[k]->FA);
    // This filter is installed after the frame's own, so Qt calls it first: an Enter or arrow
    // press that it consumes never reaches AnswerFrame::eventFilter.
    for (AnswerFrame *frame : m_frames)
        frame->FA->installEventFilter(this);

    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("PicInstruction"));
    m_instruction->setPixmap(SkinPicture(programFolder, QStringLiteral("instruction.gif")));
    m_instruction->setAlignment(Qt::AlignCenter);
    m_instruction->setToolTip(
        QStringLiteral("Write a fraction as 11/2 and a mixed number as 2  3/7"));
    m_instruction->hide();
    // Watching the picture lets its moves, resizes and showing or hiding refit the scroll area
    // above it.
    m_instruction->installEventFilter(this);
}

void AnswerSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFrames();
}

// The frames take the sheet down to the instruction picture, when it shows.
void AnswerSheet::placeFrames()
{
    // With the picture shown, the scroll area stops at the picture's top; qMax keeps the height
    // from going negative when the picture sits above the sheet's top.
    const int bottom = m_instruction->isHidden() ? height() : qMin(height(), m_instruction->y());
    m_scroll->setGeometry(0, 0, width(), qMax(0, bottom));
    m_scroll->widget()->setMinimumHeight(m_framesHeight);
}

void AnswerSheet::SetupAnswerBoxes(const PracticeSession &s, bool markedView)
{
    // The session's tables are indexed across the paper, so box k of this page reads entry d + k;
    // n is capped at the number of frames there are.
    const int page = s.QSCount();
    const int d = s.BoxOffset(page);
    const int n = qMin(s.BoxesOnPage(page), kBoxes);
    const PaperTables &t = s.tables();

    bool instruction = false;
    // A single box of kind X or F brings up the instruction picture for the whole page.
    for (int i = d + 1; i <= d + n; ++i) {
        const QString kind = t.BoxKinds[i];
        if (kind == QLatin1String("X") || kind == QLatin1String("F")) {
            instruction = true;
            break;
        }
    }
    m_instruction->setVisible(instruction);

    // Only box 1 can take the long layout, and only when its kind is L; the other boxes keep the
    // one-line layout.
    if (n >= 1)
        m_frames[0]->SetLongLayout(t.BoxKinds[d + 1] == QLatin1String("L"));

    for (int k = 1; k <= n; ++k) {
        AnswerFrame *f = m_frames[k - 1];
        const int i = d + k;
        f->SetKind(t.BoxKinds[i], t.AnswerKey[i]);
        f->FA->setText(s.Answers()[i]);
        // Cursor at 0 shows the start of an answer too long for the box.
        f->FA->setCursorPosition(0);

        // In the first attempt, M gets the answer key as it stands, and the marks show only in the
        // marked view, where every answer is locked.
        if (m_attempt == Attempt::First) {
            f->M->setText(t.AnswerKey[i]);
            f->FR->setMark(s.Results()[i]);
            f->FR->setVisible(markedView);
            setAnswerLook(f->FA, markedView, false);
            continue;
        }

        const bool carried = s.IsCarried(i);
        // FR keeps the first attempt's result and SR the current one; SR goes beside the answer,
        // and in the long layout that spot moves with the answer's width.
        f->FR->setMark(s.FirstResults()[i]);
        f->SR->setMark(s.Results()[i]);
        f->SR->move(Px(f->MarkLeftTwips()), f->SR->y());
        f->SetExpectedAnswer(s.ExpectedText(i));
        if (markedView) {
            setAnswerLook(f->FA, true, carried);
            f->FR->hide();
            f->SR->show();
            // The expected answer is shown only under a wrong (kCross) result.
            f->M->setVisible(s.Results()[i] == kCross);
        } else {
            // Unmarked second attempt: a carried box is locked and coloured, and its first mark
            // sits 105 twips past the answer's right edge, which is 360 + 1575 + 105 = 2040 in the
            // one-line layout.
            setAnswerLook(f->FA, carried, carried);
            f->FR->setVisible(carried);
            if (carried)
                f->PlaceFirstMark(f->CarriedMarkLeftTwips());
            f->SR->hide();
            f->M->hide();
        }
    }
}

void AnswerSheet::ShowAnswerFrames(int n)
{
    // Up to 15 boxes are spaced 105 twips apart; from 16 on, each overlaps the one above by 10
    // twips. For example, with short frames 375 high, box 1 is at 50 and box 2 at 50 + 375 + 105 =
    // 530. Hidden frames are still moved, so the stack stays in place when more are shown.
    m_shown = qBound(0, n, kBoxes);
    const int gap = m_shown < 16 ? 105 : -10;
    int top = 50;
    int bottom = 0;
    for (int k = 1; k <= kBoxes; ++k) {
        AnswerFrame *f = m_frames[k - 1];
        f->move(0, Px(top));
        if (k <= m_shown)
            bottom = top + f->HeightTwips();
        top += f->HeightTwips() + gap;
        f->setVisible(k <= m_shown);
    }
    // The frames' height runs to the bottom of the last shown box, plus a 50-twip margin.
    m_framesHeight = Px(bottom + 50);
    placeFrames();
    // Box 1's letter is hidden when it is the page's only box.
    m_frames[0]->QL->setVisible(m_shown >= 2);
}

QStringList AnswerSheet::PageTexts()
{
    QStringList texts;
    for (int k = 1; k <= m_shown; ++k) {
        // Tidying here can change a box's text and emit answerTidied, the same as leaving the box.
        m_frames[k - 1]->TidyAnswer();
        texts.append(m_frames[k - 1]->FA->text());
    }
    return texts;
}

bool AnswerSheet::TakesTyping(int k) const
{
    return !m_frames[k - 1]->FA->isReadOnly();
}

// A blank box is one whose text is empty after trimming. The third fallback makes 0 the result
// only when no box is shown.
int AnswerSheet::FirstEmptyBox() const
{
    for (int k = 1; k <= m_shown; ++k) {
        if (TakesTyping(k) && m_frames[k - 1]->FA->text().trimmed().isEmpty())
            return k;
    }
    for (int k = 1; k <= m_shown; ++k) {
        if (TakesTyping(k))
            return k;
    }
    return m_shown >= 1 ? 1 : 0;
}

void AnswerSheet::FocusFirstEmptyBox()
{
    if (const int k = FirstEmptyBox())
        m_frames[k - 1]->FA->setFocus(Qt::OtherFocusReason);
}

// On a page with some typing box, locked boxes are skipped; otherwise every box is a stop. For
// example, with 3 shown and box 2 locked, NextBox(1, 1) is 3 and NextBox(3, 1) is 0.
int AnswerSheet::NextBox(int k, int step) const
{
    bool anyTyping = false;
    for (int j = 1; j <= m_shown; ++j)
        anyTyping = anyTyping || TakesTyping(j);
    for (int j = k + step; j >= 1 && j <= m_shown; j += step) {
        if (!anyTyping || TakesTyping(j))
            return j;
    }
    return 0;
}

// Only shown boxes match, so a hidden frame's field gives 0 and its keys are left alone.
int AnswerSheet::boxOfField(QObject *watched) const
{
    for (int k = 1; k <= m_shown; ++k) {
        if (m_frames[k - 1]->FA == watched)
            return k;
    }
    return 0;
}

// Enter walks the boxes and leaves the last for the next page; the up and
// down arrows step between the boxes of the page.
bool AnswerSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_instruction &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::Show || event->type() == QEvent::Hide))
        placeFrames();
    // Focus on a box scrolls the frame into view with 50 twips clear above and below it.
    if (event->type() == QEvent::FocusIn) {
        if (const int k = boxOfField(watched))
            m_scroll->ensureWidgetVisible(m_frames[k - 1], 0, Px(50));
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QKeyEvent *>(event);
    const int k = boxOfField(watched);
    // Any modifier except the keypad's passes the key on, so keypad Enter moves on but Shift+Enter
    // does not.
    if (!k || (press->modifiers() & ~Qt::KeypadModifier))
        return QWidget::eventFilter(watched, event);
    switch (press->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const int next = NextBox(k, 1))
            m_frames[next - 1]->FA->setFocus(Qt::TabFocusReason);
        else
            emit enterAfterLastBox();
        // Enter is consumed even after the last box, so the field never sees it.
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (const int next = NextBox(k, press->key() == Qt::Key_Down ? 1 : -1))
            m_frames[next - 1]->FA->setFocus(press->key() == Qt::Key_Down ? Qt::TabFocusReason
                                                                          : Qt::BacktabFocusReason);
        // An arrow at either end is consumed and does nothing.
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
