/*
 * Stands in for the program around the climate code and builds its binary input files. A test
 * fills the host's maps and its queue of answers, runs the code, and then reads the public lists
 * and counters the host has filled. Bytes appends values one after another, clmHeader and clmBody
 * chain those appends into whole records, and writeFile puts the result on disk. The order of the
 * appends is the file format, so moving one shifts all that follows.
 */
#pragma once
// A host that records what the climate code asks, and little-endian fixture writers that follow the file
// layouts on their own (they share no code with the readers).
#include "climate/climat_info.h"
#include "climate/climate_host.h"
#include "support/test_env.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace climtest {

// One call of message(), kept in the order the calls came.
struct Shown {
    std::string text;
    qel::ClimateIcon icon;
    std::string title;
};

class TestHost : public qel::ClimateHost {
public:
    // The body reads root_ because root has been moved from by then. Folders are only named here,
    // not created; writeFile makes them when a test needs them. The three library entries share
    // one folder, and file names start out empty until a test or the code under test sets them.
    explicit TestHost(std::filesystem::path root) : root_(std::move(root)) {
        dirs["Climate"] = (root_ / "Climate").string();
        dirs["ClimateKLM"] = (root_ / "Climate" / "klm").string();
        dirs["Program"] = root_.string();
        for (const char *e : {"Energy", "Ashrae", "AverageYear"})
            dirs[e] = (root_ / "Climate" / "InfoFiles").string();
    }

    std::vector<Shown> messages;
    // std::less<> lets find() take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> dirs;
    std::map<std::string, std::string, std::less<>> fileNames;
    std::deque<std::optional<std::string>> choices; // answers of the climate-file finder
    std::vector<std::string> choiceKeys;
    std::vector<std::string> statuses;
    qel::ClimatInfoClass info;
    bool starting = false;
    int noStatisticsMenu = 0;
    std::vector<bool> humidityMenu;

    // Returns the number itself in brackets, 1438 as "<1438>", so a test sees which text was asked
    // for without a language file.
    std::string Strings(int n) override { return "<" + std::to_string(n) + ">"; }
    void message(const std::string &text, qel::ClimateIcon icon, const std::string &title) override {
        messages.push_back({text, icon, title});
    }
    std::string folderDir(std::string_view entry) override {
        // find() and not operator[]: asking for an unknown entry gives an empty text and must not
        // add the entry to the map.
        auto it = dirs.find(entry);
        return it == dirs.end() ? std::string() : it->second;
    }
    void setFolderDir(std::string_view entry, const std::string &dir) override {
        dirs[std::string(entry)] = dir;
    }
    std::string folderFileName(std::string_view entry) override {
        auto it = fileNames.find(entry);
        return it == fileNames.end() ? std::string() : it->second;
    }
    void setFolderFileName(std::string_view entry, const std::string &name) override {
        fileNames[std::string(entry)] = name;
    }
    std::string dataRoot() override { return root_.string(); }
    // The host keeps ownership, so it must outlive whoever holds this pointer.
    qel::ClimatInfoClass *climatInfo() override { return &info; }
    std::optional<std::string> openLibraryFile(std::string_view entry, const std::string &) override {
        // Looks the folder and name up at the time of the call, so names set during the load
        // count. Only a path is returned; the file is not opened.
        auto p = std::filesystem::path(folderDir(entry)) / folderFileName(entry);
        if (!std::filesystem::exists(p))
            return std::nullopt;
        return p.string();
    }
    std::optional<std::string> chooseClimateFile(const std::string &key, const std::string &) override {
        // The key is kept before the queue is looked at, so a request without a prepared answer is
        // recorded too.
        choiceKeys.push_back(key);
        if (choices.empty())
            return std::nullopt;
        // Each answer serves one request. A queued nullopt and an empty queue both mean that no
        // file was chosen.
        auto c = choices.front();
        choices.pop_front();
        return c;
    }
    bool programStarting() override { return starting; }
    void startupStatus(const std::string &text) override { statuses.push_back(text); }
    void climateMenuNoStatistics() override { ++noStatisticsMenu; }
    void climateMenuHumidity(bool visible) override { humidityMenu.push_back(visible); }

