#include "ui/forms/program_shading_windows.h"

#include "climate/climate_globals.h"
#include "common/number_format.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "platform/qt/qt_convert.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "shading/forms/shading_windows_state.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/horizon_program.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_heat_windows.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace qel {

namespace {

// What both horizons share: the program's numbers, language and prompt, the project climate's latitude and
// the sun path; each opener adds what its Ok does.
HorizontalShading::Context horizonContext(std::function<void()> accepted) {
    const Services services = programServices();
    HorizontalShading::Context c{
        .services = services,
        .module = []() -> SunPathModule & { return sunPathModule(); },
        .accepted = std::move(accepted),
        .ask =
            [services](const QString &question) {
                switch (services.ask(plat::toStdString(question), MsgButtons::YesNoCancel, MsgIcon::Question)) {
                case MsgResult::Yes:
                    return QMessageBox::Yes;
                case MsgResult::No:
                    return QMessageBox::No;
                default:
                    return QMessageBox::Cancel;
                }
            },
        .tell = [services](const QString &message) { services.tell(plat::toStdString(message)); },
        .numbers = services.numberFormat(),
        .text = [services](int n) { return services.text(n); },
        .desktop = programDesktop(),
        .settings = popt(),
        .frameInputs = [] { return programPageFrameInputs(1); }};
    if (climate().ProjectClimate)
        c.latitude = climate().ProjectClimate->Latitude;
    return c;
}

} // namespace

SolSkPar::ProgramContext programSolarShadeContext(Prompt &prompt) {
    // No stamp: the dialogs that open it take its values into the project by their own OK, which renews it.
    SolSkPar::ProgramContext c{.services = programServices(prompt),
                               .text = [](int n) { return languageText(n); }};
    const Project &p = project();
    c.climateLow = p.SolSkParA(1);
    c.climateHigh = p.SolSkParB(1);
    return c;
}

HorizontalShading::Context programHorizonContext(QWidget *parent) {
    Project &p = project();
    ShadingFactor &horizon = projectObjects().ShadingWindow;
    const HorizonProgram program = openProjectHorizonProgram();
    HorizontalShading::Context c = horizonContext([&horizon, program] {
        // The main window's entry that removes the detailed horizon is there while the horizon was edited.
        if (horizon.EditData == 1)
            program.showRemoveEntry(true);
        program.stamp();
        program.recalculate();
    });
    c.optionalPutToProgram = [&p, stamp = program.stamp](int g, float dirCold, float dirWarm, float diffCold,
                                                         float diffWarm) {
        p.Qe_ShadeFaktorDir(g, 0) = dirCold;
        p.Qe_ShadeFaktorDir(g, 1) = dirWarm;
        p.Qe_ShadeFaktorDiff(g, 0) = diffCold;
        p.Qe_ShadeFaktorDiff(g, 1) = diffWarm;
        p.Qe_ShadeOnTemp(g, 0) = 0;
        p.Qe_ShadeOnTemp(g, 1) = 20;
        // Factors taken into the project change it like any other input.
        stamp();
    };
    c.optionalSwitchToSimple = [parent] {
        // Once the detailed editor has gone.
        QTimer::singleShot(0, parent, [parent] { showProgramHorizonEditor(parent); });
    };
    return c;
}

HorizontalShading::Context programCollectorHorizonContext(std::function<void()> accepted) {
    HorizontalShading::Context c = horizonContext(std::move(accepted));
    // Read on OK, so a run made while the dialog was open counts.
    c.collectorsPartOfYear = [](int dayPart, int tempClass) {
        const ClimateStepState *run =
            calculationRun().lastOutcome() != nullptr ? &calculationRun().engine().climate : nullptr;
        return collectorShareOfYear(run, climate().TempLevelHours, dayPart, tempClass);
    };
    return c;
}

SolarGraphProgram programSolarGraphContext() {
    return {.inputs = programSolarGraphInputs(), .services = programServices()};
}

void showProgramHorizonEditor(QWidget *parent) {
    showHorizonEditor(shadingWindows().horizonDialogShown(), projectObjects().ShadingWindow,
                      programHorizonContext(parent), openProjectHorizonProgram(), parent);
}

} // namespace qel
