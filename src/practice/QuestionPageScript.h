// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own script in a question page, run in a world of its own
// beside Qt WebChannel's script (the page archives run none). It reads the
// page as the course lays it out and defines window.quorvane:
// - options(): the option texts of the page's choice lists, by box;
// - update({boxes, focus, scroll, panel}): shows each box's state
//   ({answer, open, word, mark}) on the page, outlines the place of the box
//   `focus` (0: none) and brings it into view, scrolls by `scroll` screens,
//   and puts the explanation panel below the question (empty: takes it away).
// Clicks on an open option card call link.optionPicked(box, option), clicks
// on a blank, a marked error or a question link.boxClicked(box).
const char *QuestionPageScript();
