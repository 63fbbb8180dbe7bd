#pragma once
// The heat-supply window: the unit list with its count, adding, removing and ordering units, and the
// shown unit's name, type, priorities, fuel and power limit. It edits the editor's working copies; OK
// writes the units back, renews the change stamp and recalculates.
#include "heatsupply/circuit_picture.h"
#include "heatsupply/heat_pump_fields.h"
#include "heatsupply/heat_supply_editor.h"
#include "heatsupply/heat_supply_window_inputs.h"
#include "heatsupply/priority_page.h"
#include "heatsupply/production_pump_test.h"
#include "heatsupply/unit_page_rules.h"
#include "heatsupply/unit_page_store.h"

#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "printing/page_frame.h"
#include "project/input_ranges.h"
#include "shading/forms/horizontal_shading.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class EnergiTillforsel;
}

class QCheckBox;
class QLabel;

namespace qel {
class NumericBoxes;
}
class QLineEdit;
class QTimer;

namespace qel::heat {

// What the window is given by the program: the heat supply it edits, and the context of the collectors'
// horizon dialog it opens, whose OK runs what the window hands it.
struct EnergiTillforselContext {
    HeatSupplyWindowInputs inputs;
    RequiredFunction<HorizontalShading::Context(std::function<void()> accepted)> collectorHorizon;
    // The file dialog of the unit files' load and save.
    WindowDesktop &desktop;
    // The collector page's print: the settings its print job runs on, and its page frame's header boxes.
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
};

class EnergiTillforsel : public plat::Form, private HeatSupplyEditorHost, private UnitPageValues {
    Q_OBJECT
public:
    // Edits the inputs' heat supply, which OK fills anew.
    explicit EnergiTillforsel(const EnergiTillforselContext &context, QWidget *parent = nullptr);
    ~EnergiTillforsel() override;

    HeatSupplyEditor &editor() { return editor_; }
    const Ui::EnergiTillforsel &controls() const { return *ui_; }

    void ok_Click();
    // Shows the working copy: the list, the count and the selected unit on every page.
    void refresh();
    // The collector estimate from what the solar page shows; the horizon dialogs call it after their OK.
    void TestSolarcolectorkn_Click();
    // The file menu's commands, given the file the user chose (an empty path: the dialog was cancelled).
    void MNUFile_LoadUnit(const std::string &file);
    void MNUFile_LoadUnits(const std::string &file);
    void MNUFile_SaveUnit(const std::string &file);
    void MNUFile_SaveUnits(const std::string &file);
    // The standard-fuel panel: opened with the inputs saved, Cancel puts them back.
    void fetch_Click();
    void Cancelby_Click();
    void SelectThis_Click();
    // The heat-pump check display on and off.
    void VPTest_Click();
    // The heat pump as typed against the last run's demand, in the panel of tables.
    void VPTest2_Click();
    // The solar page printed: to a PDF in the documents folder; its path, or empty after a failure,
    // which is shown.
    QString PrinSolar_Click();
    // The heat-pump operation test on the test unit with the power, heat-pump data and fuel as typed.
    void TestHP_Click();
    HeatPumpTestEditorInput heatPumpTestInput() const;
    // The circuit picture as last drawn.
    const CircuitPicture &circuitPicture() const { return circuitPicture_; }
    // The test unit: filled by the building test, read by the heat-pump test window.
    PrimärEnergiUnits &oMyUnit() { return oMyUnit_; }

private:
    // HeatSupplyEditorHost
    Prompt &prompt() override;
    std::string text(int languageNr) override;
    void StampDateTime() override;
    void calculate(std::unique_ptr<Primärenergi> &system) override;
    // UnitPageValues
    int workMode() const override;
    bool prior(int level, int service) const override;
    bool dayAcc(int service) const override;
    int powerPosition() const override;
    int efficiencyPosition() const override;
    int horizonPosition() const override;
    std::string text(Box box) const override;
    bool detailRowShown(int row) const override;
    std::string detailRow(int row) const override;
    const HeatPumpFieldTexts *heatPumpFields() const override;
    bool valuesValid() const override;

    QCheckBox *priorBox(int level, int service) const;
    PriorityUnit priorityUnit() const;
    PriorityPage pageFromControls() const;
    void showPage(const PriorityPage &page);
    void priorityChanged(int releasedLevel);
    void showUnit();
    void showFuelCaptions();
    void describePower();
    void edited();
    void openNewUnitPanel();
    void placeNewUnit();
    void proposeNewUnitName();
    void fillStandardFuels();
    void showStandardFuel();
    FuelInputs fuelInputs() const;
    void setFuelInputs(const FuelInputs &in);
    void showPowerPage(bool fromUser);
    void showEfficiencyPage();
    InputRange efficiencyRange() const;
    void showSysTempPage();
    void drawCircuits();
    void showEfficiencyMode();
    void fuelTyped(QLineEdit *box);
    void detailEdited(int row);
    void heatPumpFieldEdited(int index);
    void showResultRows();
    void showSolarViews();
    void solarEdited(QLineEdit *box);
    void openCollectorHorizon();
    void chooseFile(bool save, const char *pattern, void (EnergiTillforsel::*command)(const std::string &));
    QLineEdit *field(int index) const;
    void mark(QWidget *control);
    void resetMarks();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QLineEdit *resCell(int index) const;
    std::string plain(float v) const;

    std::unique_ptr<Ui::EnergiTillforsel> ui_;
    EnergiTillforselContext ctx_;
    HeatSupplyWindowInputs &in_;
    std::unique_ptr<Primärenergi> &supply_;
    void gatherRows();
    void translateCaptions();
    void declareBoxes();
    void fillLists();
    void connectUnitList();
    void connectUnitPages();
    void connectSolarAndTests();
    void buildFileMenu();
    void connectPowerLimit();

    // The rows of the detail, heat-pump, result and test panels, gathered once; holes are nullptr.
    std::array<QLineEdit *, 13> detailDataText_{};
    std::array<QLineEdit *, 26> hpText_{};
    std::array<QLineEdit *, 19> res_{};
    std::array<QLabel *, 13> detailDataLabel_{};
    std::array<QLabel *, 13> detailDataSort_{};
    std::array<QLabel *, 7> resLineCap_{};
    std::array<QLabel *, 10> testRes_{};
    std::array<QLabel *, 10> testResLabel_{};
    std::array<QLabel *, 10> testResSort_{};
    std::array<QLabel *, 31> resVPt_{};
    std::array<QLabel *, 25> resVPtp_{};
    HeatSupplyEditor editor_;
    bool busy_ = false;
    // The user has typed the new unit's name: the type list no longer proposes one.
    bool newUnitNameTyped_ = false;
    FuelInputs savedFuel_;
    EditMarks marks_;
    std::vector<QWidget *> markedControls_;
    PrimärEnergiUnits oMyUnit_;
    SysTempPicture circuits_;
    CircuitPicture circuitPicture_;
    ExplanationBox test2_;
    QTimer *timer1_ = nullptr;
    mutable HeatPumpFieldTexts fieldTexts_;
    NumericBoxes *boxes_ = nullptr; // the window's own, made in the constructor
};

void showEnergiTillforsel(const EnergiTillforselContext &context, QWidget *parent = nullptr);

} // namespace qel::heat
