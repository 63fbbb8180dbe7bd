#include "construction/material_table_edit.h"

#include "platform/cp1252.h"
#include "platform/vb.h"
#include "settings/std_lang.h"

#include <algorithm>

namespace qel {

namespace {
constexpr int kFullText = 677;
constexpr int kThicknessText = 669;
// Variant marks in their order.
constexpr std::string_view kMarks = "123456789ABCDEFGH";
} // namespace

void MaterialTableEdit::Load(const Material &library) {
    entries.clear();
    const int n = std::min<int>(library.NrOfMaterial, kMaxN);
    for (int i = 0; i <= n; ++i) {
        const MaterialSpec &m = library.Lists(i - 1);
        MaterialEntry e;
        e.name = m.Name;
        e.value = m.Lambda;
        e.thickness = vb::CInt(static_cast<double>(m.Thickness));
        e.kind = m.Types == kNoMaterial ? static_cast<std::int16_t>(kAirGap) : m.Types;
        e.initial = i - 1;
        entries.push_back(std::move(e));
    }
    selected = 0;
}

bool MaterialTableEdit::SetThickness(double typed) {
    try {
        entries.at(static_cast<size_t>(selected)).thickness = vb::CInt(typed);
        return true;
    } catch (const vb::Overflow &) {
        services_.prompt().messageBox(services_.text(kThicknessText) + ": " + vb::CStr(typed));
        return false;
    }
}

bool MaterialTableEdit::Add() {
    if (n() >= kMaxN) {
        services_.prompt().messageBox(services_.text(kFullText));
        return false;
    }
    entries.push_back(MaterialEntry{});
    selected = n();
    return true;
}

bool MaterialTableEdit::Remove() {
    if (n() < 1)
        return false;
    entries.erase(entries.begin() + selected);
    selected = std::min(selected, n());
    return true;
}

std::string MaterialTableEdit::NextVariantName(const std::string &name) {
    if (name.size() >= 3 && name[name.size() - 3] == '(' && name.back() == ')') {
        const auto at = kMarks.find(name[name.size() - 2]);
        if (at != std::string_view::npos && at + 1 < kMarks.size())
            return name.substr(0, name.size() - 2) + kMarks[at + 1] + ")";
    }
    return name + " (1)";
}

bool MaterialTableEdit::Variant() {
    if (n() < 1 || n() >= kMaxN)
        return false;
    MaterialEntry copy = entries.at(static_cast<size_t>(selected));
    copy.name = NextVariantName(copy.name);
    entries.insert(entries.begin() + selected + 1, std::move(copy));
    ++selected;
    return true;
}

void MaterialTableEdit::Sort() {
    // Character codes of the upper-cased names in the files' encoding.
    const auto key = [](const MaterialEntry &e) { return plat::utf8ToCp1252(upperCase1252(e.name)); };
    for (size_t q = 1; q < entries.size(); ++q)
        for (size_t p = q; p > 0; --p) {
            const std::string a = key(entries[p - 1]), b = key(entries[p]);
            const auto less = [](const std::string &x, const std::string &y) {
                return std::lexicographical_compare(
                    x.begin(), x.end(), y.begin(), y.end(), [](char c, char d) {
                        return static_cast<unsigned char>(c) < static_cast<unsigned char>(d);
                    });
            };
            if (!less(b, a))
                break;
            std::swap(entries[p - 1], entries[p]);
        }
}

void MaterialTableEdit::Restore(const Material &builtIn) {
    Load(builtIn);
}

std::map<int, int> MaterialTableEdit::Accept(Material &library) const {
    // Materials not found here were removed.
    std::map<int, int> moved;
    library.NrOfMaterial = static_cast<std::int16_t>(n());
    for (int i = -1; i <= n() - 1; ++i) {
        const MaterialEntry &e = entries[static_cast<size_t>(i + 1)];
        MaterialSpec &m = library.Lists(i);
        m.Name = e.name;
        m.Lambda = e.value;
        m.Types = e.kind;
        m.Thickness = e.thickness;
        if (e.initial)
            moved[*e.initial] = i;
    }
    return moved;
}

void MaterialTableEdit::FollowMaterial(const std::map<int, int> &moved, std::int16_t &nr, bool &exists) {
    const auto it = moved.find(nr);
    if (it == moved.end() || it->second == kRemoved) {
        nr = 0;
        exists = false;
        return;
    }
    nr = static_cast<std::int16_t>(it->second);
}

} // namespace qel
