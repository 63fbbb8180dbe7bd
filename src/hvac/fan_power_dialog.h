#pragma once
// The fan-power dialog as a model: it takes the design flow, the design SFP, the speed control and the
// curve record from the air-handling editor, lets the kind, limit, break flow and a test flow change,
// evaluates the law at the test flow and writes back into the editor in one of three store modes.
// Flows in l/s m² once converted, SFP in kW/(m³/s).
#include "common/services.h"
#include "hvac/fan_power_curve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace qel {

// What the dialog reads from and writes into the editor.
struct FanPowerEditorSide {
    std::string MaxFlowExc;                 // the design flow as typed
    std::int16_t SelSortMaxFlow = 0;        // its unit
    std::string fantal;                     // the design SFP as typed
    std::int16_t FreqContr = 0;             // speed-controlled fans
    std::array<float, 3> CavCoilDataEdit{}; // kind, SFP limit, break flow (l/s m²)
    std::optional<float> SetSFP;            // the SFP handed to the editor's SetSFP, when one is
    // The flow text and unit handed to the editor's SetFlowData (the earlier dialog's test flow), when one
    // is.
    std::optional<std::pair<std::string, std::int16_t>> SetFlowData;
};

struct FanPowerDialogContext {
    float floorArea = 0; // Qe_Totalyta, m²
    float volume = 0;    // Qe_VOLYM, m³
    std::int16_t systemType = 1;
};

enum class FanPowerStoreMode : int { Ok = 0, TestSfp = 1, TestFlowAndSfp = 2 };

// What both fan-power dialogs hold and do alike: the kind list's visibility rules, the flows in l/s m²,
// the law's inputs and the test result's text.
class FanPowerDialogBase {
public:
    std::int16_t kind = -1; // SelectSFPMode; -1 none
    std::int16_t FreqContr = 0;
    bool FreqContrVisible = false;
    bool limitVisible = false; // Label4, the limit box, godtalsort(4)
    std::string limitCaption = "Minsta SFP";
    bool breakFlowVisible = false; // Label6, the break-flow box and unit, Flowinfo(0), Label7(0)
    std::array<std::string, 2> Flowinfo{};
    std::string TestResultat;

    // The dialog's state.
    float flowDesign = 0, sfpDesign = 0, breakFlow = 0, sfpLimit = 0, testFlow = 0, testSfp = 0;

protected:
    FanPowerDialogBase(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                       Services services, UnknownFanLawReport reportUnknownLaw);
    float toBase(const std::string &text, std::int16_t unit) const;
    // Kind k of 0..lastKind (else none) with what it shows; a kind turning to a highest-SFP one (4, 5) from
    // a stored kind that is not one sets limitText to ten times the design SFP.
    void chooseKind(std::int16_t k, std::int16_t lastKind, bool speedControlShown, std::string &limitText);
    void readBreakFlow(const std::string &text, std::int16_t unit);
    void readTestFlow(const std::string &text, std::int16_t unit);
    void showTestResult();
    SfpCurveInputs curveInputs() const;

    FanPowerDialogContext context_;
    Services services_; // typed numbers read and results shown in its format
    std::array<float, 3> storedCurve_{};
    UnknownFanLawReport report_;
};

class FanPowerDialog : public FanPowerDialogBase {
public:
    FanPowerDialog(const FanPowerEditorSide &editor, const FanPowerDialogContext &context, Services services,
                   UnknownFanLawReport reportUnknownLaw = {});

    // The controls; the limit box is BreakSFP_, the break-flow box BreakFlow_ with BreakFlowSort.
    std::string BreakSFP_ = "0", BreakFlow_ = "0", DimFlow_ = "0", DimSFP_ = "0", TestFlow = "0";
    std::int16_t BreakFlowSort = 0, DimFlowSort = 0, TestFlowSort = 0;
    SfpCurve curve;
    // Kinds 2 and 3 rise from the break flow to the design flow; a break flow at or above the design flow
    // leaves no span, so the law stays at the limit throughout and the dialog says the inputs do not fit.
    bool inputsMisfit = false;

    void selectKind(std::int16_t k);
    void changeBreak();  // BreakFlow_, BreakSFP_ or BreakFlowSort changed
    void changeDesign(); // DimFlow_, DimSFP_ or DimFlowSort changed
    void changeTest();   // TestFlöde or TestFlödeSort changed
    void clickFreqContr(std::int16_t value);
    void store(FanPowerStoreMode mode, FanPowerEditorSide &editor);

    static const std::array<const char *, 7> &kindTexts();
    static const char *adviceText();
    static std::string misfitText(const Services &services);

private:
    void draw();
};

// The earlier fan-power dialog: the same curve record without design fields of its own (the design flow
// and SFP are read from the editor when it opens), kinds 0 to 5, and its curve in percent of the design
// flow and SFP, evaluated by the same law as the newer dialog.
class EarlierFanPowerDialog : public FanPowerDialogBase {
public:
    EarlierFanPowerDialog(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                          Services services, UnknownFanLawReport reportUnknownLaw = {});

    // kind -1 is also a stored kind this list does not hold.
    std::string SFPV0 = "0", SFPV1 = "0", TestFlow = "0"; // the limit, the break flow, the test flow
    std::int16_t LowFlowSort = 0, TestSort = 0;
    bool curveVisible = false;
    std::array<std::string, 2> description{};
    Plot plot; // x: % of the design flow, y: % of the design SFP

    void selectKind(std::int16_t k);
    void changeLimit(); // SFPV0 changed
    void changeBreak(); // SFPV1 or LowFlowSort changed
    void changeTest();  // TestFlöde or TestSort changed
    void clickFreqContr(std::int16_t value);
    // OK (mode Ok), "Lägg in SFP" (TestSfp) or "Lägg in flöde och SFP" (TestFlowAndSfp). The editor's
    // design flow and SFP change only through SetFlowData and SetSFP.
    void store(FanPowerStoreMode mode, FanPowerEditorSide &editor);

private:
    void draw();
};

} // namespace qel
