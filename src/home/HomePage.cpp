// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/HomePage.h"

#include "ui/Twips.h"

#include <QPalette>
#include <QWidget>

// Without auto-fill, Qt would not paint the Window colour set below, and the parent's background
// would show through.
void PrepareHomePage(QWidget *page, const QString &objectName, const QColor &background,
                     const QColor &text)
{
    page->setObjectName(objectName);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    page->setPalette(pal);
    // Each page prepared here gets the same size from the shared constants.
    page->resize(Px(kHomePageWidth), Px(kHomePageHeight));
}
