// The window-type list "FÖNSTER - U-värde och solfaktor": a window type's U-value and solar factor from
// the window library go into the chosen facades: the window dialog's boxes while it is open, else the
// building dialog's working copies while that is open, else the project, which is then calculated.
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/envelope_moves.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/um_itegated.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_win_list.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The main window, which the list keeps disabled while it is active.
void setMainWindowEnabled(bool on) {
    // With no main window open there is nothing to switch, and the call does nothing.
    if (plat::Form *main = openForm("Grunden"))
        main->setEnabled(on);
}

} // namespace

// Shows one stretch of the library at a time in three lists, name, U-value and solar factor, that
// share a separate scroll bar and are kept on the same row. OK reads the values from the texts of
// the chosen row, then either passes them to the construction window or spreads them over the
// ticked facades and starts a calculation.
class WinList : public ConstructionForm {
public:
    struct State {
        // The construction window that takes the chosen type instead of the building, when it opened us.
        QPointer<QWidget> Supervisor;
    };

    // project: where the chosen values go while no building dialog is open.
    WinList(State &state, Project &project, WinListProgram program)
        : ConstructionForm("WinList", program.services, program.windows.constructionDialogHooks()),
          state_(state), project_(project), program_(std::move(program)) {
        ui_ = std::make_unique<Ui::WinList>();
        ui_->setupUi(this);
        adoptControls();
        List_ = {ui_->List_0, ui_->List_1, ui_->List_2};
        Var_ = {{1, ui_->Var_1}, {2, ui_->Var_2}, {3, ui_->Var_3}, {4, ui_->Var_4}};
        setFixedSize(size());
        scroll_ = add<BridgeScrollBar>("Scroll");
        scroll_->setGeometry(560, 126, 18, 164);
        connect(scroll_, &QScrollBar::valueChanged, this, [this] { fill(scroll_->value()); });
        plat::onEach(List_, &QListWidget::itemSelectionChanged, this, [this](int m) { List_Click(m); });
        connect(ui_->OK_knapp, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
        connect(ui_->Chancel_knapp, &QPushButton::clicked, this, [this] { Unload(); });

        // Opening.
        const auto &table = program_.library;
        // The library entry whose name equals this text ends the list: it and what follows are
        // left out. At most 500 entries are looked at.
        const std::string end = services().text(1427);
        count_ = std::min<int>(500, static_cast<int>(table.size()));
        for (int i = 0; i < count_; ++i)
            if (table[static_cast<size_t>(i)].name == end) {
                count_ = i;
                break;
            }
        // With 12 types the maximum becomes 5, and fill(5) shows entries 5 to 11, so the last type
        // can be reached.
        if (count_ > 7)
            scroll_->setMaximum(count_ - 7);
        else
            scroll_->hide();
        // The first filling is explicit because the scroll bar already stands at 0 and emits no
        // valueChanged.
        fill(0);
    }

    bool empty() const { return count_ == 0; }
    bool forConstruction() const {
        // The supervisor is recognised by its object name, so renaming that window would send the
        // values to the building instead. A destroyed supervisor reads as null and gives false.
        return state_.Supervisor && state_.Supervisor->objectName() == QLatin1String("ConstructSpec");
    }
    // Opened by the construction window: no facade choice, and OK takes the type at once.
    void showForConstruction() {
        for (int f = 1; f <= 4; ++f)
            Var_.at(f)->hide();
        // OK can be enabled before a row is chosen, because OK_knapp_Click itself refuses when
        // typeChosen is false.
        ui_->OK_knapp->setEnabled(true);
    }

    void Form_Activate() override {
        TranslateFormTexts(*this, program_.language);
        setMainWindowEnabled(false);
    }

    void OK_knapp_Click() {
        // A heading has no values to give.
        if (!typeChosen())
            return;
        if (forConstruction()) {
            // The method is looked up by name at run time, so the supervisor must offer an
            // invokable SetWindowValues taking two QStrings; the compiler does not check this. The
            // direct connection makes the call finish before the list unloads.
            QMetaObject::invokeMethod(
                state_.Supervisor.data(), "SetWindowValues", Qt::DirectConnection,
                Q_ARG(QString,
                      toQString(singleText(static_cast<float>(windowTypeValue(selectedText(1), services())),
                                           services()))),
                Q_ARG(QString,
                      toQString(singleText(static_cast<float>(windowTypeValue(selectedText(2), services())),
                                           services()))));
            Unload();
            return;
        }
        program_.resultsStale();
        // Both values are read from the selected row before Unload, and the writes below use these
        // copies.
        const float U = static_cast<float>(windowTypeValue(selectedText(1), services()));
        const float G = static_cast<float>(windowTypeValue(selectedText(2), services()));
        std::array<bool, 4> ticked{};
        // The check boxes are numbered from 1 and the facades from 0, so Var_ 1 sets ticked[0] and
        // Var_ 4 sets ticked[3].
        for (int f = 0; f <= 3; ++f)
            ticked[f] = Var_.at(f + 1)->Value() != 0;
        const WindowListTarget target = windowListTarget(buildingSession(program_.windows).EnvelopeFormsOpen);
        // The index q tells the quantities apart in the tables and boxes written to: 2 is the
        // U-value, 1 the solar factor.
        for (const auto &[q, x] : {std::pair{2, U}, std::pair{1, G}}) {
            const WindowListWrites wr = windowListWrites(target, q, ticked);
            if (target == WindowListTarget::WindowDialog)
                writeWindowDialog(wr, q, x);
            else if (target == WindowListTarget::BuildingDialog)
                applyWindowListWrites(wr, q, x, program_.buildingCopies.Window,
                                      program_.buildingCopies.WindowKind);
            else
                applyWindowListWrites(wr, q, x, project_.Qe_Window, project_.Bl_Window);
        }
        // Unloading first gives the main window back through queryUnload before the calculation
        // starts. The two calls that follow still use members, so Unload must leave this object
        // alive until the handler returns.
        Unload();
        program_.stamp(project_);
        program_.run("Fönsterlista");
    }

protected:
    bool queryUnload() override {
        // Counterpart of the disabling in Form_Activate and showWinList; without it the main
        // window would stay locked after the list closes.
        setMainWindowEnabled(true);
        return true;
    }

private:
    void fill(int first) {
        // Refilling drops the chosen row, so after scrolling typeChosen is false until the user
        // picks again.
        for (int m = 0; m <= 2; ++m)
            List_.at(static_cast<size_t>(m))->clear();
        // Up to eight entries are added, fewer when count_ is reached. Rows are counted from
        // first, not from the start of the library, which is why OK reads the shown texts and does
        // not index the library by row.
        for (int i = first; i <= first + 7 && i < count_; ++i) {
            const WindowType &type = program_.library[static_cast<size_t>(i)];
            ui_->List_0->addItem(toQString(type.name));
            ui_->List_1->addItem(toQString(type.uValue));
            ui_->List_2->addItem(toQString(type.solarFactor));
            // A library line without values heads the types below it: shown, never chosen.
            if (type.uValue.empty() && type.solarFactor.empty())
                for (int m = 0; m <= 2; ++m) {
                    auto *list = List_.at(static_cast<size_t>(m));
                    // The three lists have just received this entry, so the last item in each
                    // belongs to the heading. Clearing the flags also removes ItemIsSelectable,
                    // the flag typeChosen tests.
                    QListWidgetItem *heading = list->item(list->count() - 1);
                    heading->setFlags(Qt::NoItemFlags);
                    QFont bold = heading->font();
                    bold.setBold(true);
                    heading->setFont(bold);
                }
        }
    }

    bool typeChosen() const {
        // The name list can speak for all three because List_Click keeps their rows equal. A
        // heading may still become the current item, hence the look at its flags.
        const QListWidgetItem *item = ui_->List_0->currentItem();
        return item && (item->flags() & Qt::ItemIsSelectable);
    }

    void List_Click(int m) {
        // Setting the row in the other lists raises their selection signals, which come back here;
        // the flag stops that round.
        if (syncing_)
            return;
        ui_->OK_knapp->setEnabled(true);
        const int r = List_.at(static_cast<size_t>(m))->currentRow();
        syncing_ = true;
        for (int k = 0; k <= 2; ++k)
            List_.at(static_cast<size_t>(k))->setCurrentRow(r);
        syncing_ = false;
    }

    std::string selectedText(int m) const {
        const QListWidgetItem *item = List_.at(static_cast<size_t>(m))->currentItem();
        // With no current row the text is empty.
        return item ? toStdString(item->text()) : std::string();
    }

    // The open window dialog takes the value into its boxes; its own OK stores it.
    void writeWindowDialog(const WindowListWrites &wr, int q, float x) {
        // The cast gives null when the window dialog is not open or is of another type, and
        // nothing is written then.
        auto *w = dynamic_cast<PartDialog *>(openForm("Kon_win"));
        if (!w)
            return;
        // 0 leaves the dialog's mode as it is, 1 clicks mode 1, and other values click mode 4. The
        // click comes before the texts are put into the mode's boxes.
        if (wr.modeOption != 0)
            w->clickMode(wr.modeOption == 1 ? 1 : 4, q);
        const QString text = toQString(singleText(x, services()));
        if (wr.commonBox)
            w->setModeBoxText(FacadeBox::v0, q, text);
        // The facade index is cast straight to FacadeBox, so the enum's values 0 to 3 must stay in
        // the order of the facades.
        for (int f = 0; f <= 3; ++f)
            if (wr.facade[f])
                w->setModeBoxText(static_cast<FacadeBox>(f), q, text);
    }

    State &state_;
    Project &project_;
    WinListProgram program_;
    BridgeScrollBar *scroll_ = nullptr;
    int count_ = 0;
    bool syncing_ = false;
    std::unique_ptr<Ui::WinList> ui_;
    std::array<plat::ListBox *, 3> List_{};
    std::map<int, plat::CheckBox *> Var_;
};

void loadWinList(Project &project, WinListProgram program) {
    auto &slot = program.windows.winList();
    WinList &w = slot.load(project, std::move(program));
    if (w.empty())
        QTimer::singleShot(0, &w, [&w] { w.Unload(); });
}

plat::Form *showWinList(Project &project, WinListProgram program, QWidget *supervisor) {
    auto &slot = program.windows.winList();
    // Set before the window is loaded and asked, because forConstruction decides from it whether
    // the facade boxes are hidden.
    slot.state.Supervisor = supervisor;
    WinList &w = slot.load(project, std::move(program));
    if (w.forConstruction())
        w.showForConstruction();
    // A library without a single type: the list closes as it opens.
    if (w.empty()) {
        QTimer::singleShot(0, &w, [&w] { w.Unload(); });
        // Null tells the caller that no list was shown; the main window has not been disabled here
        // at this point.
        return nullptr;
    }
    w.showInFront();
    setMainWindowEnabled(false);
    return &w;
}

} // namespace qel
