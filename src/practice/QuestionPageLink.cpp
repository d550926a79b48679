// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/QuestionPageLink.h"

#include "practice/AnswerFrame.h"
#include "practice/AnswerSheet.h"
#include "practice/MarkLabel.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionPageScript.h"
#include "practice/QuestionView.h"

#include <QFile>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Scripts and the channel run in the application world, apart from the page's own scripts, so the
// course's scripts cannot reach the link object or the injected helper.
constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;

} // namespace

// Registers itself on a web channel as "link" and has the channel script, followed by
// QuestionPageScript, injected into the main frame of every page. Each answer field then reports
// edits and focus, so the page can mirror the sheet.
QuestionPageLink::QuestionPageLink(QuestionView *view, AnswerSheet *sheet,
                                   const PracticeSession &session, QObject *parent)
    : QObject(parent), m_view(view), m_sheet(sheet), m_session(session),
      m_channel(new QWebChannel(this))
{
    setObjectName(QStringLiteral("QuestionPageLink"));
    m_channel->registerObject(QStringLiteral("link"), this);
    m_view->page()->setWebChannel(m_channel, kWorld);

    // The channel's own script comes with Qt WebChannel.
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    channelScript.open(QIODevice::ReadOnly);
    QWebEngineScript script;
    script.setName(QStringLiteral("quorvane"));
    script.setSourceCode(QString::fromUtf8(channelScript.readAll()) +
                         QString::fromUtf8(QuestionPageScript()));
    // DocumentReady runs the script again on every load, after the page's elements exist.
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(kWorld);
    script.setRunsOnSubFrames(false);
    m_view->page()->scripts().insert(script);

    // Both a request for a new page and the start of any load call pageLeft, so replies from the
    // page being left are dropped.
    connect(m_view, &QuestionView::pageRequested, this, &QuestionPageLink::pageLeft);
    connect(m_view, &QWebEngineView::loadStarted, this, &QuestionPageLink::pageLeft);
    connect(m_view, &QWebEngineView::loadFinished, this, &QuestionPageLink::pageLoaded);
    for (int k = 1; k <= AnswerSheet::kBoxes; ++k) {
        AnswerFrame *frame = m_sheet->Frame(k);
        // The tidy signal covers changes the field makes itself, not only typing, and each one
        // sends just that box to the page.
        connect(frame->FA, &QLineEdit::textEdited, this, [this, k] { showBox(k); });
        connect(frame, &AnswerFrame::answerTidied, this, [this, k] { showBox(k); });
        frame->FA->installEventFilter(this);
    }
}

// Bumping m_load marks every callback still waiting on the old page as stale; the options belong
// to that page and go with it.
void QuestionPageLink::pageLeft()
{
    m_ready = false;
    ++m_load;
    m_options.clear();
}

void QuestionPageLink::pageLoaded(bool ok)
{
    m_ready = false;
    // A page that failed, or one already left again, gets nothing.
    if (!ok || m_view->url() != QUrl::fromLocalFile(m_session.PageFile(m_session.QSCount())))
        return;
    // Example: if the pupil changes page before the reply arrives, m_load becomes load+1 and the
    // reply is ignored.
    const int load = m_load;
    m_view->page()->runJavaScript(
        QStringLiteral("window.quorvane ? quorvane.options() : []"), kWorld,
        [self = QPointer(this), load](const QVariant &result) {
            if (!self || load != self->m_load)
                return;
            for (const QVariant &entry : result.toList()) {
                const QVariantList pair = entry.toList();
                // Each entry is a pair such as [3, ["red", "blue"]], stored as box 3's option
                // words.
                self->m_options.insert(pair.value(0).toInt(), pair.value(1).toStringList());
            }
            self->m_ready = true;
            // A script run from inside another's result handler leaves the
            // web view broken (Qt 6.4), so the page is updated from the event loop.
            QMetaObject::invokeMethod(self, &QuestionPageLink::showState, Qt::QueuedConnection);
        });
}

void QuestionPageLink::Refresh()
{
    showState();
}

void QuestionPageLink::SetCoveredTop(int pixels)
{
    if (pixels == m_coveredTop)
        return;
    m_coveredTop = pixels;
    // While the page is not ready the value is only kept; showState sends it once the options
    // arrive.
    if (m_ready)
        update({{QStringLiteral("top"), pixels}});
}

void QuestionPageLink::showState()
{
    if (!m_ready)
        return;
    QJsonObject boxes;
    // Only the boxes the sheet shows are sent; on a second attempt each one that has options also
    // has its expected answer set from them.
    for (int k = 1; k <= m_sheet->ShownBoxes(); ++k) {
        if (m_session.attempt() == Attempt::Second && m_options.contains(k))
            m_sheet->Frame(k)->SetExpectedAnswer(ShownExpectedAnswer(m_session, k, m_options));
        boxes.insert(QString::number(k), boxState(k));
    }
    // The full state: covered top, every shown box, the focused box and the explanation panel.
    update({{QStringLiteral("top"), m_coveredTop},
            {QStringLiteral("boxes"), boxes},
            {QStringLiteral("focus"), m_focusBox},
            {QStringLiteral("panel"), ExplanationPanelHtml(m_session, m_options)}});
}

