#pragma once
// The legend styles of one report-diagram file: named styles with a font, a text layout, a place on the
// chart and a rectangle for a place of its own, one of them the present style. Entry 0 is the working copy
// of the style being edited; styles are entries 1..Count.
#include "common/chart_model.h"
#include "common/prompt.h"
#include "reports/chart_file_reader.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel::reports {

struct LegendStyle {
    std::int32_t BackgroundColor = 0; // &HBBGGRR
    std::int32_t Background = 0;      // non-zero: the legend's backdrop is filled
    std::string Name;
    std::string FontName;
    float Fontsize = 0;
    std::int32_t FontEffekt = 0; // bit 256 strike-through, bit 512 underline
    std::int32_t FontColor = 0;
    std::int32_t FontStyle = 0; // bit 1 bold, bit 2 italic
    std::int32_t HorzAlignment = 0;
    std::int32_t Orientation = 0;
    std::int32_t VertAlignment = 0;
    std::int32_t WordWrap = 0;
    std::int32_t LocationType = 0;
    std::array<float, 4> Scales{}; // minimum X, minimum Y, maximum X, maximum Y
};

// The choice lists of the legend editor, in order; a stored value is the position in its list.
const std::vector<std::string> &legendHorzAlignmentTexts();
const std::vector<std::string> &legendOrientationTexts();
const std::vector<std::string> &legendVertAlignmentTexts();
const std::vector<std::string> &legendLocationTypeTexts();
// The chart control's value of a stored choice; nothing for a value outside its list.
std::optional<int> legendHorzAlignmentToChart(int stored);
std::optional<int> legendOrientationToChart(int stored);
std::optional<int> legendVertAlignmentToChart(int stored);
std::optional<int> legendLocationTypeToChart(int stored);

// The legend editor's controls, as values.
struct LegendEditor {
    std::vector<std::string> horzAlignmentList, orientationList, vertAlignmentList, locationTypeList;
    int horzAlignment = -1, orientation = -1, vertAlignment = -1, locationType = -1;
    std::string styleName, fontName, fontSize;
    std::array<std::string, 4> scal;
    bool wordWrap = false, fontBold = false, fontItalic = false, strikethrough = false, underline = false;
    bool definitionVisible = false;
    bool subLegendVisible = false, addLegendVisible = false;
    std::array<std::vector<std::string>, 2> legendList;
    std::array<int, 2> legendListIndex{-1, -1};
};

class Legends {
public:
    // Styles 1..kMaxStyles; the entries reach one further.
    static constexpr int kMaxStyles = 64;
    static constexpr int kEntries = 66;

    Legends();

    int Count = 1;
    int Present = 1;
    int Change = 0;

    // The style of a property index: 1..64 as given; missing, 0 or less, or 65 and more stand for the
    // present style (or style 1 when that is outside 1..64). The corrected index is written back.
    void ChckIndex(std::optional<int> &index) const;
    LegendStyle &style(std::optional<int> &index);
    LegendStyle &style(int index);
    // Any entry 0..65, as the copy, edit and apply operations address them; vb::SubscriptOutOfRange
    // outside.
    LegendStyle &entry(int index);
    const LegendStyle &entry(int index) const;

    // Makes the first style of that name (case counting) the present one, else style 1.
    void SetPresent(const std::string &legendName);

    // Editor binding.
    void SetSelectebly(LegendEditor &form) const;
    void ViewData(LegendEditor &form) const;
    void ListAll(LegendEditor &form, int index) const;
    void ViewToEdit(LegendEditor &form, int startObject);
    void GetDataFromEdit(const LegendEditor &form, int startObject);
    void SetNewValue(LegendEditor &form);
    // Deletes style index; the only style is kept with the message "You cant delete the last legend!".
    void SubItem(int index, Prompt &prompt);
    void Copyitem(int fromL, int toL);
    // Appends a copy of the present style as "Legend nr <Count>"; beyond 64 styles nothing is added and
    // false is returned.
    bool Additem(LegendEditor &form);

    // The style (the present one when none is given) onto the chart's legend.
    void SetToChart(ChartModel &chart, std::optional<int> startObject = std::nullopt) const;

    // The record as UTF-8 lines, the separator between fields.
    void Save(std::vector<std::string> &lines) const;
    // Reads the record from a reader that holds the file. A style count outside 0..64 is refused with
    // ChartFileError before anything changes, and so is a present style outside 0..64; a missing number
    // reads 0.
    void load(FileReader &reader, char splitsign = kSplitSign);

private:
    std::array<LegendStyle, kEntries> styles_;
};

} // namespace qel::reports
