/*
 * Edits the facade types of one surface kind through a single working copy, edit_.working, which
 * the controls write to as the user types. Picking a type runs DataLista_Click, then
 * SetDataFromBase and ConstructMultiLista_Click, which load the type and its first part. Part
 * changes go through ConstructNr_Change, which rebuilds the part rows and their sum. The flag
 * filling_ tells handlers that the program, not the user, is changing a control, and addMode_
 * lends the part panel to a part not yet added. StorIt_Click stores the copy; store_Click also
 * reports it to the supervising window and closes.
 */
#include "construction/forms/fasade_spec.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/forms/build_part.h"
#include "construction/forms/construct_spec.h"
#include "construction/forms/construction_windows_state.h"
#include "drawing/drawing_lists.h"
#include "platform/qt/form_arrays.h"
#include "platform/vb.h"
#include "ui_fasade_spec.h"

#include <algorithm>

namespace qel {

namespace {

using Edit = drawing::FasadeSpecEdit;

// The language text of a surface kind.
int kindText(int types) {
    return 4037 + std::clamp(types, 0, 3);
}

} // namespace

// The base is built first and takes over stamp, so edit_ is given the member stamp_ and not the
// moved-from parameter. The signals are connected before the lists are filled, so selecting the
// opening type loads it through the normal click path.
FasadeSpec::FasadeSpec(State &state, QELArchFile &drawing, const Services &services, const Language &language,
                       RequiredFunction<void()> stamp, ConstructionCalculators calculators, QWidget *parent)
    : SpecWindow(QStringLiteral("FasadeSpec"), drawing, services, language, std::move(stamp), parent),
      state_(state), calculators_(std::move(calculators)), edit_(drawing, services, stamp_) {
    ui_ = std::make_unique<Ui::FasadeSpec>();
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.words(ui_->Namn);
    boxes.number(ui_->ConstructNr, boxRange("ConstructNr", 0, 1e4), "ConstructNr");
    boxes.figure(ui_->SumPart);
    boxes.number(ui_->ConstructPart, boxRange("ConstructPart", 0, 1e7), "ConstructPart");
    boxes.number(ui_->FormFaktor, boxRange("FormFaktor", 0, 1e3), "FormFaktor");
    boxes.number(ui_->FormVolume, "Qe_VOLYM", "FormVolume");
    boxes.number(ui_->Temperatur, boxRange("Temperatur", -60, 100, "°C"), "Temperatur");
    boxes.number(ui_->zone, boxRange("zone", 0, 1e4), "zone");
    connect(ui_->DataLista, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            DataLista_Click(row);
    });
    // itemClicked comes from the mouse, not from setCurrentRow, so code that moves this list's row
    // calls ConstructMultiLista_Click itself when the editors must follow.
    connect(ui_->ConstructMultiLista, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ConstructMultiLista_Click(ui_->ConstructMultiLista->row(item));
    });
    connect(ui_->ConstructNr, &QLineEdit::textChanged, this, [this] {
        if (!filling_)
            ConstructNr_Change();
    });
    // textEdited reports typing but not setText, so showing a part's value does not write it back
    // to the part.
    connect(ui_->ConstructPart, &QLineEdit::textEdited, this, [this](const QString &t) {
        // The add-part panel works on the new part alone.
        if (addMode_ || constructIndex_ < 1 || constructIndex_ > static_cast<int>(edit_.working.Parts.size()))
            return;
        edit_.working.Parts[static_cast<size_t>(constructIndex_ - 1)].ConstructPart =
            static_cast<float>(NumValue(t.toStdString(), services_));
        mark(ui_->ConstructPart, true);
        ConstructNr_Change();
    });
    connect(ui_->ValLista, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (addMode_ || constructIndex_ < 1 || constructIndex_ > static_cast<int>(edit_.working.Parts.size()))
            return;
        // Parts refer to constructions counted from 1: a click on row 2 is stored as 3.
        edit_.working.Parts[static_cast<size_t>(constructIndex_ - 1)].ConstructRef =
            static_cast<std::int16_t>(ui_->ValLista->row(item) + 1);
        mark(ui_->ValLista, true);
        ConstructNr_Change();
    });
    plat::onEach(ConstructMeasureType_, &QRadioButton::clicked, this,
                 [this](int m) { ConstructMeasureType_Click(m); });
    plat::onEach(MenuType_, &QRadioButton::clicked, this, [this](int m) { MenuType_Click(m); });
    plat::onEach(FormType_, &QRadioButton::clicked, this, [this](int m) {
        edit_.working.FormType = static_cast<std::int16_t>(m);
        for (int k = 0; k < 4; ++k)
            mark(FormType_.at(static_cast<size_t>(k)), k == m);
    });
    plat::onEach(TempType_, &QRadioButton::clicked, this, [this](int m) {
        edit_.working.TempType = static_cast<std::int16_t>(m);
        for (int k = 0; k < 4; ++k)
            mark(TempType_.at(static_cast<size_t>(k)), k == m);
    });
    // A box and the setter for its number. An empty setter marks the name box, whose text is
    // stored as it stands; FormVolume therefore needs its do-nothing setter, or its text would end
    // up in Name.
    struct NumberBox {
        plat::TextBox *box;
        std::function<void(double)> set;
    };
    for (const NumberBox &b :
         {NumberBox{ui_->Namn, {}},
          NumberBox{ui_->FormFaktor, [this](double v) { edit_.working.FormFactor = float(v); }},
          NumberBox{ui_->FormVolume, [](double) {}},
          NumberBox{ui_->Temperatur, [this](double v) { edit_.working.Temp = static_cast<float>(v); }},
          NumberBox{ui_->zone, [this](double v) {
                        // Clamped first because the result must fit 16 bits: 40000 becomes 32767.
                        // Int then rounds down, so 2.7 gives 2, where CInt alone would give 3.
                        edit_.working.TempFromZone = vb::CInt(vb::Int(std::clamp(v, -32768.0, 32767.0)));
                    }}})
        connect(b.box, &QLineEdit::textChanged, this, [this, b](const QString &t) {
            if (filling_)
                return;
            if (b.set)
                b.set(NumValue(t.toStdString(), services_));
            else
                edit_.working.Name = t.toStdString();
            mark(b.box, true);
        });
    connectButtons();

    // Load.
    TranslateFormTexts(*this, language_);
    // The panel's designed place, kept because AddConstructpart_Click moves it and
    // SelParCancel_Click puts it back.
    deldataTop_ = static_cast<int>(ui_->Deldata->Top());
    deldataHeight_ = static_cast<int>(ui_->Deldata->Height());
    edit_.Types = state_.Types;
    // For kind 1 the caption is text 4038, and the buttons read text 4012 or 4014, a space and
    // that caption. A kind outside 0 to 3 leaves the captions as they are.
    if (state_.Types >= 0 && state_.Types <= 3) {
        const std::string kind = services_.text(kindText(state_.Types));
        setCaption(QString::fromStdString(kind));
        ui_->AddFasade->setText(QString::fromStdString(services_.text(4012) + " " + kind));
        ui_->DelFasade->setText(QString::fromStdString(services_.text(4014) + " " + kind));
    }
    fillList();
    // Filled before a type is selected, since loading a part looks for its construction among
    // these rows.
    refillValLista(-1);
    // The opening type may be missing from this kind's list; then no type is loaded here.
    const auto at = std::find(listed_.begin(), listed_.end(), state_.IndexToEdit);
    if (state_.IndexToEdit > 0 && at != listed_.end())
        selectType(state_.IndexToEdit);
    ui_->NoData->setVisible(listed_.empty());
    ui_->NoData->raise();
}

