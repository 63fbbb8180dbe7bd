/*
 * Takes a number of years and a colour and appends them as a lifetime class to the analysis the
 * measure editor works on. The years are checked first, then compared with the classes present and
 * with the room left. Only then is the class written, the editor's list refilled with it selected,
 * and the window closed.
 */
#include "batch/forms/total_analys_add_brukstid.h"

#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_atgard.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "measures/measure_apply.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_total_analys_add_brukstid.h"

#include <QColorDialog>

namespace qel {

TotalAnalysAddBrukstid::TotalAnalysAddBrukstid(TotalAnalysAtgard &editor, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalysAddBrukstid"), parent),
      ui_(std::make_unique<Ui::TotalAnalysAddBrukstid>()), editor_(&editor), services_(editor.services()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    numericBoxes(*this, services_).number(ui_->Years, boxRange("Years", 0, 1000, "år"), "Years");
    setColour(colour_);
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(ui_->ChooseColour, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(colour_, this);
        if (c.isValid())
            setColour(c);
    });
}

// Defined here because deleting the unique_ptr needs the complete Ui type, which the header only
// declares.
TotalAnalysAddBrukstid::~TotalAnalysAddBrukstid() = default;

void TotalAnalysAddBrukstid::setColour(const QColor &c) {
    colour_ = c;
    QPalette p = ui_->Colour->palette();
    p.setColor(QPalette::Window, c);
    ui_->Colour->setPalette(p);
    ui_->Colour->setAutoFillBackground(true);
}

void TotalAnalysAddBrukstid::setYears(const QString &text) {
    ui_->Years->setText(text);
}

bool TotalAnalysAddBrukstid::ok_Click() {
    // The pointer turns null when the editor is destroyed; there is then no analysis to add to.
    if (!editor_)
        return false;
    const std::string text = ui_->Years->text().toStdString();
    const std::optional<double> years = StrictMeasureNumber(text);
    if (!years || *years <= 0) {
        services_.tell("\"" + text + "\" är inget antal år.");
        return false;
    }
    TotalAnalysClass &a = editor_->analysis();
    const float y = static_cast<float>(*years);
    // The typed value is narrowed to float before the comparison, as the stored ones are, so 12.1
    // entered a second time is found equal.
    for (int i = 1; i <= a.AntalBrukstider; ++i)
        if (a.BrukstidsTid[static_cast<std::size_t>(i)] == y) {
            services_.tell("Brukstiden " + text + " finns redan!");
            return false;
        }
    // Classes are numbered from 1 and element 0 is not used, so an array of n elements has room
    // for n - 1.
    if (a.AntalBrukstider >= static_cast<int>(a.BrukstidsTid.size()) - 1) {
        services_.tell("Fler brukstider än " + std::to_string(a.BrukstidsTid.size() - 1) +
                       " går inte att lägga in.");
        return false;
    }
    // The raised count is also the new class's index: with 3 classes present, the years go into
    // element 4.
    ++a.AntalBrukstider;
    a.BrukstidsTid[static_cast<std::size_t>(a.AntalBrukstider)] = y;
    // Colours are kept as &HBBGGRR.
    a.BrukstidsFärg[static_cast<std::size_t>(a.AntalBrukstider)] =
        colour_.red() + 256 * colour_.green() + 65536 * colour_.blue();
    editor_->refillLifetimes(a.AntalBrukstider);
    close();
    return true;
}

TotalAnalysAddBrukstid &showTotalAnalysAddBrukstid(TotalAnalysAtgard &editor) {
    return showAfresh(editor.windows().totalAnalysAddBrukstid(), new TotalAnalysAddBrukstid(editor));
}

} // namespace qel
