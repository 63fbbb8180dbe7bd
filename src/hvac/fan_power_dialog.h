#pragma once
// The fan-power dialog as a model: it takes the design flow, the design SFP, the speed control and the
// curve record from the air-handling editor, lets the kind, limit, break flow and a test flow change,
// evaluates the law at the test flow and writes back into the editor in one of three store modes.
// Flows in l/s m² once converted, SFP in kW/(m³/s).
#include "hvac/fan_power_curve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// What the dialog reads from and writes into the editor.
struct FanPowerEditorSide {
    std::string MaxFlowExc;                 // the design flow as typed
    std::int16_t SelSortMaxFlow = 0;        // its unit
    std::string fantal;                     // the design SFP as typed
    std::int16_t FreqContr = 0;             // speed-controlled fans
    std::array<float, 3> CavCoilDataEdit{}; // kind, SFP limit, break flow (l/s m²)
    std::optional<float> SetSFP;            // the SFP handed to the editor's SetSFP, when one is
};

struct FanPowerDialogContext {
    float floorArea = 0; // Qe_Totalyta, m²
    float volume = 0;    // Qe_VOLYM, m³
    std::int16_t systemType = 1;
};

enum class FanPowerStoreMode : int { Ok = 0, TestSfp = 1, TestFlowAndSfp = 2 };

class FanPowerDialog {
public:
    FanPowerDialog(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                   UnknownFanLawReport reportUnknownLaw = {});

    // The controls.
    std::int16_t kind = -1; // SelectSFPMode; -1 none
    std::int16_t FreqContr = 0;
    bool FreqContrVisible = false;
    bool limitVisible = false; // Label4, BreakSFP_, godtalsort(4)
    std::string limitCaption = "Minsta SFP";
    bool breakFlowVisible = false; // Label6, BreakFlow_, BreakFlowSort, Flowinfo(0), Label7(0)
    std::string BreakSFP_ = "0", BreakFlow_ = "0", DimFlow_ = "0", DimSFP_ = "0", TestFlow = "0";
    std::int16_t BreakFlowSort = 0, DimFlowSort = 0, TestFlowSort = 0;
    std::array<std::string, 2> Flowinfo{};
    std::string TestResultat;
    SfpCurve curve;

    // The dialog's state.
    float flowDesign = 0, sfpDesign = 0, breakFlow = 0, sfpLimit = 0, testFlow = 0, testSfp = 0;

    void selectKind(std::int16_t k);
    void changeBreak();  // BreakFlow_, BreakSFP_ or BreakFlowSort changed
    void changeDesign(); // DimFlow_, DimSFP_ or DimFlowSort changed
    void changeTest();   // TestFlöde or TestFlödeSort changed
    void clickFreqContr(std::int16_t value);
    void store(FanPowerStoreMode mode, FanPowerEditorSide &editor);

    static const std::array<const char *, 7> &kindTexts();
    static const char *adviceText();

private:
    void draw();
    float toBase(const std::string &text, std::int16_t unit) const;
    FanPowerDialogContext context_;
    std::array<float, 3> storedCurve_{};
    UnknownFanLawReport report_;
};

} // namespace qel