// The construction, part, facade-type and store buttons.
void FasadeSpec::connectButtons() {
    connect(ui_->Change, &QPushButton::clicked, this, [this] {
        showConstructSpec(drawing_, services_, language_, stamp_, selectedConstruction(), this, calculators_,
                          this);
    });
    connect(ui_->NewConsruct, &QPushButton::clicked, this, [this] {
        const int n = drawing::AddConstruction(drawing_, services_);
        if (n == 0) {
            prompt_.messageBox(services_.text(7713));
            return;
        }
        stamp_();
        // Hidden once used; AddConstructpart_Click shows the button again.
        ui_->NewConsruct->hide();
        showConstructSpec(drawing_, services_, language_, stamp_, n, this, calculators_, this);
    });
    connect(ui_->AddConstructpart, &QPushButton::clicked, this, [this] { AddConstructpart_Click(); });
    connect(ui_->SelParOk, &QPushButton::clicked, this, [this] { SelParOk_Click(); });
    connect(ui_->SelParCancel, &QPushButton::clicked, this, [this] { SelParCancel_Click(); });
    connect(ui_->DelConstructpart, &QPushButton::clicked, this, [this] { DelConstructpart_Click(); });
    connect(ui_->AddFasade, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(ui_->DelFasade, &QPushButton::clicked, this, [this] { DelFasade_Click(); });
    connect(ui_->StorIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(ui_->store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->ex, &QPushButton::clicked, this, [this] { Unload(); });
}

// The control arrays, from the form struct.
void FasadeSpec::gatherControls() {
    // A button's position in its array is the value kept in the working copy, so the order here
    // must follow the suffix numbers.
    ConstructMeasureType_ = {ui_->ConstructMeasureType_0, ui_->ConstructMeasureType_1,
                             ui_->ConstructMeasureType_2, ui_->ConstructMeasureType_3};
    FormType_ = {ui_->FormType_0, ui_->FormType_1, ui_->FormType_2, ui_->FormType_3};
    MenuType_ = {ui_->MenuType_0, ui_->MenuType_1, ui_->MenuType_2, ui_->MenuType_3};
    TempType_ = {ui_->TempType_0, ui_->TempType_1, ui_->TempType_2, ui_->TempType_3};
}

// Defined here, where Ui::FasadeSpec is complete; the header merely declares it, and unique_ptr
// cannot delete an incomplete type.
FasadeSpec::~FasadeSpec() = default;

// Rebuilds listed_ and the shown rows together, so that a row leads to its type number: with
// listed_ holding 2 and 5, row 1 is type 5. Callers select a row afterwards, as clearing drops the
// selection.
void FasadeSpec::fillList() {
    listed_ = edit_.Listed();
    // Clearing the list can change its current row, which would otherwise load a type in the
    // middle of the rebuild.
    filling_ = true;
    auto *list = ui_->DataLista;
    list->clear();
    for (int n : listed_)
        list->addItem(QString::fromStdString(drawing_.FasadeDataList[static_cast<size_t>(n)].Name));
    filling_ = false;
}

// Moves the list to a type given by number and ignores one that is not listed. With filling_ down
// the row change loads the type through DataLista_Click; with it up just the highlight moves.
void FasadeSpec::selectType(int number) {
    const auto at = std::find(listed_.begin(), listed_.end(), number);
    if (at == listed_.end())
        return;
    ui_->DataLista->setCurrentRow(static_cast<int>(at - listed_.begin()));
}

void FasadeSpec::refillValLista(int p) {
    auto *list = ui_->ValLista;
    list->clear();
    for (const std::string &name : drawing::entryNames(drawing_.Construct, drawing_.ConstructNr))
        list->addItem(QString::fromStdString(name));
    // A p of 3 selects row 2. A p of 0 becomes row -1, which Qt takes as no selection, and 9 in a
    // list of five selects row 4.
    if (p < 0)
        list->setCurrentRow(0);
    else if (p <= list->count())
        list->setCurrentRow(p - 1);
    else
        list->setCurrentRow(list->count() - 1);
}

int FasadeSpec::selectedConstruction() const {
    return ui_->ValLista->currentRow() + 1;
}

void FasadeSpec::DataLista_Click(int row) {
    if (row < 0 || row >= static_cast<int>(listed_.size())) {
        ui_->NoData->show();
        return;
    }
    // Select comes first because SetDataFromBase shows whatever edit_.working holds.
    edit_.Select(listed_[static_cast<size_t>(row)]);
    SetDataFromBase();
    auto *parts = ui_->ConstructMultiLista;
    parts->setCurrentRow(0);
    ConstructMultiLista_Click(0);
    ui_->NoData->hide();
}

void FasadeSpec::SetDataFromBase() {
    const FasadeData &w = edit_.working;
    filling_ = true;
    ui_->Namn->setText(QString::fromStdString(w.Name));
    ui_->ConstructNr->setText(QString::number(w.Parts.size()));
    filling_ = false;
    // The handler of ConstructNr was held off by filling_, so the part rows are rebuilt by an
    // explicit call. It may reach ConstructMultiLista_Click, which leaves filling_ down, so the
    // flag is raised again after it.
    ConstructNr_Change();
    filling_ = true;
    if (w.FormType >= 0 && w.FormType <= 3)
        FormType_.at(static_cast<size_t>(w.FormType))->setValue(true);
    ui_->FormFaktor->setText(numberText(w.FormFactor));
    ui_->zone->setText(QString::number(w.TempFromZone));
    ui_->Temperatur->setText(numberText(w.Temp));
    filling_ = false;
    // The menu type imposes its far-side temperature, which the working copy then holds.
    edit_.SetMenuType(w.MenuType);
    showMenuType(w.MenuType);
    // ConstructNr_Change has marked the count box though the user changed nothing, so the marks
    // are cleared last.
    ClearColor();
}

// Reads the far-side temperature type from the working copy, so SetMenuType must have run before.
// Type 2 locks those buttons and shows the temperature frame, type 3 leaves them open and shows
// both frames, type 0 shows the roof shape alone and type 1 neither.
void FasadeSpec::showMenuType(int m) {
    filling_ = true;
    if (m >= 0 && m <= 3)
        MenuType_.at(static_cast<size_t>(m))->setValue(true);
    const int temp = edit_.working.TempType;
    if (temp >= 0 && temp <= 3)
        TempType_.at(static_cast<size_t>(temp))->setValue(true);
    for (int k = 0; k < 4; ++k)
        TempType_.at(static_cast<size_t>(k))->setEnabled(m != 2);
    ui_->TemperaturFrame->setVisible(m == 2 || m == 3);
    // The roof shape matters for roofs and advanced surfaces only.
    ui_->FormFactorFrame->setVisible(m == 0 || m == 3);
    filling_ = false;
}

void FasadeSpec::MenuType_Click(int m) {
    if (filling_)
        return;
    edit_.SetMenuType(m);
    showMenuType(m);
    for (int k = 0; k < 4; ++k)
        mark(MenuType_.at(static_cast<size_t>(k)), k == m);
}

// Brings the parts in line with the count box, then rewrites rows and sum. It also serves as the
// refresh after a part's value, construction or measure changes, when the count stays the same.
void FasadeSpec::ConstructNr_Change() {
    mark(ui_->ConstructNr, !filling_);
    edit_.SetPartCount(NumValue(ui_->ConstructNr->text().toStdString(), services_));
    auto *parts = ui_->ConstructMultiLista;
    const bool quiet = filling_;
    filling_ = true;
    parts->clear();
    for (const std::string &row : edit_.PartRows())
        parts->addItem(QString::fromStdString(row));
    ui_->SumPart->setText(numberText(edit_.SumPart()));
    filling_ = quiet;
    const int rows = parts->count();
    if (addMode_) {
        // The last row is highlighted without being loaded, so the panel keeps what has been
        // entered for the new part.
        parts->setCurrentRow(rows - 1);
    } else if (constructIndex_ >= 1 && constructIndex_ <= rows) {
        // The edited part still exists, so highlighting is enough and its editors keep the
        // half-typed text.
        parts->setCurrentRow(constructIndex_ - 1);
    } else {
        // The edited part is gone: with part 4 chosen and the count cut to 2, row 1 is loaded and
        // constructIndex_ becomes 2. While ConstructPart has the focus its text is not replaced.
        // With no rows the call gets -1 and leaves constructIndex_ as it was, which is why the
        // handlers check it against the number of parts.
        parts->setCurrentRow(rows - 1);
        if (!ui_->ConstructPart->hasFocus())
            ConstructMultiLista_Click(rows - 1);
    }
}

// Loads one part into the editors and makes it the target of later edits. An out-of-range row
// changes nothing; otherwise filling_ is down on return, whatever it was before.
void FasadeSpec::ConstructMultiLista_Click(int row) {
    const auto &parts = edit_.working.Parts;
    if (row < 0 || row >= static_cast<int>(parts.size()))
        return;
    constructIndex_ = row + 1;
    const auto &part = parts[static_cast<size_t>(row)];
    filling_ = true;
    if (part.ConstructMeasureType >= 0 && part.ConstructMeasureType <= 3)
        ConstructMeasureType_.at(static_cast<size_t>(part.ConstructMeasureType))->setValue(true);
    // A part added next takes this measure unless another is clicked.
    measure_ = part.ConstructMeasureType;
    ui_->ConstructPart->setText(numberText(part.ConstructPart));
    ui_->ConstructPart->setVisible(measure_ != Edit::kRemaining);
    auto *constructions = ui_->ValLista;
    // A reference outside the list leaves the selection where it was.
    if (constructions->count() >= part.ConstructRef && part.ConstructRef >= 1)
        constructions->setCurrentRow(part.ConstructRef - 1);
    filling_ = false;
    ui_->DelConstructpart->show();
    ui_->Deldata->show();
    ClearColor();
}

// In add mode the measure waits in measure_ until SelParOk_Click uses it; otherwise it goes into
// the selected part and the rows are rebuilt.
void FasadeSpec::ConstructMeasureType_Click(int m) {
    for (int k = 0; k < 4; ++k)
        mark(ConstructMeasureType_.at(static_cast<size_t>(k)), k == m);
    measure_ = m;
    ui_->ConstructPart->setVisible(m != Edit::kRemaining);
    if (addMode_ || constructIndex_ < 1 || constructIndex_ > static_cast<int>(edit_.working.Parts.size()))
        return;
    edit_.working.Parts[static_cast<size_t>(constructIndex_ - 1)].ConstructMeasureType =
        static_cast<std::int16_t>(m);
    ConstructNr_Change();
}

// Reuses the part editors for a new part. With addMode_ up, the editing handlers leave the
// selected part alone, and the input stays in the controls and measure_ until the panel is
// confirmed or cancelled.
void FasadeSpec::AddConstructpart_Click() {
    addMode_ = true;
    ui_->ExcersizeL->setCaption(QString::fromStdString(services_.text(4060)));
    plat::Control *panel = ui_->Deldata;
    panel->setTop(120);
    // In twips: a window height of 9000 gives the full 8175, one of 7000 gives 6280.
    panel->setHeight(std::min(8175.0, Height() - 120 - 600));
    panel->asWidget()->show();
    panel->asWidget()->raise();
    for (plat::CommandButton *button : {ui_->NewConsruct, ui_->SelParOk, ui_->SelParCancel})
        button->show();
}

// With no construction selected, or kMaxParts reached, the panel closes without adding a part.
void FasadeSpec::SelParOk_Click() {
    const int row = ui_->ValLista->currentRow();
    // Every construction of the list can be a new part's, the first included.
    if (row >= 0 && static_cast<int>(edit_.working.Parts.size()) < Edit::kMaxParts) {
        // AddPart grows the list first, so that the count text, which runs ConstructNr_Change,
        // asks for the size already there. From three parts the text and constructIndex_ become 4,
        // and SelParCancel_Click then loads row 3.
        edit_.AddPart(row + 1, measure_,
                      static_cast<float>(NumValue(ui_->ConstructPart->text().toStdString(), services_)));
        setPartCountText(static_cast<int>(edit_.working.Parts.size()));
        constructIndex_ = static_cast<int>(edit_.working.Parts.size());
    }
    SelParCancel_Click();
}

void FasadeSpec::SelParCancel_Click() {
    plat::Control *panel = ui_->Deldata;
    panel->setTop(deldataTop_);
    panel->setHeight(deldataHeight_);
    addMode_ = false;
    ui_->ExcersizeL->setCaption(QString());
    for (plat::CommandButton *button : {ui_->NewConsruct, ui_->SelParOk, ui_->SelParCancel})
        button->hide();
    // Reloads the selected part over what was entered in the panel, measure_ included. A
    // constructIndex_ of 0 gives row -1 and loads nothing.
    ConstructMultiLista_Click(constructIndex_ - 1);
}

// Setting the text is what triggers the rebuild: textChanged calls ConstructNr_Change unless
// filling_ is up.
void FasadeSpec::setPartCountText(int count) {
    ui_->ConstructNr->setText(QString::number(count));
}

// constructIndex_ is not changed here. Deleting part 3 of 3 leaves two rows, so ConstructNr_Change
// falls back to the last one.
void FasadeSpec::DelConstructpart_Click() {
    if (!edit_.DeletePart(constructIndex_))
        return;
    setPartCountText(static_cast<int>(edit_.working.Parts.size()));
}

void FasadeSpec::AddFasade_Click() {
    const int n = edit_.Add();
    if (n == 0)
        return;
    fillList();
    // Keeps the row change from running DataLista_Click, whose Select would come on top of what
    // Add left in edit_.
    filling_ = true;
    selectType(n);
    filling_ = false;
    SetDataFromBase();
    ui_->ConstructMultiLista->setCurrentRow(0);
    ConstructMultiLista_Click(0);
    ui_->NoData->hide();
}

void FasadeSpec::DelFasade_Click() {
    if (!edit_.Delete())
        return;
    fillList();
    // Below 1 there is no type left to show; otherwise this is the type to go on with.
    if (edit_.IndexToEdit < 1) {
        ui_->NoData->show();
        return;
    }
    filling_ = true;
    selectType(edit_.IndexToEdit);
    filling_ = false;
    SetDataFromBase();
    ConstructMultiLista_Click(0);
}

bool FasadeSpec::StorIt_Click() {
    // The text handlers pass numbers on without checking their range, so an invalid box has to
    // stop the store here.
    if (!numericBoxes(*this).allValid())
        return false;
    if (!edit_.Store())
        return false;
    const int n = edit_.IndexToEdit;
    // The name may have been edited, so the list is written anew; its selection is lost with that
    // and is restored without reloading the type.
    fillList();
    filling_ = true;
    selectType(n);
    filling_ = false;
    ClearColor();
    return true;
}

void FasadeSpec::store_Click() {
    if (!StorIt_Click())
        return;
    // Supervisor is a QPointer and reads as null once that window is deleted; the report is then
    // skipped.
    if (BuildPart *part = state_.Supervisor)
        part->FacadeTypeStored(state_.FasadNr, edit_.IndexToEdit);
    Unload();
}

FasadeSpec &showFasadeSpec(QELArchFile &drawing, const Services &services, const Language &language,
                           RequiredFunction<void()> stamp, FasadeSpec::State settings,
                           ConstructionCalculators calculators, QWidget *owner) {
    // Fetched before the call below, in which calculators is moved from.
    auto &slot = calculators.windows.fasadeSpec();
    return showSpecWindow(slot, settings, drawing, services, language, std::move(stamp),
                          std::move(calculators), owner);
}

} // namespace qel
