/*
 * Runs the main building dialog, from filling its boxes to storing them in the project. Opening
 * turns the project and the working copies into a model and box texts; typing sends the texts
 * through fields() to rule functions, whose results go back into the boxes. The session and the
 * window state are kept in the window slot, outside the form, so other windows and the closing
 * steps share them. The filling_ flag keeps the program's own writes from being treated as a
 * change of area. OK checks every number, hands everything to acceptBuildingDialog, closes the
 * window and only then starts the queued calculations.
 */
#include "construction/forms/bygg_kon.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/envelope_summary.h"
#include "construction/forms/building_model_binding.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/framed_print.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_convert.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/sol_sk_par.h"
#include "ui_bygg_kon.h"

#include <QLineEdit>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The summary printout's file name, in the language of the moment.
constexpr int kSummaryFileText = 9460;

// The window's own OK: the model goes into the project, the runs wait until the window has closed.
class WindowHost : public BuildingDialogHost {
public:
    WindowHost(Project &project, const RequiredFunction<void()> &stamp) : project_(project), stamp_(stamp) {}
    void store(const BuildingModel &m) override { storeBuildingModel(project_, m); }
    // The comparison has to come before the two assignments, or the result would be false each
    // time. With a stored AreaPerPlaneChoice of 0 and an AreaEntryMode of 1 it returns true,
    // whatever the shade value.
    bool storeKept(std::int16_t AreaEntryMode, float InternalShade) override {
        Project &p = project_;
        const bool differs = p.AreaPerPlaneChoice != AreaEntryMode || p.Lv_InternalShade != InternalShade;
        p.AreaPerPlaneChoice = AreaEntryMode;
        p.Lv_InternalShade = InternalShade;
        return differs;
    }
    void stampChange() override { stamp_(); }
    // Only queues the name; ok_Click goes through the queue in the order the names were added.
    void calculate(const std::string &startedFrom) override { runs.push_back(startedFrom); }
    std::vector<std::string> runs;

private:
    Project &project_;
    RequiredFunction<void()> stamp_;
};

} // namespace

// The session belongs to the slot's state and not to the form, so it can be read and marked as
// changed while no Bygg_kon is open.
BuildingDialogSession &buildingSession(ConstructionWindowsState &windows) {
    return windows.byggKon().state.session;
}

// May be null when the window is not open, so callers test it as setBygg_konEnabled does.
Bygg_kon *openBygg_kon(ConstructionWindowsState &windows) {
    return windows.byggKon().form();
}

void setBygg_konEnabled(ConstructionWindowsState &windows, bool on) {
    if (Bygg_kon *w = openBygg_kon(windows))
        w->setEnabled(on);
}

// Edits a local level and the caller's types, then compares both with snapshots taken beforehand.
// The working copies change only when the editor is accepted and something really differs.
void editShadeDevices(QWidget *owner, int group, std::array<float, 6> &types,
                      const BuildingDialogProgram &program) {
    EnvelopeWorkingCopies &w = program.copies;
    const ShadeDeviceLevel before{w.ShadeOnTemp, w.ShadeFaktorDir, w.ShadeFaktorDiff};
    const std::array<float, 6> typesBefore = types;
    ShadeDeviceLevel level = before;
    Bygg_kon::State &kept = program.windows.byggKon().state;
    SolSkPar::Context c = SolSkPar::contextOf(program.solarShade, program.services.prompt(), level, types,
                                              kept.shadeSameAllEdit, group, &kept.shadeEditFromSpec);
    // A false result from the editor ends here before the comparison. An accepted edit that leaves
    // all values as they were also ends here, so it does not mark the dialog as changed.
    if (!SolSkPar::edit(std::move(c), owner) || (level == before && types == typesBefore))
        return;
    // Only the level needs copying back, because types is the caller's own array.
    w.ShadeOnTemp = level.OnTemp;
    w.ShadeFaktorDir = level.FaktorDir;
    w.ShadeFaktorDiff = level.FaktorDiff;
    // A change the building dialog's OK has to take over.
    buildingSession(program.windows).InputChanged = vb::vbTrue;
}

