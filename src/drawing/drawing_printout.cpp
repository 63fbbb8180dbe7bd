#include "drawing/drawing_printout.h"

#include "common/helper_services.h"
#include "common/text_no.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::drawing {

namespace {

std::string num(float v) {
    return vb::CStr(v, machineNumberFormat().decimalSign);
}
std::string num(int v) {
    return std::to_string(v);
}

// A list slot as the drawing reads it: an empty slot is a fresh item.
template <typename T> T itemAt(const std::vector<T> &list, int i, int last) {
    if (i < 1 || i > last)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

} // namespace

std::string FasadDesc(const QELArchFile &d, int i) {
    if (i >= 1 && i <= 4)
        return "Samma som fasad " + std::to_string(i);
    return itemAt(d.FasadeDataList, i - 4, QELArchFile::kLastListItem).Name;
}

int Printme(const QELArchFile &d, std::vector<std::string> &lines, const TextOf &text) {
    const auto at = [&lines](int i) -> std::string & {
        if (static_cast<size_t>(i) >= lines.size())
            lines.resize(static_cast<size_t>(i) + 1);
        return lines[static_cast<size_t>(i)];
    };
    const auto t = [&text](int n) { return text(TextNo(static_cast<int16_t>(n))); };
    const int n = d.CubeNr;
    at(0) = t(7365) + num(n) + t(7366);
    for (int e = 1; e <= n; ++e) {
        const int o = 9 * (e - 1);
        const CubeClass b = itemAt(d.Cube, e, QELArchFile::kLastListItem);
        const auto typeName = [&d](int r) {
            return itemAt(d.FasadeDataList, r, QELArchFile::kLastListItem).Name;
        };
        at(o + 2) = t(7367) + num(e) + t(7368) + b.Name;
        at(o + 3) =
            t(7369) + num(b.XL) + t(7370) + num(b.YL) + t(7371) + num(b.Height) + t(7372) + num(b.Angle);
        const int r0 = b.FasadDataRef[0];
        at(o + 4) = t(7373) + typeName(r0) + t(7374) + num(r0);
        for (int k = 1; k <= 4; ++k) {
            const int rk = b.FasadDataRef[static_cast<size_t>(k)];
            at(o + 4 + k) = t(7374 + k) + FasadDesc(d, rk) + t(7374) + num(rk);
        }
        const int r5 = b.FasadDataRef[5];
        at(o + 9) = t(7379) + typeName(r5) + t(7374) + num(r5);
    }
    int i = 9 * n + 2;
    at(i) = t(7380) + num(static_cast<int>(d.FasadeDataNr)) + t(7381);
    for (int f = 1; f <= d.FasadeDataNr; ++f) {
        const FasadeData type = itemAt(d.FasadeDataList, f, QELArchFile::kLastListItem);
        const int parts = static_cast<int>(type.Parts.size());
        const std::string named = " " + t(683) + ":" + type.Name;
        static constexpr int kHeaderText[] = {7382, 7384, 7385, 7386};
        if (type.MenuType >= 0 && type.MenuType <= 3)
            at(++i) = t(kHeaderText[type.MenuType]) + num(f) + t(7383) + num(parts) + ")" + named;
        else
            at(i) += named; // a category without a header of its own joins the line before
        if (type.MenuType == 2) {
            switch (type.TempType) {
            case 0:
                at(++i) = t(7387);
                break;
            case 1:
                at(++i) = t(7388);
                break;
            case 2:
                at(++i) = t(7389) + ":" + num(type.Temp) + "°C";
                break;
            case 3:
                at(++i) = t(7390) + ":" + num(static_cast<int>(type.TempFromZone));
                break;
            default:
                break;
            }
        }
        for (int s = 1; s <= parts; ++s) {
            const auto &part = type.Parts[static_cast<size_t>(s - 1)];
            const ConstructData c = itemAt(d.Construct, part.ConstructRef, QELArchFile::kLastListItem);
            at(++i) = t(7391) + num(s) + t(7392) + num(part.ConstructPart) + ") " + t(683) + ":" + c.Name;
        }
    }
    i += 2;
    at(i) = t(7393) + num(static_cast<int>(d.ConstructNr)) + t(7394);
    for (int ci = 1; ci <= d.ConstructNr; ++ci) {
        const ConstructData c = itemAt(d.Construct, ci, QELArchFile::kLastListItem);
        at(++i) = t(7391) + num(ci) + " " + t(683) + ":" + c.Name;
        static constexpr int kKindText[] = {7408, 7397, 7400, 7401, 7406, 7407};
        const bool listed = c.MenuType >= 0 && c.MenuType <= 5;
        at(++i) =
            t(7396) + num(static_cast<int>(c.MenuType)) + " (" + (listed ? t(kKindText[c.MenuType]) : "");
        if (!listed)
            continue;
        std::string values = c.MenuType == 3 ? t(7402) + num(c.GlasPart) + " [-]" + t(7403) +
                                                   num(static_cast<int>(c.Shades)) + " [-]" + t(7404) +
                                                   num(c.SolarFactor) + " [-]"
                                             : t(7398) + num(static_cast<int>(c.LeakageRef)) + " [-]";
        values += t(7399) + num(c.Uval) + "W/m²,°C";
        if (c.MenuType == 4 || c.MenuType == 5)
            values += "\r";
        at(++i) = values;
    }
    return i + 1;
}

int PrintoutPages(int lineCount) {
    return lineCount > 0 ? lineCount / kPrintoutLinesPerPage + 1 : 0;
}

void PrintPrintoutPage(Canvas &page, const std::vector<std::string> &lines, int lineCount, int pageNr) {
    const int first = pageNr * kPrintoutLinesPerPage;
    const int last = std::min({first + kPrintoutLinesPerPage, lineCount, static_cast<int>(lines.size())});
    for (int i = first; i < last; ++i)
        page.printText(lines[static_cast<size_t>(i)]);
}

} // namespace qel::drawing
