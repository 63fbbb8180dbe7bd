/*
 * Holds the heat-pump table as editable texts and turns the part in use into COP curves. Choosing
 * a built-in pump overwrites the first three rows and columns and clears the optional ones;
 * chart() then parses the texts afresh on each call. The use flags form an unbroken run from the
 * first, and chart() relies on this to find the last row and column.
 */
#include "heatsupply/production_cop_chart.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel::heat {

namespace {

struct BuiltInPump {
    const char *name;
    const char *power, *cop;
    std::array<const char *, 3> heatCarrier, brine;
    std::array<std::array<const char *, 3>, 3> factors; // [row][column]
};

// A ground-source pump of 4 to 9 kW.
const BuiltInPump kPumps[] = {
    {"Bergvärmepump 4 - 9 kW",
     "9",
     "3",
     {"70", "60", "50"},
     {"-10", "0", "10"},
     {{{"1", "1", "3"}, {"1", "1", "2"}, {"1", "1", "2"}}}},
};

float number(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

} // namespace

HeatPumpDataGrid::HeatPumpDataGrid() {
    brain = {"-18", "-10", "0", "10", "20", "20", "20"};
    varm = {"67", "60", "50", "40", "30", "20", "10"};
    data.fill("1");
}

// Keeps the ticks an unbroken run: switching on k = 2 sets 0, 1 and 2, switching off k = 1 clears
// 1, 2 and 3. Other values of k are ignored.
void HeatPumpDataGrid::setBrainUse(int k, bool on) {
    if (k < 0 || k > 3)
        return;
    for (int i = 0; i <= 3; ++i) {
        if (on && i <= k)
            brainUse_[static_cast<size_t>(i)] = true;
        if (!on && i >= k)
            brainUse_[static_cast<size_t>(i)] = false;
    }
}

void HeatPumpDataGrid::setVarmUse(int k, bool on) {
    if (k < 0 || k > 3)
        return;
    for (int i = 0; i <= 3; ++i) {
        if (on && i <= k)
            varmUse_[static_cast<size_t>(i)] = true;
        if (!on && i >= k)
            varmUse_[static_cast<size_t>(i)] = false;
    }
}

const std::string &HeatPumpDataGrid::noChoice() {
    static const std::string text = "välj data enligt tabell";
    return text;
}

std::vector<std::string> HeatPumpDataGrid::pumpNames() {
    std::vector<std::string> names;
    for (const BuiltInPump &p : kPumps)
        names.emplace_back(p.name);
    return names;
}

bool HeatPumpDataGrid::selectPump(const std::string &name) {
    bool loaded = false;
    for (const BuiltInPump &p : kPumps) {
        if (name != p.name)
            continue;
        POwer = p.power;
        COP = p.cop;
        for (int r = 0; r < 3; ++r) {
            varm[static_cast<size_t>(r)] = p.heatCarrier[static_cast<size_t>(r)];
            brain[static_cast<size_t>(r)] = p.brine[static_cast<size_t>(r)];
            // The grid is seven cells wide even when three are filled, so row 1, column 2 goes to
            // cell 9. Cells outside the 3 × 3 corner keep their texts.
            for (int c = 0; c < 3; ++c)
                data[static_cast<size_t>(7 * r + c)] =
                    p.factors[static_cast<size_t>(r)][static_cast<size_t>(c)];
        }
        loaded = true;
        break;
    }
    // The built-in pumps have three rows and three columns, so no optional one stays in use.
    brainUse_.fill(false);
    varmUse_.fill(false);
    return loaded;
}

CopChart HeatPumpDataGrid::chart(const Services &services) const {
    CopChart chart;
    int lb = 6;
    // The first unticked box ends the run: with boxes 0 and 1 ticked, c = 5 stops the search and
    // lb becomes 4. With all four ticked it stays 6.
    for (int c = 3; c <= 6; ++c)
        if (!brainUse(c - 3)) {
            lb = c - 1;
            break;
        }
    int lv = 6;
    for (int r = 3; r <= 6; ++r)
        if (!varmUse(r - 3)) {
            lv = r - 1;
            break;
        }
    chart.lastColumn = lb;
    chart.lastRow = lv;
    const float rating = number(COP, services);
    for (int i = 0; i <= lv; ++i) {
        CopCurve curve;
        curve.rgb = kRowColour[static_cast<size_t>(i)];
        // A cell is a factor on the rating, so a cell of 3 with a rating of 3 gives a COP of 9.
        for (int j = 0; j <= lb; ++j)
            curve.points.emplace_back(number(brain[static_cast<size_t>(j)], services),
                                      number(data[static_cast<size_t>(7 * i + j)], services) * rating);
        chart.curves.push_back(std::move(curve));
    }
    // The axis ends come from the first and last columns in use, not from a search for the
    // smallest and largest value.
    chart.xMin = number(brain[0], services);
    chart.xMax = number(brain[static_cast<size_t>(lb)], services);
    return chart;
}

} // namespace qel::heat
