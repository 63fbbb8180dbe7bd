/*
 * Builds and fills a table of ten rows by 27 value columns, one column for each combination of
 * season, day type and part of day, between a row description and a unit. Callers address a value
 * by codes, whereas the labels are stored by screen position; cell() converts between the two.
 * SetHead, SetSort and SetData write through showCell, which also makes the label visible, and
 * ClearRows hides what an earlier filling left. The setters take their messages and number format
 * from the services that loadShowHotwaterenergy hands over.
 */
#include "hotwater/forms/show_hotwaterenergy.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/prompt.h"
#include "hotwater/forms/hot_water_controls.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/qt_convert.h"
#include "ui_show_hotwaterenergy.h"

#include <array>

namespace qel {

namespace {

// Twips. The screen position of a code: 1 first, then 2, then 0 (winter, summer, whole year; weekday,
// holiday, average; day time, night time, whole day). The day types are the program's own codes (1 weekday,
// 2 holiday), the ones the hot-water dialog passes.
int positionOf(int code) {
    // Code 1 gives 3 % 3 = 0, code 2 gives 4 % 3 = 1 and code 0 gives 2. The remainder hides a bad
    // code: 3 would land on the position of 0, so SetData checks its codes first.
    return (code + 2) % 3;
}
constexpr double kGroupLeft[3] = {1680, 7680, 13680}; // by position: winter, summer, whole year
// A block is three cells of 600, so a step of 2040 leaves a gap of 240 between day types. The row
// step is 15 less than the cell height, so neighbouring rows overlap by that much.
constexpr double kBlockStep = 2040, kCellStep = 600, kCellWidth = 600, kCellHeight = 255;
constexpr double kFirstRowTop = 1440, kRowStep = 240;

// Background and text of colour kind 1 and 2, by season code (0 whole year, 1 winter, 2 summer).
struct CellColour {
    RgbColor back1, back2, text1, text2;
};
// Indexed by the season code itself, not by positionOf, so the whole year comes first here
// although it stands last on the screen.
constexpr CellColour kCellColours[3] = {
    {0xC0FFFF, 0x00FFFF, 0, 0}, {0xFFFF00, 0xFF0000, 0, 0xFFFFFF}, {0xC0C0FF, 0x0000FF, 0, 0xFFFFFF}};

void colour(plat::Label &label, RgbColor back, RgbColor text) {
    setBackColor(label, back);
    setForeColor(label, text);
}

// Kind 1 or 2 colours the label; any other kind leaves its colours.
void showCell(plat::Label &label, int kind, const std::array<RgbColor, 4> &colours, const std::string &text) {
    if (kind == 1)
        colour(label, colours[0], colours[2]);
    else if (kind == 2)
        colour(label, colours[1], colours[3]);
    label.setCaption(plat::toQString(text));
    // ClearRows hides the labels, so a written one has to be shown again.
    label.setVisible(true);
}

bool highlighted(int row) {
    return row == 2 || row == 5 || row == 8;
}

} // namespace

ShowHotwaterenergy::ShowHotwaterenergy(State &) : Form("ShowHotwaterenergy") {
    ui_ = std::make_unique<Ui::ShowHotwaterenergy>();
    ui_->setupUi(this);
    using plat::Label;
    const char *seasons[] = {"Vinter", "Sommar", "Hela året"};
    const char *dayTypes[] = {"Vardag", "Helg", "Medel"};
    const char *dayParts[] = {"Dagtid", "Nattid", "Dygn"};
    // The super-headings 0 (whole year), 1 (winter) and 2 (summer), written by the caller.
    const double superLeft[3] = {12960, 1800, 7680}, superWidth[3] = {7245, 5805, 5805};
    // Left edge and width differ for each super-heading, so each is a grid of one label; the index
    // is the season code, which puts number 0 furthest right.
    for (int i = 0; i < 3; ++i) {
        std::vector<Label *> one = plat::addGrid<Label>(
            *this, "SuperHead", {1, 1, superLeft[i], 0, 0, 0, superWidth[i], 345}, {.firstIndex = i});
        superHead_.push_back(one.front());
    }
    head_ = plat::addGrid<Label>(
        *this, "head", {1, 3, kGroupLeft[0], 360, 6000, 0, 5805, kCellHeight},
        {.setup = [&](Label &h, int, int g) { h.setCaption(QString::fromUtf8(seasons[g])); }});
    for (int g = 0; g < 3; ++g)
        for (Label *h :
             plat::addGrid<Label>(*this, "head", {1, 3, kGroupLeft[g], 720, kBlockStep, 0, 1800, kCellHeight},
                                  {.firstIndex = 3 + 3 * g, .setup = [&](Label &l, int, int b) {
                                       l.setCaption(QString::fromUtf8(dayTypes[b]));
                                   }}))
            head_.push_back(h);
    // Headings 12 to 38, nine for each season. Summer (g = 1) and average (b = 2) start at 12 + 9
    // + 6 = 27. The labels must be appended in this order, as Color3D finds them by the same
    // formula.
    for (int g = 0; g < 3; ++g)
        for (int b = 0; b < 3; ++b)
            for (Label *h : plat::addGrid<Label>(
                     *this, "head",
                     {1, 3, kGroupLeft[g] + b * kBlockStep, 1080, kCellStep, 0, kCellWidth, kCellHeight},
                     {.firstIndex = 12 + 9 * g + 3 * b,
                     .setup = [&](Label &l, int, int p) { l.setCaption(QString::fromUtf8(dayParts[p])); }}))
                head_.push_back(h);
    descrp_ = plat::addGrid<Label>(*this, "Descrp", {10, 1, 0, kFirstRowTop, 0, kRowStep, 1500, kCellHeight});
    sort_ = plat::addGrid<Label>(*this, "sort", {10, 1, 19560, kFirstRowTop, 0, kRowStep, 735, kCellHeight},
                                 {.setup = [](Label &l, int, int) { l.setCaption(QStringLiteral("%")); }});
    // Data_n, n = 9 G + 3 S + P + 1 by the positions of the three codes.
    for (int n = 1; n <= 27; ++n) {
        // For n = 14: G = 13 / 9 = 1, S = 4 % 3 = 1 and P = 13 % 3 = 1, which is summer, holiday,
        // night time, with its left edge at 7680 + 2040 + 600 = 10320.
        const int G = (n - 1) / 9, S = (n - 1) / 3 % 3, P = (n - 1) % 3;
        data_.push_back(
            plat::addGrid<Label>(*this, QStringLiteral("Data_%1").arg(n),
                                 {10, 1, kGroupLeft[G] + S * kBlockStep + P * kCellStep, kFirstRowTop, 0,
                                  kRowStep, kCellWidth, kCellHeight},
                                 {.setup = [](Label &l, int, int) { l.setCaption(QStringLiteral("0.0")); }}));
    }
}

ShowHotwaterenergy::~ShowHotwaterenergy() = default;

plat::Label *ShowHotwaterenergy::cell(int y, int w, int d, int row) {
    // Summer, weekday, whole day (2, 1, 0) has the positions 1, 0, 2 and so n = 9 + 0 + 2 + 1 =
    // 12, stored at index 11 because the array numbers start at 1.
    const int n = 9 * positionOf(y) + 3 * positionOf(w) + positionOf(d) + 1;
    return data_.at(static_cast<size_t>(n - 1)).at(static_cast<size_t>(row));
}

// Gives headings and rows their standard colours, leaving captions and visibility alone. Called
// after a filling, it replaces the colours chosen there by kind with the fixed pattern of
// highlighted().
void ShowHotwaterenergy::Color3D() {
    // Headings by group: winter, summer, whole year.
    const RgbColor groupBack[3] = {0xFFFF00, 0xC0C0FF, 0xC0FFFF};
    for (int g = 0; g < 3; ++g) {
        setBackColor(*head_.at(static_cast<size_t>(g)), groupBack[g]);
        for (int b = 0; b < 3; ++b)
            setBackColor(*head_.at(static_cast<size_t>(3 + 3 * g + b)), groupBack[g]);
        for (int k = 0; k < 9; ++k)
            setBackColor(*head_.at(static_cast<size_t>(12 + 9 * g + k)), groupBack[g]);
    }
    for (int row = 0; row < 10; ++row) {
        const bool kind2 = highlighted(row);
        // The loops run over codes, which suits both kCellColours and cell(); groupBack above goes
        // by position instead.
        for (int y = 0; y < 3; ++y) {
            const CellColour &c = kCellColours[y];
            for (int w = 0; w < 3; ++w)
                for (int d = 0; d < 3; ++d)
                    colour(*cell(y, w, d, row), kind2 ? c.back2 : c.back1, kind2 ? c.text2 : c.text1);
        }
        colour(*descrp_.at(static_cast<size_t>(row)), kind2 ? 0xFF0000 : 0xFFFF00, kind2 ? 0xFFFFFF : 0);
        colour(*sort_.at(static_cast<size_t>(row)), kind2 ? 0x00FFFF : 0xC0FFFF, 0);
    }
}

// Texts and colours of the rows stay behind the hidden labels, so a later write with a kind other
// than 1 or 2 shows the colours from before.
void ShowHotwaterenergy::ClearRows() {
    for (plat::Label *h : superHead_)
        h->setCaption({});
    for (int row = 0; row < 10; ++row) {
        descrp_.at(static_cast<size_t>(row))->setVisible(false);
        sort_.at(static_cast<size_t>(row))->setVisible(false);
        for (const auto &array : data_)
            array.at(static_cast<size_t>(row))->setVisible(false);
    }
}

void ShowHotwaterenergy::SuperHead(int i, const std::string &caption) {
    // An index outside 0 to 2 throws here, whereas the row setters tell the user and return.
    superHead_.at(static_cast<size_t>(i))->setCaption(plat::toQString(caption));
}

void ShowHotwaterenergy::SetHead(int row, int scheme, const std::string &text) {
    if (row < 0 || row >= 10) {
        services().tell("Cant access row " + std::to_string(row));
        return;
    }
    showCell(*descrp_.at(static_cast<size_t>(row)), scheme, {0xFFFF00, 0xFF0000, 0, 0xFFFFFF}, text);
}

void ShowHotwaterenergy::SetSort(int row, int scheme, const std::string &text) {
    if (row < 0 || row >= 10) {
        services().tell("Cant access row " + std::to_string(row));
        return;
    }
    showCell(*sort_.at(static_cast<size_t>(row)), scheme, {0xC0FFFF, 0x00FFFF, 0, 0}, text);
}

void ShowHotwaterenergy::SetData(int y, int w, int d, int row, int scheme, double value) {
    const std::pair<int, const char *> indexes[] = {{y, "Cant access index for YearData "},
                                                    {w, "Cant access index for WeekData "},
                                                    {d, "Cant access index for DayData "}};
    // The first bad code is told and ends the call before any label is touched.
    for (auto [index, message] : indexes)
        if (index < 0 || index > 2) {
            services().tell(message + std::to_string(index));
            return;
        }
    if (row < 0 || row >= 10) {
        services().tell("Cant access row " + std::to_string(row));
        return;
    }
    const CellColour &c = kCellColours[y];
    showCell(*cell(y, w, d, row), scheme, {c.back1, c.back2, c.text1, c.text2},
             DetailCellText(value, services().numberFormat()));
}

ShowHotwaterenergy &loadShowHotwaterenergy(plat::FormSlot<ShowHotwaterenergy> &slot,
                                           const Services &services) {
    ShowHotwaterenergy &table = slot.load();
    // Handed over on every load, as the constructor receives no services and the setters need
    // them.
    table.use(services);
    return table;
}

} // namespace qel
