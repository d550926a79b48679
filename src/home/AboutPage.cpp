// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/AboutPage.h"

#include "ui/PictureCache.h"
#include "home/HomePage.h"
#include "ui/Twips.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Returns the BROWSER variable if it is set. Otherwise it asks xdg-mime for the default handler of
// text/html. The result is empty when xdg-mime is not on the path, does not finish within three
// seconds, or prints nothing. The output is trimmed to drop its trailing newline.
QString desktopHtmlHandler()
{
    const QString browser = qEnvironmentVariable("BROWSER");
    if (!browser.isEmpty())
        return browser;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("text/html")});
    if (!query.waitForFinished(3000))
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// Takes twip coordinates and converts them with Px. The label is sized to its text so that callers
// can read its width and wrap or right-align it.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, int leftTw,
                  int topTw)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(Px(leftTw), Px(topTw));
    label->adjustSize();
    return label;
}

} // namespace

// The band, logo, results label and version label are placed once here, using width() as it stands
// after PrepareHomePage has run.
AboutPage::AboutPage(const QString &programFolder, QWidget *parent) : QWidget(parent)
{
    PrepareHomePage(this, QStringLiteral("Body_About"), Qt::white);

    auto *band = new QLabel(this);
    band->setObjectName(QStringLiteral("Label42"));
    band->setAutoFillBackground(true);
    QPalette bandPal = band->palette();
    bandPal.setColor(QPalette::Window, QColor(244, 245, 235));
    band->setPalette(bandPal);
    band->setGeometry(0, 0, width(), Px(300));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Logo"));
    const QPixmap picture = SkinPicture(programFolder, QStringLiteral("Logo.gif"));
    logo->setPixmap(picture);
    // A missing logo still gets a 180 by 60 box, so the placement on the next line works either
    // way. deviceIndependentSize keeps a high-density picture from being laid out at twice its
    // size.
    logo->resize(picture.isNull() ? QSize(180, 60) : picture.deviceIndependentSize().toSize());
    // Right-aligns the logo 120 twips in from the page's right edge.
    logo->move(width() - logo->width() - Px(120), Px(420));

    // Starts empty; the owner fills it in through setProgramName.
    m_programName = textLabel(this, QStringLiteral("ProgramName"), QString(), 120, 960);
    QFont nameFont = m_programName->font();
    nameFont.setPointSizeF(10);
    nameFont.setBold(true);
    m_programName->setFont(nameFont);

    textLabel(this, QStringLiteral("Label36"), QStringLiteral("For Linux"), 120, 1320);

    auto *link = textLabel(this, QStringLiteral("lbl_QVURL"),
                           QStringLiteral("<a href=\"site\" style=\"color: palette(highlight)\">%1</a>")
                               .arg(webAddress()),
                           120, 1800);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The href "site" is only a marker. The click goes to lbl_QVURL_Click, which builds the real
    // address itself.
    link->setOpenExternalLinks(false);
    link->setToolTip(QStringLiteral("Go to Quorvane home page"));
    link->setAccessibleName(QStringLiteral("Go to Quorvane home page"));
    QPalette linkPal = link->palette();
    // Gives the link the highlight colour, matching the palette(highlight) in the link's inline
    // style.
    linkPal.setColor(QPalette::Link, linkPal.color(QPalette::Highlight));
    link->setPalette(linkPal);
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    connect(link, &QLabel::linkActivated, this, &AboutPage::lbl_QVURL_Click);

    // A parent backing up or moving the results needs to know where they are.
    auto *results = textLabel(this, QStringLiteral("ResultsFolder"),
                              QStringLiteral("Your results are kept in:\n%1")
                                  .arg(QDir::toNativeSeparators(programFolder)),
                              120, 2520);
    results->setWordWrap(true);
    results->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A fixed width makes word wrap break a long folder path inside a 120-twip right margin.
    results->setFixedWidth(width() - results->x() - Px(120));
    results->adjustSize();

    textLabel(this, QStringLiteral("Licence"),
              QStringLiteral("Free software under GPL-3.0-or-later; the course under CC-BY-SA-4.0"),
              120, 2160);

    auto *version = textLabel(this, QStringLiteral("Label39"),
                              QStringLiteral("Version " QUORVANE_VERSION), 4920, 5400);
    // Pulls the version label left if it would run past the page's right edge, leaving two pixels
    // of margin.
    version->move(qMin(version->x(), width() - version->width() - 2), version->y());

    // Both members start out as the real desktop lookups. Any holder of the page may replace them.
    findBrowser = desktopHtmlHandler;
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void AboutPage::setProgramName(const QString &title)
{
    m_programName->setText(title);
    m_programName->adjustSize();
}

QString AboutPage::webAddress() { return QStringLiteral("www.quorvane.example"); }

void AboutPage::lbl_QVURL_Click() { OpenWebPage(); }

void AboutPage::OpenWebPage()
{
    // Only whether a handler exists matters here; its name is not used.
    if (findBrowser().isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Browser Not Found"),
                        QStringLiteral("Could not find associated Browser"), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("BrowserNotFound"));
        box.exec();
        return;
    }
    // webAddress has no scheme, so fromUserInput supplies one for the bare host and path.
    const QUrl page = QUrl::fromUserInput(webAddress() + QStringLiteral("/eduprog.html"));
    if (!openUrl(page)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("URL Failed"),
                        QStringLiteral("Web Page not Opened"), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("UrlFailed"));
        box.exec();
    }
}
