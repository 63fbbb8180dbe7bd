#include "heatsupply/forms/energi_tillforsel.h"

#include "heatsupply/forms/calculate_max_power_from_fluid.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "heatsupply/fuel_page.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/power_description.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "ui_energi_tillforsel.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

QRadioButton *workModeButton(const Ui::EnergiTillforsel &ui, int i) {
    QRadioButton *const b[4] = {ui.WorkMode0, ui.WorkMode1, ui.WorkMode2, ui.WorkMode3};
    return b[i];
}

QCheckBox *dayAccBox(const Ui::EnergiTillforsel &ui, int i) {
    QCheckBox *const b[3] = {ui.DayAcc0, ui.DayAcc1, ui.DayAcc2};
    return b[i];
}

std::string plain(float v) {
    return vb::CStr(v, machineNumberFormat().decimalSign);
}

} // namespace

EnergiTillforsel::EnergiTillforsel(QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::EnergiTillforsel>()), editor_(*this, PrimEnergy()) {
    ui_->setupUi(this);
    const PrimEnergyData &lib = PrimEnergy();
    for (int i = lib.Heaters().IndexStart; i <= lib.Heaters().IndexStop; ++i) {
        const QString name = lib.Heaters().hasUnit(i) ? toQString(lib.Heaters().Unit(i).Name) : QString();
        ui_->HeaterType->addItem(name);
        ui_->SelectANewUnitTypelist->addItem(name);
    }
    for (int i = lib.Sorts().IndexStart; i <= lib.Sorts().IndexStop; ++i)
        if (lib.Sorts().hasUnit(i))
            ui_->PropertySimple_FuelSort->addItem(toQString(lib.Sorts().Unit(i).Name));
    for (const FuelListEntry &e : standardFuelList(lib, true))
        ui_->StdFuels->addItem(toQString(e.name));
    ui_->SelectANewUnitPic->hide();
    ui_->EnergySiff_M2_Check->hide();
    ui_->Help2->setText(toQString(languageText(5426)));
    ui_->Help2->hide();
    editor_.setPage(this);

    connect(ui_->SelectSystem, &QListWidget::currentRowChanged, this, [this](int row) {
        if (busy_ || row < 0)
            return;
        editor_.select(row + 1);
        refresh();
    });
    connect(ui_->NrOfUnits, &QLineEdit::editingFinished, this, [this] {
        if (busy_ || toStdString(ui_->NrOfUnits->text()) == std::to_string(editor_.count()))
            return;
        editor_.setCountText(toStdString(ui_->NrOfUnits->text()));
        refresh();
    });
    connect(ui_->AddUnit, &QPushButton::clicked, this, [this] { openNewUnitPanel(); });
    connect(ui_->SelectANewUnitPicOk, &QPushButton::clicked, this, [this] { placeNewUnit(); });
    connect(ui_->SelectANewUnitCancel, &QPushButton::clicked, ui_->SelectANewUnitPic, &QWidget::hide);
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
    connect(ui_->HeaterName, &QLineEdit::textEdited, this, [this](const QString &t) {
        editor_.oEditUnit().Name = toStdString(t);
        if (QListWidgetItem *item = ui_->SelectSystem->currentItem())
            item->setText(t);
        edited();
    });
    // Choosing a heater type offers its standard values; No leaves the unit and the list shows it again.
    connect(ui_->HeaterType, &QComboBox::activated, this, [this](int index) {
        if (editor_.setStandardValues(index))
            ui_->Help2->show();
        busy_ = true;
        showUnit();
        busy_ = false;
    });
    for (int m = 0; m < 4; ++m)
        connect(workModeButton(*ui_, m), &QRadioButton::clicked, this, [this] { priorityChanged(0); });
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            connect(priorBox(l, s), &QCheckBox::clicked, this, [this, l] { priorityChanged(l); });
    for (int i = 0; i < 3; ++i)
        connect(dayAccBox(*ui_, i), &QCheckBox::clicked, this, [this] { edited(); });

    // Typed fuel values reach the shown unit at once; the store reads them all again.
    for (QLineEdit *box :
         {ui_->PropertySimple_FuelName, ui_->PropertySimple_FuelNameShort, ui_->PropertySimple_FuelEnergy,
          ui_->PropertySimple_FuelPrice, ui_->PropertySimple_FuelCO2, ui_->CapitalCost, ui_->LifeTime})
        connect(box, &QLineEdit::textEdited, this, [this] {
            showFuelCaptions();
            edited();
        });
    connect(ui_->PropertySimple_FuelSort, &QComboBox::currentTextChanged, this, [this] {
        if (busy_)
            return;
        showFuelCaptions();
        edited();
    });
    connect(ui_->fetch, &QPushButton::clicked, this, [this] { takeStandardFuel(); });

    // The power limit: every change is written into the unit and described at once.
    auto limitEdited = [this] {
        PrimärEnergiUnits &u = editor_.oEditUnit();
        u.LimitedPower = static_cast<float>(NumValue(toStdString(ui_->LimetedPower->text())));
        u.LimitedPowerTypeData =
            static_cast<float>(NumValue(toStdString(ui_->LimetedPowerInputTypeData->text())));
        u.LimetedSourcePowerValue_v =
            static_cast<float>(NumValue(toStdString(ui_->LimetedSourcePowerValue_v->text())));
        u.LimetedSourcePowerValue_s =
            static_cast<float>(NumValue(toStdString(ui_->LimetedSourcePowerValue_s->text())));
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
        auto into = [limitEdited](QLineEdit *box) {
            return [box, limitEdited](const std::string &kw) {
                box->setText(toQString(kw));
                limitEdited();
            };
        };
        CalculateMaxPower_fromFluid calc(into(ui_->LimetedSourcePowerValue_v),
                                         into(ui_->LimetedSourcePowerValue_s), this);
        calc.exec();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);

    editor_.open(HeatSupply());
    refresh();
}

