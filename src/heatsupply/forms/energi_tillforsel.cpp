/*
 * Runs the window in which a project's heat supply units are edited. The controls show the
 * editor's current unit: refresh and showUnit fill them with busy_ set, so that handlers which
 * test that flag do not take the filling for typing. A user's change goes the other way, through a
 * handler that stores what it can in the unit and then calls edited, which marks the control and
 * shows the note. Checked number boxes pass a value on only when it lies in their range. The solar
 * estimate and the heat pump tests work from the texts in the window together with the last run,
 * and ok_Click hands the edited supply back through the editor's accept.
 */
#include "heatsupply/forms/energi_tillforsel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "common/forms/control_arrays.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "heatsupply/forms/calculate_max_power_from_fluid.h"
#include "heatsupply/forms/heat_pump_test_form.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/prompt.h"
#include "engine/engine_state.h"
#include "engine/last_run_heat_tests.h"
#include "heatsupply/circuit_picture.h"
#include "heatsupply/fuel_page.h"
#include "heatsupply/heat_pump_test.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/power_description.h"
#include "heatsupply/production_pump_test.h"
#include "heatsupply/solar_figures.h"
#include "heatsupply/solar_printout.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/field_catalogue.h"
#include "project/heat_per_fuel.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "ui_energi_tillforsel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

// The index must be 0 to 3, as the array is read without a test. workMode can answer -1 when no
// button is checked, and pageFromControls turns that into 0 before the number comes back here.
QRadioButton *workModeButton(const Ui::EnergiTillforsel &ui, int i) {
    QRadioButton *const b[4] = {ui.WorkMode0, ui.WorkMode1, ui.WorkMode2, ui.WorkMode3};
    return b[i];
}

// Counts from 0, while the unit's DayAcc and the window's dayAcc count services from 1: service 3
// is box 2.
QCheckBox *dayAccBox(const Ui::EnergiTillforsel &ui, int i) {
    QCheckBox *const b[3] = {ui.DayAcc0, ui.DayAcc1, ui.DayAcc2};
    return b[i];
}

// The range of a unit's member as the project's table holds it.
const InputRange &unitRange(const char *member) {
    // The path is fixed to unit 1, whose ranges serve for whichever unit is shown. The member name
    // must be one the table knows, since the answer is dereferenced at once and a misspelt name
    // still compiles.
    return *RangeOfField(std::string("HeatSupply.Unit(1).") + member);
}

// Whether the run buys the unit's heat through its efficiency: a heater or heat pump that serves the
// building, which may not hold 0 (a unit no heater type was chosen for, or serving nothing, may).
bool buysThroughEfficiency(const PrimärEnergiUnits &u) {
    // Type 2 is what VPTest2_Click sets for a heat pump and type 3 what the solar estimate sets
    // for a collector, so a collector does not count here however many services it has.
    return (u.Heater_TypeNr == 1 || u.Heater_TypeNr == 2) && (u.DoRad == 1 || u.DoVent == 1 || u.DoWater == 1);
}

// What detail row `row` holds at efficiency-menu position p, for a unit whose heat is bought through its
// efficiency when buys.
InputRange detailRange(int p, int row, bool buys) {
    // At positions 0 to 2 only row 1 is the efficiency; the other rows are answered with the range
    // of an outdoor temperature.
    if (p == 0 || p == 1 || p == 2) {
        if (row != 1)
            return unitRange("OutdoorTempMin");
        // A copy, because unitRange hands out the table's own entry and the change below must not
        // reach other users of it. With buys true the lower end itself is refused; with buys false
        // it is allowed.
        InputRange r = unitRange("Efficiency");
        r.lowOpen = buys;
        return r;
    }
    if (p == 5 || p == 7) {
        // The collector's rows take what the run takes for the member each stores; the run checks neither
        // the optimisation switch nor the circulation pump's.
        switch (row) {
        case 1:
            return unitRange("OutdoorTempMin");
        case 2:
            return unitRange("SolarEfficiencyDiffuse");
        case 3:
            return unitRange("SolarEfficiencyDirect");
        case 5:
            return unitRange("SolarUValue");
        case 6:
            return unitRange("SolarMediaMass");
        case 7:
        case 9:
            return boxRange("SolarEfficiency", 0, 1);
        case 8:
            return boxRange("SolarCirkPumpCap", 0, 1e6, "kW");
        // Row 4 comes here, and so would the rows above 9.
        default:
            return unitRange("SolarMediaTemp");
        }
    }
    // For the positions without a case above, among them -1, which the menu gives when it has no
    // current entry.
    return unitRange("OutdoorTempMin");
}

// What heat-pump field i holds: the run's range of the unit's member it stores, and the switch to run
// below a COP of 1, a whole number 0 or 1.
InputRange heatPumpRange(int i) {
    if (i == 2)
        return boxRange("NoLoEff", 0, 1);
    return unitRange(HeatPumpFieldMember(i));
}

} // namespace

// The order of the steps matters. setupUi makes the widgets that the rest works on, gatherRows
// fills the arrays that declareBoxes and the connect steps go through by number, and declareBoxes
// sets boxes_ before a handler can ask it for a value. in_ is taken from ctx_, and supply_ and
// editor_ from in_, so the class has to declare these members in that order.
EnergiTillforsel::EnergiTillforsel(const EnergiTillforselContext &context, QWidget *parent)
    : plat::Form("EnergiTillforsel", parent), ui_(std::make_unique<Ui::EnergiTillforsel>()), ctx_(context),
      in_(ctx_.inputs), supply_(in_.supply), editor_(*this, in_.library, in_.services) {
    ui_->setupUi(this);
    adoptControls();
    translateCaptions();
    makeDialogBox();
    gatherRows();
    declareBoxes();
    fillLists();
    connectUnitList();
    connectUnitPages();
    connectSolarAndTests();
    buildFileMenu();
    connectPowerLimit();
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);

    // The supply is opened after the signals are connected, so this first filling also runs the
    // handlers that draw, such as the collector pictures. The handlers that store are held back by
    // the busy_ that refresh sets.
    editor_.open(*supply_);
    refresh();
}

void EnergiTillforsel::translateCaptions() {
    // A caption with a text number in its Tag shows that text in the chosen language; the unit pages set
    // their own captions afresh when a unit is shown.
    for (QWidget *w : findChildren<QWidget *>()) {
        // A Tag that is empty or holds words fails the conversion, and the widget then keeps the
        // caption it has from the form. An empty language text does the same further down, so a
        // control is not blanked by it.
        bool number = false;
        const int n = w->property("Tag").toString().toInt(&number);
        if (!number)
            continue;
        const QString text = toQString(in_.services.text(n));
        if (text.isEmpty())
            continue;
        // QAbstractButton covers push buttons, check boxes and radio buttons alike. A widget of
        // another class is left as it is, even with a number in its Tag.
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(text);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            group->setTitle(text);
    }
}

// Registers the inputs with the range each may hold and the control that captions it. ok_Click
// asks this registry whether all values are valid, and the edit handlers read numbers through it
// and get nothing for a text outside the range. The ranges given here to the detail rows are only
// a start: showEfficiencyPage sets them anew for the menu position and the unit. Needs gatherRows
// to have run.
void EnergiTillforsel::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, in_.services);
    boxes_ = &boxes;
    for (QLineEdit *box : {ui_->SelectANewUnitText, ui_->HeaterName, ui_->PropertySimple_FuelName,
                           ui_->PropertySimple_FuelNameShort})
        boxes.words(box);
    boxes.number(ui_->NrOfUnits, boxRange("NrOfUnits", 0, HeatSupplyEditor::kMaxUnits), ui_->Nrofx);
    // The range is copied before its low end is opened, so the table's entry stays as it is.
    // efficiencyRange divides by this value as well.
    InputRange fuelEnergy = unitRange("Energy"); // never nought: it divides the fuel bought
    fuelEnergy.lowOpen = true;
    boxes.number(ui_->PropertySimple_FuelEnergy, fuelEnergy, ui_->FuelEnergyLabel);
    boxes.number(ui_->PropertySimple_FuelPrice, boxRange("Price", 0, 1e9),
                 ui_->PropertySimple_FuelPriceLabel);
    boxes.number(ui_->PropertySimple_FuelCO2, unitRange("FuelCO2"), ui_->FuelCO2Label);
    boxes.number(ui_->LimetedPower, unitRange("LimitedPower"), ui_->LimetedPowerLabel);
    boxes.number(ui_->LimetedPowerInputTypeData, unitRange("LimitedPowerTypeData"),
                 ui_->LimetedPowerInputType1);
    boxes.number(ui_->LimetedSourcePowerValue_v, unitRange("LimetedSourcePowerValue_v"), ui_->LimetedSourcePower);
    boxes.number(ui_->LimetedSourcePowerValue_s, unitRange("LimetedSourcePowerValue_s"), ui_->LimetedSourcePower);
    boxes.number(ui_->CapitalCost, unitRange("CapitalCost"), ui_->CapitalCostLabel);
    boxes.number(ui_->LifeTime, boxRange("LifeTime", 0, 1000, "years"), ui_->LifeTimeLabel);
    // Row 1 of the first efficiency pages is the unit's efficiency: DetailDataLabel_1 captioned text(5472),
    // as the run's refusals name the box.
    for (int r = 1; r <= 12; ++r)
        boxes.number(atOrNull(detailDataText_, r), detailRange(0, r, false), atOrNull(detailDataLabel_, r));
    boxes.number(ui_->RiktningDegree, boxRange("SolarDirection", -360, 360, "°"), ui_->RiktningLabel);
    boxes.number(ui_->InclinationDegree, boxRange("SolarInClin", 0, 180, "°"), ui_->InclinationLabel);
    boxes.number(ui_->SolarArea, unitRange("SolarArea"), ui_->SolarAreaLabel);
    // Entry i captions HPtext_i and goes with heatPumpRange(i), so the order must be that of
    // hpText_ in gatherRows. There are 26 labels, 0 to 25; a larger kHeatPumpFields would leave
    // null pointers at the end of the array.
    const std::array<QLabel *, kHeatPumpFields> hpLabels = {
        ui_->HPtextLabel_0,  ui_->HPtextLabel_1,  ui_->HPtextLabel_2,  ui_->HPtextLabel_3,
        ui_->HPtextLabel_4,  ui_->HPtextLabel_5,  ui_->HPtextLabel_6,  ui_->HPtextLabel_7,
        ui_->HPtextLabel_8,  ui_->HPtextLabel_9,  ui_->HPtextLabel_10, ui_->HPtextLabel_11,
        ui_->HPtextLabel_12, ui_->HPtextLabel_13, ui_->HPtextLabel_14, ui_->HPtextLabel_15,
        ui_->HPtextLabel_16, ui_->HPtextLabel_17, ui_->HPtextLabel_18, ui_->HPtextLabel_19,
        ui_->HPtextLabel_20, ui_->HPtextLabel_21, ui_->HPtextLabel_22, ui_->HPtextLabel_23,
        ui_->HPtextLabel_24, ui_->HPtextLabel_25};
    for (int i = 0; i < kHeatPumpFields; ++i)
        boxes.number(atOrNull(hpText_, i), heatPumpRange(i), hpLabels[static_cast<std::size_t>(i)]);
    // The check's outdoor temperature; the other cells show what it gives.
    boxes.number(ui_->Res_5, unitRange("OutdoorTempMin"), ui_->ResLineCap_0);
    // These cells are written by showResultRows and are not for typing, so they are declared as
    // figures without a range.
    for (QLineEdit *cell :
         {ui_->Res_6, ui_->Res_7, ui_->Res_8, ui_->Res_9, ui_->Res_16, ui_->Res_17, ui_->Res_18})
        boxes.figure(cell);
}

bool EnergiTillforsel::valuesValid() const {
    return boxes_->allValid();
}

