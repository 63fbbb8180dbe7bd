#pragma once
// The editor's fan-power panel "SFPSpec": the SFP at full flow (a mirror of the editor's SFP box), own
// SFP values at the hygiene flows, the part-load law's lowest share and exponent, and the fan-power
// diagram with the SFP at part flows. Its values are stored by the editor's OK.
#include <QFrame>

#include <array>
#include <cstdint>
#include <string>

class QButtonGroup;
class QLineEdit;

namespace qel {

// What "Spec." reads from the editor when the panel opens.
struct FanSfpPanelFlows {
    std::string maxFlowBase; // invalueMaxFlow, l/s m²
    std::string hygieneDay;  // HygDayExc(0) as typed
    std::int16_t hygieneDayUnit = 0;
    std::string hygieneNight; // HygNightExc(0) as typed
    std::int16_t hygieneNightUnit = 0;
    float floorArea = 0, volume = 0, percentBase = 0; // m², m³, the flow that 100 % stands for
};

class FanSfpPanel : public QFrame {
    Q_OBJECT
public:
    explicit FanSfpPanel(QWidget *parent = nullptr);

    // The click on "Spec.": the flows taken now (not refreshed while the panel stays open), the captions,
    // the panel shown and the diagram drawn.
    void open(const FanSfpPanelFlows &flows);
    // DrawFanel.
    void drawFanPower();
    // The full-flow SFP box, a mirror of the editor's SFP box.
    QLineEdit &sfpBox() const;
    const std::array<float, 3> &panelFlows() const { return flows_; } // SfpPanelFlows, l/s m²

signals:
    // The full-flow SFP was typed here: the editor's SFP box takes it.
    void sfpTyped(const QString &text);

private:
    void exponentTypeClicked();
    QButtonGroup *exponentType_;
    std::array<float, 3> flows_{};
};

// Keeps the editor's SFP box, its mirror on the support-ventilation rows and the panel's full-flow box
// showing one text: typing in any of them updates the others.
void linkSfpMirrors(QLineEdit &fantal, QLineEdit &fantal2, FanSfpPanel &panel);

} // namespace qel