// The base and project_ read from program, so the move into program_ must come after both. Members
// are initialised in the order the class declares them, whatever order is written here.
Bygg_kon::Bygg_kon(State &state, BuildingDialogProgram program)
    : ConstructionForm("Bygg_kon", program.services, program.windows.constructionDialogHooks()),
      state_(state), project_(program.project), program_(std::move(program)) {
    // The window state works on copies of these two project settings. ok_Click writes them back,
    // so a cancelled dialog leaves the project's own values alone.
    state_.shadeSameAllEdit = project_.ShadeGroupMode;
    state_.shadeEditFromSpec = project_.ShadeEditLast;
    ui_ = std::make_unique<Ui::Bygg_kon>();
    // The controls exist only from here on: gatherControls, the number boxes and the connections
    // below all use pointers that setupUi fills in.
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    NumericBoxes &boxes = numericBoxes(*this, services());
    boxes.number(ui_->leaking, "Qe_Leaking", ui_->leakingtext);
    boxes.number(ui_->leakfakt, "Qe_Leaking2", ui_->leakfakttext);
    boxes.number(ui_->vink, "Omgivning.ByggnadsVinkel", ui_->Frame2);
    // This box and hpp state their limits here, 0 to 32767 h and 0 to 1000 m; the others are
    // registered under a variable name instead.
    boxes.number(ui_->EValIM, boxRange("EValIM", 0, 32767, "h"), ui_->Tyngd_3);
    boxes.number(ui_->floor_ov, "Qe_Floor(3)", "floor_ov");
    boxes.number(ui_->floor_un, "Qe_Floor(2)", "floor_un");
    boxes.number(ui_->refl, "Kv_MarkReflektion", ui_->ua_text_3);
    boxes.number(ui_->fleffekt, "Lv_MaxStoreEffekt", ui_->ua_text_1);
    boxes.number(ui_->fvarde_0, "Qe_Floor(0)", ui_->kant_1);
    // Registered under the same name as floor_ov, since a number typed here is carried over to
    // that box by connectRules.
    boxes.number(ui_->fvarde_3, "Qe_Floor(3)", ui_->kant_4);
    boxes.number(ui_->totyta, "Qe_Totalyta", ui_->totytframe);
    boxes.number(ui_->hpp, boxRange("hpp", 0, 1000, "m"), ui_->hppframe);
    boxes.number(ui_->voltext, "Qe_VOLYM", ui_->Frame3D4);
    calculatorButton(ui_->Calc_0);
    calculatorButton(ui_->Calc_1);
    setFixedSize(size());

    // Passing this as the context object makes Qt drop the connection when the window is
    // destroyed, so no handler runs on a dead form.
    auto button = [this](plat::CommandButton *b, auto handler) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    // openPart chooses the window by comparing the button's object name with fixed strings.
    // Renaming one of these controls in the form means changing the string there too.
    for (plat::CommandButton *part :
         {ui_->FASADER, ui_->ROOF, ui_->BFLOOR, ui_->WINDOWS, ui_->DOORS, ui_->BRIGES, ui_->Command3D3})
        button(part, [this, part] { openPart(part->objectName()); });
    button(ui_->CalcLeak, [this] {
        program_.leakCalculator(
            [this](const std::string &equal, const std::string &at20) {
                // QLineEdit does not send textEdited for setText, so the rules of connectRules
                // stay silent and the label and the curve are renewed by hand below.
                setText(ui_->leaking, equal);
                setText(ui_->leakfakt, at20);
                // The calculator's figures count as typed ones, so the dialog's OK stores them.
                buildingSession(program_.windows).InputChanged = vb::vbTrue;
                showLeakagePerArea();
                DrawLeaking();
            },
            services(), this);
    });
    button(ui_->FLOOR, [this] { showAreaPanel(); });
    button(ui_->Cancel_AREAS, [this] { cancelAreaPanel(); });
    button(ui_->OK_AREAS, [this] {
        // Once the panel is closed its boxes are out of reach: they are checked here.
        if (!numericBoxes(*this).allValid(ui_->AREAS->asWidget()))
            return;
        ui_->AREAS->hide();
        keyFigures();
    });
    button(ui_->RefView, [this] { RefView_Click(); });
    button(ui_->bbrview, [this] { program_.showRegulationText(); });
    // The summary panel serves two purposes. With graphical input active it stands in for the
    // dialog, so Return closes the whole window; otherwise it was opened by RefView and is just
    // hidden.
    button(ui_->Return, [this] {
        if (project_.BuildingInputGraphic != 0)
            Cancel_Click();
        else
            ui_->GraphicdataActive->hide();
    });
    // Leaves graphical input. The flag goes straight into the project and is stamped at once, so a
    // later Cancel does not bring it back.
    button(ui_->GraphicdataActiveCom, [this] {
        ui_->GraphicdataActive->hide();
        project_.BuildingInputGraphic = 0;
        program_.stamp();
    });
    button(ui_->UMPrint, [this] { UMPrint_Click(); });
    button(ui_->ok, [this] { ok_Click(); });
    button(ui_->Cancel, [this] { Cancel_Click(); });
    plat::onEach(ask_, &QPushButton::clicked, this, [this](int i) { ask_Click(i); });
    plat::onEach(Tyngd_, &QAbstractButton::clicked, this, [this](int i) { massOption(i); });
    // The two boxes work as a pair: the other one gets 1 minus the clicked one's value. Ticking
    // box 0 sets box 1 to 0, and clearing box 0 sets box 1 to 1, so one of them is ticked after
    // each click.
    plat::onEach(AreaPerPlane_, &QAbstractButton::clicked, this, [this](int i) {
        plat::CheckBox *other = AreaPerPlane_.at(static_cast<size_t>(1 - i));
        other->setValue(1 - AreaPerPlane_.at(static_cast<size_t>(i))->Value());
        areaPerPlaneClick();
    });

    connectRules();

    // Opening.
    BuildingDialogSession &s = buildingSession(program_.windows);
    state_.model = buildingModelOf(project_, program_.copies);
    const BuildingDialogFields f =
        openBuildingDialog(state_.model, program_.summary, program_.copies, s, services());
    TranslateFormTexts(*this, program_.language());
    // Undone by menusChanged in unloadSteps, just as the dialog mode 2 set below is put back to 0
    // there.
    program_.menusBusy();
    fill(f);
    program_.setEnvelopeDialogMode(2);
}

