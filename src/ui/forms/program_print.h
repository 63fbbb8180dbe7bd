#pragma once
// The main window's print commands over the open project: the print selection shown, or the standard
// print printed without it. delivered receives the PDF files a printout wrote.
#include "printing/forms/printview.h"

#include <QStringList>

#include <functional>

namespace qel {

using PrintDelivered = std::function<void(const QStringList &)>;

// The window's context over the program's settings, prompt, results window and main window.
PrintviewContext programPrintviewContext(PrintPages &pages, PrintDelivered delivered);

void ProgramPrintCommand(PrintDelivered delivered);
PrintRunResult ProgramStandardPrintCommand(PrintDelivered delivered);

} // namespace qel
