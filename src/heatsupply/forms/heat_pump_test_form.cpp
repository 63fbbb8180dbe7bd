#include "heatsupply/forms/heat_pump_test_form.h"

#include "common/canvas.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "startup/calculation_run.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

QLineEdit *box(const QString &name, QWidget *parent, bool readOnly = false) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(72);
    e->setReadOnly(readOnly);
    return e;
}

RgbColor canvasColour(const QColor &c) {
    return rgbColor(c.red(), c.green(), c.blue());
}

const char *const kDisplayTypes[5] = {"24 timmars display 3 cykels", "24 timmars display 24 cykel",
                                      "24 timmars display styrd cykel", "1 timmars display styrd cykel",
                                      "1 timmars display 1 timmes cykel"};

} // namespace

HeatPumpTestForm::HeatPumpTestForm(const PrimärEnergiUnits &unit, const HeatRunInputs &in,
                                   const HeatPumpTestDemand &demand, QWidget *parent)
    : QDialog(parent), in_(std::make_unique<HeatRunInputs>(in)), demand_(demand),
      test_(std::make_unique<HeatPumpOperationTest>(unit)) {
    setObjectName("HeatPumpTest");
    setWindowTitle("Test av värmepumpsdrift");
    message = [](const std::string &text) { currentPrompt().messageBox(text); };
    colours_ = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128)};
    build();
    showBoxes();
    // The unit's own way of serving radiators and ventilation decides the switch.
    filling_ = true;
    radVent_->setChecked(test_->PumpUnderTest().Connect == 12);
    filling_ = false;
    radVentSwitched();
    displaytype_->setCurrentIndex(0);
    RunDynamicTest();
}

HeatPumpTestForm::~HeatPumpTestForm() = default;

