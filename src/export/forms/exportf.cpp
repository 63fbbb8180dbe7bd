/*
 * Turns the ticked options into an InputExportChoices, has the text built from them and hands it
 * to a text file or the clipboard. Both routes go through build(), which reports problems itself
 * and returns nothing when there is no text to deliver. The context holds the project, the
 * schedules and the language by reference, so these must outlive the window.
 */
#include "export/forms/exportf.h"

#include "common/forms/form_translation.h"
#include "export/export_text_file.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_convert.h"
#include "ui_exportf.h"

namespace qel {

namespace {
constexpr int kClimateControlCutText = 6411; // "The climate-control system could not be exported in full: "
constexpr int kNotWrittenText = 6412;        // "The input data could not be written to "
} // namespace

// The base is initialised before ctx_, so it copies setMainWindowEnabled while context is still
// whole; after the move the callback could be empty.
Exportf::Exportf(InputExportContext context, QWidget *parent)
    : MainWindowWaitingForm(QStringLiteral("Exportf"), context.setMainWindowEnabled, parent),
      ui_(std::make_unique<Ui::Exportf>()), ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, ctx_.language);
    Ui::Exportf &u = *ui_;
    for (int i = 0; i < 4; ++i)
        connect(IVOption(i), &QRadioButton::clicked, this, [this, i] { IVOption_Click(i); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Minne, &QPushButton::clicked, this, [this] { Minne_Click(); });
    connect(u.cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // Puts the two boxes in the state that goes with option 0, both enabled, since no click has
    // run the handler yet.
    IVOption_Click(0);
}

Exportf::~Exportf() = default;

plat::OptionButton *Exportf::POption(int i) const {
    return i == 0 ? ui_->POption_0 : ui_->POption_1;
}
plat::OptionButton *Exportf::KOption(int i) const {
    return i == 0 ? ui_->KOption_0 : ui_->KOption_1;
}
plat::OptionButton *Exportf::IVOption(int i) const {
    plat::OptionButton *const options[] = {ui_->IVOption_0, ui_->IVOption_1, ui_->IVOption_2,
                                           ui_->IVOption_3};
    return options[i];
}
plat::CheckBox *Exportf::sammanlagring() const {
    return ui_->sammanlagring;
}
plat::CheckBox *Exportf::Rumsfordelning() const {
    return ui_->Rumsfordelning;
}
plat::CommandButton *Exportf::Minne() const {
    return ui_->Minne;
}
plat::CommandButton *Exportf::ok() const {
    return ui_->ok;
}
plat::CommandButton *Exportf::cancel() const {
    return ui_->cancel;
}

// Option 3 leaves the boxes as they are, because choices() then turns the internal heat section
// off and their ticks have no effect. Options 1 and 2 grey them but keep the ticks, which
// choices() still reads.
void Exportf::IVOption_Click(int index) {
    if (index == 3)
        return;
    ui_->sammanlagring->setEnabled(index == 0);
    ui_->Rumsfordelning->setEnabled(index == 0);
}

InputExportChoices Exportf::choices() const {
    InputExportChoices c;
    c.identity = ui_->POption_0->isChecked();
    c.construction = ui_->KOption_0->isChecked();
    // The two split layouts write the same as "Komplett" with the boxes as they stand.
    c.internalHeat = !ui_->IVOption_3->isChecked();
    c.simultaneity = ui_->sammanlagring->isChecked();
    c.perRoom = ui_->Rumsfordelning->isChecked();
    c.climateControl = ui_->KHOption_0->isChecked();
    c.designPower = ui_->EDOption->isChecked();
    c.hotWater = ui_->TVVOption->isChecked();
    c.extraElectricity = ui_->EEOption->isChecked();
    return c;
}

// A fault drops the whole text, while a message in failure only warns: the text is still returned
// and delivered.
std::optional<std::string> Exportf::build() {
    try {
        std::string failure;
        std::string text = BuildInputExport(ctx_.project, choices(), ctx_.climateName, ctx_.text, ctx_.format,
                                            ctx_.yearText, &ctx_.schedules, ctx_.dayType, &failure);
        // The other sections are written all the same.
        if (!failure.empty())
            ctx_.tell(ctx_.text(kClimateControlCutText) + failure);
        return text;
    } catch (const InputExportFault &e) {
        ctx_.tell(e.what());
        return std::nullopt;
    }
}

void Exportf::ok_Click() {
    // The file is chosen first, so a cancelled dialog ends here with nothing built and no message
    // from build().
    const std::optional<std::string> file = ChooseExportTextFile(ctx_.saveDialog, ctx_.text);
    if (!file)
        return;
    const std::optional<std::string> text = build();
    if (!text)
        return;
    // The file ends with one more CR LF than the clipboard text. If writing fails, the window
    // stays open with its choices for another try.
    const plat::WriteResult written = plat::replaceFileAtomically(*file, plat::utf8ToCp1252(*text + "\r\n"));
    if (!written) {
        ctx_.tell(ctx_.text(kNotWrittenText) + *file + ": " + written.error);
        return;
    }
    Unload();
}

void Exportf::Minne_Click() {
    const std::optional<std::string> text = build();
    if (text)
        ctx_.toClipboard(*text);
}

void showExportf(InputExportContext context) {
    plat::showModal(new Exportf(std::move(context)));
}

} // namespace qel
