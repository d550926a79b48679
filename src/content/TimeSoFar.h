// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The time a pupil has spent so far on each open, unmarked paper of a level,
// so that a paper saved and closed goes on with its clock where it stopped.
// It is kept in a file of its own beside the results files ("timesofar2EN.txt",
// one record TSF of 50 fields, seconds by paper index) and never in them, so
// that their format stays as it is. The file only ever costs a clock: when it
// is missing, damaged or cannot be written, the paper's clock starts at zero.

QString TimeSoFarFileName(int level, const QString &code);
QString TimeSoFarPath(const QString &folder, int level, const QString &code);
// True for the name of such a file of any level and product code.
bool IsTimeSoFarFileName(const QString &name);

// Seconds spent on paper `paperIndex` (1 .. 50) in earlier sittings; 0 when
// none are stored or the stored value is not a whole number of seconds.
qint64 ReadTimeSoFar(const QString &path, int paperIndex);
// Stores the seconds of one paper, the others kept; 0 clears the paper's
// value. False when the file could not be written.
bool StoreTimeSoFar(const QString &path, int paperIndex, qint64 seconds);
