// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/OneBasedList.h"

#include <QString>

// One paper's content, read from the level's tables when a practice window
// opens it: its pages and, box after box, the expected answers, kinds, marks
// and explanations.
struct PaperTables
{
    // A split paper record holds at most 80 fields, so a paper has at most 80 boxes.
    static constexpr int kMaxBoxes = 80;

    FieldList PageIds;
    qint16 PageCount = 0;
    FieldList AnswerKey;
    CountList BoxesPerPage;
    FieldList BoxKinds;
    FieldList BoxMarks;
    // Why each box's answer is right; empty where the course has none.
    FieldList Explanations;
    qint16 BoxCount = 0;
    int TotalMarks = 0;

    // Number of boxes on the pages before `page`.
    int BoxOffset(int page) const;
    // The page that holds box `box`, or 0.
    int PageOfBox(int box) const;
};

// Resource numbers of level L's tables.
int PaperMapResource(int level);
int AnswerKeyResource(int level);
int AnswerKindsResource(int level);
int BoxMarksResource(int level);
int ExplanationsResource(int level);
int AreasResource(int level); // the skill each box tests

// Reads paper `paperKey`'s part of level `level`'s paper map, answer key,
// answer kinds, box marks and explanations straight from the program's
// resources, so that opening a paper needs no room on the disk. Explanations
// whose pages do not hold one field per box are left out, since they would
// sit beside the wrong boxes. When something the paper cannot do without is
// missing, *missing names it in words for the pupil ("its answer key") and the
// tables are not to be used.
PaperTables LoadPaperTables(int level, int paperKey, QString *missing = nullptr);
