/*
 * Shows the solar gains of four facades for a chosen temperature, split by compass direction into
 * direct and diffuse parts, beside the building's areas and ratios. The areas and ratios are
 * written once in the constructor. Inp_Change works out the rest, and edits of the building's
 * angle or the ground's reflection store the new value in the project, report it through
 * sources_.changed() and then run Inp_Change again. opened_ holds back those reports while the
 * constructor fills the boxes.
 */
#include "climate/forms/show_sun.h"

#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/number_locale.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "ui_show_sun.h"

#include <QKeyEvent>

#include <array>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// Gain boxes by compass direction j and facade f.
constexpr std::array<std::array<int, 4>, 4> kDirectBox{
    {{15, 16, 17, 18}, {23, 24, 25, 26}, {47, 48, 49, 50}, {55, 56, 57, 58}}};
// Rows are directions and columns facades, as in the direct table. The numbers jump from 28 to 45
// because boxes 29 to 44 hold areas and ratios; together the two tables use 15 to 28 and 45 to 62
// once each.
constexpr std::array<std::array<int, 4>, 4> kDiffuseBox{
    {{19, 20, 21, 22}, {27, 28, 45, 46}, {51, 52, 53, 54}, {59, 60, 61, 62}}};

// Built afresh from the project at each call, so the caller works with the current areas and
// factors.
sunview::Facades facadesOf(const Project &p) {
    sunview::Facades f;
    f.floorArea = p.Qe_Totalyta;
    for (int i = 0; i < 4; ++i) {
        f.windowArea[static_cast<size_t>(i)] = p.Qe_Window(i, 0);
        f.solarFactor[static_cast<size_t>(i)] = p.Qe_Window(i, 1);
        f.glassShare[static_cast<size_t>(i)] = p.Qe_Window(i, 3);
        f.facadeArea[static_cast<size_t>(i)] = p.Qe_Wall(i, 0);
    }
    return f;
}

} // namespace

ShowSun::ShowSun(State &, Project &project, ClimateHost &host, const Language &language,
                 const Services &services, Sources sources)
    : Form("show_sun"), p_(project), host_(host), language_(language), services_(services),
      sources_(std::move(sources)) {
    ui_ = std::make_unique<Ui::ShowSun>();
    ui_->setupUi(this);
    adoptControls();
    // A box's position here is the index that setSol and sol use, so the order must follow the box
    // numbers, ending with 70 and 71.
    Sol_ = {QEL_TEN(ui_->Sol_),  QEL_TEN(ui_->Sol_1), QEL_TEN(ui_->Sol_2),
            QEL_TEN(ui_->Sol_3), QEL_TEN(ui_->Sol_4), QEL_TEN(ui_->Sol_5),
            QEL_TEN(ui_->Sol_6), ui_->Sol_70,         ui_->Sol_71};
    // The gains are figures shown; the temperature only chooses what is shown (red beyond the classes,
    // which then show 0 °C); the angle and the reflection are the project's and are kept while red.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (plat::TextBox *sol : Sol_)
        boxes.words(sol);
    boxes.number(ui_->Inp_0, boxRange("Inp", -50, 50, "°C"), ui_->Text_29);
    boxes.number(ui_->Inpa, "Omgivning.ByggnadsVinkel", ui_->Text_28);
    boxes.number(ui_->Inpb, "Kv_MarkReflektion", ui_->Text_30);
    connect(ui_->Inp_0, &QLineEdit::textChanged, this, [this] { Inp_Change(); });
    // textEdited reacts to typing alone, so the angle set by the constructor does not run
    // Inpa_KeyUp; the other two boxes use textChanged and also react to setText.
    connect(ui_->Inpa, &QLineEdit::textEdited, this, [this] { Inpa_KeyUp(); });
    connect(ui_->Inpb, &QLineEdit::textChanged, this, [this] { Inpb_Change(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Unload(); });
    TranslateFormTexts(*this, language_);

    ui_->Inpa->setText(toQString(single(p_.Omgivning.ByggnadsVinkel)));
    // This can run Inpb_Change, which stores the value read back from the text. As opened_ is
    // still false, a difference from that round trip is not reported as a change to the project.
    ui_->Inpb->setText(toQString(single(p_.Kv_MarkReflektion)));

    const sunview::Facades f = facadesOf(p_);
    const sunview::Ratios r = sunview::areaRatios(f);
    // A ratio that could not be formed is shown as a dash.
    auto ratio = [this](const std::optional<double> &v) { return v ? single(*v) : std::string("-"); };
    setSol(0, single(f.floorArea));
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        // Four blocks of four boxes, one box per facade: facade 0 fills 29, 33, 37 and 41, facade
        // 3 fills 32, 36, 40 and 44.
        setSol(29 + i, single(f.windowArea[k]));
        setSol(33 + i, single(f.facadeArea[k]));
        setSol(37 + i, ratio(r.windowToFacade[k]));
        setSol(41 + i, ratio(r.windowToFloor[k]));
    }
    setSol(13, ratio(r.totalToFloor));
    setSol(14, ratio(r.totalToFacade));
    for (int i = 1; i <= 4; ++i)
        setSol(67 + i, single(p_.SunPositions(i)));
    // Setting the temperature runs Inp_Change, which fills the gains for the first time; opened_
    // follows it so that this stays part of the opening.
    ui_->Inp_0->setText("50");
    opened_ = true;
}

ShowSun::~ShowSun() = default;

std::string ShowSun::single(double v) const {
    // Narrowed to float first, so these figures carry single precision; the sums in Inp_Change
    // skip this step and are written as doubles.
    return vb::CStr(static_cast<float>(v), services_.numberFormat().decimalSign);
}