void QuestionPageLink::showBox(int box)
{
    if (m_ready && box <= m_sheet->ShownBoxes())
        update({{QStringLiteral("boxes"), QJsonObject{{QString::number(box), boxState(box)}}}});
}

void QuestionPageLink::showFocus(int box)
{
    m_focusBox = box;
    if (m_ready)
        update({{QStringLiteral("focus"), box}});
}

bool QuestionPageLink::isOpen(int box) const
{
    return !m_session.IsMarked() && !m_sheet->Frame(box)->FA->isReadOnly();
}

QJsonObject QuestionPageLink::boxState(int box) const
{
    const AnswerFrame *frame = m_sheet->Frame(box);
    const QString answer = frame->FA->text().trimmed();
    // A choice shows on the page as its option's words.
    QString word = answer;
    const QStringList options = m_options.value(box);
    bool isNumber = false;
    const int option = answer.toInt(&isNumber);
    // Example: answer "2" with options {"red", "blue"} shows "blue"; "3", "0" or "x" shows the
    // answer itself.
    if (isNumber && option >= 1 && option <= options.size())
        word = options[option - 1];
    // The page shows the mark the sheet shows beside the box.
    QString mark;
    // SR is checked before FR, and the first visible label gives the mark; with neither visible
    // the mark is empty.
    for (const MarkLabel *label : {frame->SR, frame->FR}) {
        if (label && !label->isHidden()) {
            mark = MarkLabel::Glyph(label->mark());
            break;
        }
    }
    return {{QStringLiteral("answer"), answer},
            {QStringLiteral("open"), isOpen(box)},
            {QStringLiteral("word"), word},
            {QStringLiteral("mark"), mark}};
}

void QuestionPageLink::update(const QJsonObject &update)
{
    // The update goes as compact JSON to the helper, and does nothing on a page where the helper
    // is absent.
    const QString script = QStringLiteral("window.quorvane && quorvane.update(") +
                           QString::fromUtf8(QJsonDocument(update).toJson(QJsonDocument::Compact)) +
                           QLatin1Char(')');
    const int load = m_load;
    // pageShown is emitted only if the same page is still loaded when the script finishes.
    m_view->page()->runJavaScript(script, kWorld, [self = QPointer(this), load](const QVariant &) {
        if (self && load == self->m_load)
            emit self->pageShown();
    });
}

int QuestionPageLink::boxOfField(QObject *watched) const
{
    for (int k = 1; k <= AnswerSheet::kBoxes; ++k) {
        if (m_sheet->Frame(k)->FA == watched)
            return k;
    }
    // 0 means the object is not an answer field, since boxes count from 1.
    return 0;
}

bool QuestionPageLink::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const int box = boxOfField(watched))
            showFocus(box);
        break;
    case QEvent::FocusOut: {
        // A pop-up or another window takes the keyboard only for a while; the
        // mark stays on the box it comes back to.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Any other loss of focus clears the page's mark, but only if it was on this box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            boxOfField(watched) == m_focusBox)
            showFocus(0);
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Unmodified PageUp and PageDown in an answer field scroll the page by one step instead
        // and are consumed even when the page is not ready.
        if ((key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) &&
            key->modifiers() == Qt::NoModifier && boxOfField(watched)) {
            if (m_ready)
                update({{QStringLiteral("scroll"), key->key() == Qt::Key_PageDown ? 1 : -1}});
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void QuestionPageLink::boxClicked(int box)
{
    // Ignored before the page is ready or for a box outside the shown range.
    if (!m_ready || box < 1 || box > m_sheet->ShownBoxes())
        return;
    QLineEdit *fa = m_sheet->Frame(box)->FA;
    fa->setFocus(Qt::MouseFocusReason);
    fa->deselect();
    // The caret goes to the end with no selection, so typing adds to the answer.
    fa->end(false);
}

void QuestionPageLink::optionPicked(int box, int option)
{
    // Refused for a marked paper, a read-only box, or an option outside 1 to the box's option
    // count.
    if (!m_ready || box < 1 || box > m_sheet->ShownBoxes() || !isOpen(box) || option < 1 ||
        option > m_options.value(box).size())
        return;
    // As if typed: the number replaces what the box held, through its input rules.
    QLineEdit *fa = m_sheet->Frame(box)->FA;
    fa->setFocus(Qt::MouseFocusReason);
    // Selecting all first means the inserted number replaces the whole answer; showBox then sends
    // it to the page.
    fa->selectAll();
    fa->insert(QString::number(option));
    showBox(box);
}
