#pragma once
// The building dialog "Byggnaden": the envelope by numbers. It holds the inputs of the whole building (air
// leakage, orientation, inner mass, floor area, volume, storeys), shows the key figures, the house sketch
// and the envelope summary, and opens the part dialogs, which edit only its working copies. OK checks
// everything, then writes the project, renews the change stamp and calculates twice.
#include "construction/building_dialog.h"
#include "construction/building_dialog_program.h"
#include "construction/forms/construction_form.h"
#include "construction/forms/um_itegated.h"
#include "platform/qt/form_controls.h"
#include "shading/forms/sol_sk_par.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ui {
class Bygg_kon;
}

namespace qel {

struct ConstructionWindowsState;
struct Project;

class Bygg_kon : public ConstructionForm, public BridgeSummaryHolder {
    Q_OBJECT
public:
    // What outlives the window: the model as it opened and the boxes' last state are rebuilt at every
    // opening; StandardMassValue and AngleWarningShown live in the session.
    struct State {
        BuildingModel model;
        // The session its part dialogs share, kept between openings.
        BuildingDialogSession session;
        // The working copies of the shading devices' "same for all facades" flag (ShadeSameAllEdit) and of
        // the group the device dialog worked on last (ShadeEditFromSpec); opening takes them from the
        // project, OK gives them back.
        std::int16_t shadeSameAllEdit = 1;
        std::int16_t shadeEditFromSpec = 0;
    };

    // program.project: the project the dialog edits, written only by OK after every check.
    Bygg_kon(State &state, BuildingDialogProgram program);
    ~Bygg_kon() override;

    void Form_Activate() override;
    void ok_Click();
    void Cancel_Click();
    // The part buttons.
    void openPart(const QString &button);
    void RefView_Click();
    void FillEnvelopeSummary();
    // Prints the summary of the envelope being edited: the PDF written ("printer" when a printer took
    // it), empty when it failed.
    std::string UMPrint_Click();
    void DrawHouseSketch();
    void DrawLeaking();
    // The boxes as the model's acceptance reads them.
    BuildingDialogFields fields() const;
    // The orientation dialog's angle into the angle box; the dialog's OK stores it.
    void setBuildingAngle(const QString &text);

    std::shared_ptr<UmClass> LocalCooldbrige() override;
    void setLocalCooldbrige(std::shared_ptr<UmClass> summary) override;

protected:
    bool queryUnload() override;

private:
    void fill(const BuildingDialogFields &f);
    void setText(plat::TextBox *box, const std::string &text);
    std::string text(const plat::TextBox *box) const;
    void keyFigures();
    void showLeakagePerArea();
    void areaChanged();
    void areaPerPlaneClick();
    void massOption(int i);
    // The area panel: shown over the whole dialog; its Cancel puts back what it showed when it opened.
    void showAreaPanel();
    void cancelAreaPanel();
    void ask_Click(int i);
    void unloadSteps();

    State &state_;
    Project &project_;
    BuildingDialogProgram program_;
    bool filling_ = false;
    // What the area panel's boxes and the values its rules write held when it opened.
    struct AreaPanelShown {
        BuildingDialogFields fields;
        float floorArea = 0; // DefaultFloor(0), m² per storey
        std::int16_t Bl_VolChange = 0;
        std::int16_t InputChanged = 0;
    };
    AreaPanelShown areaPanelShown_;
    void gatherControls();
    void connectRules();
    std::unique_ptr<Ui::Bygg_kon> ui_;
    std::array<std::array<plat::Label *, 7>, 15> summary_{};
    std::array<plat::CheckBox *, 2> AreaPerPlane_{};
    std::array<plat::Label *, 7> ColumnHead_{};
    std::array<plat::Label *, 15> RowCaption_{};
    std::array<plat::OptionButton *, 4> Tyngd_{};
    std::map<int, plat::CommandButton *> ask_;
};

// What the bridge editor opened from the building dialog or one of its part dialogs reads.
BridgeEditorInputs bridgeEditorInputsOf(const BuildingDialogProgram &program);

// Opens the building dialog (or brings it forward).
Bygg_kon &showBygg_kon(const BuildingDialogProgram &program);
// The open building dialog, or nullptr.
Bygg_kon *openBygg_kon(ConstructionWindowsState &windows);
// The building dialog's session, which its part dialogs share.
BuildingDialogSession &buildingSession(ConstructionWindowsState &windows);
// A part dialog opened or closed: the building dialog is locked while one is open.
void setBygg_konEnabled(ConstructionWindowsState &windows, bool on);

// The shading-device dialog, modal over `owner`, on the working copies' shading values: group 0 edits the
// roof windows, 1 the facade windows; `types` is the opener's own copy of the standard device per facade.
// OK writes only into these copies; the building dialog's OK takes them into the project.
void editShadeDevices(QWidget *owner, int group, std::array<float, 6> &types,
                      const BuildingDialogProgram &program);

} // namespace qel
