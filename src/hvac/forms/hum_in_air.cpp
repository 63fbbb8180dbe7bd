/*
 * Calculates a cooling coil from six number boxes and shows the outcome as texts and as a diagram.
 * Each text change leads to RecalcAndDraw, which checks the boxes, fills result_ and then calls
 * draw. A mouse press in the diagram goes the other way: it is turned into temperature and
 * moisture, written into the two look-point boxes and calculated like typed input. Input that is
 * no number leaves the last picture standing, while input the calculation rejects clears it and
 * shows its error text.
 */
#include "hvac/forms/hum_in_air.h"

#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "hvac/moist_air.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "ui_hum_in_air.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// Bound on the size of a typed figure, far wider than the box ranges: 70 °C is red in its box but
// still reaches the calculation, 2000000 does not.
constexpr double kFarBeyondTheTables = 1e6;
} // namespace

HumInAir::HumInAir(const HumidityTable &hours, Services services, QWidget *owner)
    : plat::Form("HumInAir", owner), hours_(hours), services_(services) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::HumInAir>();
    ui_->setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const InputRange temperature = boxRange("temperature", -50, 50, "°C");
    boxes.number(ui_->ReturnAirPortion_Text, boxRange("ReturnAirPortion_Text", 0, 100, "%"), ui_->mängd);
    boxes.number(ui_->SetPointTemp_1_Text, temperature, ui_->Label2_0);
    boxes.number(ui_->SetPointTemp_2_Text, temperature, ui_->Label2_1);
    boxes.number(ui_->InletAirTemp_Text, temperature, ui_->Label8);
    boxes.number(ui_->LookPointTemp_Text, boxRange("LookPointTemp_Text", -60, 60, "°C"), ui_->Label5);
    boxes.number(ui_->LookPointFukt_Text, boxRange("LookPointFukt_Text", 0, 100, "g/kg"), ui_->Label6);
    for (plat::TextBox *box : {ui_->ReturnAirPortion_Text, ui_->SetPointTemp_1_Text, ui_->SetPointTemp_2_Text,
                               ui_->InletAirTemp_Text, ui_->LookPointTemp_Text, ui_->LookPointFukt_Text})
        connect(box, &QLineEdit::textChanged, this, [this] {
            // While a recalculation is running, a text change starts no second one inside it.
            if (!inRecalc_)
                RecalcAndDraw();
        });
    // Mouse presses go to the diagram widget and not to this window, so they are picked up in
    // eventFilter.
    ui_->Diagram->installEventFilter(this);
    connect(ui_->ok, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // Shows figures for the texts the boxes start with, before the user has typed anything.
    RecalcAndDraw();
}

HumInAir::~HumInAir() = default;

void HumInAir::RecalcAndDraw() {
    // A box without a number leaves the figures and the diagram of the last numbers; a temperature beyond
    // the tables is red and the calculation says so itself.
    for (const NumericBoxes::Entry &e : numericBoxes(*this).entries()) {
        // This check must stay ahead of inRecalc_ = true: a return after that line without
        // resetting the flag would stop later text changes from being handled.
        const auto v = WholeNumber(e.box->text().toStdString());
        if (!v || std::fabs(*v) > kFarBeyondTheTables)
            return;
    }
    inRecalc_ = true;
    auto number = [this](plat::TextBox *box) { return NumValue(box->text().toStdString(), services_); };
    HumidityCoilInput in;
    in.returnPortion = number(ui_->ReturnAirPortion_Text);
    in.coolantIn = number(ui_->SetPointTemp_1_Text);
    in.coolantOut = number(ui_->SetPointTemp_2_Text);
    in.supplyTemp = number(ui_->InletAirTemp_Text);
    in.lookTemp = number(ui_->LookPointTemp_Text);
    in.lookMoisture = number(ui_->LookPointFukt_Text);
    result_ = calculateHumidityCoil(in, hours_);
    const NumberFormat f = services_.numberFormat();
    const HumidityCoilResult &r = result_;
    // This branch has its own reset of inRecalc_ and its own refresh, because it leaves before
    // draw and the end of the method.
    if (!r.valid) {
        // Temperatures beyond the tables: say so instead of reading past them.
        ui_->Label4->setText(toQString(r.error));
        // These labels would otherwise still show the figures of the last valid input beside the
        // error.
        for (plat::Label *label : {ui_->Label_2, ui_->Label_3, ui_->Label_4, ui_->Label7})
            label->setText(QString());
        ui_->Diagram->canvas().cls();
        ui_->Diagram->refresh();
        inRecalc_ = false;
        return;
    }
    ui_->Label4->setText(toQString("Kvot är " + Format(r.latentRatio, "0.000", f)));
    // draw takes the coil's points from result_, so it has to follow the calculation; in supplies
    // the supply temperature, which is drawn as a level line.
    draw(in);
    ui_->Label_2->setText(toQString("Entalpi i punkten är " + Format(r.lookEnthalpy, "0.0", f) + " kJ/kg,C"));
    ui_->Label_3->setText(
        toQString("Fuktinnehåll färdigkyld är " + Format(r.cooledMoisture, "0.0", f) + " g/kg"));
    ui_->Label_4->setText(
        toQString("Entalpi färdigkyld är " + Format(r.cooledEnthalpy, "0.0", f) + " kJ/kg,C"));
    // The percent format multiplies by 100, so lookLoad is a fraction: 0.5 is shown as 50 percent.
    ui_->Label7->setText(toQString("Detta klimat förekommer " + std::to_string(r.lookHours) + " timmar " +
                                   std::to_string(r.lookHoursOrWorse) +
                                   " timmar med detta eller värre, effekt utnyttgas till " +
                                   Format(r.lookLoad, "0.0%", f)));
    inRecalc_ = false;
}

