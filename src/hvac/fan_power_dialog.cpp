/*
 * Holds the state and handlers of two fan-power dialogs, without widgets, on a common base. A
 * constructor takes texts and units from the editor side, converts them to numbers and draws;
 * afterwards the handlers read a changed text or choice and redraw, mostly through changeTest,
 * which also words the SFP at the test flow. The store methods write the result back to the editor
 * side. flowDesign is the reference for flows typed in percent, so it has to be set before any
 * other flow is read. FanPowerDialog shows the plot of DrawSfpCurve as it is, while
 * EarlierFanPowerDialog draws its own in percent of the design point.
 */
#include "hvac/fan_power_dialog.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "hvac/air_flow_units.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

std::string twoDecimals(double x, const NumberFormat &format) {
    return Format(x, "0.00", format);
}

} // namespace

// storedCurve_ keeps the editor's three curve values, in the order kind, limit SFP and break flow,
// so that later choices can be compared with what was stored.
FanPowerDialogBase::FanPowerDialogBase(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                                       Services services, UnknownFanLawReport reportUnknownLaw)
    : context_(context), services_(services), storedCurve_(editor.CavCoilDataEdit),
      report_(std::move(reportUnknownLaw)) {}

// 100 % stands for the current flowDesign: the text 50 in unit 9 gives 0.4 when flowDesign is 0.8.
// A text in percent has to be read again to follow a new design flow.
float FanPowerDialogBase::toBase(const std::string &text, std::int16_t unit) const {
    return ParseAirFlowValue(text, unit, context_.floorArea, context_.volume, flowDesign, services_);
}

// A kind outside 0 to lastKind becomes -1, for which DrawSfpCurve shows nothing. Leaving kind 0
// also clears FreqContr, since only law 0 reads it.
void FanPowerDialogBase::chooseKind(std::int16_t k, std::int16_t lastKind, bool speedControlShown,
                                    std::string &limitText) {
    kind = k >= 0 && k <= lastKind ? k : -1;
    if (kind == 0) {
        FreqContrVisible = speedControlShown;
    } else {
        FreqContrVisible = false;
        FreqContr = 0;
    }
    limitVisible = kind >= 1 && kind <= 5;
    // For the typical-efficiency kinds the limit is the cap of the low-flow addition, hence the
    // caption for a highest SFP. Unless the stored curve already was of such a kind, ten times the
    // design SFP is proposed, 20 for a design SFP of 2. Only the text is set here; sfpLimit is
    // read from it in changeBreak or changeLimit.
    if (kind == 4 || kind == 5) {
        limitCaption = "Högsta SFP";
        if (storedCurve_[0] != 4 && storedCurve_[0] != 5)
            limitText = vb::Str(10.0 * sfpDesign);
    } else {
        limitCaption = "Minsta SFP";
    }
    // Only laws 1 to 3 use a break flow.
    breakFlowVisible = kind >= 1 && kind <= 3;
}

void FanPowerDialogBase::readBreakFlow(const std::string &text, std::int16_t unit) {
    breakFlow = toBase(text, unit);
    Flowinfo[0] = twoDecimals(breakFlow, services_.numberFormat()) + " l/s m²";
}

void FanPowerDialogBase::readTestFlow(const std::string &text, std::int16_t unit) {
    testFlow = toBase(text, unit);
    Flowinfo[1] = twoDecimals(testFlow, services_.numberFormat()) + " l/s m²";
}

// Words the testSfp that draw last set, so it has to run after draw.
void FanPowerDialogBase::showTestResult() {
    TestResultat =
        "SFP vid detta flöde blir " + twoDecimals(testSfp, services_.numberFormat()) + " [kW/(m³/s)]";
}

SfpCurveInputs FanPowerDialogBase::curveInputs() const {
    SfpCurveInputs in;
    in.kind = kind;
    in.systemType = context_.systemType;
    in.speedControl = FreqContr;
    in.flowDesign = flowDesign;
    in.sfpDesign = sfpDesign;
    in.breakFlow = breakFlow;
    in.sfpLimit = sfpLimit;
    in.testFlow = testFlow;
    return in;
}