void HeatPumpTestForm::build() {
    auto *top = new QHBoxLayout(this);
    auto *left = new QGroupBox("Statisk drift (effektreglerad-kompressor)", this);
    auto *lg = new QGridLayout(left);
    radVent_ = new QCheckBox("Värme till radiator och ventilation görs samtidigt", left);
    radVent_->setObjectName("RadVent");
    lg->addWidget(radVent_, 0, 0, 1, 5);
    temp_ = box("Temp", left);
    kompressor_ = box("Kompressoreffekt", left);
    deadTime_ = box("DeadTime", left);
    deTemp_ = box("DeTemp", left);
    temp_->setText(toQString(test_->Temp));
    kompressor_->setText(toQString(test_->Kompressoreffekt));
    deadTime_->setText(toQString(test_->DeadTime));
    deTemp_->setText(toQString(test_->DeTemp));
    lg->addWidget(new QLabel("Fiktiv Utetemp för dygn", left), 1, 0);
    lg->addWidget(temp_, 1, 1);
    lg->addWidget(new QLabel("Kompressoreffekt [kW]", left), 2, 0);
    lg->addWidget(kompressor_, 2, 1);
    lg->addWidget(new QLabel("Dötid i VP [sek]", left), 3, 0);
    lg->addWidget(deadTime_, 3, 1);
    lg->addWidget(new QLabel("Tempvillkår dT", left), 4, 0);
    lg->addWidget(deTemp_, 4, 1);
    for (int i = 0; i < 45; ++i) {
        const bool input = i <= 5 || (i >= 42 && i <= 44);
        powerneed_[static_cast<size_t>(i)] = box(QString("Powerneed_%1").arg(i), left, !input);
    }
    lg->addWidget(new QLabel("Utetemp Dag / Natt", left), 1, 2);
    lg->addWidget(powerneed_[40], 1, 3);
    lg->addWidget(powerneed_[41], 1, 4);

    int row = 5;
    const char *heads[4] = {"          Radiator", "Ventilation", "TappVarmvatten", "Summa"};
    int headNr = 0;
    auto headRow = [&](QGridLayout *g, int r, int first, bool sum) {
        for (int c = 0; c < (sum ? 4 : 3); ++c) {
            auto *l = new QLabel(heads[c], g->parentWidget());
            l->setObjectName(QString("Label2_%1").arg(headNr));
            label2_[static_cast<size_t>(headNr++)] = l;
            g->addWidget(l, r, first + c);
        }
    };
    headRow(lg, row++, 1, true);
    auto line = [&](const QString &caption, std::array<int, 3> boxes, int sum) {
        lg->addWidget(new QLabel(caption, left), row, 0);
        for (int c = 0; c < 3; ++c)
            lg->addWidget(powerneed_[static_cast<size_t>(boxes[static_cast<size_t>(c)])], row, c + 1);
        if (sum >= 0)
            lg->addWidget(powerneed_[static_cast<size_t>(sum)], row, 4);
        ++row;
    };
    line("Effektbehov Dag", {0, 1, 2}, 21);
    line("Effektbehov Natt", {3, 4, 5}, 22);
    line("Total volym av värmebärarkrets", {42, 43, 44}, -1);
    line("Värmebärartemp Dag", {6, 7, 8}, -1);
    line("Värmebärartemp Natt", {31, 32, 33}, -1);
    line("Köldbärartemp Dag", {9, 10, 11}, -1);
    line("Köldbärartemp Natt", {34, 35, 36}, -1);
    line("COP Dag", {12, 13, 14}, -1);
    line("COP Natt", {37, 38, 39}, -1);
    line("Max utagbar effekt Dag", {15, 16, 17}, -1);
    line("Max utagbar effekt Natt", {18, 19, 20}, -1);
    line("Utnyttjningsgrad Dag", {23, 24, 25}, 29);
    line("Utnyttjningsgrad Natt", {26, 27, 28}, 30);
    for (int part = 0; part < 2; ++part) {
        lg->addWidget(new QLabel(part == 0 ? "Dag" : "Natt", left), row, 0);
        for (int s = 0; s < 3; ++s) {
            const int k = 3 * part + s;
            auto *w = new QWidget(left);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            draw_[static_cast<size_t>(k)] = new QCheckBox("rita", w);
            draw_[static_cast<size_t>(k)]->setObjectName(QString("Draw_%1").arg(k));
            colorch_[static_cast<size_t>(k)] = new QLabel(w);
            colorch_[static_cast<size_t>(k)]->setObjectName(QString("Colorch_%1").arg(k));
            colorch_[static_cast<size_t>(k)]->setFixedSize(18, 14);
            colorch_[static_cast<size_t>(k)]->setAutoFillBackground(true);
            QPalette pal = colorch_[static_cast<size_t>(k)]->palette();
            pal.setColor(QPalette::Window, colours_[static_cast<size_t>(k)]);
            colorch_[static_cast<size_t>(k)]->setPalette(pal);
            colorch_[static_cast<size_t>(k)]->installEventFilter(this);
            h->addWidget(draw_[static_cast<size_t>(k)]);
            h->addWidget(colorch_[static_cast<size_t>(k)]);
            lg->addWidget(w, row, s + 1);
            connect(draw_[static_cast<size_t>(k)], &QCheckBox::clicked, this, [this] { seviwvv(); });
        }
        ++row;
    }
    autos_ = new QCheckBox("Auto", left);
    autos_->setObjectName("Autos");
    auto *calc = new QPushButton("Calc", left);
    calc->setObjectName("Calc");
    auto *stopp = new QPushButton("Stoppa beräkning", left);
    stopp->setObjectName("Stopp");
    auto *cancel = new QPushButton("Stäng fönster", left);
    cancel->setObjectName("Cancel");
    lg->addWidget(autos_, row, 0);
    lg->addWidget(calc, row, 1);
    lg->addWidget(stopp, row, 2);
    lg->addWidget(cancel, row, 3);
    ++row;
    for (int i = 0; i < 54; ++i)
        energyneed_[static_cast<size_t>(i)] = box(QString("Energyneed_%1").arg(i), this, true);
    headRow(lg, row++, 1, false);
    auto eline = [&](QGridLayout *g, QWidget *owner, int &r, const QString &caption,
                     std::array<int, 3> boxes) {
        g->addWidget(new QLabel(caption, owner), r, 0);
        for (int c = 0; c < 3; ++c)
            g->addWidget(energyneed_[static_cast<size_t>(boxes[static_cast<size_t>(c)])], r, c + 1);
        ++r;
    };
    eline(lg, left, row, "Inmatad energi Dag", {42, 43, 44});
    eline(lg, left, row, "Inmatad energi Natt", {45, 46, 47});
    eline(lg, left, row, "Uttagen energi Dag", {48, 49, 50});
    eline(lg, left, row, "Uttagen energi Natt", {51, 52, 53});
    top->addWidget(left);

    auto *right = new QWidget(this);
    auto *rl = new QVBoxLayout(right);
    graf_ = new plat::PictureBox(right);
    graf_->setObjectName("Graf");
    graf_->setFixedSize(505, 337);
    graf_->installEventFilter(this);
    rl->addWidget(graf_);
    displaytype_ = new QComboBox(right);
    displaytype_->setObjectName("Displaytype");
    for (const char *t : kDisplayTypes)
        displaytype_->addItem(t);
    rl->addWidget(displaytype_);
    auto *dyn = new QGroupBox("Dynamisk drift (effektreglerad-kompressor)", right);
    auto *dg = new QGridLayout(dyn);
    int drow = 0;
    headRow(dg, drow++, 1, false);
    eline(dg, dyn, drow, "Starttemperatur Dag", {18, 19, 20});
    eline(dg, dyn, drow, "Starttemperatur Natt", {21, 22, 23});
    eline(dg, dyn, drow, "medeltemperatur Dag", {0, 3, 4});
    eline(dg, dyn, drow, "medeltemperatur Natt", {5, 6, 7});
    eline(dg, dyn, drow, "Stoptemperatur Dag", {24, 25, 26});
    eline(dg, dyn, drow, "Stoptemperatur Natt", {27, 28, 29});
    eline(dg, dyn, drow, "drifttid per cykel Dag", {1, 8, 9});
    eline(dg, dyn, drow, "drifttid per cykel Natt", {10, 11, 12});
    eline(dg, dyn, drow, "cykeltid Dag", {36, 37, 38});
    eline(dg, dyn, drow, "cykeltid Natt", {39, 40, 41});
    eline(dg, dyn, drow, "Utnyttjningsgrad Dag", {2, 13, 14});
    eline(dg, dyn, drow, "Utnyttjningsgrad Natt", {15, 16, 17});
    eline(dg, dyn, drow, "COP Dag", {30, 31, 32});
    eline(dg, dyn, drow, "COP Natt", {33, 34, 35});
    rl->addWidget(dyn);
    rl->addStretch();
    top->addWidget(right);

    connect(calc, &QPushButton::clicked, this, [this] { afterChange([this] { calcPowerneed(true); }); });
    connect(stopp, &QPushButton::clicked, this, [this] { Running = 0; });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(radVent_, &QCheckBox::clicked, this, [this] { afterChange([this] { radVentSwitched(); }); });
    connect(displaytype_, &QComboBox::activated, this, [this] { afterChange([this] { RunDynamicTest(); }); });
    for (QLineEdit *e : {deadTime_, deTemp_})
        connect(e, &QLineEdit::textEdited, this,
                [this] { afterChange([this] { calcPowerneed(autos_->isChecked()); }); });
    for (QLineEdit *e : {temp_, kompressor_})
        connect(e, &QLineEdit::textEdited, this, [this] { afterChange([this] { tempChanged(); }); });
    for (int i : {0, 1, 2, 3, 4, 5, 42, 43, 44})
        connect(powerneed_[static_cast<size_t>(i)], &QLineEdit::textEdited, this, [this, i] {
            if (i <= 5 && !test_->RecalcOnNeedChange) {
                readInputs();
                return;
            }
            afterChange([this] { calcPowerneed(autos_->isChecked()); });
        });
}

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

