/*
 * Runs a heat-pump operation test in a window: the boxes' texts are copied into test_, worked out
 * there and written back, and the temperatures reported by TempIncrease are drawn as curves on the
 * graph. Handlers that recalculate go through afterChange, because a run pumps the event loop and
 * can be interrupted by them. Such a change sets Running to 0 and waits in pending_ until
 * RunDynamicTest has left its loop. A box's position in powerneed_ or energyneed_ is also its
 * index in test_, so readInputs belongs before a calculation and showBoxes after it.
 */
#include "heatsupply/forms/heat_pump_test_form.h"

#include "common/canvas.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "ui_heat_pump_test_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

RgbColor canvasColour(const QColor &c) {
    return rgbColor(c.red(), c.green(), c.blue());
}

} // namespace

// The order matters: colours_ must be filled before build paints the colour labels with them, and
// message must be set before radVentSwitched and RunDynamicTest, which can both report through it.
HeatPumpTestForm::HeatPumpTestForm(const PrimärEnergiUnits &unit, const HeatRunInputs &in,
                                   const HeatPumpTestDemand &demand, const Services &services,
                                   QWidget *parent)
    : plat::Form("HeatPumpTest", parent), ui_(std::make_unique<Ui::HeatPumpTest>()),
      in_(std::make_unique<HeatRunInputs>(in)), demand_(demand), services_(services),
      test_(std::make_unique<HeatPumpOperationTest>(unit, services_)) {
    message = [this](const std::string &text) { services_.tell(text); };
    colours_ = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128)};
    build();
    showBoxes();
    // The unit's own way of serving radiators and ventilation decides the switch.
    filling_ = true;
    // Only 12 ticks the switch. With any other value the box stays clear, and radVentSwitched then
    // writes 0 into the tested pump's Connect.
    radVent_->setChecked(test_->PumpUnderTest().Connect == 12);
    filling_ = false;
    radVentSwitched();
    // Setting the index from code does not emit activated, so the first run has to be started by
    // the explicit call that follows.
    displaytype_->setCurrentIndex(0);
    RunDynamicTest();
}

// Defaulted here, where the generated ui header has made Ui::HeatPumpTest complete; unique_ptr
// needs the complete type to delete it.
HeatPumpTestForm::~HeatPumpTestForm() = default;

