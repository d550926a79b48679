// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EnterPressesButtons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

bool EnterPressesButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QAbstractButton *>(watched);
        // Accepts Return or Enter with no modifier except the keypad flag that Enter on the keypad
        // carries. Only an enabled push or tool button that has the focus is pressed, and
        // animateClick shows the press before clicked is sent. The key is then consumed; all other
        // events pass on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
            (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) &&
            button->hasFocus() && button->isEnabled()) {
            button->animateClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
