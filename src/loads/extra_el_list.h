#pragma once
// The extra electricity users (ExtraEl): a list of electrical loads that no other input covers, each a
// line with a description, a number of units, an operating time and an input type from which the line's
// power follows. The dialog edits a working copy shown five rows at a time; OK stores it only when
// something differs, and then marks the project changed and recalculates.
#include "common/services.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

struct ExtraElLine {
    std::string Beskriv;
    float Antal = 1;       // units
    float Drifttid = 8760; // h per year
    std::int16_t typ = 0;  // 0 kW per unit, 1 kW per unit and a factor, 2 a fan: Pa, m³/s, efficiency %
    float Data_1 = 0;
    float Data_2 = 0;
    float Data_3 = 0;
    float Effekt = 0; // kW
    bool operator==(const ExtraElLine &) const = default;
};

// The power of a line by its type, kW, cut to three decimals; a type outside 0..2 keeps its power.
float ExtraElPower(const ExtraElLine &line);
// The yearly energy of a line, MWh.
inline float ExtraElEnergy(const ExtraElLine &line) {
    return line.Effekt * line.Drifttid / 1000;
}

class ExtraElHost {
public:
    virtual ~ExtraElHost() = default;
    virtual std::vector<ExtraElLine> storedLines() = 0;
    virtual void storeLines(const std::vector<ExtraElLine> &lines) = 0;
    virtual void StampDateTime() = 0;
    // One run without recomputing the solar gains, then the supply energy balance.
    virtual void runCalculation() = 0;
    virtual void message(const std::string &text) = 0;
    virtual std::string text(int n) = 0;
};

class ExtraElList {
public:
    static constexpr int kRows = 5;
    static constexpr int kStoredSlots = 101; // what a project holds
    static constexpr int kMostLines = 254;   // appending stops here

    // services: the machine's decimal sign of the totals and what reading a typed number asks.
    ExtraElList(ExtraElHost &host, const Services &services) : host_(host), services_(services) {}

    void open();

    std::vector<ExtraElLine> lines; // the working copy
    int scroll = 0;                 // the line shown on row 0
    std::int16_t Act_Index = -1;    // the current row, -1 until a row had the focus
    std::int16_t Act_Rad = 0;       // the current line
    std::int16_t Act_Field = 0;
    bool Act_Remove = false;

    int scrollMax() const { return lines.size() >= 6 ? static_cast<int>(lines.size()) - kRows : 0; }
    bool scrollVisible() const { return lines.size() >= 6; }
    bool removeVisible() const { return lines.size() >= 6; }
    // Shown on row r: the line, nothing below the list's end.
    const ExtraElLine *shown(int r) const;
    std::string countText() const;
    std::string totalsText() const;

    // A row gets the focus: it becomes current, and on the last row at the end of the list, or on the
    // first row below a short list, a line is appended.
    void pradd(int row);
    // A value typed into a row: field 1 description, 2 units, 3 operating time, 5..7 data 1..3.
    void setField(int row, int field, const std::string &text);
    void setType(int row, std::int16_t type);
    void setScroll(int position);
    // The remove button: the current line goes. Nothing without a current line or below six lines.
    void remov_Click();
    // The delete command of the main window: the current line goes; nothing without one or on an empty list.
    void Tabort_Click();
    // OK: true when the dialog closes. More lines than a project holds are refused with a message.
    bool ok_Click();

private:
    void applyScrollRule();
    void recompute();
    ExtraElHost &host_;
    Services services_;
};

} // namespace qel
