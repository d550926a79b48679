// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/OneBasedList.h"

#include <QString>

// What the figures by skill need of one paper: for every answer box the skill
// it tests (its area, empty where the course names none) and its marks, and
// the stored marks of both attempts.
struct SkillPaper
{
    FieldList areas;
    FieldList marks;
    FieldList firstResults;
    FieldList secondResults;
    int boxCount() const { return areas.size(); }
};

// Indexed by paper index 1 .. the level's paper count.
using SkillPapers = OneBasedList<SkillPaper>;

// The areas and marks of every box of papers 1 .. paperTotal of the level, read
// from its paper map, box marks and areas tables in the program's resources. A
// page whose areas do not hold one field per box leaves its paper's boxes
// without an area, since they would name the wrong boxes.
SkillPapers ReadSkillTables(int level, int paperTotal);

// Fills in the first- and second-attempt marks of every paper from the level's
// results files.
void ReadSkillResults(SkillPapers &papers, const QString &folder, int level, const QString &code);
