// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Cp1252.h"

namespace {

// Unicode of bytes 0x80-0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ASCII and 0xA0-0xFF keep their own byte value; other characters are looked up in the table, e.g.
// U+20AC gives 0x80. U+0080-U+009F themselves have no byte and give -1.
int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString Cp1252::decode(const QByteArray &bytes)
{
    // Latin-1 everywhere but 0x80-0x9F, which are mapped after the fast conversion.
    QString text = QString::fromLatin1(bytes);
    // fromLatin1 gives one QChar per byte, so index i in the text matches byte i; undefined bytes
    // such as 0x81 stay U+0081.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            text[i] = QChar(kHigh[b - 0x80]);
    }
    return text;
}

QByteArray Cp1252::encode(const QString &text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    // Each UTF-16 unit gives one byte, so a character outside the BMP becomes two '?'.
    for (const QChar c : text) {
        const int b = byteFor(c);
        if (b < 0) {
            all = false;
            bytes.append('?');
        } else {
            bytes.append(static_cast<char>(b));
        }
    }
    if (ok)
        *ok = all;
    return bytes;
}

bool Cp1252::canEncode(QChar c)
{
    return byteFor(c) >= 0;
}

bool Cp1252::canEncode(const QString &text)
{
    // An empty text is encodable.
    for (const QChar c : text) {
        if (!canEncode(c))
            return false;
    }
    return true;
}
