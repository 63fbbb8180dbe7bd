/*
 * Shows yearly transmission figures computed either from typed values or from the project and its
 * last run. The constructor fills the typed boxes from the project, and from then on a change in a
 * box, the ADV option or the Calc button leads to Calc. Calc reads the boxes, lets
 * CalcTransmission produce the table and writes the captions. The project, summary and host are
 * reached through the state given at construction, which must be filled before the view is built.
 */
#include "construction/forms/transmission_view.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "ui_transmission_view.h"

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// Holds a non-ASCII character, so it is turned into a QString with fromUtf8 where it is shown.
const char *const kNoFloorArea =
    "The project's heated floor area is 0, so nothing can be given per m² of floor "
    "area. Enter the floor area, or type the values below.";
const char *const kNoRun =
    "The project's indoor temperatures per outdoor temperature come from a calculation: "
    "calculate the project first, or type the values.";

} // namespace

TransmissionView::TransmissionView(State &state, const Services &services, ConstructionDialogHooks &hooks)
    : ConstructionForm("Transmission", services, hooks), state_(state) {
    ui_ = std::make_unique<Ui::Transmission>();
    ui_->setupUi(this);
    adoptControls();
    Sort_ = {ui_->Sort_0, ui_->Sort_1, ui_->Sort_2, ui_->Sort_3, ui_->Sort_4, ui_->Sort_5};
    Trans_s_ = {ui_->Trans_s_0, ui_->Trans_s_1, ui_->Trans_s_2};
    UA_ = {ui_->UA_0, ui_->UA_1, ui_->UA_2, ui_->UA_3, ui_->UA_4};
    // A calculator: nothing is stored, the boxes only show which input the figures could not read.
    NumericBoxes &boxes = numericBoxes(*this, services);
    boxes.number(ui_->Temp, boxRange("Temp", -60, 100, "°C"), "Temp");
    for (int i = 0; i <= 2; ++i) // transmission per floor area
        boxes.number(UA_.at(static_cast<size_t>(i)), boxRange("UA", 0, 1e6, "W/(m²·K)"), "UA");
    // Box 3 is a temperature between UA boxes, hence its own range and unit; below zero is allowed
    // here but not in the others.
    boxes.number(ui_->UA_3, boxRange("UA", -60, 100, "°C"), "UA");
    boxes.number(ui_->UA_4, boxRange("UA", 0, 1e6, "W/(m²·K)"), "UA");

    connect(ui_->ADV, &QCheckBox::stateChanged, this, [this] { ADV_Click(); });
    connect(ui_->Calc, &QPushButton::clicked, this, [this] { Calc(); });
    connect(ui_->Temp, &QLineEdit::textChanged, this, [this] { Calc(); });
    plat::onEach(UA_, &QLineEdit::textChanged, this, [this](int) { Calc(); });

    // Opening: the typed fields take the project's values.
    loading_ = false;
    const Project &p = *state_.project;
    // A is a divisor further down, so this branch relies on projectTransmissionUA giving no value
    // when the floor area is 0, the case the else branch reports.
    if (const auto ua = projectTransmissionUA(*state_.summary, p)) {
        const double A = p.Qe_Totalyta;
        const LastRunClassTables t = state_.host->lastRunTables();
        auto fields = [this](int i) { return UA_.at(static_cast<size_t>(i)); };
        // The boxes hold openings at 0, facades at 1 and slab at 2, the order Calc reads them in.
        // The texts are rounded, so typed mode computes with what is shown: 0.456 becomes 0.46.
        fields(1)->setText(toQString(formatValue(ua->facades, "0.00", this->services())));
        fields(0)->setText(toQString(formatValue(ua->openings, "0.00", this->services())));
        fields(2)->setText(toQString(formatValue(ua->slab, "0.00", this->services())));
        // Before a run the temperature under the slab is unknown and the typed indoor temperature stands
        // for the run's.
        if (t.fromRun)
            fields(3)->setText(toQString(formatValue(t.IndoorTempByClass[1][0], "0.0", this->services())));
        // Anything but 2 counts as day type 1, so the table is read at 5 + 1 = 6 or 5 + 2 = 7.
        const int dayType = state_.dayType == 2 ? 2 : 1;
        const double indoor = t.fromRun ? t.IndoorTempTable[5 + dayType][0]
                                        : textValue(toStdString(ui_->Temp->text()), this->services());
        // Takes the leakage at an outdoor temperature of 0 and spreads it over the floor area.
        const double leak = state_.host->leakageFlow(indoor, 0) / A;
        fields(4)->setText(toQString(formatValue(leak, "0.00", this->services())));
        // The fills above already trigger Calc through textChanged, but a setText that leaves the
        // text as it was sends no signal, so this call makes sure the figures are shown.
        Calc();
    } else {
        // Must come before the message: in typed mode Calc hides the Problem label.
        Calc();
        auto *problem = ui_->Problem;
        problem->setCaption(QString::fromUtf8(kNoFloorArea));
        problem->show();
    }
}

