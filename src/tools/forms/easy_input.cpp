/*
 * Lets the user pick a standard building by type and construction, give length, width, storeys and
 * a climate, and start a project from it. Selection runs downwards: PrintAllTypes() fills types_,
 * typeChosen() fills constructions_ for the chosen type, and constructionChosen() loads the info
 * text. List rows are indexes into these vectors, so list and vector are refilled together. With
 * I_Advanced ticked the catalogue can also be edited: openChange() stores a mode and shows the
 * ChangeMenu panel, and ChangeOk_Click() carries that mode out and refreshes the lists.
 */
#include "tools/forms/easy_input.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/prompt.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "ui_easy_input.h"

#include <QPlainTextEdit>

namespace qel {

using tools::Outcome;

EasyInput::EasyInput(EasyInputContext context, QWidget *parent)
    : plat::Form(QStringLiteral("EasyInput"), parent), ui_(std::make_unique<Ui::EasyInput>()),
      c_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    TranslateFormTexts(*this, c_.language);
    ui_->ChangeMenu->hide();
    ui_->NoInfoSh->hide();
    ui_->I_SiteZer->hide();
    // The lambda refers to the language object itself, not to the context. The lower limit 0.001
    // keeps zero and negative dimensions out of the boxes.
    NumericBoxes &boxes =
        numericBoxes(*this, {c_.prompt, [&language = c_.language](int n) { return language.Strings(n); }});
    boxes.number(ui_->I_BuildingLength, boxRange("BuildingLength", 0.001, 1e5, "m"),
                 ui_->BuildingLengthLabel);
    boxes.number(ui_->I_BuildingWidth, boxRange("BuildingWidth", 0.001, 1e5, "m"), ui_->BuildingWidthLabel);
    boxes.number(ui_->I_BuildingHeight, boxRange("BuildingStoreys", 0.001, 1000), ui_->BuildingHeightLabel);
    boxes.words(ui_->ChangeName);
    ui_->I_BuildingLength->setText("40");
    ui_->I_BuildingWidth->setText("20");
    ui_->I_BuildingHeight->setText("3");
    ui_->I_Advanced->setChecked(false);
    // Called by hand: the toggled signal is connected only below, so the initial state would
    // otherwise not reach the buttons.
    setEditMode(false);
    connect(ui_->I_Advanced, &QCheckBox::toggled, this, &EasyInput::setEditMode);
    connect(ui_->I_Type, &QListWidget::currentRowChanged, this, [this] { typeChosen(); });
    connect(ui_->I_Constr, &QListWidget::currentRowChanged, this, [this] { constructionChosen(); });
    connect(ui_->ok, &QPushButton::clicked, this, &EasyInput::ok_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The modes are 1 new type, 2 rename type, 3 remove type, 4 new construction, 5 rename
    // construction and 6 remove construction. AddB does the same as NewType but is not among the
    // buttons setEditMode() hides.
    connect(ui_->NewType, &QPushButton::clicked, this, [this] { openChange(1); });
    connect(ui_->AddB, &QPushButton::clicked, this, [this] { openChange(1); });
    connect(ui_->EditTyp, &QPushButton::clicked, this, [this] { openChange(2); });
    connect(ui_->SubType, &QPushButton::clicked, this, [this] { openChange(3); });
    connect(ui_->NewCon, &QPushButton::clicked, this, [this] { openChange(4); });
    connect(ui_->EditCon, &QPushButton::clicked, this, [this] { openChange(5); });
    connect(ui_->SubCon, &QPushButton::clicked, this, [this] { openChange(6); });
    connect(ui_->ChangeOk, &QPushButton::clicked, this, &EasyInput::ChangeOk_Click);
    connect(ui_->ChangeCancel, &QPushButton::clicked, ui_->ChangeMenu, &QWidget::hide);
    connect(ui_->StoreInfo, &QPushButton::clicked, this, [this] {
        if (const tools::Construction *con = chosenConstruction())
            storeInfo(con->infoFile());
    });
    // The edit box separates lines with "\n", while the info texts use "\r\n", so the text is
    // converted before the summary is composed from it.
    connect(ui_->AddInfo, &QPushButton::clicked, this, [this] {
        ui_->I_Info->setPlainText(QString::fromStdString(
            tools::composeSummary(ui_->I_Info->toPlainText().replace("\n", "\r\n").toStdString(),
                                  c_.project(), c_.figures(), c_.language)));
    });
    connect(ui_->StoreData, &QPushButton::clicked, this, [this] {
        const tools::Construction *con = chosenConstruction();
        if (!con)
            return;
        // Only a construction marked as a user copy may be overwritten with the current project.
        if (!con->userCopy) {
            tell("The shipped catalogue cannot be changed; store the project as a new standard building.");
            return;
        }
        if (const plat::WriteResult w = c_.storeProject(con->projectFile()); !w)
            tell(w.error);
    });
    connect(ui_->I_Site, &QListWidget::currentRowChanged, this, [this](int row) {
        // The placeholder row of an empty list chooses no climate.
        SiteIndex_ = row >= 0 && row < int(SiteNumbers_.size()) ? row : -1;
    });
    // Last, when the signals are connected and the boxes are set up, since filling the types also
    // loads constructions and info text.
    PrintAllTypes(0);
    listSites();
}

EasyInput::~EasyInput() = default;

// Row i of I_Site belongs to SiteNumbers_[i], and SiteIndex_ is -1 while no climate is chosen. On
// an error the sites found so far stay listed, but none is selected.
void EasyInput::listSites() {
    SiteIndex_ = -1;
    SiteNumbers_.clear();
    const sites::ClimateFileSites found = c_.climates();
    const QSignalBlocker quiet(ui_->I_Site);
    ui_->I_Site->clear();
    for (const sites::ClimateFileSite &site : found.sites) {
        SiteNumbers_.push_back(site.siteNr);
        ui_->I_Site->addItem(QString::fromStdString(site.shownName));
    }
    if (!found.error.empty()) {
        tell(found.error);
        return;
    }
    if (SiteNumbers_.empty()) {
        ui_->I_Site->addItem(text(5058));
        return;
    }
    ui_->I_Site->setCurrentRow(0);
    // The blocker is still active, so selecting row 0 does not reach the handler that normally
    // sets SiteIndex_.
    SiteIndex_ = 0;
}

QListWidget *EasyInput::I_Type() const {
    return ui_->I_Type;
}
QListWidget *EasyInput::I_Constr() const {
    return ui_->I_Constr;
}
QPlainTextEdit *EasyInput::I_Info() const {
    return ui_->I_Info;
}
QListWidget *EasyInput::I_Site() const {
    return ui_->I_Site;
}
QLineEdit *EasyInput::dimension(int i) const {
    return i == 0 ? ui_->I_BuildingLength : i == 1 ? ui_->I_BuildingWidth : ui_->I_BuildingHeight;
}
QWidget *EasyInput::ChangeMenu() const {
    return ui_->ChangeMenu;
}
QLineEdit *EasyInput::ChangeName() const {
    return ui_->ChangeName;
}

QString EasyInput::text(int n) const {
    return QString::fromStdString(c_.language.Strings(n));
}

void EasyInput::tell(const std::string &message) {
    c_.prompt.messageBox(message);
}

void EasyInput::setEditMode(bool on) {
    // Only visibility changes here. Whether a button is enabled is decided by the list functions,
    // so both states hold independently of each other.
    for (QPushButton *b : {ui_->StoreData, ui_->NewCon, ui_->NewType, ui_->StoreInfo, ui_->EditCon,
                           ui_->EditTyp, ui_->SubCon, ui_->SubType, ui_->AddInfo})
        b->setVisible(on);
}

// Null when no row is selected. The pointer goes into types_ and is invalid once PrintAllTypes()
// has refilled it.
const tools::CatalogueType *EasyInput::chosenType() const {
    const int row = ui_->I_Type->currentRow();
    return row >= 0 && row < int(types_.size()) ? &types_[static_cast<std::size_t>(row)] : nullptr;
}

// Same rule as chosenType(): the pointer lasts until PrintAllConstruction() replaces
// constructions_.
const tools::Construction *EasyInput::chosenConstruction() const {
    const int row = ui_->I_Constr->currentRow();
    return row >= 0 && row < int(constructions_.size()) ? &constructions_[static_cast<std::size_t>(row)]
                                                        : nullptr;
}

// Reloads the types from the folders, selects row, or row 0 when row is out of range, and returns
// the number of types. Without any types it shows NoInfoSh and disables the editing buttons that
// need a selection.
int EasyInput::PrintAllTypes(int row) {
    types_ = tools::listTypes(c_.folders);
    {
        // While the list is cleared and filled, its rows do not yet match a finished selection, so
        // the row signal is held back. The block ends before setCurrentRow().
        const QSignalBlocker quiet(ui_->I_Type);
        ui_->I_Type->clear();
        for (const auto &t : types_)
            ui_->I_Type->addItem(QString::fromStdString(t.name));
    }
    const bool any = !types_.empty();
    ui_->NoInfoSh->setVisible(!any);
    for (QPushButton *b : {ui_->EditTyp, ui_->SubType, ui_->NewCon})
        b->setEnabled(any);
    if (!any) {
        ui_->EditCon->setEnabled(false);
        ui_->SubCon->setEnabled(false);
        return 0;
    }
    ui_->I_Type->setCurrentRow(row >= 0 && row < int(types_.size()) ? row : 0);
    // Called explicitly because setCurrentRow() emits nothing when the row is already current.
    typeChosen();
    return int(types_.size());
}

void EasyInput::typeChosen() {
    PrintAllConstruction(0);
}

void EasyInput::PrintAllConstruction(int row) {
    const tools::CatalogueType *type = chosenType();
    // Without a chosen type the list becomes empty and takes the same path as a type that has no
    // constructions.
    constructions_ = type ? tools::listConstructions(c_.folders, *type) : std::vector<tools::Construction>{};
    {
        const QSignalBlocker quiet(ui_->I_Constr);
        ui_->I_Constr->clear();
        for (const auto &con : constructions_)
            ui_->I_Constr->addItem(QString::fromStdString(con.name));
    }
    const bool any = !constructions_.empty();
    ui_->I_Constr->setEnabled(any);
    ui_->EditCon->setEnabled(any);
    ui_->SubCon->setEnabled(any);
    // The old info text must go, as it belonged to a construction no longer listed; the label then
    // names the empty type.
    if (!any) {
        ui_->I_Info->clear();
        ui_->InfoLabel->setText(text(5010) + " " + (type ? QString::fromStdString(type->name) : QString()));
        return;
    }
    // A row outside the list, such as the -1 passed after removing the first of several
    // constructions, selects row 0.
    ui_->I_Constr->setCurrentRow(row >= 0 && row < int(constructions_.size()) ? row : 0);
    constructionChosen();
}

// Without a valid row the info text stays as it is. A read error is reported, and whatever text
// came with it is still shown.
void EasyInput::constructionChosen() {
    const tools::Construction *con = chosenConstruction();
    if (!con)
        return;
    const tools::InfoText info = tools::readInfoFile(con->infoFile());
    if (!info.error.empty())
        tell(info.error);
    // With an error code exists() does not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    if (std::filesystem::exists(con->infoFile(), ec))
        ui_->StoreInfo->setEnabled(true);
    ui_->InfoLabel->setText(text(5032) + " " + QString::fromStdString(con->name));
    QString shown = QString::fromStdString(info.text);
    // Undone by storeInfo(): a file's "a\r\nb" is shown as "a\nb" and saved as "a\r\nb" again.
    shown.replace("\r\n", "\n");
    ui_->I_Info->setPlainText(shown);
}

// Saves the text now in the info box, whichever construction it came from. A failure has already
// been told when false is returned, so callers need no message of their own.
bool EasyInput::storeInfo(const std::filesystem::path &file) {
    QString t = ui_->I_Info->toPlainText();
    t.replace("\n", "\r\n");
    if (const plat::WriteResult w = tools::saveInfoFile(file, t.toStdString()); !w) {
        tell(w.error);
        return false;
    }
    return true;
}

void EasyInput::ok_Click() {
    const tools::Construction *con = chosenConstruction();
    if (!con) {
        tell("Please choose a standard building first.");
        return;
    }
    NumericBoxes &boxes = numericBoxes(*this);
    // Only the three dimensions are checked; the name box of the panel does not matter for the
    // start.
    if (!boxes.allValid({ui_->I_BuildingLength, ui_->I_BuildingWidth, ui_->I_BuildingHeight}))
        return;
    const double L = boxes.value(ui_->I_BuildingLength).value_or(0);
    const double W = boxes.value(ui_->I_BuildingWidth).value_or(0);
    const double N = boxes.value(ui_->I_BuildingHeight).value_or(0);
    // A box without a value was read as 0 and is caught here. Written as !(x > 0), the test
    // refuses NaN as well.
    if (!(L > 0) || !(W > 0) || !(N > 0)) {
        tell("The length, the width and the number of storeys must all be greater than 0.");
        return;
    }
    // Stays empty when no climate is chosen, and start() is then called without a site number.
    std::optional<std::int32_t> site;
    if (SiteIndex_ >= 0 && SiteIndex_ < int(SiteNumbers_.size()))
        site = SiteNumbers_[static_cast<std::size_t>(SiteIndex_)];
    // The window closes only when the start succeeded; otherwise the entries remain for another
    // try.
    if (c_.start(con->projectFile().string(), con->name, L, W, N, site))
        Unload();
}

// Prepares the panel for one of the modes 1 to 6 and remembers the mode for ChangeOk_Click(). An
// unknown mode returns before the panel is shown.
void EasyInput::openChange(int mode) {
    changeMode_ = mode;
    const tools::CatalogueType *type = chosenType();
    const tools::Construction *con = chosenConstruction();
    const QString typeName = type ? QString::fromStdString(type->name) : QString();
    const QString conName = con ? QString::fromStdString(con->name) : QString();
    // A removal needs no name, so modes 3 and 6 hide the box, put their question in the second
    // label and replace the captions of both buttons.
    ui_->ChangeName->setVisible(mode != 3 && mode != 6);
    ui_->ChangeNameLabel1->clear();
    ui_->ChangeNameLabel2->clear();
    ui_->ChangeOk->setText(text(16));
    ui_->ChangeCancel->setText(text(5020));
    switch (mode) {
    case 1:
        ui_->ChangeName->setText(text(5041));
        ui_->ChangeNameLabel1->setText(text(5042));
        break;
    case 2:
        ui_->ChangeName->setText(typeName);
        ui_->ChangeNameLabel1->setText(text(5045) + " '" + typeName + "' " + text(2247));
        break;
    case 3:
        ui_->ChangeNameLabel2->setText(text(5040) + " '" + typeName + "' " + text(5039) + "?");
        ui_->ChangeOk->setText(text(1843));
        ui_->ChangeCancel->setText(text(1842));
        break;
    case 4:
        ui_->ChangeName->setText(conName);
        ui_->ChangeNameLabel1->setText(text(5043) + " '" + typeName + "'!");
        break;
    case 5:
        ui_->ChangeName->setText(conName);
        ui_->ChangeNameLabel1->setText(text(5036) + " '" + conName + "' " + text(2247));
        break;
    case 6:
        ui_->ChangeName->clear();
        ui_->ChangeNameLabel2->setText(text(5038) + " '" + conName + "' " + text(5039) + "?");
        ui_->ChangeOk->setText(text(1843));
        ui_->ChangeCancel->setText(text(1842));
        break;
    default:
        return;
    }
    ui_->ChangeMenu->show();
    ui_->ChangeMenu->raise();
}

// Returning early after a refusal leaves the panel open; break leads to the last line, which hides
// it. A mode whose type or construction is no longer selected just closes the panel.
void EasyInput::ChangeOk_Click() {
    const std::string name = ui_->ChangeName->text().toStdString();
    const tools::CatalogueType *typePtr = chosenType();
    const tools::Construction *conPtr = chosenConstruction();
    // Copies, because the list functions called below replace the vectors that typePtr and conPtr
    // point into.
    const std::optional<tools::CatalogueType> type = typePtr ? std::optional(*typePtr) : std::nullopt;
    const std::optional<tools::Construction> con = conPtr ? std::optional(*conPtr) : std::nullopt;
    const int typeRow = ui_->I_Type->currentRow();
    const int conRow = ui_->I_Constr->currentRow();
    auto refuse = [this](const Outcome &o) {
        // The panel stays open so that the name can be corrected.
        tell(o.message);
    };
    switch (changeMode_) {
    case 1: {
        if (Outcome o = tools::createType(c_.folders, name); !o.ok)
            return refuse(o);
        PrintAllTypes(0);
        // The new type's row is not known after the reload, so it is looked up by name. Selecting
        // it fires the row signal, which lists its constructions.
        const auto found = ui_->I_Type->findItems(QString::fromStdString(name), Qt::MatchExactly);
        if (found.isEmpty())
            return tell(c_.language.Strings(5029) + " " + name);
        ui_->I_Type->setCurrentItem(found.front());
        break;
    }
    case 2:
        if (!type)
            break;
        if (Outcome o = tools::renameType(c_.folders, *type, name); !o.ok)
            return refuse(o);
        PrintAllTypes(0);
        break;
    case 3: {
        if (!type)
            break;
        // A type without files is removed on the panel's answer alone. With two files there come
        // three more questions: one for the whole and one for each file.
        const std::vector<std::string> files = tools::typeFiles(c_.folders, *type);
        if (!files.empty()) {
            if (c_.prompt.messageBox(c_.language.Strings(5027), MsgButtons::YesNo, MsgIcon::None,
                                     c_.language.Strings(5026)) != MsgResult::Yes) {
                ui_->ChangeMenu->hide();
                return;
            }
            for (const std::string &f : files) {
                if (c_.prompt.messageBox(c_.language.Strings(5028) + ":\r" + f, MsgButtons::OKCancel,
                                         MsgIcon::None, c_.language.Strings(5026)) != MsgResult::OK) {
                    ui_->ChangeMenu->hide();
                    // Files confirmed before the cancel are already deleted, so the lists are
                    // reloaded with the same type selected.
                    PrintAllTypes(typeRow);
                    return;
                }
                // A file that cannot be deleted is reported and the loop goes on; the removal of
                // the folder is tried in any case.
                if (Outcome o = tools::deleteTypeFile(c_.folders, *type, f); !o.ok)
                    tell(o.message);
            }
        }
        if (Outcome o = tools::removeTypeFolder(c_.folders, *type); !o.ok)
            tell(o.message);
        // types_ still holds the list from before the removal. Of four types, removing row 2
        // selects row 1, and removing row 0 selects the new row 0.
        PrintAllTypes(types_.size() > 1 ? std::max(typeRow - 1, 0) : 0);
        break;
    }
    case 4: {
        if (!type)
            break;
        // Gives the base path without an extension, or a refusal before anything of the new
        // construction is stored here.
        const tools::NewConstruction made = tools::prepareNewConstruction(c_.folders, *type, name);
        if (!made.outcome.ok)
            return refuse(made.outcome);
        const std::filesystem::path base = made.base;
        // The extension is appended and not replaced, so a name with a dot stays whole: "House
        // 2.1" gives "House 2.1.qei". If the info file fails, the project file is not written.
        if (!storeInfo(base.string() + ".qei"))
            return;
        if (const plat::WriteResult w = c_.storeProject(base.string() + ".qel"); !w)
            return tell(w.error);
        PrintAllTypes(typeRow);
        const auto found = ui_->I_Constr->findItems(QString::fromStdString(name), Qt::MatchExactly);
        if (found.isEmpty())
            return tell("Error in saving");
        ui_->I_Constr->setCurrentItem(found.front());
        break;
    }
    case 5:
        if (!type || !con)
            break;
        if (Outcome o = tools::renameConstruction(c_.folders, *type, *con, name); !o.ok)
            return refuse(o);
        PrintAllConstruction(conRow);
        break;
    case 6:
        if (!type || !con)
            break;
        if (Outcome o = tools::removeConstruction(c_.folders, *type, *con); !o.ok)
            tell(o.message);
        // constructions_ is still the old list here. Of three, removing row 2 selects row 1;
        // removing row 0 passes -1, which PrintAllConstruction() turns into row 0.
        PrintAllConstruction(constructions_.size() == 1 ? 0 : conRow - 1);
        break;
    default:
        break;
    }
    ui_->ChangeMenu->hide();
}

EasyInput &showEasyInput(QPointer<EasyInput> &shown, EasyInputContext context) {
    // The lambda moves the context out, so it may run at most once for each call.
    return showKept(shown, [&] { return new EasyInput(std::move(context)); });
}

} // namespace qel
