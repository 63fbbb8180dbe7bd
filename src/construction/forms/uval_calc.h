#pragma once
#include "platform/qt/form_controls.h"
// The layered-construction calculator "Beräkna U värde ": up to twelve layers of library materials
// between the outside and the inside surface resistance. The user picks a material and a thickness per
// row and reads the U-value in `resultat`; OK hands it to the window that opened the calculator, or to
// the open envelope dialog, or to the project, and commits the working layer set. Constructions are kept
// in ".qem" files through the menu "Arkiv".
//
// The working layer set is the settings' LagerMaterial_T, the committed one LagerMaterial; each opening
// copies the committed set over the working one. Rows on screen: row r of both lists is slot r.
#include "construction/forms/construction_form.h"
#include "construction/layer_set_uvalue.h"
#include "construction/uval_calc_inputs.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace plat {
class CheckBox;
class ComboBox;
class ListBox;
class TextBox;
} // namespace plat

namespace Ui {
class Uval_calc;
}

namespace qel {

struct ConstructionWindowsState;
class MaterialSpec;

// What an opening hands the calculator: the inputs it works on and the desktop of its file dialogs and main
// window.
struct UvalCalcOpening : UvalCalcInputs {
    WindowDesktop &desktop;
};

class Uval_calc : public ConstructionForm {
    Q_OBJECT
public:
    struct State {
        QPointer<QWidget> SenderForm; // the window that opened the calculator for a value
        std::int16_t SenderIndex = 0;
        EnvelopeTarget target; // where the value goes without a sender
        std::optional<UvalCalcOpening> in;
        // The material-table editor, when the build has one: shown modally over the calculator; without it
        // the calculator's button to it is disabled.
        std::function<void(Uval_calc &)> optionalEditMaterialTable;
    };

    // services: the texts, the numbers shown and typed, the questions; windows: where the program keeps
    // the calculators it opens.
    Uval_calc(State &state, const Services &services, ConstructionWindowsState &windows);
    ~Uval_calc() override;

    // What its opener handed it.
    const UvalCalcInputs &inputs() const { return *state_.in; }

    // ---- What the user does (each as the matching control's user event)
    void selectRow(int row);       // a click in either list
    void chooseMaterial(int item); // a choice in mat_lista: item i is library material i - 1
    void typeThickness(const QString &text);
    void typeSurfaceValue(bool outside, const QString &text);
    void insert_Click();
    void clearone_Click();
    void clearall_Click();
    void edits_Click();
    void Altmenu_Click();
    void buidquit_Click();
    void MNUSave_Click();
    void MNULoad_Click();

    // Shows or hides the λ and thickness frames by the kind of the material of slot row.
    void visa(int row);
    // Sums the working set and shows the U-value (or "-*-") in `resultat`.
    void CalcUvalue();
    const LayerSetUValue &lastResult() const { return result_; }
    int currentRow() const { return currentRow_; }

    // The construction record of the dialog as it stands, and putting one into it.
    void SaveToFile(const std::string &path);
    void LoadFromFile(const std::string &path);

    // For the material-table editor: the material list and both layer lists afresh from the library and
    // the working set.
    void refillMaterialList();
    void rewriteRows();
    // No material chosen in the material list.
    void clearMaterialChoice();

    void Form_Activate() override;

private:
    void surfaceBoxChanged(bool outside);
    void presetTargets();
    LagerMaterialTyp &work(int i);
    LayerSlots workingSlots();
    const MaterialSpec &materialOf(const LagerMaterialTyp &slot) const;
    plat::ListBox *names() const;
    plat::ListBox *thicknesses() const;

    State &state_;
    ConstructionWindowsState &windows_;
    LayerSetUValue result_;
    int currentRow_ = 0;
    std::unique_ptr<Ui::Uval_calc> ui_;
    std::array<plat::CheckBox *, 6> Var_{};
};

// Shows the calculator (loading it when needed) on what it is given, handing the U-value to the project
// or the building dialog's values; modal when a sender opens it for a value, which then goes to the sender.
// A calculator already loaded keeps the services it was loaded with.
Uval_calc &showUval_calc(ConstructionWindowsState &windows, const UvalCalcInputs &in,
                         const Services &services, WindowDesktop &desktop, QWidget *sender = nullptr,
                         std::int16_t senderIndex = 0);

} // namespace qel
