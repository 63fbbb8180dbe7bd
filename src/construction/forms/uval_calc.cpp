/*
 * Runs the dialog that builds a wall, roof or floor from layers and works out its U-value. It
 * edits a working set of slots numbered -1 to 12: slots 0 to 11 are the rows of the two lists,
 * while -1 and 12 hold the outside and inside surface resistances. Opening copies the committed
 * set into the working set. Edits to layers and resistances then change slots and list texts side
 * by side and recalculate the result. Only buidquit_Click copies the working set back and hands
 * the value on, either to the form that asked for it or to the project and the building dialog's
 * values. Quitting leaves the committed set as it was.
 */
#include "construction/forms/uval_calc.h"

#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_file.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/edit_uval.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/uval_calc_ii.h"
#include "construction/uvalue_transfer.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/read_error.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_uval_calc.h"

#include <QMenuBar>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kRows = 12;
const char *const kFilter = "konstruktion (*.qem)|*.qem|Alla filer (*.*)|*.*";

// Rows the list does not hold are ignored, so the items must exist before a text can be set. The
// constructor therefore adds all twelve first.
void setRow(plat::ListBox *list, int row, const QString &text) {
    if (QListWidgetItem *it = list->item(row))
        it->setText(text);
}

} // namespace

// The reference leads straight into the settings, so a write through it changes the working set at
// once. Valid indexes are -1 to 12.
LagerMaterialTyp &Uval_calc::work(int i) {
    return state_.in->settings.LagerMaterial_T(i);
}

// Returns a copy. The calculation and the file loading work on it, and changes reach the dialog
// only when they are written back through work().
LayerSlots Uval_calc::workingSlots() {
    LayerSlots s{};
    for (int i = -1; i <= 12; ++i)
        s.at(i) = work(i);
    return s;
}

// A number outside the library's range gives a shared empty specification, so callers can read the
// name and type without checking first.
const MaterialSpec &Uval_calc::materialOf(const LagerMaterialTyp &slot) const {
    static const MaterialSpec none{};
    if (slot.nr < Material::kFirst || slot.nr > Material::kLast)
        return none;
    return state_.in->library.Lists(slot.nr);
}

