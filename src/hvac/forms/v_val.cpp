/*
 * Connects the widgets of a climate-control system dialog to a SystemDialog, which holds the
 * control values and the working set. Typed texts and clicks go through the binding into that
 * model, and refresh() copies the model back to the widgets, so code here changes the model first
 * and refreshes afterwards. Buttons go through pressed() to their handlers. The two sub-windows
 * edit the same model while this dialog is disabled, and enable and refresh it when they end. OK
 * checks the boxes, lets the model write the project, closes the dialog and then starts the
 * calculation.
 */
#include "hvac/forms/v_val.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/v_cav_controls.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/field_catalogue.h"
#include "project/project_model.h"
#include "project/system_file_io.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "tools/forms/fixit.h"
#include "ui_v_val.h"

#include <tuple>

namespace qel {

namespace {

using S = SystemControl;

// Every control of the dialog with its element, in the form's order.
std::vector<V_VAL::Binding::Entry> elements(const Ui::V_VAL &u) {
    // Each entry pairs a control name, with an index for control arrays, with its widget; the
    // binding uses these pairs in both directions. The hlp indexes do not follow the rows: hlp 9
    // stands after SYSTEMVAL 5, while hlp 5 belongs to extrem_knapp and is shown and hidden with
    // it.
    return {
        {{S::workholi}, u.workholi},
        {{S::Week, 0}, u.Week_0},
        {{S::Week, 1}, u.Week_1},
        {{S::HelgVar}, u.HelgVar},
        {{S::HelgVarL}, u.HelgVarL},
        {{S::SystemInfo, 0}, u.SystemInfo_0},
        {{S::SystemInfo, 1}, u.SystemInfo_1},
        {{S::SystemFrame}, u.SystemFrame},
        {{S::SYSTEMVAL, 0}, u.SYSTEMVAL_0},
        {{S::hlp, 0}, u.hlp_0},
        {{S::SYSTEMVAL, 1}, u.SYSTEMVAL_1},
        {{S::hlp, 1}, u.hlp_1},
        {{S::SYSTEMVAL, 2}, u.SYSTEMVAL_2},
        {{S::hlp, 2}, u.hlp_2},
        {{S::SYSTEMVAL, 3}, u.SYSTEMVAL_3},
        {{S::hlp, 3}, u.hlp_3},
        {{S::SYSTEMVAL, 4}, u.SYSTEMVAL_4},
        {{S::hlp, 4}, u.hlp_4},
        {{S::SYSTEMVAL, 5}, u.SYSTEMVAL_5},
        {{S::hlp, 9}, u.hlp_9},
        {{S::WorkMode, 0}, u.WorkMode_0},
        {{S::extrem_knapp}, u.extrem_knapp},
        {{S::hlp, 5}, u.hlp_5},
        {{S::TempFrame}, u.TempFrame},
        {{S::Label5}, u.Label5},
        {{S::Label6}, u.Label6},
        {{S::heaton}, u.heaton},
        {{S::text, 6}, u.text_6},
        {{S::tvarde, 0}, u.tvarde_0},
        {{S::tvarde, 10}, u.tvarde_10},
        {{S::so, 1}, u.so_1},
        {{S::hlp, 6}, u.hlp_6},
        {{S::coolon}, u.coolon},
        {{S::MaxLabel}, u.MaxLabel},
        {{S::tvarde, 1}, u.tvarde_1},
        {{S::tvarde, 11}, u.tvarde_11},
        {{S::so, 2}, u.so_2},
        {{S::hlp, 7}, u.hlp_7},
        {{S::SetpointPanel}, u.SetpointPanel},
        {{S::Setpoint_on, 0}, u.Setpoint_on_0},
        {{S::Setpoint_on, 1}, u.Setpoint_on_1},
        {{S::SetLabel}, u.SetLabel},
        {{S::tvarde, 2}, u.tvarde_2},
        {{S::tvarde, 12}, u.tvarde_12},
        {{S::so, 0}, u.so_0},
        {{S::hlp, 10}, u.hlp_10},
        {{S::komframe}, u.komframe},
        {{S::Komtext, 1}, u.Komtext_1},
        {{S::komcool, 0}, u.komcool_0},
        {{S::sorttext, 0}, u.sorttext_0},
        {{S::AuxCool}, u.AuxCool},
        {{S::HeatLimit}, u.HeatLimit},
        {{S::Komtext, 6}, u.Komtext_6},
        {{S::komcool, 3}, u.komcool_3},
        {{S::sorttext, 1}, u.sorttext_1},
        {{S::Frame2}, u.Frame2},
        {{S::sort, 0}, u.sort_0},
        {{S::sort, 1}, u.sort_1},
        {{S::Label2, 0}, u.Label2_0},
        {{S::dimcool}, u.dimcool},
        {{S::sorttext, 2}, u.sorttext_2},
        {{S::Label2, 1}, u.Label2_1},
        {{S::dimheat}, u.dimheat},
        {{S::sorttext, 4}, u.sorttext_4},
        {{S::Label2, 2}, u.Label2_2},
        {{S::ventcool}, u.ventcool},
        {{S::sorttext, 3}, u.sorttext_3},
        {{S::Sollast}, u.Sollast},
        {{S::SystemFileLabel}, u.SystemFileLabel},
        {{S::SystemFromFile, 0}, u.SystemFromFile_0},
        {{S::Adm, 0}, u.Adm_0},
        {{S::Adm, 1}, u.Adm_1},
        {{S::FrameOfWarning}, u.FrameOfWarning},
        {{S::FrameOfWarning_Label}, u.FrameOfWarning_Label},
        {{S::ok, 0}, u.ok_0},
        {{S::Cancel}, u.Cancel},
    };
}

} // namespace

// The order matters: the widgets must exist before the box map, the map before declareBoxes(), and
// the model before the binding whose callbacks use it. The closing refresh() brings the loaded
// values to the screen.
V_VAL::V_VAL(State &state, Context context, QWidget *parent)
    : plat::Form("V_VAL", parent), state_(state), context_(std::move(context)) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::V_VAL>();
    ui_->setupUi(this);
    adoptControls();
    // The key is the control's index: 0 to 2 are the day boxes of the three rows, and adding 10
    // gives the night box of the same row, so row 1 has boxes 1 and 11.
    tvarde_ = {{0, ui_->tvarde_0},   {1, ui_->tvarde_1},   {2, ui_->tvarde_2},
               {10, ui_->tvarde_10}, {11, ui_->tvarde_11}, {12, ui_->tvarde_12}};
    declareBoxes();
    dialog_ = std::make_unique<SystemDialog>(context_.project, context_.services);
    orderChooser_ = std::make_unique<FixitChooser>(context_.language);
    // The model gets a plain pointer; orderChooser_ keeps the ownership.
    dialog_->orderChooser = orderChooser_.get();
    const Binding::Actions actions{
        .typed = [this](S n, int i, const std::string &t) { dialog_->typeText(n, i, t); },
        .clicked =
            [this](S n, int i, std::int16_t v) {
                // The solar load box bypasses dialog_->click(): its value is just stored in the
                // model, and ok_Click() reads it there.
                if (n == S::Sollast) {
                    // Taken over with the rest on OK.
                    dialog_->c(S::Sollast).value = v;
                    return;
                }
                dialog_->click(n, i, v);
                // Choosing a system type can make the model show its warning. Starting a timer
                // that already runs restarts it, so a second choice within the two seconds gives
                // the warning its full time again.
                if (n == S::SYSTEMVAL && dialog_->c(S::FrameOfWarning).visible)
                    warningTimer_.start();
            },
        .pressed = [this](S n, int i) { pressed(n, i); },
    };
    binding_ = std::make_unique<Binding>(*this, prompt(), elements(*ui_), actions, [this] { refresh(); });
    // The list hands over an item, while the handler wants the row, which it uses as a position
    // among the file names.
    connect(ui_->SystemFromFile_0, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { SystemFromFile_Click(ui_->SystemFromFile_0->row(item)); });
    warningTimer_.setInterval(2000);
    warningTimer_.setSingleShot(true);
    // The warning is hidden in the model, not on the widget, because the next refresh() would
    // otherwise bring it back.
    connect(&warningTimer_, &QTimer::timeout, this, [this] {
        dialog_->c(S::FrameOfWarning).visible = false;
        refresh();
    });

