// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSession.h"

#include "content/AnswerCheck.h"
#include "content/RecordFile.h"
#include "content/ResourceExtractor.h"
#include "content/SafeWrite.h"
#include "content/TimeSoFar.h"
#include "content/ValueText.h"

// The constructor only stores the attempt and the choice. Tables, answers and marks stay empty
// until Load runs.
PracticeSession::PracticeSession(Attempt attempt, const Choice &choice)
    : m_attempt(attempt), m_choice(choice)
{
}

ResultsPaths PracticeSession::paths() const
{
    return ResultsPaths::of(m_choice.folder, m_choice.level, m_choice.code);
}

QString PracticeSession::answersPath() const
{
    // The first attempt writes the first-answers file and the second writes its own.
    return m_attempt == Attempt::First ? paths().first : paths().second;
}

void PracticeSession::Load()
{
    // This is cleared first, so after a reload Missing reports only what this load lacked.
    m_missing.clear();
    m_tables = LoadPaperTables(m_choice.level, m_choice.paperKey, &m_missing);
    // A load always starts on page 1 with no earlier time, whatever the session held before.
    m_page = 1;
    m_timeSoFar = 0;
    const ResultsPaths p = paths();
    const int n = m_choice.paperCount;
    const int boxes = m_tables.BoxCount;

    if (m_attempt == Attempt::First) {
        m_answerLines = ReadPaperLines(p.first, n);
        m_answers = PaperFields(m_answerLines, PaperIndex(), boxes);
        m_resultLines = ReadPaperLines(p.fresults, n);
        m_results = PaperFields(m_resultLines, PaperIndex(), boxes);
        m_marks = ReadMarks(p.marks, n);
        m_status = m_marks.FirstStates[PaperIndex()];
        m_timeTaken = m_marks.TimesTaken[PaperIndex()];
        m_date = m_marks.CompletionDates[PaperIndex()];
        m_score = m_marks.FirstScores[PaperIndex()];
        // A marked first attempt keeps its clock at 0, because its time is already in the marks
        // records.
        if (!IsMarked())
            m_timeSoFar = ReadTimeSoFar(timeSoFarPath(), PaperIndex());
        return;
    }

    // The first results are read first because IsCarried tests them in the loop below.
    m_firstResults = PaperFields(ReadPaperLines(p.fresults, n), PaperIndex(), boxes);
    m_answerLines = ReadPaperLines(p.second, n);
    m_answers = PaperFields(m_answerLines, PaperIndex(), boxes);
    m_resultLines = ReadPaperLines(p.sresults, n);
    m_results = PaperFields(m_resultLines, PaperIndex(), boxes);
    m_firstAnswers = PaperFields(ReadPaperLines(p.first, n), PaperIndex(), boxes);
    // A box that was right the first time shows the first answer and a tick here, whatever the
    // second-attempt files hold for it.
    for (int i = 1; i <= boxes; ++i) {
        if (IsCarried(i)) {
            m_answers.set(i, m_firstAnswers[i]);
            m_results.set(i, kTick);
        }
    }
    m_marks = ReadMarks(p.marks, n);
    // The second attempt takes only the status and the score from the marks records. Time taken
    // and date stay empty.
    m_status = m_marks.SecondStates[PaperIndex()];
    m_score = m_marks.SecondScores[PaperIndex()];
}

QString PracticeSession::Caption(const QString &topicHeading) const
{
    // This is the paper's number within its topic. Key 107 gives index 7, and with the topic
    // starting at paper 6 the caption ends "Paper 2".
    const int n = PaperIndex() - m_choice.topicCount + 1;
    return topicHeading + QStringLiteral(" - Paper ") + QString::number(n);
}

QString PracticeSession::PageFile(int page) const
{
    return ProgramPath(m_choice.folder, QStringLiteral("temppaper") + m_tables.PageIds[page] +
                                            QStringLiteral(".mht"));
}

bool PracticeSession::ExtractPage(int page, WriteError *error) const
{
    bool ok = false;
    // A page id that is not a whole number leaves found false. It is then reported like a missing
    // archive, and no file is written.
    const int id = m_tables.PageIds[page].toInt(&ok);
    bool found = false;
    const QByteArray archive = ok ? ResourceBytes(id, &found) : QByteArray();
    if (!found) {
        if (error)
            *error = WriteError(WriteError::Other, PageFile(page),
                                QStringLiteral("The page archive is missing"));
        return false;
    }
    return WriteFileAtomically(PageFile(page), archive, error);
}

QString PracticeSession::timeSoFarPath() const
{
    return TimeSoFarPath(m_choice.folder, m_choice.level, m_choice.code);
}

void PracticeSession::StoreTimeSoFar(qint64 seconds) const
{
    // Only an unmarked first attempt stores its time. The :: calls the free function of that name,
    // not this member.
    if (m_attempt == Attempt::First && !IsMarked())
        ::StoreTimeSoFar(timeSoFarPath(), PaperIndex(), seconds);
}

bool PracticeSession::IsCarried(int box) const
{
    // Only the second attempt carries boxes, and only those ticked in the first results.
    return m_attempt == Attempt::Second && m_firstResults[box] == kTick;
}

QString PracticeSession::ExpectedText(int box) const
{
    const QString kind = m_tables.BoxKinds[box];
    const QString key = m_tables.AnswerKey[box];
    // The expected text of a "G" box comes from SuggestAnswer, using the pupil's answers. An "M"
    // box shows the first of its alternatives, empty when there is none. Any other kind shows its
    // key.
    if (kind == QLatin1String("G"))
        return SuggestAnswer(m_answers, m_tables.AnswerKey, m_tables.BoxKinds, box);
    if (kind == QLatin1String("M"))
        return SplitAlternatives(key).value(0);
    return key;
}