// Fills the menus from the library and sets the parts of the window that do not depend on a unit.
// It runs once, before the editor opens the supply, so showUnit can rely on the menus having their
// entries.
void EnergiTillforsel::fillLists() {
    const PrimEnergyData &lib = in_.library;
    for (int i = lib.Heaters().IndexStart; i <= lib.Heaters().IndexStop; ++i) {
        // A number the library lacks still gets an empty entry, because showUnit finds the row as
        // Heater_Nr minus IndexStart. With a start of 0 and number 2 missing, number 3 must still
        // stand in row 3.
        const QString name = lib.Heaters().hasUnit(i) ? toQString(lib.Heaters().Unit(i).Name) : QString();
        ui_->HeaterType->addItem(name);
        ui_->SelectANewUnitTypelist->addItem(name);
    }
    // Missing sorts are left out here, so a row need not match the library's number. showUnit
    // therefore asks sortPosition for the row instead of subtracting.
    for (int i = lib.Sorts().IndexStart; i <= lib.Sorts().IndexStop; ++i)
        if (lib.Sorts().hasUnit(i))
            ui_->PropertySimple_FuelSort->addItem(toQString(lib.Sorts().Unit(i).Name));
    // Keeps an empty entry for each missing number, as the heater list does. TypeNr, COPMenyNr and
    // SysTempMenyNr are used directly as rows of these menus, and leaving one out would shift the
    // entries after it.
    auto fillMenu = [](QComboBox *menu, const PrimEnergyDataUnitBlock &block) {
        for (int i = block.IndexStart; i <= block.IndexStop; ++i)
            menu->addItem(block.hasUnit(i) ? toQString(block.Unit(i).Name) : QString());
    };
    fillMenu(ui_->PowerMenyLista, lib.Types());
    fillMenu(ui_->COPmenyLista, lib.COPs());
    fillMenu(ui_->SysTempMenyLista, lib.SysTemps());
    // Efficiency and system-temperature models follow the heater's standard values.
    ui_->COPmenyLista->setEnabled(false);
    ui_->SysTempMenyLista->setEnabled(false);
    // The three rows are stored as UseHorisont, 0 to 2. Row 2 is the one that brings up the
    // SheildSet button, from which the collector's own horizon is opened.
    for (int n : {805, 806, 807})
        ui_->Sheild->addItem(toQString(in_.services.text(n)));
    ui_->SelectFuel->hide();
    ui_->TestHP->hide();
    connect(ui_->TestHP, &QPushButton::clicked, this, [this] { TestHP_Click(); });
    connect(ui_->PrinSolar, &QPushButton::clicked, this, [this] { PrinSolar_Click(); });
    // The efficiency takes what the run takes with the fuel's energy content as typed.
    connect(ui_->PropertySimple_FuelEnergy, &QLineEdit::textChanged, this, [this] {
        // The signal is textChanged, so an energy content put in by code, as when a standard fuel
        // is highlighted, moves the range too. isHidden asks for the box's own flag, which is
        // already right before the window itself is on the screen.
        if (!ui_->DetailDataText_1->isHidden())
            boxes_->setRange(ui_->DetailDataText_1, efficiencyRange());
    });
    ui_->SelectANewUnitPic->hide();
    ui_->EnergySiff_M2_Check->setChecked(in_.energyFiguresPerM2 == 1);
    ui_->Help2->setText(toQString(in_.services.text(5426)));
    // The note keeps its room while hidden: OK and Cancel stay where the user saw them.
    QSizePolicy keepRoom = ui_->Help2->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui_->Help2->setSizePolicy(keepRoom);
    ui_->Help2->hide();
    // Comes after the menus are filled, since the editor can from now on ask this window for what
    // its controls hold.
    editor_.setPage(this);
}

// Connects the list of units, its buttons and the priority boxes. A change in the number, order or
// selection of units goes to editor_ first and then through refresh, which rebuilds the list and
// the page from the editor.
void EnergiTillforsel::connectUnitList() {
    connect(ui_->SelectSystem, &QListWidget::currentRowChanged, this, [this](int row) {
        // refresh clears and refills this list, which moves the current row. Without busy_ each
        // move would select a unit and call refresh from within itself. A list that has just been
        // emptied reports row -1.
        if (busy_ || row < 0)
            return;
        // Rows count from 0 and units from 1: row 2 selects unit 3.
        editor_.select(row + 1);
        refresh();
    });
    connect(ui_->NrOfUnits, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the focus leaves an untouched box, and the comparison
        // keeps that from doing anything. It compares texts: with 3 units "3" is ignored, while
        // "03" is handed to the editor.
        if (busy_ || toStdString(ui_->NrOfUnits->text()) == std::to_string(editor_.count()))
            return;
        editor_.setCountText(toStdString(ui_->NrOfUnits->text()));
        refresh();
    });
    connect(ui_->AddUnit, &QPushButton::clicked, this, [this] { openNewUnitPanel(); });
    connect(ui_->SelectANewUnitPicOk, &QPushButton::clicked, this, [this] { placeNewUnit(); });
    connect(ui_->SelectANewUnitCancel, &QPushButton::clicked, ui_->SelectANewUnitPic, &QWidget::hide);
    connect(ui_->SelectANewUnitTypelist, &QComboBox::currentIndexChanged, this,
            [this] { proposeNewUnitName(); });
    // textEdited comes for typing but not for setText, so the name that proposeNewUnitName writes
    // does not count as the user's own.
    connect(ui_->SelectANewUnitText, &QLineEdit::textEdited, this, [this] { newUnitNameTyped_ = true; });
    connect(ui_->SubUnit, &QPushButton::clicked, this, [this] {
        editor_.removeSelected();
        refresh();
    });
    connect(ui_->MoveUp, &QPushButton::clicked, this, [this] {
        editor_.moveUp();
        refresh();
    });
    connect(ui_->MoveDown, &QPushButton::clicked, this, [this] {
        editor_.moveDown();
        refresh();
    });
    // The name goes into the unit and into its list row at every keystroke. The row is changed in
    // place, since refresh would rebuild the list and write the name box again while the user is
    // typing in it.
    connect(ui_->HeaterName, &QLineEdit::textEdited, this, [this](const QString &t) {
        editor_.oEditUnit().Name = toStdString(t);
        if (QListWidgetItem *item = ui_->SelectSystem->currentItem())
            item->setText(t);
        edited();
    });
    // Choosing a heater type offers its standard values; No leaves the unit and the list shows it again.
    connect(ui_->HeaterType, &QComboBox::activated, this, [this](int index) {
        // The first entry is no heater to choose: the next one is offered instead.
        if (index == 0)
            index = SafeSetList(ui_->HeaterType->count(), index, 1);
        if (editor_.setStandardValues(index)) {
            ui_->Help2->show();
            if (QListWidgetItem *item = ui_->SelectSystem->currentItem())
                item->setText(toQString(editor_.oEditUnit().Name));
        }
        // Runs after a yes and after a no, so the heater list goes back to the unit's own type
        // when the values were declined. The fuel sort box reports changes made by code as well,
        // and busy_ keeps that from being stored and marked as an edit.
        busy_ = true;
        showUnit();
        busy_ = false;
    });
    // Level 0 tells priorityChanged that the work mode was changed and not a priority box; the
    // boxes pass their own level, 1 to 3.
    for (int m = 0; m < 4; ++m)
        connect(workModeButton(*ui_, m), &QRadioButton::clicked, this, [this] { priorityChanged(0); });
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            connect(priorBox(l, s), &QCheckBox::clicked, this, [this, l] { priorityChanged(l); });
    for (int i = 0; i < 3; ++i)
        connect(dayAccBox(*ui_, i), &QCheckBox::clicked, this, [this] { edited(); });
}

// Connects the fuel, power, efficiency and heat pump pages. textEdited, activated and clicked come
// from the user alone, so handlers on them are not set off when showUnit fills the controls.
// currentTextChanged and currentRowChanged come for code too: the fuel sort tests busy_, and
// fillStandardFuels blocks the signals of its list.
void EnergiTillforsel::connectUnitPages() {
    // Typed fuel values reach the shown unit at once; the store reads them all again.
    for (QLineEdit *box :
         {ui_->PropertySimple_FuelName, ui_->PropertySimple_FuelNameShort, ui_->PropertySimple_FuelEnergy,
          ui_->PropertySimple_FuelPrice, ui_->PropertySimple_FuelCO2, ui_->CapitalCost, ui_->LifeTime})
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            fuelTyped(box);
            showFuelCaptions();
            edited();
        });
    connect(ui_->PropertySimple_FuelSort, &QComboBox::currentTextChanged, this, [this] {
        if (busy_)
            return;
        // The box can be typed in, so the text is stored and not the row: a sort that is not in
        // the library has no row.
        editor_.oEditUnit().sort = toStdString(ui_->PropertySimple_FuelSort->currentText());
        showFuelCaptions();
        edited();
    });
    connect(ui_->fetch, &QPushButton::clicked, this, [this] { fetch_Click(); });
    connect(ui_->Cancelby, &QPushButton::clicked, this, [this] { Cancelby_Click(); });
    connect(ui_->SelectThis, &QPushButton::clicked, this, [this] { SelectThis_Click(); });
    connect(ui_->ShowAll, &QCheckBox::clicked, this, [this] { fillStandardFuels(); });
    connect(ui_->StdFuels, &QListWidget::currentRowChanged, this, [this] { showStandardFuel(); });

    // The characteristic menus: a choice of the user is stored and marked, a position set by code only
    // redraws.
    connect(ui_->PowerMenyLista, &QComboBox::activated, this, [this](int p) {
        // Stored before the page is drawn, because powerPage judges the unit as well as the menu.
        // It may answer with another position, which showPowerPage then stores in place of this
        // one.
        editor_.oEditUnit().TypeNr = static_cast<std::int16_t>(p);
        showPowerPage(true);
        edited();
    });
    connect(ui_->COPmenyLista, &QComboBox::activated, this, [this](int p) {
        editor_.oEditUnit().COPMenyNr = static_cast<std::int16_t>(p);
        showEfficiencyPage();
        edited();
    });
    connect(ui_->SysTempMenyLista, &QComboBox::activated, this, [this](int p) {
        editor_.oEditUnit().SysTempMenyNr = static_cast<std::int16_t>(p);
        showSysTempPage();
        edited();
    });
    for (int r = 1; r <= 12; ++r)
        connect(atOrNull(detailDataText_, r), &QLineEdit::textEdited, this, [this, r] { detailEdited(r); });
    for (int i = 0; i < kHeatPumpFields; ++i)
        connect(field(i), &QLineEdit::textEdited, this, [this, i] { heatPumpFieldEdited(i); });
    // Only the cells the heat-pump page shows exist; the others are the rows' working values.
    for (int i = 0; i <= 18; ++i)
        if (QLineEdit *cell = resCell(i))
            cell->setText(QStringLiteral("-"));
    // Cell 5 is the one input among the result cells. textChanged is used so that the starting
    // temperature VPTest_Click writes there is also worked out. showResultRows leaves this cell
    // alone, as writing it would call the method again.
    connect(resCell(5), &QLineEdit::textChanged, this, [this] { showResultRows(); });
    connect(ui_->VPTest_0, &QPushButton::clicked, this, [this] { VPTest_Click(); });
}

