/*
 * Shows five rows, one per program version, and offers the removal button only on rows whose
 * version environment_ reports as present. The constructor fills the rows through refresh() and
 * then loads the icon path. TakeAway_Click() asks for confirmation, lets environment_ delete the
 * version and calls refresh() again, so the rows follow the store and not the click. The row
 * number k is the shared index into kRowYears, versions_ and takeAway_.
 */
#include "tools/forms/clean_reg.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "ui_clean_reg.h"

namespace qel {

namespace {
// The year each row asks about; 2003 stands for the older versions, which are never found.
constexpr std::array<int, 5> kRowYears = {2003, 2007, 2010, 2012, 2013};
} // namespace

CleanReg::CleanReg(plat::RegistryStore &store, Prompt &prompt, const Language &language, QWidget *parent)
    : plat::Form(QStringLiteral("CleanReg"), parent), ui_(std::make_unique<Ui::CleanReg>()), prompt_(prompt),
      environment_(store, &prompt) {
    ui_->setupUi(this);
    numericBoxes(*this, {prompt, [&language](int n) { return language.Strings(n); }}).words(ui_->Std_icon);
    adoptControls();
    versions_ = {ui_->Versiondata_0, ui_->Versiondata_1, ui_->Versiondata_2, ui_->Versiondata_3,
                 ui_->Versiondata_4};
    takeAway_ = {ui_->TakeAway_0, ui_->TakeAway_1, ui_->TakeAway_2, ui_->TakeAway_3, ui_->TakeAway_4};
    // The lambda copies k, so each button keeps its own row number after the loop has moved on.
    for (int k = 0; k < 5; ++k)
        connect(takeAway_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { TakeAway_Click(k); });
    connect(ui_->SetNewValue, &QPushButton::clicked, this,
            [this] { environment_.Standard_Icon(ui_->Std_icon->text().toStdString()); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    refresh();
    ui_->Std_icon->setText(QString::fromStdString(environment_.Standard_Icon()));
}

CleanReg::~CleanReg() = default;

QLineEdit *CleanReg::Std_icon() const {
    return ui_->Std_icon;
}
QPushButton *CleanReg::SetNewValue() const {
    return ui_->SetNewValue;
}

// Runs from the constructor and after each removal attempt. Row k asks about kRowYears[k], so row
// 2 is ticked and gets its button when 2010 is found.
void CleanReg::refresh() {
    environment_.CheckIfAllVesionExist();
    for (std::size_t k = 0; k < 5; ++k) {
        const bool present = environment_.ProgramVersionExist(kRowYears[k]);
        versions_[k]->setChecked(present);
        takeAway_[k]->setVisible(present);
    }
}

void CleanReg::TakeAway_Click(int k) {
    const std::string year = std::to_string(environment_.YearText(k));
    // Any answer but Yes leaves before anything is deleted.
    if (prompt_.messageBox("Vill du ta bort all information om qel version " + year + " ?", MsgButtons::YesNo,
                           MsgIcon::None, "TA BORT!") != MsgResult::Yes)
        return;
    // The highest other version still offered for removal remains; -1 when none does.
    int remaining = -1;
    // The loop runs upwards and the last match wins: with buttons on rows 1, 3 and 4, removing row
    // 4 gives 3, and removing row 3 gives 4. Row 0 is not considered. isHidden() tells what
    // refresh() set even while the window itself is not on screen, where isVisible() would be
    // false for every button.
    for (int j = 1; j <= 4; ++j)
        if (j != k && !takeAway_[static_cast<std::size_t>(j)]->isHidden())
            remaining = j;
    const bool ok = environment_.ProgramVersionDelete(k, remaining);
    const std::string shownYear = std::to_string(environment_.YearText(k));
    if (ok)
        prompt_.messageBox("All information om qel version " + shownYear + " har tagits bort!",
                           MsgButtons::OK, MsgIcon::None, "Lyckades!");
    else
        prompt_.messageBox("Det gick inte att ta bort all information om qel version " + shownYear + "!",
                           MsgButtons::OK, MsgIcon::None, "Misslyckades!");
    // Also after a failed removal, so the rows show what is actually left.
    refresh();
}

CleanReg &showCleanReg(QPointer<CleanReg> &shown, plat::RegistryStore &store, Prompt &prompt,
                       const Language &language) {
    return showKept(shown, [&] { return new CleanReg(store, prompt, language); });
}

} // namespace qel
