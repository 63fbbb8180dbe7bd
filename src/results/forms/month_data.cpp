/*
 * Shows a table of monthly energies that is built anew whenever a choice changes. The option
 * buttons store their index in the shared State and then call dataval, which fetches values,
 * builds table_ and hands it to the grid; the electricity boxes call dataval directly. Export
 * writes table_ as last built, without a new calculation, while Print passes the stored indexes on
 * to the printable form.
 */
#include "results/forms/month_data.h"

#include "common/forms/window_slot.h"
#include "platform/folders.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "results/forms/month_data_print.h"
#include "ui_month_data.h"

#include <filesystem>
#include <utility>

namespace qel {

MonthData::MonthData(State &state, plat::FormSlot<MonthDataPrint> &printSlot, MonthDataSource source,
                     QWidget *parent)
    : plat::Form(QStringLiteral("MonthData"), parent), ui_(std::make_unique<Ui::MonthData>()), state_(state),
      printSlot_(printSlot), source_(std::move(source)) {
    ui_->setupUi(this);
    adoptControls();
    // The grid and the boxes must exist before Form_Load at the end, whose dataval uses both.
    grid_ = std::make_unique<MonthTableGrid>(*this, *ui_->EnergiInSiff, true, 1950);
    boxes_ = gatherMonthChoiceBoxes(*ui_);
    for (int i = 0; i < 2; ++i)
        connect(boxes_.tableType[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { TableType__Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(boxes_.dayPart[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { DayPart__Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(boxes_.types[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Types__Click(i); });
    for (plat::CheckBox *box : boxes_.isEl)
        connect(box, &QCheckBox::clicked, this, [this] { dataval(); });
    connect(ui_->Export, &QPushButton::clicked, this, [this] { Export_Click(); });
    connect(ui_->Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    Form_Load();
}

MonthData::~MonthData() = default;

plat::CommandButton *MonthData::ExportButton() const {
    return ui_->Export;
}
plat::CommandButton *MonthData::PrintButton() const {
    return ui_->Print;
}

void MonthData::Form_Load() {
    boxes_.tableType[0]->setValue(true);
    // Has to come before dataval, which reads the electricity boxes through choice().
    applyIsEl2Look(boxes_, source_);
    // The printout takes the choices the window shows.
    for (int k = 0; k < 3; ++k)
        state_.MonthTableSelection[static_cast<size_t>(k)] = 0;
    dataval();
}

MonthTableChoice MonthData::choice() const {
    MonthTableChoice c;
    // The first button set decides; with none set, dayPart keeps the default of MonthTableChoice.
    // The table type is not read here: it goes to the printout through the State.
    for (int i = 0; i < 3; ++i)
        if (boxes_.dayPart[static_cast<size_t>(i)]->Value()) {
            c.dayPart = i;
            break;
        }
    c.quantity = boxes_.types[1]->Value() ? 1 : 0;
    readIsEl(boxes_, c);
    return c;
}

void MonthData::dataval() {
    try {
        // If fetching or building throws, table_ is not assigned and the grid keeps the earlier
        // table; the user gets the error text. The values are needed only for the build and are
        // freed when the block ends.
        const std::unique_ptr<MonthTableValues> values = source_.freshValues();
        table_ = BuildMonthTable(*values, choice(), source_.units(), source_.settings(), source_.formatter,
                                 source_.text);
        grid_->show(table_, *ui_->Gruppnamn_4);
    } catch (const std::exception &error) {
        besideBox([&] {
            return source_.services.ask(source_.text(1307) + error.what(), MsgButtons::OK,
                                        MsgIcon::Information, "ResSiff-dataval");
        });
    }
}

void MonthData::changeEvent(QEvent *event) {
    // A change event can come while the constructor still runs, hence the test of grid_ below:
    // dataval would use it while null.
    plat::Form::changeEvent(event);
    // The headings and row captions are texts of the language: after a switch the table is built anew.
    if (event->type() == QEvent::LanguageChange && grid_)
        dataval();
}

void MonthData::TableType__Click(int index) {
    state_.MonthTableSelection[0] = index;
    dataval();
}

void MonthData::DayPart__Click(int index) {
    state_.MonthTableSelection[1] = index;
    dataval();
}

void MonthData::Types__Click(int index) {
    state_.MonthTableSelection[2] = index;
    dataval();
}

std::string MonthData::Export_Click() {
    const plat::folders::FolderResult work = plat::folders::workFolder("QEL");
    std::string error = work.error;
    std::filesystem::path file;
    if (work) {
        // Each export is a workbook of its own, as a new one opened in the spreadsheet program.
        for (int n = 1; n < 10000; ++n) {
            // Takes the first free number: with 1 and 2 in the folder, the new workbook becomes
            // number 3.
            file = work.path / ("Månadsdata " + std::to_string(n) + ".xlsx");
            if (!std::filesystem::exists(file))
                break;
        }
        const plat::XlsxResult written = plat::writeXlsx(file.string(), MonthTableSheet(table_));
        // One variable carries both failures, that of the folder and that of the writing, so a
        // single test below covers them.
        error = written.error;
    }
    if (!error.empty()) {
        besideBox([&] {
            return source_.services.ask(source_.text(1307) + error, MsgButtons::OK, MsgIcon::Exclamation);
        });
        return {};
    }
    source_.openDocument(file.string());
    return file.string();
}

void MonthData::Print_Click() {
    // The source is passed by value, so the printable form works on its own copy while this window
    // keeps its own.
    showMonthDataPrint(printSlot_, source_, state_.MonthTableSelection);
}

void showMonthData(plat::FormSlot<MonthData> &slot, plat::FormSlot<MonthDataPrint> &printSlot,
                   MonthDataSource source) {
    slot.load(printSlot, std::move(source)).showInFront();
}

} // namespace qel