void EnergiTillforsel::connectSolarAndTests() {
    // The solar page.
    for (QLineEdit *box : {ui_->RiktningDegree, ui_->InclinationDegree, ui_->SolarArea}) {
        // Two signals on one box, for two purposes. textEdited stores and marks what the user
        // types; textChanged redraws the pictures, also when showUnit fills the box for another
        // unit.
        connect(box, &QLineEdit::textEdited, this, [this, box] { solarEdited(box); });
        connect(box, &QLineEdit::textChanged, this, [this] { showSolarViews(); });
    }
    connect(ui_->Sheild, &QComboBox::activated, this, [this](int p) {
        editor_.oEditUnit().UseHorisont = static_cast<std::int16_t>(p);
        ui_->SheildSet->setVisible(p == 2);
        edited();
        TestSolarcolectorkn_Click();
    });
    connect(ui_->SheildSet, &QPushButton::clicked, this, [this] { openCollectorHorizon(); });
    connect(ui_->TestSolarcolectorkn, &QPushButton::clicked, this, [this] { TestSolarcolectorkn_Click(); });

    // The fuel menu only shows whether the unit buys a fuel.
    ui_->FuelMenyLista->addItem(toQString(in_.services.text(5397)));
    // Row 1 stands for a unit that buys a fuel and row 0 for one that does not: showUnit uses
    // FuelsMenyNr as the row and hides the price at 0. A number outside the menu is shown as row
    // 1.
    ui_->FuelMenyLista->addItem(toQString(in_.services.text(5402)));
    ui_->FuelMenyLista->setEnabled(false);
    // Whether a heat pump's COP follows the temperatures or the power; stored without a focus test.
    for (int k = 0; k <= 1; ++k)
        connect(k == 0 ? ui_->InputSelector_Option_0 : ui_->InputSelector_Option_1, &QRadioButton::clicked,
                this, [this, k] {
                    // The store has to come first, since showEfficiencyMode reads the mode back
                    // from the unit.
                    editor_.oEditUnit().EfficencyMode = static_cast<std::int16_t>(k);
                    showEfficiencyMode();
                });

    // The building test of the heat pump as typed.
    ui_->VPTest2Pic->hide();
    connect(ui_->VPTest2_0, &QPushButton::clicked, this, [this] { VPTest2_Click(); });
    connect(ui_->VPTest2Cancel, &QPushButton::clicked, ui_->VPTest2Pic, &QWidget::hide);

    // The explanation box: shown while the button is held, gone about a hundred ticks after the mouse
    // last moved over it.
    ui_->Test2Mark->hide();
    // Without tracking, a widget gets mouse moves only while a button is held, and eventFilter
    // could not see the mouse pass over.
    ui_->Test2->setMouseTracking(true);
    ui_->Test2->installEventFilter(this);
    timer1_ = new QTimer(this);
    timer1_->setInterval(1);
    // Each tick advances test2_ and copies its state to the screen. The timer stops itself when
    // test2_ no longer needs it, and the next press starts it again.
    connect(timer1_, &QTimer::timeout, this, [this] {
        test2_.tick();
        ui_->Test2Mark->setVisible(test2_.visible);
        if (!test2_.timerOn)
            timer1_->stop();
    });
    connect(ui_->Test2, &QPushButton::pressed, this, [this] {
        // The text is made at each press, so it describes the unit as it is at that moment, with
        // the values that have reached it.
        ui_->Test2Label->setText(toQString(Test2Caption(
            editor_.oEditUnit(), [this](int n) { return in_.services.text(n); },
            in_.services.numberFormat().decimalSign)));
        test2_.mouseDown();
        ui_->Test2Mark->show();
        timer1_->start();
    });
    connect(ui_->Test2, &QPushButton::released, this, [this] {
        test2_.mouseUp();
        ui_->Test2Mark->hide();
    });
    timer1_->start();

    // A click of the user marks the box; the value reaches the unit whoever set it.
    connect(ui_->UseOwnFuelName, &QCheckBox::toggled, this,
            [this](bool on) { editor_.oEditUnit().UseOwnFuel = on ? 1 : 0; });
    connect(ui_->UseOwnFuelName, &QCheckBox::clicked, this, [this] { edited(); });
}

void EnergiTillforsel::buildFileMenu() {
    // The file menu.
    auto *file = new QMenu(this);
    file->setObjectName(QStringLiteral("MnuFileMenu"));
    // Each entry carries its direction, its file pattern and the command to run; chooseFile asks
    // the questions and the file name before it calls the command. A single unit goes with *.huu
    // and a set with *.hsu. The pattern is kept as a bare pointer, so it must outlive the menu, as
    // a string literal does.
    auto item = [this, file](const char *name, const char *caption, bool save, const char *pattern,
                             void (EnergiTillforsel::*command)(const std::string &)) {
        QAction *a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this,
                [this, save, pattern, command] { chooseFile(save, pattern, command); });
    };
    item("MNUFile_LoadUnit", "Hämta en enhet", false, "*.huu", &EnergiTillforsel::MNUFile_LoadUnit);
    item("MNUFile_LoadUnits", "Hämta en kombination av enheter", false, "*.hsu",
         &EnergiTillforsel::MNUFile_LoadUnits);
    file->addSeparator();
    item("MNUFile_SaveUnit", "Spara en enhet", true, "*.huu", &EnergiTillforsel::MNUFile_SaveUnit);
    item("MNUFile_SaveUnits", "Spara en kombination av enheter", true, "*.hsu",
         &EnergiTillforsel::MNUFile_SaveUnits);
    ui_->MnuFile->setMenu(file);
}

void EnergiTillforsel::connectPowerLimit() {
    // The power limit: every change is written into the unit and described at once.
    auto limitEdited = [this] {
        // Whichever control changed, all of them are read again, so the description below is made
        // from one consistent set of values.
        PrimärEnergiUnits &u = editor_.oEditUnit();
        // Only a box that holds a value of its range reaches the unit; a red one leaves its member.
        auto take = [this](QLineEdit *box, float &member) {
            if (const std::optional<double> v = boxes_->value(box))
                member = static_cast<float>(*v);
        };
        take(ui_->LimetedPower, u.LimitedPower);
        take(ui_->LimetedPowerInputTypeData, u.LimitedPowerTypeData);
        take(ui_->LimetedSourcePowerValue_v, u.LimetedSourcePowerValue_v);
        take(ui_->LimetedSourcePowerValue_s, u.LimetedSourcePowerValue_s);
        // Stores 1 for the second option and 0 otherwise, also when neither option is checked.
        u.LimitedPowerType = ui_->LimetedPowerInputType1->isChecked() ? 1 : 0;
        u.LimetedSourcePower = ui_->LimetedSourcePower->isChecked() ? 1 : 0;
        describePower();
        edited();
    };
    for (QLineEdit *box : {ui_->LimetedPower, ui_->LimetedPowerInputTypeData, ui_->LimetedSourcePowerValue_v,
                           ui_->LimetedSourcePowerValue_s})
        connect(box, &QLineEdit::textEdited, this, limitEdited);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             ui_->LimetedPowerInputType0, ui_->LimetedPowerInputType1, ui_->LimetedSourcePower})
        connect(b, &QAbstractButton::clicked, this, limitEdited);

    // The calculator writes its kW value into the source boxes as if typed there.
    connect(ui_->Command2, &QPushButton::clicked, this, [this, limitEdited] {
        // Makes the callback for one box, which the calculator calls with its value as text.
        // setText does not send textEdited, so limitEdited is called by hand; without it the
        // number would stand in the box and not reach the unit.
        auto into = [limitEdited](QLineEdit *box) {
            return [box, limitEdited](const std::string &kw) {
                box->setText(toQString(kw));
                limitEdited();
            };
        };
        plat::showModal(new CalculateMaxPower_fromFluid(
            in_.fluidPower, in_.floorArea, into(ui_->LimetedSourcePowerValue_v),
            into(ui_->LimetedSourcePowerValue_s), in_.services, this));
    });
}

// Puts the numbered controls into arrays, so that loops can reach them by number. The place in the
// array must equal the number in the control's name, and nullptr fills the places where there is
// no control: the detail rows start at 1, so entry 0 is empty. Must run before declareBoxes and
// the connect steps.
void EnergiTillforsel::gatherRows() {
    detailDataText_ = {nullptr,
                       ui_->DetailDataText_1,
                       ui_->DetailDataText_2,
                       ui_->DetailDataText_3,
                       ui_->DetailDataText_4,
                       ui_->DetailDataText_5,
                       ui_->DetailDataText_6,
                       ui_->DetailDataText_7,
                       ui_->DetailDataText_8,
                       ui_->DetailDataText_9,
                       ui_->DetailDataText_10,
                       ui_->DetailDataText_11,
                       ui_->DetailDataText_12};
    hpText_ = {ui_->HPtext_0,  ui_->HPtext_1,  ui_->HPtext_2,  ui_->HPtext_3,  ui_->HPtext_4,  ui_->HPtext_5,
               ui_->HPtext_6,  ui_->HPtext_7,  ui_->HPtext_8,  ui_->HPtext_9,  ui_->HPtext_10, ui_->HPtext_11,
               ui_->HPtext_12, ui_->HPtext_13, ui_->HPtext_14, ui_->HPtext_15, ui_->HPtext_16, ui_->HPtext_17,
               ui_->HPtext_18, ui_->HPtext_19, ui_->HPtext_20, ui_->HPtext_21, ui_->HPtext_22, ui_->HPtext_23,
               ui_->HPtext_24, ui_->HPtext_25};
    // Cells exist for 5 to 9 and 16 to 18. resCell gives null for the others, which is why loops
    // over 0 to 18 test each pointer.
    res_ = {nullptr,    nullptr,    nullptr,     nullptr,     nullptr,    ui_->Res_5, ui_->Res_6,
            ui_->Res_7, ui_->Res_8, ui_->Res_9,  nullptr,     nullptr,    nullptr,    nullptr,
            nullptr,    nullptr,    ui_->Res_16, ui_->Res_17, ui_->Res_18};
    detailDataLabel_ = {nullptr,
                        ui_->DetailDataLabel_1,
                        ui_->DetailDataLabel_2,
                        ui_->DetailDataLabel_3,
                        ui_->DetailDataLabel_4,
                        ui_->DetailDataLabel_5,
                        ui_->DetailDataLabel_6,
                        ui_->DetailDataLabel_7,
                        ui_->DetailDataLabel_8,
                        ui_->DetailDataLabel_9,
                        ui_->DetailDataLabel_10,
                        ui_->DetailDataLabel_11,
                        ui_->DetailDataLabel_12};
    detailDataSort_ = {nullptr,
                       ui_->DetailDataSort_1,
                       ui_->DetailDataSort_2,
                       ui_->DetailDataSort_3,
                       ui_->DetailDataSort_4,
                       ui_->DetailDataSort_5,
                       ui_->DetailDataSort_6,
                       ui_->DetailDataSort_7,
                       ui_->DetailDataSort_8,
                       ui_->DetailDataSort_9,
                       ui_->DetailDataSort_10,
                       ui_->DetailDataSort_11,
                       ui_->DetailDataSort_12};
    resLineCap_ = {ui_->ResLineCap_0, ui_->ResLineCap_1, ui_->ResLineCap_2, ui_->ResLineCap_3,
                   ui_->ResLineCap_4, ui_->ResLineCap_5, ui_->ResLineCap_6};
    testRes_ = {ui_->TestRes_0, ui_->TestRes_1, ui_->TestRes_2, ui_->TestRes_3, ui_->TestRes_4,
                ui_->TestRes_5, ui_->TestRes_6, ui_->TestRes_7, ui_->TestRes_8, ui_->TestRes_9};
    testResLabel_ = {ui_->TestResLabel_0, ui_->TestResLabel_1, ui_->TestResLabel_2, ui_->TestResLabel_3,
                     ui_->TestResLabel_4, ui_->TestResLabel_5, ui_->TestResLabel_6, ui_->TestResLabel_7,
                     ui_->TestResLabel_8, ui_->TestResLabel_9};
    testResSort_ = {ui_->TestResSort_0, ui_->TestResSort_1, ui_->TestResSort_2, ui_->TestResSort_3,
                    ui_->TestResSort_4, ui_->TestResSort_5, ui_->TestResSort_6, ui_->TestResSort_7,
                    ui_->TestResSort_8, ui_->TestResSort_9};
    resVPt_ = {ui_->ResVPt_0,  ui_->ResVPt_1,  ui_->ResVPt_2,  ui_->ResVPt_3,  ui_->ResVPt_4,  ui_->ResVPt_5,
               ui_->ResVPt_6,  ui_->ResVPt_7,  ui_->ResVPt_8,  ui_->ResVPt_9,  ui_->ResVPt_10, ui_->ResVPt_11,
               ui_->ResVPt_12, ui_->ResVPt_13, ui_->ResVPt_14, ui_->ResVPt_15, ui_->ResVPt_16, ui_->ResVPt_17,
               ui_->ResVPt_18, ui_->ResVPt_19, ui_->ResVPt_20, ui_->ResVPt_21, ui_->ResVPt_22, ui_->ResVPt_23,
               ui_->ResVPt_24, ui_->ResVPt_25, ui_->ResVPt_26, ui_->ResVPt_27, ui_->ResVPt_28, ui_->ResVPt_29,
               ui_->ResVPt_30};
    // Entries 0 to 17 exist and then 24. The six empty places between them keep 24 at its own
    // index, where VPTest2_Click writes the total.
    resVPtp_ = {ui_->ResVPtp_0,  ui_->ResVPtp_1,  ui_->ResVPtp_2,  ui_->ResVPtp_3,  ui_->ResVPtp_4,
                ui_->ResVPtp_5,  ui_->ResVPtp_6,  ui_->ResVPtp_7,  ui_->ResVPtp_8,  ui_->ResVPtp_9,
                ui_->ResVPtp_10, ui_->ResVPtp_11, ui_->ResVPtp_12, ui_->ResVPtp_13, ui_->ResVPtp_14,
                ui_->ResVPtp_15, ui_->ResVPtp_16, ui_->ResVPtp_17, nullptr,         nullptr,
                nullptr,         nullptr,         nullptr,         nullptr,         ui_->ResVPtp_24};
}

