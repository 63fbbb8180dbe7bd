#pragma once
// The advanced panel's view "Se temp": the last run's temperatures along the unit at one outdoor
// temperature, on labels laid over the schematic, with the rise that shares of the loss distribution
// give. It reads the run through the editor and writes nothing.
#include "common/services.h"
#include "hvac/system_temperatures_view.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qel {

class SystemTemperaturesPanel : public QGroupBox {
    Q_OBJECT
public:
    // The run's values at an outdoor-temperature class (-100..100) and day part of the edited day type;
    // nothing when there is no run.
    using RunValues = std::function<std::optional<SystemTempsAtClass>(int temperatureClass, int dayPart)>;

    // host: the panel that carries the labels (at their places in twips from its top-left corner).
    SystemTemperaturesPanel(const Services &services, QWidget *host);

    void setRunValues(RunValues values) { values_ = std::move(values); }
    // ShowSystemTemps.
    void showTemps();
    // The labels and the frame show only in the advanced input mode.
    void setLabelsShown(bool shown);
    // The outdoor temperature class and day part of the view as it stands.
    int temperatureClass() const;
    int dayPart() const;

private:
    Services services_;
    std::vector<QLabel *> labels_;
    // The same labels by their rows along the ducts.
    std::array<QLabel *, 14> Intemp_{};
    std::array<QLabel *, 8> Uttemp_{};
    std::array<QLabel *, 8> ChTemp_{};
    RunValues values_;
    // From the form, gathered once: the outdoor temperature, the day parts, the step buttons.
    QLineEdit *FtempT = nullptr;
    std::array<QRadioButton *, 2> DayS{};
    std::array<QPushButton *, 2> st{};
};

} // namespace qel
