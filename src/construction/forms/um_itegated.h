#pragma once
#include "platform/qt/form_controls.h"
// The thermal-bridge editor: point, linear and area bridges of an envelope summary, each with a name, a
// value, a size and a quantity per envelope part, listed on three pages, edited through quick entry
// panels, and summed up per part on a fourth page. It works on a private copy of the summary of the
// window that opened it (the project's, when that is the main window) and hands the copy back only on
// OK. Printouts of the input and of the summary go to the printer (a PDF where there is none).
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "construction/bridge_list_rows.h"
#include "construction/forms/construction_form.h"
#include "construction/page_print.h"
#include "construction/um_class.h"

#include <QPointer>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace plat {
class CheckBox;
class CommandButton;
class Label;
class ListBox;
class TabControl;
} // namespace plat

namespace Ui {
class UmItegated;
}

namespace qel {
class ConstructionHost;
struct ConstructionWindowsState;
class Language;
} // namespace qel

namespace qel {

// A window that keeps its own working envelope summary (the building dialog and its roof, wall and base
// dialogs) offers it to the bridge editor through this.
class BridgeSummaryHolder {
public:
    virtual ~BridgeSummaryHolder() = default;
    virtual std::shared_ptr<UmClass> LocalCooldbrige() = 0;
    virtual void setLocalCooldbrige(std::shared_ptr<UmClass> summary) = 0;
};

// A vertical scroll bar: Change is valueChanged.
class BridgeScrollBar : public plat::ControlBase<QScrollBar> {
public:
    explicit BridgeScrollBar(QWidget *parent = nullptr) : ControlBase(parent) {
        setOrientation(Qt::Vertical);
    }
    QString vbTypeName() const override { return QStringLiteral("BridgeScrollBar"); }
};

// What the editor reads of the program, from its opener.
struct BridgeEditorInputs {
    RequiredFunction<Language &()> language;      // the texts; the editor adds its own defaults
    RequiredFunction<std::int16_t()> programYear; // the hints are shown from 2011 on
    ConstructionHost &host;                       // the envelope values the summary is worked out over
    Services services;                            // the numbers shown and typed, the questions
    ConstructionWindowsState &windows;            // the one editor the program keeps
    WindowDesktop &desktop;                       // the main window it stands centred on
    ConstructionPagePrint pagePrint;              // its printouts
};

class UmItegated : public ConstructionForm {
    Q_OBJECT
public:
    struct State {
        QPointer<QWidget> Supervice;              // the window that opened the editor
        bool superviceIsMain = true;              // it was the main window (or none)
        UmClass *summary = nullptr;               // what OK writes back to when the main window opened it
        std::shared_ptr<UmClass> LocalCooldbrige; // the working copy
        std::array<std::int16_t, 6> PartMarked{}; // parts the opening dialog edits
        std::int16_t CurrentPK = 0, CurrentLK = 0, CurrentYK = 0;
        std::int16_t RowsShown = 17;
        // Before an added entry's panel is accepted: the count to go back to on the panel's Cancel (-1 none).
        std::array<std::int16_t, 3> pendingAddCount{-1, -1, -1};
        std::optional<BridgeEditorInputs> inputs; // from the opener, each time it opens
    };

    explicit UmItegated(State &state);
    ~UmItegated() override;

    UmClass &working() { return *state_.LocalCooldbrige; }

    // ---- Lists (page 0 points, 1 linear, 2 area)
    // Sets the count label of a kind and refills its list.
    void setCountLabel(BridgeKind kind, int count);
    void fillList(BridgeKind kind);
    void scrollList(BridgeKind kind, int position);
    void setPK(int row);
    void setLK(int row);
    void setyk(int row);
    void select(BridgeKind kind, int row);
    // The entry of the row selected in a list's name column; 0 when none.
    int selectedEntry(BridgeKind kind) const;
    std::int16_t &current(BridgeKind kind);

    // ---- Entry commands and quick entry panels (k: 0 point, 1 linear, 2 area)
    void Add_Click(BridgeKind kind);
    void Edit_Click(BridgeKind kind);
    void Delete_Click(BridgeKind kind);
    void PointOK_Click(int k);
    void PointCancel_Click(int k);
    void SkrivPunkt(std::int16_t n);
    void SkrivLinje(std::int16_t n);
    void SkrivArea(std::int16_t n);

    // ---- Frame
    void Exist_Click();
    void applyLayout();
    void MarkRect();
    void DrawRes() {}
    void ok_Click();
    void Cancel_Click();
    void VISNINGSDATA_Click(int previousTab);
    void Form_Activate() override;

    // ---- Printouts
    void PrinHole_Click();
    void UMPrint_Click();

    plat::TabControl *tabs() const;

private:
    void printFramedPage(int fileText, int titleText, const std::function<void(Canvas &)> &content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::string text(int n) const;

private:
    // A list page's controls and the bridges' text of a new entry's name.
    struct KindControls {
        plat::ListBox *name, *value, *size; // size: none for point bridges
        plat::Label *numbering, *count;
        BridgeScrollBar *scroll;
        plat::CommandButton *add, *edit, *del;
        plat::PictureBox *panel;
        const char *fasadName, *framesName; // the building-part columns, made when the window opens
        int newNameText;
        std::array<plat::ListBox *, 6> fasad{};
        std::array<plat::Frame *, 6> frames{};
    };
    // An entry panel's row: caption, box and unit, made when the window opens.
    struct EntryRow {
        plat::Label *L = nullptr;
        plat::TextBox *T = nullptr;
        plat::Label *A = nullptr;
    };
    // size: the length of a linear bridge or the area of an area bridge.
    struct EntryPanel {
        EntryRow name, uval, size;
        std::array<EntryRow, 6> fasade;
    };
    const KindControls &controlsOf(BridgeKind kind) const;
    // The list pages' controls, gathered when the window opens.
    void gatherKinds();
    // The handlers of a kind's list page: its columns, scroll bar and buttons.
    void buildPartColumns();
    void buildEntryRows();
    void buildSummaryCells();
    void connectListPage(BridgeKind kind);
    void addRow(BridgeKind kind, int entry);
    void clearList(BridgeKind kind);
    std::int16_t countOf(BridgeKind kind);
    void refreshSummary();

    State &state_;
    bool listFilling_ = false;
    bool cyclingTabs_ = false;
    std::unique_ptr<Ui::UmItegated> ui_;
    std::array<KindControls, 3> kinds_;
    // The summary's rows of seven values, made at run time.
    std::array<std::vector<plat::Label *>, 15> summaryRows_;
    std::array<EntryPanel, 3> entries_;
    std::array<plat::CommandButton *, 2> Export_{};
    std::array<plat::OptionButton *, 3> NewData_{};
    std::array<plat::CommandButton *, 3> PointCancel_{};
    std::array<plat::CommandButton *, 3> PointOK_{};
};

// Opens the editor for a window (the main window, or a dialog that is a BridgeSummaryHolder; nullptr
// counts as the main window). The main window's editor works on a copy of summary, the envelope summary
// it is given, and OK writes the copy back there; a dialog's works on the dialog's own summary. While the
// editor is open a second request only brings it forward, so its unaccepted edits are never replaced.
UmItegated &openBridgeEditor(QWidget *supervice, UmClass &summary, BridgeEditorInputs inputs);

// The language texts of the editor with their built-in defaults, registered when it loads.
void registerBridgeEditorTexts(Language &language);

} // namespace qel
