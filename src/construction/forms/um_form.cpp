/*
 * Shows the area, linear and point bridge entries of an envelope summary as lists and keeps one
 * result caption up to date. The summary belongs to the form: a change in a count box runs its
 * handler, which clears that page's lists, refills them from LocalSummary() and writes the
 * recalculated value to Umres. Area figures travel the other way, from a list row into the
 * summary, through eventFilter. ClickedList and ChosenUvalNr carry the user's last choice from the
 * press handlers to the later key and button handlers.
 */
#include "construction/forms/um_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "ui_um_form.h"

#include <QKeyEvent>

#include <algorithm>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// A row count typed into a count box, as a 16-bit number.
int rowsOf(const QString &text, const Services &services) {
    // Clamping first keeps the conversion inside 16 bits: a typed 40000 gives 32767. A negative
    // number passes through, and the loops that start at 1 then add no rows.
    return vb::CInt(std::clamp(textValue(text.toStdString(), services), -32768.0, 32767.0));
}

} // namespace

UM::UM(State &, const Services &services, ConstructionDialogHooks &hooks)
    : ConstructionForm("UM", services, hooks), summary_(std::make_unique<UmClass>(&services.texts())) {
    ui_ = std::make_unique<Ui::UM>();
    ui_->setupUi(this);
    adoptControls();
    // Gathered after setupUi, which creates the controls these pointers refer to.
    UvalEditText_ = {ui_->UvalEditText_0, ui_->UvalEditText_1, ui_->UvalEditText_2, ui_->UvalEditText_3};
    NumericBoxes &boxes = numericBoxes(*this, services);
    for (auto [box, count] : {std::pair{ui_->Area_Nr, "Area_Nr"},
                              {ui_->Uval_Nr, "Uval_Nr"},
                              {ui_->LK_Nr, "LK_Nr"},
                              {ui_->PK_Nr, "PK_Nr"}}) // rows of the tables
        boxes.number(box, boxRange(count, 0, 1000), count);
    for (int i = 0; i <= 3; ++i)
        boxes.number(UvalEditText_.at(static_cast<size_t>(i)), "Qe_Wall(0, 2)", "UvalEditText");
    auto *descript = ui_->Descript;
    auto *hide = ui_->HideCom;
    auto *editPic = ui_->UvalEditPic;

    connect(ui_->Description, &QPushButton::clicked, this, [descript, hide] {
        descript->show();
        descript->raise();
        hide->show();
    });
    connect(hide, &QPushButton::clicked, this, [descript, hide] {
        descript->hide();
        hide->hide();
    });
    // textChanged also fires in the middle of typing: entering 12 runs the handler for 1 and then
    // for 12, so a handler must cope with half-typed and empty text.
    connect(ui_->Area_Nr, &QLineEdit::textChanged, this, [this] { Area_Nr_Change(); });
    connect(ui_->LK_Nr, &QLineEdit::textChanged, this, [this] { LK_Nr_Change(); });
    connect(ui_->PK_Nr, &QLineEdit::textChanged, this, [this] { PK_Nr_Change(); });
    connect(ui_->Uval_Nr, &QLineEdit::textChanged, this, [this] {
        ui_->Umres->setCaption(toQString(LocalSummary().Value(this->services().numberFormat())));
    });
    // The area table's three lists keep one row chosen; the one pressed is remembered by name.
    const std::array<std::pair<plat::ListBox *, const char *>, 3> areaLists{
        {{ui_->Area_VArea, "Area_VArea"}, {ui_->Area_VName, "Area_VName"}, {ui_->Area_VNr, "Area_VNr"}}};
    // The handler outlives this constructor, so it holds areaLists by value; a reference to the
    // local array would dangle at the first press.
    for (auto [l, name] : areaLists) {
        connect(l, &QListWidget::itemPressed, this, [this, name = name, l = l, areaLists] {
            ClickedList = name;
            const int row = l->currentRow();
            if (row >= 0)
                for (auto [other, otherName] : areaLists)
                    if (other != l)
                        other->setListIndex(row);
        });
    }
    ui_->Area_VArea->installEventFilter(this);
    for (plat::ListBox *name : {ui_->Uval_VArea, ui_->Uval_VName, ui_->Uval_VNr, ui_->Uval_VUval}) {
        auto *l = name;
        // Stored one-based: row 0 becomes 1, and a current row of -1 becomes 0, which
        // UvalEdit_Click takes as no choice.
        connect(l, &QListWidget::itemPressed, this,
                [this, l] { ChosenUvalNr = static_cast<std::int16_t>(l->currentRow() + 1); });
    }
    connect(ui_->UvalEdit, &QPushButton::clicked, this, [this] { UvalEdit_Click(); });
    connect(ui_->UvalEditOk, &QPushButton::clicked, this, [this, editPic] {
        if (numericBoxes(*this).allValid(editPic))
            UvalEdit_Click();
    });
    connect(ui_->UvalEditCancel, &QPushButton::clicked, editPic, &QWidget::hide);
    // Both buttons just unload the form, since area edits already went into its own summary as
    // they were typed.
    connect(ui_->ok, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });

    ui_->Umres->setCaption(toQString(LocalSummary().Value(this->services().numberFormat())));
}

