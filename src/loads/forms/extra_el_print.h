#pragma once
// The extra electricity users' pages on the printer: to a PDF file until the print engine sends them to a
// printer.
#include "common/number_locale.h"
#include "loads/extra_el_list.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace qel {

// Prints the lines in mode 0 (the dialog's working list) or another (the project's list) to
// "qel-extra-el.pdf" in the folder; returns the file, empty when it could not be written.
QString PrintExtraElToPdf(const std::vector<ExtraElLine> &lines, int mode, const std::string &folder,
                          const std::function<std::string(int)> &text, const NumberFormat &format);

} // namespace qel
