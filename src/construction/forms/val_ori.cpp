// The orientation dialog: the building angle and a sketch of the turned building. A positive angle turns
// the south facade west, as the calculation reads it, so the west button counts up and the east button
// down.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "construction/envelope_moves.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_val_ori.h"
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// Keeps the angle being edited as the text of Vadestr alone: the step buttons rewrite that text,
// and a change of it redraws the sketch. The project is only read; an accepted angle leaves
// through the open building dialog.
class Val_ori : public ConstructionForm {
public:
    Val_ori(EnvelopeWorkingCopies &working, const Project &project, const Language &language,
            const Services &services, ConstructionWindowsState &windows, QWidget *owner)
        : ConstructionForm("Val_ori", services, windows.constructionDialogHooks(), owner), working_(working),
          project_(project), language_(language), windows_(windows) {
        setWindowFlags(Qt::Dialog);
        ui_ = std::make_unique<Ui::Val_ori>();
        ui_->setupUi(this);
        adoptControls();
        numericBoxes(*this, services).number(ui_->Vadestr, "Omgivning.ByggnadsVinkel", "Vadestr");
        setFixedSize(size());
        auto *box = ui_->Vadestr;
        connect(box, &QLineEdit::textChanged, this, [this] { DrawOrientation(); });
        connect(ui_->VÄSTER, &QPushButton::clicked, this, [this] { step(1); });
        connect(ui_->ÖSTER, &QPushButton::clicked, this, [this] { step(-1); });
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
        connect(ui_->byt, &QPushButton::clicked, this, [this] {
            // This dialog is disabled while the facade dialog runs. If the facades were turned, it
            // closes without passing through ok_Click, so the angle in the box is not handed on.
            setEnabled(false);
            const bool turned = showSkift_fasad(working_, language_, this->services(), windows_, this);
            setEnabled(true);
            if (turned)
                Unload();
        });
        TranslateFormTexts(*this, language_);
        // The starting angle is the one in the open building dialog, which may differ from the
        // project's. With no such dialog, the box keeps the text from the form.
        if (Bygg_kon *b = openBygg_kon(windows_))
            box->setText(toQString(b->fields().vink));
        // Needed even after setText, because textChanged is not emitted when the text stays the
        // same.
        DrawOrientation();
    }

    void DrawOrientation() {
        // Text that yields no sketch leaves the previous drawing standing.
        const auto sketch = orientationSketch(toStdString(ui_->Vadestr->text()), services());
        if (!sketch)
            return;
        auto *pic = ui_->pic;
        plat::ImageCanvas &c = pic->canvas();
        // The scale runs from -700 at the left to 700 at the right and from 700 at the top to -700
        // at the bottom, so y grows upwards and the origin is in the middle.
        c.scale(-700, 700, 700, -700);
        c.setDrawWidth(1);
        // The filled white box wipes the previous sketch before the axes and the building are
        // drawn over it.
        c.box(-700, 700, 700, -700, true, 0xFFFFFF);
        c.line(0, -400, 0, 400, 0);
        c.line(400, 0, -400, 0, 0);
        // Side 0 shares its colour with the north label and side 2 with the south label, so the
        // two facades can be followed as the building turns.
        const RgbColor side[] = {0xFF0000, 0, 0xFF, 0};
        for (int i = 0; i < 4; ++i) {
            const auto &a = sketch->corner[i];
            // The modulo closes the outline: for i = 3 the side runs from corner 3 back to corner
            // 0.
            const auto &b = sketch->corner[(i + 1) % 4];
            c.line(a[0], a[1], b[0], b[1], side[i]);
        }
        auto label = [&c](const std::string &text, const std::array<double, 2> &at, RgbColor colour) {
            c.setForeColor(colour);
            // Half the text width is taken off so that the label is centred on its point.
            c.setCurrentX(at[0] - c.textWidth(text) / 2);
            c.setCurrentY(at[1]);
            c.printText(text);
        };
        label(services().text(1870), sketch->northLabel, 0xFF0000);
        label(services().text(1872), sketch->southLabel, 0xFF);
        pic->refresh();
    }

private:
    void step(int by) {
        auto *box = ui_->Vadestr;
        // No redraw call is needed, since the new text reaches DrawOrientation through
        // textChanged.
        box->setText(toQString(stepAngle(toStdString(box->text()), by, services())));
        buildingSession(windows_).InputChanged = vb::vbTrue;
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        const std::string typed = toStdString(ui_->Vadestr->text());
        // The angle follows the building dialog's rule: within ±45° after whole turns.
        std::int16_t warned = 0;
        const AngleRuleOutcome out = angleRule(typed, warned, services());
        // On a message the dialog stays open with the typed text untouched, and nothing is
        // written.
        if (out.showMessage) {
            ask(services().text(422));
            return;
        }
        // The cast brings the number to single precision before comparing; 12.3 held in double
        // precision would not equal 12.3 held as a float.
        if (static_cast<float>(NumValue(out.text, services())) != project_.Omgivning.ByggnadsVinkel) {
            if (Bygg_kon *b = openBygg_kon(windows_))
                b->setBuildingAngle(toQString(out.text));
            buildingSession(windows_).InputChanged = vb::vbTrue;
        }
        Unload();
    }
    EnvelopeWorkingCopies &working_;
    const Project &project_;
    const Language &language_;
    ConstructionWindowsState &windows_;
    std::unique_ptr<Ui::Val_ori> ui_;
};

void showVal_ori(EnvelopeWorkingCopies &working, const Project &project, const Language &language,
                 const Services &services, ConstructionWindowsState &windows, QWidget *owner) {
    plat::showModal(new Val_ori(working, project, language, services, windows, owner));
}

} // namespace qel
