/*
 * Redraws the results window's pair of duration diagrams and picks the power scale they share. The
 * two Draw functions loop with the global Pv_DayPart itself as the counter, and PrepareDiagramBox
 * reads it to find the box, so the day part is passed through that global and not as an argument.
 * Each pass prepares the box first and then hands over to the engine; without an engine the boxes
 * are still prepared but stay empty.
 */
#include "startup/result_diagrams.h"

#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

#include <array>
#include <stdexcept>

namespace qel {

namespace {

struct Corners {
    double left, top, right, bottom;
};

// The copy-graph window's layouts: the scale of day part 1 and 2, and whether the box is shown.
struct CopyLayout {
    Corners dayPart1, dayPart2;
    bool shown;
};

// Type 3 gives day part 2 its own horizontal range, about -586 to 829 instead of -20 to 1960; type
// 4 gives it its own vertical range, about -1179 to 1029. The remaining types use one scale for
// both day parts, and they alone have the box shown.
CopyLayout copyLayout(int type) {
    switch (type) {
    case 3:
        return {{-20, -205, 1960, 1010}, {-8200.0 / 14, -205, 11600.0 / 14, 1010}, false};
    case 4:
        return {{-5, -270, 810, 2760}, {-5, -16500.0 / 14, 810, 14400.0 / 14}, false};
    default:
        return {{0, -205, 800, 1010}, {0, -205, 800, 1010}, true};
    }
}

// Callers get a usable reference or an exception. DrawResultDiagrams tests the pointer before it
// comes here, so for that function missing windows are no error.
ResultDiagramWindows &windows() {
    ResultDiagramWindows *w = resultDiagrams().windows.get();
    if (!w)
        throw std::logic_error("the results window's diagrams are not installed");
    return *w;
}

} // namespace

void PrepareDiagramBox(RgbColor background, RgbColor frame) {
    ProgramSettings &s = popt();
    MainModuleGlobals &m = mainModule();
    ResultDiagramWindows &w = windows();
    const int dayPart = programRun().Pv_DayPart;
    Canvas *box;
    if (s.VarakPropType < 1 || s.VarakPropType > 6) {
        box = &w.resultsBox(dayPart);
        if (m.DiagramType == 4) {
            // The top value is larger than the bottom one, so y grows upwards for this diagram
            // type; in the other branch it grows downwards from -200 to 1000.
            box->scale(0, 1100, 800, -100);
            w.setResultsBoxVisible(dayPart, true);
            box->box(0, -200, 800, 1100, true, background);
            box->box(1, -199, 799, 1099, false, frame);
        } else {
            box->scale(0, -200, 800, 1000);
            w.setResultsBoxVisible(dayPart, true);
            box->box(0, -200, 800, 1000, true, background);
            box->box(1, -199, 799, 999, false, frame);
        }
        box->setFontName("MS Sans Serif");
        box->setFontBold(false);
        if (dayPart == 1) {
            const std::string heading = s.Language().Strings(1360);
            const double factor = w.showResultsInFigures() ? 5 : 1.9;
            // The font starts at 24 and steps down while the heading is too wide. In a box 800
            // wide it may take 160 with figures shown, otherwise about 421. Once it fits, the
            // remaining sizes fail the test and change nothing; 3 is kept even if still too wide.
            // The name and bold setting come first because the width depends on them.
            box->setFontSize(24);
            for (int size : {18, 14, 12, 10, 8, 6, 5, 4, 3})
                if (box->textWidth(heading) > box->scaleWidth() / factor)
                    box->setFontSize(size);
        } else if (dayPart == 2) {
            // Day part 2 takes over the size found for box 1, so day part 1 must be prepared
            // before it.
            box->setFontSize(w.resultsBox(1).fontSize());
        }
    } else {
        box = &w.copyGraphBox();
        const CopyLayout layout = copyLayout(s.VarakPropType);
        const Corners &c = dayPart == 2 ? layout.dayPart2 : layout.dayPart1;
        box->scale(c.left, c.top, c.right, c.bottom);
        if (layout.shown)
            w.setCopyGraphBoxVisible(true);
        box->setFontName(s.VarakPropFontName);
        box->setFontBold(static_cast<bool>(s.VarakPropFontBold));
        box->setFontSize(s.VarakPropFontsize);
        box->setFontItalic(static_cast<bool>(s.VarakPropFontitalic));
    }
    box->setCurrentX(200);
    box->setCurrentY(15);
}

std::int16_t PowerScaleFor(double largest) {
    std::int16_t scale = 20000;
    // The values fall, so the last one still above the largest value wins: 35 passes 60 and 40 but
    // not 20 and gives 40. An exact 40 gives 60, and zero or a negative value gives 1.
    for (std::int16_t v : {10000, 4000, 2000, 1000, 400, 200, 100, 60, 40, 20, 10, 4, 2, 1})
        if (largest < v)
            scale = v;
    return scale;
}

void AutoScaleUnlessManual(const DiagramRunValues &run, int dayType) {
    if (popt().ManuelScale != 0)
        return;
    // The search starts from the solar load of day part 1's highest class, and the differences
    // below can only raise it. With a start of 12 and a greatest difference of 35, the scale
    // becomes 40.
    double largest = run.SolarLoadByTempClass(dayType, 1, run.TempClassMax(1));
    for (int dayPart = 1; dayPart <= 2; ++dayPart)
        for (int c = run.TempClassMin(dayPart); c <= run.TempClassMax(dayPart); ++c) {
            const double difference = static_cast<double>(run.SolarLoadByTempClass(dayType, dayPart, c)) -
                                      run.FanScheduleByClass(dayType, dayPart, c);
            if (difference > largest)
                largest = difference;
        }
    mainModule().Effskala = PowerScaleFor(largest);
}

void DrawResultDiagrams() {
    // The results window draws its own diagrams after every run; here only boxes a window lends are drawn.
    if (!resultDiagrams().windows)
        return;
    ProgramSettings &s = popt();
    MainModuleGlobals &m = mainModule();
    ResultDiagramWindows &w = windows();
    DurationDiagramEngine *engine = resultDiagrams().engine.get();
    w.setMousePointer(11);
    s.prints().ActivePrint = 0;
    w.setResultsBoxVisible(1, false);
    w.setResultsBoxVisible(2, false);
    // Type 0 makes PrepareDiagramBox choose the results boxes and not the copy-graph box.
    s.VarakPropType = 0;
    USERDAY_I() = m.ShownDayType;
    std::int16_t &dayPart = programRun().Pv_DayPart;
    for (dayPart = 1; dayPart <= 2; ++dayPart) {
        PrepareDiagramBox(kWhite, kBlack);
        // This comes before the engine test, so Effskala is updated even when nothing is drawn.
        AutoScaleUnlessManual(calculationRun().diagramValues(), USERDAY_I());
        if (!engine)
            continue;
        switch (m.DiagramType) {
        case 0:
            engine->DrawHourDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->DrawClimateFlowDiagram(0, true);
            break;
        case 1:
            engine->DrawHourDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->DrawBuilding(0, false);
            break;
        case 4:
            engine->DrawHourDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->Draw_Klimat_FTemp(0, true);
            break;
        case -1:
            engine->DrawHourDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->Draw_Build_Temp(0, false);
            break;
        case -2:
            engine->DrawHourDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->DrawBuildingTemperature(0, false);
            break;
        case -3:
            engine->DrawNaturalDraftDiagram(dayPart, kWhite, kBlack, kDiagramGrid);
            engine->DrawBuildingTemperature2(0, false);
            break;
        default:
            break;
        }
    }
    w.setResultsBoxVisible(1, true);
    w.setResultsBoxVisible(2, true);
    w.refreshRecentProjects();
    w.setMousePointer(0);
}

// Unlike DrawResultDiagrams, this throws when no windows are installed, and it leaves the power
// scale as it is. Types other than 0 get the axes alone.
void DrawPartAreaDiagrams(int partArea, bool hourglass) {
    ResultDiagramWindows &w = windows();
    DurationDiagramEngine *engine = resultDiagrams().engine.get();
    if (hourglass)
        w.setMousePointer(11);
    popt().prints().ActivePrint = 0;
    std::int16_t &dayPart = programRun().Pv_DayPart;
    for (dayPart = 1; dayPart <= 2; ++dayPart) {
        PrepareDiagramBox(kPartAreaBack, kBlack);
        if (!engine)
            continue;
        engine->DrawHourDiagram(dayPart, kPartAreaBack, kBlack, kWhite);
        if (mainModule().DiagramType == 0)
            engine->DrawClimateFlowDiagramArea(partArea);
    }
    // The loop leaves the day part after the last one drawn.
    dayPart = 2;
    if (hourglass)
        w.setMousePointer(0);
}

} // namespace qel