    dialog_->Form_Load(context_.schedules, context_.powers, context_.showNoSystem);
    // The model keeps check boxes as 1 or 0, so the flag is converted here and compared with 1
    // again on OK.
    dialog_->c(S::Sollast).value = context_.solarLoadOn ? 1 : 0;
    refreshFileList();
    TranslateFormTexts(*this, context_.language);
    dialog_->Form_Activate();
    centreOnMainWindow(context_.desktop.forms(), *this);
    refresh();
}

V_VAL::~V_VAL() {
    // They work on this dialog's working set, so they end with it.
    delete editor_.data();
    // A sub-window that is already gone leaves its QPointer null, and deleting null does nothing.
    delete airing_.data();
}

// Needs tvarde_ filled, since the boxes are looked up there with at(), which throws on a missing
// key.
void V_VAL::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, context_.services);
    // Day and night of each requirement; a hidden row holds "999" or "-999" (no such limit) and is not asked.
    // Each takes what the run takes for the room limit it becomes.
    const std::tuple<int, const char *, const plat::Label *> rows[] = {
        {0, "Lv_MinTillatenTemp(1, 1)", ui_->text_6},
        {1, "Lv_MaxTillatenTemp(1, 1)", ui_->MaxLabel},
        {2, "Lv_BörTemp(1, 1)", ui_->SetLabel}};
    for (const auto &[row, field, label] : rows) {
        const QWidget *caption = label;
        // The result is dereferenced at once, so each field name in rows has to be one that
        // RangeOfField knows.
        const InputRange &range = *RangeOfField(field);
        // A refusal names the column too: the day's box and the night's share their row's label.
        boxes.number(tvarde_.at(row), range, caption, ui_->Label5);
        // The night box gets the same range and row caption as the day box; just the column label
        // differs, Label6 instead of Label5.
        boxes.number(tvarde_.at(row + 10), range, caption, ui_->Label6);
    }
    // Powers in W/m² or kW, as the unit option shows them.
    boxes.number(ui_->komcool_0, boxRange("komcool", 0, 1e7), ui_->Komtext_1);
    // The limits stay 0 to 1e7 whichever unit is shown.
    boxes.number(ui_->komcool_3, boxRange("komcool", 0, 1e7), ui_->Komtext_6);
}

