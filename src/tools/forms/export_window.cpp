/*
 * Shows part of the class table in a grid of labels and hands the table to a text writer when the
 * file button is pressed. The two scroll bars are the grid's whole position: a change of either
 * runs fill, which reads both again and rewrites the labels. Grid and file take their values
 * through the same lookup, tableValue. The context keeps the table by reference, so the table must
 * outlive the window.
 */
#include "tools/forms/export_window.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "results/result_inputs.h"
#include "settings/language.h"
#include "tools/debug_commands.h"
#include "ui_export.h"

#include <QScrollBar>

#include <vector>

namespace qel {

namespace {

QString displayForm(float x) {
    std::string s = tools::printForm(x, ".");
    s.pop_back(); // the print form's trailing blank
    return QString::fromStdString(s);
}

// Columns count from 1 here but from 0 in the stored row, so column 1 reads element 0 and column
// 40 element 39. Outside the ranges the answer is 0, so rows beyond the classes show zeros.
float tableValue(const RunTableInputs &t, int cls, int column) {
    if (cls < kClassMin || cls > kClassMax || column < 1 || column > 40)
        return 0.0f;
    return t.CavTableSingle.at(cls).at(column - 1);
}

} // namespace

ExportWindow::ExportWindow(ExportContext context, QWidget *parent)
    : plat::Form(QStringLiteral("Export"), parent), ui_(std::make_unique<Ui::Export>()),
      c_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    TranslateFormTexts(*this, c_.language);
    cells_ = {{{ui_->l1_0, ui_->l1_1, ui_->l1_2, ui_->l1_3, ui_->l1_4},
               {ui_->l2_0, ui_->l2_1, ui_->l2_2, ui_->l2_3, ui_->l2_4},
               {ui_->L3_0, ui_->L3_1, ui_->L3_2, ui_->L3_3, ui_->L3_4},
               {ui_->L4_0, ui_->L4_1, ui_->L4_2, ui_->L4_3, ui_->L4_4},
               {ui_->L5_0, ui_->L5_1, ui_->L5_2, ui_->L5_3, ui_->L5_4},
               {ui_->L6_0, ui_->L6_1, ui_->L6_2, ui_->L6_3, ui_->L6_4},
               {ui_->L7_0, ui_->L7_1, ui_->L7_2, ui_->L7_3, ui_->L7_4}}};
    // A lowest class outside the bar's range shows the nearest rows the bar reaches.
    ui_->VS->setValue(c_.tables.TempClassMin.at(0));
    // The first fill is called directly, because the bars are connected only after it.
    fill();
    connect(ui_->VS, &QScrollBar::valueChanged, this, [this] { fill(); });
    connect(ui_->HS, &QScrollBar::valueChanged, this, [this] { fill(); });
    connect(ui_->File, &QPushButton::clicked, this, &ExportWindow::File_Click);
    connect(ui_->ok, &QPushButton::clicked, this, [this] { Unload(); });
}

ExportWindow::~ExportWindow() = default;

QLabel *ExportWindow::cell(int column, int row) const {
    return cells_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}
QScrollBar *ExportWindow::VS() const {
    return ui_->VS;
}
QScrollBar *ExportWindow::HS() const {
    return ui_->HS;
}
QPushButton *ExportWindow::File() const {
    return ui_->File;
}
QPushButton *ExportWindow::Copy() const {
    return ui_->Copy;
}
QPushButton *ExportWindow::ok() const {
    return ui_->ok;
}

void ExportWindow::fill() {
    const int v = ui_->VS->value();
    const int h = ui_->HS->value();
    const RunTableInputs &t = c_.tables;
    cell(0, 0)->setText(QString::fromStdString(c_.language.Strings(811)));
    // With the bar at 1 the headings are names 0 to 5, over the values of columns 1 to 6. A bar
    // value below 1 would make at() throw.
    for (int j = 0; j < 6; ++j)
        cell(j + 1, 0)->setText(
            QString::fromStdString(t.CavTableLong.at(static_cast<std::size_t>(h - 1 + j))));
    // A class is half a degree: with the bar at -20 the rows are classes -20 to -17, headed -10,
    // -9.5, -9 and -8.5.
    for (int k = 1; k <= 4; ++k) {
        const int cls = v + k - 1;
        cell(0, k)->setText(displayForm(static_cast<float>(cls) / 2.0f));
        for (int j = 0; j < 6; ++j)
            cell(j + 1, k)->setText(displayForm(tableValue(t, cls, h + j)));
    }
}

void ExportWindow::File_Click() {
    const RunTableInputs &t = c_.tables;
    const std::vector<std::string> names(t.CavTableLong.begin(), t.CavTableLong.end());
    const std::string text = tools::variableTableText(
        c_.language.Strings(810), names, t.TempClassMin.at(0), t.TempClassMax.at(0),
        [&t](int cls, int column) { return tableValue(t, cls, column); }, c_.decimalSign);
    const plat::WriteResult w = tools::writeDump(c_.workFolder / "QEL_VAR.TXT", text);
    if (!w)
        c_.prompt.messageBox("QEL_VAR.TXT kan inte sparas: " + w.error);
}

ExportWindow &showExport(QPointer<ExportWindow> &shown, ExportContext context) {
    return showKept(shown, [&] { return new ExportWindow(std::move(context)); });
}

} // namespace qel
