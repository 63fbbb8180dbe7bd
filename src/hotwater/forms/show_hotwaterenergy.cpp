#include "hotwater/forms/show_hotwaterenergy.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/prompt.h"
#include "hotwater/forms/hot_water_controls.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/qt_convert.h"
#include "ui_show_hotwaterenergy.h"

namespace qel {

namespace {

// Twips. Each row holds a header, a unit and 27 cells: year part, then week part, then day part.
constexpr double kHeaderLeft = 120, kHeaderWidth = 1500, kUnitWidth = 700, kCellWidth = 560, kRowHeight = 300;
constexpr double kCellsLeft = kHeaderLeft + kHeaderWidth + kUnitWidth;
constexpr double kTop = 900; // the first row, below the three rows of heads

struct Scheme {
    RgbColor back, text;
};
Scheme schemeColours(int scheme, int yearPart) {
    // Each year-part block has its own shade; scheme 2 marks the derived rows.
    static constexpr RgbColor first[3] = {rgbColor(255, 255, 224), rgbColor(224, 240, 255),
                                          rgbColor(255, 232, 224)};
    static constexpr RgbColor second[3] = {rgbColor(240, 240, 192), rgbColor(192, 224, 255),
                                           rgbColor(255, 208, 192)};
    return {scheme == 2 ? second[yearPart] : first[yearPart], kBlack};
}

} // namespace

ShowHotwaterenergy::ShowHotwaterenergy(State &) : Form("ShowHotwaterenergy") {
    ui_ = std::make_unique<Ui::ShowHotwaterenergy>();
    ui_->setupUi(this);
    using plat::Label;
    const char *years[] = {"Hela året", "Vinter", "Sommar"};
    const char *weeks[] = {"Medel", "Helg", "Vardag"};
    const char *days[] = {"Dygn", "Dagtid", "Nattid"};
    // One head over each block of 9, 3 and 1 cells.
    superHead_ = plat::addGrid<Label>(
        *this, "SuperHead", {1, 3, kCellsLeft, 0, 9 * kCellWidth, 0, 9 * kCellWidth, 2 * kRowHeight - 30},
        {.setup = [](Label &head, int, int) { head.setWordWrap(true); }});
    yearHead_ = plat::addGrid<Label>(
        *this, "YearHead",
        {1, 3, kCellsLeft, 2 * kRowHeight - 20, 9 * kCellWidth, 0, 9 * kCellWidth, kRowHeight - 20},
        {.setup = [&](Label &head, int, int y) { head.setCaption(QString::fromUtf8(years[y])); }});
    weekHead_ = plat::addGrid<Label>(
        *this, "WeekHead",
        {1, 9, kCellsLeft, 2 * kRowHeight + 280, 3 * kCellWidth, 0, 3 * kCellWidth, kRowHeight - 20},
        {.setup = [&](Label &head, int, int w) { head.setCaption(QString::fromUtf8(weeks[w % 3])); }});
    plat::addGrid<Label>(
        *this, "DayHead", {1, 27, kCellsLeft, kTop - 20, kCellWidth, 0, kCellWidth, kRowHeight - 20},
        {.setup = [&](Label &head, int, int d) { head.setCaption(QString::fromUtf8(days[d % 3])); }});
    descrp_ = plat::addGrid<Label>(
        *this, "Descrp",
        {10, 1, kHeaderLeft, kTop + kRowHeight, 0, kRowHeight, kHeaderWidth, kRowHeight - 20});
    sort_ = plat::addGrid<Label>(
        *this, "Sort",
        {10, 1, kHeaderLeft + kHeaderWidth, kTop + kRowHeight, 0, kRowHeight, kUnitWidth, kRowHeight - 20});
    data_ = plat::addGrid<Label>(
        *this, "Data",
        {10, 27, kCellsLeft, kTop + kRowHeight, kCellWidth, kRowHeight, kCellWidth - 20, kRowHeight - 20});
}

ShowHotwaterenergy::~ShowHotwaterenergy() = default;

plat::Label *ShowHotwaterenergy::cell(int y, int w, int d, int row) {
    return data_.at(static_cast<size_t>(row * 27 + y * 9 + w * 3 + d));
}

void ShowHotwaterenergy::Color3D() {
    for (int y = 0; y < 3; ++y) {
        const Scheme s = schemeColours(1, y);
        setBackColor(*yearHead_.at(static_cast<size_t>(y)), s.back);
        for (int w = 0; w < 3; ++w)
            setBackColor(*weekHead_.at(static_cast<size_t>(y * 3 + w)), s.back);
    }
}

void ShowHotwaterenergy::ClearRows() {
    for (int y = 0; y < 3; ++y)
        superHead_.at(static_cast<size_t>(y))->setCaption({});
    for (int row = 0; row < 10; ++row) {
        descrp_.at(static_cast<size_t>(row))->setVisible(false);
        sort_.at(static_cast<size_t>(row))->setVisible(false);
        for (int i = 0; i < 27; ++i)
            data_.at(static_cast<size_t>(row * 27 + i))->setVisible(false);
    }
}

void ShowHotwaterenergy::SuperHead(int i, const std::string &caption) {
    superHead_.at(static_cast<size_t>(i))->setCaption(plat::toQString(caption));
}

namespace {
void showIn(plat::Label &label, int scheme, int yearPart, const std::string &text) {
    if (scheme == 1 || scheme == 2) {
        const Scheme s = schemeColours(scheme, yearPart);
        setBackColor(label, s.back);
        setForeColor(label, s.text);
    }
    label.setCaption(plat::toQString(text));
    label.setVisible(true);
}
} // namespace

void ShowHotwaterenergy::SetHead(int row, int scheme, const std::string &text) {
    if (row < 0 || row >= 10) {
        currentPrompt().messageBox("Cant access row " + std::to_string(row));
        return;
    }
    showIn(*descrp_.at(static_cast<size_t>(row)), scheme, 0, text);
}

void ShowHotwaterenergy::SetSort(int row, int scheme, const std::string &text) {
    if (row < 0 || row >= 10) {
        currentPrompt().messageBox("Cant access row " + std::to_string(row));
        return;
    }
    showIn(*sort_.at(static_cast<size_t>(row)), scheme, 0, text);
}

void ShowHotwaterenergy::SetData(int y, int w, int d, int row, int scheme, double value) {
    const std::pair<int, const char *> indexes[] = {{y, "Cant access index for YearData "},
                                                    {w, "Cant access index for WeekData "},
                                                    {d, "Cant access index for DayData "}};
    for (auto [index, message] : indexes)
        if (index < 0 || index > 2) {
            currentPrompt().messageBox(message + std::to_string(index));
            return;
        }
    if (row < 0 || row >= 10) {
        currentPrompt().messageBox("Cant access row " + std::to_string(row));
        return;
    }
    showIn(*cell(y, w, d, row), scheme, y, DetailCellText(value, machineNumberFormat()));
}

ShowHotwaterenergy &loadShowHotwaterenergy() {
    return windowSlot<ShowHotwaterenergy>().load();
}

} // namespace qel
