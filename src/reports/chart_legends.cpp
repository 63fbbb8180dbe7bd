#include "reports/chart_legends.h"

#include "common/number_input.h"
#include "platform/vb.h"
#include "reports/chart_record_text.h"

namespace qel::reports {

namespace {

const std::vector<int> kHorzToChart{2, 3, 4, 0, 1};
const std::vector<int> kOrientationToChart{3, 0, 2, 1};
const std::vector<int> kVertToChart{1, 2, 0};
const std::vector<int> kLocationToChart{6, 5, 7, 8, 3, 4, 1, 0, 2};

std::optional<int> toChart(const std::vector<int> &table, int stored) {
    if (stored < 0 || stored >= static_cast<int>(table.size()))
        return std::nullopt;
    return table[static_cast<std::size_t>(stored)];
}

int listIndex(int stored, const std::vector<std::string> &list) {
    return stored >= 0 && stored < static_cast<int>(list.size()) ? stored : -1;
}

} // namespace

const std::vector<std::string> &legendHorzAlignmentTexts() {
    static const std::vector<std::string> texts{"Horizontal Alignment Center", "Horizontal Alignment Fill",
                                                "Horizontal Alignment Flush", "Horizontal Alignment Left",
                                                "Horizontal Alignment Right"};
    return texts;
}
const std::vector<std::string> &legendOrientationTexts() {
    static const std::vector<std::string> texts{"Orientation Down", "Orientation Horizontal",
                                                "Orientation Up", "Orientation Vertical"};
    return texts;
}
const std::vector<std::string> &legendVertAlignmentTexts() {
    static const std::vector<std::string> texts{"Vertical Alignment Bottom", "Vertical Alignment Center",
                                                "Vertical Alignment Top"};
    return texts;
}
const std::vector<std::string> &legendLocationTypeTexts() {
    static const std::vector<std::string> texts{
        "Location Type Bottom", "Location Type Bottom Left", "Location Type Bottom Right",
        "Location Type Custom", "Location Type Left",        "Location Type Right",
        "Location Type Top",    "Location Type Top Left",    "Location Type Top Right"};
    return texts;
}
std::optional<int> legendHorzAlignmentToChart(int stored) {
    return toChart(kHorzToChart, stored);
}
std::optional<int> legendOrientationToChart(int stored) {
    return toChart(kOrientationToChart, stored);
}
std::optional<int> legendVertAlignmentToChart(int stored) {
    return toChart(kVertToChart, stored);
}
std::optional<int> legendLocationTypeToChart(int stored) {
    return toChart(kLocationToChart, stored);
}

Legends::Legends() {
    for (int i : {0, 1}) {
        LegendStyle &s = styles_[static_cast<std::size_t>(i)];
        s.Name = "Standard";
        s.FontName = "Arial";
        s.Fontsize = 14;
        s.Scales = {0, 0, 6000, 2000};
    }
}

void Legends::ChckIndex(std::optional<int> &index) const {
    if (!index)
        index = Present;
    if (*index <= 0 || *index >= kMaxStyles + 1)
        index = Present >= 1 && Present <= kMaxStyles ? Present : 1;
}

LegendStyle &Legends::style(std::optional<int> &index) {
    ChckIndex(index);
    return entry(*index);
}

LegendStyle &Legends::style(int index) {
    std::optional<int> i = index;
    return style(i);
}

LegendStyle &Legends::entry(int index) {
    if (index < 0 || index >= kEntries)
        throw vb::SubscriptOutOfRange();
    return styles_[static_cast<std::size_t>(index)];
}

const LegendStyle &Legends::entry(int index) const {
    if (index < 0 || index >= kEntries)
        throw vb::SubscriptOutOfRange();
    return styles_[static_cast<std::size_t>(index)];
}

void Legends::SetPresent(const std::string &legendName) {
    for (int i = 1; i <= Count && i < kEntries; ++i) {
        if (styles_[static_cast<std::size_t>(i)].Name == legendName) {
            Present = i;
            return;
        }
    }
    Present = 1;
}

void Legends::SetSelectebly(LegendEditor &form) const {
    form.horzAlignmentList = legendHorzAlignmentTexts();
    form.orientationList = legendOrientationTexts();
    form.vertAlignmentList = legendVertAlignmentTexts();
    form.locationTypeList = legendLocationTypeTexts();
}

void Legends::ViewData(LegendEditor &form) const {
    form.subLegendVisible = Count > 1;
    form.addLegendVisible = Count < kMaxStyles;
}

void Legends::ListAll(LegendEditor &form, int index) const {
    auto &list = form.legendList.at(static_cast<std::size_t>(index));
    list.clear();
    for (int i = 1; i <= Count && i < kEntries; ++i)
        list.push_back(styles_[static_cast<std::size_t>(i)].Name);
    if (Count < 1)
        list.push_back("Standard");
    form.legendListIndex[static_cast<std::size_t>(index)] = 0;
}

void Legends::ViewToEdit(LegendEditor &form, int startObject) {
    Copyitem(startObject, 0);
    const LegendStyle &s = entry(0);
    form.styleName = s.Name;
    form.horzAlignment = listIndex(s.HorzAlignment, form.horzAlignmentList);
    form.orientation = listIndex(s.Orientation, form.orientationList);
    form.vertAlignment = listIndex(s.VertAlignment, form.vertAlignmentList);
    form.locationType = listIndex(s.LocationType, form.locationTypeList);
    form.wordWrap = s.WordWrap != 0;
    form.definitionVisible = true;
    for (std::size_t k = 0; k < 4; ++k)
        form.scal[k] = fixedOneDecimal(s.Scales[k]);
    form.fontName = s.FontName;
    form.fontSize = fixedOneDecimal(s.Fontsize);
    form.fontBold = (s.FontStyle & 1) != 0;
    form.fontItalic = (s.FontStyle & 2) != 0;
    form.strikethrough = (s.FontEffekt & 256) != 0;
    form.underline = (s.FontEffekt & 512) != 0;
}

void Legends::GetDataFromEdit(const LegendEditor &form, int startObject) {
    LegendStyle &s = entry(startObject);
    s.Name = form.styleName;
    s.HorzAlignment = form.horzAlignment;
    s.Orientation = form.orientation;
    s.VertAlignment = form.vertAlignment;
    s.LocationType = form.locationType;
    s.WordWrap = form.wordWrap ? 1 : 0;
    for (std::size_t k = 0; k < 4; ++k)
        s.Scales[k] = vb::toSingle(FileReader::number(form.scal[k]));
    s.FontName = form.fontName;
    s.Fontsize = vb::toSingle(FileReader::number(form.fontSize));
    s.FontStyle = (form.fontBold ? 1 : 0) + (form.fontItalic ? 2 : 0);
    s.FontEffekt = (form.strikethrough ? 256 : 0) + (form.underline ? 512 : 0);
}

void Legends::SetNewValue(LegendEditor &form) {
    style(Present).Name = form.styleName;
    form.definitionVisible = false;
}

void Legends::SubItem(int index, Prompt &prompt) {
    if (index <= 0 || index > Count)
        return;
    if (Count <= 1) {
        prompt.messageBox("You cant delete the last legend!");
        return;
    }
    for (int i = index; i < Count; ++i)
        Copyitem(i + 1, i);
    --Count;
    Present = index;
}

void Legends::Copyitem(int fromL, int toL) {
    const LegendStyle &from = entry(fromL);
    LegendStyle &to = entry(toL);
    // The backdrop belongs to the entry, not to the style being copied.
    const auto background = to.Background;
    const auto backgroundColor = to.BackgroundColor;
    to = from;
    to.Background = background;
    to.BackgroundColor = backgroundColor;
}

bool Legends::Additem(LegendEditor &form) {
    if (Count >= kMaxStyles)
        return false;
    ++Count;
    Copyitem(Present, Count);
    entry(Count).Name = "Legend nr " + std::to_string(Count);
    Present = Count;
    ListAll(form, 0);
    ListAll(form, 1);
    form.legendListIndex = {Count - 1, Count - 1};
    return true;
}

void Legends::SetToChart(ChartModel &chart, std::optional<int> startObject) const {
    const LegendStyle &s = entry(startObject.value_or(Present));
    chart.showLegend = true;
    ChartLegend &legend = chart.legend;
    legend.font.name = s.FontName;
    legend.font.size = s.Fontsize;
    legend.font.effect = static_cast<std::int16_t>(s.FontEffekt);
    legend.font.style = static_cast<std::int16_t>(s.FontStyle);
    if (auto v = legendHorzAlignmentToChart(s.HorzAlignment))
        legend.horzAlignment = *v;
    if (auto v = legendOrientationToChart(s.Orientation))
        legend.orientation = *v;
    if (auto v = legendVertAlignmentToChart(s.VertAlignment))
        legend.vertAlignment = *v;
    legend.wordWrap = s.WordWrap != 0;
    if (auto v = legendLocationTypeToChart(s.LocationType)) {
        chart.legendLocation = *v;
        // The rectangle is the place of a legend placed by the user: "Location Type Custom".
        if (*v == 8)
            legend.rect = {s.Scales[0], s.Scales[1], s.Scales[2], s.Scales[3]};
    }
    legend.font.color = Colorit(s.FontColor);
    legend.filled = s.Background != 0;
    if (legend.filled)
        legend.fillColor = Colorit(s.BackgroundColor);
}

void Legends::Save(std::vector<std::string> &lines) const {
    lines.push_back(recordLine("NrOfLegend", {std::to_string(Count)}));
    lines.push_back(recordLine("PresentLegend", {std::to_string(Present)}));
    for (int i = 1; i <= Count && i <= kMaxStyles; ++i) {
        const LegendStyle &s = styles_[static_cast<std::size_t>(i)];
        lines.push_back(recordLine(FileReader::ArrayStr("Name", i), {s.Name}));
        lines.push_back(
            recordLine(FileReader::ArrayStr("HorzAlignment", i), {std::to_string(s.HorzAlignment)}));
        lines.push_back(recordLine(FileReader::ArrayStr("Orientation", i), {std::to_string(s.Orientation)}));
        lines.push_back(
            recordLine(FileReader::ArrayStr("VertAlignment", i), {std::to_string(s.VertAlignment)}));
        lines.push_back(recordLine(FileReader::ArrayStr("WordWrap", i), {std::to_string(s.WordWrap)}));
        lines.push_back(
            recordLine(FileReader::ArrayStr("LocationType", i), {std::to_string(s.LocationType)}));
        lines.push_back(recordLine(FileReader::ArrayStr("Font", i),
                                   {s.FontName, singleText(s.Fontsize), std::to_string(s.FontEffekt),
                                    std::to_string(s.FontColor), std::to_string(s.FontStyle)}));
        lines.push_back(
            recordLine(FileReader::ArrayStr("Scale", i), {singleText(s.Scales[0]), singleText(s.Scales[1]),
                                                          singleText(s.Scales[2]), singleText(s.Scales[3])}));
    }
}

void Legends::load(FileReader &reader, char splitsign) {
    const int count = vb::CInt(FileReader::number(reader.ReadStr("NrOfLegend", splitsign)));
    const int present = vb::CInt(FileReader::number(reader.ReadStr("PresentLegend", splitsign)));
    if (count < 0 || count > kMaxStyles)
        throw ChartFileError("The file holds " + std::to_string(count) + " legends; at most " +
                             std::to_string(kMaxStyles) + " can be read.");
    // The present style is applied to charts without the index rule, so it must name an entry.
    if (present < 0 || present > kMaxStyles)
        throw ChartFileError("The file's present legend " + std::to_string(present) +
                             " is not one of its legends.");
    // Read into a copy first, so that a value that does not convert leaves every style as it was.
    auto styles = styles_;
    auto readLong = [&](const char *key, int i) {
        return vb::CLng(FileReader::number(reader.ReadStrA(key, i, splitsign)));
    };
    for (int i = 1; i <= count; ++i) {
        LegendStyle &s = styles[static_cast<std::size_t>(i)];
        s.Name = reader.ReadStrA("Name", i, splitsign);
        s.HorzAlignment = readLong("HorzAlignment", i);
        s.Orientation = readLong("Orientation", i);
        s.VertAlignment = readLong("VertAlignment", i);
        s.WordWrap = readLong("WordWrap", i);
        s.LocationType = readLong("LocationType", i);
        const RecordFont font = reader.GetData_Font(FileReader::ArrayStr("Font", i), splitsign);
        s.FontName = font.name;
        s.Fontsize = vb::toSingle(font.size);
        s.FontEffekt = vb::CLng(font.effect);
        s.FontColor = vb::CLng(font.color);
        s.FontStyle = vb::CLng(font.style);
        if (auto scale = reader.GetData_Scale("Scale", i, splitsign))
            for (std::size_t k = 0; k < 4; ++k)
                s.Scales[k] = vb::toSingle((*scale)[k]);
    }
    styles_ = styles;
    Count = count;
    Present = present;
    Change = 0;
}

} // namespace qel::reports
