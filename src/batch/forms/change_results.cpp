/*
 * Shows the energies and largest powers of one result set in a grid of boxes and writes the
 * figures typed over back into that same set. PRI fills the boxes row by row through SetRow, which
 * keeps the text it put in each one in shown_. readBack compares every box with that text and
 * stores the differing ones, so SetRow and readBack must agree on box order, value index and
 * scale. view_ chooses between figures per m² (1) and for the whole building (2), and writing back
 * works in view 1 alone. showChangeResults opens the window or hands a new result to the one
 * already open.
 */
#include "batch/forms/change_results.h"

#include "batch/forms/batch_windows_state.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_change_results.h"

#include <charconv>
#include <cstdio>

namespace qel {

// row is the index into box_, shown_ and the label arrays, not the position in this table: "Extra
// el" stands at position 10 here but fills row 11. The names are UTF-8, which SetRow relies on
// when it makes the captions. A new entry must use a row that PRI does not hide.
const std::array<ChangeResultsRow, 18> kChangeResultsRows{{
    {0, "Värme radiatorer", ComponentId::HeatRad},
    {1, "Värme Värmebatt", ComponentId::HeatBatt},
    {2, "Tappvarmvatten", ComponentId::HotWater},
    {3, "Värme total", ComponentId::TotalHeat},
    {4, "Värme återvinning", ComponentId::HeatHX},
    {6, "El kylmaskiner vattenkrets", ComponentId::CoolMachWaterEl},
    {7, "El kylmaskiner allmänn", ComponentId::CoolMachEl},
    {8, "El belysning", ComponentId::LightPart},
    {9, "El maskiner", ComponentId::AuxPart},
    {10, "El fläktar", ComponentId::FanPart},
    {11, "Extra el", ComponentId::ExtraEl},
    {12, "El total", ComponentId::ElTotal},
    {14, "Kyla vattenkrets", ComponentId::CoolMachWater},
    {15, "Kyla kylbatt", ComponentId::CoolBatt},
    {16, "Kyla total", ComponentId::CoolTotal},
    {17, "Kyla återvinning", ComponentId::CoolHX},
    {19, "Byggnadesn nettobehov värmebehov", ComponentId::BuildingHeat},
    {20, "Byggnadens nettobehov kylbehov", ComponentId::BuildingCool},
}};

namespace {

// Stra's factors by code, as SetRow uses them: 0 energy per m² to kWh, 1 power per m² in W
// unchanged, 2 energy of the building to MWh, 3 power of the building to kW. Code 4 leaves the
// value as it is.
constexpr std::array<double, 5> kScale{0.001, 1, 0.000001, 0.001, 1};
// The order is shared by box_, shown_ and every loop over k: 0 to 2 are energies, 3 to 5 powers,
// and k % 3 picks the value index from kIndex. PowerNight is k = 4, so 4 % 3 = 1 gives index 2.
const char *const kBoxes[6] = {"EnergyDay", "EnergyNight", "EnergyTotal",
                               "PowerDay",  "PowerNight",  "PowerSet"};
// The value index behind each box: day part 1, night part 2, the whole 0.
constexpr std::array<int, 3> kIndex{1, 2, 0};

} // namespace

// With code 2 and a decimal comma, 240000000 becomes 240.000 after scaling and then "240,000". The
// comma is the decimal sign; no thousands separator is added.
std::string Stra(int code, double value, std::string_view decimalSign) {
    // Checked before the table is indexed, because the cast to size_t below would turn a negative
    // code into a huge index.
    if (code < 0 || code > 4)
        return "XXX";
    // Not printf: it follows the C library's locale, not the sign the rest of the program writes.
    char buf[400];
    // 400 characters hold even the largest finite double, which takes 309 digits, a sign, the
    // point and three decimals.
    const auto [end, error] = std::to_chars(
        buf, buf + sizeof buf, value * kScale[static_cast<std::size_t>(code)], std::chars_format::fixed, 3);
    if (error != std::errc())
        return "XXX";
    // to_chars writes no terminating zero, so the text must be cut at end.
    std::string text(buf, end);
    // to_chars writes a point whatever the locale; an infinity or a NaN has none and passes
    // unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSign);
    return text;
}

// The order counts: the controls must exist before they are gathered in box_, and both the boxes
// and the area must be in place before PRI, since SetRow works on box_ and reads the area from its
// box.
ChangeResultsForm::ChangeResultsForm(State &, ChangeResultsContext context, QWidget *parent)
    : plat::Form("ChangeResults", parent), ui_(std::make_unique<Ui::ChangeResults>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    // The first index is the row number and the second follows kBoxes; a control put in another
    // place would be read back into the wrong figure.
    box_ = {{
        {ui_->EnergyDay_0, ui_->EnergyNight_0, ui_->EnergyTotal_0, ui_->PowerDay_0, ui_->PowerNight_0,
         ui_->PowerSet_0},
        {ui_->EnergyDay_1, ui_->EnergyNight_1, ui_->EnergyTotal_1, ui_->PowerDay_1, ui_->PowerNight_1,
         ui_->PowerSet_1},
        {ui_->EnergyDay_2, ui_->EnergyNight_2, ui_->EnergyTotal_2, ui_->PowerDay_2, ui_->PowerNight_2,
         ui_->PowerSet_2},
        {ui_->EnergyDay_3, ui_->EnergyNight_3, ui_->EnergyTotal_3, ui_->PowerDay_3, ui_->PowerNight_3,
         ui_->PowerSet_3},
        {ui_->EnergyDay_4, ui_->EnergyNight_4, ui_->EnergyTotal_4, ui_->PowerDay_4, ui_->PowerNight_4,
         ui_->PowerSet_4},
        {ui_->EnergyDay_5, ui_->EnergyNight_5, ui_->EnergyTotal_5, ui_->PowerDay_5, ui_->PowerNight_5,
         ui_->PowerSet_5},
        {ui_->EnergyDay_6, ui_->EnergyNight_6, ui_->EnergyTotal_6, ui_->PowerDay_6, ui_->PowerNight_6,
         ui_->PowerSet_6},
        {ui_->EnergyDay_7, ui_->EnergyNight_7, ui_->EnergyTotal_7, ui_->PowerDay_7, ui_->PowerNight_7,
         ui_->PowerSet_7},
        {ui_->EnergyDay_8, ui_->EnergyNight_8, ui_->EnergyTotal_8, ui_->PowerDay_8, ui_->PowerNight_8,
         ui_->PowerSet_8},
        {ui_->EnergyDay_9, ui_->EnergyNight_9, ui_->EnergyTotal_9, ui_->PowerDay_9, ui_->PowerNight_9,
         ui_->PowerSet_9},
        {ui_->EnergyDay_10, ui_->EnergyNight_10, ui_->EnergyTotal_10, ui_->PowerDay_10, ui_->PowerNight_10,
         ui_->PowerSet_10},
        {ui_->EnergyDay_11, ui_->EnergyNight_11, ui_->EnergyTotal_11, ui_->PowerDay_11, ui_->PowerNight_11,
         ui_->PowerSet_11},
        {ui_->EnergyDay_12, ui_->EnergyNight_12, ui_->EnergyTotal_12, ui_->PowerDay_12, ui_->PowerNight_12,
         ui_->PowerSet_12},
        {ui_->EnergyDay_13, ui_->EnergyNight_13, ui_->EnergyTotal_13, ui_->PowerDay_13, ui_->PowerNight_13,
         ui_->PowerSet_13},
        {ui_->EnergyDay_14, ui_->EnergyNight_14, ui_->EnergyTotal_14, ui_->PowerDay_14, ui_->PowerNight_14,
         ui_->PowerSet_14},
        {ui_->EnergyDay_15, ui_->EnergyNight_15, ui_->EnergyTotal_15, ui_->PowerDay_15, ui_->PowerNight_15,
         ui_->PowerSet_15},
        {ui_->EnergyDay_16, ui_->EnergyNight_16, ui_->EnergyTotal_16, ui_->PowerDay_16, ui_->PowerNight_16,
         ui_->PowerSet_16},
        {ui_->EnergyDay_17, ui_->EnergyNight_17, ui_->EnergyTotal_17, ui_->PowerDay_17, ui_->PowerNight_17,
         ui_->PowerSet_17},
        {ui_->EnergyDay_18, ui_->EnergyNight_18, ui_->EnergyTotal_18, ui_->PowerDay_18, ui_->PowerNight_18,
         ui_->PowerSet_18},
        {ui_->EnergyDay_19, ui_->EnergyNight_19, ui_->EnergyTotal_19, ui_->PowerDay_19, ui_->PowerNight_19,
         ui_->PowerSet_19},
        {ui_->EnergyDay_20, ui_->EnergyNight_20, ui_->EnergyTotal_20, ui_->PowerDay_20, ui_->PowerNight_20,
         ui_->PowerSet_20},
        {ui_->EnergyDay_21, ui_->EnergyNight_21, ui_->EnergyTotal_21, ui_->PowerDay_21, ui_->PowerNight_21,
         ui_->PowerSet_21},
        {ui_->EnergyDay_22, ui_->EnergyNight_22, ui_->EnergyTotal_22, ui_->PowerDay_22, ui_->PowerNight_22,
         ui_->PowerSet_22},
        {ui_->EnergyDay_23, ui_->EnergyNight_23, ui_->EnergyTotal_23, ui_->PowerDay_23, ui_->PowerNight_23,
         ui_->PowerSet_23},
    }};
    // Indexed by row number like box_, as are the two unit label arrays that follow.
    typeOfResult_ = {ui_->TypeOfResult_0,  ui_->TypeOfResult_1,  ui_->TypeOfResult_2,  ui_->TypeOfResult_3,
                     ui_->TypeOfResult_4,  ui_->TypeOfResult_5,  ui_->TypeOfResult_6,  ui_->TypeOfResult_7,
                     ui_->TypeOfResult_8,  ui_->TypeOfResult_9,  ui_->TypeOfResult_10, ui_->TypeOfResult_11,
                     ui_->TypeOfResult_12, ui_->TypeOfResult_13, ui_->TypeOfResult_14, ui_->TypeOfResult_15,
                     ui_->TypeOfResult_16, ui_->TypeOfResult_17, ui_->TypeOfResult_18, ui_->TypeOfResult_19,
                     ui_->TypeOfResult_20, ui_->TypeOfResult_21, ui_->TypeOfResult_22, ui_->TypeOfResult_23};
    energySort_ = {ui_->EnergySort_0,  ui_->EnergySort_1,  ui_->EnergySort_2,  ui_->EnergySort_3,
                   ui_->EnergySort_4,  ui_->EnergySort_5,  ui_->EnergySort_6,  ui_->EnergySort_7,
                   ui_->EnergySort_8,  ui_->EnergySort_9,  ui_->EnergySort_10, ui_->EnergySort_11,
                   ui_->EnergySort_12, ui_->EnergySort_13, ui_->EnergySort_14, ui_->EnergySort_15,
                   ui_->EnergySort_16, ui_->EnergySort_17, ui_->EnergySort_18, ui_->EnergySort_19,
                   ui_->EnergySort_20, ui_->EnergySort_21, ui_->EnergySort_22, ui_->EnergySort_23};
    powerSort_ = {ui_->PowerSort_0,  ui_->PowerSort_1,  ui_->PowerSort_2,  ui_->PowerSort_3,
                  ui_->PowerSort_4,  ui_->PowerSort_5,  ui_->PowerSort_6,  ui_->PowerSort_7,
                  ui_->PowerSort_8,  ui_->PowerSort_9,  ui_->PowerSort_10, ui_->PowerSort_11,
                  ui_->PowerSort_12, ui_->PowerSort_13, ui_->PowerSort_14, ui_->PowerSort_15,
                  ui_->PowerSort_16, ui_->PowerSort_17, ui_->PowerSort_18, ui_->PowerSort_19,
                  ui_->PowerSort_20, ui_->PowerSort_21, ui_->PowerSort_22, ui_->PowerSort_23};
    {
        // Energies and powers of every result row, and the floor area they are per.
        NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
        // All 24 rows are registered, also the ones that stay hidden. The loop variable must be a
        // reference into kBoxes, because its address gives the column: &b - kBoxes.
        for (int row = 0; row <= 23; ++row)
            for (const char *const &b : kBoxes)
                boxes.number(box_[static_cast<std::size_t>(row)][static_cast<std::size_t>(&b - kBoxes)],
                             boxRange(b, -3.4e38, 3.4e38), std::string(b));
        boxes.number(ui_->totyta, boxRange("totyta", 0, 1e9, "m²"), "Atemp");
    }
    TranslateFormTexts(*this, ctx_.language);
    auto &u = *ui_;
    connect(u.Showalls, &QCheckBox::clicked, this, [this] { Showalls_Click(); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.SaveAs, &QPushButton::clicked, this, [this] { SaveAs_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    u.totyta->setText(QString::fromStdString(vb::CStr(ctx_.area, ctx_.services.numberFormat().decimalSign)));
    // Kept as text and taken from the box itself, so that readBack sees a change only when the
    // user has typed another area.
    shownArea_ = u.totyta->text();
    // SetRow shows again the rows that have a component. Rows 21 to 23 have none and stay hidden
    // from here on.
    for (int row = 1; row < 24; ++row)
        HideRow(row);
    // setChecked does not emit clicked, so Showalls_Click does not run here; view_ and the rows
    // are set directly below.
    u.Showalls->setChecked(false);
    view_ = 1;
    u.ok->setVisible(ctx_.okShown);
    PRI();
}

ChangeResultsForm::~ChangeResultsForm() = default;

void ChangeResultsForm::tell(const std::string &s) {
    besideBox([&] { ctx_.tell(s); });
}

// Takes over the result, its batch cell and the area only. The project, services and callbacks
// remain those the window was loaded with; the context holds references and so cannot be assigned
// as a whole.
void ChangeResultsForm::handOver(ChangeResultsContext context) {
    ctx_.result = context.result;
    ctx_.ForceT = context.ForceT;
    ctx_.ForceA = context.ForceA;
    ui_->totyta->setText(
        QString::fromStdString(vb::CStr(context.area, ctx_.services.numberFormat().decimalSign)));
    // Without this the new area would look like one the user typed, and readBack would write it to
    // the project.
    shownArea_ = ui_->totyta->text();
}

void ChangeResultsForm::HideRow(int row) {
    typeOfResult_[static_cast<std::size_t>(row)]->hide();
    energySort_[static_cast<std::size_t>(row)]->hide();
    powerSort_[static_cast<std::size_t>(row)]->hide();
    for (const char *const &b : kBoxes)
        box_[static_cast<std::size_t>(row)][static_cast<std::size_t>(&b - kBoxes)]->hide();
}

void ChangeResultsForm::SetRow(const ChangeResultsRow &r) {
    FysikalClass &f = ctx_.result->component(r.component);
    plat::Label *name = typeOfResult_[static_cast<std::size_t>(r.row)];
    name->setCaption(QString::fromUtf8(r.name));
    name->show();
    // The area comes from the box, not from the context, so an area just typed already counts at
    // the next switch to totals.
    const double a = NumValue(ui_->totyta->text().toStdString(), ctx_.services);
    const bool perM2 = view_ == 1;
    const std::string sign = ctx_.services.numberFormat().decimalSign;
    for (int k = 0; k < 6; ++k) {
        plat::TextBox *box = box_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)];
        box->show();
        const int i = kIndex[static_cast<std::size_t>(k % 3)];
        std::string s;
        if (k < 3)
            s = perM2 ? Stra(0, f.Ene(i), sign) : Stra(2, f.Ene(i) * a, sign);
        else
            s = perM2 ? Stra(1, f.Maxeff(i), sign) : Stra(3, f.Maxeff(i) * a, sign);
        box->setText(QString::fromStdString(s));
        // Read from the box rather than copied from s, so that readBack compares like with like
        // even if the box holds the text in another form.
        shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)] = box->text();
    }
    plat::Label *eu = energySort_[static_cast<std::size_t>(r.row)];
    plat::Label *pu = powerSort_[static_cast<std::size_t>(r.row)];
    eu->setCaption(perM2 ? "kWh/m2" : "MWh");
    pu->setCaption(perM2 ? "W/m2" : "kW");
    eu->show();
    pu->show();
}

