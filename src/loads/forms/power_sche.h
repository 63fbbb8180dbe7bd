#pragma once
// The schedule editor (PowerSche): edits one schedule of the schedule group it is given on
// a private copy and stores it back on OK. The opener writes an opening code into the hidden box ID
// ("0".."7" a load of the zone-users form, "9" the fan schedule of the air-handling editor) and calls
// openSchedule. The graph shows the copy; input lines, the pattern generator, single-point tools,
// rescaling, the template archive, schedule files and the schedules of other room types change it.
//
// Unaccepted edits stay while the editor is open: message boxes, file dialogs and the user's visits to
// other windows leave them alone. Only a new opening (openSchedule) builds the working copy afresh.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/required_shared.h"
#include "common/services.h"
#include "loads/forms/schedule_controls.h"
#include "loads/schedule_editor_opener.h"
#include "loads/shema_grupp.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QMenu;

namespace Ui {
class PowerSche;
}

namespace qel {

class LoadsHost;
class MessageLoop;
class ProgramSettings;

// A file dialog of the template archive.
struct ScheduleFileDialog {
    std::string title;
    std::string filter; // "description (*.bsm)"
    std::string folder; // where it opens
    bool save = false;  // a save dialog: the user may name a new file
};

// What one opening of the schedule editor works with, built by the program's one function from what the
// opening window gives it.
struct ScheduleEditorContext {
    // Kept by the editor as long as it is open, whichever window closes first.
    RequiredShared<ScheduleEditorOpener> opener;    // the window that opened the editor
    RequiredShared<ShemaGrupp> group;               // the schedule group the editor edits
    RequiredFunction<std::string(int)> strings;     // language text n
    RequiredFunction<void(plat::Form &)> translate; // puts the language texts of the controls' tags on them
    WindowDesktop &desktop;                         // the archive's file dialogs when none is given below
    // The archive's file dialogs: the chosen path, nothing on Cancel. Empty: Qt's dialogs.
    std::function<std::optional<std::string>(const ScheduleFileDialog &)> optionalFileDialog = {};
};

// The context of an opening: the opener and the group it edits, with the program's language.
using ScheduleEditorContextOf = RequiredFunction<ScheduleEditorContext(std::shared_ptr<ScheduleEditorOpener>,
                                                                       std::shared_ptr<ShemaGrupp>)>;

// What the schedule editor reads of the program, handed over by the window that opens it.
struct ScheduleEditorProgram {
    LoadsHost &loads;                  // the project side of the loads, told when a schedule changes
    ProgramSettings &settings;         // the program-wide group, the schedule files' folder
    Services services;                 // numbers typed and shown, the beep
    std::int16_t dayType;              // the day type in use (1 or 2)
    MessageLoop *optionalMessageLoop;  // the example graph paints while redrawn; none: once done
    ScheduleEditorContextOf contextOf; // the context of each opening
};

class PowerSche : public plat::Form {
    Q_OBJECT
public:
    // The editor's variables that outlive its window.
    struct State {
        std::int16_t ScheNr = 0; // shown in Nrl; written by the zone-users form
    };

    using Context = ScheduleEditorContext;

    PowerSche(State &state, ScheduleEditorProgram program, Context context, QWidget *parent = nullptr);
    ~PowerSche() override;

    // Shows the editor for the schedule of the opening code and builds the working copy.
    void openSchedule(const std::string &code);
    // The OK button, hidden where the editor only shows a schedule.
    void setOkShown(bool shown);
    // The set-up from the code in ID and the stored schedule.
    void Form_Activate();
    // Refreshes the input lines, the warnings and the graph from the working copy. Every caller passes
    // 4695 and 7800 (twips).
    void DraGrafFolder(double height, double width);
    // Shows an error bubble (0..6) and starts the timer that hides the bubbles again; returns show.
    bool ShowErrorView(bool show, int index);