EnergiTillforsel::~EnergiTillforsel() = default;

Prompt &EnergiTillforsel::prompt() {
    return in_.services.prompt();
}

std::string EnergiTillforsel::text(int languageNr) {
    return in_.services.text(languageNr);
}

void EnergiTillforsel::StampDateTime() {
    in_.stamp();
}

void EnergiTillforsel::calculate(std::unique_ptr<Primärenergi> &) {
    in_.calculate();
}

// Writes the number with the decimal sign of the chosen format, the one the boxes are read with:
// where the sign is a comma, 0.85 is shown as 0,85.
std::string EnergiTillforsel::plain(float v) const {
    return vb::CStr(v, in_.services.numberFormat().decimalSign);
}

void EnergiTillforsel::ok_Click() {
    // A value outside its range is refused before anything is asked or stored.
    if (!boxes_->allValid())
        return;
    // This and the choice of figures per m² come before accept, and they stand also when accept
    // returns false and the window stays open.
    in_.resultsStale();
    in_.energyFiguresPerM2 = ui_->EnergySiff_M2_Check->isChecked() ? 1 : 0;
    if (editor_.accept(supply_))
        close();
}

// Rebuilds the window from the editor: the list, the buttons, the shown unit and the marks. It
// ends by clearing busy_ and does not restore the value it found, so it must not be called from
// inside another filling, whose remaining steps would then count as edits.
void EnergiTillforsel::refresh() {
    busy_ = true;
    ui_->SelectSystem->clear();
    for (int i = 1; i <= editor_.count(); ++i)
        ui_->SelectSystem->addItem(toQString(editor_.unitName(i)));
    ui_->SelectSystem->setCurrentRow(editor_.SelectedUnitNr() - 1);
    ui_->NrOfUnits->setText(QString::number(editor_.count()));
    // The last unit cannot be removed here, and the move buttons show only where there is a place
    // to move to. Of three units, the first has only MoveDown, the second both and the third only
    // MoveUp.
    const bool many = editor_.count() > 1;
    ui_->SubUnit->setVisible(many);
    ui_->AddUnit->setVisible(editor_.count() < HeatSupplyEditor::kMaxUnits);
    ui_->MoveUp->setVisible(many && editor_.SelectedUnitNr() > 1);
    ui_->MoveDown->setVisible(many && editor_.SelectedUnitNr() < editor_.count());
    showUnit();
    ui_->Help2->setVisible(editor_.UnitEdited());
    // Stored or discarded edits lose their marks.
    if (!editor_.UnitEdited())
        resetMarks();
    busy_ = false;
}

// Fills the unit pages from the editor's current unit. The caller must have set busy_, as refresh
// and the heater list do. The boxes and menu positions are set first and the page methods called
// last, because those read the controls: efficiencyRange, for one, takes the energy content from
// its box.
void EnergiTillforsel::showUnit() {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    const PrimEnergyData &lib = in_.library;
    ui_->HeaterName->setText(toQString(u.Name));
    // A heater number outside the list is shown as row 0. In a list of 16 entries starting at 0,
    // number 20 would give row 20, which does not exist.
    const int type = u.Heater_Nr - lib.Heaters().IndexStart;
    ui_->HeaterType->setCurrentIndex(type >= 0 && type < ui_->HeaterType->count() ? type : 0);

    // The page is first given the mode and the checks the unit holds. PriorSet then applies the
    // priority rules to it, and showPage puts the outcome on the screen.
    PriorityPage page;
    page.workModeIndex = workModeOfConnect(u.Connect);
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            page.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)].checked = u.Prior(l, s) == 1;
    for (int s = 1; s <= 3; ++s)
        page.dayAcc[static_cast<std::size_t>(s - 1)].checked = vb::CInt(u.DayAcc(s)) != 0;
    workModeButton(*ui_, page.workModeIndex)->setChecked(true);
    PriorSet(page, priorityUnit());
    showPage(page);

    ui_->FuelNrIn->setText(QString::number(u.FuelNr));
    ui_->PropertySimple_FuelName->setText(toQString(u.Fuel().Name));
    ui_->PropertySimple_FuelNameShort->setText(toQString(u.Fuel().NameShort));
    const int sortPos = sortPosition(lib, u.sort);
    ui_->PropertySimple_FuelSort->setCurrentIndex(sortPos);
    // When the unit's sort is not among the library's, the chosen row cannot show it, and the
    // unit's own word is written into the box instead.
    if (ui_->PropertySimple_FuelSort->currentText() != toQString(u.sort))
        ui_->PropertySimple_FuelSort->setEditText(toQString(u.sort));
    ui_->PropertySimple_FuelEnergy->setText(toQString(plain(u.Energy)));
    ui_->PropertySimple_FuelPrice->setText(toQString(plain(u.Price().Value(0))));
    ui_->PropertySimple_FuelCO2->setText(toQString(plain(u.FuelCO2)));
    {
        // The toggled signal writes into the unit. Blocking it keeps a mere showing from storing,
        // which would turn any value other than 0 into 1.
        const QSignalBlocker block(ui_->UseOwnFuelName);
        ui_->UseOwnFuelName->setChecked(u.UseOwnFuel != 0);
    }
    ui_->FuelMenyLista->setCurrentIndex(
        u.FuelsMenyNr >= 0 && u.FuelsMenyNr < ui_->FuelMenyLista->count() ? u.FuelsMenyNr : 1);
    (u.EfficencyMode == 1 ? ui_->InputSelector_Option_1 : ui_->InputSelector_Option_0)->setChecked(true);
    showEfficiencyMode();
    const bool buysFuel = u.FuelsMenyNr != 0;
    ui_->NoFuel->setVisible(!buysFuel);
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui_->PropertySimple_FuelPriceLabel, ui_->PropertySimple_FuelPrice,
                                          ui_->PropertySimple_FuelPriceSort})
        w->setVisible(buysFuel);
    showFuelCaptions();

    ui_->LimetedPower->setText(toQString(plain(u.LimitedPower)));
    ui_->LimetedPowerInputTypeData->setText(toQString(plain(u.LimitedPowerTypeData)));
    (u.LimitedPowerType == 1 ? ui_->LimetedPowerInputType1 : ui_->LimetedPowerInputType0)->setChecked(true);
    ui_->LimetedSourcePower->setChecked(u.LimetedSourcePower == 1);
    ui_->LimetedSourcePowerValue_v->setText(toQString(plain(u.LimetedSourcePowerValue_v)));
    ui_->LimetedSourcePowerValue_s->setText(toQString(plain(u.LimetedSourcePowerValue_s)));
    ui_->CapitalCost->setText(toQString(plain(u.CapitalCost)));
    ui_->LifeTime->setText(toQString(plain(u.LifeTime)));
    ui_->RiktningDegree->setText(QString::number(u.SolarDirection));
    ui_->InclinationDegree->setText(QString::number(u.SolarInClin));
    ui_->SolarArea->setText(toQString(plain(u.SolarArea)));
    ui_->Sheild->setCurrentIndex(std::clamp<int>(u.UseHorisont, 0, 2));
    ui_->SheildSet->setVisible(u.UseHorisont == 2);
    const HeatPumpFieldTexts fields = Print_HPtext_AllData(u, in_.services.numberFormat().decimalSign);
    for (int i = 0; i < kHeatPumpFields; ++i)
        field(i)->setText(toQString(fields[static_cast<std::size_t>(i)]));

    ui_->TestHP->setVisible(u.TypeNr == 2);
    // The power menu's solar entry reads only for a collector.
    if (ui_->PowerMenyLista->count() > 3)
        ui_->PowerMenyLista->setItemText(3, u.TypeNr == 3 ? toQString(in_.services.text(5440)) : QString());
    // The text just given to entry 3 is more than a caption: showPowerPage takes an empty one as
    // the sign that the solar entry is not open to this unit, so it must be set before that call.
    ui_->PowerMenyLista->setCurrentIndex(u.TypeNr >= 0 && u.TypeNr < ui_->PowerMenyLista->count() ? u.TypeNr
                                                                                                  : 0);
    // A number beyond the menu gives -1, which leaves the menu without a current entry, and the
    // efficiency page is then worked out for -1.
    ui_->COPmenyLista->setCurrentIndex(u.COPMenyNr < ui_->COPmenyLista->count() ? u.COPMenyNr : -1);
    ui_->SysTempMenyLista->setCurrentIndex(u.SysTempMenyNr < ui_->SysTempMenyLista->count() ? u.SysTempMenyNr
                                                                                            : -1);
    // With false the page is only drawn: if powerPage moves the menu to another position, the
    // unit's TypeNr stays as it was.
    showPowerPage(false);
    showEfficiencyPage();
    showSysTempPage();
    showResultRows();
    // Comes after showPowerPage, which may have cleared the source limit's check box; the
    // description reads that box.
    describePower();
}

// The captions are made from the sort and short name in the boxes and not from the unit. A
// standard fuel that is only highlighted therefore gets captions that fit its numbers, though the
// unit still has its old fuel.
void EnergiTillforsel::showFuelCaptions() {
    const std::string sort = toStdString(ui_->PropertySimple_FuelSort->currentText());
    const FuelCaptions c = fuelCaptions(sort, toStdString(ui_->PropertySimple_FuelNameShort->text()),
                                        in_.currencyName, in_.services.text(5328));
    ui_->FuelEnergySort->setText(toQString(c.energy));
    ui_->PropertySimple_FuelPriceSort->setText(toQString(c.price));
    ui_->FuelCO2Sort->setText(toQString(c.co2));
}

// The two switches are read from the controls and everything else from the unit, so a handler must
// store the typed value before it calls this.
void EnergiTillforsel::describePower() {
    const PowerDescriptionInputs in{ui_->LimetedPowerInputType1->isChecked(),
                                    ui_->LimetedSourcePower->isChecked()};
    ui_->ProdHeat->setText(toQString(DescribePower(
        editor_.oEditUnit(), in, [this](int n) { return in_.services.text(n); },
        in_.services.numberFormat())));
}

// Records a change by the user: the editor is told, the note appears and the control turns yellow.
// It does nothing while busy_ is set, so a method that fills controls and then wants the change
// recorded must clear busy_ first.
void EnergiTillforsel::edited() {
    if (busy_)
        return;
    editor_.markEdited();
    ui_->Help2->show();
    // sender gives the control whose signal is being handled. Outside a signal it is null, and the
    // unit is then marked as edited without any control being coloured.
    if (auto *control = qobject_cast<QWidget *>(sender()))
        mark(control);
}