void HumInAir::draw(const HumidityCoilInput &in) {
    auto *box = ui_->Diagram;
    Canvas &c = box->canvas();
    const HumidityCoilResult &r = result_;
    c.cls();
    // Left, top, right, bottom: x runs over moisture from -1 to 31 and y over temperature from -1
    // at the bottom to 50 at the top. The extra unit leaves room for the tick marks.
    c.scale(-1, 50, 31, -1);
    // Without climate hours the division below would be by zero, so the cells are left unshaded.
    if (r.maxDiagramHours > 0) {
        for (int t = 0; t <= 49; ++t)
            for (int x = 0; x <= 29; ++x) {
                // The more hours, the darker: 0 hours give 255, white, and maxDiagramHours gives
                // 105. A quarter of it gives 217.5, which rounds to the even 218.
                const int g =
                    static_cast<int>(vb::roundHalfEven(255 - 150.0 * hours_[t][x] / r.maxDiagramHours));
                c.box(x, t, x + 1, t + 1, true, rgbColor(g, g, g));
            }
    }
    // The grid comes after the shading, which would otherwise paint over it.
    const RgbColor grid = rgbColor(224, 224, 224);
    for (int t = 0; t <= 50; ++t)
        c.line(0, t, 30, t, grid);
    for (int x = 0; x <= 30; ++x)
        c.line(x, 0, x, 50, grid);
    c.line(0, 0, 30, 0);
    c.line(0, 0, 0, 50);
    for (int x = 0; x <= 30; ++x)
        c.line(x, 0, x, -0.2);
    for (int t = 0; t <= 50; ++t)
        c.line(0, t, -0.2, t);
    c.line(0, in.supplyTemp, 30, in.supplyTemp);
    // The saturation curve in one-degree pieces; the first runs from 4 to 5 and the last from 29
    // to 30.
    for (int t = 5; t <= 30; ++t)
        c.line(saturationMoistureGramsExact(t - 1), t - 1, saturationMoistureGramsExact(t), t);
    c.line(r.coilMoisture, r.coolantMean, r.supplyMoisture, in.supplyTemp);
    const RgbColor red = rgbColor(255, 0, 0);
    c.setFillColor(red);
    c.setFillStyle(FillStyle::Solid);
    c.circle(r.coilMoisture, r.coolantMean, 0.1, true, red);
    c.circle(r.supplyMoisture, in.supplyTemp, 0.1, true, red);
    c.circle(r.lookX, r.lookT, 0.1, true, red);
    c.circle(r.lookCoilMoisture, r.lookCoilTemp, 0.1, true, red);
    // If the coil point is drier than the look point, the line slants between them, as from 6 to 8
    // g/kg. If not, no moisture is taken out and the line goes straight down or up at lookX.
    if (r.lookCoilMoisture < r.lookX)
        c.line(r.lookCoilMoisture, r.lookCoilTemp, r.lookX, r.lookT);
    else
        c.line(r.lookX, r.lookCoilTemp, r.lookX, r.lookT);
    box->refresh();
}

// Each setText that changes a box already recalculates, the first one with the old moisture. The
// last call covers a press that leaves both texts as they were. Values are rounded to one decimal,
// so 12.34 becomes 12.3.
void HumInAir::Diagram_MouseDown(double x, double y) {
    const NumberFormat f = services_.numberFormat();
    ui_->LookPointTemp_Text->setText(toQString(Format(y, "0.0", f)));
    ui_->LookPointFukt_Text->setText(toQString(Format(x, "0.0", f)));
    RecalcAndDraw();
}

bool HumInAir::eventFilter(QObject *watched, QEvent *event) {
    auto *box = ui_->Diagram;
    if (box && watched == box && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        Canvas &c = box->canvas();
        // The canvas converts pixels with its current scale, so the result is in the units that
        // draw set.
        Diagram_MouseDown(c.fromPixelX(mouse->position().x()), c.fromPixelY(mouse->position().y()));
        return true;
    }
    return plat::Form::eventFilter(watched, event);
}

HumInAir &showHumInAir(QPointer<HumInAir> &window, const HumidityTable &hours, Services services,
                       QWidget *owner) {
    // For a window that is still open, hours, services and owner are not used; it keeps those it
    // was made with.
    if (!window) {
        // Each opening starts from the default texts.
        window = new HumInAir(hours, services, owner);
        // Closing deletes the window, which empties the QPointer, so the next call makes a new
        // one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

} // namespace qel
