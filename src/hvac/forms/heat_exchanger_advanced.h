#pragma once
// "Advanced Heat exchanger": the heat recovery's efficiency line, its reduction at cold exhaust air, the
// lowest exhaust-air temperature and the switches, over the editor's copies of one day type. The duct
// terms lie below the window's visible part and pass through unchanged. Modeless, one per program.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/advanced_heat_exchanger.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ui {
class HeatExchangerAdvancedWindow;
}

namespace qel {

// Gets the constant efficiency's text for the editor's efficiency box after OK.
using HeatExchangerAccepted = RequiredFunction<void(const std::string &efficiency)>;

class HeatExchangerAdvancedWindow : public plat::Form {
    Q_OBJECT
public:
    // copies: the editor's own copies, written on OK only; they must outlive the window.
    HeatExchangerAdvancedWindow(SystemEditorCopies &copies, int dayType, const Services &services,
                                HeatExchangerAccepted accepted, QWidget *owner = nullptr);
    ~HeatExchangerAdvancedWindow() override;

    void ok_Click();

private:
    void readControls();
    void showControls();
    SystemEditorCopies &copies_;
    int dayType_;
    Services services_;
    HeatExchangerAccepted accepted_;
    HeatExchangerAdvancedForm form_;
    std::unique_ptr<Ui::HeatExchangerAdvancedWindow> ui_;
    std::array<plat::CheckBox *, 6> Trans_If_{};
    std::map<int, plat::TextBox *> Trans_Temp_;
    std::array<plat::TextBox *, 6> Trans_Val_{};
    std::array<plat::TextBox *, 8> VGRAD_{};
};

// Shows a new window in place of the one in that slot: each opening starts afresh.
HeatExchangerAdvancedWindow &showHeatExchangerAdvanced(QPointer<HeatExchangerAdvancedWindow> &window,
                                                       SystemEditorCopies &copies, int dayType,
                                                       const Services &services,
                                                       HeatExchangerAccepted accepted,
                                                       QWidget *owner = nullptr);

} // namespace qel