// The rules that follow a box compute other boxes from it: they run on numbers the box takes only, so letters
// and values beyond the box's range stay as typed (and red) instead of turning into 0 or 1 elsewhere.
void Bygg_kon::connectRules() {
    // The test asks whether the box has a value, not whether that value is nonzero: a typed 0 runs
    // the handler. A height of 1200 in hpp, whose range ends at 1000, does not, and voltext keeps
    // its text.
    auto edited = [this](plat::TextBox *box, auto handler) {
        connect(box, &QLineEdit::textEdited, this, [this, box, handler] {
            if (numericBoxes(*this).value(box))
                handler();
        });
    };
    // Runs on every keystroke, valid or not. The leakage handlers can allow this because
    // showLeakagePerArea and DrawLeaking test the boxes themselves, and an invalid figure must
    // clear the old curve.
    auto always = [this](plat::TextBox *box, auto handler) {
        connect(box, &QLineEdit::textEdited, this, handler);
    };
    always(ui_->leaking, [this] {
        buildingSession(program_.windows).InputChanged = vb::vbTrue;
        showLeakagePerArea();
        DrawLeaking();
    });
    always(ui_->leakfakt, [this] {
        buildingSession(program_.windows).InputChanged = vb::vbTrue;
        showLeakagePerArea();
        DrawLeaking();
    });
    always(ui_->vink, [this] { buildingSession(program_.windows).InputChanged = vb::vbTrue; });
    // The angle rule waits until the user leaves the box or presses Enter. It may replace the text
    // and show a message, which would disturb typing if done at each key.
    connect(ui_->vink, &QLineEdit::editingFinished, this, [this] {
        if (!numericBoxes(*this).value(ui_->vink))
            return;
        const AngleRuleOutcome out =
            angleRule(text(ui_->vink), buildingSession(program_.windows).AngleWarningShown, services());
        setText(ui_->vink, out.text);
        if (out.showMessage) {
            ask(services().text(422));
            ui_->vink->setFocus();
        }
    });
    edited(ui_->EValIM, [this] { takeOwnTimeConstant(text(ui_->EValIM), program_.copies, services()); });
    // The init-capture i = i is needed because C++17 does not let a lambda capture a structured
    // binding directly.
    for (auto [i, box] : {std::pair{0, ui_->fvarde_0}, std::pair{3, ui_->fvarde_3}})
        edited(box, [this, i = i] {
            BuildingDialogFields f = fields();
            ui_->AreaPerPlane_0->setValue(1);
            ui_->AreaPerPlane_1->setValue(0);
            f.AreaPerPlane0 = 1;
            // The two boxes take different routes: fvarde_0 goes into the working copy Floor(0),
            // fvarde_3 into the floor_ov box. Typing 120 in fvarde_0 makes Floor(0) 120 at once,
            // before any OK, which is why cancelAreaPanel restores it.
            if (i == 0)
                program_.copies.Floor(0) = static_cast<float>(NumValue(f.fvarde0, services()));
            else
                setText(ui_->floor_ov,
                        singleText(static_cast<float>(NumValue(f.fvarde3, services())), services()));
            buildingSession(program_.windows).InputChanged = vb::vbTrue;
            // Must follow the writes above, because it reads the boxes and the working copies
            // again to work out the total area.
            areaPerPlaneClick();
            DrawHouseSketch();
        });
    edited(ui_->totyta, [this] {
        ui_->AreaPerPlane_0->setValue(0);
        ui_->AreaPerPlane_1->setValue(1);
        areaChanged();
    });
    edited(ui_->hpp, [this] {
        // Remembers which of height and volume was typed last: 0 for the height, -1 for the
        // volume. floorAreaRule then supplies the other one, and areaChanged passes the same flag
        // on when the area changes later.
        state_.model.Bl_VolChange = 0;
        BuildingDialogFields f = fields();
        floorAreaRule(f, 0, services());
        setText(ui_->voltext, f.voltext);
        buildingSession(program_.windows).InputChanged = vb::vbTrue;
    });
    edited(ui_->voltext, [this] {
        state_.model.Bl_VolChange = -1;
        BuildingDialogFields f = fields();
        floorAreaRule(f, -1, services());
        setText(ui_->hpp, f.hpp);
        // The leakage labels are worked out from the volume, so they are renewed along with it.
        showLeakagePerArea();
        buildingSession(program_.windows).InputChanged = vb::vbTrue;
    });
}

