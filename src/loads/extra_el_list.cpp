/*
 * Edits a working copy of the load lines through a five-row window whose first line is scroll.
 * open must run first, since it loads the copy; after that an edit goes to line scroll + row, and
 * the powers of the rows in view are worked out again. A row's focus can append a line, the two
 * delete commands take one out, and ok_Click alone writes the copy back to the host.
 */
#include "loads/extra_el_list.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// Cuts instead of rounding: 1.2349 becomes 1.234.
float cut3(float v) {
    return vb::Int(v * 1000.0f) / 1000.0f;
}

std::string numberText(float v, const Services &services) {
    return vb::CStr(v, services.numberFormat().decimalSign);
}

} // namespace

float ExtraElPower(const ExtraElLine &l) {
    switch (l.typ) {
    case 0:
        return cut3(l.Data_1 * l.Antal);
    case 1:
        return cut3(l.Data_2 * l.Data_1 * l.Antal);
    case 2:
        if (std::fabs(l.Data_3) <= 1e-6f)
            return 0;
        // Pa × m³/s gives W; a percentage as divisor needs × 100 and kW needs / 1000, together /
        // 10. 500 Pa, 0.25 m³/s and 60 % for one unit give 0.2083, cut to 0.208 kW.
        return cut3(l.Data_2 * l.Data_1 / l.Data_3 / 10.0f * l.Antal);
    default:
        return l.Effekt;
    }
}

void ExtraElList::open() {
    Act_Index = -1;
    Act_Field = 0;
    lines = host_.storedLines();
    scroll = 0;
    applyScrollRule();
    recompute();
}

// The pointer goes stale as soon as a line is appended or erased, so use it at once.
const ExtraElLine *ExtraElList::shown(int r) const {
    const std::size_t p = static_cast<std::size_t>(scroll + r);
    return p < lines.size() ? &lines[p] : nullptr;
}

std::string ExtraElList::countText() const {
    return std::to_string(lines.size()) + host_.text(1099);
}

std::string ExtraElList::totalsText() const {
    float power = 0;
    float energy = 0;
    for (const auto &l : lines) {
        power += l.Effekt;
        energy += ExtraElEnergy(l);
    }
    return host_.text(1105) + numberText(energy, services_) + host_.text(1106) +
           numberText(power, services_) + " kW";
}

void ExtraElList::applyScrollRule() {
    if (scroll > scrollMax())
        scroll = scrollMax();
    if (scroll < 0)
        scroll = 0;
}

// Touches just the rows in view; other lines keep the power they had until they are scrolled to or
// ok_Click runs.
void ExtraElList::recompute() {
    for (int r = 0; r < kRows; ++r) {
        const std::size_t p = static_cast<std::size_t>(scroll + r);
        if (p < lines.size())
            lines[p].Effekt = ExtraElPower(lines[p]);
    }
}

void ExtraElList::pradd(int row) {
    Act_Index = static_cast<std::int16_t>(row);
    Act_Rad = static_cast<std::int16_t>(row + scroll);
    // The last row at the end of the list, or the first row below a short list, brings a new line.
    const bool pastEnd = row + scroll >= static_cast<int>(lines.size());
    // With 5 lines and row 4 focused, a sixth is appended while scroll stays 0, so Act_Rad remains
    // 4 and the scroll range gains one step.
    const bool lastRow = row == kRows - 1 && scroll == scrollMax();
    if ((pastEnd || lastRow) && static_cast<int>(lines.size()) < kMostLines && !Act_Remove) {
        lines.push_back(ExtraElLine{});
        applyScrollRule();
    }
    if (pastEnd && !lines.empty())
        Act_Rad = static_cast<std::int16_t>(lines.size() - 1);
}

void ExtraElList::setField(int row, int field, const std::string &text) {
    const std::size_t p = static_cast<std::size_t>(scroll + row);
    if (p >= lines.size())
        return; // rows below the list's end hold no line
    ExtraElLine &l = lines[p];
    const float v = static_cast<float>(NumValue(text, services_));
    switch (field) {
    case 1:
        l.Beskriv = text;
        return;
    case 2:
        l.Antal = v;
        break;
    case 3:
        l.Drifttid = v;
        break;
    case 5:
        l.Data_1 = v;
        break;
    case 6:
        l.Data_2 = v;
        break;
    case 7:
        l.Data_3 = v;
        break;
    default:
        return;
    }
    recompute();
}

void ExtraElList::setType(int row, std::int16_t type) {
    const std::size_t p = static_cast<std::size_t>(scroll + row);
    if (p >= lines.size())
        return;
    lines[p].typ = type;
    recompute();
}

void ExtraElList::setScroll(int position) {
    scroll = position;
    applyScrollRule();
    recompute();
}

void ExtraElList::remov_Click() {
    if (Act_Index < 0 || lines.size() < 6)
        return;
    // Taken again from the row, because scroll may have moved since the row got the focus.
    Act_Rad = static_cast<std::int16_t>(Act_Index + scroll);
    if (static_cast<std::size_t>(Act_Rad) >= lines.size())
        return;
    lines.erase(lines.begin() + Act_Rad);
    applyScrollRule();
    recompute();
}

void ExtraElList::Tabort_Click() {
    if (Act_Index < 0 || lines.empty() || static_cast<std::size_t>(Act_Rad) >= lines.size())
        return;
    lines.erase(lines.begin() + Act_Rad);
    applyScrollRule();
    recompute();
}

bool ExtraElList::ok_Click() {
    if (static_cast<int>(lines.size()) > kStoredSlots) {
        host_.message(host_.text(3175));
        return false;
    }
    // Lines never in view are brought up to date before the comparison, so a stored power that
    // differs from its formula counts as a change too.
    for (auto &l : lines)
        l.Effekt = ExtraElPower(l);
    if (lines == host_.storedLines())
        return true;
    host_.storeLines(lines);
    host_.StampDateTime();
    host_.runCalculation();
    return true;
}

} // namespace qel
