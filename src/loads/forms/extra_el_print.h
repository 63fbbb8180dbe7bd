#pragma once
// The extra electricity dialog's own print: the working list on the print engine's extra electricity
// pages (70 lines a page), as a print job of its own that ends its document, to a PDF file until the print
// engine sends it to a printer.
#include "loads/extra_el_list.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include <QString>

#include <string>
#include <vector>

namespace qel {

class ProgramSettings;
class Prompt;

// Prints the lines to a PDF named in the language of the moment in the folder under the program's page
// frame, with the settings' texts and page set-up; the page's error messages go to the prompt. The print
// output tells where the file went, or failedText and why none was written. Returns the file, empty when it
// could not be written.
QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, const PageFrameInputs &frame,
                          const plat::PrintOutput &print, ProgramSettings &popt, Prompt &prompt,
                          const std::string &failedText);

} // namespace qel
