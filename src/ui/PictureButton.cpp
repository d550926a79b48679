// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include "ui/FocusMark.h"
#include "ui/PictureCache.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <optional>

namespace {

// Every constructed button, so that refreshAll can reach them all. The constructor adds each
// button and the destructor removes it, so no destroyed button stays in the set.
QSet<PictureButton *> &liveButtons()
{
    static QSet<PictureButton *> buttons;
    return buttons;
}

// The cursor position while refreshAll runs: asking the window system is a
// round trip to it, once for the whole poll rather than once per button.
std::optional<QPoint> &pollCursor()
{
    static std::optional<QPoint> cursor;
    return cursor;
}

// Creates the shared 100 ms timer when the first button is built; later calls return at once. The
// timer has no parent and is never stopped, so the poll keeps running even when no buttons are
// left.
void ensurePoll()
{
    static QTimer *poll = nullptr;
    if (poll)
        return;
    poll = new QTimer;
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, [] { PictureButton::refreshAll(); });
    poll->start();
}

// Pixel heights used by placeCaption: a button taller than 40 keeps its caption in its lowest 16
// rows.
constexpr int kToolbarPictureHeight = 40;
constexpr int kToolbarCaptionRows = 16;

} // namespace

PictureButton::PictureButton(QWidget *parent, const QString &objectName,
                             const QString &programFolder)
    : QAbstractButton(parent), m_folder(programFolder)
{
    setObjectName(objectName);
    // Reached with Tab; a click leaves the keyboard where it was, so the focus
    // mark never stays behind on a button clicked with the mouse.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    liveButtons().insert(this);
    ensurePoll();
}

PictureButton::~PictureButton() { liveButtons().remove(this); }

void PictureButton::setPictures(const QString &off, const QString &on, const QString &pressed,
                                const QString &disabled)
{
    m_off = off;
    m_on = on;
    m_pressed = pressed;
    m_disabled = disabled;
    // The button takes the size of its off picture; a missing picture leaves the size as it was.
    const QPixmap picture = SkinPicture(m_folder, off);
    if (!picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    // Clearing the shown name makes refreshLook see a change and repaint, even when the new off
    // picture has the old name.
    m_shown.clear();
    refreshLook();
}

void PictureButton::setCaption(const QString &text)
{
    if (!m_label) {
        m_label = new QLabel(this);
        // A name set by setCaptionLabelName before the first caption wins. Otherwise the label is
        // named after the button: a button "Next" gets "Next_lbl".
        m_label->setObjectName(m_labelName.isEmpty() ? objectName() + QStringLiteral("_lbl")
                                                     : m_labelName);
        m_label->setAlignment(Qt::AlignCenter);
        // Clicks on the caption reach the button beneath it.
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        m_label->setFont(font);
    }
    m_label->setText(text);
    placeCaption();
    m_label->show();
    updateAccessibleName();
}

QString PictureButton::caption() const { return m_label ? m_label->text() : QString(); }

void PictureButton::setCaptionLabelName(const QString &name)
{
    m_labelName = name;
    if (m_label)
        m_label->setObjectName(name);
}

void PictureButton::setCaptionRect(const QRect &rect)
{
    m_captionRect = rect;
    placeCaption();
}

// A null flag returns the button to its own flag.
void PictureButton::setPressTracker(bool *flag) { m_press = flag ? flag : &m_ownPress; }

QString PictureButton::currentPictureName() const
{
    // Precedence is disabled, then pressed, then on, then off. An empty name falls through: a
    // disabled button with no disabled picture shows off, and a pressed one with no pressed
    // picture shows on, or off if on is empty too.
    if (!isEnabled() && !m_disabled.isEmpty())
        return m_disabled;
    if (isEnabled() && cursorOver()) {
        if (*m_press && !m_pressed.isEmpty())
            return m_pressed;
        if (!m_on.isEmpty())
            return m_on;
    }
    return m_off;
}

QSize PictureButton::sizeHint() const
{
    const QPixmap picture = SkinPicture(m_folder, m_off);
    return picture.isNull() ? QSize(16, 16) : picture.deviceIndependentSize().toSize();
}

void PictureButton::refreshAll()
{
    // Walks a copy, so buttons built or destroyed during the loop cannot change the set being
    // iterated.
    const auto buttons = liveButtons();
    // One cursor query for the whole pass. cursorOver reads it while it is set, and it is reset
    // afterwards so that single calls ask the window system again.
    pollCursor() = QCursor::pos();
    for (PictureButton *button : buttons)
        button->refreshLook();
    pollCursor().reset();
}

// The cursor's own position: while a mouse button is held the window system
// keeps enter and leave events back, so they cannot be trusted then.
bool PictureButton::cursorOver() const
{
    if (!isVisible())
        return false;
    const QPoint cursor = pollCursor() ? *pollCursor() : QCursor::pos();
    // Hover comes from the cursor position compared with the button's rectangle, not from the Qt
    // hover state.
    return rect().contains(mapFromGlobal(cursor));
}

void PictureButton::refreshLook()
{
    const QString name = currentPictureName();
    // Only a change of picture schedules a repaint, so the 100 ms poll causes no painting while
    // nothing changes.
    if (name != m_shown) {
        m_shown = name;
        update();
    }
}

void PictureButton::placeCaption()
{
    if (!m_label)
        return;
    QRect area = m_captionRect;
    // A null caption rectangle means none was set. The caption then fills the button, or, on a
    // toolbar picture 60 pixels high, rows 44 to 59.
    if (area.isNull()) {
        area = rect();
        if (height() > kToolbarPictureHeight)
            area.setTop(height() - kToolbarCaptionRows);
    }
    m_label->setGeometry(area);
}

void PictureButton::updateAccessibleName()
{
    // Falls back to the tooltip when there is no caption. The same name is also set as the
    // button's text.
    const QString name = caption().isEmpty() ? toolTip() : caption();
    setAccessibleName(name);
    setText(name);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Records the name actually painted, so the next refreshLook compares against what is on
    // screen.
    m_shown = currentPictureName();
    const QPixmap picture = SkinPicture(m_folder, m_shown);
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    if (hasFocus())
        DrawFocusMark(painter, rect());
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter click an enabled button. On a disabled button they are still accepted, so
    // they go no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isEnabled())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    *m_press = true;
    // The flag is set before the refresh, so every button sharing it re-evaluates with the press
    // in effect, not only this one.
    refreshAll();
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    *m_press = false;
    QAbstractButton::mouseReleaseEvent(event);
    // Refreshes after the base class has handled the release and any click it emits, so the looks
    // show the state that follows.
    refreshAll();
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    refreshAll();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    refreshLook();
}

void PictureButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    refreshLook();
}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    placeCaption();
}

bool PictureButton::event(QEvent *event)
{
    const bool handled = QAbstractButton::event(event);
    switch (event->type()) {
    case QEvent::ToolTipChange:
        updateAccessibleName();
        break;
    case QEvent::EnabledChange:
    // The base class has already handled the event at this point, so the look is checked against
    // the new enabled or hover state.
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        refreshLook();
        break;
    default:
        break;
    }
    return handled;
}
