#include "hvac/forms/aktivnattkyla_form.h"

#include "common/canvas.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_aktivnattkyla_form.h"

#include <QButtonGroup>

#include <array>

namespace qel {

using plat::toQString;

namespace {

// The sketch's segments, numbered as the parameters' rules name them: supply-air temperature (upwards)
// against outdoor temperature (to the right), in a 100 × 100 box. Segments 1 to 4, 6 and 12 are the
// axes and the outdoor limits and always show.
struct Segment {
    double x1, y1, x2, y2;
};
constexpr std::array<Segment, 26> kSketch{{
    {0, 0, 0, 0},     // unused
    {10, 90, 95, 90}, // 1 outdoor axis
    {10, 90, 10, 5},  // 2 supply-air axis
    {91, 87, 95, 90}, // 3 arrow
    {7, 9, 10, 5},    // 4 arrow
    {25, 60, 45, 60}, // 5 lowest supply air, outdoor limit below it
    {25, 92, 25, 86}, // 6 lowest outdoor temperature
    {25, 60, 45, 60}, // 7 lowest supply air, limits equal
    {45, 60, 60, 45}, // 8 following the outdoor air
    {25, 60, 25, 86}, // 9 from the outdoor limit
    {60, 30, 80, 30}, // 10 highest supply air with the chiller
    {80, 30, 80, 86}, // 11 to the highest outdoor temperature
    {80, 92, 80, 86}, // 12 highest outdoor temperature
    {25, 45, 60, 45}, // 13 from the outdoor limit, limits equal or outdoor above
    {25, 60, 25, 45}, // 14
    {45, 60, 45, 86}, // 15
    {60, 45, 60, 30}, // 16
    {60, 45, 80, 45}, // 17 highest supply air above the outdoor limit
    {25, 45, 25, 86}, // 18
    {60, 45, 60, 86}, // 19
    {80, 45, 80, 86}, // 20
    {60, 45, 80, 45}, // 21
    {25, 60, 60, 45}, // 22
    {10, 60, 25, 60}, // 23 never shown
    {60, 30, 60, 86}, // 24
    {80, 45, 95, 45}, // 25
}};

} // namespace

AktivnattkylaWindow::AktivnattkylaWindow(NightCoolingParameters &params,
                                         const NightCoolingSystemValues &system, const Services &services,
                                         const Language &language, WindowDesktop &desktop,
                                         NightCoolingAccepted accepted, QWidget *editor)
    // Not a child of the editor: disabling the editor would disable it too.
    : plat::Form("AktivnattkylaForm"), params_(params), accepted_(accepted), editor_(editor) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    ui_ = std::make_unique<Ui::AktivnattkylaForm>();
    ui_->setupUi(this);
    adoptControls();
    IndoorTempStartSet_ = {ui_->IndoorTempStartSet_0, ui_->IndoorTempStartSet_1, ui_->IndoorTempStartSet_2,
                           ui_->IndoorTempStartSet_3, ui_->IndoorTempStartSet_4, ui_->IndoorTempStartSet_5};
    Lowtempaction_ = {ui_->Lowtempaction_0, ui_->Lowtempaction_1};
    // At its designed size, 11055 x 6270 twips, centred on the main window when there is one.
    centreOnMainWindow(desktop.forms(), *this);
    TranslateFormTexts(*this, language);
    setFixedSize(size());
    ui_->Sketch->setBlankWhite(true);
    // Two option groups on one surface.
    start_ = new QButtonGroup(this);
    for (int i = 0; i <= 5; ++i)
        start_->addButton(IndoorTempStartSet_.at(static_cast<size_t>(i)), i);
    action_ = new QButtonGroup(this);
    for (int i = 0; i <= 1; ++i)
        action_->addButton(Lowtempaction_.at(static_cast<size_t>(i)), i);

