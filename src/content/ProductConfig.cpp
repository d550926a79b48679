// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ProductConfig.h"

#include "content/Cp1252.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"

namespace {

constexpr int kConfigResource = 30000;

bool inRange(int level)
{
    return level >= 1 && level <= ProductConfig::kLevels;
}

// The configuration table's text, looked up the way the record readers look
// up a file: a value is its line after the key, a list its first fields.
class ConfigTable
{
public:
    explicit ConfigTable(const QByteArray &bytes) : m_text(Cp1252::decode(bytes)) {}

    QString value(const QString &key) const
    {
        const QString line = RecordLineInText(m_text, key);
        return line.size() < 7 ? QString() : line.mid(6);
    }
    qint16 count(const QString &key, int most) const
    {
        return qint16(qBound(0, value(key).trimmed().toInt(), most));
    }
    FieldList fields10(const QString &key, int n) const
    {
        FieldList fields = SplitRecordFields(RecordLineInText(m_text, key), qBound(0, n, 10), 6);
        fields.resize(10);
        return fields;
    }

private:
    QString m_text;
};

} // namespace

QString ProductConfig::heading(int level) const
{
    return inRange(level) ? headings[level - 1] : QString();
}

bool ProductConfig::levelExists(int level) const
{
    return !heading(level).isEmpty();
}

qint16 ProductConfig::topicCount(int level) const
{
    return inRange(level) ? topicCounts[level - 1] : 0;
}

qint16 ProductConfig::paperCount(int level) const
{
    return inRange(level) ? paperCounts[level - 1] : 0;
}

FieldList ProductConfig::topicNamesOf(int level) const
{
    return inRange(level) ? topicNames[level - 1] : FieldList(10);
}

int ProductConfig::firstLevel() const
{
    for (int level = 1; level <= kLevels; ++level) {
        if (levelExists(level))
            return level;
    }
    return 0;
}

bool ReadProductConfig(const QString &folder, ProductConfig &config)
{
    // Read straight from the resource: writing it out to a working file first
    // made start-up wait for the disk, for a table that is read once.
    Q_UNUSED(folder);
    config = ProductConfig();
    bool found = false;
    const ConfigTable table(ResourceBytes(kConfigResource, &found));
    if (!found)
        return false;

    config.title = table.value(QStringLiteral("NME"));
    config.code = table.value(QStringLiteral("COD"));
    const QString headingKeys[] = {QStringLiteral("LAH"), QStringLiteral("LBH"),
                                   QStringLiteral("LCH")};
    for (int i = 0; i < ProductConfig::kLevels; ++i)
        config.headings[i] = table.value(headingKeys[i]);

    for (int level = 1; level <= ProductConfig::kLevels; ++level) {
        if (!config.levelExists(level))
            continue;
        const QString n = QString::number(level);
        const int i = level - 1;
        config.topicCounts[i] = table.count(QStringLiteral("TT") + n, ProductConfig::kMaxTopics);
        config.paperCounts[i] = table.count(QStringLiteral("TP") + n, ProductConfig::kMaxPapers);
        config.topicNames[i] = table.fields10(QStringLiteral("TN") + n, config.topicCounts[i]);
    }
    return true;
}