void HeatPumpTestForm::build() {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    radVent_ = ui_->RadVent;
    temp_ = ui_->Temp;
    kompressor_ = ui_->Kompressoreffekt;
    deadTime_ = ui_->DeadTime;
    deTemp_ = ui_->DeTemp;
    autos_ = ui_->Autos;
    graf_ = ui_->Graf;
    displaytype_ = ui_->Displaytype;
    temp_->setText(toQString(test_->Temp));
    kompressor_->setText(toQString(test_->Kompressoreffekt));
    deadTime_->setText(toQString(test_->DeadTime));
    deTemp_->setText(toQString(test_->DeTemp));
    // The order of this list is the index into test_->Powerneed, and the fixed positions used
    // elsewhere, such as 23 to 30 in showBoxes, count on it.
    powerneed_ = {
        ui_->Powerneed_0,  ui_->Powerneed_1,  ui_->Powerneed_2,  ui_->Powerneed_3,  ui_->Powerneed_4,
        ui_->Powerneed_5,  ui_->Powerneed_6,  ui_->Powerneed_7,  ui_->Powerneed_8,  ui_->Powerneed_9,
        ui_->Powerneed_10, ui_->Powerneed_11, ui_->Powerneed_12, ui_->Powerneed_13, ui_->Powerneed_14,
        ui_->Powerneed_15, ui_->Powerneed_16, ui_->Powerneed_17, ui_->Powerneed_18, ui_->Powerneed_19,
        ui_->Powerneed_20, ui_->Powerneed_21, ui_->Powerneed_22, ui_->Powerneed_23, ui_->Powerneed_24,
        ui_->Powerneed_25, ui_->Powerneed_26, ui_->Powerneed_27, ui_->Powerneed_28, ui_->Powerneed_29,
        ui_->Powerneed_30, ui_->Powerneed_31, ui_->Powerneed_32, ui_->Powerneed_33, ui_->Powerneed_34,
        ui_->Powerneed_35, ui_->Powerneed_36, ui_->Powerneed_37, ui_->Powerneed_38, ui_->Powerneed_39,
        ui_->Powerneed_40, ui_->Powerneed_41, ui_->Powerneed_42, ui_->Powerneed_43, ui_->Powerneed_44};
    energyneed_ = {
        ui_->Energyneed_0,  ui_->Energyneed_1,  ui_->Energyneed_2,  ui_->Energyneed_3,  ui_->Energyneed_4,
        ui_->Energyneed_5,  ui_->Energyneed_6,  ui_->Energyneed_7,  ui_->Energyneed_8,  ui_->Energyneed_9,
        ui_->Energyneed_10, ui_->Energyneed_11, ui_->Energyneed_12, ui_->Energyneed_13, ui_->Energyneed_14,
        ui_->Energyneed_15, ui_->Energyneed_16, ui_->Energyneed_17, ui_->Energyneed_18, ui_->Energyneed_19,
        ui_->Energyneed_20, ui_->Energyneed_21, ui_->Energyneed_22, ui_->Energyneed_23, ui_->Energyneed_24,
        ui_->Energyneed_25, ui_->Energyneed_26, ui_->Energyneed_27, ui_->Energyneed_28, ui_->Energyneed_29,
        ui_->Energyneed_30, ui_->Energyneed_31, ui_->Energyneed_32, ui_->Energyneed_33, ui_->Energyneed_34,
        ui_->Energyneed_35, ui_->Energyneed_36, ui_->Energyneed_37, ui_->Energyneed_38, ui_->Energyneed_39,
        ui_->Energyneed_40, ui_->Energyneed_41, ui_->Energyneed_42, ui_->Energyneed_43, ui_->Energyneed_44,
        ui_->Energyneed_45, ui_->Energyneed_46, ui_->Energyneed_47, ui_->Energyneed_48, ui_->Energyneed_49,
        ui_->Energyneed_50, ui_->Energyneed_51, ui_->Energyneed_52, ui_->Energyneed_53};
    label2_ = {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3, ui_->Label2_4, ui_->Label2_5,
               ui_->Label2_6, ui_->Label2_7, ui_->Label2_8, ui_->Label2_9}; // the form has Label2 0..9; the
                                                                            // others stay empty
    draw_ = {ui_->Draw_0, ui_->Draw_1, ui_->Draw_2, ui_->Draw_3, ui_->Draw_4, ui_->Draw_5};
    colorch_ = {ui_->Colorch_0, ui_->Colorch_1, ui_->Colorch_2,
                ui_->Colorch_3, ui_->Colorch_4, ui_->Colorch_5};
    // draw_, colorch_ and colours_ share the index k, which also encodes the curve: service k % 3
    // + 1 and day part k / 3 + 1. Ticking a curve only shows or hides its result boxes; the curve
    // itself is drawn at the next run.
    for (size_t k = 0; k < draw_.size(); ++k) {
        QPalette pal = colorch_[k]->palette();
        pal.setColor(QPalette::Window, colours_[k]);
        colorch_[k]->setPalette(pal);
        colorch_[k]->installEventFilter(this);
        connect(draw_[k], &QCheckBox::clicked, this, [this] { seviwvv(); });
    }
    graf_->installEventFilter(this);
    QPushButton *calc = ui_->Calc, *stopp = ui_->Stopp, *cancel = ui_->Cancel;

    connect(calc, &QPushButton::clicked, this, [this] { afterChange([this] { calcPowerneed(true); }); });
    // Ends the run without queuing any work, so nothing restarts afterwards, unlike a change that
    // goes through afterChange.
    connect(stopp, &QPushButton::clicked, this, [this] { Running = 0; });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(radVent_, &QCheckBox::clicked, this, [this] { afterChange([this] { radVentSwitched(); }); });
    connect(displaytype_, &QComboBox::activated, this, [this] { afterChange([this] { RunDynamicTest(); }); });
    // textEdited reports typing only, not setText, so the values showBoxes writes back do not set
    // off another calculation.
    for (QLineEdit *e : {deadTime_, deTemp_})
        connect(e, &QLineEdit::textEdited, this,
                [this] { afterChange([this] { calcPowerneed(autos_->isChecked()); }); });
    for (QLineEdit *e : {temp_, kompressor_})
        connect(e, &QLineEdit::textEdited, this, [this] { afterChange([this] { tempChanged(); }); });
    for (int i : {0, 1, 2, 3, 4, 5, 42, 43, 44})
        connect(powerneed_[static_cast<size_t>(i)], &QLineEdit::textEdited, this, [this, i] {
            // Boxes 0 to 5 start a recalculation only when the test asks for it; otherwise the
            // typed value is just stored. Boxes 42 to 44 recalculate regardless.
            if (i <= 5 && !test_->RecalcOnNeedChange) {
                readInputs();
                return;
            }
            afterChange([this] { calcPowerneed(autos_->isChecked()); });
        });
}

