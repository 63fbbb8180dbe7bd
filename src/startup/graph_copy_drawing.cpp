/*
 * Draws the copy window's graph by turning a layout number into a list of passes and running each
 * through the shared diagram engine. The engine takes its target and day part from shared settings
 * and run state, so these are set before each drawing call.
 */
#include "startup/graph_copy_drawing.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"

#include <stdexcept>

namespace qel {

std::vector<CopyGraphPass> CopyGraphPasses(int layout) {
    switch (layout) {
    case 1:
        return {{1, 1}};
    case 2:
        return {{2, 2}};
    case 3:
    case 4:
        return {{1, 1}, {2, 2}};
    // Both passes frame the whole day, area 0, but take their curves from day parts 1 and 2.
    case 5:
        return {{1, 0}, {2, 0}};
    case 6:
        // The whole day's frame and title once; then the day's and the night's curves into it, since the
        // curves are kept by day part only.
        return {{0, 0, true, false}, {1, 0, false, true}, {2, 0, false, true}};
    // An unknown layout gives no passes, so ScreenGraph clears the box and draws nothing.
    default:
        return {};
    }
}

namespace {

void drawCurve(DurationDiagramEngine &engine, std::int16_t DiagramType) {
    switch (DiagramType) {
    case -2:
        engine.DrawBuildingTemperature(0, false);
        break;
    case -1:
        engine.Draw_Build_Temp(0, false);
        break;
    case 0:
        engine.DrawClimateFlowDiagram(0, true);
        break;
    case 1:
        engine.DrawBuilding(0, false);
        break;
    // Other diagram types add no curve; a frame already drawn stays.
    default:
        break;
    }
}

} // namespace

void ScreenGraph(int layout, std::int16_t DiagramType, const CopyGraphFont &font,
                 const DiagramRunValues &run) {
    ResultDiagramGlobals &g = resultDiagrams();
    // Tested before any setting is changed, so a failure here leaves the fonts and the redirection
    // as they were.
    if (!g.windows || !g.engine)
        throw std::logic_error("the copy window's diagram box or the diagram engine is not installed");
    ProgramSettings &s = popt();
    s.prints().ActivePrint = 0;
    g.windows->copyGraphBox().cls();
    s.VarakPropFontName = font.name;
    s.VarakPropFontBold = font.bold;
    s.VarakPropFontsize = font.size;
    s.VarakPropFontitalic = font.italic;
    // The redirection ends also when a drawing fails, so the results window's own diagrams stay its own.
    struct Redirect {
        ProgramSettings &s;
        Redirect(ProgramSettings &settings, int layout) : s(settings) {
            s.VarakPropType = static_cast<std::int16_t>(layout);
        }
        ~Redirect() { s.VarakPropType = 0; }
    } redirect(s, layout);
    // A reference into the shared run state: the engine reads the day part there, and the last
    // pass's value remains after the return.
    std::int16_t &dayPart = programRun().Pv_DayPart;
    for (const CopyGraphPass &pass : CopyGraphPasses(layout)) {
        dayPart = static_cast<std::int16_t>(pass.dayPart);
        PrepareDiagramBox(kWhite, kBlack);
        AutoScaleUnlessManual(run, USERDAY_I());
        if (pass.frame)
            g.engine->DrawHourDiagram(pass.area, kWhite, kBlack, kDiagramGrid);
        if (pass.curve)
            drawCurve(*g.engine, DiagramType);
    }
}

} // namespace qel