// The control arrays, from the form struct.
void Bygg_kon::gatherControls() {
    // The envelope summary's cells, a row of columns per quantity.
    summary_ = {
        {{ui_->SVaArea_0, ui_->SVaArea_1, ui_->SVaArea_2, ui_->SVaArea_3, ui_->SVaArea_4, ui_->SVaArea_5,
          ui_->SVaArea_6},
         {ui_->SVaUval_0, ui_->SVaUval_1, ui_->SVaUval_2, ui_->SVaUval_3, ui_->SVaUval_4, ui_->SVaUval_5,
          ui_->SVaUval_6},
         {ui_->SVaWin_0, ui_->SVaWin_1, ui_->SVaWin_2, ui_->SVaWin_3, ui_->SVaWin_4, ui_->SVaWin_5,
          ui_->SVaWin_6},
         {ui_->SVUvalWin_0, ui_->SVUvalWin_1, ui_->SVUvalWin_2, ui_->SVUvalWin_3, ui_->SVUvalWin_4,
          ui_->SVUvalWin_5, ui_->SVUvalWin_6},
         {ui_->SVaPort_0, ui_->SVaPort_1, ui_->SVaPort_2, ui_->SVaPort_3, ui_->SVaPort_4, ui_->SVaPort_5,
          ui_->SVaPort_6},
         {ui_->SVUvalPort_0, ui_->SVUvalPort_1, ui_->SVUvalPort_2, ui_->SVUvalPort_3, ui_->SVUvalPort_4,
          ui_->SVUvalPort_5, ui_->SVUvalPort_6},
         {ui_->SVAvgUval_0, ui_->SVAvgUval_1, ui_->SVAvgUval_2, ui_->SVAvgUval_3, ui_->SVAvgUval_4,
          ui_->SVAvgUval_5, ui_->SVAvgUval_6},
         {ui_->SVaUAval_0, ui_->SVaUAval_1, ui_->SVaUAval_2, ui_->SVaUAval_3, ui_->SVaUAval_4,
          ui_->SVaUAval_5, ui_->SVaUAval_6},
         {ui_->SVaPK_0, ui_->SVaPK_1, ui_->SVaPK_2, ui_->SVaPK_3, ui_->SVaPK_4, ui_->SVaPK_5, ui_->SVaPK_6},
         {ui_->SVaLK_0, ui_->SVaLK_1, ui_->SVaLK_2, ui_->SVaLK_3, ui_->SVaLK_4, ui_->SVaLK_5, ui_->SVaLK_6},
         {ui_->SVa_YK_0, ui_->SVa_YK_1, ui_->SVa_YK_2, ui_->SVa_YK_3, ui_->SVa_YK_4, ui_->SVa_YK_5,
          ui_->SVa_YK_6},
         {ui_->SVaYK_0, ui_->SVaYK_1, ui_->SVaYK_2, ui_->SVaYK_3, ui_->SVaYK_4, ui_->SVaYK_5, ui_->SVaYK_6},
         {ui_->SVa_0, ui_->SVa_1, ui_->SVa_2, ui_->SVa_3, ui_->SVa_4, ui_->SVa_5, ui_->SVa_6},
         {ui_->SV_0, ui_->SV_1, ui_->SV_2, ui_->SV_3, ui_->SV_4, ui_->SV_5, ui_->SV_6},
         {ui_->SVaAreaT_0, ui_->SVaAreaT_1, ui_->SVaAreaT_2, ui_->SVaAreaT_3, ui_->SVaAreaT_4,
          ui_->SVaAreaT_5, ui_->SVaAreaT_6}}};
    AreaPerPlane_ = {ui_->AreaPerPlane_0, ui_->AreaPerPlane_1};
    ColumnHead_ = {ui_->ColumnHead_0, ui_->ColumnHead_1, ui_->ColumnHead_2, ui_->ColumnHead_3,
                   ui_->ColumnHead_4, ui_->ColumnHead_5, ui_->ColumnHead_6};
    // Fifteen captions in the same order as the fifteen rows of summary_. UMPrint_Click pairs them
    // with the table's rows by position, so a moved caption would label the wrong figures.
    RowCaption_ = {ui_->RowCaption_0,  ui_->RowCaption_1,  ui_->RowCaption_2,  ui_->RowCaption_3,
                   ui_->RowCaption_4,  ui_->RowCaption_5,  ui_->RowCaption_6,  ui_->RowCaption_7,
                   ui_->RowCaption_8,  ui_->RowCaption_9,  ui_->RowCaption_10, ui_->RowCaption_11,
                   ui_->RowCaption_12, ui_->RowCaption_13, ui_->RowCaption_14};
    // The position is the option number that massOption and fields() use; option 3 is the one with
    // its own time constant in EValIM.
    Tyngd_ = {ui_->Tyngd_0, ui_->Tyngd_1, ui_->Tyngd_2, ui_->Tyngd_3};
    // The numbers have a gap from 5 to 8, so each button is stored with its own key, which
    // ask_Click looks up.
    ask_ = {{0, ui_->ask_0}, {1, ui_->ask_1}, {2, ui_->ask_2},  {3, ui_->ask_3},
            {4, ui_->ask_4}, {9, ui_->ask_9}, {10, ui_->ask_10}};
}

// Defined here because deleting the Ui object through unique_ptr needs its full type, which
// ui_bygg_kon.h supplies.
Bygg_kon::~Bygg_kon() = default;

void Bygg_kon::setText(plat::TextBox *box, const std::string &t) {
    box->setText(toQString(t));
}

void Bygg_kon::setBuildingAngle(const QString &text) {
    ui_->vink->setText(text);
}

std::string Bygg_kon::text(const plat::TextBox *box) const {
    return toStdString(box->text());
}

// Writes all texts with filling_ on, so that areaPerPlaneClick only adjusts what is visible and
// enabled. Without the flag, opening the dialog could replace totyta with a computed area and mark
// the input as changed. The pictures and labels are drawn last, from the finished texts.
void Bygg_kon::fill(const BuildingDialogFields &f) {
    filling_ = true;
    setText(ui_->floor_ov, f.floor_ov);
    setText(ui_->floor_un, f.floor_un);
    setText(ui_->refl, f.refl);
    setText(ui_->leaking, f.leaking);
    setText(ui_->leakfakt, f.leakfakt);
    setText(ui_->vink, f.vink);
    setText(ui_->totyta, f.totyta);
    setText(ui_->voltext, f.voltext);
    setText(ui_->hpp, f.hpp);
    setText(ui_->fvarde_0, f.fvarde0);
    setText(ui_->fvarde_3, f.fvarde3);
    setText(ui_->fleffekt, f.fleffekt);
    setText(ui_->EValIM, f.EValIM);
    ui_->AreaPerPlane_0->setValue(f.AreaPerPlane0);
    ui_->AreaPerPlane_1->setValue(f.AreaPerPlane0 ? 0 : 1);
    const BuildingDialogSession &s = buildingSession(program_.windows);
    plat::CheckBox *const defval[] = {ui_->Defval_fas, ui_->Defval_fon, ui_->Defval_bjl, ui_->Defval_tak,
                                      ui_->Defval_bop};
    for (int i = 0; i <= 4; ++i)
        defval[i]->setValue(s.Defval[i] ? 1 : 0);
    // A Tyngd of -1 means that no option is chosen; no button is set then. fields() reports the
    // same value when none is on.
    if (f.Tyngd >= 0)
        Tyngd_.at(static_cast<size_t>(f.Tyngd))->setValue(true);
    const bool own = f.Tyngd == 3;
    ui_->EValIM->setVisible(own);
    ui_->EValIMSort->setVisible(own);
    areaPerPlaneClick();
    filling_ = false;
    showLeakagePerArea();
    DrawLeaking();
    DrawHouseSketch();
}

