// The drawing editor's calculate command: the geometry run with its progress panel, the review of the
// values in the acceptance window, and after an accepted transfer one calculation and the results window.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "drawing/forms/accknow.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "platform/qt/qt_message_loop.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "ui_graph_menu.h"

#include <algorithm>

namespace qel {

void Graph_Menu::Calculate_Click() {
    QWidget *panel = ui_->ShowCalcs->asWidget();
    // The run yields to show its progress; the plan must not change under it meanwhile.
    const std::vector<QWidget *> locked{ui_->Lot->asWidget(),     ui_->NewSquar->asWidget(),
                                        ui_->elPart->asWidget(),  ui_->Calculate->asWidget(),
                                        ui_->Turnx_0->asWidget(), ui_->Turnx_1->asWidget()};
    for (QWidget *w : locked)
        w->setEnabled(false);
    panel->show();
    panel->raise();
    int result = 0;
    try {
        result = drawing::CalculateAndTransfer(run_, state_.Rev, project_, *this);
    } catch (const std::exception &e) {
        ws_.prompt().messageBox(ws_.services().text(7657) + e.what()); // "The drawing could not be transferred: "
    }
    panel->hide();
    for (QWidget *w : locked)
        w->setEnabled(true);
    // The run rebuilt and split the lines; the plan shows the bodies as they are.
    editor_.Set_all_point_and_lines();
    DrawAll();
    if (result == 0)
        return;
    showResults_();
    hide();
}

int Graph_Menu::review(const GraphResultClass &calc, GraphResultClass &rev, const drawing::GeometryRun &run) {
    // What the sums had to leave aside (no wall, roof or base area) is said before the values are shown.
    if (!run.Notes.empty()) {
        std::string text;
        for (const std::string &note : run.Notes)
            text += (text.empty() ? "" : "\n") + note;
        ws_.prompt().messageBox(text);
    }
    // The outline of the lowest level stays on the plan while the values are reviewed.
    auto *lot = ui_->Lot;
    drawing::DrawRunOutline(lot->canvas(), run);
    lot->refresh();
    const drawing::ReviewSketch sketch = drawing::SetPointForDrawing(run_);
    Accknow::Views views;
    views.heights = sketch.heights;
    views.lines3d = sketch.lines3d;
    views.groups = sketch.groups;
    views.lines = sketch.lines;
    int status = drawing::kReviewOpen;
    Accknow::State accState;
    Accknow dialog(accState, calc, rev, ws_.drawing(), project_, language_, ws_.services(), calculators_.resultsStale,
                   [&status](int s) { status = s; });
    dialog.SetData(views);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    plat::QtMessageLoop().waitUntil([&] { return status != drawing::kReviewOpen || !dialog.isVisible(); });
    return status;
}

void Graph_Menu::calculate(const std::string &startedFrom) {
    calculate_(startedFrom);
}

void Graph_Menu::progress(double share) {
    const QWidget *frame = ui_->TimeS_0->asWidget();
    QWidget *bar = ui_->TimeS_1->asWidget();
    bar->resize(static_cast<int>(frame->width() * share), bar->height());
    plat::QtMessageLoop().yieldOnce();
}

void Graph_Menu::splitProgress(double share, bool visible) {
    const QWidget *frame = ui_->TimeS_1->asWidget();
    QWidget *mark = ui_->TimeS_2->asWidget();
    mark->setVisible(visible);
    mark->setGeometry(frame->x(), frame->y(), frame->width(),
                      static_cast<int>(std::min(1.0, share) * frame->height()));
    if (visible)
        plat::QtMessageLoop().yieldOnce();
}

} // namespace qel