Prompt &V_VAL::prompt() const {
    return context_.services.prompt();
}

// Copies the model to the widgets. A handler that changes the model directly has to call this
// afterwards, or the screen keeps the old state.
void V_VAL::refresh() {
    binding_->apply(dialog_->controls());
    SystemDialog &d = *dialog_;
    // The model leaves menu changes as optional values: empty means that nothing is asked, while a
    // held false means that the entry is to be disabled.
    if (d.temperatureDiagramMenu)
        context_.setMenuEnabled("MNUDiagramtyp_Klimat_Temp", *d.temperatureDiagramMenu);
    if (d.energyHelpMenu)
        context_.setMenuEnabled("MNUHelp_ShowEnergy", *d.energyHelpMenu);
    // Clearing both requests makes each one take effect once; otherwise every later refresh would
    // set the menus again and could undo a newer state.
    d.temperatureDiagramMenu.reset();
    d.energyHelpMenu.reset();
}

void V_VAL::userActivated() {
    dialog_->Form_Activate();
    centreOnMainWindow(context_.desktop.forms(), *this);
    refresh();
}

// Sends a button press to its handler by control name; the index matters just for Adm, Week and
// hlp. A name without a branch is ignored.
void V_VAL::pressed(SystemControl name, int index) {
    if (name == S::ok)
        ok_Click();
    else if (name == S::Cancel)
        Cancel_Click();
    else if (name == S::WorkMode)
        WorkMode_Click();
    else if (name == S::extrem_knapp)
        extrem_knapp_Click();
    else if (name == S::Adm)
        Adm_Click(index);
    else if (name == S::Week) {
        // The day type left keeps the texts of its boxes, and OK takes them as they are.
        if (numericBoxes(*this).allValid())
            dialog_->Week_Click(index);
    } else if (name == S::hlp)
        showHelpInfo(SystemDialogHelpText(index, context_.services), context_.editorProgram.help);
}

