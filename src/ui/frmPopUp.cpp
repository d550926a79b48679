// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmPopUp.h"

#include "ui/CaptionDrag.h"
#include "ui/Outline.h"
#include "ui/PictureButton.h"
#include "ui/PictureCache.h"
#include "ui/SkinFrame.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The designed size of the box and its message, in twips.
constexpr int kWidth = 5400;
// At 15 twips per pixel the box is 360 x 160 pixels, with 16-pixel margins and a 10-pixel gap
// beside the mark.
constexpr int kHeight = 2400;
constexpr int kMargin = 240;
constexpr int kMessageGap = 150;
// Messages shorter than this sit level with the middle of the icon.
constexpr int kShortMessage = 33;

} // namespace

// The focused widget is captured before the dialog takes the focus, so hideEvent can hand it back.
// Being held by a QPointer, it reads as null if that widget is destroyed meanwhile.
frmPopUp::frmPopUp(const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_folder(programFolder)
{
    setObjectName(QStringLiteral("frmPopUp"));
    m_returnFocus = QApplication::focusWidget();
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    Form_Load();
}

void frmPopUp::Form_Load()
{
    // The fixed 360 x 160 size is the minimum; fitMessage may only make the box taller.
    setFixedSize(Px(kWidth), Px(kHeight));
    m_frame = new SkinFrame(this, m_folder, true);
    // frmPopUp has no resizeEvent, so the frame is laid out by hand here and again in fitMessage.
    m_frame->layout();

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSizeF(9);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    QPalette titlePal = m_title->palette();
    titlePal.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(titlePal);
    // A fixed height of one line of the bold font lets the title be centred in the bar: (bar −
    // height) / 2.
    m_title->setFixedHeight(QFontMetrics(titleFont).height());
    const int bar = m_frame->titleBarHeight();
    // The title spans the width less both margins: 360 − 2 × 16 = 328 pixels.
    m_title->setGeometry(Px(kMargin), (bar - m_title->height()) / 2, width() - 2 * Px(kMargin),
                         m_title->height());

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("ImgInfo"));
    const QPixmap info = SkinPicture(m_folder, QStringLiteral("info_mark.gif"));
    m_info->setPixmap(info);
    // A missing picture still reserves 32 x 32. The device-independent size keeps a high-density
    // picture from doubling the space.
    m_info->resize(info.isNull() ? QSize(32, 32) : info.deviceIndependentSize().toSize());
    // The mark sits one margin below the title bar, aligned with the title's left edge.
    m_info->move(m_title->x(), bar + Px(kMargin));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont messageFont(QStringLiteral("DejaVu Sans"));
    messageFont.setPointSizeF(9);
    m_message->setFont(messageFont);

    const auto makeButton = [this](const QString &name) {
        auto *button = new PictureButton(this, name, m_folder);
        button->setPictures(QStringLiteral("button_off.bmp"), QStringLiteral("button_on.bmp"));
        button->setCaptionLabelName(name + QStringLiteral("_lbl"));
        // Captions start empty; CallPop gives them "OK" or "Yes" and "No".
        button->setCaption(QString());
        return button;
    };
    m_but1 = makeButton(QStringLiteral("But1"));
    m_but2 = makeButton(QStringLiteral("But2"));
    connect(m_but1, &PictureButton::clicked, this, &frmPopUp::But1_Click);
    connect(m_but2, &PictureButton::clicked, this, &frmPopUp::But2_Click);
    // The buttons sit one margin above the bottom edge. The second follows the first 10 pixels to
    // its right.
    const int buttonTop = height() - m_but1->height() - Px(kMargin);
    m_but1->move(m_info->x() + m_info->width() + Px(kMessageGap), buttonTop);
    m_but2->move(m_but1->x() + m_but1->width() + 10, buttonTop);

    // The message starts 10 pixels right of the mark, at the same x as the first button.
    const int messageLeft = m_info->x() + m_info->width() + Px(kMessageGap);
    // The message fills down to 8 pixels above the buttons. fitMessage measures against this
    // height.
    m_message->setGeometry(messageLeft, m_info->y(), width() - messageLeft - Px(kMargin),
                           buttonTop - m_info->y() - 8);

    auto *drag = new CaptionDrag(this);
    for (QWidget *piece : m_frame->topPieces())
        drag->addCaption(piece);
    drag->addCaption(m_title);

    // The clip uses the pop-up's rounded corners, matching the frame built with popUpCorners true.
    setMask(QRegion(RoundCornersPolygon(width(), height(), true), Qt::WindingFill));
}

