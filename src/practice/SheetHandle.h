// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The strip beside the answer sheet (PicHideAns) with its handle picture
// (ImgHandle). The whole strip is one button: a click anywhere on it shows or
// hides the sheet. It lights up under the pointer and carries arrows that
// point the way the sheet will go, so it does not look like something to drag.
class SheetHandle : public QWidget
{
    Q_OBJECT

public:
    SheetHandle(const QString &programFolder, QWidget *parent);

    // Arrows and tooltip for a sheet shown (hides on a click) or hidden.
    void SetSheetShown(bool shown);
    QLabel *Grip() const { return m_grip; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_grip;
    bool m_sheetShown = true;
    bool m_hover = false;
};
