// The roof dialog "Tak": roof area, heaviness and U-value, the roof windows and their shading and
// curtains, and the roof's special values.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "construction/facade_fields.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "startup/main_module_globals.h"
#include "ui_kon_roof.h"

#include <QSignalBlocker>

namespace qel {

using plat::toQString;
using plat::toStdString;

class Kon_roof : public PartDialog {
public:
    struct State {};

    explicit Kon_roof(State &) : PartDialog("Kon_roof", 3) {
        Ui::Kon_roof ui;
        ui.setupUi(this);
        adoptControls();
        NumericBoxes &boxes = numericBoxes(*this);
        for (int i = 0; i <= 6; ++i)
            boxes.number(ctl<plat::TextBox>("rvarde", i), "Qe_Roof(" + std::to_string(i) + ")",
                         "rvarde(" + std::to_string(i) + ")");
        boxes.number(ui.intshade, "Qe_Roof(8)", "intshade");
        declareSpecialValues("Qett_Roofalfa", "Qett_Roofdeep", "Qett_Roofsunheat");
        calculatorButton(QStringLiteral("Calc"));
        setFixedSize(size());
        connect(ctl<plat::CommandButton>("ok"), &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ctl<plat::CommandButton>("Command3D2"), &QPushButton::clicked, this, [this] { Unload(); });
        // The roof keeps no type choice of its own: what the dialog's facade rows choose here is not kept.
        connect(ctl<plat::CommandButton>("SetParasol"), &QPushButton::clicked, this, [this] {
            std::array<float, 6> types{};
            for (int i = 0; i <= 5; ++i)
                types[static_cast<size_t>(i)] = buildingWorkingCopies().ShadeDevice(i);
            editShadeDevices(this, 0, types);
        });
        array<plat::OptionButton>("heavyness").on(&QAbstractButton::pressed, [this](int j) {
            ctl<plat::TextBox>("rvarde", 1)->setText(toQString(singleText(heavinessClassFactor(j))));
        });
        array<plat::TextBox>("rvarde").on(&QLineEdit::editingFinished, [this](int i) {
            boxLeft_ = true;
            // A typed factor need not be one of the classes.
            if (i == 1)
                for (int j = 0; j <= 2; ++j) {
                    auto *o = ctl<plat::OptionButton>("heavyness", j);
                    const QSignalBlocker block(o);
                    o->setAutoExclusive(false);
                    o->setChecked(false);
                    o->setAutoExclusive(true);
                }
        });
        connectHelp({{0, languageText(1071)},
                     {1, languageText(432)},
                     {2, languageText(433)},
                     {3, languageText(1070) + "\r" + languageText(3992)},
                     {4, languageText(1069)}});
        connectSpecialValues("Qett_Roofalfa", "Qett_Roofdeep", "Qett_Roofsunheat", false);
        ctl<plat::CommandButton>("spv")->setCaption(toQString(mainModule().SpecialValueCaption[0]));

        // Opening.
        takeBridges();
        buildingSession().RoofValuesChanged = 0;
        setBygg_konEnabled(false);
        const EnvelopeWorkingCopies &w = buildingWorkingCopies();
        ctl<plat::OptionButton>("heavyness", roofHeavinessClass(w.Roof(1)))->setValue(true);
        for (int i = 0; i <= 6; ++i)
            ctl<plat::TextBox>("rvarde", i)->setText(toQString(singleText(w.Roof(i))));
        ctl<plat::CheckBox>("skugg_af")
            ->setValue(static_cast<int>(vb::roundHalfEven(w.Roof(7))) != 0 ? 1 : 0);
        ctl<plat::TextBox>("intshade")->setText(toQString(singleText(w.Roof(8))));
        ctl<plat::TextBox>("Qett_Roofalfa")->setText(toQString(singleText(w.Roofalfa)));
        ctl<plat::TextBox>("Qett_Roofdeep")->setText(toQString(singleText(w.Roofdeep)));
        ctl<plat::TextBox>("Qett_Roofsunheat")->setText(toQString(singleText(w.Roofsunheat)));
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        RoofDialogInput in;
        for (int i = 0; i <= 6; ++i)
            in.rvarde[i] = toStdString(ctl<plat::TextBox>("rvarde", i)->text());
        in.skugg_af = static_cast<std::int16_t>(ctl<plat::CheckBox>("skugg_af")->Value());
        in.intshade = toStdString(ctl<plat::TextBox>("intshade")->text());
        in.special = {toStdString(ctl<plat::TextBox>("Qett_Roofalfa")->text()),
                      toStdString(ctl<plat::TextBox>("Qett_Roofdeep")->text()),
                      toStdString(ctl<plat::TextBox>("Qett_Roofsunheat")->text())};
        in.boxLeft = boxLeft_;
        in.bridges = bridges_.get();
        if (acceptRoofDialog(in, buildingWorkingCopies(), buildingSession(), currentPrompt()).accepted)
            Unload();
    }

private:
    bool boxLeft_ = false;
};

plat::Form &showKon_roof() {
    Kon_roof &w = windowSlot<Kon_roof>().load();
    w.showInFront();
    return w;
}

} // namespace qel
