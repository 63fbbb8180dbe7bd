#include "ui/forms/export_openers.h"

#include "project/project_model.h"
#include "ui/forms/program_export.h"

namespace qel {

void openInputDataExport(std::function<void(bool)> setMainWindowEnabled) {
    showExportf(programInputExportContext(std::move(setMainWindowEnabled)));
}

void openCurveExport(std::function<void(bool)> setMainWindowEnabled) {
    CurveExportContext c = programCurveExportContext(std::move(setMainWindowEnabled));
    // The ticks of the scope rows and the energy box are the project's (a new project ticks the year); the
    // column choices last while the program runs.
    CurveExportMemory &memory = c.memory;
    Project &p = project();
    for (std::size_t i = 0; i < memory.scope.size(); ++i)
        memory.scope[i] = p.ExportFK12Choice(static_cast<int>(i));
    showExportFK12(std::move(c));
    for (std::size_t i = 0; i < memory.scope.size(); ++i)
        p.ExportFK12Choice(static_cast<int>(i)) = static_cast<std::int16_t>(memory.scope[i]);
}

} // namespace qel