EnergiTillforsel::~EnergiTillforsel() = default;

Prompt &EnergiTillforsel::prompt() {
    return currentPrompt();
}

std::string EnergiTillforsel::text(int languageNr) {
    return languageText(languageNr);
}

void EnergiTillforsel::StampDateTime() {
    qel::StampDateTime();
}

void EnergiTillforsel::calculate(std::unique_ptr<Primärenergi> &) {
    CalculateOpenProject({.startedFrom = "EnergyProduce"});
}

void EnergiTillforsel::ok_Click() {
    if (editor_.accept(heatGlobals().HeatSupply))
        accept();
}

void EnergiTillforsel::refresh() {
    busy_ = true;
    ui_->SelectSystem->clear();
    for (int i = 1; i <= editor_.count(); ++i)
        ui_->SelectSystem->addItem(toQString(editor_.unitName(i)));
    ui_->SelectSystem->setCurrentRow(editor_.SelectedUnitNr() - 1);
    ui_->NrOfUnits->setText(QString::number(editor_.count()));
    const bool many = editor_.count() > 1;
    ui_->SubUnit->setVisible(many);
    ui_->AddUnit->setVisible(editor_.count() < HeatSupplyEditor::kMaxUnits);
    ui_->MoveUp->setVisible(many && editor_.SelectedUnitNr() > 1);
    ui_->MoveDown->setVisible(many && editor_.SelectedUnitNr() < editor_.count());
    showUnit();
    ui_->Help2->setVisible(editor_.UnitEdited());
    busy_ = false;
}

