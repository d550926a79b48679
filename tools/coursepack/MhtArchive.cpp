// SPDX-License-Identifier: GPL-3.0-or-later
#include "MhtArchive.h"

namespace {

// The longest encoded line allowed, not counting CR LF.
constexpr int kLineLength = 76;
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

QByteArray htmlPartHeaders(int pageId)
{
    return QByteArrayLiteral("Content-Type: text/html; charset=\"utf-8\"\r\n"
                             "Content-Transfer-Encoding: quoted-printable\r\n"
                             "Content-Location: page") +
           QByteArray::number(pageId) + QByteArrayLiteral(".htm\r\n");
}

} // namespace

QString MhtArchive::contentId(int pageId, int index)
{
    // index counts from 0, but the id counts pictures from 1.
    return QStringLiteral("picture%1.page%2@quorvane").arg(index + 1).arg(pageId);
}

QByteArray MhtArchive::build(int pageId, const QString &html, const QList<Picture> &pictures)
{
    const QByteArray body = quotedPrintable(html.toUtf8());
    QByteArray archive = QByteArrayLiteral("MIME-Version: 1.0\r\n");
    // Without pictures, the archive is one HTML part with its headers directly under MIME-Version.
    if (pictures.isEmpty()) {
        archive += htmlPartHeaders(pageId) + kCrLf + body;
        return archive;
    }
    // The boundary is made unique per archive by the page id.
    const QByteArray boundary =
        QByteArrayLiteral("----=_QuorvanePage_") + QByteArray::number(pageId);
    archive +=
        QByteArrayLiteral("Content-Type: multipart/related; type=\"text/html\"; boundary=\"") +
        boundary +
        QByteArrayLiteral("\"\r\n\r\nThis is a multi-part message in MIME format.\r\n\r\n");
    // The HTML part comes first, then one part per picture, whose Content-ID is the address the
    // HTML uses.
    archive += "--" + boundary + kCrLf + htmlPartHeaders(pageId) + kCrLf + body + kCrLf;
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures[i];
        archive += "--" + boundary + kCrLf;
        archive += "Content-Type: " + picture.mimeType.toLatin1() + kCrLf;
        archive += QByteArrayLiteral("Content-Transfer-Encoding: base64\r\n");
        archive += "Content-ID: <" + contentId(pageId, i).toLatin1() + ">" + kCrLf;
        archive += "Content-Location: " + picture.fileName.toLatin1() + kCrLf + kCrLf;
        archive += base64Lines(picture.bytes);
    }
    // The closing boundary, marked by the trailing "--".
    archive += "--" + boundary + "--" + kCrLf;
    return archive;
}

QByteArray MhtArchive::quotedPrintable(const QByteArray &bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Reserves about 10 % extra for escapes and soft breaks.
    out.reserve(bytes.size() * 11 / 10);
    // Each input line is encoded on its own and ended with CR LF.
    for (const QByteArray &line : bytes.split('\n')) {
        QByteArray encoded;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool last = i + 1 == line.size();
            QByteArray piece;
            // Printable ASCII except '=' passes as it is. A space or tab also passes, unless it
            // ends the line, where it becomes "=20" or "=09". Every other byte becomes '=' and two
            // upper-case hex digits; byte 0xC3, for example, gives "=C3".
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last)) {
                piece.append(char(c));
            } else {
                piece.append('=');
                piece.append(hex[c >> 4]);
                piece.append(hex[c & 15]);
            }
            // Keep room for the "=" of a soft line break.
            if (encoded.size() + piece.size() > kLineLength - 1) {
                out += encoded + "=" + kCrLf;
                encoded.clear();
            }
            encoded += piece;
        }
        out += encoded + kCrLf;
    }
    return out;
}

QByteArray MhtArchive::base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray out;
    // Cut into lines of 76 characters, each ending in CR LF; empty input gives empty output.
    for (qsizetype at = 0; at < encoded.size(); at += kLineLength)
        out += encoded.mid(at, kLineLength) + kCrLf;
    return out;
}
