#pragma once
// The schedule overview's window (Schema_Viewer) and the second schedule editor it opens (PowerSche_2:
// another instance of the schedule editor, given the chosen line's context and the overview's group).
#include "common/required_function.h"
#include "loads/forms/power_sche.h"
#include "loads/schedule_overview.h"
#include "platform/qt/form.h"

#include <functional>
#include <memory>

namespace Ui {
class Schema_Viewer;
}

namespace qel {

class Schema_Viewer : public plat::Form {
    Q_OBJECT
public:
    struct State {
        PowerSche::State editor; // the second editor's ScheNr
    };
    struct Context {
        ScheduleOverviewInputs inputs{};
        // The program's group, and where OK puts the overview's copy.
        RequiredFunction<ShemaGrupp &()> programGroup;
        RequiredFunction<void(std::shared_ptr<ShemaGrupp>)> setProgramGroup;
        RequiredFunction<bool(const std::string &)> askYesNo;
        std::string deleteQuestion{}; // language text 3136
        // What the second editor reads of the program.
        RequiredFunction<ScheduleEditorProgram()> editorProgram;
    };
    Schema_Viewer(State &state, Context context, QWidget *parent = nullptr);
    ~Schema_Viewer() override;

    ScheduleOverview &overview() { return overview_; }
    void Draw();
    // The second editor, while it is open.
    PowerSche *secondEditor() const { return editor_.data(); }

private:
    void View_Click();
    State &state_;
    Context context_;
    ScheduleOverview overview_;
    QPointer<PowerSche> editor_;
    std::unique_ptr<Ui::Schema_Viewer> ui_;
};

} // namespace qel