// Copies the inputs as typed, without checking them. Energyneed is left out because it holds
// results; radVentSwitched reads those boxes itself.
void HeatPumpTestForm::readInputs() {
    test_->Temp = toStdString(temp_->text());
    test_->Kompressoreffekt = toStdString(kompressor_->text());
    test_->DeadTime = toStdString(deadTime_->text());
    test_->DeTemp = toStdString(deTemp_->text());
    test_->Autos = autos_->isChecked();
    test_->RadVent = radVent_->isChecked();
    for (int i = 0; i < 45; ++i)
        test_->Powerneed[static_cast<size_t>(i)] = toStdString(powerneed_[static_cast<size_t>(i)]->text());
}

// Writes test_ back into the boxes, so text not yet taken in by readInputs is overwritten. Ends
// with seviwvv to keep the results of unticked curves hidden.
void HeatPumpTestForm::showBoxes() {
    filling_ = true;
    for (int i = 0; i < 45; ++i) {
        QLineEdit *e = powerneed_[static_cast<size_t>(i)];
        e->setText(toQString(test_->Powerneed[static_cast<size_t>(i)]));
        // Only positions 23 to 30 can turn red; an overloaded flag at another index is ignored,
        // and an empty style sheet restores the normal look.
        const bool utilisation = i >= 23 && i <= 30;
        const bool red = utilisation && test_->overloaded[static_cast<size_t>(i)];
        e->setStyleSheet(red ? "background: #FF0000; color: #FFFFFF;" : QString());
    }
    for (int i = 0; i < 54; ++i)
        energyneed_[static_cast<size_t>(i)]->setText(toQString(test_->Energyneed[static_cast<size_t>(i)]));
    filling_ = false;
    seviwvv();
}

// Gate for the user's changes: dropped while the code is filling boxes, put off during a run,
// otherwise carried out at once.
void HeatPumpTestForm::afterChange(std::function<void()> work) {
    if (filling_)
        return;
    if (inRun_) {
        // A change during a run ends the run; the change is worked out once it has.
        Running = 0;
        // There is room for one waiting change, so a later one replaces it. Two clicks on the
        // graph during a run give one new run, not two.
        pending_ = std::move(work);
        return;
    }
    work();
}

// AutoCC decides both how the test calculates and whether the curves are run again. The Calc
// button passes true whatever the Autos box says.
void HeatPumpTestForm::calcPowerneed(bool AutoCC) {
    readInputs();
    test_->calcPowerneed(AutoCC, *in_);
    showBoxes();
    if (AutoCC)
        RunDynamicTest();
}

// Refills the test from the demand for a new temperature or compressor power. A refused
// temperature is replaced by the last accepted text before test_ has read it, so the test keeps
// its former values.
void HeatPumpTestForm::tempChanged() {
    if (!HeatPumpOperationTest::temperatureAccepted(toStdString(temp_->text()), services_)) {
        message(services_.text(8102));
        filling_ = true;
        temp_->setText(lastTemp_);
        filling_ = false;
        return;
    }
    lastTemp_ = temp_->text();
    readInputs();
    const bool autos = test_->Autos;
    test_->autoFill(*in_, demand_);
    showBoxes();
    if (autos)
        RunDynamicTest();
}

