// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SharedState.h"

#include <QPrinter>

namespace {

// Raster print-outs above this are very slow and no sharper.
constexpr int kPrintResolution = 300;

} // namespace

SharedState::SharedState() = default;

SharedState::~SharedState() = default;

QPrinter &SharedState::RunPrinter()
{
    if (!Printer) {
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
        m_ownPrinter->setResolution(kPrintResolution);
        Printer = m_ownPrinter.get();
    }
    return *Printer;
}
