#pragma once
// Small shared utilities: month lengths and names of the calculation's calendar (365 days, no leap
// years), a time stamp, texts from the platform cut at their null, file titles, splitting at a separator,
// the first selected control, sorting two parallel arrays, and the messages for damaged data files.
#include "common/clock.h"
#include "common/prompt.h"
#include "common/services.h"
#include "platform/offset_array.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qel {

// 0 (the whole year) gives 365, 2 gives 28, 4 6 9 11 give 30, every other value 31.
std::int16_t DaysInMonth(std::int16_t m);

// "Januari" .. "December" for 1..12; any other value "Periodtyp " and the number.
std::string MonthName(std::int16_t m);

// "YYYYMMDDHHmmss" of a local time.
std::string TimestampText(const LocalTime &t);

// The part before the first null character; a text without one gives "" (as the original did).
std::string TrimAtNull(std::string_view text);

// The file name without folder and extension. The last "." is looked for in the whole path, so a dot in
// a folder name counts when the file name has none ("C:\my.dir\file" gives "my"), as the original did.
std::string FileTitleOf(std::string_view path);

// Every occurrence of from replaced by to, left to right; a replacement is not searched again. An empty
// from changes nothing.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

namespace detail {
template <typename Array> auto &element(Array &a, int i) {
    if constexpr (requires { a.contains(i); }) {
        return a.at(i); // OffsetArray: vb::SubscriptOutOfRange outside its bounds
    } else {
        if (i < 0 || static_cast<size_t>(i) >= std::size(a))
            throw vb::SubscriptOutOfRange();
        return a[static_cast<size_t>(i)];
    }
}
// Bytes of the UTF-8 character that begins at i.
size_t characterLength(std::string_view s, size_t i);
} // namespace detail

// Splits text at separator into parts(1), parts(2), ... and returns the count. After each separator only
// its first character is skipped ("a;;b" at ";;" gives "a" and ";b"). An empty text gives one empty part;
// a text ending with the separator an empty last part. parts is an OffsetArray or a 0-based container
// indexed by the original's index; an index beyond it raises vb::SubscriptOutOfRange.
template <typename Array>
std::int16_t SplitToArray(std::string_view text, Array &parts, std::string_view separator) {
    std::string_view rest = text;
    int count = 0;
    for (;;) {
        const size_t at = rest.empty() ? std::string_view::npos : rest.find(separator);
        if (at == std::string_view::npos)
            break;
        ++count;
        detail::element(parts, count) = std::string(rest.substr(0, at));
        rest = rest.substr(std::min(rest.size(), at + detail::characterLength(rest, at)));
    }
    detail::element(parts, count + 1) = std::string(rest);
    return vb::CInt(count + 1);
}

// The first index from `from` to `to` whose control value is non-zero, 0 when none (or from > to).
// valueAt(i) gives the Value of control i as a number (a null value as 0).
template <typename ValueAt>
std::int16_t FirstSelectedIndex(ValueAt valueAt, std::int16_t from, std::int16_t to) {
    for (int i = from; i <= to; ++i)
        if (valueAt(static_cast<std::int16_t>(i)) != 0)
            return static_cast<std::int16_t>(i);
    return 0;
}

// Copies srcX and srcY from..to into dstX and dstY, then sorts that range of dstX ascending, dstY
// moving along. Equal x keep their order. Arrays as for SplitToArray.
template <typename SrcX, typename SrcY, typename DstX, typename DstY>
void CopyArrayRange(const SrcX &srcX, int from, int to, const SrcY &srcY, DstX &dstX, DstY &dstY) {
    for (int i = from; i <= to; ++i) {
        detail::element(dstX, i) = detail::element(srcX, i);
        detail::element(dstY, i) = detail::element(srcY, i);
    }
    // Adjacent swaps of strictly greater pairs only, so the order of equal x is kept.
    for (int i = from + 1; i <= to; ++i)
        for (int j = i; j > from && detail::element(dstX, j - 1) > detail::element(dstX, j); --j) {
            std::swap(detail::element(dstX, j - 1), detail::element(dstX, j));
            std::swap(detail::element(dstY, j - 1), detail::element(dstY, j));
        }
}

// Checks an index read from a data file: -1 when low <= value <= high. Otherwise 0, after asking through
// the services' prompt (unless the automatic calculation is at work) whether to end the program; Yes ends
// it at once.
std::int16_t CheckIndexInFile(const Services &services, std::int16_t value, std::int16_t low,
                              std::int16_t high, const std::string &fileName, const std::string &lineText,
                              std::int16_t lineNumber);

// Shows the text through the services' prompt (OK, default title); flag 1 then ends the program at once.
void ShowMessageMaybeEnd(const Services &services, std::int32_t flag, const std::string &text);

} // namespace qel