void EnergiTillforsel::showUnit() {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    const PrimEnergyData &lib = PrimEnergy();
    ui_->HeaterName->setText(toQString(u.Name));
    const int type = u.Heater_Nr - lib.Heaters().IndexStart;
    ui_->HeaterType->setCurrentIndex(type >= 0 && type < ui_->HeaterType->count() ? type : 0);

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
    if (ui_->PropertySimple_FuelSort->currentText() != toQString(u.sort))
        ui_->PropertySimple_FuelSort->setEditText(toQString(u.sort));
    ui_->PropertySimple_FuelEnergy->setText(toQString(plain(u.Energy)));
    ui_->PropertySimple_FuelPrice->setText(toQString(plain(u.Fuel().Price())));
    ui_->PropertySimple_FuelCO2->setText(toQString(plain(u.FuelCO2)));
    ui_->StdFuels->setCurrentIndex(standardFuelPosition(standardFuelList(lib, true), u.FuelNr));
    showFuelCaptions();

    ui_->LimetedPower->setText(toQString(plain(u.LimitedPower)));
    ui_->LimetedPowerInputTypeData->setText(toQString(plain(u.LimitedPowerTypeData)));
    (u.LimitedPowerType == 1 ? ui_->LimetedPowerInputType1 : ui_->LimetedPowerInputType0)->setChecked(true);
    ui_->LimetedSourcePower->setChecked(u.LimetedSourcePower == 1);
    ui_->LimetedSourcePowerValue_v->setText(toQString(plain(u.LimetedSourcePowerValue_v)));
    ui_->LimetedSourcePowerValue_s->setText(toQString(plain(u.LimetedSourcePowerValue_s)));
    ui_->CapitalCost->setText(toQString(plain(u.CapitalCost)));
    ui_->LifeTime->setText(toQString(plain(u.LifeTime)));
    ui_->PowerPage->setEnabled(u.TypeNr == 2);
    describePower();
}

void EnergiTillforsel::showFuelCaptions() {
    const std::string sort = toStdString(ui_->PropertySimple_FuelSort->currentText());
    const FuelCaptions c = fuelCaptions(sort, toStdString(ui_->PropertySimple_FuelNameShort->text()),
                                        popt().CurrencyName, languageText(5328));
    ui_->FuelEnergySort->setText(toQString(c.energy));
    ui_->PropertySimple_FuelPriceSort->setText(toQString(c.price));
    ui_->FuelCO2Sort->setText(toQString(c.co2));
}

void EnergiTillforsel::describePower() {
    const PowerDescriptionInputs in{ui_->LimetedPowerInputType1->isChecked(),
                                    ui_->LimetedSourcePower->isChecked()};
    ui_->ProdHeat->setText(toQString(DescribePower(
        editor_.oEditUnit(), in, [](int n) { return languageText(n); }, machineNumberFormat())));
}

void EnergiTillforsel::edited() {
    if (busy_)
        return;
    editor_.markEdited();
    ui_->Help2->show();
}

QCheckBox *EnergiTillforsel::priorBox(int level, int service) const {
    QCheckBox *const boxes[3][3] = {{ui_->Prior1_1, ui_->Prior1_2, ui_->Prior1_3},
                                    {ui_->Prior2_1, ui_->Prior2_2, ui_->Prior2_3},
                                    {ui_->Prior3_1, ui_->Prior3_2, ui_->Prior3_3}};
    return boxes[level - 1][service - 1];
}

PriorityUnit EnergiTillforsel::priorityUnit() const {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    return {u.DoRad, u.DoVent, u.DoWater, u.Solarcell_1, u.Solarcell_2, u.TypeNr == 3};
}

PriorityPage EnergiTillforsel::pageFromControls() const {
    PriorityPage p;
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
            const PriorityBox &b = p.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)];
            QCheckBox *box = priorBox(l, s);
            box->setChecked(b.checked);
            box->setEnabled(b.enabled);
            box->setVisible(b.visible);
            if (s == 1 && b.textNr)
                box->setText(toQString(languageText(b.textNr)));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const PriorityBox &b = p.dayAcc[static_cast<std::size_t>(i)];
        QCheckBox *box = dayAccBox(*ui_, i);
        box->setChecked(b.checked);
        box->setEnabled(b.enabled);
        box->setVisible(b.visible);
        if (b.textNr)
            box->setText(toQString(languageText(b.textNr)));
    }
    ui_->ModeFrame->setVisible(!p.pictureX);
    ui_->Infotext_45->setVisible(p.pictureX);
    ui_->Infotext_45->setText(p.infoTextNr ? toQString(languageText(p.infoTextNr)) : QString());
    workModeButton(*ui_, p.workModeIndex)->setChecked(true);
}

