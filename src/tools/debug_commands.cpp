#include "tools/debug_commands.h"

#include "platform/cp1252.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::tools {

namespace {

using Switch = std::int16_t &(*)(DebugSwitches &);
std::int16_t &debugFlag(DebugSwitches &s) {
    return s.DebugFlag;
}
std::int16_t &duduZuzo(DebugSwitches &s) {
    return s.ShowDuduZuzoTemp;
}
std::int16_t &numerical(DebugSwitches &s) {
    return s.NumericalPresentation;
}

// What each command sets, and its reply.
struct CommandEffect {
    std::string_view text;
    Switch field;
    std::int16_t value;
    const char *reply;
};
constexpr CommandEffect kEffects[] = {
    {"DEBUG", debugFlag, -1, "DebugFlag is set"},
    {"NO DEBUG", debugFlag, 0, "DebugFlag is unset"},
    {"SHOW DUDUZUZO DURATION", duduZuzo, 1, "ShowDuduZuzoTemp is set to DURATION"},
    {"SHOW DUDUZUZO OUTDOOR TEMP", duduZuzo, 2, "ShowDuduZuzoTemp is set to OUTDOOR TEMP"},
    {"DONT SHOW DUDUZUZO", duduZuzo, 0, "ShowDuduZuzoTemp is unset"},
    {"NUMERICAL PRESENTATION", numerical, 1, "popt.NumericalPresentation = 1"},
    {"NORMAL PRESENTATION", numerical, 0, "popt.NumericalPresentation = 0"},
};

} // namespace

const std::vector<std::string> &commandTable() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t;
        for (const CommandEffect &e : kEffects)
            t.emplace_back(e.text);
        return t;
    }();
    return table;
}

std::string RunCommand(std::string_view text, DebugSwitches &s) {
    for (const CommandEffect &e : kEffects)
        if (text == e.text) {
            e.field(s) = e.value;
            return e.reply;
        }
    return "Do not understand";
}

ClassRange dumpClassRange(int lo, int hi) {
    return {std::max(lo - 1, -100), std::min(hi + 1, 100)};
}

std::string printForm(float x, std::string_view decimalSign) {
    std::string s = vb::Str(x);
    // No zero before the point for magnitudes below 1: " .5", "-.25".
    if (s.size() > 2 && s[1] == '0' && s[2] == '.')
        s.erase(1, 1);
    if (decimalSign != ".") {
        auto dot = s.find('.');
        if (dot != std::string::npos)
            s.replace(dot, 1, decimalSign);
    }
    return s + " ";
}

std::string flagDumpText(const std::string &text184, const std::string &text185, int lo, int hi,
                         const std::function<int(int, int)> &flag) {
    std::string out = text184 + "\t1       10       20       30       40       50       60       70\r\n";
    out += text185 + "\t";
    for (int i = 0; i < 7; ++i)
        out += "1234567890";
    out += "\r\n";
    const ClassRange r = dumpClassRange(lo, hi);
    for (int c = r.first; c <= r.last; ++c) {
        out += vb::Str(std::int32_t(c)) + " \t";
        for (int j = 1; j <= 70; ++j)
            out += " " + std::to_string(flag(c, j));
        out += "\r\n";
    }
    return out;
}

std::string airSystemFlagListText(const std::string &text184, const std::string &text185, int lo, int hi,
                                  const std::function<int(int, int)> &flag, std::string_view decimalSign) {
    std::string out = text184 +
                      "\t    00         10         20         30         40         50         60"
                      "         70         80         90        100         110       120        130\r\n";
    out += text185 + "\t";
    for (int i = 0; i < 14; ++i)
        out += i == 0 ? "1234567890" : " 1234567890";
    out += "\r\n";
    const ClassRange r = dumpClassRange(lo, hi);
    for (int c = r.first; c <= r.last; ++c) {
        out += printForm(float(c) / 2.0f, decimalSign) + "\t";
        for (int k = 1; k <= 124; ++k) {
            out += char('0' + flag(c, k) % 10);
            if (k % 10 == 0)
                out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

std::string variableTableText(const std::string &text810, const std::vector<std::string> &names, int lo,
                              int hi, const std::function<float(int, int)> &value,
                              std::string_view decimalSign) {
    std::string out = text810 + "\t";
    for (int i = 0; i < 40; ++i)
        out += (i < int(names.size()) ? names[i] : std::string()) + "\t";
    out += "\r\n";
    const ClassRange r = dumpClassRange(lo, hi);
    for (int c = r.first; c <= r.last; ++c) {
        out += printForm(float(c) / 2.0f, decimalSign) + "\t";
        for (int j = 1; j <= 40; ++j)
            out += printForm(value(c, j), decimalSign) + "\t";
        out += "\r\n";
    }
    return out;
}

plat::WriteResult writeDump(const std::filesystem::path &file, const std::string &utf8Text) {
    return plat::replaceFileAtomically(file, plat::utf8ToCp1252(utf8Text));
}

} // namespace qel::tools
