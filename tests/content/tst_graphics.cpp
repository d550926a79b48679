// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResourceExtractor.h"
#include "content/SafeWrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The skin pictures written at every start: the folder always ends up holding
// the program's own pictures, and pictures that already do are not rewritten.
class TestGraphics : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureMatchesItsResource_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("deleted") << QStringLiteral("deleted");
        QTest::newRow("shortened") << QStringLiteral("shortened");
        QTest::newRow("same size, other bytes") << QStringLiteral("changed");
        QTest::newRow("longer") << QStringLiteral("longer");
    }

    void everyPictureMatchesItsResource()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        QCOMPARE(ExtractGraphics(dir.path()), 0);
        const QString path = ProgramPath(GraphicsFolder(dir.path()), SkinPictureName(81));
        const QByteArray original = ResourceBytes(81);
        QByteArray damaged = original;
        if (damage == QLatin1String("shortened"))
            damaged.chop(1);
        else if (damage == QLatin1String("changed"))
            damaged[damaged.size() - 1] = char(damaged.back() ^ 0x55);
        else if (damage == QLatin1String("longer"))
            damaged.append('x');
        if (damage == QLatin1String("deleted"))
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(WriteFileAtomically(path, damaged));

        QCOMPARE(ExtractGraphics(dir.path()), 0);
        for (const int n : SkinPictureNumbers())
            QCOMPARE(fileBytes(ProgramPath(GraphicsFolder(dir.path()), SkinPictureName(n))),
                     ResourceBytes(n));
    }

    void unchangedPicturesAreLeftAlone()
    {
        QTemporaryDir dir;
        QCOMPARE(ExtractGraphics(dir.path()), 0);
        const QString path = ProgramPath(GraphicsFolder(dir.path()), SkinPictureName(1));
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QCOMPARE(ExtractGraphics(dir.path()), 0);
        QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    }
};

QTEST_GUILESS_MAIN(TestGraphics)
#include "tst_graphics.moc"