std::string ShowSun::sol(int index) const {
    return Sol_.at(static_cast<size_t>(index))->text().toStdString();
}

void ShowSun::setSol(int index, const std::string &text) {
    Sol_.at(static_cast<size_t>(index))->setText(toQString(text));
}

// Takes the angle and the reflection from the project rather than from their boxes, so the
// handlers must store a new value before calling this.
void ShowSun::Inp_Change() {
    auto *entry = ui_->Inp_0;
    std::string text = entry->text().toStdString();
    // While the entry is empty, the figures of the last temperature stay.
    if (text.empty())
        return;
    if (text == ".") {
        entry->setText("0.");
        return; // the completed entry runs the handling again
    }
    const int k = sunview::temperatureClassOfEntry(NumValue(text, services_));
    // Temperature classes are half degrees: class -15 stands for -7.5 °C.
    const float t = static_cast<float>(k) / 2.0f;
    ui_->Text_29->setCaption(toQString(language_.Strings(1322) + single(t) + " °C"));

    float angle = 0;
    const sunview::ShareTable share = sources_.shares(p_.Omgivning.ByggnadsVinkel, angle);
    // shares() hands an angle back through its second argument and the project takes it over, so a
    // refresh of the figures can also write to the project.
    p_.Omgivning.ByggnadsVinkel = angle;
    const sunview::Facades f = facadesOf(p_);
    for (int i = 0; i < 4; ++i)
        setSol(1 + i, single(std::floor(f.solarFactor[static_cast<size_t>(i)] * 100.0) / 100.0));

    std::array<float, 4> direct{};
    std::array<float, 4> diffuse{};
    for (int j = 1; j <= 4; ++j) {
        const auto k2 = static_cast<size_t>(j - 1);
        // Directions count from 1 here; the second argument picks direct (1) or diffuse (2)
        // radiation.
        const float d = sources_.radiation(j, 1, t);
        const float fd = sources_.radiation(j, 2, t);
        direct[k2] = d;
        // The ground reflects both parts, and what it reflects is added to the diffuse one: direct
        // 100, diffuse 40 and reflection 0.2 give 40 + 140 * 0.2 = 68.
        diffuse[k2] = fd + (fd + d) * p_.Kv_MarkReflektion;
        // Only the shown text is cut; the gain matrix below gets the full values.
        setSol(4 + j, single(sunview::cut(direct[k2], 3)));
        setSol(8 + j, single(sunview::cut(diffuse[k2], 3)));
    }

    const auto m = sunview::gainMatrix(f, share, direct, diffuse);
    if (!m) {
        // Without a floor area there is no gain per m² floor: the matrix keeps its figures.
        host_.message(language_.Strings(3004) + "\n" + "Division by zero", ClimateIcon::Exclamation,
                      language_.Strings(587));
        // Leaves before the sums as well, so they still agree with the matrix on show.
        return;
    }
    for (size_t j = 0; j < 4; ++j)
        for (size_t fc = 0; fc < 4; ++fc) {
            setSol(kDirectBox[j][fc], single(m->direct[j][fc]));
            setSol(kDiffuseBox[j][fc], single(m->diffuse[j][fc]));
        }
    // The sums read the shown figures back, so they agree with what is shown.
    double total = 0;
    for (size_t fc = 0; fc < 4; ++fc) {
        // One facade's sum over all directions, direct and diffuse: facade 0 adds boxes 15, 19,
        // 23, 27, 47, 51, 55 and 59 and goes to box 63.
        double row = 0;
        for (size_t j = 0; j < 4; ++j)
            row += NumValue(sol(kDirectBox[j][fc]), services_) + NumValue(sol(kDiffuseBox[j][fc]), services_);
        setSol(63 + static_cast<int>(fc), vb::CStr(row, services_.numberFormat().decimalSign));
        total += NumValue(sol(63 + static_cast<int>(fc)), services_);
    }
    setSol(67, vb::CStr(total, services_.numberFormat().decimalSign));
}

void ShowSun::Inpa_KeyUp() {
    const auto v = readLocaleNumber(ui_->Inpa->text().toStdString(), services_.numberFormat());
    // The check is made on the float because the project stores one: 1e39 is a finite double but
    // becomes infinite as a float.
    if (!v || !std::isfinite(static_cast<float>(*v))) {
        host_.message(language_.Strings(3005), ClimateIcon::Exclamation, language_.Strings(3006));
        return;
    }
    if (!numericBoxes(*this).value(ui_->Inpa))
        return; // beyond a turn: red, and the building keeps its angle
    const float angle = static_cast<float>(*v);
    // Compared before storing, so retyping the same angle does not report a change. The new value
    // is in the project before changed() runs, and the figures are refreshed in either case.
    const bool differs = p_.Omgivning.ByggnadsVinkel != angle;
    p_.Omgivning.ByggnadsVinkel = angle;
    if (differs && opened_)
        sources_.changed();
    Inp_Change();
}

void ShowSun::Inpb_Change() {
    const std::optional<double> typed = numericBoxes(*this).value(ui_->Inpb);
    if (!typed)
        return; // red, and the ground keeps its reflection
    const float r = static_cast<float>(*typed);
    const bool differs = p_.Kv_MarkReflektion != r;
    p_.Kv_MarkReflektion = r;
    if (differs && opened_)
        sources_.changed();
    Inp_Change();
}

ShowSun &showShowSun(ClimateWindowsState &windows, Project &project, ClimateHost &host,
                     const Language &language, const Services &services, ShowSun::Sources sources) {
    return plat::showInFrontModal(
        windows.showSun().load(project, host, language, services, std::move(sources)));
}

} // namespace qel
