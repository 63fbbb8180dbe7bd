/*
 * Edits the drawing's list of construction types through a working copy, edit_.working, which is
 * shown on six panels at once. Choosing a row makes edit_ select that entry, and ShowWorking then
 * fills the controls of all panels from the copy. User input goes into the copy first and is then
 * repeated on the other panels, with changed controls marked. The two store buttons check the
 * boxes before they ask edit_ to store; one keeps the window open, the other closes it. When a
 * facade window opened this one, it is told about stored changes and gets a position back at
 * closing. The flag filling_ keeps controls filled by code from being taken for user input.
 */
#include "construction/forms/construct_spec.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/fasade_spec.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "drawing/drawing_lists.h"
#include "hvac/forms/set_leakage.h"
#include "platform/qt/form_arrays.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "shading/forms/sol_sk_par.h"
#include "ui_construct_spec.h"

namespace qel {

namespace {

// One panel for each construction type: MenuType is the panel's index, and the control arrays are
// numbered the same way.
constexpr int kPanels = 6;

} // namespace

// The parameter stamp is moved into the base class, so edit_ is given the member stamp_ instead.
ConstructSpec::ConstructSpec(State &state, QELArchFile &drawing, const Services &services,
                             const Language &language, RequiredFunction<void()> stamp,
                             ConstructionCalculators calculators, QWidget *parent)
    : SpecWindow(QStringLiteral("ConstructSpec"), drawing, services, language, std::move(stamp), parent),
      state_(state), calculators_(std::move(calculators)), edit_(drawing, services, stamp_) {
    ui_ = std::make_unique<Ui::ConstructSpec>();
    ui_->setupUi(this);
    adoptControls();
    // The loops below read the control arrays, so these must be filled first.
    gatherControls();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.words(ui_->Namn);
    for (int i = 0; i <= 5; ++i) {
        boxes.number(Uval_.at(static_cast<size_t>(i)), "Qe_Wall(0, 2)", "Uval");
        boxes.number(Thickness_.at(static_cast<size_t>(i)), boxRange("Thickness", 0, 1e5), "Thickness");
        boxes.number(GlasPart_.at(static_cast<size_t>(i)), boxRange("GlasPart", 0, 100), "GlasPart");
        boxes.number(SolarFactor_.at(static_cast<size_t>(i)), boxRange("SolarFactor", 0, 1), "SolarFactor");
        boxes.number(Area_.at(static_cast<size_t>(i)), "Qe_Wall(0, 0)", "Area");
    }
    connect(ui_->DataLista, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            DataLista_Click(row);
    });
    connect(ui_->Namn, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        // The name goes into the working copy at each keystroke; the list row keeps the old name
        // until StorIt_Click has stored it.
        edit_.working.Name = t.toStdString();
        mark(ui_->Namn, true);
    });
    plat::onEach(MenuType_, &QRadioButton::clicked, this, [this](int k) { MenuType_Click(k); });
    for (int i = 0; i < kPanels; ++i)
        for (int k = 0; k < 3; ++k)
            connect(heavyness_[static_cast<size_t>(i)][static_cast<size_t>(k)], &QRadioButton::clicked, this,
                    [this, option = 10 * i + k] { heavyness_Click(option); });
    // Number boxes: the working copy takes every change; leaving a box shows its value on every panel.
    struct NumberBox {
        const PanelBoxes *boxes;
        float ConstructData::*field;
    };
    // A row here gives a field both handlers on all six panels. The handlers capture b by value
    // because the table is gone after the loop; the box arrays it points to are members and live
    // as long as the window.
    for (const NumberBox &b : {NumberBox{&Uval_, &ConstructData::Uval},
                               {&GlasPart_, &ConstructData::GlasPart},
                               {&SolarFactor_, &ConstructData::SolarFactor},
                               {&Thickness_, &ConstructData::Thickness},
                               {&Area_, &ConstructData::Area}}) {
        for (int i = 0; i < kPanels; ++i) {
            plat::TextBox *box = b.boxes->at(static_cast<size_t>(i));
            connect(box, &QLineEdit::textChanged, this, [this, b, box](const QString &t) {
                if (filling_)
                    return;
                // The value is in the working copy before the box is left, so a store sees the
                // latest text even if the other panels have not been updated yet.
                edit_.working.*b.field = static_cast<float>(NumValue(t.toStdString(), services_));
                mark(box, true);
            });
            // The other panels follow only when the box is left or Enter is pressed, not at every
            // keystroke.
            connect(box, &QLineEdit::editingFinished, this,
                    [this, b, box] { mirrorText(*b.boxes, box, box->text()); });
        }
    }
    for (auto [boxes, field] :
         {std::pair{&intshade_, &ConstructData::InternalShades}, std::pair{&skugg_, &ConstructData::Shades}})
        plat::onEach(*boxes, &QCheckBox::clicked, this, [this, boxes, field](int i) {
            const int v = boxes->at(static_cast<size_t>(i))->Value();
            edit_.working.*field = static_cast<std::int16_t>(v);
            // The new state is repeated on all six panels, so that a change of type shows the same
            // value.
            filling_ = true;
            for (plat::CheckBox *box : *boxes) {
                box->setValue(v);
                mark(box, true);
            }
            filling_ = false;
        });
    plat::onEach(LeakageLista_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const int ref = LeakageLista_.at(static_cast<size_t>(i))->currentIndex();
        edit_.working.LeakageRef = static_cast<std::int16_t>(ref);
        filling_ = true;
        for (int j = 0; j < kPanels; ++j) {
            auto *list = LeakageLista_.at(static_cast<size_t>(j));
            // An index beyond the end of a list would clear its selection, so such a list is left
            // as it is.
            if (list->count() > ref)
                list->setCurrentIndex(ref);
            mark(list, true);
        }
        filling_ = false;
    });
    connectButtons();

    // Load.
    ReturnPosition = state_.IndexToEdit;
    // Applies to the opening state only: choosing or adding an entry shows the button again.
    ui_->store->setVisible(!state_.hideStore);
    // Covers the panels until an entry is chosen.
    ui_->nosel->show();
    ui_->nosel->raise();
    // The leakage lists have to be filled before a row is chosen, because ShowWorking selects in
    // them.
    SetLeakageList();
    fillList();
    // Set without the guard on purpose: the row change runs DataLista_Click, which loads the entry
    // and uncovers the panels. The position counts from 1, so 3 selects row 2. A position beyond
    // the list selects nothing.
    if (state_.IndexToEdit > 0 && ui_->DataLista->count() >= state_.IndexToEdit)
        ui_->DataLista->setCurrentRow(state_.IndexToEdit - 1);
    TranslateFormTexts(*this, language_);
}