// The handlers are connected before the opening values are set, so the check boxes already run
// theirs while the window is being built. The steps under "Opening" therefore depend on their
// order: texts before ticks, list rows before row texts, and the material list before a choice in
// it.
Uval_calc::Uval_calc(State &state, const Services &services, ConstructionWindowsState &windows)
    : ConstructionForm("Uval_calc", services, windows.constructionDialogHooks()), state_(state),
      windows_(windows) {
    // The menu items are controls of the window; they are made here, before the form's controls.
    auto *menuBar = new QMenuBar(this);
    auto *arkiv = add<plat::MenuItem>("MNUArkiv");
    arkiv->setCaption("Arkiv");
    auto *menu = new QMenu(this);
    arkiv->setMenu(menu);
    menuBar->addAction(arkiv);
    auto *load = add<plat::MenuItem>("MNULoad");
    load->setCaption(QString::fromUtf8("Hämta konstruktion"));
    menu->addAction(load);
    auto *save = add<plat::MenuItem>("MNUSave");
    save->setCaption("Spara konstruktion");
    menu->addAction(save);
    menuBar->setGeometry(0, 0, plat::twipsToPixels(9600), plat::twipsToPixels(300));

    ui_ = std::make_unique<Ui::Uval_calc>();
    ui_->setupUi(this);
    adoptControls();
    // The position in this array is the target number that presetTargets ticks and that
    // buidquit_Click passes on in the transfer input, so the order must stay.
    Var_ = {ui_->Var_0, ui_->Var_1, ui_->Var_2, ui_->Var_3, ui_->Var_4, ui_->Var_5};
    // The ranges given here are enforced late: typing still updates the slots and the result, but
    // buidquit_Click hands nothing on while one of these boxes is invalid.
    NumericBoxes &boxes = numericBoxes(*this, services);
    for (auto [box, r] :
         {std::pair{ui_->Ry_value, "Ry_value"}, {ui_->Ri_value, "Ri_value"}}) // surface resistances
        boxes.number(box, boxRange(r, 0, 10, "m²·K/W"), r);
    boxes.number(ui_->Aktuell_Tjocklek, boxRange("Aktuell_Tjocklek", 0, 1e5, "mm"), "Aktuell_Tjocklek");
    auto *thickness = ui_->Aktuell_Tjocklek;
    auto *ry = ui_->Ry_chk;
    auto *ri = ui_->Ri_chk;
    auto *fixed = ui_->Editerad;

    // Handlers: the user's events only, so the dialog's own settings of these controls start nothing.
    connect(names(), &QListWidget::clicked, this, [this](const QModelIndex &i) { selectRow(i.row()); });
    connect(thicknesses(), &QListWidget::clicked, this, [this](const QModelIndex &i) { selectRow(i.row()); });
    connect(ui_->mat_lista, &QComboBox::activated, this, [this](int i) { chooseMaterial(i); });
    connect(thickness, &QLineEdit::textEdited, this, [this](const QString &t) { typeThickness(t); });
    connect(ui_->Ry_value, &QLineEdit::textEdited, this,
            [this](const QString &t) { typeSurfaceValue(true, t); });
    connect(ui_->Ri_value, &QLineEdit::textEdited, this,
            [this](const QString &t) { typeSurfaceValue(false, t); });
    // Check boxes act on every change of their value, also when the dialog sets it.
    connect(ry, &QCheckBox::stateChanged, this, [this] { surfaceBoxChanged(true); });
    connect(ri, &QCheckBox::stateChanged, this, [this] { surfaceBoxChanged(false); });
    // The flag is stored as -1 for on and 0 for off. The handler also runs when selectRow sets the
    // box, which is why it must find currentRow_ already pointing at the new row.
    connect(fixed, &QCheckBox::stateChanged, this, [this, fixed] {
        work(currentRow_).Editerad = fixed->Value() != 0 ? std::int16_t{-1} : std::int16_t{0};
    });
    connect(ui_->insert, &QPushButton::clicked, this, [this] { insert_Click(); });
    connect(ui_->clearone, &QPushButton::clicked, this, [this] { clearone_Click(); });
    connect(ui_->clearall, &QPushButton::clicked, this, [this] { clearall_Click(); });
    connect(ui_->edits, &QPushButton::clicked, this, [this] { edits_Click(); });
    connect(ui_->Altmenu, &QPushButton::clicked, this, [this] { Altmenu_Click(); });
    connect(ui_->buidquit, &QPushButton::clicked, this, [this] { buidquit_Click(); });
    connect(ui_->quit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(load, &QAction::triggered, this, [this] { MNULoad_Click(); });
    connect(save, &QAction::triggered, this, [this] { MNUSave_Click(); });

    // Opening.
    const bool newer = state_.in->programYear > 2010;
    // The menu and the button for the alternative calculator appear from program year 2011 on;
    // with 2010 they stay hidden.
    menuBar->setVisible(newer);
    arkiv->setVisible(newer);
    ui_->Altmenu->setVisible(newer);
    ui_->edits->setEnabled(static_cast<bool>(state_.optionalEditMaterialTable));
    TranslateFormTexts(*this, state_.in->settings.Language());
    setWindowState(0);
    Move(1200, 800);
    // These defaults remain in the boxes when a surface slot is unused, so ticking its check box
    // later starts from 0.04 or 0.13.
    ui_->Ry_value->setText(toQString(singleText(0.04f, this->services())));
    ui_->Ri_value->setText(toQString(singleText(0.13f, this->services())));
    for (plat::ListBox *list : {names(), thicknesses()}) {
        list->Clear();
        for (int r = 0; r < kRows; ++r)
            list->AddItem(" ");
    }
    refillMaterialList();
    presetTargets();
    // The working set must be filled before the surface boxes, the rows and the result below are
    // derived from it.
    for (int i = -1; i <= 12; ++i)
        state_.in->settings.LagerMaterial_T(i) = state_.in->settings.LagerMaterial(i);
    // The boxes and texts of the surface resistances follow the committed set.
    for (bool outside : {true, false}) {
        const LagerMaterialTyp &slot = work(outside ? -1 : 12);
        auto *box = (outside ? ui_->Ry_value : ui_->Ri_value);
        // The text goes in before the tick, because ticking runs surfaceBoxChanged, which reads
        // the slot's value back from this text. In the other order the default would overwrite the
        // committed resistance.
        if (vb::isOn(slot.Exist))
            box->setText(toQString(singleText(slot.Tjocklek, this->services())));
        (outside ? ui_->Ry_chk : ui_->Ri_chk)->setValue(vb::isOn(slot.Exist) ? 1 : 0);
        box->setVisible(vb::isOn(slot.Exist));
    }
    rewriteRows();
    CalcUvalue();
}

Uval_calc::~Uval_calc() = default;

plat::ListBox *Uval_calc::names() const {
    return ui_->Vägg_Lista_Namn;
}

plat::ListBox *Uval_calc::thicknesses() const {
    return ui_->Vägg_Lista_Tjock;
}

// Only a choice made by the user emits the combo box's activated signal, so clearing it here does
// not run chooseMaterial.
void Uval_calc::clearMaterialChoice() {
    ui_->mat_lista->setCurrentIndex(-1);
}

// Item 0 shows library entry -1, so an item's index is the material number plus one. With
// NrOfMaterial at 3 the loop adds entries -1, 0, 1 and 2, giving items 0 to 3. The other methods
// that use this list rely on that shift.
void Uval_calc::refillMaterialList() {
    auto *combo = ui_->mat_lista;
    const QSignalBlocker quiet(combo);
    combo->Clear();
    const Material &lib = state_.in->library;
    for (int p = -1; p < lib.NrOfMaterial && p <= Material::kLast; ++p)
        combo->AddItem(toQString(lib.Lists(p).Name));
    combo->setListIndex(0);
}

// Rebuilds both lists from the slots, with a dash for each unused row. The material list then
// follows the first used row: if rows 0 and 1 are unused and row 2 has material 4, item 5 is
// chosen. A number with no item falls back to item 0.
void Uval_calc::rewriteRows() {
    int firstUsed = -1;
    for (int r = 0; r < kRows; ++r) {
        const LagerMaterialTyp &slot = work(r);
        if (!vb::isOn(slot.Exist)) {
            setRow(names(), r, "-");
            setRow(thicknesses(), r, "-");
            continue;
        }
        setRow(names(), r, toQString(materialOf(slot).Name));
        setRow(thicknesses(), r, toQString(singleText(slot.Tjocklek, services())));
        if (firstUsed < 0)
            firstUsed = r;
    }
    if (firstUsed >= 0) {
        auto *combo = ui_->mat_lista;
        const QSignalBlocker quiet(combo);
        const int item = work(firstUsed).nr + 1;
        combo->setListIndex(item >= 0 && item < combo->ListCount() ? item : 0);
    }
}

// Ticks the targets that fit the envelope dialog the calculator was opened from. Dialog 3 gives
// target 0, dialog 4 gives target 5, and the facade dialog gives some of targets 1 to 4. Other
// values, or a facade dialog that is not open, tick nothing and leave the choice to the user.
void Uval_calc::presetTargets() {
    std::array<bool, 6> tick{};
    switch (state_.in->envelopeDialog) {
    case 2:
        if (auto *wall = dynamic_cast<PartDialog *>(openForm("Kon_wall"))) {
            // The box that has or last had the focus in the facade dialog.
            const std::optional<FacadeBox> active = wall->focusedModeBox();
            // The facade dialog's mode decides how many walls share a value: all four, a pair, or
            // one. In the paired mode the focused box picks targets 1 and 4 or targets 2 and 3.
            if (wall->modeChosen(1, 2)) {
                tick = {false, true, true, true, true, false};
            } else if (wall->modeChosen(2, 2)) {
                if (active == FacadeBox::vns0)
                    tick[1] = tick[4] = true;
                else if (active == FacadeBox::vov0)
                    tick[2] = tick[3] = true;
            } else if (wall->modeChosen(4, 2)) {
                // Facade box d belongs to target d + 1, since target 0 is taken by dialog 3. With
                // box 2 focused, target 3 is ticked.
                for (int d = 0; d < 4; ++d)
                    if (active == static_cast<FacadeBox>(d))
                        tick[static_cast<size_t>(d) + 1] = true;
            }
        }
        break;
    case 3:
        tick[0] = true;
        break;
    case 4:
        tick[5] = true;
        break;
    default:
        break;
    }
    for (int i = 0; i < 6; ++i)
        Var_.at(static_cast<size_t>(i))->setValue(tick[static_cast<size_t>(i)] ? 1 : 0);
}

// Runs at each activation, so a window the user has moved returns to its fixed position.
void Uval_calc::Form_Activate() {
    SetCurrentForm(state_.in->desktop.forms(), this);
    setWindowState(0);
    Move(1200, 800);
}

// Makes row k the one that the thickness box, the material list and the fixed-thickness box act
// on, and keeps both lists on the same row.
void Uval_calc::selectRow(int k) {
    if (k < 0 || k >= kRows)
        return;
    // Must come before the Editerad box is set below: its handler writes to work(currentRow_), so
    // with the old index the new row's flag would land in the row just left.
    currentRow_ = k;
    {
        const QSignalBlocker a(names()), b(thicknesses());
        names()->setListIndex(k);
        thicknesses()->setListIndex(k);
    }
    LagerMaterialTyp &slot = work(k);
    if (vb::isOn(slot.Exist)) {
        const MaterialSpec &m = materialOf(slot);
        ui_->Aktuell_Lambda->setCaption(toQString(singleText(m.Lambda, services())));
        // The selected row's name is cut to kListedNameLength, so the list text may be only the
        // beginning of the material's name. SaveToFile allows for this.
        setRow(names(), k, QString::fromStdString(m.Name).left(static_cast<int>(kListedNameLength)));
        ui_->Editerad->setValue(vb::isOn(slot.Editerad) ? 1 : 0);
        const QString t = toQString(singleText(slot.Tjocklek, services()));
        ui_->Aktuell_Tjocklek->setText(t);
        setRow(thicknesses(), k, t);
        visa(k);
    }
    auto *combo = ui_->mat_lista;
    const QSignalBlocker quiet(combo);
    const int item = slot.nr + 1;
    combo->setListIndex(item >= 0 && item <= state_.in->library.NrOfMaterial ? item : 0);
}

// Puts the chosen material in the current row and marks the row as used. The thickness follows the
// material unless the row's thickness is marked as fixed.
void Uval_calc::chooseMaterial(int i) {
    const int k = currentRow_;
    LagerMaterialTyp &slot = work(k);
    slot.Exist = -1;
    if (i < 0)
        return;
    // Reverses the shift made in refillMaterialList: item 5 is material 4, and item 0 is entry -1.
    const int m = i - 1;
    const MaterialSpec &spec = state_.in->library.Lists(m);
    setRow(names(), k, toQString(spec.Name));
    ui_->Aktuell_Lambda->setCaption(toQString(singleText(spec.Lambda, services())));
    slot.nr = static_cast<std::int16_t>(m);
    // visa reads the material from the slot, so slot.nr has to be stored first.
    visa(k);
    if (!vb::isOn(slot.Editerad)) {
        const QString t = toQString(singleText(spec.Thickness, services()));
        // Setting the text from code does not emit textEdited, so typeThickness does not run and
        // the slot and the list row must be updated here as well.
        ui_->Aktuell_Tjocklek->setText(t);
        slot.Tjocklek = spec.Thickness;
        setRow(thicknesses(), k, t);
    }
    CalcUvalue();
}

// Typing a thickness also brings an unused row into the construction. The slot gets the parsed
// number, while the list shows the text exactly as typed.
void Uval_calc::typeThickness(const QString &text) {
    const int k = currentRow_;
    LagerMaterialTyp &slot = work(k);
    // Read before Exist is set on the next line; afterwards an unused row could no longer be told
    // from a used one.
    const bool wasEmpty = !vb::isOn(slot.Exist);
    slot.Exist = -1;
    slot.Tjocklek = static_cast<float>(textValue(toStdString(text), services()));
    setRow(thicknesses(), k, text);
    // A row that now counts shows what it counts.
    if (wasEmpty)
        setRow(names(), k, toQString(materialOf(slot).Name));
    CalcUvalue();
}

// A surface resistance is kept in the Tjocklek field of slot -1 or 12. Unticking zeroes the slot
// but leaves the hidden box's text alone, so ticking again brings the earlier value back.
void Uval_calc::surfaceBoxChanged(bool outside) {
    auto *box = (outside ? ui_->Ry_chk : ui_->Ri_chk);
    auto *value = (outside ? ui_->Ry_value : ui_->Ri_value);
    LagerMaterialTyp &slot = work(outside ? -1 : 12);
    if (box->Value() == 1) {
        slot.Exist = -1;
        slot.Tjocklek = static_cast<float>(textValue(toStdString(value->text()), services()));
        value->setVisible(true);
    } else {
        slot.Exist = 0;
        slot.Tjocklek = 0;
        value->setVisible(false);
    }
    CalcUvalue();
}

// The value box is visible only while its check box is ticked, so marking the slot as used here
// agrees with the tick.
void Uval_calc::typeSurfaceValue(bool outside, const QString &text) {
    LagerMaterialTyp &slot = work(outside ? -1 : 12);
    slot.Exist = -1;
    slot.Tjocklek = static_cast<float>(textValue(toStdString(text), services()));
    CalcUvalue();
}

// Opens an empty row at the selection and moves the rest down one step; what row 11 held is
// dropped. Nothing happens without a selection or on row 11, which has no row below it.
void Uval_calc::insert_Click() {
    const int k = names()->ListIndex();
    if (k < 0 || k > 10)
        return;
    // Goes from the bottom up so that each row is copied before it is overwritten. With k = 3, row
    // 11 takes row 10, and so on until row 4 takes row 3, after which row 3 is emptied.
    for (int r = 11; r >= k + 1; --r) {
        setRow(names(), r, names()->List(r - 1));
        setRow(thicknesses(), r, thicknesses()->List(r - 1));
        work(r) = work(r - 1);
    }
    setRow(names(), k, "-");
    setRow(thicknesses(), k, "-");
    work(k).Initialize();
    CalcUvalue();
}

// Removes the current row and closes the gap. With row 4 current, rows 4 to 10 take rows 5 to 11
// in rising order, so no row is overwritten before it has been copied, and row 11 is emptied. When
// row 11 is current, it is simply emptied.
void Uval_calc::clearone_Click() {
    const int k = currentRow_;
    if (k <= 10)
        for (int r = k; r <= 10; ++r) {
            setRow(names(), r, names()->List(r + 1));
            setRow(thicknesses(), r, thicknesses()->List(r + 1));
            work(r) = work(r + 1);
        }
    setRow(names(), 11, "-");
    setRow(thicknesses(), 11, "-");
    work(11).Initialize();
    CalcUvalue();
}

// Covers slots 0 to 11 only, so the surface resistances in -1 and 12 keep their values and still
// count in the new result.
void Uval_calc::clearall_Click() {
    for (int r = 0; r < kRows; ++r) {
        setRow(names(), r, "-");
        setRow(thicknesses(), r, "-");
        work(r).Initialize();
    }
    CalcUvalue();
}

// Shows the fields that matter for the row's material. A conductive layer has both a conductivity
// and a thickness, an air gap only a thickness, and a fixed resistance only its value, shown in
// the lambda frame under another caption. Other types leave the frames as they are.
void Uval_calc::visa(int row) {
    if (row < -1 || row > 12)
        return;
    const MaterialSpec &m = materialOf(work(row));
    auto *lambdaFrame = ui_->Lambda_frame;
    auto *thicknessFrame = ui_->Tjockleks_frame;
    const Language &lang = state_.in->settings.Language();
    switch (m.Types) {
    case kConductive:
        lambdaFrame->setVisible(true);
        lambdaFrame->setCaption(toQString(lang.Strings(685) + " [W/m,°C]"));
        thicknessFrame->setVisible(true);
        thicknessFrame->setCaption(toQString(lang.Strings(3220)));
        break;
    case kAirGap:
        lambdaFrame->setVisible(false);
        thicknessFrame->setVisible(true);
        thicknessFrame->setCaption(toQString(lang.Strings(3220)));
        break;
    case kFixedResistance:
        lambdaFrame->setVisible(true);
        lambdaFrame->setCaption(toQString(lang.Strings(676)));
        thicknessFrame->setVisible(false);
        break;
    default:
        break;
    }
}

void Uval_calc::CalcUvalue() {
    // The qualification is needed because the member of the same name hides the free function. The
    // whole result is kept, not just its text, since buidquit_Click asks it whether there is a
    // U-value.
    result_ = qel::CalcUvalue(workingSlots(), state_.in->library, decimalSign(services()));
    ui_->resultat->setCaption(toQString(result_.text));
}

// The selected row is noted before the material editor is called, and its fields are set up again
// afterwards from the library's entry for that row.
void Uval_calc::edits_Click() {
    const int k = names()->ListIndex();
    if (state_.optionalEditMaterialTable)
        state_.optionalEditMaterialTable(*this);
    visa(k);
}

// This window is hidden, not unloaded, and nothing is committed on the way to the alternative
// calculator.
void Uval_calc::Altmenu_Click() {
    showUval_calc_II(windows_, state_.in->storedWall, state_.in->library, services());
    hide();
}

// Accepts the construction. All checks come before the first change, so a missing U-value or an
// invalid box leaves the project, the sender and the committed set untouched and the window open.
void Uval_calc::buidquit_Click() {
    CalcUvalue();
    // A construction without a U-value hands nothing on; the user is told why and can go on editing.
    if (!result_.hasResult()) {
        ask(noResultMessage(result_.noResult));
        return;
    }
    if (!numericBoxes(*this).allValid())
        return;
    // The value handed on is read back from the shown caption, so the receiver gets the number
    // with the decimals the user sees.
    const std::string caption = toStdString(ui_->resultat->Caption());
    UValueTransferInput in;
    in.v = static_cast<float>(textValue(caption, services()));
    for (int i = 0; i < 6; ++i)
        in.Var[static_cast<size_t>(i)] = Var_.at(static_cast<size_t>(i))->Value() == 1;
    // Decides the route further down: a sender receives the caption as text, and without one the
    // plan is applied to the project and the building dialog's values.
    in.hasSender = !state_.SenderForm.isNull();
    in.senderIsConstructSpec =
        in.hasSender && state_.SenderForm->objectName() == QLatin1String("ConstructSpec");
    in.Bygg_konActive = state_.in->envelopeDialog;
    EnvelopeValues &working = *state_.target.buildingDialog;
    Project &p = *state_.target.project;
    QtEnvelopeDialogBoxes dialogs;
    // Collects, for each of the four facades, the project's value, the working value and the text
    // in the facade dialog's box, so the plan is made from the state before the transfer.
    for (int d = 0; d < 4; ++d) {
        in.projectWallU[static_cast<size_t>(d)] = p.Qe_Wall(d, 2);
        in.workingWallU[static_cast<size_t>(d)] = working.Wall(d, 2);
        in.facadeBoxTexts[static_cast<size_t>(d)] = dialogs.facadeBoxText(static_cast<FacadeBox>(d));
    }
    const UValueTransferPlan plan = planUValueTransfer(in, services());
    if (plan.resultsRefresh)
        state_.in->host.requestResultsRefresh();
    if (in.hasSender)
        deliverToSender(state_.SenderForm, caption);
    else
        applyUValueTransfer(plan, in.v, p, working, &dialogs, decimalSign(services()));
    // The reverse of the copy made on opening, with both surface slots included. It is done before
    // the recalculation, so the committed set is already the new one when that starts.
    for (int i = -1; i <= 12; ++i)
        state_.in->settings.LagerMaterial(i) = state_.in->settings.LagerMaterial_T(i);
    if (plan.changed)
        state_.in->host.recalculateProject("Uvärdes beräkning");
    Unload();
}

// Writes what the lists show together with what the slots hold. The outside surface resistance
// goes into the record's own fields, since slot -1 has no row.
void Uval_calc::SaveToFile(const std::string &path) {
    ConstructionRecord r;
    r.rseState = static_cast<std::int16_t>(ui_->Ry_chk->Value());
    r.rseValue = static_cast<float>(textValue(toStdString(ui_->Ry_value->text()), services()));
    r.rsiState = static_cast<std::int16_t>(ui_->Ri_chk->Value());
    r.rsiValue = static_cast<float>(textValue(toStdString(ui_->Ri_value->text()), services()));
    for (int m = 0; m < kRows; ++m) {
        ConstructionRow row;
        row.name = toStdString(names()->List(m));
        // The list cuts a selected row's name; the file keeps it whole so the first layer can be found
        // again by its name.
        const LagerMaterialTyp &shown = work(m);
        const std::string &whole = materialOf(shown).Name;
        // Restores a cut name only when the list text is the beginning of the slot's material
        // name, so any other text is saved as it is shown.
        if (vb::isOn(shown.Exist) && !whole.empty() && whole.starts_with(row.name))
            row.name = whole;
        row.thickness = static_cast<float>(textValue(toStdString(thicknesses()->List(m)), services()));
        // The record's rows are shifted against the list: row m carries the name and thickness of
        // layer m but the slot fields of m + 1. Row 0 thus holds slot 1 and row 11 holds slot 12,
        // the inside surface. Slot 0 has no fields of its own in the rows, so its material has to
        // be recovered from the name.
        const LagerMaterialTyp &slot = work(m + 1);
        row.nr = slot.nr;
        row.exist = slot.Exist;
        row.editerad = slot.Editerad;
        row.tjocklek = slot.Tjocklek;
        r.rows.push_back(row);
    }
    plat::BinaryWriter out;
    writeConstructionRecord(out, r);
    const plat::WriteResult written = plat::replaceFileAtomically(path, out.bytes());
    if (!written)
        ask(services().text(7655) + written.error); // "The construction could not be saved: "
}

// The record is read completely before any control or slot is touched, so a read error can return
// with the dialog unchanged.
void Uval_calc::LoadFromFile(const std::string &path) {
    ConstructionRecord r;
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(path);
        r = readConstructionRecord(in);
    } catch (const plat::ReadError &e) {
        ask(services().text(7656) + e.what()); // "The construction was not read, nothing was changed: "
        return;
    }
    // Both texts are set before the check boxes, whose handler reads them to fill slots -1 and 12.
    ui_->Ry_value->setText(toQString(singleText(r.rseValue, services())));
    ui_->Ri_value->setText(toQString(singleText(r.rsiValue, services())));
    ui_->Ry_chk->setValue(r.rseState);
    ui_->Ri_chk->setValue(r.rsiState);
    for (size_t m = 0; m < r.rows.size(); ++m) {
        setRow(names(), static_cast<int>(m), toQString(r.rows[m].name));
        setRow(thicknesses(), static_cast<int>(m), toQString(singleText(r.rows[m].thickness, services())));
    }
    // Copied only after the check boxes have been set, so that it includes what their handlers
    // wrote to the surface slots.
    LayerSlots layers = workingSlots();
    const std::string problem = loadIntoLayerSet(r, layers, state_.in->library);
    for (int i = -1; i <= 12; ++i)
        work(i) = layers.at(i);
    // When the layer set reports a problem, the first row shows a dash instead of the name from
    // the file. The result is still recalculated before the message appears, so the window behind
    // it is up to date.
    if (!problem.empty())
        setRow(names(), 0, "-");
    CalcUvalue();
    if (!problem.empty())
        ask(problem);
}

