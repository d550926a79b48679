// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PdfFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

bool NoPrinterInstalled()
{
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

QString AskPdfFile(QWidget *parent, const QString &title, const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents folder or it does not exist, so the
    // dialog never opens in a missing folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, title, folder, QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveAsPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without a suffix gets ".pdf" added.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, the same on every desktop, and reachable by tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(fileName);
    // Cancel, or an accept with no file, returns an empty string. cleanPath removes doubled
    // separators and "." and ".." parts from the chosen path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}
