// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/HowToPage.h"

#include "content/ResultsBackup.h"
#include "home/HomePage.h"
#include "ui/FocusMark.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>
#include <QTextBrowser>

namespace {

// The background of the title band.
const QColor kCream(244, 245, 235);
// The height of the title band. The text browser starts where the band ends, so the two share the
// page without overlapping.
constexpr int kBandHeight = 420;

} // namespace

// PrepareHomePage must run first, because the title and text geometry below read width() and
// height() from the size it sets.
HowToPage::HowToPage(const QString &programFolder, QWidget *parent) : QWidget(parent)
{
    PrepareHomePage(this, QStringLiteral("Body_HowTo"), Qt::white);

    auto *title = new QLabel(QStringLiteral("How to use"), this);
    title->setObjectName(QStringLiteral("HowToTitle"));
    title->setAutoFillBackground(true);
    QPalette band = title->palette();
    band.setColor(QPalette::Window, kCream);
    band.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(band);
    QFont font = title->font();
    font.setPointSizeF(11);
    font.setBold(true);
    title->setFont(font);
    // This left margin matches the document margin of the text below, so the title lines up with
    // the paragraphs under it.
    title->setContentsMargins(Px(120), 0, 0, 0);
    title->setGeometry(0, 0, width(), Px(kBandHeight));

    // The page is small: the text scrolls, by mouse wheel or by the keys.
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HowToText"));
    m_text->setFrameShape(QFrame::NoFrame);
    // With the keyboard in it, the text shows the focus ring of every control.
    m_text->setStyleSheet(QStringLiteral("QTextBrowser:focus { border: 2px solid %1; }")
                              .arg(FocusMarkColour().name()));
    // A click in the text never makes the browser load another document in place of the page.
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(Px(120));
    // The text is built once, here, so the folders it names are the ones known at construction.
    m_text->setHtml(Text(programFolder));
    // The browser fills the rest of the page below the band and scrolls whatever does not fit.
    m_text->setGeometry(0, Px(kBandHeight), width(), height() - Px(kBandHeight));
}

QString HowToPage::Text(const QString &programFolder)
{
    // Escaping keeps a folder name containing characters such as < or & from being read as markup
    // in the HTML.
    const QString folder = QDir::toNativeSeparators(programFolder).toHtmlEscaped();
    // The backup folder is shown with the same separators and escaping as the results folder.
    const QString backups = QDir::toNativeSeparators(BackupsFolder(programFolder)).toHtmlEscaped();
    // The multi-argument arg() fills %1 and %2 in one pass, so a % sequence inside the first
    // folder's text is never taken as a second place-holder.
    return QStringLiteral(
               "<style>h3 { color: #000080; margin: 10px 0 2px 0; } p { margin: 0 0 4px 0; }"
               " td { padding: 1px 8px 1px 0; }</style>"
               "<h3>Choose a paper</h3>"
               "<p>On the Home page, click a topic. Its five papers show beside it. Click the "
               "button beside a paper to open it.</p>"
               "<h3>Answer</h3>"
               "<p>The question is on the left and the answer sheet on the right. Type each "
               "answer in its box. For a choice question, type the number of your answer or "
               "click the answer itself. Click a gap or a question to go to its box. Your words "
               "show in the question as you type.</p>"
               "<h3>Save</h3>"
               "<p>Click Save to keep your answers and carry on later. Your answers are also "
               "kept every time you go to another question.</p>"
               "<h3>Mark</h3>"
               "<p>When you have finished, click Mark. Each answer gets a tick or a cross, and "
               "the paper gets a score.</p>"
               "<h3>The second attempt</h3>"
               "<p>A marked paper can be tried once more: click the try-again button beside it "
               "on the Home page. Your right answers stay; try the others again. When you mark "
               "it, each answer still wrong shows the right answer and why.</p>"
               "<h3>The report and the results card</h3>"
               "<p>Click Report to see your scores by topic, your strongest and weakest topics "
               "and how your latest scores have gone. Click Print to print your results card, "
               "or save it as a PDF file.</p>"
               "<h3>Keys</h3>"
               "<table>"
               "<tr><td><b>Tab</b>, <b>Enter</b></td><td>next box</td></tr>"
               "<tr><td><b>Up</b>, <b>Down</b></td><td>box before, box after</td></tr>"
               "<tr><td><b>Page Up</b>, <b>Page Down</b></td><td>move the question up or "
               "down</td></tr>"
               "<tr><td><b>Alt+Left</b>, <b>Alt+Right</b></td><td>Back and Next (so do the "
               "mouse's back and forward buttons)</td></tr>"
               "<tr><td><b>Up</b>, <b>Down</b> on the Home page</td><td>the topic before or "
               "after</td></tr>"
               "<tr><td><b>Enter</b>, <b>Space</b></td><td>press the button that has the "
               "orange ring</td></tr>"
               "</table>"
               "<h3>For parents: where results are kept</h3>"
               "<p>Results are kept in the folder %1. Trash, under Help, erases them all; a copy "
               "of what it erased is kept in %2.</p>")
        .arg(folder, backups);
}