    // The working state.
    Shema &EditShema() { return *editShema_; }
    const std::shared_ptr<Shema> &PreviewShema() const { return previewShema_; }
    std::int16_t LoadKind() const { return loadKind_; }
    std::int16_t Season() const { return season_; }
    std::int16_t RoomType() const { return roomType_; }
    std::int16_t ArchiveMode() const { return archiveMode_; }
    std::int16_t FocusCode() const { return focusCode_; }
    QTimer &ErrorViewShTimer() { return errorTimer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::string Strings(int n) const;
    void build();
    void buildLineCells();
    void declareBoxes();
    void connectInputLines();
    void buildMenus();
    void connectZonePanel();
    // The handlers of the add, remove, rescale, pattern and archive panels.
    void connectPanels();
    void Form_Load();

    // Opening and acceptance.
    void setUpFanSchedule();
    void setUpLoadSchedule(int code);
    void ok_Click();
    bool linesValid();
    void Cancel_Click();
    void enableArchiveEntries();

    // Input lines.
    void eff_l_Change(int k);
    void time_l_Change(int k);
    void fanState_MouseUp(const char *box, int k);
    void sort_Click();
    void refreshInputLines();

    // Zone panel.
    void MNU_Arch_Loa_lok_Click();
    void zoneLookup();
    void frrum_Up_Click();
    void frrum_Ned_Click();
    void FrType_Click(int index);
    void fr_ok_Click();
    void closePanel(plat::PictureBox *panel);

    // Pattern generator.
    void MNU_tools_insert_Click();
    void Draw_pattern_preview();
    void fanPatternBox_MouseUp(const std::array<plat::CheckBox *, 3> &row, int index);
    void m_ok_Click();
    float patternLevel(int part) const;

    // Adding and dropping points.
    void Add_po_Click();
    void AdFoEff_Change();
    void AdFoOk_Click();
    void Add_l_Click();
    void Sub_l_Click();

    // Template archive and schedule files.
    void openArchive(std::int16_t mode);
    void Effekttyp_Click();
    void Arkiv_ok_Click();
    void storeToFile();
    void loadFromFile();
    std::optional<std::string> chooseFile(bool save);

    // New schedule, removing points, rescaling.
    void MNU_Arch_New_Click();
    void Rem_po_Click();
    void RPo_Ok_Click();
    void MNU_tools_scal_Click();
    void scal_ok_Click();

    void beep() const;
    ShemaGrupp &group() const;
    std::string levelTextOf(double value) const;

    State &state_;
    ScheduleEditorProgram program_;
    LoadsHost &host_;
    Context context_;
    QMenuBar *menuBar_ = nullptr;
    QTimer errorTimer_;

    std::int16_t Loaded = 0;
    std::shared_ptr<Shema> editShema_;
    std::shared_ptr<Shema> previewShema_;
    std::int16_t loadKind_ = 0;
    std::int16_t season_ = 0;
    std::int16_t roomType_ = 0;
    std::int16_t focusCode_ = 0;
    // The schedule entry a line's typing started from: a text the line then refuses puts it back, so the
    // schedule and its chart keep nothing of the keystrokes before the refusal. Cleared when a line gets
    // the focus.
    struct TypedFrom {
        int row = -1, column = -1;
        float value = 0;
    };
    TypedFrom typedFrom_;
    // The entry of row r, column c is being typed: remembered on the first keystroke; a refused text puts it
    // back (and redraws when it had changed). True when the text was refused.
    bool refusedTyping(bool taken, int r, int c);
    std::int16_t archiveMode_ = 0;
    bool redrawing_ = false; // the redraw sets the scroll bar itself
    std::unique_ptr<Ui::PowerSche> ui_;
    // The control arrays of the form, gathered once.
    std::array<plat::Label *, 7> errorViewSh_{};
    std::array<plat::PictureBox *, 2> input_o_{};
    std::array<plat::Label *, 4> caple_{};
    std::array<plat::OptionButton *, 4> frType_{};
    std::array<plat::OptionButton *, 3> frår_{}; // 1 and 2
    std::array<plat::CheckBox *, 2> adFo_samma_{};
    std::array<plat::Label *, 3> label10_{};
    std::array<plat::CheckBox *, 3> fan_a_1_{};
    std::array<plat::CheckBox *, 3> fan_a_2_{};
    std::array<plat::TextBox *, 2> mönster_Eff_{};
    std::array<plat::TextBox *, 2> mönster_SekvTid_{};
    std::array<plat::OptionButton *, 3> adFo_fan_{};
    std::array<plat::TextBox *, 2> scalMaxAkt_{};
    std::array<plat::TextBox *, 2> scalMaxNew_{};
    std::array<plat::Frame *, 2> sh_Sh_{};
    // The input lines and the example graph's level labels, made when the window is built.
    std::vector<plat::TextBox *> time_l_;
    std::vector<plat::TextBox *> eff_l_;
    std::vector<plat::CheckBox *> halvfart_;
    std::vector<plat::CheckBox *> helfart_;
    std::vector<plat::CheckBox *> hygien_;
    std::vector<plat::Label *> yex_;
    // The fan's boxes of one kind: "helfart", "halvfart" or "hygien".
    std::vector<plat::CheckBox *> &fanColumn(std::string_view name);
    // The archive entries that need a stored schedule: delete, load a template, store as template.
    std::array<plat::MenuItem *, 3> archiveEntries_{};
    plat::MenuItem *scaleEntry_ = nullptr;
};

} // namespace qel