// The position in the list is the kind number that is stored and passed to GetSFP_foraflow, so the
// order must stay that of FanPowerLaw.
const std::array<const char *, 7> &FanPowerDialog::kindTexts() {
    static const std::array<const char *, 7> texts{
        "Standard",
        "linjär",
        "Varierar enligt vartalsstyrd fläkt men med minbegränsning",
        "Varierar enligt ledskenestyrd fläkt men med minbegränsning",
        "Varierar enligt vartalsstyrd fläkt med typisk fläktverkningsgrad",
        "Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad",
        "Konstant"};
    return texts;
}

const char *FanPowerDialog::adviceText() {
    return "Boverkets allmänt råd\r"
           "Ventilationssystems eleffektivitet bör, vid dimensionerande luftflöde, inte överskrida följande "
           "värden på specifik fläkteffekt (SFP):\r"
           "SFP , kW / (m3 / S)\r"
           "Från- och tilluft med värmeåtervinning: 2,0\r"
           "Från- och tilluft utan värmeåtervinning: 1,5\r"
           "Frånluft med återvinning: 1,0\r"
           "Frånluft: 0,6\r"
           "För ventilationssystem med varierande luftflöden, mindre luftflöden än 0,2 m3/s eller drifttider "
           "kortare än 800 timmar per år kan högre SFP-värden vara acceptabla.";
}

std::string FanPowerDialog::misfitText(const Services &services) {
    // "The flow at the lowest SFP must be below the design flow. The SFP is now the lowest SFP at ..."
    return services.text(7641);
}

FanPowerDialog::FanPowerDialog(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                               Services services, UnknownFanLawReport reportUnknownLaw)
    : FanPowerDialogBase(editor, context, services, std::move(reportUnknownLaw)) {
    // The bare number, not yet converted; changeDesign below converts the same text from its unit.
    // Adding 1e-20 keeps a zero from being exactly 0, which would hide the curve, and is lost in
    // rounding for ordinary flows.
    flowDesign = vb::toSingle(NumValue(editor.MaxFlowExc, services_) + 1e-20);
    sfpDesign = vb::toSingle(NumValue(editor.fantal, services_));
    FreqContr = editor.FreqContr;
    selectKind(static_cast<std::int16_t>(vb::CInt(storedCurve_[0])));
    BreakFlow_ = vb::Str(storedCurve_[2]);
    BreakSFP_ = vb::Str(storedCurve_[1]);
    DimFlow_ = editor.MaxFlowExc;
    DimSFP_ = editor.fantal;
    // Unit 0, because the stored break flow is already in l/s m²: store writes the converted
    // breakFlow, not the text.
    BreakFlowSort = TestFlowSort = 0;
    DimFlowSort = editor.SelSortMaxFlow;
    changeTest();
    changeBreak();
    changeDesign();
    draw();
}

void FanPowerDialog::draw() {
    curve = DrawSfpCurve(curveInputs(), services_.numberFormat(), report_);
    // At these inputs laws 2 and 3 stay at the lowest SFP for all flows and never reach the design
    // SFP; misfitText explains this.
    inputsMisfit = (kind == 2 || kind == 3) && breakFlow >= flowDesign;
    // A hidden curve leaves the SFP last computed.
    if (curve.testSfp)
        testSfp = *curve.testSfp;
}

// The list runs to kind 6. Speed control is offered for system type 2 alone, as law 0 ignores it
// for the others.
void FanPowerDialog::selectKind(std::int16_t k) {
    chooseKind(k, 6, context_.systemType == 2, BreakSFP_);
    changeTest();
}

void FanPowerDialog::changeBreak() {
    sfpLimit = vb::toSingle(NumValue(BreakSFP_, services_));
    readBreakFlow(BreakFlow_, BreakFlowSort);
    changeTest();
}

