// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Whether the system has no printer at all, so printing means a PDF file.
bool NoPrinterInstalled();

// Asks where to save a PDF file, in the user's documents folder, offering
// `fileName` (a name that says what the file holds). Returns the chosen path,
// or an empty text when the pupil cancelled. An existing file is not
// questioned here; the caller asks before replacing it.
QString AskPdfFile(QWidget *parent, const QString &title, const QString &fileName);
