/*
 * Opens the air-handling editor for a test on the caller's working copy: the room data is fixed
 * here, services, project and desktop come from the running program, and the window is returned
 * once it is shown and its pending events are handled.
 */
#include "support/qt_air_editor_context.h"

#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>

#include <memory>

namespace qeltest {

qel::V_CAV *showAirEditor(qel::SystemFileCopies &ws, qel::V_CAV::State &state, qel::Prompt &prompt,
                          float computedFlow) {
    // The lambda holds its own copy of computedFlow and gives that value whatever argument it is
    // passed.
    const qel::AirEditorContext editor{.dayType = 1,
                                       .indoorLowestDay = "20",
                                       .floorArea = 1000,
                                       .volume = 2500,
                                       .airFlow = [computedFlow](float) { return computedFlow; }};
    qel::V_CAV::Context c{.ws = ws,
                          .project = qel::project(),
                          .editor = editor,
                          .group = std::make_shared<qel::ShemaGrupp>(),
                          .services = qel::programServices(prompt),
                          .projectChanged = [] {},
                          .program = qel::programAirEditorProgram(),
                          .desktop = qel::programDesktop()};
    auto *w = new qel::V_CAV(state, c);
    w->show();
    QApplication::processEvents();
    return w;
}

} // namespace qeltest
