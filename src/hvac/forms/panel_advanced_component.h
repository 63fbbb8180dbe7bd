#pragma once
// The editor's advanced component panel: the loss-distribution schematic filled from the editor's copy
// of the day type's component data, stored back by system type on its OK (so the editor's Cancel undoes
// it), with the run's temperatures along the unit, the part-flow calculator and the printed description.
#include "hvac/advanced_component_panel.h"
#include "hvac/forms/panel_loss_distribution.h"
#include "hvac/forms/system_description_print.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QPushButton;

namespace qel {

class PartFlowPanel;
class SystemTemperaturesPanel;

// The editor's boxes the panel reads when it opens, as typed.
struct AdvancedPanelEditorTexts {
    std::string fantal;     // the SFP, kW/(m³/s)
    std::string supplyTemp; // invalue(1), the supply-air temperature at the sensor, °C
    std::string efficiency; // invalue(5), the heat-recovery efficiency, %
    std::string maxFlow, hygieneDay, hygieneNight; // MaxFlowExc, HygDayExc(0), HygNightExc(0)
};

class AdvancedComponentPanel : public LossDistributionPanel {
    Q_OBJECT
public:
    AdvancedComponentPanel(const Language &language, const Services &services, SystemDescriptionPrint print,
                           QWidget *editor = nullptr);
    // The size its contents need, pixels; the editor may make it larger.
    static QSize contentSize();

    // Avanze: the panel from the editor's copy of the day type being edited, then shown. data and lowLimit
    // are written by OK only and must stay while the panel is shown.
    void open(ComponentData &data, float &lowLimit, std::int16_t systemType,
              const AdvancedPanelEditorTexts &texts);
    // Told after OK stored the panel: the editor's SFP box takes this text.
    std::function<void(const std::string &fantal)> onStored;

    // AdvancedOk and AdvancedCancel.
    void accept();
    void cancel();
    // PrintL: the page as a PDF in `folder` (the documents folder when empty); the file, or empty when it
    // could not be written.
    QString print(const std::string &folder = {});
    QString lastPrint() const { return lastPrint_; }

    SystemTemperaturesPanel &temperatures() { return *temperatures_; }
    PartFlowPanel &partFlow() { return *partFlow_; }

private:
    ComponentData *data_ = nullptr;
    float *lowLimit_ = nullptr;
    std::int16_t systemType_ = 1;
    AdvancedPanelEditorTexts texts_;
    SystemTemperaturesPanel *temperatures_;
    PartFlowPanel *partFlow_;
    SystemDescriptionPrint print_;
    QString lastPrint_;
};

// Opens the editor's advanced panel (made into `panel` on first use as a child of the editor, over its
// top-left corner) on the editor's copy; onStored gets the SFP text after OK.
AdvancedComponentPanel &openAdvancedComponentPanel(QPointer<AdvancedComponentPanel> &panel, QWidget *editor,
                                                   const Language &language, const Services &services,
                                                   const SystemDescriptionPrint &print, ComponentData &data,
                                                   float &lowLimit, std::int16_t systemType,
                                                   const AdvancedPanelEditorTexts &texts,
                                                   std::function<void(const std::string &fantal)> onStored);

} // namespace qel