    const std::filesystem::path &root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Little-endian values appended to a byte string.
struct Bytes {
    std::string data;
    Bytes &i16(int v) {
        // Going through the unsigned type keeps the shift below free of sign bits: -200 is 0xFF38
        // and is written as 38 FF.
        auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        data += static_cast<char>(u & 0xFF);
        data += static_cast<char>(u >> 8);
        return *this;
    }
    Bytes &i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            data += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes &f32(float v) {
        std::uint32_t u;
        // Copies the bit pattern; a cast would store the rounded number instead. 1.0f is
        // 0x3F800000 and is written as 00 00 80 3F.
        std::memcpy(&u, &v, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    Bytes &f64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i)
            data += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    // A string field: 2-byte codes ended by 0; å ä ö Å Ä Ö as 26..31 (ASCII text otherwise).
    Bytes &str(const std::u32string &text) {
        for (char32_t c : text) {
            int code = static_cast<int>(c);
            // The position in this array gives the code, so its order is part of the format: Å is
            // number 3 and becomes 29.
            const char32_t sw[] = {U'å', U'ä', U'ö', U'Å', U'Ä', U'Ö'};
            for (int k = 0; k < 6; ++k)
                if (c == sw[k])
                    code = 26 + k;
            i16(code);
        }
        // Written for an empty text as well, which is then just two zero bytes.
        return i16(0);
    }
};

inline void writeFile(const std::filesystem::path &p, const std::string &bytes) {
    // Lets a test write into Climate/InfoFiles under a new folder without preparing it.
    std::filesystem::create_directories(p.parent_path());
    qeltest::writeAll(p, bytes);
}

// A climate header record (the layout of the project climate's header).
inline Bytes clmHeader(const std::u32string &id, float lat, float lon, float mean, const std::u32string &site,
                       float humidity = 0.3f, int siteArea = 0) {
    Bytes b;
    b.str(id).f32(lat).f32(lon).f32(mean).str(site).str(U"Synthetic test climate");
    // The humidity stands between two fields fixed at -1, so a reader that is one field off gets
    // -1 instead.
    b.i16(0).f32(-1.0f).f32(humidity).f32(-1.0f);
    b.i32(0).i32(0).i32(0);
    b.i16(siteArea);
    b.i16(0).i16(0).i16(0).i16(0);
    for (int i = 0; i < 5; ++i)
        b.str(U"x");
    return b;
}

// A climate body: header values, hour counts (day then night, levels 1..5, per class), 41 rows of four
// tenths (day max, day min, night max, night min), marker X, sun table 2, marker Y. hours(d, k, c).
template <typename HoursFn, typename SunFn>
Bytes clmBody(HoursFn hours, SunFn sun, int X = 1111, int Y = 2222) {
    Bytes b;
    b.i32(7).i32(-8);
    // The class is the outermost loop and the level the innermost: 201 classes x 2 day parts x 5
    // levels make 2010 counts.
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 5; ++k)
                b.i16(hours(d, k, c));
    // Row 0 holds 30.0, -20.0, 25.0 and -25.0 °C as tenths. The columns differ in value and
    // direction, so a swapped pair shows.
    for (int row = 0; row <= 40; ++row) {
        b.i16(300 - row);  // column 1
        b.i16(-200 + row); // column 3
        b.i16(250 - row);  // column 2
        b.i16(-250 + row); // column 4
    }
    b.i16(X);
    // 2 x 5 x 9 = 90 floats between the two markers.
    for (int a = 1; a <= 2; ++a)
        for (int dir = 0; dir <= 4; ++dir)
            for (int c = -4; c <= 4; ++c)
                b.f32(sun(a, dir, c));
    b.i16(Y);
    return b;
}

inline int defaultHours(int d, int k, int c) {
    // Level k has all its hours in the one class 10k, level 3 in class 30. Day and night add up to
    // 3650 + 5110 = 8760, the hours of a year.
    return c == 10 * k ? (d == 1 ? 3650 : 5110) : 0;
}
inline float sunValue(int table, int a, int dir, int c) {
    // Each index has its own decimal place, so a wrong value tells which index was mixed up: table
    // 2, a 1, dir 3, c -4 gives 2126.
    return static_cast<float>(table * 1000 + a * 100 + dir * 10 + c);
}

} // namespace climtest
