#include "reports/SkillSources.h"

#include "content/PaperTables.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/ResultsStore.h"
#include "content/SafeWrite.h"

#include <QFile>

int AreasResource(int level)
{
    return 30007 + 10 * level;
}

namespace {

constexpr int kPaperKeySeparator = 6;

// Writes one table to the working file, lets `read` use it, and removes it.
template <typename Read> void withTable(const QString &folder, int resource, Read read)
{
    const QString path = ProgramPath(folder, QStringLiteral("temptext.txt"));
    if (ExtractResource(resource, QStringLiteral("Custom"), path) != ExtractOk)
        return;
    read(path);
    QFile::remove(path);
}

} // namespace

SkillPapers ReadSkillTables(const QString &folder, int level, int paperTotal)
{
    const int papers = qBound(0, paperTotal, 50);
    SkillPapers result(papers);
    OneBasedList<FieldList> pageIds(papers);
    OneBasedList<CountList> boxesPerPage(papers);

    withTable(folder, PaperMapResource(level), [&](const QString &path) {
        const FieldList lines = ReadPaperLines(path, papers);
        for (int i = 1; i <= papers; ++i) {
            const QString &line = lines[i];
            pageIds.set(
                i, SplitRecordFields(line, int(line.count(QLatin1Char('>'))), kPaperKeySeparator));
        }
    });
    withTable(folder, BoxMarksResource(level), [&](const QString &path) {
        for (int i = 1; i <= papers; ++i) {
            SkillPaper paper;
            paper.marks = ReadFieldsOfKeys(path, pageIds[i].size(), pageIds[i]);
            boxesPerPage.set(i, CountFieldsOfKeys(path, pageIds[i].size(), pageIds[i]));
            result.set(i, paper);
        }
    });
    withTable(folder, AreasResource(level), [&](const QString &path) {
        for (int i = 1; i <= papers; ++i) {
            SkillPaper paper = result[i];
            if (CountFieldsOfKeys(path, pageIds[i].size(), pageIds[i]) == boxesPerPage[i])
                paper.areas = ReadFieldsOfKeys(path, pageIds[i].size(), pageIds[i]);
            result.set(i, paper);
        }
    });

    for (int i = 1; i <= papers; ++i) {
        SkillPaper paper = result[i];
        const int boxes = qMin(int(paper.marks.size()), int(PaperTables::kMaxBoxes));
        paper.marks.resize(boxes);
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