void EnergiTillforsel::mark(QWidget *control) {
    // The elements of an array share one mark, as they share one name.
    QString name = control->objectName();
    // HPtext_12 and HPtext_3 both become HPtext, and Prior2_3 becomes Prior2. The number 0 needs
    // the second test, because toInt gives 0 for "0" and for words alike: HPtext_0 is shortened
    // there, while LimetedSourcePowerValue_v keeps its whole name.
    if (const int k = name.lastIndexOf(QLatin1Char('_')); k > 0 && name.mid(k + 1).toInt() > 0)
        name = name.left(k);
    else if (name.endsWith(QLatin1String("_0")))
        name.chop(2);
    // When the name is not taken as new, the control is neither coloured nor listed, so
    // markedControls_ holds just the controls that resetMarks has to clear.
    if (!marks_.add(toStdString(name), 0))
        return;
    control->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0)"));
    markedControls_.push_back(control);
}

// An empty style sheet gives a control back the look of the window. The names are dropped as well,
// so the next edit can mark the same boxes again.
void EnergiTillforsel::resetMarks() {
    marks_.reset();
    for (QWidget *control : markedControls_)
        control->setStyleSheet(QString());
    markedControls_.clear();
}

// The move is only noted. The event goes on to the base class in each case, so the button still
// works as a button.
bool EnergiTillforsel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->Test2 && (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove))
        test2_.mouseMove();
    return plat::Form::eventFilter(watched, event);
}

// Level and service both run from 1 to 3 and are not tested. The services are 1 radiators, 2
// ventilation and 3 hot water.
QCheckBox *EnergiTillforsel::priorBox(int level, int service) const {
    QCheckBox *const boxes[3][3] = {{ui_->Prior1_1, ui_->Prior1_2, ui_->Prior1_3},
                                    {ui_->Prior2_1, ui_->Prior2_2, ui_->Prior2_3},
                                    {ui_->Prior3_1, ui_->Prior3_2, ui_->Prior3_3}};
    return boxes[level - 1][service - 1];
}

// The values are given by position, so their order must follow the members of PriorityUnit. The
// last one tells whether the unit is a collector.
PriorityUnit EnergiTillforsel::priorityUnit() const {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    return {u.DoRad, u.DoVent, u.DoWater, u.Solarcell_1, u.Solarcell_2, u.TypeNr == 3};
}

// Takes only the mode and the checks from the screen. What is shown, enabled or captioned is left
// at the defaults, for PriorSet or priorReleased to work out.
PriorityPage EnergiTillforsel::pageFromControls() const {
    PriorityPage p;
    // workMode answers -1 when no button is checked. showPage needs a real button to check, so
    // mode 0 is used then.
    p.workModeIndex = std::max(0, workMode());
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            p.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)].checked =
                priorBox(l, s)->isChecked();
    for (int i = 0; i < 3; ++i)
        p.dayAcc[static_cast<std::size_t>(i)].checked = dayAccBox(*ui_, i)->isChecked();
    return p;
}

void EnergiTillforsel::showPage(const PriorityPage &p) {
    QWidget *const frames[3] = {ui_->PriorSimFrame0, ui_->PriorSimFrame1, ui_->PriorSimFrame2};
    for (int l = 1; l <= 3; ++l) {
        frames[l - 1]->setVisible(p.frame[static_cast<std::size_t>(l - 1)]);
        for (int s = 1; s <= 3; ++s) {
            // Levels keep their own numbers here, so entry 0 of prior is not read, while the
            // frames count from 0: level 1 has frame 0.
            const PriorityBox &b = p.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)];
            QCheckBox *box = priorBox(l, s);
            box->setChecked(b.checked);
            box->setEnabled(b.enabled);
            box->setVisible(b.visible);
            // Only the first service's caption can change with the page. A text number of 0 leaves
            // the caption that is there.
            if (s == 1 && b.textNr)
                box->setText(toQString(in_.services.text(b.textNr)));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const PriorityBox &b = p.dayAcc[static_cast<std::size_t>(i)];
        QCheckBox *box = dayAccBox(*ui_, i);
        box->setChecked(b.checked);
        box->setEnabled(b.enabled);
        box->setVisible(b.visible);
        if (b.textNr)
            box->setText(toQString(in_.services.text(b.textNr)));
    }
    // The mode frame and the information text take turns: pictureX hides the one and shows the
    // other. Without a text number the information is emptied, so no old text comes back later.
    ui_->ModeFrame->setVisible(!p.pictureX);
    ui_->Infotext_45->setVisible(p.pictureX);
    ui_->Infotext_45->setText(p.infoTextNr ? toQString(in_.services.text(p.infoTextNr)) : QString());
    workModeButton(*ui_, p.workModeIndex)->setChecked(true);
}

// Reads the boxes, applies the priority rules and shows the outcome, since one click can change
// other boxes too. A level above 0 names the row whose box was clicked; 0 stands for the work
// mode. Nothing is written into the unit here: prior and workMode answer from the controls.
void EnergiTillforsel::priorityChanged(int releasedLevel) {
    PriorityPage page = pageFromControls();
    if (releasedLevel > 0)
        priorReleased(page, priorityUnit(), releasedLevel);
    else
        PriorSet(page, priorityUnit());
    busy_ = true;
    showPage(page);
    // Must be cleared before edited, which would otherwise return at once and leave the change
    // unrecorded.
    busy_ = false;
    edited();
}

void EnergiTillforsel::openNewUnitPanel() {
    // refresh hides the AddUnit button at this limit; the test also covers the way in from loading
    // a file.
    if (editor_.count() >= HeatSupplyEditor::kMaxUnits) {
        in_.services.prompt().messageBox(in_.services.text(5501));
        return;
    }
    ui_->SelectANewUnitReorder->clear();
    for (int i = 1; i <= editor_.count(); ++i)
        ui_->SelectANewUnitReorder->addItem(toQString(editor_.unitName(i)));
    ui_->SelectANewUnitReorder->setCurrentRow(0);
    // Has to come before the type is set below: the change of row calls proposeNewUnitName, which
    // leaves a typed name alone, and the name from the last time would stay.
    newUnitNameTyped_ = false;
    const int types = ui_->SelectANewUnitTypelist->count();
    // Row 3 is proposed when the list has more than three types, otherwise the last one: row 2 of
    // three, and -1 for an empty list.
    ui_->SelectANewUnitTypelist->setCurrentIndex(types > 3 ? 3 : types - 1);
    // Called directly as well, because choosing the row that is already current sends no signal,
    // while the number of units in the name may have changed since the panel was last open.
    proposeNewUnitName();
    ui_->SelectANewUnitPrioritet0->setChecked(true);
    ui_->SelectANewUnitPic->show();
}

// The name follows the type chosen until the user types one.
void EnergiTillforsel::proposeNewUnitName() {
    if (newUnitNameTyped_)
        return;
    // The number is that of the unit to come. With two units in the list the name is text 3059
    // followed by ":3 " and the type's name.
    ui_->SelectANewUnitText->setText(toQString(in_.services.text(3059) + ":" +
                                               std::to_string(editor_.count() + 1) + " " +
                                               toStdString(ui_->SelectANewUnitTypelist->currentText())));
}

void EnergiTillforsel::placeNewUnit() {
    ui_->SelectANewUnitPic->hide();
    // A list without a current row gives -1, which is passed on as 0, the first unit. The radio
    // button chosen in the panel goes along as true or false.
    editor_.addUnit(ui_->SelectANewUnitTypelist->currentIndex(), toStdString(ui_->SelectANewUnitText->text()),
                    std::max(0, ui_->SelectANewUnitReorder->currentRow()),
                    ui_->SelectANewUnitPrioritet0->isChecked());
    refresh();
}

// The number of the checked button, or -1 when none is checked. pageFromControls replaces that -1,
// while VPTest2_Click passes it on as it is.
int EnergiTillforsel::workMode() const {
    for (int m = 0; m < 4; ++m)
        if (workModeButton(*ui_, m)->isChecked())
            return m;
    return -1;
}

bool EnergiTillforsel::prior(int level, int service) const {
    return priorBox(level, service)->isChecked();
}

bool EnergiTillforsel::dayAcc(int service) const {
    return dayAccBox(*ui_, service - 1)->isChecked();
}

// The menu counts before the unit, so a position on the screen wins over the stored one. The
// unit's number is used only when the menu has no current entry.
int EnergiTillforsel::powerPosition() const {
    return ui_->PowerMenyLista->currentIndex() >= 0 ? ui_->PowerMenyLista->currentIndex()
                                                    : editor_.oEditUnit().TypeNr;
}

// Taken from the unit and not from the menu, which stands at -1 when the unit's number lies beyond
// its entries.
int EnergiTillforsel::efficiencyPosition() const {
    return editor_.oEditUnit().COPMenyNr;
}

int EnergiTillforsel::horizonPosition() const {
    return std::max(0, ui_->Sheild->currentIndex());
}

// Uses the box's own flag, as showEfficiencyPage set it. isVisible would also be false while the
// window is not yet on the screen, and the estimate made during construction would then see no
// rows.
bool EnergiTillforsel::detailRowShown(int row) const {
    const QLineEdit *box = atOrNull(detailDataText_, row);
    return box && !box->isHidden();
}

std::string EnergiTillforsel::detailRow(int row) const {
    const QLineEdit *box = atOrNull(detailDataText_, row);
    return box ? toStdString(box->text()) : std::string("-");
}

// Fills one shared array from the boxes and returns its address. The next call overwrites it, so a
// caller who needs the texts for longer must copy them, as heatPumpTestInput does.
const HeatPumpFieldTexts *EnergiTillforsel::heatPumpFields() const {
    for (int i = 0; i < kHeatPumpFields; ++i)
        fieldTexts_[static_cast<std::size_t>(i)] = toStdString(field(i)->text());
    return &fieldTexts_;
}

std::string EnergiTillforsel::text(Box box) const {
    switch (box) {
    case Box::LimitedPower:
        return toStdString(ui_->LimetedPower->text());
    case Box::CapitalCost:
        return toStdString(ui_->CapitalCost->text());
    case Box::LifeTime:
        return toStdString(ui_->LifeTime->text());
    case Box::Direction:
        return toStdString(ui_->RiktningDegree->text());
    case Box::Inclination:
        return toStdString(ui_->InclinationDegree->text());
    case Box::SolarArea:
        return toStdString(ui_->SolarArea->text());
    case Box::FuelCO2:
        return toStdString(ui_->PropertySimple_FuelCO2->text());
    case Box::FuelNr:
        return toStdString(ui_->FuelNrIn->text());
    case Box::FuelName:
        return toStdString(ui_->PropertySimple_FuelName->text());
    case Box::FuelNameShort:
        return toStdString(ui_->PropertySimple_FuelNameShort->text());
    case Box::FuelSort:
        return toStdString(ui_->PropertySimple_FuelSort->currentText());
    case Box::FuelEnergy:
        return toStdString(ui_->PropertySimple_FuelEnergy->text());
    case Box::FuelPrice:
        return toStdString(ui_->PropertySimple_FuelPrice->text());
    }
    return {};
}

QLineEdit *EnergiTillforsel::field(int index) const {
    return atOrNull(hpText_, index);
}

QLineEdit *EnergiTillforsel::resCell(int index) const {
    return atOrNull(res_, index);
}

