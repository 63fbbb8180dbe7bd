/*
 * Offers the rows of the host's person activity table as two parallel lists, activity and heat,
 * and writes the chosen heat to the host. fillRows puts a window of the table into both lists,
 * starting at the scroll position, and List_Click keeps the same row current in both. open() loads
 * before it shows; OK closes the window first and then stamps, recalculates and calls afterRun.
 */
#include "loads/forms/per_list.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "ui_per_list.h"

#include <QCloseEvent>
#include <QListWidget>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

constexpr int kShownRows = 8;

} // namespace

PerList::PerList(State &, LoadsHost &host, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("PerList"), parent), host_(host), context_(std::move(context)),
      ui_(std::make_unique<Ui::PerList>()) {
    ui_->setupUi(this);
    adoptControls();
    list_ = {ui_->List_0, ui_->List_1};
    oK_knapp_ = {ui_->OK_knapp_0};
    for (int i = 0; i <= 1; ++i)
        connect(at(list_, i), &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (row >= 0)
                List_Click(i);
        });
    connect(ui_->Scroll, &QScrollBar::valueChanged, this, [this] { Scroll_Scroll(); });
    connect(at(oK_knapp_, 0), &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    connect(ui_->Chancel_knapp, &QPushButton::clicked, this, [this] { Unload(); });
}

PerList::~PerList() = default;

std::string PerList::Strings(int n) const {
    return context_.strings(n);
}

bool PerList::open() {
    if (!Form_Load()) {
        Unload();
        return false;
    }
    show();
    Form_Activate();
    return true;
}

// The table ends at the row whose activity equals text 1427; that mark in row 0 means there is
// nothing to list. Without a mark in rows 0 to 99 the count stays 100.
bool PerList::Form_Load() {
    LoadsHost &host = host_;
    const std::string end = Strings(1427);
    if (host.PersonActivityTable(0).activity == end)
        return false;
    rows_ = 100;
    for (int i = 0; i <= 99; ++i)
        if (host.PersonActivityTable(i).activity == end) {
            rows_ = i;
            break;
        }
    auto *scroll = ui_->Scroll;
    // With 12 rows the last position is 5, where rows 5 to 11 are listed and the end mark in row
    // 12 stops the fill.
    if (rows_ > kShownRows - 1) {
        scroll->setMax(rows_ - (kShownRows - 1));
    } else {
        scroll->setMax(rows_);
        scroll->hide();
        scroll->setValue(scroll->Max());
    }
    // Comes last, since moving the scroll bar in the short case can run Scroll_Scroll, which fills
    // from the end mark and so leaves the lists empty.
    fillRows(0);
    return true;
}

void PerList::Form_Activate() {
    context_.activate(*this);
    context_.setMainWindowEnabled(false);
}

void PerList::fillRows(int first) {
    LoadsHost &host = host_;
    const std::string end = Strings(1427);
    auto *activities = at(list_, 0);
    auto *heat = at(list_, 1);
    // Blocked so that List_Click does not run while one list is rebuilt and the other is not.
    const QSignalBlocker quiet0(activities);
    const QSignalBlocker quiet1(heat);
    activities->Clear();
    heat->Clear();
    for (int i = first; i < first + kShownRows && i <= 100; ++i) {
        const PersonActivity row = host.PersonActivityTable(i);
        if (row.activity == end)
            break;
        activities->AddItem(QString::fromStdString(row.activity));
        heat->AddItem(QString::fromStdString(row.heat));
        // A library line without a value heads the activities below it: shown, never chosen.
        if (row.heat.find_first_not_of(' ') == std::string::npos)
            for (QListWidget *list :
                 {static_cast<QListWidget *>(activities), static_cast<QListWidget *>(heat)}) {
                QListWidgetItem *heading = list->item(list->count() - 1);
                // List_Click tests the selectable flag, so a heading cannot enable OK.
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
            }
    }
    activities->setCurrentRow(-1);
    heat->setCurrentRow(-1);
}

void PerList::Scroll_Scroll() {
    // The lists start again from the scroll position: any choice is lost.
    fillRows(ui_->Scroll->Value());
    at(oK_knapp_, 0)->asWidget()->setEnabled(false);
}

void PerList::List_Click(int index) {
    const QListWidgetItem *chosen = at(list_, index)->currentItem();
    if (!chosen || !(chosen->flags() & Qt::ItemIsSelectable))
        return;
    at(oK_knapp_, 0)->asWidget()->setEnabled(true);
    auto *other = at(list_, 1 - index);
    // Without the blocker the mirrored choice would call List_Click again for the other list.
    const QSignalBlocker quiet(other);
    other->setListIndex(at(list_, index)->ListIndex());
}

void PerList::OK_knapp_Click() {
    auto *heat = at(list_, 1);
    const int row = heat->ListIndex();
    const double v = row >= 0 ? numberOfText(heat->List(row).toStdString(), context_.services) : 0;
    // No choice counts as 0, and the negated test refuses a NaN as well.
    if (!(v > 0)) {
        context_.services.tell("Kan inte lägga in värdet 0");
        return;
    }
    LoadsHost &host = host_;
    host.PersonHeat() = vb::toSingle(v);
    // Taken out before Unload, so that the last call does not go through the closed dialog's
    // members.
    auto afterRun = context_.afterRun;
    Unload();
    host.StampDateTime();
    host.runCalculation("Personbelastningslista");
    afterRun();
}

void PerList::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    // A refused close leaves the main window disabled, as the dialog is still open.
    if (event->isAccepted())
        context_.setMainWindowEnabled(true);
}

} // namespace qel