// Ends in changeTest so that a test flow typed in percent is read again against the new design
// flow.
void FanPowerDialog::changeDesign() {
    sfpDesign = vb::toSingle(NumValue(DimSFP_, services_));
    flowDesign = toBase(DimFlow_, DimFlowSort); // a percentage of the previous design flow
    changeTest();
}

// The order matters: draw needs the new testFlow, and showTestResult needs the testSfp that draw
// computes.
void FanPowerDialog::changeTest() {
    readTestFlow(TestFlow, TestFlowSort);
    draw();
    showTestResult();
}

void FanPowerDialog::clickFreqContr(std::int16_t value) {
    FreqContr = value;
    draw();
    changeTest();
}

// Ok returns the design point, with the design SFP as text. The other modes leave fantal alone and
// return the SFP at the test flow in SetSFP; TestFlowAndSfp also puts the test flow's text and
// unit in place of the design flow's.
void FanPowerDialog::store(FanPowerStoreMode mode, FanPowerEditorSide &editor) {
    editor.CavCoilDataEdit = {static_cast<float>(kind), vb::toSingle(NumValue(BreakSFP_, services_)),
                              breakFlow};
    editor.FreqContr = FreqContr;
    if (mode == FanPowerStoreMode::TestFlowAndSfp) {
        editor.MaxFlowExc = TestFlow;
        editor.SelSortMaxFlow = TestFlowSort;
    } else {
        editor.MaxFlowExc = DimFlow_;
        editor.SelSortMaxFlow = DimFlowSort;
    }
    if (mode == FanPowerStoreMode::Ok)
        editor.fantal = vb::Str(sfpDesign);
    // Brings testSfp up to date before it is handed over below.
    draw();
    if (mode != FanPowerStoreMode::Ok)
        editor.SetSFP = testSfp;
}

EarlierFanPowerDialog::EarlierFanPowerDialog(const FanPowerEditorSide &editor,
                                             const FanPowerDialogContext &context, Services services,
                                             UnknownFanLawReport reportUnknownLaw)
    : FanPowerDialogBase(editor, context, services, std::move(reportUnknownLaw)) {
    const float typed = vb::toSingle(NumValue(editor.MaxFlowExc, services_));
    // This dialog has no design-flow handler, so the value holds for its lifetime. The 1e-20 turns
    // a zero flow into a tiny positive one, which keeps the curve visible and the divisions by
    // flowDesign defined.
    flowDesign = vb::toSingle(ParseAirFlowValue(editor.MaxFlowExc, editor.SelSortMaxFlow, context_.floorArea,
                                                context_.volume, typed, services_) +
                              1e-20);
    sfpDesign = vb::toSingle(NumValue(editor.fantal, services_));
    FreqContrVisible = context_.systemType == 2;
    FreqContr = editor.FreqContr;
    selectKind(static_cast<std::int16_t>(vb::CInt(storedCurve_[0])));
    SFPV0 = vb::Str(storedCurve_[1]);
    SFPV1 = vb::Str(storedCurve_[2]);
    LowFlowSort = TestSort = 0;
    sfpLimit = vb::toSingle(NumValue(SFPV0, services_));
    changeTest();
    changeBreak();
    draw();
}

// The list ends at kind 5. A stored kind 6 therefore becomes -1 and shows no curve, yet store
// writes the 6 back.
void EarlierFanPowerDialog::selectKind(std::int16_t k) {
    chooseKind(k, 5, true, SFPV0);
    changeTest();
}

void EarlierFanPowerDialog::changeLimit() {
    sfpLimit = vb::toSingle(NumValue(SFPV0, services_));
    changeTest();
}

void EarlierFanPowerDialog::changeBreak() {
    readBreakFlow(SFPV1, LowFlowSort);
    changeTest();
}

void EarlierFanPowerDialog::changeTest() {
    readTestFlow(TestFlow, TestSort);
    draw();
    showTestResult();
}

void EarlierFanPowerDialog::clickFreqContr(std::int16_t value) {
    FreqContr = value;
    draw();
}