void EnergiTillforsel::priorityChanged(int releasedLevel) {
    PriorityPage page = pageFromControls();
    if (releasedLevel > 0)
        priorReleased(page, priorityUnit(), releasedLevel);
    else
        PriorSet(page, priorityUnit());
    busy_ = true;
    showPage(page);
    busy_ = false;
    edited();
}

void EnergiTillforsel::openNewUnitPanel() {
    if (editor_.count() >= HeatSupplyEditor::kMaxUnits) {
        currentPrompt().messageBox(languageText(5501));
        return;
    }
    ui_->SelectANewUnitReorder->clear();
    for (int i = 1; i <= editor_.count(); ++i)
        ui_->SelectANewUnitReorder->addItem(toQString(editor_.unitName(i)));
    ui_->SelectANewUnitReorder->setCurrentRow(0);
    const int types = ui_->SelectANewUnitTypelist->count();
    ui_->SelectANewUnitTypelist->setCurrentIndex(types > 3 ? 3 : types - 1);
    ui_->SelectANewUnitText->setText(toQString(languageText(3059) + ":" +
                                               std::to_string(editor_.count() + 1) + " " +
                                               toStdString(ui_->SelectANewUnitTypelist->currentText())));
    ui_->SelectANewUnitPrioritet0->setChecked(true);
    ui_->SelectANewUnitPic->show();
}

void EnergiTillforsel::placeNewUnit() {
    ui_->SelectANewUnitPic->hide();
    editor_.addUnit(ui_->SelectANewUnitTypelist->currentIndex(), toStdString(ui_->SelectANewUnitText->text()),
                    std::max(0, ui_->SelectANewUnitReorder->currentRow()),
                    ui_->SelectANewUnitPrioritet0->isChecked());
    refresh();
}

void EnergiTillforsel::takeStandardFuel() {
    const auto list = standardFuelList(PrimEnergy(), true);
    const int p = ui_->StdFuels->currentIndex();
    if (p < 0 || p >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(p)].item)
        return;
    const auto choice = fuelChoice(PrimEnergy(), *list[static_cast<std::size_t>(p)].item);
    if (!choice) {
        currentPrompt().messageBox("Cant set proper values! In Class EnergySupply:SelectThis");
        return;
    }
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

int EnergiTillforsel::powerPosition() const {
    return editor_.oEditUnit().TypeNr;
}

int EnergiTillforsel::efficiencyPosition() const {
    return editor_.oEditUnit().COPMenyNr;
}

int EnergiTillforsel::horizonPosition() const {
    return editor_.oEditUnit().UseHorisont;
}

std::string EnergiTillforsel::text(Box box) const {
    const PrimärEnergiUnits &u = editor_.oEditUnit();
    switch (box) {
    case Box::LimitedPower:
        return toStdString(ui_->LimetedPower->text());
    case Box::CapitalCost:
        return toStdString(ui_->CapitalCost->text());
    case Box::LifeTime:
        return toStdString(ui_->LifeTime->text());
    // The solar page is not on this window yet: the unit's own values go back unchanged.
    case Box::Direction:
        return std::to_string(u.SolarDirection);
    case Box::Inclination:
        return std::to_string(u.SolarInClin);
    case Box::SolarArea:
        return plain(u.SolarArea);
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

void showEnergiTillforsel(QWidget *parent) {
    EnergiTillforsel dialog(parent);
    dialog.exec();
}

} // namespace qel::heat
