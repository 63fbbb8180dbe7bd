#pragma once
// The command window's commands, the debug-flag dump and the export of the engine's variable table. The
// switches live in the program state; the command window is handed references to them.
#include "platform/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::tools {

struct DebugSwitches {
    std::int16_t &DebugFlag;             // -1 set, 0 unset
    std::int16_t &ShowDuduZuzoTemp;      // 0 none, 1 over duration, 2 over outdoor temperature
    std::int16_t &NumericalPresentation; // 1 shows text numbers instead of texts
};

// The command texts in table order; the right-button list offers the first five.
const std::vector<std::string> &commandTable();
inline constexpr int kListedCommands = 5;

// Runs one command, compared exactly, and answers the reply to show.
std::string RunCommand(std::string_view text, DebugSwitches &switches);

// Outdoor-temperature classes a dump or export covers: one below the lowest to one above the highest,
// never outside the tables' -100..100.
struct ClassRange {
    int first = 0;
    int last = -1;
};
ClassRange dumpClassRange(int tempClassMin, int tempClassMax);

// The per-class flag dump ("QEL_deb.TXT"): two heading lines, then per class the class and 70 flags.
std::string flagDumpText(const std::string &text184, const std::string &text185, int tempClassMin,
                         int tempClassMax, const std::function<int(int cls, int column)> &flag);

// The main window's air-system flag list (also "QEL_deb.TXT"): a ruler and fourteen digit groups, then per
// class its temperature (class / 2) and the last digit of flags 1 to 124, a blank after every tenth.
std::string airSystemFlagListText(const std::string &text184, const std::string &text185, int tempClassMin,
                                  int tempClassMax, const std::function<int(int cls, int item)> &flag,
                                  std::string_view decimalSign);

// A number in print form: display form with the locale's decimal separator, then one blank.
std::string printForm(float x, std::string_view decimalSign);

// The variable table ("QEL_VAR.TXT"): a heading line of text 810 and 40 column names, then per class the
// class's temperature (class / 2) and the 40 values, all separated by TABs.
std::string variableTableText(const std::string &text810, const std::vector<std::string> &names,
                              int tempClassMin, int tempClassMax,
                              const std::function<float(int cls, int column)> &value,
                              std::string_view decimalSign);

// Writes bytes as an ANSI text file, atomically.
plat::WriteResult writeDump(const std::filesystem::path &file, const std::string &utf8Text);

} // namespace qel::tools
