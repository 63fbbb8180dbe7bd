/*
 * Builds the "QEL_" names of catalogue variables and lists the catalogue as text lines with
 * formatted values. CreateName takes type, sub type and value kind from the DataContainer and
 * turns the digits of a short code into suffix words. The listing walks types and sub types,
 * formats the variables found there through ReportValues in presentations chosen by value kind,
 * and writeVariableDump puts the lines in a text file. One Presentation is changed in place during
 * the whole walk, so the order of setting a field and asking for a code or value matters.
 */
#include "reports/report_values.h"

#include "platform/text_file.h"

#include <algorithm>

namespace qel::reports {

namespace {

// A missing or non-digit character gives -1, which pick turns into an empty text, so a short code
// simply adds fewer suffixes.
int digitAt(std::string_view s, size_t k) {
    return k < s.size() && s[k] >= '0' && s[k] <= '9' ? s[k] - '0' : -1;
}

std::string pick(int i, std::initializer_list<const char *> words) {
    if (i < 0 || i >= static_cast<int>(words.size()))
        return {};
    return *(words.begin() + i);
}

} // namespace

// Form 1 needs no catalogue lookup, form 0 builds the short name from first letters and form 2 the
// complete one; any other form gives an empty text.
std::string CreateName(const DataContainer &dc, int form, int n, std::string_view s, bool directionShown) {
    if (form == 1)
        return "QEL_" + std::to_string(n) + "_" + std::string(s);
    if (form != 0 && form != 2)
        return {};
    const int type = dc.DefType(n, 1), sub = dc.DefType(n, 2);
    const std::string typeName = type >= 1 ? dc.DefType1Name(type) : std::string{};
    const bool hasSub = type >= 1 && dc.DefType2Nr(type) > 0;
    const std::string subName = hasSub && sub >= 1 ? dc.DefType2Name(type, sub) : std::string{};
    const bool complete = form == 2;
    std::string name = "QEL_";
    if (complete) {
        name += typeName + "_";
        if (hasSub)
            name += subName + "_";
    } else {
        name += typeName.substr(0, 1);
        if (hasSub)
            name += subName.substr(0, 1);
    }
    name += dc.Name(n);
    if (type == 1 && sub == 1)
        return name; // the project's identity texts
    // For value kind 3, s "210" gives "_Max_Building_Power" in the complete form and "_MBuildPow"
    // in the short one.
    const int part = digitAt(s, 0), area = digitAt(s, 1), quantity = digitAt(s, 2);
    const int kind = dc.ActValue(n);
    // A shown direction takes precedence over the value kind and uses the first digit alone.
    if (directionShown) {
        name += pick(part, {"_South", "_East", "_West", "_North", "_Sum", "_Average"});
    } else if (kind == 3) {
        if (complete) {
            name += pick(part, {"_Day", "_Night", "_Max", "_Sum"});
            name += pick(area, {"_/M2", "_Building"});
            name += pick(quantity, {"_Power", "_Energy", "_Flow", "_Cost"});
        } else {
            name += pick(part, {"_D", "_N", "_M", "_T"});
            name += pick(area, {"M2", "Build"});
            name += pick(quantity, {"Pow", "Eng", "Flow", "Cost"});
        }
    } else if (kind == 2) {
        // Kind 2 has no time part or quantity, so only the second digit counts.
        name += complete ? pick(area, {"_/M2", "_Building"}) : pick(area, {"_M2", "_Build"});
    }
    return name;
}

std::vector<std::string> variableDumpLines(const ReportValues &values) {
    const DataContainer &dc = values.catalogue();
    std::vector<std::string> out;
    Presentation p{0, 0, 0, 0, 2, 1};
    // Captures p by reference: the code written first on the line follows the settings p has at
    // the moment of the call.
    auto line = [&](int n, const std::string &head, const std::string &field) {
        out.push_back(DataContainer::VariableName(n, p) + head + "\t" + dc.Name(n) + "\t" + field);
    };
    for (int t = 1; t <= dc.DefType1Nr(); ++t) {
        out.push_back(dc.DefType1Name(t));
        // Type 4 gets its heading line but no variables.
        if (t == 4)
            continue;
        const int subs = dc.DefType2Nr(t);
        // A type without sub types still takes one pass, with s 0 and sub 1; its variables are
        // matched on sub type 1.
        for (int s = subs > 0 ? 1 : 0; s <= std::max(subs, 0); ++s) {
            const int sub = subs > 0 ? s : 1;
            const std::string head =
                "\t" + dc.DefType1Name(t) + (subs > 0 ? "\t" + dc.DefType2Name(t, sub) : std::string{});
            // The full number range is scanned again for each sub type, which groups the output
            // while keeping numbers ascending within a group.
            for (int n = 1; n <= 1999; ++n) {
                if (dc.DefType(n, 1) != t || dc.DefType(n, 2) != sub)
                    continue;
                switch (dc.ActValue(n)) {
                case 0:
                    line(n, head, "text = " + values.FormatedValue(n, p));
                    break;
                case 1:
                    line(n, head, "värde = " + values.FormatedValue(n, p));
                    break;
                case 2: {
                    p.PerSqM = 0;
                    const std::string perM2 = values.FormatedValue(n, p);
                    // The code is taken while PerSqM is 0, so the one line holding both values
                    // carries the code of the per m² value.
                    const std::string code = DataContainer::VariableName(n, p);
                    p.PerSqM = 1;
                    const std::string total = values.FormatedValue(n, p);
                    out.push_back(code + head + "\t" + dc.Name(n) + "\t" + "värde(/m2) = " + perM2 + "\t" +
                                  "värde(tot) = " + total);
                    break;
                }
                case 3: {
                    // Pairs of PE and PerSqM, in the same order as words; the two arrays must be
                    // changed together. With four time parts this gives 16 lines per variable.
                    static const std::pair<int, int> groups[] = {{1, 0}, {1, 1}, {0, 0}, {0, 1}};
                    static const char *words[] = {" energy value(/m2) = ", " energy value(tot) = ",
                                                  " power value(/m2) = ", " power value(tot) = "};
                    for (int g = 0; g < 4; ++g) {
                        p.PE = groups[g].first;
                        p.PerSqM = groups[g].second;
                        for (int tp = 0; tp <= 3; ++tp) {
                            p.Timepart = tp;
                            line(n, head,
                                 DataContainer::TimepartString(tp, 3) + words[g] +
                                     values.FormatedValue(n, p));
                        }
                    }
                    break;
                }
                case 4:
                    p.PerSqM = 1;
                    // Time parts 0 to 3 are the four single values, 4 their sum and 5 their
                    // average.
                    for (int tp = 0; tp <= 5; ++tp) {
                        p.Timepart = tp;
                        line(n, head,
                             DataContainer::TimepartString(tp, 4) + " value = " + values.FormatedValue(n, p));
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
    return out;
}

std::string writeVariableDump(const std::string &path, const ReportValues &values) {
    const plat::WriteResult r = plat::writeTextFile(path, variableDumpLines(values));
    return r.ok ? std::string{} : r.error;
}

} // namespace qel::reports
