#include "construction/material_table_printout.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel {

namespace {
constexpr double kNameX = 2, kKindX = 10, kValueX = 13, kThicknessX = 16;
constexpr double kNameWidth = 7, kColumnWidth = 4;
constexpr double kFirstRowY = 3, kRowStep = 0.35;

std::string whole(double v) {
    return vb::CStr(static_cast<std::int32_t>(v));
}
} // namespace

std::vector<PrintPage> MaterialTablePages(const std::vector<MaterialEntry> &entries, const Services &services,
                                          const std::function<bool()> &stop) {
    const int count = static_cast<int>(entries.size());
    const int pageCount = (count + kMaterialRowsPerPage) / kMaterialRowsPerPage;
    std::vector<PrintPage> pages;
    for (int p = 0; p < pageCount; ++p) {
        PrintPage &page = pages.emplace_back();
        const auto cell = [&page](double x, double y, double width, std::string text) {
            page.cells.push_back({x, y, width, std::move(text)});
        };
        cell(kNameX, 2, kNameWidth, services.text(682) + std::to_string(p + 1));
        cell(kNameX, 2.5, kColumnWidth, services.text(683));
        cell(kKindX, 2.5, kColumnWidth, services.text(684));
        cell(kValueX, 2.5, kColumnWidth, services.text(685));
        cell(kThicknessX, 2.5, kColumnWidth, services.text(686));
        for (int i = kMaterialRowsPerPage * p; i < kMaterialRowsPerPage * (p + 1) && i < count; ++i) {
            const MaterialEntry &e = entries[static_cast<size_t>(i)];
            const double y = kFirstRowY + kRowStep * (i - kMaterialRowsPerPage * p);
            cell(kNameX, y, kNameWidth, std::to_string(i) + " " + e.name);
            const std::string value = vb::CStr(e.value), thickness = whole(e.thickness);
            switch (e.kind) {
            case kConductive:
                cell(kKindX, y, kColumnWidth, services.text(687));
                cell(kValueX, y, kColumnWidth, value + " [W/m,K]");
                cell(kThicknessX, y, kColumnWidth, thickness + " [mm]");
                break;
            case kAirGap:
                cell(kKindX, y, kColumnWidth, services.text(675));
                cell(kValueX, y, kColumnWidth, "");
                cell(kThicknessX, y, kColumnWidth, thickness + " [mm]");
                break;
            case kFixedResistance:
                cell(kKindX, y, kColumnWidth, services.text(690));
                cell(kValueX, y, kColumnWidth, value + " [m²/W]");
                cell(kThicknessX, y, kColumnWidth, "");
                break;
            default:
                cell(kKindX, y, kColumnWidth, whole(e.kind));
                cell(kValueX, y, kColumnWidth, value);
                cell(kThicknessX, y, kColumnWidth, thickness);
                break;
            }
            if (stop && stop())
                return pages;
        }
    }
    return pages;
}

} // namespace qel