// Draws the power page for the menu's position. fromUser tells whether the position was chosen or
// set by showUnit, and only a choice is written back to the unit when powerPage moves it
// elsewhere.
void EnergiTillforsel::showPowerPage(bool fromUser) {
    PrimärEnergiUnits &u = editor_.oEditUnit();
    const bool solarEmpty = ui_->PowerMenyLista->count() > 3 && ui_->PowerMenyLista->itemText(3).isEmpty();
    const PowerPage page =
        powerPage(ui_->PowerMenyLista->currentIndex(), u, fromUser, solarEmpty, ui_->PowerMenyLista->count());
    // setCurrentIndex does not send activated, so correcting the position here does not call the
    // menu's handler again.
    if (page.position != ui_->PowerMenyLista->currentIndex()) {
        ui_->PowerMenyLista->setCurrentIndex(page.position);
        if (fromUser)
            u.TypeNr = static_cast<std::int16_t>(page.position);
    }
    ui_->LimetedPowerLabel->setText(toQString(in_.services.text(page.captionNr)));
    ui_->LimetedPower->setVisible(page.limitBox);
    ui_->LimetedPowerInputType0->setVisible(page.inputTypeFrame);
    ui_->LimetedPowerInputType1->setVisible(page.inputTypeFrame);
    ui_->LimetedPowerInputTypeData->setVisible(page.inputTypeFrame);
    // The text is set by code, so limitEdited does not run and the unit keeps its own value. The
    // heat pump tests read the box, and so work with 1 while it is hidden.
    if (!page.inputTypeFrame)
        ui_->LimetedPowerInputTypeData->setText(QStringLiteral("1"));
    ui_->LimetedSourcePower->setVisible(page.sourceLimit);
    if (page.clearSourceLimit) {
        // Only a click stores the box; the unit keeps its value.
        const QSignalBlocker block(ui_->LimetedSourcePower);
        ui_->LimetedSourcePower->setChecked(false);
    }
    // Read after the check box may have been cleared above, so that the boxes belonging to the
    // source limit disappear together with it.
    const bool source = ui_->LimetedSourcePower->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui_->LimetedSourcePowerValue_v, ui_->LimetedSourcePowerValue_s, ui_->Command2, ui_->ProdHeat})
        w->setVisible(source);
    ui_->Solarcollector->setVisible(page.solarPage);
    if (page.solarPage) {
        ui_->Solartext->setText(toQString(in_.services.text(page.solarTextNr)));
        u.Limited = 1;
        TestSolarcolectorkn_Click();
    }
    ui_->PropertySimple_FuelCO2->setText(toQString(plain(u.FuelCO2)));
}

// Row 1's range: an efficiency on the first pages takes what the run takes with the fuel's energy content
// the window shows, the heat per unit of fuel bought within kLeastHeatPerFuel to kMostHeatPerFuel.
InputRange EnergiTillforsel::efficiencyRange() const {
    const int p = ui_->COPmenyLista->currentIndex();
    const bool buys = buysThroughEfficiency(editor_.oEditUnit());
    InputRange r = detailRange(p, 1, buys);
    // At other positions row 1 is not an efficiency, and a unit that does not buy through its
    // efficiency has no heat per fuel to limit. The plain range holds in both cases.
    if (!buys || p < 0 || p > 2)
        return r;
    const std::optional<double> energy = boxes_->value(ui_->PropertySimple_FuelEnergy);
    // There is nothing to divide by until the energy box holds a value above 0. When it does, its
    // textChanged sets this range again.
    if (!energy || !(*energy > 0))
        return r;
    // Heat per unit of fuel is the efficiency times the energy content, so its limits are divided
    // by that content to get limits for the efficiency. If kMostHeatPerFuel were 50 and the energy
    // 10, an efficiency above 5 would be refused.
    const double least = kLeastHeatPerFuel / *energy;
    // The fuel's limits can only narrow the range, never widen it. Where the new low end replaces
    // the old one it is closed, so that value itself is accepted.
    if (least > r.low) {
        r.low = least;
        r.lowOpen = false;
    }
    r.high = std::min(r.high, kMostHeatPerFuel / *energy);
    return r;
}

// Shows the detail rows that efficiencyPage gives for the menu's position and hides the rest. A
// hidden row keeps its old text and range, so whoever reads a row must first ask detailRowShown,
// as the solar estimate does.
void EnergiTillforsel::showEfficiencyPage() {
    const EfficiencyPage page = efficiencyPage(
        ui_->COPmenyLista->currentIndex(), editor_.oEditUnit(), in_.library,
        [this](int n) { return in_.services.text(n); }, in_.services.numberFormat().decimalSign);
    ui_->VPPic->setVisible(page.heatPumpPage);
    // The old value is restored at the end, because showUnit calls this with busy_ already set and
    // has more to fill afterwards.
    const bool was = busy_;
    busy_ = true;
    for (int r = 1; r <= 12; ++r) {
        const DetailRow &row = page.rows[static_cast<std::size_t>(r)];
        auto *caption = atOrNull(detailDataLabel_, r);
        auto *box = atOrNull(detailDataText_, r);
        auto *unit = atOrNull(detailDataSort_, r);
        caption->setVisible(row.shown);
        box->setVisible(row.shown);
        unit->setVisible(row.shown);
        if (!row.shown)
            continue;
        caption->setText(toQString(row.caption));
        // The range is set before the text, so the new value is judged by its own row's range and
        // not by what the box held at the last menu position. Row 1 goes through efficiencyRange,
        // which also counts the fuel.
        boxes_->setRange(box, r == 1 ? efficiencyRange()
                                     : detailRange(ui_->COPmenyLista->currentIndex(), r,
                                                   buysThroughEfficiency(editor_.oEditUnit())));
        box->setText(toQString(row.value));
        box->setEnabled(row.enabled);
        unit->setText(toQString(row.unit));
    }
    busy_ = was;
}

// When the position calls for no change, the picture, its visibility and circuits_ all stay as
// they were.
void EnergiTillforsel::showSysTempPage() {
    const SysTempPicture pic = sysTempPicture(ui_->SysTempMenyLista->currentIndex(), editor_.oEditUnit());
    if (!pic.change)
        return;
    // Kept because drawCircuits is also called on its own, when the efficiency mode changes and
    // the same circuits need other markings.
    circuits_ = pic;
    ui_->SysTempPic->setVisible(pic.shown);
    drawCircuits();
}

// Works out the picture and paints it into the label. The picture is kept in circuitPicture_,
// since showResultRows asks it whether the heat pump has a brine side; drawing therefore has to
// come before that method.
void EnergiTillforsel::drawCircuits() {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    circuitPicture_ = heat::circuitPicture(circuits_, ui_->HeaterType->currentIndex(), hasBrineSide(u),
                                           u.EfficencyMode, [this](int n) { return in_.services.text(n); });
    // One pixel is 15 twips on the screen.
    plat::ImageCanvas canvas(static_cast<int>(kCircuitPictureWidth / 15),
                             static_cast<int>(kCircuitPictureHeight / 15));
    drawCircuitPicture(canvas, circuitPicture_);
    ui_->SysTempPic->setPixmap(QPixmap::fromImage(canvas.image()));
}

void EnergiTillforsel::detailEdited(int row) {
    if (busy_)
        return;
    PrimärEnergiUnits &u = editor_.oEditUnit();
    // A text that is no value of the row's quantity stays red in the box; the unit keeps its value.
    const std::optional<double> typed = boxes_->value(atOrNull(detailDataText_, row));
    // Runs also for a text that gives no value: the box then differs from the unit, and the user
    // should see that it was changed.
    edited();
    if (!typed)
        return;
    const float v = static_cast<float>(*typed);
    const int position = ui_->COPmenyLista->currentIndex();
    switch (position) {
    case 0:
    case 1:
    case 2:
        // A row without a member at this position gives null, and nothing is stored for it.
        if (const UnitValue member = detailRowMember(position, row))
            u.*member = v;
        break;
    // On the collector's page only row 7, the optimisation switch, is stored at once. The estimate
    // takes rows 1 to 6 from the boxes itself.
    case 5:
        if (row == 7) {
            u.SolarOptimation = v;
            QWidget *const frames[3] = {ui_->PriorSimFrame0, ui_->PriorSimFrame1, ui_->PriorSimFrame2};
            // Only 0 and 1 act on the priority frames. A value between them, such as 0.5, is
            // stored but leaves the frames as they were.
            if (v == 0.0f) {
                for (QWidget *f : frames)
                    f->setEnabled(true);
            } else if (v == 1.0f) {
                // Optimised for hot water: that service alone, first priority.
                for (int l = 1; l <= 3; ++l)
                    for (int s = 1; s <= 3; ++s)
                        priorBox(l, s)->setChecked(l == 1 && s == 3);
                for (QWidget *f : frames)
                    f->setEnabled(false);
            }
        }
        TestSolarcolectorkn_Click();
        break;
    default:
        break;
    }
}

// A text outside the field's range is marked as a change but does not reach the unit. The
// description is made after the store, since it reads the unit, and the result rows follow only
// while the test is on.
void EnergiTillforsel::heatPumpFieldEdited(int index) {
    if (boxes_->value(field(index)))
        Read_HPtext_UnoData(editor_.oEditUnit(), index, toStdString(field(index)->text()), in_.services);
    edited();
    describePower();
    if (ui_->VPTest_0->text() == QLatin1String("Stop test"))
        showResultRows();
}

// The button's caption is the test's only state: "Test" when it is off and "Stop test" when it is
// on. showResultRows and heatPumpFieldEdited compare the same words, so a new wording must be made
// in all three places.
void EnergiTillforsel::VPTest_Click() {
    const bool on = ui_->VPTest_0->text() == QLatin1String("Test");
    ui_->VPTest_0->setText(on ? QStringLiteral("Stop test") : QStringLiteral("Test"));
    // The dash is what the cell is given when the window is built. The first test thus starts at
    // -10, while a temperature typed earlier is kept when the test is turned on again.
    if (on && resCell(5)->text() == QLatin1String("-"))
        resCell(5)->setText(QStringLiteral("-10"));
    showResultRows();
}

// Shows or hides the heat pump's result cells and works them out while the test is on. The hiding
// is done before the early return, so turning the test off clears the page.
void EnergiTillforsel::showResultRows() {
    const bool on = ui_->VPTest_0->text() == QLatin1String("Stop test");
    for (int i : {5, 6, 7, 8, 9, 16, 17, 18})
        resCell(i)->setVisible(on);
    for (int k = 0; k <= 6; ++k)
        atOrNull(resLineCap_, k)->setVisible(on);
    ui_->Res_t_0->setVisible(on);
    // Without a brine side the brine fields stay hidden, whatever the switch.
    if (!circuitPicture_.brineSide)
        for (int i : {0, 5, 6})
            if (QLineEdit *cell = resCell(i))
                cell->setVisible(false);
    if (!on)
        return;
    // Worked out from the texts in the boxes, so what is typed counts before it is stored. Row i
    // of the answer belongs to cell i; rows without a cell are passed over below.
    const std::array<std::string, 19> rows = heatPumpResultRows(
        *heatPumpFields(), toStdString(resCell(5)->text()), [this](int n) { return in_.services.text(n); },
        in_.services, in_.services.numberFormat().decimalSign);
    for (int i = 0; i <= 18; ++i)
        if (QLineEdit *cell = resCell(i); cell && i != 5) {
            const QSignalBlocker block(cell);
            cell->setText(toQString(rows[static_cast<std::size_t>(i)]));
        }
}

// Serves the three boxes that connectSolarAndTests gives it. The last branch takes any box that is
// not the direction or inclination, so a fourth box would need a test of its own.
void EnergiTillforsel::solarEdited(QLineEdit *box) {
    PrimärEnergiUnits &u = editor_.oEditUnit();
    edited();
    // A text outside the box's range stays red; the unit keeps its value until the box holds one.
    const std::optional<double> typed = boxes_->value(box);
    if (!typed)
        return;
    const double v = *typed;
    if (box == ui_->RiktningDegree) {
        // Directions and inclinations are stored as whole degrees, so a typed fraction stays in
        // the box only until the unit is shown again.
        u.SolarDirection = vb::CInt(v);
    } else if (box == ui_->InclinationDegree) {
        u.SolarInClin = vb::CInt(v);
    } else {
        u.SolarArea = static_cast<float>(v);
    }
    TestSolarcolectorkn_Click();
}

