// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SkillSources.h"

#include "content/Cp1252.h"
#include "content/PaperTables.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"

#include <QHash>

namespace {

// Where the first ">" of a record stands after "#101#" and after "#10001#".
constexpr int kPaperKeySeparator = 6;
constexpr int kPageKeySeparator = 8;

// The records of one of the course's tables, by key. The tables never change
// while the program runs, so they are read where they are stored instead of
// being written out to a working file first, which would cost a disk sync
// each at start-up. As in every table, a key's record is its first line.
QHash<QString, QString> tableRecords(int resource)
{
    QHash<QString, QString> records;
    const QString text = Cp1252::decode(ResourceBytes(resource));
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype end = line.indexOf(u'#', 1);
        if (!line.startsWith(u'#') || end < 0)
            continue;
        const QString key = line.mid(1, end - 1).toString();
        if (!records.contains(key))
            records.insert(key, line.toString());
    }
    return records;
}

FieldList fieldsOf(const QString &record, int firstSeparator)
{
    return SplitRecordFields(record, int(record.count(QLatin1Char('>'))), firstSeparator);
}

} // namespace

SkillPapers ReadSkillTables(int level, int paperTotal)
{
    const int papers = qBound(0, paperTotal, 50);
    const QHash<QString, QString> map = tableRecords(PaperMapResource(level));
    const QHash<QString, QString> marks = tableRecords(BoxMarksResource(level));
    const QHash<QString, QString> areas = tableRecords(AreasResource(level));

    SkillPapers result(papers);
    for (int i = 1; i <= papers; ++i) {
        const FieldList pages = fieldsOf(map.value(QString::number(100 + i)), kPaperKeySeparator);
        SkillPaper paper;
        bool areasFit = true;
        for (int p = 1; p <= pages.size(); ++p) {
            const FieldList pageMarks = fieldsOf(marks.value(pages[p]), kPageKeySeparator);
            const FieldList pageAreas = fieldsOf(areas.value(pages[p]), kPageKeySeparator);
            areasFit = areasFit && pageAreas.size() == pageMarks.size();
            for (int b = 1; b <= pageMarks.size(); ++b) {
                paper.marks.append(pageMarks[b]);
                paper.areas.append(pageAreas[b]);
            }
        }
        const int boxes = qMin(int(paper.marks.size()), int(PaperTables::kMaxBoxes));
        paper.marks.resize(boxes);
        paper.areas = areasFit ? paper.areas : FieldList();
        paper.areas.resize(boxes);
        result.set(i, paper);
    }
    return result;
}

void ReadSkillResults(SkillPapers &papers, const QString &folder, int level, const QString &code)
{
    const ResultsPaths paths = ResultsPaths::of(folder, level, code);
    const FieldList first = ReadPaperLines(paths.fresults, papers.size());
    const FieldList second = ReadPaperLines(paths.sresults, papers.size());
    for (int i = 1; i <= papers.size(); ++i) {
        SkillPaper paper = papers[i];
        paper.firstResults = PaperFields(first, i, paper.boxCount());
        paper.secondResults = PaperFields(second, i, paper.boxCount());
        papers.set(i, paper);
    }
}
