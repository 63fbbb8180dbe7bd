#include "construction/forms/part_dialog.h"

#include "common/forms/numeric_boxes.h"

#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"

#include <QTimer>

namespace qel {

using plat::toQString;
using plat::toStdString;

PartDialog::PartDialog(const QString &name, std::int16_t activeCode, EnvelopeWorkingCopies &values)
    : ConstructionForm(name), values_(values), activeCode_(activeCode) {}

void PartDialog::Form_Activate() {
    TranslateFormTexts(*this, popt().Language());
    if (centresOnActivation_)
        centreOnMain();
    if (activeCode_ != 0) {
        buildingSession().Bygg_konActive = activeCode_;
        mainModule().Bygg_konActive = activeCode_;
    }
    setBygg_konEnabled(false);
}

void PartDialog::centreOnMain() {
    centreOnMainWindow(*this);
}

void PartDialog::takeBridges(plat::CommandButton *change, plat::Label *note) {
    bridges_ = std::make_shared<UmClass>();
    bridges_->CopyOf(buildingSession().LocalCooldbrige);
    const bool included = bridges_->Exist == 1;
    change->setVisible(!included);
    connect(change, &QPushButton::clicked, this, [this] { editBridges(); });
    note->setCaption(included ? "Ovan angivana värde är ett medelvärde inkl. köldbryggor"
                              : "Som det är valt nu tillkommer köldbryggor. Se data");
}

void PartDialog::connectSpecialValues(plat::CommandButton *spv, plat::TextBox *box,
                                      SpecialValueHolders holders, bool number) {
    auto captions = [] {
        const auto &c = mainModule().SpecialValueCaption;
        return std::array<QString, 4>{toQString(c[0]), toQString(c[1]), toQString(c[2]), toQString(c[3])};
    };
    connect(spv, &QPushButton::clicked, this, [this, spv, box, holders, captions] {
        const auto c = captions();
        for (int state = 0; state < 4; ++state)
            if (spv->text() == c[state]) {
                const int next = (state + 1) % 4;
                spv->setCaption(c[next]);
                box->setVisible(next != 0);
                if (next != 0)
                    box->setText(holders[static_cast<size_t>(next - 1)]->text());
                return;
            }
    });
    connect(box, &QLineEdit::textEdited, this, [this, spv, box, holders, captions, number] {
        const auto c = captions();
        for (int state = 1; state < 4; ++state)
            if (spv->text() == c[state]) {
                const std::string t = toStdString(box->text());
                holders[static_cast<size_t>(state - 1)]->setText(
                    toQString(number ? singleText(static_cast<float>(NumValue(t))) : t));
            }
    });
}

void PartDialog::declareSpecialValues(SpecialValueHolders holders, std::array<const char *, 3> names,
                                      plat::TextBox *box, plat::CommandButton *spv) {
    NumericBoxes &boxes = numericBoxes(*this);
    for (size_t k = 0; k < holders.size(); ++k)
        boxes.number(holders[k], boxRange(names[k], 0, 1000), names[k]);
    boxes.number(box, boxRange("spv_v", 0, 1000), spv);
}

void PartDialog::connectHelp(const std::vector<plat::CommandButton *> &buttons,
                             std::initializer_list<std::pair<int, std::string>> texts) {
    std::map<int, std::string> byIndex(texts.begin(), texts.end());
    for (size_t k = 0; k < buttons.size(); ++k)
        connect(buttons[k], &QPushButton::clicked, this, [this, byIndex, i = static_cast<int>(k)] {
            const auto found = byIndex.find(i);
            ask(found == byIndex.end() ? languageText(302) : found->second);
        });
}

bool PartDialog::queryUnload() {
    setBygg_konEnabled(true);
    if (activeCode_ != 0) {
        buildingSession().Bygg_konActive = 1;
        mainModule().Bygg_konActive = 1;
    }
    // The building dialog's key figures follow what this dialog accepted.
    QTimer::singleShot(0, [] {
        if (Bygg_kon *b = openBygg_kon())
            b->Form_Activate();
    });
    return true;
}

} // namespace qel