// Switches between separate radiators and ventilation (Connect 0) and the two served together
// (Connect 12). Together, the second service has no curves or boxes of its own, so its boxes are
// hidden and zeroed.
void HeatPumpTestForm::radVentSwitched() {
    const bool separate = !radVent_->isChecked();
    test_->PumpUnderTest().Connect = separate ? 0 : 12;
    // Curves 1 and 4 are service 2 in day parts 1 and 2: 4 % 3 + 1 = 2 and 4 / 3 + 1 = 2. They are
    // unticked as well as hidden, since RunDynamicTest goes by the tick alone.
    for (int k : {1, 4}) {
        if (!separate)
            draw_[static_cast<size_t>(k)]->setChecked(false);
        draw_[static_cast<size_t>(k)]->setVisible(separate);
        colorch_[static_cast<size_t>(k)]->setVisible(separate);
    }
    for (QLabel *l : label2_) {
        if (!l)
            continue;
        // Both captions contain "Radiator", so the label is found again at the next switch. The
        // joint caption is not equal to "Ventilation", so the test below does not hide it.
        if (l->text().contains("Radiator"))
            l->setText(separate ? "          Radiator" : "Radiator o Ventilation");
        if (l->text() == "Ventilation")
            l->setVisible(separate);
    }
    filling_ = true;
    for (int i : {1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43}) {
        powerneed_[static_cast<size_t>(i)]->setVisible(separate);
        if (!separate)
            powerneed_[static_cast<size_t>(i)]->setText("0");
    }
    for (int i : {19, 22, 3, 6, 25, 28, 8, 11, 37, 40, 13, 16, 31, 34}) {
        energyneed_[static_cast<size_t>(i)]->setVisible(separate);
        if (!separate)
            energyneed_[static_cast<size_t>(i)]->setText("0");
    }
    if (separate)
        powerneed_[43]->setText(powerneed_[42]->text());
    filling_ = false;
    // Must follow the zeroing and the copy from box 42 to 43, so that test_ takes in the changed
    // boxes before tempChanged calculates.
    readInputs();
    test_->Energyneed = {};
    for (int i = 0; i < 54; ++i)
        test_->Energyneed[static_cast<size_t>(i)] = toStdString(energyneed_[static_cast<size_t>(i)]->text());
    // The loop above showed boxes by the switch alone; this hides those whose curve is not ticked.
    seviwvv();
    tempChanged();
}

// Shows the nine result boxes of each ticked curve and hides the others. For k = 5 they are those
// of service 3, day part 2.
void HeatPumpTestForm::seviwvv() {
    for (int k = 0; k < 6; ++k) {
        const DynamicBoxes b = dynamicBoxes(k % 3 + 1, k / 3 + 1);
        const bool shown = draw_[static_cast<size_t>(k)]->isChecked();
        for (int i :
             {b.start, b.mean, b.stop, b.runTime, b.cycleTime, b.utilisation, b.cop, b.energyIn, b.energyOut})
            energyneed_[static_cast<size_t>(i)]->setVisible(shown);
    }
}

// Sets the scale the curves are drawn in, hours across and temperature from -20 to 70 upwards,
// with a margin outside. Modes from 4 up span one hour, lower ones 24. A negative mode, a list
// with no choice, keeps the former scale and background.
void HeatPumpTestForm::drawFrame(int mode) {
    plat::ImageCanvas &c = graf_->canvas();
    const bool hour = mode >= 4;
    const int segments = mode == 0 ? 3 : hour ? 1 : 24;
    if (mode >= 0) {
        if (hour)
            c.scale(-0.05, 80, 1.05, -30);
        else
            c.scale(-1, 80, 25, -30);
        c.setFillStyle(FillStyle::Solid);
        c.box(hour ? -0.05 : -1, 80, hour ? 1.05 : 25, -30, true, rgbColor(0xE0, 0xE0, 0xE0));
        c.box(0, 70, hour ? 1 : 24, -20, true, kWhite);
    }
    const double right = hour ? 1 : 24;
    for (int i = 0; i <= (mode < 0 ? 0 : segments); ++i)
        c.line(i, 70, i, -20, rgbColor(0xE0, 0xE0, 0xE0));
    for (int y = -20; y <= 70; y += 10)
        c.line(0, y, right, y, rgbColor(0xE0, 0xE0, 0xE0));
    // The axes come last so that the grey grid does not cover them.
    c.line(0, -20, right, -20, kBlack);
    c.line(0, -20, 0, 70, kBlack);
    graf_->refresh();
}

