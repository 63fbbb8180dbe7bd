// The editor's help: its "?" buttons, the panel of example diagrams, and the click on an input row.
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/v_cav.h"
#include "hvac/system_file_copies.h"
#include "platform/qt/form_controls.h"
#include "ui_v_cav.h"

#include <QEvent>
#include <QMouseEvent>

#include <map>

namespace qel {

namespace {

// A click on the bare surface of an input row; a click on one of its controls belongs to that control.
class RowClicks : public QObject {
public:
    // The parent given here owns the filter, so the rows stay watched until that parent is
    // destroyed.
    RowClicks(QObject *parent, std::function<void(int)> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}
    // Enters the row in the map before installing the filter, because a release looks up its index
    // with at(), which throws for an unknown row. Watching the same row twice replaces its index.
    void watch(QWidget *row, int index) {
        rows_[row] = index;
        row->installEventFilter(this);
    }

protected:
    // Returns false for every event, so the row still gets its own handling after a click has been
    // reported.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *row = static_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // Qt sends the release to the widget that took the press, even when the pointer has since
        // left it, so a press dragged off the row is dropped by the rect test. A release that a
        // child ignored also arrives here, and childAt rejects it; a hidden child does not count,
        // so its place acts as bare surface.
        if (mouse->button() == Qt::LeftButton && row->rect().contains(at) && !row->childAt(at))
            clicked_(rows_.at(row));
        return false;
    }

private:
    std::function<void(int)> clicked_;
    std::map<QObject *, int> rows_;
};

} // namespace

void V_CAV::setUpHelp() {
    help_ = new EditorHelp(this, context_.program.help);
    const Ui::V_CAV &u = *ui_;
    // Each entry holds a help index, its button and the input whose visibility showHelpButtons
    // passes on. The indexes have gaps, so an entry is found by its index field and not by its
    // position. Inputs may repeat: 20 and 22 both follow Explain_3, 5 and 35 both follow
    // invalue_5.
    helpPlaces_ = {{0, u.hlp_0, u.DiffrentInAirTemp_1},
                   {1, u.hlp_1, u.invalue_1},
                   {2, u.hlp_2, u.invalue_2},
                   {3, u.hlp_3, u.invalue_3},
                   {4, u.hlp_4, u.invalue_4},
                   {5, u.hlp_5, u.invalue_5},
                   {6, u.hlp_6, u.Explain_6},
                   {7, u.hlp_7, u.Explain_7},
                   {8, u.hlp_8, u.invalue_8},
                   {9, u.hlp_9, u.Explain_9},
                   {10, u.hlp_10, u.Explain_10},
                   {11, u.hlp_11, u.Explain_0},
                   {12, u.hlp_12, u.TwoFS},
                   {14, u.hlp_14, u.CoolReGen},
                   {15, u.hlp_15, u.Explain_11},
                   {16, u.hlp_16, u.FreqContr},
                   {17, u.hlp_17, u.nightfan},
                   {18, u.hlp_18, u.Explain_2},
                   {19, u.hlp_19, u.kylfaktor},
                   {20, u.hlp_20, u.Explain_3},
                   {21, u.hlp_21, u.FFnatt},
                   {22, u.hlp_22, u.Explain_3},
                   {29, u.hlp_29, u.FanPic},
                   {32, u.hlp_32, u.invalueHygDay_1},
                   {33, u.hlp_33, u.invalueHygNight_1},
                   {35, u.hlp_35, u.invalue_5},
                   {36, u.hlp_36, u.leaking},
                   {39, u.hlp_39, u.DiffrentInAirTempFr},
                   {40, u.hlp_40, u.DiffrentInAirTemp_0}};
    // The buttons lie over the rows they explain; the panels the editor opens over itself cover them.
    for (const EditorHelpPlace &place : helpPlaces_)
        place.button->raise();
    auto *rows = new RowClicks(this, [this](int index) { Explain_Click(index); });
    const std::pair<int, QWidget *> explain[] = {
        {0, u.Explain_0},   {1, u.Explain_1},   {2, u.Explain_2},   {3, u.Explain_3},  {4, u.Explain_4},
        {5, u.Explain_5},   {6, u.Explain_6},   {7, u.Explain_7},   {8, u.Explain_8},  {9, u.Explain_9},
        {10, u.Explain_10}, {11, u.Explain_11}, {12, u.Explain_12}, {16, u.Explain_16}};
    for (const auto &[index, row] : explain)
        rows->watch(row, index);
}

// The temperature text comes from the widget, so the help gets what the window shows at the click.
void V_CAV::hlp_Click(int index) {
    help_->help(index, editor_->systemType(), ui_->DiffrentInAirTemp_0->text().toStdString());
}

// The editor changes only its state; refresh then brings that to the widgets.
void V_CAV::Explain_Click(int index) {
    editor_->Explain_Click(index);
    refresh();
}

// Does nothing until setUpHelp has made help_. It can run repeatedly: the unique connection keeps
// one click in the advanced panel from opening its help twice, and needs a member function as its
// slot, since Qt cannot compare lambdas. Visibility is asked relative to this window, so an input
// counts as visible even before the window itself is shown.
void V_CAV::showHelpButtons() {
    if (!help_)
        return;
    const int systemType = editor_->systemType();
    // Exactly 999 in the current day type's second entry means no limit, so the answer can change
    // with the day type.
    const bool noUpperLimit = context_.ws.MaxTillatenTempForm[editor_->dayType()][1] == 999;
    for (const EditorHelpPlace &place : helpPlaces_)
        place.button->setVisible(
            EditorHelpShown(place.index, systemType, place.input->isVisibleTo(this), noUpperLimit));
    // The advanced panel's own help buttons (37, 38), however the editor came to hold the panel.
    if (AdvancedComponentPanel *panel = advancedPanel())
        connect(panel, &LossDistributionPanel::helpRequested, this, &V_CAV::hlp_Click, Qt::UniqueConnection);
}

} // namespace qel
