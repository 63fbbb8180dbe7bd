/*
 * Each public method wraps one drawing procedure in a lambda and hands it to the private draw
 * template, which collects the options, chooses the picture box, builds the tables of the last run
 * and then calls the lambda. The frame state stays in the object between calls, so a frame has to
 * be drawn before the curves that rely on it. Effskala goes from the main module into that state
 * and comes back after the procedure.
 */
#include "startup/duration_diagram_engine.h"

#include "climate/climate_globals.h"
#include "engine/engine_state.h"
#include "printing/duration_diagram_page.h"
#include "printing/duration_diagram_tables.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

#include <stdexcept>

namespace qel {

namespace {

// The results window's and the copy window's boxes, as the target rule asks for them.
class WindowBoxes : public DiagramScreenBoxes {
public:
    explicit WindowBoxes(ResultDiagramWindows &w) : w_(w) {}
    Canvas &copyGraphBox() override { return w_.copyGraphBox(); }
    Canvas &resultsBox(int index) override {
        // Only 1 and 2 are passed on; 0 or 3, for example, throws before the window is asked for a
        // box.
        if (index != 1 && index != 2)
            throw vb::SubscriptOutOfRange();
        return w_.resultsBox(index);
    }

private:
    ResultDiagramWindows &w_;
};

} // namespace

// Takes a snapshot, so one drawing works with the options it started with. The numeric flags are
// compared with 0, so -1, the True of Visual Basic, counts as set just like 1.
DiagramOptions ProgramDurationDiagrams::programOptions() {
    ProgramSettings &s = popt();
    const MainModuleGlobals &m = mainModule();
    const Project &p = project();
    DiagramOptions o;
    o.DiagramType = m.DiagramType;
    o.Axelstart = m.Axelstart;
    o.CurvesAsBars = m.CurvesAsBars != 0;
    o.AdvanceUser = m.AdvanceUser != 0;
    o.Raster = s.Raster != 0;
    o.Partdesk1 = s.Partdesk(1) != 0;
    o.HourScale = static_cast<bool>(s.HourScale);
    o.MemkurvBalans = p.MemkurvBalans != 0;
    o.MemkurvRumstemp = p.MemkurvRumstemp != 0;
    o.MemkurvUtetemp = p.MemkurvUtetemp != 0;
    o.WeekdayHolidaySplit = p.WeekdayHolidaySplit != 0;
    o.AirWeekdayHolidaySplit = p.AirWeekdayHolidaySplit != 0;
    o.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit != 0;
    for (int i = 0; i < 10; ++i)
        o.DiagOption_m2[static_cast<std::size_t>(i)] = s.DiagOption_m2(i) != 0;
    for (int k = 0; k < 3; ++k)
        o.GainLineColor[static_cast<std::size_t>(k)] = s.LineColor(2, k);
    for (int k = 0; k < 5; ++k)
        o.IndoorLineColor[static_cast<std::size_t>(k)] = s.LineColor(3, k);
    o.climateName = climate().ChosenSiteName;
    o.format = ProgramSettings::systemNumberFormat(s.registry());
    return o;
}

template <typename Draw> void ProgramDurationDiagrams::draw(Draw &&procedure) {
    ResultDiagramWindows *windows = resultDiagrams().windows.get();
    if (!windows)
        throw std::logic_error("the results window's diagrams are not installed");
    ProgramSettings &s = popt();
    MainModuleGlobals &m = mainModule();
    const std::int16_t dayPart = programRun().Pv_DayPart;
    const DiagramOptions options = programOptions();
    frame_.Effskala = m.Effskala;
    WindowBoxes boxes(*windows);
    DiagramTargetChoice choice;
    choice.ActivePrint = 0; // the print windows draw their pages with their own job
    // ScreenGraph sets this to its layout number while it draws and back to 0 afterwards, which
    // lets the same methods serve the copy window.
    choice.VarakPropType = s.VarakPropType;
    choice.DiagramType = m.DiagramType;
    choice.Effskala = m.Effskala;
    choice.Pv_DayPart = dayPart;
    DiagramTarget target = ChooseDiagramTarget(choice, nullptr, &boxes);
    TargetDiagramDrawing drawing(target, frame_, hourAxis_);
    EngineState &run = calculationRun().engine();
    DurationDiagramTables tables(run, project(), run.dayTables.kept);
    HelperUserTexts texts;
    // The call is built from locals of this function, so a procedure must not keep it after
    // returning.
    DiagramCall call{drawing,
                     options,
                     frame_,
                     tables,
                     texts,
                     state().currentPrompt(),
                     [windows] { windows->setMousePointer(0); },
                     USERDAY_I()};
    procedure(call, dayPart);
    // Not reached when the procedure throws; the main module then keeps its earlier Effskala.
    m.Effskala = frame_.Effskala;
}

// The frame follows the day part of its argument, while the box is chosen by Pv_DayPart. The two
// can differ: ScreenGraph's layout 5 frames with 0 while Pv_DayPart is 1 or 2. The background
// colour is not used.
void ProgramDurationDiagrams::DrawHourDiagram(int dayPart, RgbColor, RgbColor frame, RgbColor grid) {
    draw([&](DiagramCall &c, int) { Axlar(c, dayPart, frame, grid); });
}

// The qel:: prefix is needed because the member of the same name hides the free function.
void ProgramDurationDiagrams::DrawNaturalDraftDiagram(int dayPart, RgbColor, RgbColor frame, RgbColor grid) {
    draw([&](DiagramCall &c, int) { qel::DrawNaturalDraftDiagram(c, dayPart, frame, grid); });
}

void ProgramDurationDiagrams::DrawClimateFlowDiagram(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::DrawClimateFlowDiagram(c, dp, -1); });
}

void ProgramDurationDiagrams::DrawClimateFlowDiagramArea(int partArea) {
    draw([partArea](DiagramCall &c, int dp) { qel::DrawClimateFlowDiagram(c, dp, partArea); });
}

// Neither argument has an effect; the day part comes from Pv_DayPart, which the caller sets
// beforehand.
void ProgramDurationDiagrams::DrawBuilding(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::DrawBuilding(c, dp); });
}

void ProgramDurationDiagrams::Draw_Klimat_FTemp(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::Draw_Klimat_FTemp(c, dp); });
}

void ProgramDurationDiagrams::Draw_Build_Temp(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::Draw_Build_Temp(c, dp); });
}

void ProgramDurationDiagrams::DrawBuildingTemperature(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::DrawBuildingTemperature(c, dp); });
}

void ProgramDurationDiagrams::DrawBuildingTemperature2(int, bool) {
    draw([](DiagramCall &c, int dp) { qel::DrawBuildingTemperature2(c, dp); });
}

} // namespace qel
