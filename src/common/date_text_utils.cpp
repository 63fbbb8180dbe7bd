/*
 * Holds small calendar and text helpers, plus two functions that report problems to the user.
 * Those two reach the prompt and the program's end only through the Services passed in, so the
 * caller decides what answers them.
 */
#include "common/date_text_utils.h"

#include <cstdio>

namespace qel {

std::int16_t DaysInMonth(std::int16_t m) {
    switch (m) {
    case 0:
        return 365;
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

std::string MonthName(std::int16_t m) {
    static constexpr const char *names[] = {"Januari",   "Februari", "Mars",     "April",
                                            "Maj",       "Juni",     "Juli",     "Augusti",
                                            "September", "Oktober",  "November", "December"};
    if (m >= 1 && m <= 12)
        return names[m - 1];
    return "Periodtyp " + std::to_string(m);
}

std::string TimestampText(const LocalTime &t) {
    return DateStamp(t, StampForm::Digits);
}

std::string TrimAtNull(std::string_view text) {
    const size_t at = text.find('\0');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string FileTitleOf(std::string_view path) {
    if (path.empty())
        return {};
    // The extension is cut before the folder, and only the last dot counts: "C:\data\house.v2.txt"
    // gives "house.v2".
    const size_t dot = path.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? path : path.substr(0, dot);
    const size_t sep = stem.find_last_of("\\/");
    return std::string(sep == std::string_view::npos ? stem : stem.substr(sep + 1));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below might never end.
    if (from.empty())
        return text;
    // The search resumes behind the inserted text; otherwise replacing "a" by "aa" would find its
    // own output forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

size_t detail::characterLength(std::string_view s, size_t i) {
    if (i >= s.size())
        return 1;
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 starts a two-byte character, 0xE2 a three-byte one.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Capped at what remains, so a character cut off at the end of the text does not reach past
    // it.
    return std::min(n, s.size() - i);
}

std::int16_t CheckIndexInFile(const Services &services, std::int16_t value, std::int16_t low,
                              std::int16_t high, const std::string &fileName, const std::string &lineText,
                              std::int16_t lineNumber) {
    if (low <= value && value <= high)
        return vb::vbTrue;
    // During the automatic calculation no question is put; the caller learns of the bad index only
    // from the return value.
    if (services.autoCalcActive() != 0)
        return vb::vbFalse;
    const std::string limit = value < low ? " and cant be less then " + std::to_string(low)
                                          : " and cant be greater then " + std::to_string(high);
    const std::string text = "You have wrong index in the file \"" + fileName + "\"\r\n on row " +
                             std::to_string(lineNumber) + " ( " + lineText + " )\r\n it is " +
                             std::to_string(value) + limit + "\r\nDo you whant to end the program?";
    if (services.ask(text, MsgButtons::YesNo, MsgIcon::None, "Error in conversion") == MsgResult::Yes)
        services.control().endProgramNow();
    // Reached after any answer but Yes, so the caller must still handle the rejected index.
    return vb::vbFalse;
}

void ShowMessageMaybeEnd(const Services &services, std::int32_t flag, const std::string &text) {
    // The text is shown before the flag is looked at, so the user is told the reason before the
    // program ends.
    services.tell(text);
    if (flag == 1)
        services.control().endProgramNow();
}

} // namespace qel