void HeatPumpTestForm::showBoxes() {
    filling_ = true;
    for (int i = 0; i < 45; ++i) {
        QLineEdit *e = powerneed_[static_cast<size_t>(i)];
        e->setText(toQString(test_->Powerneed[static_cast<size_t>(i)]));
        const bool utilisation = i >= 23 && i <= 30;
        const bool red = utilisation && test_->overloaded[static_cast<size_t>(i)];
        e->setStyleSheet(red ? "background: #FF0000; color: #FFFFFF;" : QString());
    }
    for (int i = 0; i < 54; ++i)
        energyneed_[static_cast<size_t>(i)]->setText(toQString(test_->Energyneed[static_cast<size_t>(i)]));
    filling_ = false;
    seviwvv();
}

void HeatPumpTestForm::afterChange(std::function<void()> work) {
    if (filling_)
        return;
    if (inRun_) {
        // A change during a run ends the run; the change is worked out once it has.
        Running = 0;
        pending_ = std::move(work);
        return;
    }
    work();
}

void HeatPumpTestForm::calcPowerneed(bool AutoCC) {
    readInputs();
    test_->calcPowerneed(AutoCC, *in_);
    showBoxes();
    if (AutoCC)
        RunDynamicTest();
}

void HeatPumpTestForm::tempChanged() {
    if (!HeatPumpOperationTest::temperatureAccepted(toStdString(temp_->text()))) {
        message(languageText(7494));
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

void HeatPumpTestForm::radVentSwitched() {
    const bool separate = !radVent_->isChecked();
    test_->PumpUnderTest().Connect = separate ? 0 : 12;
    for (int k : {1, 4}) {
        if (!separate)
            draw_[static_cast<size_t>(k)]->setChecked(false);
        draw_[static_cast<size_t>(k)]->setVisible(separate);
        colorch_[static_cast<size_t>(k)]->setVisible(separate);
    }
    for (QLabel *l : label2_) {
        if (!l)
            continue;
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
    readInputs();
    test_->Energyneed = {};
    for (int i = 0; i < 54; ++i)
        test_->Energyneed[static_cast<size_t>(i)] = toStdString(energyneed_[static_cast<size_t>(i)]->text());
    seviwvv();
    tempChanged();
}

void HeatPumpTestForm::seviwvv() {
    for (int k = 0; k < 6; ++k) {
        const DynamicBoxes b = dynamicBoxes(k % 3 + 1, k / 3 + 1);
        const bool shown = draw_[static_cast<size_t>(k)]->isChecked();
        for (int i :
             {b.start, b.mean, b.stop, b.runTime, b.cycleTime, b.utilisation, b.cop, b.energyIn, b.energyOut})
            energyneed_[static_cast<size_t>(i)]->setVisible(shown);
    }
}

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
    c.line(0, -20, right, -20, kBlack);
    c.line(0, -20, 0, 70, kBlack);
    graf_->refresh();
}

void HeatPumpTestForm::RunDynamicTest() {
    if (inRun_)
        return;
    inRun_ = true;
    const int mode = displaytype_->currentIndex();
    drawFrame(mode);
    Running = 1;
    readInputs();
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
        cb.keepRunning = [this] {
            QCoreApplication::processEvents();
            return Running == 1;
        };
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
            message(languageText(7495));
    }
    inRun_ = false;
    if (pending_) {
        std::function<void()> work = std::move(pending_);
        pending_ = nullptr;
        work();
    }
}

bool HeatPumpTestForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == graf_) {
            afterChange([this] { RunDynamicTest(); });
            return true;
        }
        for (int k = 0; k < 6; ++k)
            if (watched == colorch_[static_cast<size_t>(k)]) {
                // A cancelled colour dialog gives no valid colour: the label keeps its own.
                const QColor chosen = QColorDialog::getColor(colours_[static_cast<size_t>(k)], this);
                if (chosen.isValid()) {
                    colours_[static_cast<size_t>(k)] = chosen;
                    QPalette pal = colorch_[static_cast<size_t>(k)]->palette();
                    pal.setColor(QPalette::Window, chosen);
                    colorch_[static_cast<size_t>(k)]->setPalette(pal);
                }
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void HeatPumpTestForm::closeEvent(QCloseEvent *event) {
    Running = 0;
    QDialog::closeEvent(event);
}

void showHeatPumpTest(const PrimärEnergiUnits &unit, QWidget *parent) {
    auto in = std::make_unique<HeatRunInputs>();
    HeatPumpTestDemand demand;
    const EngineState &e = calculationRun().engine();
    for (int c = -100; c <= 100; ++c)
        for (int p = 1; p <= 2; ++p) {
            in->TempOfClass(p, c) = e.climate.TempOfClass[p][c];
            demand.heat(p, 1, c) = e.classResults.TempClassHeat2(p, c);
            demand.heat(p, 2, c) = e.classResults.TempClassHeat3(p, c);
            demand.heat(p, 3, c) = e.classResults.TempClassHeat1(p, c);
        }
    HeatPumpTestForm form(unit, *in, demand, parent);
    form.exec();
}

} // namespace qel::heat