// Takes the texts exactly as typed, without checking them. Callers that need valid numbers test
// the boxes first, as ok_Click does with allValid.
BuildingDialogFields Bygg_kon::fields() const {
    BuildingDialogFields f;
    f.floor_ov = text(ui_->floor_ov);
    f.floor_un = text(ui_->floor_un);
    f.refl = text(ui_->refl);
    f.leaking = text(ui_->leaking);
    f.leakfakt = text(ui_->leakfakt);
    f.vink = text(ui_->vink);
    f.totyta = text(ui_->totyta);
    f.voltext = text(ui_->voltext);
    f.hpp = text(ui_->hpp);
    f.fvarde0 = text(ui_->fvarde_0);
    f.fvarde3 = text(ui_->fvarde_3);
    f.fleffekt = text(ui_->fleffekt);
    f.EValIM = text(ui_->EValIM);
    f.AreaPerPlane0 = static_cast<std::int16_t>(ui_->AreaPerPlane_0->Value());
    f.Tyngd = -1;
    for (int i = 0; i <= 3; ++i)
        if (Tyngd_.at(static_cast<size_t>(i))->Value())
            f.Tyngd = i;
    return f;
}

void Bygg_kon::Form_Activate() {
    BuildingDialogSession &s = buildingSession(program_.windows);
    TranslateFormTexts(*this, program_.language());
    // Set after TranslateFormTexts, so the upper-case caption is the one that stays.
    ui_->BRIGES->setCaption(toQString(services().text(3604)).toUpper());
    // The system choice is looked up under index 2 for day type 2 and under index 1 for any other
    // day type.
    ui_->HideLeakage->setVisible(project_.Qe_Systemval(program_.dayType() == 2 ? 2 : 1) == 5);
    // Cleared at each activation, so the angle rule starts again with no warning given.
    s.AngleWarningShown = 0;
    centreOnMainWindow(program_.desktop.forms(), *this);
    s.Bygg_konActive = 1;
    // Sets one bit and keeps the others: 1 becomes 3. unloadSteps clears the whole value.
    s.EnvelopeFormsOpen |= 2;
    program_.setEnvelopeDialogMode(2);
    // Computed again from the working copies at each activation, so changes that another window
    // made to them show up here.
    keyFigures();
    if (project_.BuildingInputGraphic != 0) {
        FillEnvelopeSummary();
        // The same panel is used by RefView_Click, which hides this label and button, so they have
        // to be shown again here.
        ui_->GraphicdataActiveL->show();
        ui_->GraphicdataActiveCom->show();
        ui_->GraphicdataActive->show();
        ui_->GraphicdataActive->raise();
    } else {
        ui_->GraphicdataActive->hide();
    }
}

// Computes the figures once and spreads them to the session, the main window and the two captions.
// The main window's figures therefore follow the working copies while the dialog is still open,
// not just after OK.
void Bygg_kon::keyFigures() {
    BuildingDialogSession &s = buildingSession(program_.windows);
    const EnvelopeKeyFigures k = envelopeKeyFigures(program_.copies);
    s.UAByDirection6 = k.opaqueUA;
    s.UAByDirection8 = k.windowDoorUA;
    s.EnvelopeHeaviness = k.heaviness;
    program_.mainUA(6) = k.opaqueUA;
    program_.mainUA(8) = k.windowDoorUA;
    // The first caption shows the sum of both parts, so 120 opaque and 45 for windows and doors
    // appear as 165.
    ui_->ua_text_0->setCaption(
        toQString(services().text(395) + uaFigureText(double(k.opaqueUA) + k.windowDoorUA, services())));
    ui_->ua_text_1->setCaption(
        toQString(services().text(397) + heavinessFigureText(k.heaviness, services()) + " actv "));
}

// Only the numbers the boxes take reach the figures: a value beyond its range stays red, as typed.
void Bygg_kon::showLeakagePerArea() {
    // Both labels depend on the volume and the area, so an invalid one of these leaves both labels
    // as they were. After that each leakage box is judged alone, and one bad figure does not stop
    // the other label.
    const NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.value(ui_->voltext) || !boxes.value(ui_->totyta))
        return;
    const std::string vol = text(ui_->voltext), area = text(ui_->totyta);
    for (auto [box, label] :
         {std::pair{ui_->leaking, ui_->leakingexpl}, std::pair{ui_->leakfakt, ui_->leakfaktexpl}})
        if (boxes.value(box))
            if (auto t = leakagePerAreaText(text(box), vol, area, services()))
                label->setCaption(toQString(*t));
}