void V_VAL::ok_Click() {
    // An invalid box stops OK before anything is written, and the dialog stays open with the texts
    // as typed.
    if (!numericBoxes(*this).allValid())
        return;
    const bool written =
        besideBox([&] { return dialog_->Ok_Click(context_.schedules, context_.airFlow, context_.stamp); });
    // The model can refuse as well. The refresh then shows whatever Ok_Click changed in the
    // controls, and neither the solar load nor the calculation is touched.
    if (!written) {
        refresh();
        return;
    }
    // Has to come before Unload(), as it reads both the model and the context, which go with the
    // window.
    context_.setSolarLoad(dialog_->c(S::Sollast).value == 1);
    // The run lets the window system in, which deletes the unloaded window and its context.
    const auto calculate = context_.calculate;
    // From here on no member may be used; the calculation is started through the local copy.
    Unload();
    calculate();
}

void V_VAL::WorkMode_Click() {
    // One editor at a time: a second press brings the open one forward instead of building another
    // on the same working set.
    if (editor_) {
        editor_->showInFront();
        return;
    }
    // The model decides whether there is an editor to open. The refresh comes before the test, so
    // that changes it made on the way show in both cases.
    const bool open = besideBox([&] { return dialog_->WorkMode_Click(); });
    refresh();
    if (!open)
        return;
    // The schedule editor and the other sub-dialogs work on the day type shown.
    context_.dayType = static_cast<std::int16_t>(dialog_->USERDAY_I);
    AirEditorContext editor = dialog_->editorContext();
    // The function is called later, from the editor, so it holds a QPointer to the dialog and its
    // own copy of the flow function. With the dialog gone it answers 0. The day type d is fixed at
    // opening.
    editor.airFlow = [self = QPointer<V_VAL>(this), flow = context_.designFlow,
                      d = dialog_->USERDAY_I](float low) {
        if (!self)
            return 0.0f;
        // The highest allowed indoor temperature is the one typed here, as the editor was opened.
        const SystemFileCopies &ws = self->dialog_->ws;
        // The system type, the full flow and the typed temperature are read at each call, so the
        // answer follows the working set as it stands then.
        return flow(d, ws.SystemValOption[d], ws.SupplyAirFlowMaxForm[d],
                    NumValue(self->dialog_->c(S::tvarde, 1).text, self->context_.services), low);
    };
    // The editor gets the dialog's working set, not the project's data; its edits reach the
    // project through ok_Click(). Just the project's changed flag is set directly from here.
    const V_CAV::Context c{.ws = dialog_->ws,
                           .project = context_.project,
                           .editor = std::move(editor),
                           .group = dialog_->editorGroup(),
                           .services = context_.services,
                           .projectChanged = [this] { context_.project.DataChanged = vb::vbTrue; },
                           .program = context_.editorProgram,
                           .desktop = context_.desktop};
    editor_ = new V_CAV(state_.editor, c);
    // Disabling the dialog keeps the user from changing the working set from two windows. The
    // unloaded handler below must enable it again, or the dialog would stay locked.
    setEnabled(false);
    connect(editor_, &plat::Form::unloaded, this, [this] {
        setEnabled(true);
        refresh();
    });
    editor_->showInFront();
}

void V_VAL::extrem_knapp_Click() {
    if (airing_) {
        airing_->showInFront();
        return;
    }
    // The lowest allowed temperature is the day value as typed in box 0, read once when the window
    // is opened. The closed callback may arrive after this dialog has gone, hence its QPointer;
    // otherwise it enables the dialog, runs CollaVadring() on the stored values and refreshes.
    WindowAiringForm::Context c{
        .stored = dialog_->windowAiring,
        .lowestAllowed = static_cast<float>(NumValue(dialog_->c(S::tvarde, 0).text, context_.services)),
        .text = [&language = context_.language](int n) { return language.Strings(n); },
        // The dialog's working copy: the project follows only on this dialog's OK.
        .store = [this](const WindowAiringValues &v) { dialog_->windowAiring = v; },
        .message =
            [this](const std::string &text, const std::string &title) {
                prompt().messageBox(text, MsgButtons::OK, MsgIcon::None, title);
            },
        .closed =
            [self = QPointer<V_VAL>(this)] {
                if (!self)
                    return;
                self->setEnabled(true);
                self->dialog_->CollaVadring();
                self->refresh();
            },
        .services = context_.services,
        .desktop = context_.desktop,
    };
    airing_ = new WindowAiringForm(state_.airing, c);
    // Qt deletes the window after it closes, which clears airing_, so the next press builds a new
    // one.
    airing_->setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);
    airing_->showInFront();
}

