/*
 * Evaluates a building pressure test: from a measured flow, the test pressure, areas, volume,
 * height and wind it shows the air leakage for wind alone and for wind with stack effect. Each
 * change of an input ends in Calc(), which reads all boxes through input() and either shows a new
 * result or clears the old one. The flag filling_ holds Calc() back while code sets several boxes.
 * Accepted inputs go into a memory outside the window, from which the next window is filled, and
 * Command2 also hands the result to the caller.
 */
#include "hvac/forms/wind_calculation_ii.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/wind_pressure_form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "ui_wind_calculation_ii.h"

#include <QPointer>

#include <algorithm>

namespace qel {

using plat::toQString;

// The last accepted inputs, kept for the program run (not with the project).
struct WindCalcMemory {
    // Stays false until ok_Click() has stored inputs; until then the constructor keeps the start
    // values.
    bool set = false;
    // Volume and floor area are not kept, because the constructor takes them from the project each
    // time.
    float flow = 0, pressure = 0, ownWind = 0, envelope = 0, height = 0, deltaT = 0;
    int unit = 0;
    // One flag per radio button, in the order of AverageWind_; the six below follow Part_.
    std::array<bool, 4> wind{};
    std::array<bool, 6> parts{};
};

namespace {

QString text(const Language &language, int n) {
    return toQString(language.Strings(n));
}
QString lowerText(const Language &language, int n) {
    return text(language, n).toLower();
}
// First letter upper case, the rest lower case.
QString sentenceText(const Language &language, int n) {
    // Lower-cases everything first, so "OUTER WALL" becomes "Outer wall".
    const QString t = text(language, n).toLower();
    return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1);
}

} // namespace

// The composed captions come after the general translation, so that they are what remains on the
// labels they share.
void WindCalculation_II::applyTexts() {
    TranslateFormTexts(*this, context_.language);
    ui_->Label1->setText(text(context_.language, 7507) + ' ' + lowerText(context_.language, 7509));
    ui_->Label2->setText(text(context_.language, 7508) + ' ' + lowerText(context_.language, 7509) +
                         QStringLiteral(" [Pa]"));
    ui_->Label3->setText(text(context_.language, 7516) + ' ' + lowerText(context_.language, 7517));
    ui_->Label4->setText(text(context_.language, 7511) + QString::fromUtf8(" [m²]"));
    ui_->Label5->setText(text(context_.language, 7514) + QString::fromUtf8(" [m³]"));
    ui_->Label10->setText(text(context_.language, 7513) + QString::fromUtf8(" [m²]"));
    ui_->Label11_4->setText(sentenceText(context_.language, 442));
    ui_->Label11_5->setText(sentenceText(context_.language, 441));
    ui_->Result_0->setText(text(context_.language, 7525));
    // These three captions are provisional: Calc() adds the unit when there is a result and sets
    // "?" when there is none.
    for (int i = 1; i <= 3; ++i)
        Result_.at(i)->setText(text(context_.language, 7526));
    const QString location =
        ' ' + lowerText(context_.language, 7516) + ' ' + lowerText(context_.language, 7520);
    ui_->AverageWind_0->setText(text(context_.language, 7518) + location + QStringLiteral(" 10 Pa"));
    ui_->AverageWind_1->setText(text(context_.language, 7519) + location + QStringLiteral(" 5 Pa"));
    ui_->AverageWind_2->setText(text(context_.language, 7521));
}