// The panels' leakage, shading, U-value and window-list buttons and the store buttons.
void ConstructSpec::connectButtons() {
    plat::onEach(Change_Leakage_, &QPushButton::clicked, this, [this](int i) { openLeakage(i); });
    plat::onEach(skf_, &QPushButton::clicked, this, [this](int) { openShading(); });
    plat::onEach(UvalCalc_, &QPushButton::clicked, this, [this](int i) {
        showUval_calc(calculators_.windows, calculators_.uvalCalc(), services_, calculators_.desktop, this,
                      static_cast<std::int16_t>(i));
    });
    plat::onEach(UvalBaseCalc_, &QPushButton::clicked, this, [this](int i) {
        showUvalplatta(calculators_.windows, calculators_.project, calculators_.buildingValues, language_,
                       calculators_.slabSettings, 0, services_, this, static_cast<std::int16_t>(i));
    });
    plat::onEach(WindowList_, &QPushButton::clicked, this, [this](int) {
        if (plat::Form *list = showWinList(calculators_.project, calculators_.winList(), this)) {
            // Qt applies a new modality only when a window is shown, so an already visible list is
            // hidden first.
            list->hide();
            list->setWindowModality(Qt::ApplicationModal);
            list->show();
        }
    });
    connect(ui_->AddFasade, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(ui_->DelFasade, &QPushButton::clicked, this, [this] { DelFasade_Click(); });
    connect(ui_->StorIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(ui_->store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

// The control arrays, from the form struct.
void ConstructSpec::gatherControls() {
    // The place in each array is the panel number. The loops pair controls of different arrays by
    // this index, so the order must be kept.
    Area_ = {ui_->Area_0, ui_->Area_1, ui_->Area_2, ui_->Area_3, ui_->Area_4, ui_->Area_5};
    Change_Leakage_ = {ui_->Change_Leakage_0, ui_->Change_Leakage_1, ui_->Change_Leakage_2,
                       ui_->Change_Leakage_3, ui_->Change_Leakage_4, ui_->Change_Leakage_5};
    GlasPart_ = {ui_->GlasPart_0, ui_->GlasPart_1, ui_->GlasPart_2,
                 ui_->GlasPart_3, ui_->GlasPart_4, ui_->GlasPart_5};
    LeakageLista_ = {ui_->LeakageLista_0, ui_->LeakageLista_1, ui_->LeakageLista_2,
                     ui_->LeakageLista_3, ui_->LeakageLista_4, ui_->LeakageLista_5};
    Menu_ = {ui_->Menu_0, ui_->Menu_1, ui_->Menu_2, ui_->Menu_3, ui_->Menu_4, ui_->Menu_5};
    MenuType_ = {ui_->MenuType_0, ui_->MenuType_1, ui_->MenuType_2,
                 ui_->MenuType_3, ui_->MenuType_4, ui_->MenuType_5};
    SolarFactor_ = {ui_->SolarFactor_0, ui_->SolarFactor_1, ui_->SolarFactor_2,
                    ui_->SolarFactor_3, ui_->SolarFactor_4, ui_->SolarFactor_5};
    Thickness_ = {ui_->Thickness_0, ui_->Thickness_1, ui_->Thickness_2,
                  ui_->Thickness_3, ui_->Thickness_4, ui_->Thickness_5};
    Uval_ = {ui_->Uval_0, ui_->Uval_1, ui_->Uval_2, ui_->Uval_3, ui_->Uval_4, ui_->Uval_5};
    UvalBaseCalc_ = {ui_->UvalBaseCalc_0, ui_->UvalBaseCalc_1, ui_->UvalBaseCalc_2,
                     ui_->UvalBaseCalc_3, ui_->UvalBaseCalc_4, ui_->UvalBaseCalc_5};
    UvalCalc_ = {ui_->UvalCalc_0, ui_->UvalCalc_1, ui_->UvalCalc_2,
                 ui_->UvalCalc_3, ui_->UvalCalc_4, ui_->UvalCalc_5};
    WindowList_ = {ui_->WindowList_0, ui_->WindowList_1, ui_->WindowList_2,
                   ui_->WindowList_3, ui_->WindowList_4, ui_->WindowList_5};
    intshade_ = {ui_->intshade_0, ui_->intshade_1, ui_->intshade_2,
                 ui_->intshade_3, ui_->intshade_4, ui_->intshade_5};
    skf_ = {ui_->skf_0, ui_->skf_1, ui_->skf_2, ui_->skf_3, ui_->skf_4, ui_->skf_5};
    // One row of weight options per panel, numbered 10 * panel + option.
    heavyness_ = {{{ui_->heavyness_0, ui_->heavyness_1, ui_->heavyness_2},
                   {ui_->heavyness_10, ui_->heavyness_11, ui_->heavyness_12},
                   {ui_->heavyness_20, ui_->heavyness_21, ui_->heavyness_22},
                   {ui_->heavyness_30, ui_->heavyness_31, ui_->heavyness_32},
                   {ui_->heavyness_40, ui_->heavyness_41, ui_->heavyness_42},
                   {ui_->heavyness_50, ui_->heavyness_51, ui_->heavyness_52}}};
    skugg_ = {ui_->skugg_0, ui_->skugg_1, ui_->skugg_2, ui_->skugg_3, ui_->skugg_4, ui_->skugg_5};
}

ConstructSpec::~ConstructSpec() = default;

// Only refills the names and chooses no row; callers that need one set it afterwards. The guard
// stops the row change caused by clear from loading an entry.
void ConstructSpec::fillList() {
    filling_ = true;
    auto *list = ui_->DataLista;
    list->clear();
    for (const std::string &name : edit_.List())
        list->addItem(QString::fromStdString(name));
    filling_ = false;
}

// Runs at load and again whenever the leakage dialog is unloaded, so that the lists follow what
// the drawing holds by then. Without any leakage entry the lists stay empty with nothing selected.
void ConstructSpec::SetLeakageList() {
    filling_ = true;
    const std::vector<std::string> names = drawing::entryNames(drawing_.Leakage, drawing_.LeakageNr);
    for (int i = 0; i < kPanels; ++i) {
        auto *list = LeakageLista_.at(static_cast<size_t>(i));
        list->clear();
        for (const std::string &name : names)
            list->addItem(QString::fromStdString(name));
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
    filling_ = false;
}

void ConstructSpec::DataLista_Click(int row) {
    // There is no current row, so the panels keep what they show.
    if (row < 0)
        return;
    ui_->nosel->hide();
    ui_->store->show();
    // List rows count from 0 and constructions from 1. Select must come before ShowWorking, which
    // reads the working copy.
    edit_.Select(row + 1);
    ShowWorking();
}

void ConstructSpec::ShowWorking() {
    const ConstructData &w = edit_.working;
    // Without the guard, each setText would send the shown text back into the working copy and
    // mark the box as edited.
    filling_ = true;
    ui_->Namn->setText(QString::fromStdString(w.Name));
    // A type outside 0 to 5 leaves the option buttons as they are, and showPanel then hides every
    // panel.
    if (w.MenuType >= 0 && w.MenuType < kPanels)
        MenuType_.at(static_cast<size_t>(w.MenuType))->setValue(true);
    showPanel(w.MenuType);
    for (int i = 0; i < kPanels; ++i) {
        if (w.heavyness >= 0 && w.heavyness <= 2)
            heavyness_[static_cast<size_t>(i)][static_cast<size_t>(w.heavyness)]->setValue(true);
        auto *leak = LeakageLista_.at(static_cast<size_t>(i));
        // A reference beyond the end of the list leaves the selection unchanged.
        if (leak->count() > w.LeakageRef)
            leak->setCurrentIndex(w.LeakageRef);
        Thickness_.at(static_cast<size_t>(i))->setText(numberText(w.Thickness));
        GlasPart_.at(static_cast<size_t>(i))->setText(numberText(w.GlasPart));
        SolarFactor_.at(static_cast<size_t>(i))->setText(numberText(w.SolarFactor));
        Uval_.at(static_cast<size_t>(i))->setText(numberText(w.Uval));
        Area_.at(static_cast<size_t>(i))->setText(numberText(w.Area));
        // The stored flag may be any nonzero number; the check box gets exactly 0 or 1.
        intshade_.at(static_cast<size_t>(i))->setValue(w.InternalShades != 0 ? 1 : 0);
        skugg_.at(static_cast<size_t>(i))->setValue(w.Shades != 0 ? 1 : 0);
    }
    filling_ = false;
    // Removes the marks left from earlier edits. mirrorText takes a marked box for an edited one,
    // so a leftover mark would count as an edit.
    ClearColor();
}

void ConstructSpec::showPanel(int type) {
    for (int i = 0; i < kPanels; ++i)
        Menu_.at(static_cast<size_t>(i))->setVisible(i == type);
}

void ConstructSpec::MenuType_Click(int k) {
    edit_.SetType(k);
    // Clears all six marks first, so that only the type chosen last is marked.
    for (int i = 0; i < kPanels; ++i)
        mark(MenuType_.at(static_cast<size_t>(i)), false);
    mark(MenuType_.at(static_cast<size_t>(k)), true);
    showPanel(k);
}

// The option holds both panel and choice: 32 is option 2 on panel 3. The choice is read back from
// the working copy after edit_ has taken it, and the same button is set on every panel.
void ConstructSpec::heavyness_Click(int option) {
    edit_.SetHeavinessOption(option);
    filling_ = true;
    for (int i = 0; i < kPanels; ++i) {
        auto *o = heavyness_[static_cast<size_t>(i)].at(static_cast<size_t>(edit_.working.heavyness));
        o->setValue(true);
        mark(o, true);
    }
    filling_ = false;
}

void ConstructSpec::mirrorText(const PanelBoxes &boxes, plat::TextBox *from, const QString &text) {
    // The style sheet put on by mark serves as the sign of an edit.
    if (from->styleSheet().isEmpty())
        return; // left without an edit
    // The working copy already has the value from textChanged, so the copies on the other panels
    // need not report theirs.
    filling_ = true;
    for (plat::TextBox *box : boxes) {
        box->setText(text);
        mark(box, true);
    }
    filling_ = false;
}

// Writes the working copy itself, because the guard below silences the boxes' own handlers.
void ConstructSpec::SetUVal(const QString &text) {
    edit_.working.Uval = static_cast<float>(NumValue(text.toStdString(), services_));
    filling_ = true;
    for (int j = 0; j < kPanels; ++j) {
        Uval_.at(static_cast<size_t>(j))->setText(text);
        mark(Uval_.at(static_cast<size_t>(j)), true);
    }
    filling_ = false;
}

// Works the other way from SetUVal: no guard is set, so the textChanged handlers store both
// numbers in the working copy and mark the boxes. Setting filling_ here would leave the working
// copy unchanged.
void ConstructSpec::SetWindowValues(const QString &uValue, const QString &solarFactor) {
    for (int j = 0; j < kPanels; ++j) {
        Uval_.at(static_cast<size_t>(j))->setText(uValue);
        SolarFactor_.at(static_cast<size_t>(j))->setText(solarFactor);
    }
}

void ConstructSpec::openLeakage(int i) {
    // The list counts from 0 and the argument from 1; an empty list has index -1 and gives 0.
    const int shown = LeakageLista_.at(static_cast<size_t>(i))->currentIndex() + 1;
    auto *leakage = new SetLeakage(
        drawing_, shown, language_, services_, calculators_.resultsStale, stamp_,
        [this](const std::string &q) { return prompt_.messageBox(q, MsgButtons::YesNo) == MsgResult::Yes; },
        this);
    // The dialog deletes itself when closed, so no pointer to it is kept.
    leakage->setAttribute(Qt::WA_DeleteOnClose);
    leakage->setWindowModality(Qt::ApplicationModal);
    // The dialog does not block this function, so the lists are refilled from its signal and not
    // after showInFront.
    connect(leakage, &plat::Form::unloaded, this, [this] { SetLeakageList(); });
    leakage->showInFront();
}

void ConstructSpec::openShading() {
    ConstructData &w = edit_.working;
    // The construction type's values travel in the group the editor keeps for one construction type.
    ShadeDeviceLevel level;
    // Index -1 is the group for a single construction type, and the same -1 is passed to contextOf
    // below. The two must agree, or the editor would work on other values than those copied here.
    level.FaktorDir(-1, 0) = w.solarParDir1, level.FaktorDir(-1, 1) = w.solarParDir2;
    level.FaktorDiff(-1, 0) = w.solarParDiff1, level.FaktorDiff(-1, 1) = w.solarParDiff2;
    level.OnTemp(-1, 0) = w.solarParTemp1, level.OnTemp(-1, 1) = w.solarParTemp2;
    // The context asks for these two as well, but they are dropped afterwards: only the values in
    // level are taken back.
    std::array<float, 6> types{};
    std::int16_t sameAll = 0;
    SolSkPar::Context c = SolSkPar::contextOf(calculators_.solarShade, prompt_, level, types, sameAll, -1);
    // The values are read from level right after this call, so the editor must have closed by the
    // time it returns.
    besideBox([&] { return SolSkPar::edit(std::move(c), this); });
    // Taken back however the editor closed: a closing that keeps nothing leaves the group as it was.
    w.solarParDir1 = level.FaktorDir(-1, 0), w.solarParDir2 = level.FaktorDir(-1, 1);
    w.solarParDiff1 = level.FaktorDiff(-1, 0), w.solarParDiff2 = level.FaktorDiff(-1, 1);
    w.solarParTemp1 = level.OnTemp(-1, 0), w.solarParTemp2 = level.OnTemp(-1, 1);
}

void ConstructSpec::AddFasade_Click() {
    // The number of the new entry, counted from 1; 0 means that none was added and everything
    // stays as it is.
    const int n = edit_.Add();
    if (n == 0)
        return;
    fillList();
    // The row is only highlighted here. Without the guard DataLista_Click would select the entry
    // again; ShowWorking below shows it from the working copy.
    filling_ = true;
    ui_->DataLista->setCurrentRow(n - 1);
    filling_ = false;
    ui_->nosel->hide();
    ui_->store->show();
    ShowWorking();
}

void ConstructSpec::DelFasade_Click() {
    if (!edit_.Delete())
        return;
    fillList();
    filling_ = true;
    // edit_ decides which entry follows the deleted one. An index of 0 becomes row -1, which means
    // no selection.
    ui_->DataLista->setCurrentRow(edit_.IndexToEdit - 1);
    filling_ = false;
    ShowWorking();
}

void ConstructSpec::StorIt_Click() {
    // Store is not tried while a box is invalid. If either step refuses, the marks stay, so the
    // unsaved edits remain visible.
    if (!numericBoxes(*this).allValid() || !edit_.Store())
        return;
    ClearColor();
    auto *list = ui_->DataLista;
    // Only the text of this row is changed. Refilling the whole list would lose the current row.
    if (QListWidgetItem *item = list->item(edit_.IndexToEdit - 1))
        item->setText(QString::fromStdString(edit_.working.Name));
    // The facade window refills its list with its own selection, which need not be the entry
    // edited here.
    if (state_.Supervisor)
        state_.Supervisor->refillValLista(state_.Supervisor->selectedConstruction());
}

void ConstructSpec::store_Click() {
    // A refused store keeps the window and the edits.
    if (!numericBoxes(*this).allValid() || !edit_.Store())
        return;
    // Has to come before Unload, since queryUnload clears Supervisor.
    if (state_.Supervisor)
        state_.Supervisor->ConstructNr_Change();
    Unload();
}

// Never refuses the closing and does not ask about edits that were not stored. It runs for Cancel
// as well as for store.
bool ConstructSpec::queryUnload() {
    if (FasadeSpec *s = state_.Supervisor) {
        int p = ReturnPosition;
        // Opened with -1, the window hands back the row chosen now, counted from 1: row 2 gives 3.
        // With no row chosen, -1 is passed on.
        if (p == -1) {
            const int row = ui_->DataLista->currentRow();
            p = row >= 0 ? row + 1 : -1;
        }
        s->refillValLista(p);
    }
    // A later opening from the drawing editor hands nothing back.
    state_.Supervisor = nullptr;
    return true;
}

ConstructSpec &showConstructSpec(QELArchFile &drawing, const Services &services, const Language &language,
                                 RequiredFunction<void()> stamp, int indexToEdit, FasadeSpec *supervisor,
                                 ConstructionCalculators calculators, QWidget *owner) {
    ConstructSpec::State state;
    state.IndexToEdit = indexToEdit;
    state.Supervisor = supervisor;
    // Without a facade window to hand a choice to, the store button starts hidden.
    state.hideStore = supervisor == nullptr;
    // The slot is fetched before calculators is moved away in the call below.
    auto &slot = calculators.windows.constructSpec();
    return showSpecWindow(slot, state, drawing, services, language, std::move(stamp), std::move(calculators),
                          owner);
}

} // namespace qel
