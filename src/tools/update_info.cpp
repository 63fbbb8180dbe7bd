/*
 * Turns the bytes of a fetched information file into a release and tells whether it is newer than
 * the program's own. parseUpdateInfo gives either a release or an error text, never both, and
 * isNewer compares the result with programRelease. The address and the updater's path come from
 * stored settings with defaults; the fetching itself is left to the caller.
 */
#include "tools/update_info.h"

#include "platform/registry_store.h"

#include <charconv>
#include <vector>

namespace qel::tools {

namespace {

std::string_view valueOf(std::string_view line) {
    const auto eq = line.find('=');
    return eq == std::string_view::npos ? line : line.substr(eq + 1);
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::int16_t> wholeNumber(std::string_view text) {
    text = trimBlanks(text);
    // from_chars accepts neither a leading plus nor leading blanks, so both are removed first. It
    // must then use up the whole text: "+14" gives 14, while "14b", "14.0" and 40000 are refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

Release programRelease() {
    return {2012, 14, 3, "2016 Juni 16"};
}

UpdateInfoRead parseUpdateInfo(std::string_view bytes) {
    if (bytes.size() > kUpdateInfoLimit)
        return {std::nullopt, "The information file is too large."};
    if (bytes.find('\0') != std::string_view::npos)
        return {std::nullopt, "The information file is not a text file."};
    // Only CR and CR LF end a line of this file; a lone LF stays in the line.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Text after the fifth line is ignored. The fifth line may lack a line end, but a file that
    // stops right after the fourth line's CR has only four lines and is refused.
    while (start < bytes.size() && lines.size() < 5) {
        auto cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            start = bytes.size();
            break;
        }
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    if (lines.size() < 5)
        return {std::nullopt, "The information file ends before its fifth line."};
    Release r;
    const char *names[3] = {"version", "edition", "revision"};
    std::int16_t *fields[3] = {&r.version, &r.edition, &r.revision};
    for (int i = 0; i < 3; ++i) {
        auto n = wholeNumber(valueOf(lines[1 + i]));
        if (!n)
            return {std::nullopt, std::string("The information file has no whole number for the ") +
                                      names[i] + " on line " + std::to_string(2 + i) + "."};
        *fields[i] = *n;
    }
    r.date = std::string(trimBlanks(valueOf(lines[4])));
    return {r, {}};
}

bool isNewer(const Release &a, const Release &p) {
    // A later field counts only when the earlier ones are equal: 2013.0.0 is newer than 2012.14.3.
    // Equal releases give false.
    if (a.version != p.version)
        return a.version > p.version;
    if (a.edition != p.edition)
        return a.edition > p.edition;
    return a.revision > p.revision;
}

UpdateSettings readUpdateSettings(const plat::RegistryStore &store, const std::string &programFolder) {
    UpdateSettings s{store.readString(kUpdateSettingsKey, "Host"),
                     store.readString(kUpdateSettingsKey, "Updater")};
    if (s.host.empty())
        s.host = "www.kelvaro.se";
    if (s.updater.empty())
        s.updater = programFolder + "/update";
    return s;
}

std::string updateAddress(const std::string &host) {
    return "http://" + host + "/Program/2012/Infofile2012.txt";
}

std::int32_t HourRes(int month, int day, int hour) {
    // Day and hour stay below 100, so the parts cannot overlap: month 3, day 7, hour 15 give
    // 30715.
    return month * 10000 + day * 100 + hour;
}

} // namespace qel::tools
