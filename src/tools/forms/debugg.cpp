/*
 * Copies five debug flags and six shading values of the project into boxes and writes them back
 * only when OK is pressed with every box valid. shadingValues() gives pointers into the project in
 * the order of values_, so loading and storing pair the same box with the same value. The context
 * holds references, so the flags, project, language and prompt must outlive the window.
 * Balfile_Click() is separate from the edits: it writes the class flags of optionalTables to a
 * text file.
 */
#include "tools/forms/debugg.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/prompt.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_inputs.h"
#include "settings/language.h"
#include "tools/debug_commands.h"
#include "ui_debugg.h"

namespace qel {

namespace {

// The six shading values in the order of the boxes.
std::array<float *, 6> shadingValues(Project &p) {
    return {&p.Qe_ShadeOnTemp(1, 0),    &p.Qe_ShadeOnTemp(1, 1),     &p.Qe_ShadeFaktorDir(1, 0),
            &p.Qe_ShadeFaktorDir(1, 1), &p.Qe_ShadeFaktorDiff(1, 0), &p.Qe_ShadeFaktorDiff(1, 1)};
}

QString displayForm(float x) {
    std::string s = tools::printForm(x, ".");
    s.pop_back(); // the print form's trailing blank
    return QString::fromStdString(s);
}

} // namespace

Debugg::Debugg(DebuggContext context, QWidget *parent)
    : plat::Form(QStringLiteral("debugg"), parent), ui_(std::make_unique<Ui::debugg>()),
      c_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, c_.language);
    flags_ = {ui_->debug_flagg_0, ui_->debug_flagg_1, ui_->debug_flagg_2, ui_->debug_flagg_3,
              ui_->debug_flagg_4};
    values_ = {ui_->shon_0, ui_->shon_1, ui_->sueff_0, ui_->sueff_1, ui_->sueff_2, ui_->sueff_3};
    // Shading switch temperatures and factors: any number a Single holds, never a letter.
    NumericBoxes &boxes =
        numericBoxes(*this, {c_.prompt, [&language = c_.language](int n) { return language.Strings(n); }});
    for (std::size_t i = 0; i < values_.size(); ++i)
        boxes.number(values_[i], boxRange(i < 2 ? "shon" : "sueff", -3.4e38, 3.4e38, i < 2 ? "°C" : ""),
                     i < 2 ? ui_->Label2_0 : ui_->Label2_1);
    // Any value but 0 shows as ticked, and OK stores 1 for a tick: a flag holding 5 becomes 1.
    // Flags from 5 upwards are left alone.
    for (int i = 0; i < 5; ++i)
        flags_[static_cast<std::size_t>(i)]->setChecked(c_.flags[i] != 0);
    const auto shading = shadingValues(c_.project);
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i]->setText(displayForm(*shading[i]));
    ui_->Balfile->setEnabled(c_.optionalTables != nullptr);
    connect(ui_->Balfile, &QPushButton::clicked, this, &Debugg::Balfile_Click);
    connect(ui_->ok, &QPushButton::clicked, this, &Debugg::ok_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

Debugg::~Debugg() = default;

QPushButton *Debugg::ok() const {
    return ui_->ok;
}
QPushButton *Debugg::Balfile() const {
    return ui_->Balfile;
}

void Debugg::ok_Click() {
    // Checked before the first write, so a refused box leaves both flags and project untouched.
    if (!numericBoxes(*this).allValid())
        return;
    for (int i = 0; i < 5; ++i)
        c_.flags[i] = flags_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    bool changed = false;
    const auto shading = shadingValues(c_.project);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const float v = static_cast<float>(numericBoxes(*this).value(values_[i]).value_or(0.0));
        // Compared as float before the old value is overwritten. One difference is enough, and the
        // stamp is renewed once after the loop.
        changed = changed || v != *shading[i];
        *shading[i] = v;
    }
    if (changed)
        c_.stamp();
    Unload();
}

void Debugg::Balfile_Click() {
    // The button is disabled without tables, but the method is public and can be called directly.
    if (c_.optionalTables == nullptr)
        return;
    const RunTableInputs &t = *c_.optionalTables;
    const std::string text = tools::flagDumpText(
        c_.language.Strings(184), c_.language.Strings(185), t.TempClassMin.at(0), t.TempClassMax.at(0),
        [&t](int cls, int column) { return int(t.CavClassFlags.at(cls).at(column)); });
    const plat::WriteResult w = tools::writeDump(c_.workFolder / "QEL_deb.TXT", text);
    if (!w)
        c_.prompt.messageBox("QEL_deb.TXT kan inte sparas: " + w.error);
}

void showDebugg(DebuggContext context) {
    plat::showModal(new Debugg(std::move(context)));
}

} // namespace qel
