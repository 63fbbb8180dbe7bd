#pragma once
// The production-system dialog "System": the plant as one, two or any number of systems, each system's
// property panels, the supply-temperature curves and the result tables it fills by running the project on
// its own working copy of the heat supply. OK writes the copy back; Cancel (or closing) drops it.
#include "heatsupply/forms/system_editor_lock.h"
#include "heatsupply/production_supply_curve.h"
#include "heatsupply/production_system.h"
#include "heatsupply/production_unit_panel.h"

#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"

#include <array>
#include <map>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace qel {
struct HeatSupplyWindowsState;
} // namespace qel

namespace Ui {
class System;
class UnitOption;
class UnitOptionSim;
} // namespace Ui

namespace qel::heat {

class SystemCurveChart;

class SystemDialog : public plat::Form {
public:
    // On supply: the holder of a project's heat supply, which OK fills. plantFolder: where the stored
    // plants are, read at each loading. services: the texts, numbers and messages. host: what runs the
    // calculations and stamps the project.
    // windows: the heat-supply windows' kept slots, where the dialogs it opens are kept.
    SystemDialog(std::unique_ptr<Primärenergi> &supply, RequiredFunction<std::string()> plantFolder,
                 const Services &services, ProductionSystemHost &host, HeatSupplyWindowsState &windows,
                 QWidget *parent = nullptr);
    // The same, keeping the host it is given (never null) while it is open.
    SystemDialog(std::unique_ptr<Primärenergi> &supply, RequiredFunction<std::string()> plantFolder,
                 const Services &services, std::unique_ptr<ProductionSystemHost> host,
                 HeatSupplyWindowsState &windows, QWidget *parent = nullptr);
    ~SystemDialog() override;

    // Held while the dialog is open (showSystem makes it).
    std::unique_ptr<HeatEditorClaim> claim;

    ProductionSystem &workspace() { return ws_; }
    int CurrentSystemNr() const { return current_; }

    // The commands the controls run, public for the tests.
    void SystemOption_Click(int k);
    void Update_Click(int i);
    void OpenSystem(int n);
    void DayAndNight_Click();
    void OkGen_Click();
    void Cancelgen_Click();
    void PrintBuild_Click();
    // The labels of the result views: view 1..3, label number.
    QLabel *resultLabel(int view, int label) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct CurveEditorControls;

    void buildMain();
    void buildResultView(int view);
    void buildSimplePanel();
    void buildAdvancedPanel();
    void connectCurveEditor(UnitCurvePanel::Curve c);
    void connectCurvePoints(UnitCurvePanel::Curve c, CurveEditorControls &ed);
    void connectCurveLimits(UnitCurvePanel::Curve c, CurveEditorControls &ed);
    // One panel's priority rows (first 0 or 3): their names, switches and the two swap buttons.
    void connectPriorityBlock(int first, const std::array<QLabel *, 3> &names,
                              const std::array<QCheckBox *, 3> &uses,
                              const std::array<QPushButton *, 2> &swaps);
    void buildCurveFrame();
    void buildWaterFrame();
    void buildChangeFrame();
    void changeOk();

    void load();
    void showPanel(QWidget *panel);
    void hidePanel(QWidget *panel);
    void fillResultView(int view);
    void showBlockNames(int view);
    void applyConsumedFuel(int view, int block, int unitNr);
    void SamePrimEnergi_Click();
    void SelSys3_Change();
    void UnitNr_Change();

    // Priority blocks: the names of the order, then its serve rules through both blocks (after a swap).
    void SetPrior();
    // The order as the unit stores it, running no box handling (a panel opening).
    void showStoredPriority();
    void showPriorityNames();
    void showPriorityBlocks();
    // Advanced panel: the model to the controls and back.
    void panelToControls();
    void controlsToPanel();
    void showRows(UnitCurvePanel::Curve c);
    void unitOptionOk();
    void unitOptionOkSim();
    void avancerat();
    void simple();

    void openCurve(int index);
    void curveToControls();
    void drawCurve();
    void curveOk();

