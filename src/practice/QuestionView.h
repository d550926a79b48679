// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineView>

class QPrinter;
class QuestionPage;

// The HTML view of the question page (brwWebBrowser). It shows the working
// file of a page archive, reports each finished load, and guards the page
// against copying: Ctrl+C, Ctrl+X or the right button inside the page shows
// "Invalid operation". Keys typed elsewhere (the answer boxes) are not watched.
// The view never leaves the archive it was given (QuestionPage), and the
// mouse's back and forward buttons over it ask for the paper's Back and Next.
class QuestionView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit QuestionView(QWidget *parent = nullptr);

    // Points the view at a local archive file, the only one it may then show.
    void ShowFile(const QString &path);
    QuestionPage *questionPage() const { return m_page; }
    // Prints the page shown on `printer`, after the print dialog when `ask` is
    // set. Returns false when the dialog was cancelled; questionPrinted follows
    // once the printing has finished. A PDF file replaces the file only once
    // it is complete.
    bool PrintQuestion(QPrinter *printer, bool ask = true);
    // The PDF file the last print went to, empty when it went to a printer,
    // and why it failed, if it did.
    QString printedFile() const { return m_printedFile; }
    QString printError() const { return m_printError; }

signals:
    // ShowFile asked for a new page; what was shown is being left.
    void pageRequested();
    // The page finished loading and the guard watches its document.
    void pageLoaded(bool ok);
    // A copying key or the right button was pressed in the page; the message
    // box follows once the event has been handled.
    void copyAttempted();
    // A print started by PrintQuestion has finished.
    void questionPrinted(bool ok);
    // The mouse's back or forward button was pressed over the page.
    void backRequested();
    void forwardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachDocument();
    void showGuardMessage();

    void pdfReady(const QString &path, const QByteArray &pdf);

    QuestionPage *m_page = nullptr;
    QObject *m_watched = nullptr;
    QString m_printedFile;
    QString m_printError;
};