// The boxes are filled in layers, each overriding the one before: start values, the height worked
// out from the project, the remembered inputs, then the project's volume and floor area. Signals
// are connected after that, and one Part_Click() works out everything.
WindCalculation_II::WindCalculation_II(Context context, Services services, QWidget *owner)
    : plat::Form("WindCalculation_II", owner), context_(std::move(context)), services_(services) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::WindCalculation_II>();
    ui_->setupUi(this);
    adoptControls();
    AverageWind_ = {ui_->AverageWind_0, ui_->AverageWind_1, ui_->AverageWind_2, ui_->AverageWind_3};
    // Entries 6 to 11 show the areas of parts 0 to 5, so Part_Click() writes to i + 6.
    Label11_ = {ui_->Label11_0, ui_->Label11_1, ui_->Label11_2,  ui_->Label11_3,
                ui_->Label11_4, ui_->Label11_5, ui_->Label11_6,  ui_->Label11_7,
                ui_->Label11_8, ui_->Label11_9, ui_->Label11_10, ui_->Label11_11};
    Part_ = {ui_->Part_0, ui_->Part_1, ui_->Part_2, ui_->Part_3, ui_->Part_4, ui_->Part_5};
    // A map, as the indexes have a gap: at() with 4, 5 or 6 would throw.
    Result_ = {
        {0, ui_->Result_0}, {1, ui_->Result_1}, {2, ui_->Result_2}, {3, ui_->Result_3}, {7, ui_->Result_7}};
    ResultatText_ = {ui_->ResultatText_0, ui_->ResultatText_1, ui_->ResultatText_2, ui_->ResultatText_3,
                     ui_->ResultatText_4, ui_->ResultatText_5, ui_->ResultatText_6, ui_->ResultatText_7};
    applyTexts();
    const NumberFormat format = services_.numberFormat();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->Flow, boxRange("Flow", 0, 1e7), "Flow");
    boxes.number(ui_->PressureMeasurment, boxRange("PressureMeasurment", 0, 1e4, "Pa"), "PressureMeasurment");
    boxes.number(ui_->Surroundingarea, boxRange("Surroundingarea", 0, 1e7, "m²"), "Surroundingarea");
    boxes.number(ui_->FloorArea, boxRange("FloorArea", 0, 1e7, "m²"), "FloorArea");
    boxes.number(ui_->BuildinVolume, "Qe_VOLYM", "BuildinVolume");
    boxes.number(ui_->höjd, boxRange("höjd", 0, 1000, "m"), "höjd");
    boxes.number(ui_->Temp, boxRange("Temp", -100, 100, "K"), "Temp");
    boxes.number(ui_->AverageWindValue, boxRange("AverageWindValue", 0, 1e4, "Pa"), "AverageWindValue");
    // The results, worked out from the boxes above.
    for (int i = 0; i <= 7; ++i)
        boxes.words(ResultatText_.at(static_cast<size_t>(i)));
    // Entry 0 is the user's own data. Entry 1, the regulation, exists just in the Swedish setting,
    // and Startvalue_Click() recognises it by that position.
    auto *start = ui_->Startvalue;
    start->AddItem(QStringLiteral("Egna data"));
    if (context_.swedish)
        start->AddItem(text(context_.language, 7510) + QStringLiteral(" 9:476"));
    start->setListIndex(context_.swedish ? 1 : 0);
    auto *units = ui_->MyFlowSort;
    // The position in this list is passed on as the unit number: 0 and 1 are flows per m² in l/s
    // and m³/h, 2 and 3 the total flows in the same units. Reordering the entries would change the
    // meaning of remembered units.
    for (const char *u : {"l/s och m² ", "m³/h och m² "})
        units->AddItem(QString::fromUtf8(u) + text(context_.language, 7511));
    for (const char *u : {"l/s ", "m³/h "})
        units->AddItem(QString::fromUtf8(u) + text(context_.language, 4349));
    units->setListIndex(0);
    // Runs before the memory is read, so that remembered flow, unit and pressure replace the start
    // values and not the reverse.
    Startvalue_Click();
    // Height is the storey height times the storeys above ground: 480 m³ with 200 m² and 2 storeys
    // gives 480 * 2 / 200 = "4.8". A floor area of 0 is skipped, as it would divide by zero.
    if (context_.floorArea != 0)
        ui_->höjd->setText(toQString(
            Format(static_cast<double>(context_.volume) * context_.floorsAboveGround / context_.floorArea,
                   "0.0", format)));
    const WindCalcMemory &m = context_.windows.windCalcMemory();
    if (m.set) {
        // Numbers are written with the decimal sign of the current format, the one the boxes are
        // read with.
        const std::string sign = format.decimalSign;
        ui_->Flow->setText(toQString(vb::CStr(m.flow, sign)));
        units->setListIndex(m.unit);
        ui_->PressureMeasurment->setText(toQString(vb::CStr(m.pressure, sign)));
        for (int i = 0; i <= 3; ++i)
            if (m.wind[static_cast<size_t>(i)])
                AverageWind_.at(static_cast<size_t>(i))->setValue(true);
        ui_->AverageWindValue->setText(toQString(vb::CStr(m.ownWind, sign)));
        for (int i = 0; i <= 5; ++i)
            Part_.at(static_cast<size_t>(i))->setValue(m.parts[static_cast<size_t>(i)] ? 1 : 0);
        ui_->höjd->setText(toQString(vb::CStr(m.height, sign)));
        ui_->Temp->setText(toQString(vb::CStr(m.deltaT, sign)));
    }
    // The project's volume and floor area win over the memory.
    ui_->BuildinVolume->setText(toQString(vb::CStr(context_.volume, format.decimalSign)));
    ui_->FloorArea->setText(toQString(vb::CStr(context_.floorArea, format.decimalSign)));

    // Connected after the filling, so the texts set above start no calculation.
    for (plat::TextBox *box : {ui_->AverageWindValue, ui_->BuildinVolume, ui_->FloorArea, ui_->Flow,
                               ui_->höjd, ui_->PressureMeasurment, ui_->Surroundingarea, ui_->Temp})
        connect(box, &QLineEdit::textChanged, this, [this] { Calc(); });
    // clicked and activated are sent for the user's actions and not when code sets the state, so
    // restoring a choice does not come back here as an event.
    for (int i = 0; i <= 3; ++i)
        connect(AverageWind_.at(static_cast<size_t>(i)), &QRadioButton::clicked, this, [this] { Calc(); });
    for (int i = 0; i <= 5; ++i)
        connect(Part_.at(static_cast<size_t>(i)), &QCheckBox::clicked, this, [this] { Part_Click(); });
    connect(units, &QComboBox::activated, this, [this] { Calc(); });
    connect(start, &QComboBox::activated, this, [this] { Startvalue_Click(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    // Nothing comes back: the user types the pressure found there into the own value.
    connect(ui_->WindPressureCommand, &QPushButton::clicked, this,
            [this] { showWindPressure(context_.windows.windPressure(), services_, this); });
    filling_ = false;
    // Sums the ticked parts into the envelope area and, as filling_ is now off, runs the first
    // Calc().
    Part_Click();
}

WindCalculation_II::~WindCalculation_II() = default;

LeakageTestInput WindCalculation_II::input() {
    auto number = [this](plat::TextBox *name) { return NumValue(name->text().toStdString(), services_); };
    LeakageTestInput in;
    in.flow = number(ui_->Flow);
    // No selection gives index -1, which is read as unit 0.
    in.unit = static_cast<std::int16_t>(std::max(0, ui_->MyFlowSort->ListIndex()));
    in.testPressure = number(ui_->PressureMeasurment);
    in.envelopeArea = number(ui_->Surroundingarea);
    in.floorArea = number(ui_->FloorArea);
    in.volume = number(ui_->BuildinVolume);
    in.height = number(ui_->höjd);
    in.deltaT = number(ui_->Temp);
    // -1 stands for no wind choice. The loop takes the first button that is on.
    in.wind = -1;
    for (int i = 0; i <= 3; ++i)
        if (AverageWind_.at(static_cast<size_t>(i))->Value()) {
            in.wind = static_cast<std::int16_t>(i);
            break;
        }
    in.ownWindPressure = number(ui_->AverageWindValue);
    return in;
}

void WindCalculation_II::Calc() {
    // Lets a method set several boxes in a row without a calculation on half-changed inputs; that
    // method starts the calculation itself when it is done.
    if (filling_)
        return;
    const NumberFormat format = services_.numberFormat();
    // A red box gives no result, as a test that cannot be evaluated.
    const NumericBoxes &boxes = numericBoxes(*this);
    bool numbers = true;
    // Goes through the registered boxes, and a single one without a value is enough to give no
    // result.
    for (const NumericBoxes::Entry &e : boxes.entries())
        numbers = boxes.value(e.box).has_value() && numbers;
    // result_ is empty both for an unreadable box and for a test that cannot be evaluated, and
    // Command2_Click() relies on that.
    result_ = numbers ? leakageFromPressureTest(input()) : std::nullopt;
    auto show = [&](int i, double v) {
        ResultatText_.at(static_cast<size_t>(i))->setText(toQString(Format(v, "0.00", format)));
    };
    if (!result_) {
        // Nothing stale stays: both columns are cleared and nothing can be transferred.
        for (int i = 1; i <= 3; ++i)
            Result_.at(i)->setText(QStringLiteral("?"));
        for (int i = 0; i <= 7; ++i)
            ResultatText_.at(static_cast<size_t>(i))->setText(QString());
        ui_->Command2->setEnabled(false);
        return;
    }
    const LeakageTestResult &r = *result_;
    // Texts 0 to 3 hold the wind results and 7 down to 4 the matching ones with stack effect, so
    // the partner of text i is 7 - i: air changes are in 0 and 7, totals in 3 and 4.
    show(0, r.wind.airChanges);
    show(7, r.windAndStack.airChanges);
    show(1, r.wind.perEnvelopeArea);
    show(6, r.windAndStack.perEnvelopeArea);
    show(2, r.wind.perFloorArea);
    show(5, r.windAndStack.perFloorArea);
    show(3, r.wind.total);
    show(4, r.windAndStack.total);
    // The captions follow the unit in the result, so the numbers and their heading change
    // together.
    const QString flow =
        ' ' + text(context_.language, 7526) + QString::fromUtf8(r.cubicMetres ? " [m³/h " : " [l/s ");
    ui_->Result_1->setText(flow + QString::fromUtf8("och m² ") + text(context_.language, 7511) + ']');
    ui_->Result_2->setText(flow + QString::fromUtf8("och m² ") + text(context_.language, 7513) + ']');
    ui_->Result_3->setText(flow + text(context_.language, 4349) + ']');
    ui_->Command2->setEnabled(true);
}

void WindCalculation_II::Part_Click() {
    const NumberFormat format = services_.numberFormat();
    double sum = 0;
    for (int i = 0; i <= 5; ++i) {
        const bool on = Part_.at(static_cast<size_t>(i))->Value() != 0;
        const float area = context_.partArea[static_cast<size_t>(i)];
        // An unticked part shows "0" and adds nothing to the sum.
        Label11_.at(static_cast<size_t>(i + 6))
            ->setText(on ? toQString(Format(area, "0.0", format)) : QStringLiteral("0"));
        // The exact areas are added, not the rounded texts: two parts of 10.04 each show as 10.0,
        // but their sum is 20.08 and shows as 20.1.
        if (on)
            sum += area;
    }
    // Setting the envelope box would run Calc() through its textChanged signal. The flag stops
    // that, and the call at the end calculates once. The old value is put back rather than false,
    // so a caller that is still filling stays in that state.
    const bool was = filling_;
    filling_ = true;
    ui_->Surroundingarea->setText(toQString(Format(sum, "0.0", format)));
    filling_ = was;
    Calc();
}

// Puts in 0.6 with the first unit, l/s per m², at 50 Pa, for either entry; without a selection
// flow and pressure become 0. A choice therefore overwrites what was typed in these boxes.
void WindCalculation_II::Startvalue_Click() {
    const int entry = ui_->Startvalue->ListIndex();
    const bool was = filling_;
    filling_ = true;
    ui_->Flow->setText(entry < 0 ? QStringLiteral("0")
                                 : toQString(vb::CStr(0.6f, services_.numberFormat().decimalSign)));
    ui_->MyFlowSort->setListIndex(0);
    ui_->PressureMeasurment->setText(entry < 0 ? QStringLiteral("0") : QStringLiteral("50"));
    // The regulation's values count the whole envelope.
    for (int i = 0; i <= 5; ++i) {
        // The regulation entry ticks all parts and locks them. Going back to own data unlocks them
        // but leaves the ticks as they are.
        auto *part = Part_.at(static_cast<size_t>(i));
        if (entry == 1)
            part->setValue(1);
        part->setEnabled(entry != 1);
    }
    filling_ = was;
    // While the constructor is still filling, the sum is left to its own Part_Click() at the end.
    if (!filling_)
        Part_Click();
}

void WindCalculation_II::Command2_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    // Calculates again, so that what is transferred belongs to the boxes as they stand now.
    Calc();
    if (!result_)
        return;
    // The transfer comes before ok_Click(), which closes the window.
    context_.transfer(leakageTransfer(*result_));
    ok_Click();
}

// Stores the inputs and closes. It does not ask for a result: a test with valid numbers that
// cannot be evaluated is remembered too.
void WindCalculation_II::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    const LeakageTestInput in = input();
    WindCalcMemory &m = context_.windows.windCalcMemory();
    m.set = true;
    m.flow = static_cast<float>(in.flow);
    m.unit = in.unit;
    m.pressure = static_cast<float>(in.testPressure);
    m.ownWind = static_cast<float>(in.ownWindPressure);
    m.envelope = static_cast<float>(in.envelopeArea);
    m.height = static_cast<float>(in.height);
    m.deltaT = static_cast<float>(in.deltaT);
    // All four flags are written, not just the chosen one, so an earlier choice does not remain in
    // the memory.
    for (int i = 0; i <= 3; ++i)
        m.wind[static_cast<size_t>(i)] = AverageWind_.at(static_cast<size_t>(i))->Value();
    for (int i = 0; i <= 5; ++i)
        m.parts[static_cast<size_t>(i)] = Part_.at(static_cast<size_t>(i))->Value() != 0;
    Unload();
}

WindCalculation_II &showWindCalculation_II(WindCalculation_II::Context context, Services services,
                                           QWidget *owner) {
    // One window for the program run, kept in the windows' state.
    QPointer<WindCalculation_II> &window = context.windows.windCalculationII();
    // With a window already open, the new context and services are not used; the open window is
    // just brought forward.
    if (!window) {
        window = new WindCalculation_II(std::move(context), services, owner);
        // Closing deletes the window and so clears the QPointer, which makes the next call build a
        // new one from the memory.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

} // namespace qel
