#pragma once
// The simple hot-water dialog: the building's hot-water design power and yearly energy from a chain of
// rows (area, flats, normal flow per flat, normal flow, probable flow, power, energy), each typed or
// derived ("Auto") from the rows before it, with the day split, the year distribution, the energy wizard
// and the storage-need hint. OK writes the simple model's project values and runs the calculation twice.
#include "hotwater/forms/hot_water_dialog_inputs.h"
#include "hotwater/hot_water_simple.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class HotWater;
}

namespace qel {

class HotWater_Class;
class Language;
struct Project;

class HotWater : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // services: the refusals of its number boxes are told with them.
    HotWater(State &state, const Services &services);
    ~HotWater() override;

    // The opening: takes the values of the project and its hot-water model, which OK writes back to, into
    // the rows. Loaded afterwards.
    void Form_Load(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs);

    // ---- The row family: Set(Auto state, value to show when typed), Read() the row's number.
    void AreaSet(std::int16_t autoState, std::optional<double> value = {});
    double AreaRead();
    void LagenhSet(std::int16_t autoState, std::optional<double> value = {});
    double LagenhRead();
    void NormflperSet(std::int16_t autoState, std::optional<double> value = {});
    double NormflperRead();
    void NormflSet(std::int16_t autoState, std::optional<double> value = {});
    double NormflRead();
    void sannoflSet(std::int16_t autoState, std::optional<double> value = {});
    double sannoflRead();
    // value is shown with the pattern "0.00".
    void QtvvPowSet(std::int16_t autoState, std::optional<double> value = {});
    double QtvvPowRead();
    void TvvenergiSet(std::int16_t autoState, std::optional<double> value = {});
    double TvvenergiRead();
    // True hides the utilisation-time row.
    void Timy(bool hide);
    // Takes the constants of the detail panel.
    void BestämKost();
    void DrawVisu();

    // ---- Events
    void typval_Click(int index);
    void DimMetod_Click();
    void sorv_Click(int index);
    void ford_Change(int index);
    void Same_MouseUp();
    void Wizard_Click();
    void HelpTT_Change(int index);
    void EHelpOk_Click();
    void EHelpCancel_Click();
    void hlp_Click(int index);
    void ok_Click();
    void Cancel_Click();

    bool wholeBuilding() const { return wholeBuilding_; }
    int parameterSet() const { return currentSet_; }
    const WizardValues &wizard() const { return wizard_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void declareBoxes();
    // The value box (T), the automatic value (L) and its check box (C) of a row.
    struct Row {
        plat::TextBox *T = nullptr;
        plat::Label *L = nullptr;
        plat::CheckBox *C = nullptr;
    };
    // The row's box, label and check; a typed value recalculates the form once it is loaded.
    Row row(plat::TextBox *box, plat::Label *label, plat::CheckBox *check);
    // The row's shape: the Auto box follows autoState; with it ticked the label shows autoText() and the
    // box takes the same text, otherwise the box shows value (plain text, or with pattern) when given.
    void setRow(Row &row, std::int16_t autoState, std::optional<double> value, const char *pattern,
                const std::function<std::string()> &autoText);
    bool isAuto(const Row &row) const { return row.C->Value() != 0; }
    void RecalcForm();
    // The day and night energy labels from the energy shown.
    void updateDayEnergy();
    void updateStorageNeed();
    void DrawYearDistribution();
    void setListIndex(int index);
    int chosenType();
    std::string yearText() const;
    // Language text n.
    std::string Strings(int n) const;
    std::string plain(double value) const;
    std::string formatted(double value, const char *pattern) const;
    double floorArea() const;

    // What the opener gave on loading; the window is loaded before it is used.
    HotWaterDialogInputs &in();
    const HotWaterDialogInputs &in() const;

    Project *project_ = nullptr;
    std::optional<HotWaterDialogInputs> inputs_;
    HotWater_Class *model_ = nullptr;
    Row area_, flats_, perFlat_, normal_, probable_, power_, energy_;
    plat::TextBox *HeatBalance = nullptr;
    plat::ComboBox *DimMetod = nullptr;
    plat::TextBox *TempKallvatten = nullptr, *TempVarmvatten = nullptr, *YtaPerlagenh = nullptr,
                  *gm = nullptr, *Qm = nullptr, *Fi = nullptr, *a = nullptr, *racp = nullptr;
    QWidget *Detalj = nullptr, *RithButton = nullptr, *WizardVV = nullptr;
    plat::Label *Selec = nullptr, *DayNeed = nullptr;
    plat::CheckBox *Same = nullptr;
    plat::PictureBox *Visu = nullptr;

    // Working constants of the detail panel.
    double areaPerFlat_ = 0, cold_ = 0, tap_ = 0, Qm_ = 0, qm_ = 0, theta_ = 0, A_ = 0, rhoCp_ = 0, dT_ = 0;
    int currentSet_ = 0;
    int residentialSet_ = 1;
    bool wholeBuilding_ = false;
    WizardValues wizard_;
    bool loaded_ = false;
    bool recalculating_ = false;
    void gatherControls();
    void buildDetailPanels();
    std::unique_ptr<Ui::HotWater> ui_;
    std::vector<plat::Label *> energi_; // the four energy figures, made when the window opens
    std::array<plat::OptionButton *, 2> DistSTAR_Option_{};
    std::array<plat::PictureBox *, 2> DistSTAR_Pic_{};
    std::array<plat::TextBox *, 7> HelpTT_{};
    std::array<plat::Label *, 7> HelpTTL_{};
    std::array<plat::Label *, 7> HelpTTS_{};
    std::map<int, plat::Label *> Label1_;
    std::map<int, plat::Label *> Spec_;
    std::array<plat::TextBox *, 1> Utnytj_{};
    std::array<plat::CheckBox *, 1> Utnytjc_{};
    std::array<plat::TextBox *, 2> ford_{};
    std::array<plat::CommandButton *, 3> hlp_{};
    std::map<int, plat::Label *> sort_;
    std::array<plat::OptionButton *, 2> sorv_{};
    std::array<plat::OptionButton *, 3> typval_{};
};

// The main window's hot-water command for the simple model: loads the dialog, opens it on the project and
// its hot-water model and shows it modally (the call returns at once; OK or Cancel ends it).
HotWater &showHotWater(Project &project, HotWater_Class &model, HotWaterDialogInputs inputs);

} // namespace qel
