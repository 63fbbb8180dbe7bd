/*
 * Builds the labels and texts under which read values are reported, and re-addresses the listed
 * values when the record holding them is copied elsewhere.
 */
#include "common/finite_read.h"

#include <cstdio>

namespace qel {

std::string fieldLabel(std::string_view name, std::initializer_list<long long> indices) {
    return fieldLabel(name, std::span<const long long>(indices.begin(), indices.size()));
}

std::string fieldLabel(std::string_view name, std::span<const long long> indices) {
    std::string list;
    for (long long i : indices) {
        if (!list.empty())
            list += ", ";
        list += std::to_string(i);
    }
    // Only the first "()" is filled, and it is looked for before the empty-index test, so a name
    // with "()" and no indices comes out unchanged.
    const auto hole = name.find("()");
    if (hole != std::string_view::npos)
        return std::string(name.substr(0, hole)) + "(" + list + ")" + std::string(name.substr(hole + 2));
    if (indices.size() == 0)
        return std::string(name);
    return std::string(name) + "(" + list + ")";
}

std::string readValueText(double v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    char buf[32];
    // Seven significant digits hide the noise of a widened Single: 0.1f is held as 0.10000000149
    // and shows as 0.1.
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

void movedTaken(RejectedValues *rejected, std::size_t first, const void *from, const void *to, std::size_t size) {
    if (rejected == nullptr || rejected->taken == nullptr)
        return;
    const auto *f = static_cast<const unsigned char *>(from);
    const auto *t = static_cast<const unsigned char *>(to);
    TakenFields &list = *rejected->taken;
    // Only entries from first on may move; earlier ones can hold addresses in the same memory from
    // a previous use of it.
    for (std::size_t i = first; i < list.size(); ++i) {
        const auto *at = static_cast<const unsigned char *>(list[i].at);
        if (at >= f && at < f + size)
            list[i].at = t + (at - f);
    }
}

std::string rejectedLines(const RejectedValues &rejected) {
    std::string text;
    for (const RejectedValue &r : rejected)
        text += "\n" + r.field + " = " + readValueText(r.value);
    return text;
}

} // namespace qel
