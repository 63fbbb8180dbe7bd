#pragma once
// "Advanced Heat exchanger": the heat recovery's efficiency line, its reduction at cold exhaust air, the
// lowest exhaust-air temperature and the switches, over the editor's copies of one day type. The duct
// terms lie below the window's visible part and pass through unchanged. Modeless, one per program.
#include "hvac/advanced_heat_exchanger.h"
#include "platform/qt/form.h"

#include <functional>
#include <string>

namespace qel {

// Gets the constant efficiency's text for the editor's efficiency box after OK.
using HeatExchangerAccepted = std::function<void(const std::string &efficiency)>;

class HeatExchangerAdvancedWindow : public plat::Form {
    Q_OBJECT
public:
    // copies: the editor's own copies, written on OK only; they must outlive the window.
    HeatExchangerAdvancedWindow(SystemEditorCopies &copies, int dayType, HeatExchangerAccepted accepted,
                                QWidget *owner = nullptr);

    void ok_Click();

private:
    void readControls();
    void showControls();
    SystemEditorCopies &copies_;
    int dayType_;
    HeatExchangerAccepted accepted_;
    HeatExchangerAdvancedForm form_;
};

HeatExchangerAdvancedWindow &showHeatExchangerAdvanced(SystemEditorCopies &copies, int dayType,
                                                       HeatExchangerAccepted accepted,
                                                       QWidget *owner = nullptr);

} // namespace qel
