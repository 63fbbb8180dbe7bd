#pragma once
// Numbers read from files: a value that is not finite (NaN, ±inf) is never taken. The field keeps what it
// held and is listed with the value found, so the reader can name it once the file is open.
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct RejectedValue {
    std::string field; // the model's name with its indices, e.g. "Qe_Wall(2, 0)"
    double value = 0;
    bool operator==(const RejectedValue &) const = default;
};
using RejectedValues = std::vector<RejectedValue>;

// The field's name with its indices: "Qe_Wall" {2, 0} gives "Qe_Wall(2, 0)"; a name with "()" takes the
// indices there: "Qe_ExtraEl().Effekt" {3} gives "Qe_ExtraEl(3).Effekt".
std::string fieldLabel(std::string_view name, std::initializer_list<long long> indices);
std::string fieldLabel(std::string_view name, std::span<const long long> indices);

// A number as the messages about read values show it: "NaN", "inf", "-inf" or the number.
std::string readValueText(double v);

// target = v when v is finite; otherwise target keeps its value and the field is listed in rejected.
template <typename T, typename... I>
void takeFinite(T &target, double v, RejectedValues *rejected, std::string_view name, I... index) {
    if (std::isfinite(v)) {
        target = static_cast<T>(v);
        return;
    }
    if (rejected != nullptr)
        rejected->push_back({fieldLabel(name, {static_cast<long long>(index)...}), v});
}

// "field = value" lines, one a field, for a message.
std::string rejectedLines(const RejectedValues &rejected);

} // namespace qel
