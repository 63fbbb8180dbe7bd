#pragma once
// Where a printout's PDF goes when it is not sent to a printer.
#include <QString>

#include <string>

namespace plat {

// fileName in folder; with no folder given, in the user's documents folder (made when missing), never in
// a shared temporary folder. A folder given is used as it is: one that cannot be written to makes the
// print fail with a message instead of going elsewhere.
QString printPdfPath(const std::string &fileName, const std::string &folder = {});

} // namespace plat