void Bygg_kon::DrawLeaking() {
    auto *pic = ui_->LeakingPicture;
    plat::ImageCanvas &c = pic->canvas();
    // Cleared before the values are tested, so an invalid box leaves an empty picture and not the
    // curve of earlier figures.
    c.cls();
    const NumericBoxes &boxes = numericBoxes(*this);
    const std::optional<double> L0 = boxes.value(ui_->leaking), L20 = boxes.value(ui_->leakfakt);
    // The curve is computed only when both boxes hold a value; reading an empty optional would be
    // undefined.
    const LeakageCurve k = L0 && L20 ? leakageCurve(*L0, *L20) : LeakageCurve{};
    if (!L0 || !L20 || k.empty) {
        pic->refresh();
        return;
    }
    const double R = k.Ymax - k.Ymin;
    // Adds a margin of 5 % above and below, with the larger value first so that y grows upwards.
    // For Ymin 0 and Ymax 100 the picture spans 105 down to -5, and the white box -4 to 104.
    c.scale(-30, k.Ymax + 0.05 * R, 30, k.Ymin - 0.05 * R);
    c.box(-29, k.Ymin - 0.04 * R, 29, k.Ymax + 0.04 * R, true, 0xFFFFFF);
    const RgbColor grey = 0xC0C0C0;
    for (double y : {k.Ymax, (k.Ymin + k.Ymax) / 2, k.Ymin})
        c.line(-25, y, 25, y, grey);
    c.line(0, k.Ymax, 0, k.Ymin, grey);
    c.line(-25, k.Ymin, -25, k.Ymin + 0.04 * R, grey);
    c.line(25, k.Ymin, 25, k.Ymin + 0.04 * R, grey);
    c.setCurrentX(-27);
    c.setCurrentY(k.Ymin + 0.2 * R);
    c.printText("-25°C");
    c.setCurrentX(20);
    c.setCurrentY(k.Ymin + 0.2 * R);
    c.printText("+25°C");
    for (double y : {k.Ymin, (k.Ymin + k.Ymax) / 2, k.Ymax}) {
        c.setCurrentX(-5);
        c.setCurrentY(y + 0.06 * R);
        c.printText(formatByMagnitude(y, services().numberFormat()) + services().text(7541));
    }
    // Joins 51 points with 50 lines, one per degree: i = 1 goes from L[0] at -25 to L[1] at -24,
    // and i = 50 ends with L[50] at +25.
    for (int i = 1; i <= 50; ++i)
        c.line(-25 + i - 1, k.L[i - 1], -25 + i, k.L[i], 0);
    pic->refresh();
}

// Draws from the two floor boxes and may also write to them, since houseSketch can return a
// replacement text for either.
void Bygg_kon::DrawHouseSketch() {
    const HouseSketch h = houseSketch(text(ui_->floor_ov), text(ui_->floor_un), services());
    // The earlier value is put back instead of false, so a call made during a larger fill does not
    // end that fill's protection.
    const bool was = filling_;
    filling_ = true;
    if (h.floor_ov)
        setText(ui_->floor_ov, *h.floor_ov);
    if (h.floor_un)
        setText(ui_->floor_un, *h.floor_un);
    filling_ = was;
    auto *pic = ui_->Husbild;
    plat::ImageCanvas &c = pic->canvas();
    // Gives a 1000 x 1000 drawing area with y growing upwards, whatever the size of the control.
    c.scale(0, 1000, 1000, 0);
    c.setDrawWidth(h.lineWidth);
    c.box(0, 0, 1000, 1000, true, 0xFFFFFF);
    const double b = h.bottom, T = h.top, s = h.storey;
    const int u = h.below, a = h.above;
    if (u == 0) {
        c.box(0, 0, 1000, 200, true, 0x404080);
    } else {
        // The ground reaches half a storey below the top of the lowest part. With b 100, s 100 and
        // two storeys below, it ends at 100 + 1.5 * 100 = 250. The white block must be painted
        // after it, to cut the house out of the ground.
        c.box(0, 0, 1000, b + (u - 0.5) * s, true, 0x404080);
        c.box(200, b, 800, 1000, true, 0xFFFFFF);
        for (int k = 0; k <= u; ++k)
            c.line(200, b + k * s, 800, b + k * s, 0);
    }
    c.line(800, b, 800, T, 0xFF0000);
    c.line(200, T, 200, b, 0xFF0000);
    // Counts on from the storeys below: with u 2 and a 3, k runs 2, 3, 4. A floor at y 300 with s
    // 100 gets its side marks from 350 to 380.
    for (int k = u; k <= a + u - 1; ++k) {
        const double y = b + k * s;
        c.line(200, y, 800, y, 0xFF);
        for (double x : {200.0, 800.0})
            c.line(x, y + 0.5 * s, x, y + 0.8 * s, 0xFFFF);
    }
    c.line(200, T, 800, T, 0xFF00);
    // The ridge lies at x 500, three quarters of a storey above T. The eaves at 100 and 900 reach
    // 100 beyond the walls at 200 and 800.
    c.line(900, T, 500, T + 0.75 * s, 0xFF00);
    c.line(500, T + 0.75 * s, 100, T, 0xFF00);
    pic->refresh();
}

// Switches between an area computed from the storeys and one typed in totyta, which is locked in
// the first case. The computing part is skipped under filling_, when the texts are already decided
// by the caller.
void Bygg_kon::areaPerPlaneClick() {
    const bool storeys = ui_->AreaPerPlane_0->Value() != 0;
    ui_->kant_1->setVisible(storeys);
    ui_->kant_4->setVisible(storeys);
    ui_->totyta->setEnabled(!storeys);
    if (storeys && !filling_) {
        BuildingDialogFields f = fields();
        areaFromStoreys(f, program_.copies, services());
        setText(ui_->totyta, f.totyta);
        areaChanged();
    }
}