// Draws each ticked curve and stores its results. Events are handled during the run, so the window
// still answers, and inRun_ keeps a second run from starting inside this one.
void HeatPumpTestForm::RunDynamicTest() {
    if (inRun_)
        return;
    inRun_ = true;
    const int mode = displaytype_->currentIndex();
    drawFrame(mode);
    Running = 1;
    readInputs();
    // Takes both day parts of one service before the next service. Events are handled before the
    // tick is read, so a curve ticked or unticked during the run still counts if its turn has not
    // come.
    for (int k : {0, 3, 1, 4, 2, 5}) {
        QCoreApplication::processEvents();
        if (!draw_[static_cast<size_t>(k)]->isChecked())
            continue;
        const int service = k % 3 + 1, dayPart = k / 3 + 1;
        plat::ImageCanvas &c = graf_->canvas();
        const RgbColor colour = canvasColour(colours_[static_cast<size_t>(k)]);
        bool first = true;
        double lastX = 0, lastY = 0;
        TempIncreaseCallbacks cb;
        // Handling events here is what lets Stop, a change or closing the window set Running to 0
        // in the middle of a curve. It stays 0 for the rest of the loop, so the curves that follow
        // are told to stop too.
        cb.keepRunning = [this] {
            QCoreApplication::processEvents();
            return Running == 1;
        };
        // The first point only gives the starting position; each later one draws a line from the
        // point before. The locals are captured by reference, so cb is valid only within this
        // pass.
        cb.point = [&](float hourOfDay, float temp) {
            if (!first)
                c.line(lastX, lastY, hourOfDay, temp, colour);
            first = false;
            lastX = hourOfDay;
            lastY = temp;
        };
        const TempIncreaseResult r = TempIncrease(test_->curveInput(service, dayPart), cb);
        writeDynamicResult(test_->Energyneed, service, dayPart, r);
        graf_->refresh();
        showBoxes();
        if (r.status == TempIncreaseStatus::TooSmallPump)
            message(services_.text(8103));
    }
    // Cleared before the waiting work runs, or the RunDynamicTest it may call would return at
    // once.
    inRun_ = false;
    if (pending_) {
        // Moved out and emptied first, because the work can start a run that queues a change of
        // its own, and a moved-from function is not certain to be empty.
        std::function<void()> work = std::move(pending_);
        pending_ = nullptr;
        work();
    }
}

bool HeatPumpTestForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == graf_) {
            // A click on the graph runs the test again; during a run it stops that run and starts
            // afresh.
            afterChange([this] { RunDynamicTest(); });
            return true;
        }
        for (int k = 0; k < 6; ++k)
            if (watched == colorch_[static_cast<size_t>(k)]) {
                // A cancelled colour dialog gives no valid colour: the label keeps its own.
                const QColor chosen = QColorDialog::getColor(colours_[static_cast<size_t>(k)], this);
                if (chosen.isValid()) {
                    // The new colour shows on the label at once, but a curve takes its colour when
                    // it starts, so those already drawn keep the old one.
                    colours_[static_cast<size_t>(k)] = chosen;
                    QPalette pal = colorch_[static_cast<size_t>(k)]->palette();
                    pal.setColor(QPalette::Window, chosen);
                    colorch_[static_cast<size_t>(k)]->setPalette(pal);
                }
                return true;
            }
    }
    return plat::Form::eventFilter(watched, event);
}

// Closing can arrive while a run is handling events; clearing Running makes its next keepRunning
// call return false.
void HeatPumpTestForm::closeEvent(QCloseEvent *event) {
    Running = 0;
    plat::Form::closeEvent(event);
}

// Gathers the temperatures and heat demands of classes -100 to 100 from the engine's last results
// and opens the test window on them.
void showHeatPumpTest(const PrimärEnergiUnits &unit, const EngineState &e, const Services &services,
                      QWidget *parent) {
    auto in = std::make_unique<HeatRunInputs>();
    HeatPumpTestDemand demand;
    for (int c = -100; c <= 100; ++c)
        for (int p = 1; p <= 2; ++p) {
            in->TempOfClass(p, c) = e.climate.TempOfClass[p][c];
            // The service numbers do not follow the result names: services 1, 2 and 3 come from
            // TempClassHeat2, TempClassHeat3 and TempClassHeat1.
            demand.heat(p, 1, c) = e.classResults.TempClassHeat2(p, c);
            demand.heat(p, 2, c) = e.classResults.TempClassHeat3(p, c);
            demand.heat(p, 3, c) = e.classResults.TempClassHeat1(p, c);
        }
    plat::showModal(new HeatPumpTestForm(unit, *in, demand, services, parent));
}

} // namespace qel::heat