namespace {

// The picture's user scale: x from -2 (left) to 2, y from -2 to 2 downwards or upwards.
QPointF scaled(const QSize &size, double x, double y, bool yUp) {
    // Maps the scale of 4 by 4 units onto the pixels, with (0, 0) in the middle. On 100 by 100
    // pixels the point (1, 1) falls at (75, 25) when y points up and at (75, 75) when it points
    // down.
    return {(x + 2.0) / 4.0 * size.width(), ((yUp ? -y : y) + 2.0) / 4.0 * size.height()};
}

// Draws the collector turned by the angle, from above when plan is true and otherwise from the
// side. Both views are built from points on a circle of radius 1. The plan has y downwards, the
// side view upwards.
void drawCollector(QLabel *target, float angle, bool plan) {
    // A label that has not been laid out yet can be very small, so at least 100 by 100 pixels are
    // drawn.
    const QSize size(std::max(100, target->width()), std::max(100, target->height()));
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    const double a = normaliseSolarAngle(angle);
    // The point 4k degrees beyond the collector's angle. At angle 0, P(10) lies at 40 degrees,
    // about (0.77, 0.64). The line from P(k) to -P(-k) runs parallel to the diameter through P(0),
    // at a distance of sin(4k degrees).
    auto P = [a](int k) {
        const double r = (a + 4.0 * k) * M_PI / 180.0;
        return QPointF(std::cos(r), std::sin(r));
    };
    const QPen black(QColor(0, 0, 0), 4), blue(QColor(192, 192, 255), 4);
    auto line = [&](const QPen &pen, QPointF p, QPointF q) {
        g.setPen(pen);
        g.drawLine(scaled(size, p.x(), p.y(), !plan), scaled(size, q.x(), q.y(), !plan));
    };
    line(black, P(0), -P(0));
    if (plan) {
        // The far side of the panel, parallel to the black diameter at a distance of sin 40°,
        // about 0.64.
        line(black, P(10), -P(-10));
        line(blue, P(1), P(10));
        line(blue, -P(-1), -P(-10));
        // The middles of the far line and of the near one: -P(-10) is the other end of the far
        // line, so half of P(10) - P(-10) lies midway between its ends.
        const QPointF m1 = (P(10) - P(-10)) / 2.0, m2 = (P(1) - P(-1)) / 2.0;
        line(blue, m1, m2);
        // A fifth of the half width, near and far. Steps 1 to 4 then place four ribs on either
        // side of the middle line, and the fifth would fall on the edge.
        const QPointF d1 = (P(1) - m2) / 5.0, d2 = (P(10) - m1) / 5.0;
        for (int k = 1; k <= 4; ++k) {
            line(blue, k * d1, m1 + k * d2);
            line(blue, -k * d1, m1 - k * d2);
        }
    } else {
        // From the side the panel is four parallel lines, at distances of sin 4°, 16°, 28° and
        // 40°, about 0.07, 0.28, 0.47 and 0.64.
        for (int k : {1, 4, 7, 10})
            line(blue, P(k), -P(-k));
    }
    // The painter is ended before the pixmap is handed on, since a pixmap should not be copied
    // while it is being painted on.
    g.end();
    target->setPixmap(pix);
}

} // namespace

// Reads the texts through NumValue and not through the boxes' checked values, so the pictures
// follow what is typed even when it is outside the range. drawCollector brings the angle into
// shape itself.
void EnergiTillforsel::showSolarViews() {
    const float direction =
        static_cast<float>(NumValue(toStdString(ui_->RiktningDegree->text()), in_.services));
    const float inclination =
        static_cast<float>(NumValue(toStdString(ui_->InclinationDegree->text()), in_.services));
    drawCollector(ui_->Picture2, direction, true);
    drawCollector(ui_->Picture3, inclination, false);
    const auto [front, back] = solarCompassNames(direction, [this](int n) { return in_.services.text(n); });
    ui_->FrontT->setText(toQString(front));
    ui_->BackT->setText(toQString(back));
}

void EnergiTillforsel::TestSolarcolectorkn_Click() {
    // A unit filled from the page, so the estimate shows unsaved input. Its own SolarOptimation stays:
    // a collector for hot water only nets what it collects, as its printed page says.
    PrimärEnergiUnits unit = editor_.oEditUnit();
    // Set whatever the unit holds, so the copy is worked out as a collector even when the edited
    // unit is of another kind.
    unit.PowerType = 4;
    unit.Heater_TypeNr = 3;
    unit.SolarArea = static_cast<float>(NumValue(toStdString(ui_->SolarArea->text()), in_.services));
    unit.UseHorisont = static_cast<std::int16_t>(horizonPosition());
    // Rows are read only where they are shown, as a hidden one may still hold the text of another
    // page. Row 7, the optimisation switch, is left out: detailEdited stores it in the unit, and
    // the copy brings it along.
    if (detailRowShown(1)) {
        for (int r = 1; r <= 6; ++r)
            if (detailRowShown(r))
                unit.*detailRowMember(5, r) = static_cast<float>(NumValue(detailRow(r), in_.services));
    }
    // All nine priorities are written, 1 or 0, so a box the user has just cleared does not live on
    // from the copied unit.
    for (int s = 3; s >= 1; --s)
        for (int l = 1; l <= 3; ++l)
            unit.Prior(l, s, priorBox(l, s)->isChecked() ? 1 : 0);
    unit.Right();

    const std::array<std::string, 10> rows =
        LastRunSolarTestTable(unit, in_.lastRun, in_.heatRun, in_.services.numberFormat().decimalSign);
    // Heater row 15 gets a shorter table: rows 3, 6, 8 and 9 are hidden and row 7 has another
    // caption. The hidden rows are filled all the same, and the printout leaves them out by asking
    // what is hidden.
    const bool reduced = ui_->HeaterType->currentIndex() == 15;
    for (int i = 0; i < 10; ++i) {
        const bool shown = !(reduced && (i == 3 || i == 6 || i == 8 || i == 9));
        for (const auto *column : {&testResLabel_, &testRes_, &testResSort_})
            atOrNull(*column, i)->setVisible(shown);
        atOrNull(testRes_, i)->setText(toQString(rows[static_cast<std::size_t>(i)]));
    }
    ui_->TestResLabel_7->setText(toQString(in_.services.text(reduced ? 2998 : 2999)));
}

QString EnergiTillforsel::PrinSolar_Click() {
    // The page as shown, estimate included, so the paper matches the screen.
    TestSolarcolectorkn_Click();
    SolarPrintPage page;
    page.title = in_.services.text(5440);
    page.unitName = toStdString(ui_->HeaterName->text());
    for (const auto &[label, box] : {std::pair{ui_->RiktningLabel, ui_->RiktningDegree},
                                     {ui_->InclinationLabel, ui_->InclinationDegree},
                                     {ui_->SolarAreaLabel, ui_->SolarArea}})
        page.inputs.emplace_back(toStdString(label->text()), toStdString(box->text()));
    page.inputs.emplace_back(toStdString(ui_->SheildLabel->text()), toStdString(ui_->Sheild->currentText()));
    for (int i = 0; i < 10; ++i) {
        const size_t r = static_cast<size_t>(i);
        if (atOrNull(testRes_, i)->isHidden())
            continue;
        // Rows keep their number on the page, so the place of a hidden one stays empty and the
        // others do not move up.
        page.rowCaption[r] = toStdString(atOrNull(testResLabel_, i)->text());
        page.rowValue[r] = toStdString(atOrNull(testRes_, i)->text());
        page.rowUnit[r] = toStdString(atOrNull(testResSort_, i)->text());
    }
    page.direction = static_cast<float>(NumValue(toStdString(ui_->RiktningDegree->text()), in_.services));
    page.inclination =
        static_cast<float>(NumValue(toStdString(ui_->InclinationDegree->text()), in_.services));
    page.north = "Norr";
    page.south = "Söder";
    page.fromAbove = "vy från ovan";
    page.fromSide = "vy från sidan";
    page.front = toStdString(ui_->FrontT->text());
    page.back = toStdString(ui_->BackT->text());

    // The program's page frame under the title, numbered as the one page it is; a failure names the page
    // that failed and why, and the user is told either way.
    // Named in the language of the moment.
    constexpr int kFileText = 9504;
    const plat::PrintOutput print({}, in_.services.prompt());
    return print
        .printPage(
            in_.services.text(kFileText), ctx_.settings, 1,
            [&](PrintJob &job, plat::PrinterCanvas &) {
                // The page is opened first, then the frame with the title is drawn and the solar
                // page on top of it. The document is ended last, and that outcome is the answer
                // given to the printing.
                BeginPrintPage(job);
                PrintPageFrame(job, ctx_.frameInputs(), page.title);
                printSolarPage(job.printerCanvas(), page);
                return EndPrintDocument(job);
            },
            in_.services.text(8105))
        .file;
}

void EnergiTillforsel::openCollectorHorizon() {
    ShadingFactor &horizon = in_.collectorHorizon;
    // The callback lets the horizon window have the estimate worked out again, so the table behind
    // it follows the horizon as it is changed.
    const HorizontalShading::Context context = ctx_.collectorHorizon([this] { TestSolarcolectorkn_Click(); });
    // The horizon is handed on by reference, so it is the project's own and not a copy.
    // WorkingMode 1 opens one kind of window and other values the other; the casts give both arms
    // of the choice the same type.
    plat::showModal(horizon.WorkingMode == 1
                        ? static_cast<plat::Form *>(new HorizontalShadingW1(horizon, context, this))
                        : static_cast<plat::Form *>(new HorizontalShading(horizon, context, this)));
}

// Mode 0 lets the COP follow the temperatures, and the two test buttons are offered only then. The
// circuits are drawn again because their picture depends on the mode.
void EnergiTillforsel::showEfficiencyMode() {
    const bool temperature = editor_.oEditUnit().EfficencyMode == 0;
    ui_->Label13->setText(toQString(in_.services.text(temperature ? 5485 : 8000)));
    drawCircuits();
    ui_->VPTest_0->setVisible(temperature);
    ui_->VPTest2_0->setVisible(temperature);
}

void EnergiTillforsel::fuelTyped(QLineEdit *box) {
    if (busy_)
        return;
    // The names are taken as typed. For the other boxes v is set in the third condition and stays
    // known to the branches after it, which are reached only when it holds a value.
    PrimärEnergiUnits &u = editor_.oEditUnit();
    const std::string text = toStdString(box->text());
    if (box == ui_->PropertySimple_FuelName)
        u.Fuel().Name = text;
    else if (box == ui_->PropertySimple_FuelNameShort)
        u.Fuel().NameShort = text;
    else if (const std::optional<double> v = boxes_->value(box); !v)
        return; // stays red; the unit keeps its value
    else if (box == ui_->PropertySimple_FuelEnergy)
        u.Energy = static_cast<float>(*v);
    else if (box == ui_->PropertySimple_FuelPrice)
        setUnitPrice(u, static_cast<float>(*v));
    // The CO2 value and the costs reach the unit when its edits are stored.
}

// Collects the texts as they stand in the window, without checking or storing them. The input type
// is 0 or 1 for the option chosen and -1 when neither is. The heat pump fields are copied out of
// the shared array.
HeatPumpTestEditorInput EnergiTillforsel::heatPumpTestInput() const {
    HeatPumpTestEditorInput in;
    in.limitedPower = toStdString(ui_->LimetedPower->text());
    in.limitedPowerTypeData = toStdString(ui_->LimetedPowerInputTypeData->text());
    in.limitedPowerInputType = ui_->LimetedPowerInputType0->isChecked()   ? 0
                               : ui_->LimetedPowerInputType1->isChecked() ? 1
                                                                          : -1;
    in.heatPumpFields = *heatPumpFields();
    in.fuelName = toStdString(ui_->PropertySimple_FuelName->text());
    in.fuelNameShort = toStdString(ui_->PropertySimple_FuelNameShort->text());
    in.fuelSort = toStdString(ui_->PropertySimple_FuelSort->currentText());
    in.fuelEnergy = toStdString(ui_->PropertySimple_FuelEnergy->text());
    in.fuelPrice = toStdString(ui_->PropertySimple_FuelPrice->text());
    return in;
}

