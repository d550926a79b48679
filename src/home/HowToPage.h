// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The "How to use" page under the Help tab: how to choose a paper, answer,
// save, mark, try a paper again, read the report and print the results card,
// the keys that help, and where the results are kept; for a pupil and a parent.
class HowToPage : public QWidget
{
    Q_OBJECT

public:
    HowToPage(const QString &programFolder, QWidget *parent);

    // The text of the page, in HTML; `programFolder` is where results are kept.
    static QString Text(const QString &programFolder);

private:
    QTextBrowser *m_text;
};
