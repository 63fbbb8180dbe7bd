// The door dialog "Portar": door area and U-value per facade, each either the same for all facades or
// per facade.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/facade_fields.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_kon_port.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The switch buttons stand under the narrow value columns: a caption wider than its button goes on two
// lines, broken at the blank nearest its middle.
void setSwitchCaption(plat::CommandButton &b, const QString &caption) {
    // The caption is set before measuring because sizeHint() answers for the text the button has
    // now; one that fits stays on a single line.
    b.setCaption(caption);
    if (b.sizeHint().width() <= b.width())
        return;
    const qsizetype middle = caption.size() / 2;
    qsizetype best = -1;
    // Distances are counted in characters: "same for all" has 12, so its middle is 6, and its
    // blanks at 4 and 8 lie equally far off. The strict < keeps the first, giving "same" above
    // "for all".
    for (qsizetype i = caption.indexOf(u' '); i >= 0; i = caption.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(i - middle) < std::abs(best - middle))
            best = i;
    // Without a blank there is nowhere to break, so the caption stays on one line even when it is
    // wider than the button.
    if (best < 0)
        return;
    QString broken = caption;
    broken[best] = u'\n';
    b.setCaption(broken);
}

} // namespace

// Quantity 0 is the areas and quantity 1 the U-values, each with its switch in flags_. Going over
// to one common value passes through a question, since it overwrites the boxes of facades 1 to 3;
// going back happens at once. Entries stay in the boxes until OK hands their texts to
// acceptDoorDialog together with the working copies in values_.
class Kon_Port : public PartDialog {
public:
    struct State {};

    Kon_Port(State &, const BuildingDialogProgram &program) : PartDialog("Kon_Port", 0, program) {
        ui_ = std::make_unique<Ui::Kon_Port>();
        ui_->setupUi(this);
        adoptControls();
        // The arrays can be filled no earlier than this: setupUi() creates the controls they point
        // to.
        Area_ = {ui_->Area_0, ui_->Area_1, ui_->Area_2, ui_->Area_3};
        Help_ = {ui_->Help_0, ui_->Help_1, ui_->Help_2};
        Uval_ = {ui_->Uval_0, ui_->Uval_1, ui_->Uval_2, ui_->Uval_3};
        NumericBoxes &boxes = numericBoxes(*this, services());
        for (int i = 0; i <= 3; ++i) {
            boxes.number(Area_.at(static_cast<size_t>(i)), "Qe_PortArea(" + std::to_string(i) + ")",
                         "Area(" + std::to_string(i) + ")");
            boxes.number(Uval_.at(static_cast<size_t>(i)), "Qe_PortUVal(" + std::to_string(i) + ")",
                         "Uval(" + std::to_string(i) + ")");
        }
        calculatorButton(ui_->Calc);
        setFixedSize(size());
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
        connect(ui_->EqYta, &QPushButton::clicked, this, [this] { toggle(0); });
        connect(ui_->EqUval, &QPushButton::clicked, this, [this] { toggle(1); });
        // Ja carries out the switch that toggle() left waiting in pending_; Nej just hides the
        // panel, so flags_ and the boxes stay as they were.
        connect(ui_->Ja, &QPushButton::clicked, this, [this] {
            equal(pending_, true, pending_ == 0 ? 1902 : 1903);
            ui_->ValRuta->hide();
        });
        connect(ui_->Nej, &QPushButton::clicked, this, [this] { ui_->ValRuta->hide(); });
        plat::onEach(Help_, &QPushButton::clicked, this, [this](int n) {
            ui_->Helptext->setCaption(toQString(services().text(1899 + n)));
            ui_->Helpruta->show();
        });

        // Opening.
        centresOnActivation_ = false;
        centreOnMain();
        setBygg_konEnabled(program_.windows, false);
        const EnvelopeWorkingCopies &w = values_;
        // All four boxes are filled before the flags are looked at, because equal() copies box 0
        // into the others: areas stored as 2, 3, 4 and 5 with the flag set end up as 2 in all four
        // boxes.
        for (int i = 0; i <= 3; ++i) {
            Area_.at(static_cast<size_t>(i))->setText(toQString(singleText(w.PortArea(i), services())));
            Uval_.at(static_cast<size_t>(i))->setText(toQString(singleText(w.PortUVal(i), services())));
        }
        for (int q = 0; q <= 1; ++q) {
            // Any stored value other than 0 becomes 1, the value toggle() compares with.
            flags_[q] = w.PortFlag(q) != 0 ? 1 : 0;
            if (flags_[q])
                equal(q, true, q == 0 ? 1897 : 1898);
            else {
                setSwitchCaption(*(q == 0 ? ui_->EqYta : ui_->EqUval), toQString(services().text(1855)));
                if (q == 0) // the U-value heading keeps its design text
                    ui_->Ytlab->setCaption(toQString(services().text(1895)));
            }
        }
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        DoorDialogInput in;
        // Hidden boxes are read too. They hold the text box 0 had when the switch went on, so the
        // flags must go along to tell which quantities have one common value.
        for (int i = 0; i <= 3; ++i) {
            in.Area[i] = toStdString(Area_.at(static_cast<size_t>(i))->text());
            in.Uval[i] = toStdString(Uval_.at(static_cast<size_t>(i))->text());
        }
        in.EqualFlags = flags_;
        // A refused input leaves the window open with its entries, so the user can correct them.
        if (acceptDoorDialog(in, values_, buildingSession(program_.windows), services().prompt(), services())
                .accepted)
            Unload();
    }

private:
    // Switching off needs no question, as no text is lost: the boxes of facades 1 to 3 come back
    // showing the common value copied into them, not their earlier ones.
    void toggle(int q) {
        if (flags_[q] == 1) {
            equal(q, false, q == 0 ? 1895 : 1893);
            return;
        }
        // The answer arrives later through Ja or Nej, so the quantity asked about has to be
        // remembered here.
        pending_ = q;
        ui_->Valtext->setCaption(toQString(services().text(q == 0 ? 1886 : 1894)));
        ui_->ValRuta->show();
        ui_->ValRuta->raise();
    }

