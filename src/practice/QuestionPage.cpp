// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/QuestionPage.h"

QuestionPage::QuestionPage(QObject *parent) : QWebEnginePage(parent) {}

bool QuestionPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // A jump within the page stays on it. Frames of an archive load its own
    // parts, which are named by content id.
    const bool allowed =
        url.adjusted(QUrl::RemoveFragment) == m_archive.adjusted(QUrl::RemoveFragment) ||
        (!isMainFrame &&
         (url.scheme() == QLatin1String("cid") || url.scheme() == QLatin1String("about") ||
          url.scheme() == QLatin1String("data")));
    if (!allowed)
        emit navigationRefused(url);
    return allowed;
}
