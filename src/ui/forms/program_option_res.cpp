/*
 * Connects the results options window to the settings and to the results window. Loading copies
 * the settings into a PresentationOptions and adds the column names from the results model.
 * Storing goes the other way and then renews the results window's source, so that it draws with
 * the new settings. Two actions work before anything is stored as a whole: the decimals go
 * straight into the settings, and an automatic scale is found by letting the open results window
 * draw and reading the scale back.
 */
#include "ui/forms/program_option_res.h"

#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "common/unit_texts.h"
#include "economy/forms/costs_konstants.h"
#include "economy/forms/economy_windows_state.h"
#include "platform/qt/chart_control.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

namespace qel {

namespace {

// The bars' options, named alike in the settings and in the window's options. The bars' switches differ
// in kind and each side converts them; the cost switches follow them.
template <class To, class From> void copyStoredOptions(To &to, const From &from) {
    // Used in both directions, so an option with the same name on both sides is added here once
    // and is then both loaded and stored.
    to.StaplesPropMaxCol = from.StaplesPropMaxCol;
    to.StaplesPropNrOfCol = from.StaplesPropNrOfCol;
    to.StaplesPropAutoStore = from.StaplesPropAutoStore;
    to.StaplesPropAutoStoreInCol = from.StaplesPropAutoStoreInCol;
    to.StaplesPropShowInternalElec = from.StaplesPropShowInternalElec;
    to.PrimEnergySort = from.PrimEnergySort;
    to.ResDecimals = from.ResDecimals;
    to.StaplesDigs = from.StaplesDigs;
    to.StaplesPropESort = from.StaplesPropESort;
    to.StaplesPropPSort = from.StaplesPropPSort;
    to.StaplesPropESortText = from.StaplesPropESortText;
    to.StaplesPropPSortText = from.StaplesPropPSortText;
    to.StaplesPropEAuto = from.StaplesPropEAuto;
    to.StaplesPropPAuto = from.StaplesPropPAuto;
    to.StaplesPropEMax = from.StaplesPropEMax;
    to.StaplesPropEMin = from.StaplesPropEMin;
    to.StaplesPropPMax = from.StaplesPropPMax;
    to.StaplesPropPMin = from.StaplesPropPMin;
    to.StaplesPropELab = from.StaplesPropELab;
    to.StaplesPropETic = from.StaplesPropETic;
    to.StaplesPropPLab = from.StaplesPropPLab;
    to.StaplesPropPTic = from.StaplesPropPTic;
}

PresentationOptions programOptions() {
    const ProgramSettings &s = popt();
    PresentationOptions o;
    copyStoredOptions(o, s);
    o.StaplesPropAutoStoreName = s.StaplesPropAutoStoreName;
    o.StaplesPropStacking = static_cast<bool>(s.StaplesPropStacking);
    o.StaplesPropBW = static_cast<bool>(s.StaplesPropBW);
    o.StaplesPropCool = static_cast<bool>(s.StaplesPropCool);
    o.UseEnergyCost = s.UseEnergyCost;
    o.UsePowerCost = s.UsePowerCost;
    o.UseEnergyCostTable = s.UseEnergyCostTable;
    o.UsePowerCostTable = s.UsePowerCostTable;
    // The cost sorts and the prices below are taken for the window to use; storeProgramOptions
    // does not write them back.
    o.EnergyCostSort = s.EnergyCostSort;
    o.PowerCostSort = s.PowerCostSort;
    o.EnergyCostHeat = s.EnergyCostHeat;
    o.EnergyCostElectr = s.EnergyCostElectr;
    o.EnergyCostCool = s.EnergyCostCool;
    o.PowerCostHeat = s.PowerCostHeat;
    o.PowerCostElectr = s.PowerCostElectr;
    o.PowerCostCool = s.PowerCostCool;
    // The names live in the results model, not in the settings; without a model the list stays
    // empty. Columns count from 1 and the list from 0, so with StaplesPropMaxCol 3 the names of
    // columns 1 to 3 land at indexes 0 to 2.
    if (const auto &model = resultsWindows().resultsWindow().state.model)
        for (int i = 1; i <= o.StaplesPropMaxCol && i <= kMaxStapleColumns; ++i)
            o.columnNames.push_back(model->columns.GetStaplename(i));
    return o;
}

// The results window shows the settings anew: its source takes them from the program.
void refreshResults(bool reopen) {
    plat::FormSlot<ResultsWindow> &slot = resultsWindows().resultsWindow();
    // No source means there are no results to renew. The source belongs to the slot's state and
    // not to the form, so it can exist while the window is closed.
    if (!slot.state.source)
        return;
    // Replaced before the loaded check, so a closed window's state also gets the new settings, and
    // before the drawing below, which would otherwise use the old ones.
    slot.state.source.emplace(programResultsSource());
    if (!slot.isLoaded())
        return;
    // A reopening goes through StoredataAreaCancel_Click with the project's title and draws on
    // what that returns; otherwise the present form just draws again.
    if (reopen)
        StoredataAreaCancel_Click(project().ProjectTitle).SetDataTo_Screen_Click();
    else
        slot.form()->SetDataTo_Screen_Click();
}

void storeProgramOptions(const PresentationOptions &o) {
    ProgramSettings &s = popt();
    copyStoredOptions(s, o);
    s.StaplesPropStacking = Boolean(o.StaplesPropStacking);
    s.StaplesPropBW = Boolean(o.StaplesPropBW);
    s.StaplesPropCool = Boolean(o.StaplesPropCool);
    s.UseEnergyCost = o.UseEnergyCost;
    s.UsePowerCost = o.UsePowerCost;
    s.UseEnergyCostTable = o.UseEnergyCostTable;
    s.UsePowerCostTable = o.UsePowerCostTable;
    // The reverse of the loading loop: name i - 1 of the list goes to column i. An empty list
    // leaves the columns' names as they are.
    if (const auto &model = resultsWindows().resultsWindow().state.model)
        for (int i = 1; i <= static_cast<int>(o.columnNames.size()); ++i)
            model->columns.SetStaplename(i, o.columnNames[static_cast<size_t>(i - 1)]);
    // Must come last: the new source is built from the settings stored above, and the window then
    // draws with the new column names.
    refreshResults(true);
}

// Put together at each call, so a unit text follows the present sort, floor area and language.
UnitSettings unitSettings() {
    UnitSettings u;
    u.StaplesPropESort = popt().StaplesPropESort;
    u.StaplesPropPSort = popt().StaplesPropPSort;
    u.Qe_Totalyta = project().Qe_Totalyta;
    u.YearText = languageGlobals().YearText;
    return u;
}

std::optional<ValueScale> programAutomaticScale(bool energy, int unit) {
    plat::FormSlot<ResultsWindow> &slot = resultsWindows().resultsWindow();
    // The scale comes from a real drawing, so without a loaded window and a source there is none
    // to give.
    if (!slot.isLoaded() || !slot.state.source)
        return std::nullopt;
    // The unit and the automatic switch are set in the window's own source, not in popt(). The
    // next refreshResults replaces that source with one built from the program.
    ResultsSource &source = *slot.state.source;
    if (energy) {
        source.settings.StaplesPropESort = unit;
        source.StaplesPropEAuto = 1;
        slot.form()->ViewEnergyStapleSelect_Click();
    } else {
        source.settings.StaplesPropPSort = unit;
        source.StaplesPropPAuto = 1;
        slot.form()->ViewPowerStapleSelect_Click();
    }
    // Read after the click above has drawn the chart, since it is that drawing which works out the
    // scale for the chosen unit.
    return slot.form()->chart()->model().drawnScale();
}

} // namespace

OptionResHost programOptionResHost() {
    return OptionResHost{
        .services = programServices(),
        .numberFormat = [] { return machineNumberFormat(); },
        .language = popt().Language(),
        .load = programOptions,
        .store = storeProgramOptions,
        .liveDecimals =
            [](std::int16_t d) {
                // Stored before the refresh, which builds its source from the settings. The
                // refresh draws in the present form without reopening, as the window is still
                // being used to choose.
                popt().ResDecimals = d;
                refreshResults(false);
            },
        .automaticScale = programAutomaticScale,
        .text = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); },
        .energyUnitText = [](int code) { return EnergyUnitText(unitSettings(), code); },
        .powerUnitText = [](int code) { return PowerUnitText(unitSettings(), code); },
        .readAxis = [](const std::string &text, const std::string &field) -> std::optional<double> {
            const TaggedValue v = CheckNumericInput(text, field, programServices());
            // An empty box and a text that is not a number both come back as no value, so the
            // caller need not tell them apart.
            if (v.isEmpty() || !v.isNumber())
                return std::nullopt;
            return v.toDouble();
        },
        .tell = [](const std::string &text) { tellUser(text); },
        .openPrices =
            [] {
                return openCostsKonstants(
                    economyWindows().costsKonstants(), popt(), [] { projectGlobals().ResultsRefresh = 1; },
                    programServices());
            },
        .showCopyPanel =
            [] {
                // Offered beside the results window, which may have closed since.
                if (ResultsWindow *w = resultsWindows().resultsWindow().form())
                    w->showCopyPanel();
            },
    };
}

} // namespace qel
