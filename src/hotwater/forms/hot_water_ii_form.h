#pragma once
// The detailed hot-water dialog. It edits a working copy of the project's hot-water model, lets the copy
// recalculate after every input and shows its results and diagrams; OK hands the copy back (with the
// weekday/holiday split flags, the change stamp and a calculation run), Cancel drops it, and the switch
// button hands over to the simple dialog. The check box "Detaljerade indata" shows the detailed inputs or
// resets them to standard values, through the command lists of this file.
#include "common/canvas.h"
#include "hotwater/forms/hot_water_dialog_inputs.h"
#include "hotwater/hot_water_class.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class HotWater_II_Form;
}

namespace qel {

struct Project;

class HotWater_II_Form : public plat::Form {
    Q_OBJECT
public:
    // What the dialog keeps between its openings.
    struct State {
        std::unique_ptr<HotWater_Class> MyHotWater_II; // the working copy; made on first use
        bool Ready = false; // input events recalculate the working copy only while this is set
        float savedSommerTemp = 0, savedWinterTemp = 0; // while the year-part panel is open
        bool lossWarningShown = false;
    };
    // services: the refusals of its number boxes are told with them.
    HotWater_II_Form(State &state, const Services &services);
    ~HotWater_II_Form() override;

    // The working copy, made (empty) when there is none.
    HotWater_Class &MyHotWater_II();
    bool Ready() const { return state_.Ready; }

    // Opening: fills the dialog from a copy of the project's hot-water model; OK and the switch write the
    // copy back to model. False when the stored heater type handed over to the simple dialog on the way.
    bool Form_Load(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs);
    // Recalculates the working copy and shows its results and diagrams.
    void CalcAndUpdate();

    // ---- Detailed-input switch and command lists
    void DoCommandWhithOne(const std::string &command, plat::Control &control, int hide);
    void DoCommandWhithList(const std::string &command);
    void SetBackground(RgbColor color);
    // The click on "Detaljerade indata"; silent: the opening's form, which never asks.
    void DetaledInputs_MouseUp(bool silent);
    void SetStandardValues();

    // ---- Inputs
    void DistributionOverTimeAuto_Click(int k);
    void Dimensioneringstyp_Click();
    void DimPowerAuto_Click();
    void MaxFlowAuto_Click();
    void VolumeOfAcumulatorAuto_Click();
    void VVC_Click();
    void TempDef_Change(int index);
    void Define_Click();
    void SetYearParts_OkCancel_Click(int index);
    void Help1Command_Click();
    void Help1_AntLäg_Change();
    void ShowCop_Click();
    void Draw_Temp();

    // ---- Closing
    void ok_Click();
    void Cancel_Click();
    // The switch button "Menu" and heater type 6: to the simple dialog, asking whether to keep the edits.
    void Menu_Click();

protected:
    // A click on a share box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recalc();
    void applyResult(const HotWaterResult &r);
    void drawDiagrams();
    // A box whose text is copied into its label, the label's change storing the number.
    void mirror(plat::TextBox *box, plat::Label *label, std::function<void(const QString &)> store);
    void build();
    void gatherLists();
    void connectConsumptionPage();
    void connectDesignPages();
    void fillListsAndCaptions();
    void declareBoxes();

    // What the opener gave on loading; the window is loaded before it is used.
    HotWaterDialogInputs &in();
    // A number as the boxes show it; a box's text that is the member's own keeps the member as it was.
    std::string plainText(float value) const;
    void storeSingle(float &member, const QString &text) const;
    QString percentText(double share) const;

    State &state_;
    Project *project_ = nullptr;
    std::optional<HotWaterDialogInputs> inputs_;
    HotWater_Class *model_ = nullptr;
    bool calculating_ = false;
    bool pending_ = false;
    bool switchedAway_ = false;
    std::unique_ptr<Ui::HotWater_II_Form> ui_;
    std::array<plat::TextBox *, 2> ColdWatertemp_{};
    std::array<plat::CheckBox *, 3> DistributionOverTimeAuto_{};
    std::array<plat::OptionButton *, 2> Distrub_Sort_{};
    std::array<plat::TextBox *, 5> HeatBalance_{};
    std::array<plat::CommandButton *, 2> SetYearParts_OkCancel_{};
    std::array<plat::TextBox *, 2> TempDef_{};
    std::array<plat::TextBox *, 3> DistributionOverTime_{};
    std::array<plat::Label *, 6> DistributionOverTimeCaption_{};
    std::array<plat::Label *, 5> HeatBalanceText_{};
    std::array<plat::Label *, 5> HeatBalanceSort_{};
    std::array<plat::Frame *, 3> TypeDay_Frame_{};
    std::array<plat::Label *, 3> Help_{};
    std::array<plat::Label *, 6> SummerWinterCaption_{};
    std::array<plat::Label *, 2> VolumeOfAcumulatorDescription_{};
    std::array<plat::Label *, 2> UA_OfAcumulatorDescription_{};
    std::vector<plat::Label *> TempDefConseq_; // made at run time
    // The detailed inputs (command list A) with those that stay hidden whatever the command; the always
    // visible controls whose values the standard values replace (command list B), with the distribution
    // box's index; the controls that take the background colour of the mode.
    std::vector<std::pair<plat::Control *, bool>> detailedInputs_;
    std::vector<std::pair<plat::Control *, int>> replacedValues_;
    std::vector<QWidget *> background_;
};

// Shows the detailed dialog on the project and its hot-water model: loads it, fills it and shows it modally
// (the call returns at once). nullptr when it handed over to the simple dialog while opening.
HotWater_II_Form *showHotWater_II(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs);
// The main window's hot-water command: the detailed dialog when the detailed model is in force (Menu 1),
// the simple dialog otherwise.
void OpenHotWaterDialog(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs);

} // namespace qel
