#include "support/qt_air_editor_context.h"

#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>

#include <memory>

namespace qeltest {

qel::V_CAV *showAirEditor(qel::SystemFileCopies &ws, qel::V_CAV::State &state, qel::Prompt &prompt,
                          float computedFlow) {
    qel::AirEditorContext editor{.airFlow = [computedFlow](float) { return computedFlow; }};
    editor.dayType = 1;
    editor.indoorLowestDay = "20";
    editor.floorArea = 1000;
    editor.volume = 2500;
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
