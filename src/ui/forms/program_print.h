#pragma once
// The main window's print commands over the open project: the print selection shown, or the standard
// print printed without it. delivered receives the PDF files a printout wrote.
#include "printing/forms/printview.h"

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace qel {

using PrintDelivered = std::function<void(const QStringList &)>;

// The window's context over the program's settings, prompt, results window and main window.
PrintviewContext programPrintviewContext(PrintPages &pages, PrintDelivered delivered);

void ProgramPrintCommand(PrintDelivered delivered);

// The monthly operating-times page of the dialog's values (kind 1 percent, 2 days; rows by part, each the
// year and the twelve months) as a PDF; the user is told where it went, or why it failed. Its path, or
// empty.
QString ProgramMonthOperationPrint(int kind, const std::vector<std::vector<std::string>> &values);
PrintRunResult ProgramStandardPrintCommand(PrintDelivered delivered);

// "Print latest calculation": the result tables of the first result row for the runs the print
// selection's run list chooses, in the results window's units, through the print selection loaded but not
// shown. The files written; folder empty: the user's documents.
QStringList ProgramPrintLatestCalculation(const std::string &folder = {});

} // namespace qel