    NumericBoxes &boxes = numericBoxes(*this, services);
    const InputRange outdoor = boxRange("outdoor", -60, 60, "°C");
    boxes.number(ui_->MaxTempUte, outdoor, ui_->Label4);
    boxes.number(ui_->MinTempUte, outdoor, ui_->Label3);
    // "-999" where the climate system's value is used.
    InputRange indoor = boxRange("indoor", -60, 100, "°C");
    indoor.unset = -999;
    InputRange supplyAir = boxRange("supplyAir", -50, 60, "°C");
    supplyAir.unset = -999;
    boxes.number(ui_->IndoorTempStart, indoor, "IndoorTempStart");
    boxes.number(ui_->IndoorTempMin, indoor, "IndoorTempMin");
    boxes.number(ui_->MinInAirTemp, supplyAir, ui_->Label5);
    boxes.number(ui_->MaxInAirTemp, supplyAir, ui_->Label6);
    // Loading: the boxes are filled before the check boxes are handled (inside the model).
    model_.emplace(params_, system, services);
    showControls();
    if (editor_)
        editor_->setEnabled(false);
    connect(this, &plat::Form::unloaded, this, [this] {
        if (editor_)
            editor_->setEnabled(true);
    });

    connect(start_, &QButtonGroup::idClicked, this, [this](int i) {
        handle([i](NightCoolingDialog &m) { m.clickStartMode(static_cast<std::int16_t>(i)); });
    });
    auto onCheck = [this](plat::CheckBox *b, void (NightCoolingDialog::*click)(std::int16_t)) {
        connect(b, &QCheckBox::clicked, this, [this, b, click] {
            const auto v = static_cast<std::int16_t>(b->Value());
            handle([&](NightCoolingDialog &m) { (m.*click)(v); });
        });
    };
    onCheck(ui_->IndoorTempMinSet, &NightCoolingDialog::indoorMinMouseUp);
    onCheck(ui_->MinInAirTempSet, &NightCoolingDialog::minInAirMouseUp);
    onCheck(ui_->MaxInAirTempSet, &NightCoolingDialog::maxInAirMouseUp);
    onCheck(ui_->UseCoolingset, &NightCoolingDialog::useCoolingMouseUp);
    auto onLeave = [this](plat::TextBox *box, void (NightCoolingDialog::*left)()) {
        connect(box, &QLineEdit::editingFinished, this,
                [this, left] { handle([&](NightCoolingDialog &m) { (m.*left)(); }); });
    };
    onLeave(ui_->MaxInAirTemp, &NightCoolingDialog::maxInAirLostFocus);
    onLeave(ui_->MinInAirTemp, &NightCoolingDialog::minInAirLostFocus);
    onLeave(ui_->MaxTempUte, &NightCoolingDialog::maxTempUteLostFocus);
    onLeave(ui_->MinTempUte, &NightCoolingDialog::minTempUteLostFocus);
    auto onChange = [this](plat::TextBox *box, void (NightCoolingDialog::*update)()) {
        connect(box, &QLineEdit::textChanged, this,
                [this, update] { handle([&](NightCoolingDialog &m) { (m.*update)(); }); });
    };
    onChange(ui_->MaxInAirTemp, &NightCoolingDialog::updateHighSketch);
    onChange(ui_->MaxTempUte, &NightCoolingDialog::updateHighSketch);
    onChange(ui_->MinInAirTemp, &NightCoolingDialog::updateLowSketch);
    onChange(ui_->MinTempUte, &NightCoolingDialog::updateLowSketch);
    connect(action_, &QButtonGroup::idClicked, this, [this](int) { handle([](NightCoolingDialog &) {}); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

AktivnattkylaWindow::~AktivnattkylaWindow() {
    // The form announces its unload only after this window's members are gone.
    disconnect(this, &plat::Form::unloaded, this, nullptr);
    if (editor_)
        editor_->setEnabled(true);
}

void AktivnattkylaWindow::readControls() {
    NightCoolingForm &f = model_->form;
    f.startMode = static_cast<std::int16_t>(start_->checkedId());
    f.IndoorTempStart = ui_->IndoorTempStart->text().toStdString();
    f.IndoorTempMinSet = static_cast<std::int16_t>(ui_->IndoorTempMinSet->Value());
    f.IndoorTempMin = ui_->IndoorTempMin->text().toStdString();
    f.MinInAirTempSet = static_cast<std::int16_t>(ui_->MinInAirTempSet->Value());
    f.MaxInAirTempSet = static_cast<std::int16_t>(ui_->MaxInAirTempSet->Value());
    f.MinInAirTemp = ui_->MinInAirTemp->text().toStdString();
    f.MaxInAirTemp = ui_->MaxInAirTemp->text().toStdString();
    f.MinTempUte = ui_->MinTempUte->text().toStdString();
    f.MaxTempUte = ui_->MaxTempUte->text().toStdString();
    f.UseCoolingset = static_cast<std::int16_t>(ui_->UseCoolingset->Value());
    f.Lowtempaction = static_cast<std::int16_t>(action_->checkedId() == 1 ? 1 : 0);
}

void AktivnattkylaWindow::showControls() {
    filling_ = true;
    const NightCoolingForm &f = model_->form;
    if (f.startMode >= 0 && f.startMode <= 5)
        IndoorTempStartSet_.at(static_cast<size_t>(f.startMode))->setValue(true);
    auto text = [this](plat::TextBox *box, const std::string &value, bool editable) {
        auto *b = box;
        if (b->text().toStdString() != value)
            b->setText(toQString(value));
        b->setReadOnly(!editable);
        // A box the window fills itself shows the climate system's value as it stands (999: no upper
        // limit); it is not the user's to type in, nor for OK to ask.
        b->setEnabled(editable);
    };
    text(ui_->IndoorTempStart, f.IndoorTempStart, f.IndoorTempStartEditable);
    text(ui_->IndoorTempMin, f.IndoorTempMin, f.IndoorTempMinEditable);
    text(ui_->MinInAirTemp, f.MinInAirTemp, f.MinInAirTempEditable);
    text(ui_->MaxInAirTemp, f.MaxInAirTemp, f.MaxInAirTempEditable);
    text(ui_->MinTempUte, f.MinTempUte, true);
    text(ui_->MaxTempUte, f.MaxTempUte, true);
    ui_->IndoorTempMinSet->setValue(f.IndoorTempMinSet);
    ui_->MinInAirTempSet->setValue(f.MinInAirTempSet);
    ui_->MaxInAirTempSet->setValue(f.MaxInAirTempSet);
    ui_->UseCoolingset->setValue(f.UseCoolingset);
    for (QWidget *c : std::initializer_list<QWidget *>{ui_->MaxInAirTemp, ui_->MaxInAirTempSet, ui_->Label6})
        c->setVisible(f.MaxInAirVisible);
    Lowtempaction_.at(static_cast<size_t>(f.Lowtempaction == 1 ? 1 : 0))->setValue(true);
    drawSketch();
    filling_ = false;
}

void AktivnattkylaWindow::drawSketch() {
    auto *box = ui_->Sketch;
    Canvas &c = box->canvas();
    c.cls();
    c.scale(0, 0, 100, 100);
    c.setDrawWidth(2);
    for (int n = 1; n <= 25; ++n) {
        const bool fixed = n <= 4 || n == 6 || n == 12;
        if (!fixed && !model_->form.sketchShown.count(n))
            continue;
        const Segment &s = kSketch[static_cast<size_t>(n)];
        c.line(s.x1, s.y1, s.x2, s.y2, fixed ? kBlack : rgbColor(0, 0, 255));
    }
    box->refresh();
}

void AktivnattkylaWindow::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    readControls();
    const bool changed = model_->accept(params_);
    accepted_(changed);
    Unload();
}

AktivnattkylaWindow &showAktivnattkylaForm(QPointer<AktivnattkylaWindow> &window,
                                           NightCoolingParameters &params,
                                           const NightCoolingSystemValues &system, const Services &services,
                                           const Language &language, WindowDesktop &desktop,
                                           NightCoolingAccepted accepted, QWidget *editor) {
    // Each opening reads the project's parameters afresh.
    return showAfresh(
        window, new AktivnattkylaWindow(params, system, services, language, desktop, std::move(accepted), editor));
}

} // namespace qel
