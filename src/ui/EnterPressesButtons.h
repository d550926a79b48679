// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Makes Enter press the push or tool button that has the keyboard focus,
// everywhere in the program, as Space does. Qt's own buttons take Enter only
// as a dialog's default button.
class EnterPressesButtons : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