void EarlierFanPowerDialog::draw() {
    bool reported = false;
    // Shared by DrawSfpCurve and the direct law calls in percentAt, so that both together report
    // an unknown law once.
    const UnknownFanLawReport once = [&](std::int16_t law) {
        if (!reported && report_)
            report_(law);
        reported = true;
    };
    // Only visibility, test SFP and description are taken from this result; its plot is replaced
    // by the percent picture below.
    const SfpCurve curve = DrawSfpCurve(curveInputs(), services_.numberFormat(), once);
    curveVisible = curve.visible;
    if (!curve.visible)
        return; // the picture and the SFP last computed stay
    // A visible curve has its testSfp set, and neither flowDesign nor sfpDesign is 0, so the
    // divisions by them below are defined.
    testSfp = *curve.testSfp;
    description = curve.description;

    constexpr RgbColor grid = rgbColor(224, 224, 224), axis = rgbColor(192, 192, 192),
                       red = rgbColor(255, 0, 0);
    Plot p;
    p.drawn = true;
    // Both axes run from 0 to 100 percent of the design point, with a margin of 10 for ticks and
    // caption.
    p.left = -10;
    p.top = 110;
    p.right = 110;
    p.bottom = -10;
    p.box(-10, 110, 110, -10, kWhite);
    for (int i = 0; i <= 100; i += 10) {
        p.line(i, 100, i, 0, grid);
        p.line(100, i, 0, i, grid);
    }
    p.text(25, 105, vb::Str(sfpDesign) + " [kW/(m³/s)]");
    p.line(0, 0, 0, 100, axis);
    p.line(0, 0, 100, 0, axis);
    for (int i = 0; i <= 100; i += 10) {
        p.line(i, 0, i, -3, axis);
        p.line(0, i, -3, i, axis);
    }
    // One point per whole percent of the design flow; the first just above no flow, where the law's
    // limits hold.
    const auto percentAt = [&](double share) {
        // A share of 0 is raised because GetSFP_foraflow answers a zero flow with sfpDesign, which
        // would start the curve at 100 %. With kind 3, a design flow of 2, a break flow of 0.5 and
        // SFP values of 1 and 2, the curve starts at 50 and reaches 66.7 at half flow.
        const float q = vb::toSingle(std::max(share, 1e-6) * flowDesign / 100);
        return 100.0 *
               GetSFP_foraflow(kind, context_.systemType, sfpDesign, FreqContr, flowDesign, q, breakFlow,
                               sfpLimit, once) /
               sfpDesign;
    };
    double previous = percentAt(0);
    for (int i = 1; i <= 100; ++i) {
        const double y = percentAt(i);
        p.line(i - 1, previous, i, y, kBlack);
        previous = y;
    }
    if (testFlow != 0) {
        // A test flow of 1 against a design flow of 2, with an SFP of 0.5 against 2, puts the
        // crossing at (50, 25).
        const double x = 100.0 * testFlow / flowDesign, y = 100.0 * testSfp / sfpDesign;
        p.line(x, 0, x, 100, red);
        p.line(0, y, 100, y, red);
    }
    plot = std::move(p);
}

// Leaves the editor's design flow and design SFP untouched in all modes; the test flow goes back
// separately as a pair of text and unit in SetFlowData.
void EarlierFanPowerDialog::store(FanPowerStoreMode mode, FanPowerEditorSide &editor) {
    if (mode == FanPowerStoreMode::TestFlowAndSfp)
        editor.SetFlowData = std::make_pair(TestFlow, TestSort);
    if (mode != FanPowerStoreMode::Ok) {
        draw();
        editor.SetSFP = testSfp;
    }
    // A stored kind this list does not hold stays until another is chosen.
    const float storedKind = kind >= 0 ? static_cast<float>(kind) : storedCurve_[0];
    editor.CavCoilDataEdit = {storedKind, vb::toSingle(NumValue(SFPV0, services_)), breakFlow};
    editor.FreqContr = FreqContr;
}

} // namespace qel