// Refills every box from the stored figures, so a figure typed but not yet read back is replaced.
void ChangeResultsForm::PRI() {
    // The separators between the heat, electricity, cooling and building groups.
    for (int sep : {5, 13, 18})
        HideRow(sep);
    if (!ctx_.result)
        return; // nothing calculated yet: no rows
    for (const ChangeResultsRow &r : kChangeResultsRows)
        SetRow(r);
}

void ChangeResultsForm::Showalls_Click() {
    view_ = ui_->Showalls->isChecked() ? 2 : 1;
    PRI();
}

// Works in two passes, checking all changed boxes before storing any, so a refused figure leaves
// the result set untouched. Without a result both passes are empty and only the area can be
// written.
bool ChangeResultsForm::readBack() {
    // The boxes are stored without dividing by the area, so their text must be per m². A total
    // read here would be stored as if it were a figure per m².
    if (view_ != 1) {
        tell("välj först att visa per m2");
        return false;
    }
    // Every changed box must hold a number before anything is written.
    for (const ChangeResultsRow &r : kChangeResultsRows)
        for (int k = 0; k < 6 && ctx_.result; ++k) {
            const QString now = box_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)]->text();
            if (now != shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)] &&
                !WholeNumber(now.toStdString())) {
                tell(std::string(r.name) + ": " + now.toStdString() + " ?");
                return false;
            }
        }
    for (const ChangeResultsRow &r : kChangeResultsRows) {
        if (!ctx_.result)
            break;
        FysikalClass &f = ctx_.result->component(r.component);
        for (int k = 0; k < 6; ++k) {
            const QString now = box_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)]->text();
            QString &before = shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)];
            if (now == before)
                continue; // untouched: the stored figure keeps its full precision
            const double v = NumValue(now.toStdString(), ctx_.services);
            const int i = kIndex[static_cast<std::size_t>(k % 3)];
            // Undoes the factors of Stra: 85.5 typed as kWh/m2 is stored as 85500, while a power
            // of 45 W/m2 is stored as 45.
            if (k < 3)
                f.setEne(i, v * 1000);
            else
                f.setMaxeff(i, v);
            // The text now stands for the stored figure, so an OK after a "Save as" does not write
            // it a second time.
            before = now;
        }
    }
    if (ui_->totyta->text() != shownArea_) {
        const float area = static_cast<float>(NumValue(ui_->totyta->text().toStdString(), ctx_.services));
        ctx_.project.Qe_Totalyta = area;
        // One nonzero index is enough to name a batch cell; its own area then follows the
        // project's.
        if (ctx_.ForceT != 0 || ctx_.ForceA != 0)
            ctx_.project.Qe_BatchFiler(ctx_.ForceT, ctx_.ForceA).TotArea = area;
        shownArea_ = ui_->totyta->text();
    }
    return true;
}

// When readBack refuses, the window stays open with the typed text in place.
void ChangeResultsForm::ok_Click() {
    if (!readBack())
        return;
    Unload();
}

// The figures go into the result set before the save starts, and the window stays open afterwards.
void ChangeResultsForm::SaveAs_Click() {
    if (!readBack())
        return;
    besideBox([&] { ctx_.saveAs(); });
}

ChangeResultsForm &showChangeResults(ChangeResultsContext context) {
    // Bound before the context is moved from below. It refers to the windows' state and not to the
    // context, so it stays valid.
    plat::FormSlot<ChangeResultsForm> &slot = context.windows.changeResultsForm();
    if (slot.isLoaded())
        slot.form()->handOver(context);
    else
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

} // namespace qel
