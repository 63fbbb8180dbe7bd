#pragma once
// The heat-pump test window "HeatPumpTest": the static table of one heat pump against a day's load and its
// on/off cycling over the day, drawn into a graph. It works on its own copy of the unit, made when the
// window is made, and changes nothing outside itself.
#include "heatsupply/production_pump_test.h"

#include "platform/qt/form.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class HeatPumpTest;
}

namespace plat {
class PictureBox;
}

namespace qel {
struct EngineState;
}

namespace qel::heat {

class HeatPumpTestForm : public plat::Form {
public:
    // in: the last run's class temperatures; demand: its needs per class.
    HeatPumpTestForm(const PrimärEnergiUnits &unit, const HeatRunInputs &in, const HeatPumpTestDemand &demand,
                     const Services &services, QWidget *parent = nullptr);
    ~HeatPumpTestForm() override;

    HeatPumpOperationTest &test() { return *test_; }
    // 1 while a dynamic run may go on; the stop button sets 0.
    int Running = 0;
    bool running() const { return inRun_; }

    void calcPowerneed(bool AutoCC);
    void RunDynamicTest();
    // The radiator-and-ventilation switch.
    void radVentSwitched();
    // Cancel: stops a run and closes.
    void reject() { close(); }
    // Shows a message; the tests replace it.
    std::function<void(const std::string &)> message;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showBoxes();
    void readInputs();
    void tempChanged();
    // Runs what a change asks for, or, during a run, stops it and runs it once the run has ended.
    void afterChange(std::function<void()> work);
    void drawFrame(int mode);
    void seviwvv();

    std::unique_ptr<Ui::HeatPumpTest> ui_;
    std::unique_ptr<HeatRunInputs> in_;
    HeatPumpTestDemand demand_;
    Services services_;
    std::unique_ptr<HeatPumpOperationTest> test_;
    bool filling_ = false, inRun_ = false;
    std::function<void()> pending_;
    QString lastTemp_ = "5";

    QCheckBox *radVent_ = nullptr, *autos_ = nullptr;
    QLineEdit *temp_ = nullptr, *kompressor_ = nullptr, *deadTime_ = nullptr, *deTemp_ = nullptr;
    std::array<QLineEdit *, 45> powerneed_{};
    std::array<QLineEdit *, 54> energyneed_{};
    std::array<QCheckBox *, 6> draw_{};
    std::array<QLabel *, 6> colorch_{};
    std::array<QColor, 6> colours_{};
    std::array<QLabel *, 26> label2_{};
    plat::PictureBox *graf_ = nullptr;
    QComboBox *displaytype_ = nullptr;
};

// Opens the test modally on a copy of unit against lastRun's climate classes and demand; the heat-supply
// editor passes heatPumpTestUnit() of its test unit and its boxes.
void showHeatPumpTest(const PrimärEnergiUnits &unit, const EngineState &lastRun, const Services &services,
                      QWidget *parent);

} // namespace qel::heat