// Defined here because the header only forward-declares Ui::UM, and unique_ptr needs the complete
// type to delete it.
UM::~UM() = default;

// Sizes are in twips: a form 6000 high gives h = 5700, and one 200 high gives 15 instead of -100.
void UM::resizeEvent(QResizeEvent *event) {
    ConstructionForm::resizeEvent(event);
    if (auto *d = ui_->Descript) {
        // A window smaller than the margins keeps a picture of at least one pixel.
        const double h = std::max(plat::pixelsToTwips(height()) - 300, 15.0);
        const double w = std::max(plat::pixelsToTwips(width()) - 200, 15.0);
        d->Move(100, 100, w, h);
        if (auto *p = ui_->Descriptp)
            p->Move(0, 0, w, h);
    }
}

// Typing in the area column changes the area of the entry in the selected row.
bool UM::eventFilter(QObject *watched, QEvent *event) {
    // Key release is used because a filter sees an event before the list does; at key press the
    // row would still hold its old text.
    if (event->type() == QEvent::KeyRelease && watched == ui_->Area_VArea && ClickedList == "Area_VArea") {
        auto *l = ui_->Area_VArea;
        const int row = l->currentRow();
        if (row >= 0) {
            // Summary entries count from 1 and rows from 0, so row 2 writes entry 3. The caption
            // is recalculated after the write.
            LocalSummary().setArea_Bridge_Area(
                row + 1, static_cast<float>(textValue(toStdString(l->List(row)), services())));
            ui_->Umres->setCaption(toQString(LocalSummary().Value(services().numberFormat())));
        }
    }
    // Leaving the list ends the edit; another press in the area column is needed before keys write
    // to the summary again.
    if (event->type() == QEvent::FocusOut && watched == ui_->Area_VArea)
        ClickedList = "unset";
    return ConstructionForm::eventFilter(watched, event);
}

void UM::Area_Nr_Change() {
    for (plat::ListBox *name : {ui_->Area_VName, ui_->Area_VNr, ui_->Area_VArea})
        name->Clear();
    UmClass &u = LocalSummary();
    // The number of rows comes from the summary's own count, not from the text of the box.
    for (int b = 1; b <= u.Area_Bridge_Nr(); ++b) {
        ui_->Area_VName->AddItem(toQString(u.Area_Bridge_Name(b)));
        ui_->Area_VArea->AddItem(toQString(singleText(u.Area_Bridge_Area(b), services())));
    }
    ui_->Umres->setCaption(toQString(u.Value(services().numberFormat())));
}

void UM::LK_Nr_Change() {
    for (plat::ListBox *name : {ui_->LK_VName, ui_->LK_VNr, ui_->LK_VUval, ui_->LK_VLength})
        name->Clear();
    UmClass &u = LocalSummary();
    // Here the typed number sets the row count, and zero or less leaves the lists empty.
    const int n = rowsOf(ui_->LK_Nr->text(), services());
    for (int i = 1; i <= n; ++i) {
        ui_->LK_VName->AddItem(toQString(u.Length_Bridge_Name(i)));
        ui_->LK_VUval->AddItem(toQString(singleText(u.Length_Bridge_Uvalue(i), services())));
        ui_->LK_VLength->AddItem(toQString(singleText(u.Length_Bridge_Length(i), services())));
    }
    ui_->Umres->setCaption(toQString(u.Value(services().numberFormat())));
}

// Only the entries the summary's tables hold are listed. Touching a point entry checks the list up to it,
// so a row above the count becomes a default point entry of this form's own summary.
void UM::PK_Nr_Change() {
    for (plat::ListBox *name : {ui_->PK_VName, ui_->PK_VNr, ui_->PK_VUval})
        name->Clear();
    UmClass &u = LocalSummary();
    const int n = std::min(rowsOf(ui_->PK_Nr->text(), services()), u.pointTableBound());
    for (int i = 1; i <= n; ++i) {
        // rowsOf caps n at 32767, so the narrowing cast loses nothing.
        u.Point_Bridge_Check(static_cast<std::int16_t>(i));
        ui_->PK_VName->AddItem(toQString(u.Point_Bridge_Name(i)));
        ui_->PK_VUval->AddItem(toQString(singleText(u.Point_Bridge_Uvalue(i), services())));
    }
    ui_->Umres->setCaption(toQString(u.Value(services().numberFormat())));
}

void UM::UvalEdit_Click() {
    // Zero is the starting value, so this also covers a form where no row has been pressed yet.
    if (ChosenUvalNr < 1)
        ask("Du måste välja någon att ändra i");
}

// Returns a reference to the form that the slot loaded; the caller does not own it and must not
// delete it.
UM &showUM(ConstructionWindowsState &windows, const Services &services) {
    auto &slot = windows.um();
    UM &form = slot.load(services, windows.constructionDialogHooks());
    form.showInFront();
    return form;
}

} // namespace qel