QList<int> PracticeSession::ExplainedBoxes() const
{
    QList<int> boxes;
    // Explanations belong only to a marked second attempt; otherwise the list is empty.
    if (m_attempt != Attempt::Second || !IsMarked())
        return boxes;
    const int d = BoxOffset(m_page);
    for (int k = 1; k <= BoxesOnPage(m_page); ++k) {
        const int i = d + k;
        // k stays page-relative in the result, while i is the paper's box number. A box wrong at
        // either attempt is listed only when it has a non-blank explanation.
        const bool wrong = m_firstResults[i] == kCross || m_results[i] == kCross;
        if (wrong && !Explanation(i).trimmed().isEmpty())
            boxes.append(k);
    }
    return boxes;
}

void PracticeSession::StorePageAnswers(const QStringList &pageTexts)
{
    const int d = BoxOffset(m_page);
    // Texts beyond the page's boxes are ignored, and boxes without a text keep their stored
    // answer. The loop also stops at 20 boxes.
    const int n = qMin<int>(BoxesOnPage(m_page), int(pageTexts.size()));
    for (int k = 1; k <= n && k <= 20; ++k)
        m_answers.set(d + k, pageTexts[k - 1]);
}

bool PracticeSession::SaveAnswers(WriteError *error)
{
    return SavePaperRecord(m_answerLines, m_choice.paperKey, m_answers, BoxCount(),
                           m_choice.paperCount, answersPath(), error);
}

bool PracticeSession::MoveToPage(int page, const QStringList &pageTexts, WriteError *error)
{
    // The range check comes before anything is stored, so a bad page leaves the answers, the files
    // and the page untouched.
    if (page < 1 || page > PageCount())
        return false;
    StorePageAnswers(pageTexts);
    // The page changes even when the save fails. The result reports only the save, and the answers
    // stay in memory.
    const bool saved = SaveAnswers(error);
    m_page = page;
    return saved;
}

template <typename BoxTest> QList<int> PracticeSession::pagesWhere(BoxTest test) const
{
    QList<int> pages;
    for (int i = 1; i <= BoxCount(); ++i) {
        if (!test(i))
            continue;
        // A page is added only when it differs from the last one added, so several matching boxes
        // on one page give one entry. Matching boxes on pages 1, 1, 2, 3, 3 give [1, 2, 3].
        const int p = m_tables.PageOfBox(i);
        if (pages.isEmpty() || pages.last() != p)
            pages.append(p);
    }
    return pages;
}

QList<int> PracticeSession::RemainingPages() const
{
    // The answer is trimmed, so a box holding only blanks still counts as remaining, although
    // AnsweredCount counts it as answered.
    return pagesWhere([this](int i) { return m_answers[i].trimmed().isEmpty(); });
}

QList<int> PracticeSession::WrongPages() const
{
    return pagesWhere([this](int i) { return m_results[i] == kCross; });
}

int PracticeSession::AnsweredCount() const
{
    int count = 0;
    for (int i = 1; i <= BoxCount(); ++i) {
        if (!m_answers[i].isEmpty())
            ++count;
    }
    return count;
}

int PracticeSession::AnsweredCount(const QStringList &pageTexts) const
{
    const int d = BoxOffset(m_page);
    const int n = qMin<int>(BoxesOnPage(m_page), int(pageTexts.size()));
    int count = AnsweredCount();
    for (int k = 1; k <= n; ++k)
        count += int(!pageTexts[k - 1].isEmpty()) - int(!m_answers[d + k].isEmpty());
    return count;
}

bool PracticeSession::HasEmptyAnswer() const
{
    for (int i = 1; i <= BoxCount(); ++i) {
        // Carried boxes are skipped because their answers come from the first attempt.
        if (!IsCarried(i) && m_answers[i].isEmpty())
            return true;
    }
    return false;
}

bool PracticeSession::Mark(const QDateTime &start, const QDateTime &now, WriteError *error)
{
    // Every box is judged against the key, the kinds and the marks. The percent text comes from
    // the raw score and the paper's total marks.
    const PaperJudgement judged =
        JudgePaper(m_answers, m_tables.AnswerKey, m_tables.BoxKinds, m_tables.BoxMarks, BoxCount());
    const QString percent = PercentText(judged.score, m_tables.TotalMarks);

    if (m_attempt == Attempt::First) {
        // Time taken runs from start to now, so a start set back by earlier sittings counts those
        // sittings too.
        const FirstMarking marking{percent, ElapsedText(start.secsTo(now)),
                                   ShortDateText(now.date())};
        // A failed store returns before any member changes, so the session stays open and
        // unmarked.
        if (!StoreFirstAttemptMarking(paths(), m_choice.paperKey, m_choice.paperCount,
                                      m_resultLines, judged.results, BoxCount(), m_marks, marking,
                                      error))
            return false;
        m_timeTaken = marking.timeTaken;
        m_date = marking.date;
        // The whole time is in the marks now; a later erase starts the paper afresh.
        if (m_timeSoFar > 0)
            ::StoreTimeSoFar(timeSoFarPath(), PaperIndex(), 0);
    } else if (!StoreSecondAttemptMarking(paths(), m_choice.paperKey, m_choice.paperCount,
                                          m_resultLines, judged.results, BoxCount(), m_marks,
                                          percent, error)) {
        return false;
    }
    // Members change only after the store has succeeded. Status "1" makes IsMarked true from here
    // on.
    m_results = judged.results;
    m_rawScore = judged.score;
    m_score = percent;
    m_status = QStringLiteral("1");
    return true;
}
