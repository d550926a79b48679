// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/ExplanationPanel.h"

#include <QObject>

class AnswerSheet;
class PracticeSession;
class QuestionView;
class QJsonObject;
class QWebChannel;

// Joins the loaded question page to the answer sheet beside it, so that the
// two work as one. The page archives run no script of their own, so the
// program adds one, in a world of its own, to every page it shows. With it:
// - the box with the keyboard focus has its blank or question outlined on the
//   page and brought into view; Page Up and Page Down in a box scroll the page;
// - a click on a blank, a marked error or a question focuses its box; a click
//   on an option card (or its number) answers the card's question box as if
//   the number were typed, unless the box is locked or marked, and the page
//   shows which card the box holds;
// - the pupil's words show in the page's blanks as they are typed (beside a
//   marked error, the correction), and once marked each with its tick or cross,
//   so a passage reads back whole and prints so;
// - the marked second attempt names each choice answer with its option's text
//   and shows the explanations of the page's wrong boxes in a panel below the
//   question, which prints with the page.
class QuestionPageLink : public QObject
{
    Q_OBJECT

public:
    QuestionPageLink(QuestionView *view, AnswerSheet *sheet, const PracticeSession &session,
                     QObject *parent);

    // Shows the sheet's state on the loaded page again, after the sheet was
    // filled anew without a new page (marking).
    void Refresh();
    // How much of the view's top the window covers (its question band), in
    // pixels: nothing of the page shows there, and no box's place is brought
    // into view under it.
    void SetCoveredTop(int pixels);
    // The option texts of the loaded page, by box on the page.
    const PageOptions &Options() const { return m_options; }

public slots:
    // Called by the page's script when the pupil clicks an option card.
    void optionPicked(int box, int option);
    // Called by the page's script when the pupil clicks a box's place.
    void boxClicked(int box);

signals:
    // The loaded page shows the sheet's state: chosen cards, words, marks,
    // the focused box and explanations.
    void pageShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageLoaded(bool ok);
    void pageLeft();
    void showState();
    void showBox(int box);
    void showFocus(int box);
    bool isOpen(int box) const;
    QJsonObject boxState(int box) const;
    // The sheet box k whose answer field is `watched`, 0 for none.
    int boxOfField(QObject *watched) const;
    // Hands `update` to the page's script; pageShown follows when it has run.
    void update(const QJsonObject &update);

    QuestionView *m_view;
    AnswerSheet *m_sheet;
    const PracticeSession &m_session;
    QWebChannel *m_channel;
    PageOptions m_options;
    // True from the moment the options of the page shown were read until the
    // next page is asked for; every answer from the page names its load.
    bool m_ready = false;
    int m_load = 0;
    // The box whose answer has the keyboard, 0 while none has.
    int m_focusBox = 0;
    int m_coveredTop = 0;
};
