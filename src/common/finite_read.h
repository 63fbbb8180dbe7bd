#pragma once
// Numbers read from files: a value that is not finite (NaN, ±inf) is never taken. The field keeps what it
// held and is listed with the value found, so the reader can name it once the file is open.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qel {

struct RejectedValue {
    std::string field; // the model's name with its indices, e.g. "Qe_Wall(2, 0)"
    double value = 0;
    bool operator==(const RejectedValue &) const = default;
};

// Where a value the read took went: the field catalogue reads the program's own image once and lists each
// Single and Double the readers take, under the name they give it.
// What a value the read took is: a number (a Single or a Double), a 16- or 32-bit whole number or a text.
enum class TakenKind : std::uint8_t { Number, Integer, Long, Text };
struct TakenField {
    const void *at = nullptr;
    bool isDouble = false; // a Double; otherwise a Single
    std::string field;     // "Qe_Wall(2, 0)"
    TakenKind kind = TakenKind::Number;
};
using TakenFields = std::vector<TakenField>;

// What a read sets aside: the fields whose value was not finite, and, for the catalogue's read only, the
// list of the values it took.
class RejectedValues : public std::vector<RejectedValue> {
public:
    using std::vector<RejectedValue>::vector;
    TakenFields *taken = nullptr;
};

// The field's name with its indices: "Qe_Wall" {2, 0} gives "Qe_Wall(2, 0)"; a name with "()" takes the
// indices there: "Qe_ExtraEl().Effekt" {3} gives "Qe_ExtraEl(3).Effekt".
std::string fieldLabel(std::string_view name, std::initializer_list<long long> indices);
std::string fieldLabel(std::string_view name, std::span<const long long> indices);

// A number as the messages about read values show it: "NaN", "inf", "-inf" or the number.
std::string readValueText(double v);

// target = v when v is finite; otherwise target keeps its value and the field is listed in rejected.
// A taken value is listed where rejected asks for it.
template <typename T, typename... I>
void takeFinite(T &target, double v, RejectedValues *rejected, std::string_view name, I... index) {
    if (std::isfinite(v)) {
        target = static_cast<T>(v);
        if (rejected != nullptr && rejected->taken != nullptr)
            rejected->taken->push_back({&target, sizeof(T) == sizeof(double),
                                        fieldLabel(name, {static_cast<long long>(index)...}), TakenKind::Number});
        return;
    }
    if (rejected != nullptr)
        rejected->push_back({fieldLabel(name, {static_cast<long long>(index)...}), v});
}

// A whole number or text the read took into target, listed where rejected asks for it.
template <typename T, typename... I>
void listTaken(const T &target, RejectedValues *rejected, std::string_view name, I... index) {
    if (rejected == nullptr || rejected->taken == nullptr)
        return;
    TakenKind kind = TakenKind::Text;
    if constexpr (std::is_integral_v<T>)
        kind = sizeof(T) == 2 ? TakenKind::Integer : TakenKind::Long;
    else
        static_assert(std::is_same_v<T, std::string>, "a whole number or a text");
    rejected->taken->push_back({&target, false, fieldLabel(name, {static_cast<long long>(index)...}), kind});
}

// The number of values listed so far; 0 when nothing is listed.
inline std::size_t takenCount(const RejectedValues *rejected) {
    return rejected != nullptr && rejected->taken != nullptr ? rejected->taken->size() : 0;
}
// The values listed from entry first on that were read into the object at from, of size bytes, live at
// the same place in the object at to: a record read into a fresh copy and then taken over.
void movedTaken(RejectedValues *rejected, std::size_t first, const void *from, const void *to, std::size_t size);

// "field = value" lines, one a field, for a message.
std::string rejectedLines(const RejectedValues &rejected);

} // namespace qel
