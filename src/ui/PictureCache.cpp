// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureCache.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QString findCaseless(const QString &folder, const QString &name)
{
    // The exact name is tried first, with one file check. Only on a miss is the folder listed and
    // compared without case, so "Next.BMP" finds "next.bmp"; the first match in the listing wins.
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return {};
}

} // namespace

QPixmap SkinPicture(const QString &programFolder, const QString &name)
{
    static QHash<QString, QPixmap> cache;
    const QString folder = QDir(programFolder).filePath(QStringLiteral("Graphics"));
    // The key uses the lower-cased name, so names that differ only in case share one cache entry.
    const QString key = folder + QLatin1Char('/') + name.toLower();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    const QString path = findCaseless(folder, name);
    if (path.isEmpty())
        return {};
    QPixmap picture(path);
    // Only pictures that loaded are kept, with no size limit. A missing or unreadable file is
    // looked up on disk again on every call.
    if (!picture.isNull())
        cache.insert(key, picture);
    return picture;
}