// Defined here because the unique_ptr needs the complete Ui::Transmission to delete it, and the
// header only declares that class.
TransmissionView::~TransmissionView() = default;

// In project mode the typed boxes and their labels are hidden but keep their texts, so switching
// back returns to the same values.
void TransmissionView::ADV_Click() {
    const bool typed = ui_->ADV->Value() != 1;
    ui_->Temp->setVisible(typed);
    for (int i = 0; i <= 4; ++i)
        UA_.at(static_cast<size_t>(i))->setVisible(typed);
    for (int i = 0; i <= 5; ++i)
        Sort_.at(static_cast<size_t>(i))->setVisible(typed);
    Calc();
}

void TransmissionView::Calc() {
    // The figures follow only texts the boxes take: while one is red they show what the last taken gave.
    if (loading_ || numericBoxes(*this).firstInvalid() != nullptr)
        return;
    TransmissionTyped typed;
    auto ua = [this](int i) { return UA_.at(static_cast<size_t>(i)); };
    auto value = [this](plat::TextBox *t) { return textValue(toStdString(t->text()), services()); };
    typed.Tin = value(ui_->Temp);
    typed.uaOpen = value(ua(0));
    typed.uaDamp = value(ua(1));
    typed.uaSlab = value(ua(2));
    typed.tUnderSlab = value(ua(3));
    typed.uaLeak = value(ua(4));
    // Fetched at each call, so a calculation made while the view is open counts from the next Calc
    // on.
    const LastRunClassTables tables = state_.host->lastRunTables();
    auto *problem = ui_->Problem;
    if (ui_->ADV->Value() == 1) {
        const Project &p = *state_.project;
        const auto projectUA = projectTransmissionUA(*state_.summary, p);
        if (!projectUA) {
            // An empty table makes every row show zero instead of keeping figures from the
            // previous mode. The floor area is checked first, so its message wins when the run is
            // missing too.
            result_ = {};
            problem->setCaption(QString::fromUtf8(kNoFloorArea));
            problem->show();
        } else if (!tables.fromRun) {
            result_ = {};
            problem->setCaption(QString::fromUtf8(kNoRun));
            problem->show();
        } else {
            TransmissionFromProject fromProject;
            fromProject.ua = *projectUA;
            fromProject.floorArea = p.Qe_Totalyta;
            fromProject.weekdayHolidaySplit = p.WeekdayHolidaySplit != 0;
            fromProject.leakage = [host = state_.host](double Ti, double To) {
                return host->leakageFlow(Ti, To);
            };
            // The project's unrounded values go in by pointer beside the typed ones; a null
            // pointer, as in the other branch, means typed values alone.
            result_ = CalcTransmission(typed, &fromProject, tables);
            problem->hide();
        }
    } else {
        result_ = CalcTransmission(typed, nullptr, tables);
        problem->hide();
    }
    // The four rows of results, by column.
    const std::array<std::array<plat::Label *, 3>, 4> rows{
        {{ui_->Trans_1_0, ui_->Trans_1_1, ui_->Trans_1_2},
         {ui_->Trans_2_0, ui_->Trans_2_1, ui_->Trans_2_2},
         {ui_->Trans_3_0, ui_->Trans_3_1, ui_->Trans_3_2},
         {ui_->Trans_4_0, ui_->Trans_4_1, ui_->Trans_4_2}}};
    for (int k = 0; k < 3; ++k) {
        double sum = 0;
        for (int r = 0; r < 4; ++r) {
            // result_ is indexed by column and then row, the label table by row and then column.
            const double v = result_[static_cast<size_t>(k)][static_cast<size_t>(r)];
            sum += v;
            rows[static_cast<size_t>(r)][static_cast<size_t>(k)]->setCaption(
                toQString(formatValue(v / 1000, "0.0", services()) + " kWh/m².år"));
        }
        // The total adds unrounded values, so it can differ from the sum of the rows shown: four
        // rows of 1040 each read 1.0, while the total of 4160 reads 4.2.
        Trans_s_.at(static_cast<size_t>(k))
            ->setCaption(toQString(formatValue(sum / 1000, "0.0", services()) + " kWh/m2"));
    }
}

TransmissionView &showTransmissionView(ConstructionWindowsState &windows, const Project &project,
                                       const UmClass &summary, ConstructionHost &host, int dayType,
                                       const Services &services) {
    auto &slot = windows.transmissionView();
    // The state is set before load because the constructor already reads it. Only addresses are
    // kept, so the project, summary and host must outlive the view.
    slot.state.project = &project;
    slot.state.summary = &summary;
    slot.state.host = &host;
    slot.state.dayType = dayType;
    TransmissionView &form = slot.load(services, windows.constructionDialogHooks());
    form.showInFront();
    return form;
}

} // namespace qel
