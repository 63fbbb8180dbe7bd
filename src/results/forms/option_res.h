#pragma once
// The result presentation options window: bar columns and their names, the automatic store of the latest
// run, the chart switches, the number format, the display units and axis scales of the bars and the cost
// view. Its OK stores everything or, when a box is refused, nothing; Cancel stores nothing and puts back
// the number format the window found.
#include "common/chart_model.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/presentation_options.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ui {
class OptionRes;
}

namespace qel {

// What the window reaches of the program.
class Language;

struct OptionResHost {
    Services services; // the refusals of the window's number boxes
    // The machine's number format as it stands: the prices' captions.
    RequiredFunction<NumberFormat()> numberFormat;
    const Language &language; // translates the window's texts
    RequiredFunction<PresentationOptions()> load;
    RequiredFunction<void(const PresentationOptions &)> store;
    // The results' number format while the window is open (the results table refreshes at once).
    RequiredFunction<void(std::int16_t ResDecimals)> liveDecimals;
    // The results chart redrawn with an automatic axis in a unit; its scale, none without a chart.
    RequiredFunction<std::optional<ValueScale>(bool energy, int unit)> automaticScale;
    // Texts by number, and the unit texts of a code.
    RequiredFunction<std::string(int)> text;
    RequiredFunction<std::string(int)> energyUnitText;
    RequiredFunction<std::string(int)> powerUnitText;
    // Reads one axis box; none when the user refused it (the reader told why).
    RequiredFunction<std::optional<double>(const std::string &text, const std::string &field)> readAxis;
    // Tells the user why OK stored nothing.
    RequiredFunction<void(const std::string &)> tell;
    // Shows the prices dialog modeless.
    RequiredFunction<plat::Form *()> openPrices;
    // Shows the results window's graph copy panel.
    RequiredFunction<void()> showCopyPanel;
};

class OptionRes : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    OptionRes(State &state, OptionResHost host, QWidget *parent = nullptr);
    ~OptionRes() override;

    void Form_Load();
    // True when everything was stored and the window closed.
    bool StaplesProbOk_Click();
    void StaplesProbCancel_Click();
    void TotNrC_Click();
    void DigOption_Click(int index);
    void HelpO_Click(int index);
    void UseCost_Click();
    // Waits until the prices dialog closes, whichever way, then shows the stored switches and prices.
    void ChangeCosts_Click();
    void AutoClicked(bool energy);
    void UnitChosen(bool energy);

    const OptionResWorkspace &workspace() const { return ws_; }
    plat::ComboBox *TotNrC() const;
    plat::ComboBox *AutotNrC() const;
    plat::TextBox *NrOfDecimal() const;
    plat::TextBox *NrOfDigit() const;
    plat::OptionButton *DigOption(int i) const { return digOption_.at(static_cast<size_t>(i)); }
    plat::CommandButton *ChangeCosts() const;
    plat::Label *HideIns(int i) const { return hideIns_.at(static_cast<size_t>(i)); }
    plat::TextBox *StaplesPropPMaxT() const;
    plat::TextBox *StaplesPropEMaxT() const;
    plat::CheckBox *UseCost(int i) const { return useCost_.at(static_cast<size_t>(i)); }
    plat::Label *HeatCE() const;
    plat::CommandButton *StaplesProbCancel() const;
    plat::CommandButton *CopyP() const;

protected:
    bool queryUnload() override;

private:
    // The workspace from the controls.
    void declareBoxes();
    // Each axis field with its box.
    using AxisBoxes = std::array<std::pair<AxisField, plat::TextBox *>, kAxisFields>;
    AxisBoxes axisBoxes() const;
    void markAgain(const std::vector<plat::TextBox *> &looked);
    void gather();
    void showAxis(bool energy);
    void showCostPanel();
    void showPrices(const PresentationOptions &options);
    // A figure with the decimal sign of the number format as it stands.
    std::string number(double v) const;
    std::string price(float v) const;

    std::unique_ptr<Ui::OptionRes> ui_;
    OptionResHost host_;
    OptionResWorkspace ws_;
    PresentationOptions loaded_;
    std::array<plat::OptionButton *, 3> digOption_{};
    std::array<plat::CheckBox *, 2> useCost_{};
    std::array<plat::CheckBox *, 2> costTable_{};
    std::array<plat::Label *, 3> hideIns_{};
    bool stored_ = false;
    bool filling_ = false;
};

// The window modeless over the options it edits, as modal towards the rest of the program; brought
// forward when it is open.
void showOptionRes(plat::FormSlot<OptionRes> &slot, OptionResHost host);

} // namespace qel