    std::unique_ptr<Primärenergi> &supply_;
    RequiredFunction<std::string()> plantFolder_;
    Services services_;
    HeatSupplyWindowsState &windows_;
    std::unique_ptr<ProductionSystemHost> ownHost_;
    ProductionSystem ws_;
    int current_ = 1;
    bool filling_ = false;
    bool accepted_ = false;
    PriorityBlock prio_;
    // A box or swap was clicked since the panel opened: only then does its OK store the order.
    bool prioEdited_ = false;
    // What the user asked for while a run worked on the copy.
    enum class AfterRun { Nothing, Close, Accept };
    AfterRun afterRun_ = AfterRun::Nothing;
    UnitCurvePanel panel_;
    SupplyCurveEditor curve_;

    // Main area
    QCheckBox *advanced_ = nullptr, *samePrimEnergi_ = nullptr, *dayAndNight_ = nullptr;
    std::array<QRadioButton *, 3> systemOption_{};
    QLineEdit *unitNr_ = nullptr, *selSys3_ = nullptr;
    QScrollBar *selSys3Scroll_ = nullptr;
    QWidget *systemFrame_ = nullptr, *building_ = nullptr;
    std::array<QWidget *, 4> views_{};
    std::map<std::pair<int, int>, QLabel *> labels_;
    QWidget *roth_ = nullptr;

    std::unique_ptr<Ui::System> ui_;

    // Simple panel
    std::unique_ptr<Ui::UnitOptionSim> simpleUi_;
    QFrame *simplePanel_ = nullptr;
    QLabel *idtext0_ = nullptr, *seffisimUnit_ = nullptr;
    QLineEdit *optionText1_ = nullptr, *optionText2_ = nullptr, *fuelSortsim_ = nullptr, *seffisim_ = nullptr;
    std::array<QWidget *, 2> hidesort_{};

    // Advanced panel
    std::unique_ptr<Ui::UnitOption> advancedUi_;
    QFrame *advancedPanel_ = nullptr;
    QLabel *idtext1_ = nullptr;
    QLineEdit *optionText0_ = nullptr, *optionText17_ = nullptr, *fuelSort_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    std::map<UnitDialogForm::Text, QLineEdit *> texts_;
    std::map<UnitDialogForm::Check, QCheckBox *> checks_;
    std::array<std::array<QRadioButton *, 5>, 2> types_{};
    std::array<std::unique_ptr<CurveEditorControls>, 2> editors_;
    std::array<QRadioButton *, 8> direction_{};
    QLineEdit *riktning_ = nullptr, *inclination_ = nullptr;

    // Priority blocks: rows 0..2 advanced, 3..5 simple
    std::array<QLabel *, 6> priorName_{};
    std::array<QCheckBox *, 6> prioUse_{};
    std::array<QPushButton *, 4> chorc_{};

    // Curve frames
    QFrame *curveFrame_ = nullptr, *waterFrame_ = nullptr, *changeFrame_ = nullptr;
    QListWidget *baseEnergyProd_ = nullptr;
    QPushButton *changeOk_ = nullptr;
    QLabel *namv_ = nullptr, *snnr_ = nullptr, *returC_ = nullptr;
    std::array<std::array<QLineEdit *, 3>, 3> curveBoxes_{}; // [row][column]
    QLineEdit *framLedningsBryt_ = nullptr, *framWater_ = nullptr;
    QScrollBar *vscroll2_ = nullptr;
    QCheckBox *lowConst_ = nullptr, *highConst_ = nullptr, *returShow_ = nullptr;
    SystemCurveChart *curveChart_ = nullptr;
};

// Shows the dialog modeless, kept in windows; a second call brings the open one to the front. Nothing
// opens while the heat-supply editor is open. otherEntry: the heat-supply editor's menu entry, disabled
// while it is open.
void showSystem(HeatSupplyWindowsState &windows, std::unique_ptr<Primärenergi> &supply,
                RequiredFunction<std::string()> plantFolder, const Services &services,
                std::unique_ptr<ProductionSystemHost> host, QWidget *parent, QAction *otherEntry);

} // namespace qel::heat
