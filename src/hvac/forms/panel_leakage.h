#pragma once
// The editor's leakage inputs ("Luftomsättningar i byggnad"): the two air-change rates, each also shown as a
// flow per floor area, the leakage over outdoor temperatures, and the six detailed air changes that take
// their place for natural ventilation ("Special", "TaBort").
#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

namespace qel {

class LeakagePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LeakagePanel(QWidget *parent = nullptr);

    // The building's volume (m³) and heated floor area (m²), read when a rate changes.
    void setBuilding(double volume, double floorArea);
    // The rates as the editor writes them when it opens; each write redraws.
    void setRates(const std::string &equalTemperatures, const std::string &twentyColder);
    std::string leaking() const;
    std::string leakfakt() const;

    // The detailed air changes of the day type (component data section 6, items 1 to 6), read by
    // "Special".
    std::function<std::array<float, 6>()> detailValues;
    bool detailsShown() const;
    std::array<std::string, 6> detailTexts() const;

    // DrawLeaking.
    void drawLeaking();

private:
    double volume_ = 0, floorArea_ = 0;
};

} // namespace qel
