// The slab-on-ground dialog "Platta mot mark": area, active depth, U-value of slab and ground, the
// temperature beneath and the outdoor air's share in it, with a rough transmission figure.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "construction/construction_globals.h"
#include "construction/facade_fields.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/uvalplatta.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "ui_kon_base.h"

namespace qel {

using plat::toQString;
using plat::toStdString;

class Kon_base : public PartDialog {
public:
    struct State {};

    explicit Kon_base(State &) : PartDialog("Kon_base", 4) {
        Ui::Kon_base().setupUi(this);
        adoptControls();
        NumericBoxes &boxes = numericBoxes(*this);
        for (int i = 0; i <= 3; ++i)
            boxes.number(ctl<plat::TextBox>("bvarde", i), "Qe_Base(" + std::to_string(i) + ")",
                         "bvarde(" + std::to_string(i) + ")");
        boxes.number(ctl<plat::TextBox>("bvarde", 4), boxRange("SlabExpertValue", 0, 1), "bvarde(4)");
        calculatorButton(QStringLiteral("Calc"));
        setFixedSize(size());
        connect(ctl<plat::CommandButton>("ok"), &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
        connect(ctl<plat::CommandButton>("uvalbestam"), &QPushButton::clicked, this,
                [] { showUvalplatta(project(), buildingWorkingCopies(), 1); });
        connect(ctl<plat::CommandButton>("spv"), &QPushButton::clicked, this, [this] {
            ctl("kant", 1)->asWidget()->hide();
            ctl("bvarde", 1)->asWidget()->hide();
        });
        array<plat::TextBox>("bvarde").on(&QLineEdit::textChanged, [this](int) { transmission(); });
        array<plat::TextBox>("bvarde").on(&QLineEdit::editingFinished, [this](int k) {
            auto *box = ctl<plat::TextBox>("bvarde", k);
            // Letters stay as typed (and red) rather than turning into 0.
            if (!WholeNumber(toStdString(box->text())))
                return;
            box->setText(toQString(singleText(static_cast<float>(NumValue(toStdString(box->text()))))));
        });
        connectHelp({{0, languageText(1914)},
                     {1, languageText(1915)},
                     {2, languageText(1916)},
                     {3, languageText(7585)}});

        // Opening.
        buildingSession().BaseValuesChanged = 0;
        setBygg_konEnabled(false);
        const EnvelopeWorkingCopies &w = buildingWorkingCopies();
        for (int i = 0; i <= 3; ++i)
            ctl<plat::TextBox>("bvarde", i)->setText(toQString(singleText(w.Base(i))));
        ctl<plat::TextBox>("bvarde", 4)->setText(toQString(singleText(w.SlabExpertValue)));
        popt().UvalBase().Mode = 1;
        takeBridges();
    }

    void Form_Activate() override {
        PartDialog::Form_Activate();
        popt().UvalBase().Mode |= 1;
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        SlabDialogInput in;
        for (int i = 0; i <= 4; ++i)
            in.bvarde[i] = toStdString(ctl<plat::TextBox>("bvarde", i)->text());
        in.bridges = bridges_.get();
        if (acceptSlabDialog(in, buildingWorkingCopies(), buildingSession(), currentPrompt()).accepted)
            Unload();
    }

protected:
    bool queryUnload() override {
        popt().UvalBase().Mode &= 2;
        return PartDialog::queryUnload();
    }

private:
    void transmission() {
        const Project &p = project();
        const int d = USERDAY_I() == 2 ? 2 : 1;
        const float indoor = (p.Lv_MaxTillatenTemp(d, 1) + p.Lv_MinTillatenTemp(d, 1)) / 2;
        std::array<std::string, 5> texts;
        for (int i = 0; i <= 4; ++i)
            if (auto *box = find<plat::TextBox>("bvarde", i))
                texts[i] = toStdString(box->text());
        ctl<plat::Label>("uaval")->setCaption(toQString(slabTransmissionText(texts, indoor)));
    }
};

plat::Form &showKon_base() {
    Kon_base &w = windowSlot<Kon_base>().load();
    w.showInFront();
    return w;
}

} // namespace qel