void Uval_calc::MNUSave_Click() {
    FileDialogRequest request{true, "Spara konstruktion",
                              plat::toLocalPath(state_.in->settings.GetAdress().Material().Dir), kFilter,
                              "qem"};
    // An empty path means that no file was chosen, and nothing is written.
    const std::string file = fileDialog(state_.in->desktop, request);
    if (!file.empty())
        SaveToFile(file);
}

void Uval_calc::MNULoad_Click() {
    FileDialogRequest request{false, "Hämta konstruktion",
                              plat::toLocalPath(state_.in->settings.GetAdress().Material().Dir), kFilter,
                              "qem"};
    const std::string file = fileDialog(state_.in->desktop, request);
    if (!file.empty())
        LoadFromFile(file);
}

// Opens the calculator for a sender, or without one for the project itself. The project and the
// building dialog's values are kept as pointers, so they must outlive the window.
Uval_calc &showUval_calc(ConstructionWindowsState &windows, const UvalCalcInputs &in,
                         const Services &services, WindowDesktop &desktop, QWidget *sender,
                         std::int16_t senderIndex) {
    auto &slot = windows.uvalCalc();
    // The inputs are replaced at each call and before the window is shown, because its constructor
    // already reads them.
    slot.state.in.emplace(UvalCalcOpening{in, desktop});
    slot.state.target = {&in.project, &in.buildingDialog};
    // The slot outlives a single opening, so the callback is installed once and one that is
    // already there is kept. It has to be in place before the constructor runs, which enables the
    // edit button only if it is set.
    if (!slot.state.optionalEditMaterialTable)
        slot.state.optionalEditMaterialTable = [&windows](Uval_calc &calculator) {
            showEdit_Uval(windows, calculator);
        };
    return showForSender(slot, sender, senderIndex, services, windows);
}

} // namespace qel