// Brings volume or height, the leakage labels and the envelope figures into line with a new area.
// areaPerPlaneClick comes here only with filling_ off, so setting it to false afterwards is
// correct.
void Bygg_kon::areaChanged() {
    BuildingDialogFields f = fields();
    floorAreaRule(f, state_.model.Bl_VolChange, services());
    filling_ = true;
    setText(ui_->totyta, f.totyta);
    setText(ui_->voltext, f.voltext);
    setText(ui_->hpp, f.hpp);
    filling_ = false;
    showLeakagePerArea();
    // A failed update only gives a message; the new area stays in the box and the input still
    // counts as changed.
    if (!updateEnvelopeUA(program_.copies))
        ask(services().text(420), MsgButtons::OK, services().text(418));
    buildingSession(program_.windows).InputChanged = vb::vbTrue;
}

// Takes its snapshot before the panel appears, because typing in the panel acts at once on
// Floor(0), the model's flag and InputChanged. The values are listed in the member order of
// AreaPanelShown.
void Bygg_kon::showAreaPanel() {
    areaPanelShown_ = {fields(), program_.copies.Floor(0), state_.model.Bl_VolChange,
                       buildingSession(program_.windows).InputChanged};
    QWidget *panel = ui_->AREAS;
    // Covers the whole parent, so the dialog's other controls cannot be used until the panel is
    // closed.
    panel->setGeometry(panel->parentWidget()->rect());
    panel->show();
    panel->raise();
}

void Bygg_kon::cancelAreaPanel() {
    const AreaPanelShown &was = areaPanelShown_;
    filling_ = true;
    setText(ui_->fvarde_0, was.fields.fvarde0);
    setText(ui_->fvarde_3, was.fields.fvarde3);
    setText(ui_->floor_ov, was.fields.floor_ov);
    setText(ui_->floor_un, was.fields.floor_un);
    setText(ui_->totyta, was.fields.totyta);
    setText(ui_->hpp, was.fields.hpp);
    setText(ui_->voltext, was.fields.voltext);
    ui_->AreaPerPlane_0->setValue(was.fields.AreaPerPlane0);
    ui_->AreaPerPlane_1->setValue(was.fields.AreaPerPlane0 ? 0 : 1);
    // Called while filling_ is still on: otherwise it would compute totyta from the storeys again
    // and overwrite the text just restored.
    areaPerPlaneClick();
    filling_ = false;
    program_.copies.Floor(0) = was.floorArea;
    state_.model.Bl_VolChange = was.Bl_VolChange;
    // Goes back to the value from before the panel and is not simply cleared, so a change made
    // earlier, such as a typed angle, still counts.
    buildingSession(program_.windows).InputChanged = was.InputChanged;
    ui_->AREAS->hide();
    showLeakagePerArea();
    DrawHouseSketch();
    keyFigures();
}

// chooseMassOption works on a copy of the fields, so the two texts it may change are put back by
// hand. The EValIM box and its unit are visible for option 3 only.
void Bygg_kon::massOption(int i) {
    BuildingDialogFields f = fields();
    chooseMassOption(i, f, program_.copies, buildingSession(program_.windows), services());
    setText(ui_->fleffekt, f.fleffekt);
    setText(ui_->EValIM, f.EValIM);
    ui_->EValIM->setVisible(i == 3);
    ui_->EValIMSort->setVisible(i == 3);
    buildingSession(program_.windows).InputChanged = vb::vbTrue;
}

// Button 9 finds the pair {9, 393} and shows text 393. A number without a pair shows nothing, so a
// new button needs an entry both here and in ask_.
void Bygg_kon::ask_Click(int i) {
    const std::pair<int, int> texts[] = {{0, 387}, {1, 3631}, {2, 389},  {3, 390},
                                         {4, 391}, {9, 393},  {10, 3632}};
    for (const auto &[button, number] : texts)
        if (button == i)
            ask(services().text(number));
}

void Bygg_kon::openPart(const QString &button) {
    if (button == "Command3D3") {
        showVal_ori(program_.copies, project_, program_.language(), services(), program_.windows, this);
        return;
    }
    if (button == "BRIGES") {
        openBridgeEditor(this, program_.summary, bridgeEditorInputsOf(program_));
        return;
    }
    if (button == "FASADER")
        showKon_wall(program_);
    else if (button == "ROOF")
        showKon_roof(program_);
    else if (button == "BFLOOR")
        showKon_base(program_);
    else if (button == "WINDOWS")
        showKon_win(program_);
    else if (button == "DOORS")
        showKon_Port(program_);
}

// Shows the panel as a plain view, without the label and button that belong to graphical input.
// The table is filled first, so old figures are not seen.
void Bygg_kon::RefView_Click() {
    FillEnvelopeSummary();
    ui_->GraphicdataActiveL->hide();
    ui_->GraphicdataActiveCom->hide();
    ui_->GraphicdataActive->show();
    ui_->GraphicdataActive->raise();
}

void Bygg_kon::FillEnvelopeSummary() {
    BuildingDialogSession &s = buildingSession(program_.windows);
    const EnvelopeSummaryTable t = fillEnvelopeSummary(program_.copies, s.LocalCooldbrige);
    for (int r = 0; r < EnvelopeSummaryTable::kRows; ++r)
        for (int n = 0; n < EnvelopeSummaryTable::kColumns; ++n) {
            plat::Label *cell = summary_[static_cast<size_t>(r)][static_cast<size_t>(n)];
            // Cells that are not shown get their text as well, so visibility is the only thing
            // that hides them.
            cell->setCaption(toQString(formatByMagnitude(t.value[r][n], services().numberFormat())));
            cell->setVisible(t.shown[r][n]);
        }
    // Column 6 of row N is kept in the session as EnvelopeUm, so filling the table also updates
    // shared state.
    s.EnvelopeUm = static_cast<float>(t.at(EnvelopeSummaryTable::N, 6));
    if (t.deductionsExceedArea)
        ask("För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!");
}