// The rows must keep the order of SystemFileNames() with nothing added or left out, because
// SystemFromFile_Click() uses the row as an index into that same list.
void V_VAL::refreshFileList() {
    auto *list = ui_->SystemFromFile_0;
    list->clear();
    for (const std::string &name : SystemFileNames(context_.systemFolder))
        list->AddItem(plat::toQString(name));
}

// Index 0 saves and any other index loads; the title, the file ending and the call below follow
// from that.
void V_VAL::Adm_Click(int index) {
    // Must come before the file dialog opens, since its closing makes this window active again.
    ignoreNextActivation();
    const std::string chosen =
        context_.desktop.askFile(this, {.save = index == 0,
                                        .title = index == 0 ? "Spara" : "Hämta",
                                        .folder = context_.systemFolder.string(),
                                        .filter = "klimathållningssystem (*.qes)|*.qes|Alla filer (*)|*",
                                        .defaultExtension = {}});
    if (chosen.empty())
        return;
    std::filesystem::path file = chosen;
    // The ending is added just when saving, and just to a name that has none: "house" becomes
    // "house.qes", while "house.old" is kept as it is.
    if (index == 0 && file.extension().empty())
        file += ".qes";
    // Both calls return an empty string on success and the message to show otherwise.
    const std::string failed = index == 0 ? saveSystemFile(file) : loadSystemFile(file);
    if (!failed.empty())
        besideBox([&] { prompt().messageBox(failed); });
    refreshFileList();
}

void V_VAL::SystemFromFile_Click(int position) {
    const std::vector<std::string> names = SystemFileNames(context_.systemFolder);
    // The folder is read anew on each click, so it may hold fewer files than the list shows; a row
    // beyond the end does nothing.
    if (position < 0 || position >= static_cast<int>(names.size()))
        return;
    // The question below and the load use this same name, so the file asked about is the one
    // loaded.
    const std::string &name = names[static_cast<std::size_t>(position)];
    const bool yes = besideBox([&] {
        return prompt().messageBox("Vill du byta till system på filen " + name, MsgButtons::YesNo,
                                   MsgIcon::None, "System från fil") == MsgResult::Yes;
    });
    if (!yes)
        return;
    const std::string failed = loadSystemFile(context_.systemFolder / name);
    if (!failed.empty())
        besideBox([&] { prompt().messageBox(failed); });
}

std::string V_VAL::saveSystemFile(const std::filesystem::path &file) {
    return SaveSystemFile(file, dialog_->ws);
}

// Order: read the file into the working set, report refused values, let the setup work out the
// view, then fill the controls from both. The project is read for one temperature limit and is not
// written.
std::string V_VAL::loadSystemFile(const std::filesystem::path &file) {
    SystemDialog &d = *dialog_;
    RejectedValues rejected;
    // A failure returns before any control is touched. The caller shows the text.
    const std::string failed = LoadSystemFileIntoWorkingSet(file, d.ws, &rejected);
    if (!failed.empty())
        return failed;
    // Refused values are listed for the user, but the load goes on and still counts as a success.
    if (!rejected.empty())
        besideBox([&] { prompt().messageBox(context_.services.text(2741) + rejectedLines(rejected)); });
    const SystemDialogView view = besideBox([&] {
        return SetupAfterSystemFileLoad(d.ws, d.memory, context_.powers,
                                        context_.project.Lv_MaxTillatenTemp(1, 1), context_.services);
    });
    d.c(S::workholi).value = d.ws.workholi;
    d.showLoaded();
    // Sets the six type buttons as one group: with chosenType 2, SYSTEMVAL 2 gets 1 and the others
    // 0. A type outside 0 to 5 leaves them all off.
    for (int k = 0; k <= 5; ++k)
        d.c(S::SYSTEMVAL, k).value = k == view.chosenType ? 1 : 0;
    d.c(S::WorkMode, 0).visible = view.editorButton;
    d.c(S::extrem_knapp).visible = view.windowAiring;
    d.c(S::hlp, 5).visible = view.windowAiring;
    d.c(S::coolon).enabled = view.coolingEnabled;
    d.c(S::komcool, 0).text = view.coolPower;
    // Storing a value in the model runs no click logic, so the handler for workholi is called by
    // hand once the controls are filled.
    d.workholi_Click();
    refresh();
    return {};
}

} // namespace qel
