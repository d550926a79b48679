// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The web page of the question view. It goes nowhere but the page archive the
// window gave it: a link, a script or a remote address that would lead
// elsewhere is refused, so the view shows only the course.
class QuestionPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit QuestionPage(QObject *parent = nullptr);

    // The archive the window shows; the only document the page may load.
    void setArchive(const QUrl &archive) { m_archive = archive; }

signals:
    // A navigation to `url` was refused.
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QUrl m_archive;
};