// Computes the table anew instead of reading the cells, so it can print before the summary has
// been opened. Headings and captions come from the labels and follow the language on screen.
// Returns the PDF's path, the word printer, or an empty string when printing failed.
std::string Bygg_kon::UMPrint_Click() {
    const EnvelopeSummaryTable t =
        fillEnvelopeSummary(program_.copies, buildingSession(program_.windows).LocalCooldbrige);
    std::array<std::string, EnvelopeSummaryTable::kColumns> heads;
    for (int n = 0; n < EnvelopeSummaryTable::kColumns; ++n)
        heads[static_cast<size_t>(n)] = toStdString(ColumnHead_.at(static_cast<size_t>(n))->text());
    std::array<std::string, EnvelopeSummaryTable::kRows> captions;
    for (int r = 0; r < EnvelopeSummaryTable::kRows; ++r)
        captions[static_cast<size_t>(r)] = toStdString(RowCaption_.at(static_cast<size_t>(r))->text());
    // The printer, or a PDF where there is none, as the bridge editor's printouts: one page in the
    // program's page frame under the summary's title with an empty second line, numbered as its one page.
    const ConstructionDialogHooks &hooks = dialogHooks();
    const ConstructionPagePrint &print = program_.pagePrint;
    const FramedPrintOutcome out =
        printFramedPages(hooks, print, program_.language().Strings(kSummaryFileText), 1, [&](PrintJob &job) {
            BeginPrintPage(job);
            PrintPageFrame(job, print.frameInputs(), kEnvelopeSummaryTitle, kReportHeader, std::string());
            printEnvelopeSummary(job.printerCanvas(), t, heads, captions, services().numberFormat());
            return EndPrintDocument(job);
        });
    if (!out.written) {
        ask(services().text(7636) + out.error); // "The summary could not be printed: "
        return {};
    }
    hooks.print.tellPrinted(out.files);
    return out.toPdf ? toStdString(out.pdf) : std::string("printer");
}

// Hands out a separate copy, so the caller can change it without touching the session;
// setLocalCooldbrige is the way to put changes back.
std::shared_ptr<UmClass> Bygg_kon::LocalCooldbrige() {
    auto copy = std::make_shared<UmClass>(&services().texts());
    copy->CopyOf(buildingSession(program_.windows).LocalCooldbrige);
    return copy;
}

void Bygg_kon::setLocalCooldbrige(std::shared_ptr<UmClass> summary) {
    // A null summary leaves the session's values as they are.
    if (summary)
        buildingSession(program_.windows).LocalCooldbrige.CopyOf(*summary);
}

// Stops at the first thing that refuses: an invalid number, or a Stopped outcome, which keeps the
// window open with the user's input. Settings and main figures are written only after both have
// passed.
void Bygg_kon::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    BuildingDialogSession &s = buildingSession(program_.windows);
    WindowHost host(project_, program_.stamp);
    const BuildingOkOutcome out = acceptBuildingDialog(
        state_.model, program_.summary, fields(), program_.copies, s, services().prompt(), host, services());
    if (out.kind == BuildingOkOutcome::Kind::Stopped)
        return;
    project_.ShadeGroupMode = state_.shadeSameAllEdit;
    project_.ShadeEditLast = state_.shadeEditFromSpec;
    program_.mainUA(6) = s.UAByDirection6;
    program_.mainDialogActive = 0;
    // Unload ends the window: what runs after it is taken first.
    const auto runProject = program_.run;
    const auto resultsStale = program_.resultsStale;
    Unload();
    // The window closes for the other outcomes too, but only Committed starts the calculations.
    // The host is a local object, so its queue is still there after the window has gone.
    if (out.kind != BuildingOkOutcome::Kind::Committed)
        return;
    for (const std::string &run : host.runs)
        runProject(run);
    // The results window renews its column choice after the runs, so it shows their results.
    resultsStale();
}

void Bygg_kon::Cancel_Click() {
    BuildingDialogSession &s = buildingSession(program_.windows);
    s.Bygg_konActive = 0;
    // Must be cleared before Unload, because unloadSteps reads it to decide whether the results
    // have to be renewed.
    s.DialogAccepted = 0;
    Unload();
}

// Never refuses to close. The closing steps sit here so that they belong to the unloading itself
// and not to one button.
bool Bygg_kon::queryUnload() {
    unloadSteps();
    return true;
}

void Bygg_kon::unloadSteps() {
    BuildingDialogSession &s = buildingSession(program_.windows);
    program_.setEnvelopeDialogMode(0);
    // Clears all bits, not just the 2 that Form_Activate sets.
    s.EnvelopeFormsOpen = 0;
    program_.menusChanged();
    // An accepted dialog renews the results' column choice. The flag outlives the window, so a close box
    // after an earlier OK renews it too, and a close after Cancel does not.
    if (s.DialogAccepted == 1)
        program_.resultsStale();
}

BridgeEditorInputs bridgeEditorInputsOf(const BuildingDialogProgram &program) {
    // The values are matched by position, so their order has to follow the members of
    // BridgeEditorInputs.
    return {program.language, program.programYear, program.constructionHost, program.services,
            program.windows,  program.desktop,     program.pagePrint};
}

Bygg_kon &showBygg_kon(const BuildingDialogProgram &program) {
    // The returned reference is good only while the window stays loaded; openBygg_kon is the way
    // to look it up later.
    Bygg_kon &w = program.windows.byggKon().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
