// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/TrashPage.h"

#include "content/ResultsBackup.h"
#include "home/HomePage.h"
#include "ui/PictureButton.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>

namespace {

// All three buttons share this top, so Yes and No take the line where Trash stood.
constexpr int kButtonTop = 1920;

} // namespace

TrashPage::TrashPage(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_folder(programFolder)
{
    PrepareHomePage(this, QStringLiteral("Body_Trash"), Qt::white);

    m_lbl1 = label(QStringLiteral("Trashlbl1"),
                   QStringLiteral("Click on the button below if you wish to erase all your past "
                                  "results and reset the program."),
                   QRect(1080, 1320, 3855, 495));
    // Asked as every other question is: what will happen, then Yes before No.
    m_lbl2 = label(QStringLiteral("Trashlbl2"),
                   QStringLiteral("Erase all results? A copy is kept in %1")
                       .arg(QDir::toNativeSeparators(BackupsFolder(programFolder))),
                   QRect(480, 1080, 5055, 735));
    m_lbl3 = label(QStringLiteral("Trashlbl3"),
                   QStringLiteral("All your past results have been erased."),
                   QRect(1920, 1320, 2055, 495));
    // Trash spans 2280 to 3480, centred at 2880. Yes and No together span 1560 to 4200, which is
    // also centred at 2880.
    m_trash = button(QStringLiteral("ButTrash"), QStringLiteral("Trash"), 2280);
    m_yes = button(QStringLiteral("ButTrash_Yes"), QStringLiteral("Yes"), 1560);
    m_no = button(QStringLiteral("ButTrash_No"), QStringLiteral("No"), 3000);
    m_trash->setToolTip(QStringLiteral("Erase all past results"));
    connect(m_trash, &PictureButton::clicked, this, &TrashPage::ButTrash_Click);
    connect(m_yes, &PictureButton::clicked, this, &TrashPage::ButTrash_Yes_Click);
    connect(m_no, &PictureButton::clicked, this, &TrashPage::ButTrash_No_Click);
    // Tab goes from Yes to No, in the order the buttons read.
    setTabOrder(m_yes, m_no);
    // The page starts at the first step: only the Trash button and its line of text show.
    Reset();
}

PictureButton *TrashPage::button(const QString &name, const QString &caption, int left)
{
    auto *b = new PictureButton(this, name, m_folder);
    b->setPictures(QStringLiteral("button_off.bmp"), QStringLiteral("button_on.bmp"));
    b->setGeometry(PxRect(QRect(left, kButtonTop, 1200, 375)));
    b->setCaptionLabelName(name + QStringLiteral("lbl"));
    b->setCaption(caption);
    // The caption rectangle is given inside the button, in twips converted by PxRect.
    b->setCaptionRect(PxRect(QRect(0, 60, 1215, 255)));
    return b;
}

QLabel *TrashPage::label(const QString &name, const QString &text, const QRect &twips)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The rectangles passed in are in twips and become pixels here.
    l->setGeometry(PxRect(twips));
    return l;
}

void TrashPage::Reset()
{
    m_trash->show();
    m_lbl1->show();
    m_yes->hide();
    m_no->hide();
    m_lbl2->hide();
    m_lbl3->hide();
}

void TrashPage::ButTrash_Click()
{
    m_trash->hide();
    m_lbl1->hide();
    m_yes->show();
    m_no->show();
    m_lbl2->show();
    // The keyboard starts on No, the answer that erases nothing.
    m_no->setFocus(Qt::OtherFocusReason);
}

void TrashPage::ButTrash_No_Click()
{
    Reset();
    m_trash->setFocus(Qt::OtherFocusReason);
}

void TrashPage::ButTrash_Yes_Click()
{
    // The flag is set before the signal so a listener can clear it with EraseFailed. The test
    // below sees that only if the listener runs inside the emit, as a direct connection does.
    m_erased = true;
    emit eraseConfirmed();
    if (!m_erased) {
        // Nothing was erased, so the page returns to its first step.
        Reset();
        return;
    }
    // The Trash button stays hidden, so the page stays at "erased" until Reset is called.
    m_yes->hide();
    m_no->hide();
    m_lbl2->hide();
    m_lbl3->show();
}
