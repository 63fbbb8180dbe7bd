// The door dialog "Portar": door area and U-value per facade, each either the same for all facades or
// per facade.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "construction/facade_fields.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_kon_port.h"

namespace qel {

using plat::toQString;
using plat::toStdString;

class Kon_Port : public PartDialog {
public:
    struct State {};

    explicit Kon_Port(State &) : PartDialog("Kon_Port", 0) {
        Ui::Kon_Port().setupUi(this);
        adoptControls();
        calculatorButton(QStringLiteral("Calc"));
        setFixedSize(size());
        connect(ctl<plat::CommandButton>("ok"), &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
        connect(ctl<plat::CommandButton>("EqYta"), &QPushButton::clicked, this, [this] { toggle(0); });
        connect(ctl<plat::CommandButton>("EqUval"), &QPushButton::clicked, this, [this] { toggle(1); });
        connect(ctl<plat::CommandButton>("Ja"), &QPushButton::clicked, this, [this] {
            equal(pending_, true);
            ctl("ValRuta")->asWidget()->hide();
        });
        connect(ctl<plat::CommandButton>("Nej"), &QPushButton::clicked, this,
                [this] { ctl("ValRuta")->asWidget()->hide(); });
        array<plat::CommandButton>("Help").on(&QPushButton::clicked, [this](int n) {
            ctl<plat::Label>("Helptext")->setCaption(toQString(languageText(1899 + n)));
            ctl("Helpruta")->asWidget()->show();
        });

        // Opening.
        setBygg_konEnabled(false);
        const EnvelopeWorkingCopies &w = buildingWorkingCopies();
        for (int i = 0; i <= 3; ++i) {
            ctl<plat::TextBox>("Area", i)->setText(toQString(singleText(w.PortArea(i))));
            ctl<plat::TextBox>("Uval", i)->setText(toQString(singleText(w.PortUVal(i))));
        }
        for (int q = 0; q <= 1; ++q) {
            flags_[q] = w.PortFlag(q) != 0 ? 1 : 0;
            if (flags_[q])
                equal(q, true);
            else
                ctl<plat::CommandButton>(q == 0 ? "EqYta" : "EqUval")
                    ->setCaption(toQString(languageText(1855)));
        }
    }

    void ok_Click() {
        DoorDialogInput in;
        for (int i = 0; i <= 3; ++i) {
            in.Area[i] = toStdString(ctl<plat::TextBox>("Area", i)->text());
            in.Uval[i] = toStdString(ctl<plat::TextBox>("Uval", i)->text());
        }
        in.EqualFlags = flags_;
        if (acceptDoorDialog(in, buildingWorkingCopies(), buildingSession(), currentPrompt()).accepted)
            Unload();
    }

private:
    void toggle(int q) {
        if (flags_[q] == 1) {
            equal(q, false);
            return;
        }
        pending_ = q;
        ctl<plat::Label>("Valtext")->setCaption(toQString(languageText(q == 0 ? 1886 : 1894)));
        ctl("ValRuta")->asWidget()->show();
        ctl("ValRuta")->asWidget()->raise();
    }

    // The switch of quantity q (0 areas, 1 U-values): on, box 0 holds for all and the others hide.
    void equal(int q, bool on) {
        flags_[q] = on ? 1 : 0;
        const char *boxes = q == 0 ? "Area" : "Uval";
        ctl<plat::CommandButton>(q == 0 ? "EqYta" : "EqUval")
            ->setCaption(toQString(languageText(on ? 1896 : 1855)));
        ctl<plat::Label>(q == 0 ? "Ytlab" : "Uvlab")
            ->setCaption(toQString(languageText(on ? (q == 0 ? 1902 : 1903) : (q == 0 ? 1895 : 1893))));
        for (int i = 1; i <= 3; ++i) {
            auto *box = ctl<plat::TextBox>(QString::fromUtf8(boxes), i);
            if (on)
                box->setText(ctl<plat::TextBox>(QString::fromUtf8(boxes), 0)->text());
            box->setVisible(!on);
        }
    }

    std::array<std::int16_t, 2> flags_{};
    int pending_ = 0;
};

plat::Form &showKon_Port() {
    Kon_Port &w = windowSlot<Kon_Port>().load();
    w.showInFront();
    return w;
}

} // namespace qel
