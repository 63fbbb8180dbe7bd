// The editor's help: its "?" buttons, the panel of example diagrams, and the click on an input row.
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/panel_loss_distribution.h"
#include "hvac/forms/v_cav.h"
#include "hvac/system_file_copies.h"
#include "platform/qt/form_controls.h"

#include <QEvent>
#include <QMouseEvent>

#include <map>

namespace qel {

namespace {

// A click on the bare surface of an input row; a click on one of its controls belongs to that control.
class RowClicks : public QObject {
public:
    RowClicks(QObject *parent, std::function<void(int)> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}
    void watch(QWidget *row, int index) {
        rows_[row] = index;
        row->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *row = static_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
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
    help_ = new EditorHelp(this);
    // The buttons lie over the rows they explain; the panels the editor opens over itself cover them.
    for (const EditorHelpPlace &place : editorHelpPlaces())
        if (auto *button = find<plat::CommandButton>("hlp", place.index))
            button->raise();
    auto *rows = new RowClicks(this, [this](int index) { Explain_Click(index); });
    for (plat::Control *control : controls())
        if (control->Name() == QLatin1String("Explain") && control->asWidget())
            rows->watch(control->asWidget(), control->Index());
}

void V_CAV::hlp_Click(int index) {
    std::string inAirCaption;
    if (auto *box = find<plat::CheckBox>("DiffrentInAirTemp", 0))
        inAirCaption = box->text().toStdString();
    help_->help(index, editor_->systemType(), inAirCaption);
}

void V_CAV::Explain_Click(int index) {
    editor_->Explain_Click(index);
    refresh();
}

void V_CAV::showHelpButtons() {
    if (!help_)
        return;
    const int systemType = editor_->systemType();
    const bool noUpperLimit = context_.ws->MaxTillatenTempForm[editor_->dayType()][1] == 999;
    for (const EditorHelpPlace &place : editorHelpPlaces()) {
        auto *button = find<plat::CommandButton>("hlp", place.index);
        if (!button)
            continue;
        const auto *input = findChild<QWidget *>(QString::fromLatin1(place.input));
        const bool inputShown = input && input->isVisibleTo(this);
        button->setVisible(EditorHelpShown(place.index, systemType, inputShown, noUpperLimit));
    }
    // The advanced panel's own help buttons (37, 38), however the editor came to hold the panel.
    for (auto *panel : findChildren<LossDistributionPanel *>())
        connect(panel, &LossDistributionPanel::helpRequested, this, &V_CAV::hlp_Click, Qt::UniqueConnection);
}

} // namespace qel