    // The switch of quantity q (0 areas, 1 U-values): on, box 0 holds for all and the others hide; the
    // column's heading becomes language text `heading`.
    void equal(int q, bool on, int heading) {
        flags_[q] = on ? 1 : 0;
        const auto &boxes = q == 0 ? Area_ : Uval_;
        setSwitchCaption(*(q == 0 ? ui_->EqYta : ui_->EqUval), toQString(services().text(on ? 1896 : 1855)));
        (q == 0 ? ui_->Ytlab : ui_->Uvlab)->setCaption(toQString(services().text(heading)));
        // Box 0 is left out because it stays visible in both states. The text is copied just when
        // switching on; when switching off, the boxes reappear with what they hold.
        for (int i = 1; i <= 3; ++i) {
            plat::TextBox *box = boxes.at(static_cast<size_t>(i));
            if (on)
                box->setText(boxes[0]->text());
            box->setVisible(!on);
        }
    }

    // One switch per quantity, kept at exactly 0 or 1; the array goes unchanged into
    // DoorDialogInput.
    std::array<std::int16_t, 2> flags_{};
    // The quantity whose question is on show in ValRuta; it has a meaning only until that question
    // is answered.
    int pending_ = 0;
    std::unique_ptr<Ui::Kon_Port> ui_;
    // These arrays own nothing: the controls belong to the form as Qt children.
    std::array<plat::TextBox *, 4> Area_{};
    std::array<plat::CommandButton *, 3> Help_{};
    std::array<plat::TextBox *, 4> Uval_{};
};

// Callers get a reference to the window that the slot in program.windows loaded, and do not own
// it.
plat::Form &showKon_Port(const BuildingDialogProgram &program) {
    Kon_Port &w = program.windows.konPort().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