// A button count other than 1 or 2 leaves both buttons as Form_Load placed them, with empty
// captions.
void frmPopUp::CallPop(const QString &title, const QString &message, int buttons, QWidget *owner)
{
    m_title->setText(title);
    setWindowTitle(title);
    m_message->setText(message);
    if (buttons == 1) {
        m_but1->show();
        m_but2->hide();
        // A lone OK button is centred across the box.
        m_but1->move((width() - m_but1->width()) / 2, m_but1->y());
        m_but1->setCaption(QStringLiteral("OK"));
    } else if (buttons == 2) {
        m_but1->show();
        m_but2->show();
        // Yes starts at the message's left edge, with No 10 pixels after it.
        m_but1->move(m_message->x(), m_but1->y());
        m_but2->move(m_but1->x() + m_but1->width() + 10, m_but1->y());
        m_but1->setCaption(QStringLiteral("Yes"));
        m_but2->setCaption(QStringLiteral("No"));
    }
    // A message under 33 characters is lowered 7 pixels so it sits level with the middle of the
    // mark. Longer ones start at the mark's top.
    m_message->move(m_message->x(), message.size() < kShortMessage ? m_info->y() + 7 : m_info->y());
    // The height is fitted only after the text and position are final, and before centring, so the
    // centring uses the grown height.
    fitMessage();
    if (owner) {
        // A window owner is centred on by its geometry. A child widget's rectangle is mapped to
        // global coordinates from its origin.
        const QRect o = owner->isWindow() ? owner->geometry()
                                          : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        move(o.left() + (o.width() - width()) / 2, o.top() + (o.height() - height()) / 2);
    }
}

QString frmPopUp::FitLine(const QString &text) const
{
    // This uses the message's width set in Form_Load, so fileMessage can call it before CallPop.
    return m_message->fontMetrics().elidedText(text, Qt::ElideMiddle, m_message->width());
}

// A message longer than the designed box makes the box taller, the buttons
// staying below it, so that no word is cut off.
void frmPopUp::fitMessage()
{
    // The extra height is the wrapped text's height at the current width minus the label's height.
    // For example, 130 needed against 100 grows the box, the label and both buttons' y by 30.
    const int extra = m_message->heightForWidth(m_message->width()) - m_message->height();
    if (extra <= 0)
        return;
    setFixedSize(width(), height() + extra);
    m_message->resize(m_message->width(), m_message->height() + extra);
    for (PictureButton *button : {m_but1, m_but2})
        button->move(button->x(), button->y() + extra);
    m_frame->layout();
    // The frame and the clip are rebuilt for the taller box, or the bottom pieces and corners
    // would stay at the old height.
    setMask(QRegion(RoundCornersPolygon(width(), height(), true), Qt::WindingFill));
}

void frmPopUp::But1_Click()
{
    answer(true);
}

void frmPopUp::But2_Click()
{
    answer(false);
}

void frmPopUp::answer(bool yes)
{
    m_response = yes;
    // The flag lets closeEvent accept a close; done() then hides the box and ends exec with
    // Accepted for the first button.
    m_answered = true;
    done(yes ? QDialog::Accepted : QDialog::Rejected);
}

void frmPopUp::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the safe way out: No to a question, OK to a notice.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // A hidden second button means a one-button notice, so Escape gives true (OK); with both
        // buttons it gives false (No). The key never reaches QDialog's own Escape handling.
        answer(m_but2->isHidden());
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPopUp::closeEvent(QCloseEvent *event)
{
    // A close from the window manager is refused until a button or Escape has answered, so exec
    // cannot end without an answer.
    if (!m_answered)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmPopUp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The keyboard answers the box at once, whatever window was active before.
    activateWindow();
    // The second button gets the focus only when asked for and shown; a one-button box always
    // starts on the first.
    PictureButton *start =
        m_startFocus == PopUpFocus::Second && !m_but2->isHidden() ? m_but2 : m_but1;
    start->setFocus(Qt::OtherFocusReason);
}

void frmPopUp::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The focus goes back only if the earlier widget still exists, is visible and is enabled. Its
    // window is activated first so the focus can land.
    if (m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled()) {
        m_returnFocus->window()->activateWindow();
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    }
}

bool AskPopUp(const QString &programFolder, const QString &title, const QString &message,
              int buttons, QWidget *owner, PopUpFocus focus)
{
    // The box lives on the stack; exec blocks until it is answered, and the answer is read before
    // it is destroyed.
    frmPopUp box(programFolder, owner);
    box.setStartFocus(focus);
    box.CallPop(title, message, buttons, owner);
    box.exec();
    return box.response();
}

namespace {

// Three lines: the first, then the file's name, then "in" its folder, each
// fitted to the box.
QString fileMessage(const frmPopUp &box, const QString &first, const QString &path,
                    const QString &last = QString())
{
    const QFileInfo file(path);
    // Only the file name and the "in" folder line are elided to one line each; the first and last
    // lines wrap freely.
    QStringList lines{
        first, box.FitLine(file.fileName()),
        box.FitLine(QStringLiteral("in ") + QDir::toNativeSeparators(file.absolutePath()))};
    if (!last.isEmpty())
        lines.append(last);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void TellFileSaved(const QString &programFolder, const QString &title, const QString &what,
                   const QString &path, QWidget *owner)
{
    frmPopUp box(programFolder, owner);
    // A notice with the single OK button; its answer is not used.
    box.CallPop(title, fileMessage(box, what + QStringLiteral(" was saved as"), path), 1, owner);
    box.exec();
}

bool AskReplaceFile(const QString &programFolder, const QString &title, const QString &what,
                    const QString &path, QWidget *owner)
{
    frmPopUp box(programFolder, owner);
    // Opening on No means a stray Enter or Space does not replace the file.
    box.setStartFocus(PopUpFocus::Second);
    box.CallPop(title,
                fileMessage(box, QStringLiteral("There is already a file"), path,
                            QStringLiteral("Replace it with %1?").arg(what)),
                2, owner);
    box.exec();
    return box.response();
}