void EnergiTillforsel::TestHP_Click() {
    // The unit to test is made from oMyUnit_ and the texts in the window, so the test counts
    // values that are typed but not yet stored.
    showHeatPumpTest(heatPumpTestUnit(oMyUnit_, heatPumpTestInput(), in_.services.numberFormat().decimalSign,
                                      in_.services),
                     in_.lastRun, in_.services, this);
}

// Runs the building test with the values in the window. They are put into oMyUnit_ and not into
// the unit being edited, which goes to HeatPumpTest beside it.
void EnergiTillforsel::VPTest2_Click() {
    PrimärEnergiUnits &u = oMyUnit_;
    auto number = [this](const QLineEdit *box) {
        return static_cast<float>(NumValue(toStdString(box->text()), in_.services));
    };
    u.LimitedPower = number(ui_->LimetedPower);
    u.LimitedPowerTypeData = number(ui_->LimetedPowerInputTypeData);
    const int option = ui_->LimetedPowerInputType0->isChecked()   ? 0
                       : ui_->LimetedPowerInputType1->isChecked() ? 1
                                                                  : -1;
    // Follows the two numbers it is worked out from; read before them it would use those of the
    // last test.
    u.LimitedPowerTemp = testCompressorPower(u.LimitedPower, u.LimitedPowerTypeData, option);
    Read_HPtext_AllData(u, *heatPumpFields(), in_.services);
    u.Heater_TypeNr = 2;
    u.Limited = 1;
    u.Fuel().Name = toStdString(ui_->PropertySimple_FuelName->text());
    u.Fuel().NameShort = toStdString(ui_->PropertySimple_FuelNameShort->text());
    u.sort = toStdString(ui_->PropertySimple_FuelSort->currentText());
    u.Energy = number(ui_->PropertySimple_FuelEnergy);
    setUnitPrice(u, number(ui_->PropertySimple_FuelPrice));
    u.Fuel().Co2 = number(ui_->PropertySimple_FuelCO2);
    ui_->VPTest2Pic->show();

    const HeatPumpTestDemand demand = LastRunHeatDemand(in_.lastRun);
    const HeatPumpTestResult r = HeatPumpTest(u, editor_.oEditUnit(), workMode(), demand, in_.heatRun);

    const NumberFormat nf{in_.services.numberFormat().decimalSign, ""};
    auto show = [&nf](const auto &column, int i, double v, const char *pattern = "0.0") {
        atOrNull(column, i)->setText(toQString(Format(v, pattern, nf)));
    };
    // The columns: hot water, radiators, ventilation; each COP with its own service.
    const int services[3] = {3, 1, 2};
    // Five rows of three columns fill cells 0 to 14, cell 3 * row + k. Row 2 starts at cell 6 with
    // hot water, which is k = 0 and service 3.
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < 3; ++k) {
            show(resVPt_, 3 * row + k, r.output[row][services[k]]);
            show(resVPtp_, 3 * row + k, r.peakDemand[row][services[k]]);
        }
    for (int k = 0; k < 3; ++k) {
        const int s = services[k];
        // Below the rows each figure takes three cells in the same column order: 15 to 17, 18 to
        // 20, 21 to 23 and, for the COP with two decimals, 27 to 29. Cells 24 to 26 are left for
        // the totals and 30 for the COP of all services.
        show(resVPtp_, 15 + k, r.mwh(s, 3));
        show(resVPt_, 15 + k, r.mwh(s, 1));
        show(resVPt_, 18 + k, r.mwh(s, 5));
        show(resVPt_, 21 + k, r.mwh(s, 2));
        show(resVPt_, 27 + k, r.averageCop(s), "0.00");
    }
    // The totals are divided by 1000 here to stand in MWh, like the cells for each service.
    show(resVPtp_, 24, r.sum(3) / 1000.0f);
    ui_->ResVPt_24->setText(QStringLiteral("-"));
    show(resVPt_, 25, r.sum(5) / 1000.0f);
    show(resVPt_, 26, r.sum(2) / 1000.0f);
    show(resVPt_, 30, r.averageCopAll());
}

void EnergiTillforsel::chooseFile(bool save, const char *pattern,
                                  void (EnergiTillforsel::*command)(const std::string &)) {
    // The questions come before the file is chosen; No ends the command.
    if (save ? !editor_.askStoreBeforeSave() : !editor_.askLoad()) {
        // refresh is called on each way out of this method, as the editor's questions and the
        // command can both change the units that the window shows.
        refresh();
        return;
    }
    // The filter is a caption and a pattern divided by a bar, such as "text (*.huu)|*.huu". An
    // empty answer means that no file was chosen, and the command is then not run.
    const std::string file =
        ctx_.desktop.askFile(this, {.save = save,
                                    .title = in_.services.text(save ? 2949 : 2980),
                                    .folder = in_.projectFolder,
                                    .filter = in_.services.text(2981) + " (" + pattern + ")|" + pattern,
                                    .defaultExtension = {}});
    if (!file.empty())
        (this->*command)(file);
    refresh();
}

void EnergiTillforsel::MNUFile_LoadUnit(const std::string &file) {
    editor_.loadUnit(file);
}

void EnergiTillforsel::MNUFile_LoadUnits(const std::string &file) {
    // A set of several units opens the new-unit panel, placing before the first.
    if (editor_.loadUnits(file) && editor_.count() > 1 && editor_.count() < HeatSupplyEditor::kMaxUnits) {
        // The list and the count must be those of the loaded set before the panel opens, since the
        // proposed name counts the units. chooseFile refreshes once more afterwards, which leaves
        // the panel open.
        refresh();
        openNewUnitPanel();
    }
}

void EnergiTillforsel::MNUFile_SaveUnit(const std::string &file) {
    editor_.saveUnit(file);
}

void EnergiTillforsel::MNUFile_SaveUnits(const std::string &file) {
    editor_.saveUnits(file);
}

// The snapshot that Cancelby_Click puts back. It covers what highlighting a standard fuel
// overwrites, and the CO2 value; the fuel's names are not in it, as they change only when a fuel
// is taken.
FuelInputs EnergiTillforsel::fuelInputs() const {
    FuelInputs in;
    in.sortIndex = ui_->PropertySimple_FuelSort->currentIndex();
    in.energy = toStdString(ui_->PropertySimple_FuelEnergy->text());
    in.sort = toStdString(ui_->PropertySimple_FuelSort->currentText());
    in.price = toStdString(ui_->PropertySimple_FuelPrice->text());
    in.energyCaption = toStdString(ui_->FuelEnergySort->text());
    in.co2 = toStdString(ui_->PropertySimple_FuelCO2->text());
    return in;
}

void EnergiTillforsel::setFuelInputs(const FuelInputs &in) {
    const bool was = busy_;
    busy_ = true;
    // The row comes before the text, because choosing a row writes that row's text into the box.
    // The other way round, a sort typed by the user would be lost.
    ui_->PropertySimple_FuelSort->setCurrentIndex(in.sortIndex);
    ui_->PropertySimple_FuelSort->setEditText(toQString(in.sort));
    ui_->PropertySimple_FuelEnergy->setText(toQString(in.energy));
    ui_->PropertySimple_FuelPrice->setText(toQString(in.price));
    ui_->PropertySimple_FuelCO2->setText(toQString(in.co2));
    ui_->FuelEnergySort->setText(toQString(in.energyCaption));
    busy_ = was;
}

void EnergiTillforsel::fetch_Click() {
    // Must come before the list is filled, which ends by showing the highlighted fuel's values in
    // these same boxes.
    savedFuel_ = fuelInputs();
    fillStandardFuels();
    ui_->SelectFuel->show();
}

void EnergiTillforsel::fillStandardFuels() {
    const auto list = standardFuelList(in_.library, ui_->ShowAll->isChecked());
    // Clearing, filling and choosing a row would each move the current row and call
    // showStandardFuel on a half-filled list. The signals are blocked, and it is called once at
    // the end.
    const QSignalBlocker block(ui_->StdFuels);
    ui_->StdFuels->clear();
    for (const FuelListEntry &e : list)
        ui_->StdFuels->addItem(toQString(e.name));
    ui_->StdFuels->setCurrentRow(standardFuelPosition(list, editor_.oEditUnit().FuelNr));
    showStandardFuel();
}

void EnergiTillforsel::showStandardFuel() {
    // The list is made again with the same ShowAll state as the one on the screen, so row p means
    // the same fuel in both. An entry without an item cannot be taken, and the button is then off.
    const auto list = standardFuelList(in_.library, ui_->ShowAll->isChecked());
    const int p = ui_->StdFuels->currentRow();
    std::optional<FuelChoice> choice;
    if (p >= 0 && p < static_cast<int>(list.size()) && list[static_cast<std::size_t>(p)].item)
        choice = fuelChoice(in_.library, *list[static_cast<std::size_t>(p)].item);
    ui_->SelectThis->setEnabled(choice.has_value());
    if (!choice) {
        ui_->HelpLine->clear();
        return;
    }
    // The highlighted fuel's values show in the inputs; only "Välj" takes them into the unit.
    const bool was = busy_;
    // Setting the sort's text sends currentTextChanged, whose handler would store the highlighted
    // sort in the unit and mark it. busy_ holds that back.
    busy_ = true;
    ui_->PropertySimple_FuelSort->setEditText(toQString(choice->sortName));
    // This also moves the efficiency's range, through the box's textChanged, so row 1 is judged by
    // the highlighted fuel until Cancel puts the old value back.
    ui_->PropertySimple_FuelEnergy->setText(toQString(plain(choice->energy)));
    ui_->PropertySimple_FuelPrice->setText(toQString(plain(choice->price)));
    busy_ = was;
    showFuelCaptions();
    const std::string sort = choice->sortName;
    ui_->HelpLine->setText(toQString(in_.services.text(5355) + ":" + choice->name + " (" + choice->shortName +
                                     ") " + "[" + sort + "] " + in_.services.text(5506) + " " +
                                     plain(choice->energy) + "kWh/" + sort + in_.services.text(5507) +
                                     plain(choice->price) + in_.currencyName + "/" + sort));
}

// Putting the boxes back is enough: highlighting did not reach the unit, so there is nothing to
// undo there.
void EnergiTillforsel::Cancelby_Click() {
    setFuelInputs(savedFuel_);
    ui_->SelectFuel->hide();
}

void EnergiTillforsel::SelectThis_Click() {
    const auto list = standardFuelList(in_.library, ui_->ShowAll->isChecked());
    const int p = ui_->StdFuels->currentRow();
    ui_->SelectFuel->hide();
    // The panel is already closed, and without a fuel in the row there is nothing to take.
    if (p < 0 || p >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(p)].item)
        return;
    const auto choice = fuelChoice(in_.library, *list[static_cast<std::size_t>(p)].item);
    if (!choice) {
        in_.services.prompt().messageBox("Cant set proper values! In Class EnergySupply:SelectThis");
        return;
    }
    // Only the controls are filled here; the unit gets the values when its edits are stored. busy_
    // keeps the sort from being stored ahead of the rest, and it is cleared before edited, which
    // then records the choice as one change.
    busy_ = true;
    ui_->FuelNrIn->setText(QString::number(choice->item));
    ui_->PropertySimple_FuelName->setText(toQString(choice->name));
    ui_->PropertySimple_FuelNameShort->setText(toQString(choice->shortName));
    ui_->PropertySimple_FuelSort->setEditText(toQString(choice->sortName));
    ui_->PropertySimple_FuelEnergy->setText(toQString(plain(choice->energy)));
    ui_->PropertySimple_FuelPrice->setText(toQString(plain(choice->price)));
    ui_->PropertySimple_FuelCO2->setText(toQString(plain(choice->co2)));
    busy_ = false;
    showFuelCaptions();
    edited();
}

void showEnergiTillforsel(const EnergiTillforselContext &context, QWidget *parent) {
    plat::showModal(new EnergiTillforsel(context, parent));
}

} // namespace qel::heat
