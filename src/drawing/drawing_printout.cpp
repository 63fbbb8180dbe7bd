/*
 * Turns a drawing's data into lines of text and prints them a page at a time. Printme puts each
 * line at a computed index of the caller's array, bodies first, then facade types, then
 * constructions, and leaves an index unwritten between the blocks. Phrases come from the text
 * function by number. PrintoutPages and PrintPrintoutPage work from the count that Printme answers
 * rather than the array's size, since the array may still hold older lines.
 */
#include "drawing/drawing_printout.h"

#include "common/text_no.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::drawing {

namespace {

std::string num(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}
std::string num(int v, const NumberFormat &) {
    return std::to_string(v);
}

// A list slot as the drawing reads it: an empty slot is a fresh item.
template <typename T> T itemAt(const std::vector<T> &list, int i, int last) {
    // Slot 0 is refused like any other number outside 1..last, so a reference of 0 throws here.
    if (i < 1 || i > last)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

} // namespace

// From 5 up the type number is the reference less 4: 5 names type 1 and 6 names type 2, while 0
// becomes -4 and throws.
std::string FasadDesc(const QELArchFile &d, int i) {
    if (i >= 1 && i <= 4)
        return "Samma som fasad " + std::to_string(i);
    return itemAt(d.FasadeDataList, i - 4, QELArchFile::kLastListItem).Name;
}

int Printme(const QELArchFile &d, std::vector<std::string> &lines, const TextOf &text,
            const NumberFormat &format) {
    const auto at = [&lines](int i) -> std::string & {
        if (static_cast<size_t>(i) >= lines.size())
            lines.resize(static_cast<size_t>(i) + 1);
        return lines[static_cast<size_t>(i)];
    };
    const auto lang = [&text](int n) { return text(n); };
    const int n = d.CubeNr;
    at(0) = lang(7365) + num(n, format) + lang(7366);
    for (int e = 1; e <= n; ++e) {
        // Each body has nine indexes, eight written and one left over: body 1 fills 2 to 9 and
        // body 2 fills 11 to 18, so after two bodies the next section starts at 9 * 2 + 2 = 20.
        const int o = 9 * (e - 1);
        const CubeClass b = itemAt(d.Cube, e, QELArchFile::kLastListItem);
        const auto typeName = [&d](int r) {
            return itemAt(d.FasadeDataList, r, QELArchFile::kLastListItem).Name;
        };
        at(o + 2) = lang(7367) + num(e, format) + lang(7368) + b.Name;
        at(o + 3) = lang(7369) + num(b.XL, format) + lang(7370) + num(b.YL, format) + lang(7371) +
                    num(b.Height, format) + lang(7372) + num(b.Angle, format);
        // Entries 0 and 5 are facade type numbers as they stand; only entries 1 to 4 go through
        // FasadDesc with its offset of 4.
        const int r0 = b.FasadDataRef[0];
        at(o + 4) = lang(7373) + typeName(r0) + lang(7374) + num(r0, format);
        static constexpr int kSideText[] = {TextNo(7375), TextNo(7376), TextNo(7377), TextNo(7378)};
        for (int k = 1; k <= 4; ++k) {
            const int rk = b.FasadDataRef[static_cast<size_t>(k)];
            at(o + 4 + k) = lang(kSideText[k - 1]) + FasadDesc(d, rk) + lang(7374) + num(rk, format);
        }
        const int r5 = b.FasadDataRef[5];
        at(o + 9) = lang(7379) + typeName(r5) + lang(7374) + num(r5, format);
    }
    int i = 9 * n + 2;
    at(i) = lang(7380) + num(static_cast<int>(d.FasadeDataNr), format) + lang(7381);
    for (int f = 1; f <= d.FasadeDataNr; ++f) {
        const FasadeData type = itemAt(d.FasadeDataList, f, QELArchFile::kLastListItem);
        const int parts = static_cast<int>(type.Parts.size());
        const std::string named = " " + lang(683) + ":" + type.Name;
        static constexpr int kHeaderText[] = {TextNo(7382), TextNo(7384), TextNo(7385), TextNo(7386)};
        // Only the header branch moves to a new line. A first type without a header joins the line
        // that counts the types, and its parts still get lines of their own.
        if (type.MenuType >= 0 && type.MenuType <= 3)
            at(++i) = lang(kHeaderText[type.MenuType]) + num(f, format) + lang(7383) + num(parts, format) +
                      ")" + named;
        else
            at(i) += named; // a category without a header of its own joins the line before
        if (type.MenuType == 2) {
            switch (type.TempType) {
            case 0:
                at(++i) = lang(7387);
                break;
            case 1:
                at(++i) = lang(7388);
                break;
            case 2:
                at(++i) = lang(7389) + ":" + num(type.Temp, format) + "°C";
                break;
            case 3:
                at(++i) = lang(7390) + ":" + num(static_cast<int>(type.TempFromZone), format);
                break;
            default:
                break;
            }
        }
        for (int s = 1; s <= parts; ++s) {
            // Parts counts from 0, unlike the drawing's lists, hence s - 1.
            const auto &part = type.Parts[static_cast<size_t>(s - 1)];
            const ConstructData c = itemAt(d.Construct, part.ConstructRef, QELArchFile::kLastListItem);
            at(++i) = lang(7391) + num(s, format) + lang(7392) + num(part.ConstructPart, format) + ") " +
                      lang(683) + ":" + c.Name;
        }
    }
    i += 2;
    at(i) = lang(7393) + num(static_cast<int>(d.ConstructNr), format) + lang(7394);
    for (int ci = 1; ci <= d.ConstructNr; ++ci) {
        const ConstructData c = itemAt(d.Construct, ci, QELArchFile::kLastListItem);
        at(++i) = lang(7391) + num(ci, format) + " " + lang(683) + ":" + c.Name;
        static constexpr int kKindText[] = {TextNo(7408), TextNo(7397), TextNo(7400),
                                            TextNo(7401), TextNo(7406), TextNo(7407)};
        // Guards the index into kKindText; a kind outside 0 to 5 gets two lines instead of three.
        const bool listed = c.MenuType >= 0 && c.MenuType <= 5;
        at(++i) = lang(7396) + num(static_cast<int>(c.MenuType), format) + " (" +
                  (listed ? lang(kKindText[c.MenuType]) : "");
        if (!listed)
            continue;
        std::string values = c.MenuType == 3
                                 ? lang(7402) + num(c.GlasPart, format) + " [-]" + lang(7403) +
                                       num(static_cast<int>(c.Shades), format) + " [-]" + lang(7404) +
                                       num(c.SolarFactor, format) + " [-]"
                                 : lang(7398) + num(static_cast<int>(c.LeakageRef), format) + " [-]";
        values += lang(7399) + num(c.Uval, format) + "W/m²,°C";
        if (c.MenuType == 4 || c.MenuType == 5)
            values += "\r";
        at(++i) = values;
    }
    // With no bodies, types or constructions, indexes 0, 2 and 4 are written and the answer is 5.
    return i + 1;
}

int PrintoutPages(int lineCount) {
    // 150 lines give 150 / 70 + 1 = 3 pages, numbered 0 to 2.
    return lineCount > 0 ? lineCount / kPrintoutLinesPerPage + 1 : 0;
}

void PrintPrintoutPage(Canvas &page, const std::vector<std::string> &lines, int lineCount, int pageNr) {
    // Page 2 of 150 lines prints 140 to 149. A page beyond the end prints nothing, and the array's
    // own size caps a lineCount that is too high.
    const int first = pageNr * kPrintoutLinesPerPage;
    const int last = std::min({first + kPrintoutLinesPerPage, lineCount, static_cast<int>(lines.size())});
    for (int i = first; i < last; ++i)
        page.printText(lines[static_cast<size_t>(i)]);
}

} // namespace qel::drawing
