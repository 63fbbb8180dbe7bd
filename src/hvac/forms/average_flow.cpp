/*
 * Fills nine labels with average flows from a table the window only reads, for the averaging rule
 * chosen in a list. The constructor binds the labels, fills the list and runs TypeOfFlowS_Click
 * once; later choices go through the same handler. showAverageFlow makes a new window for each
 * call and shows it modal.
 */
#include "hvac/forms/average_flow.h"

#include "common/format_pattern.h"
#include "hvac/air_flow_profile.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_average_flow.h"

#include <algorithm>

namespace qel {

AverageFlow::AverageFlow(const AverageFlowTable &flows, Services services, QWidget *owner)
    : plat::Form("AverageFlow", owner), flows_(flows), services_(services) {
    setWindowFlags(Qt::Dialog);
    ui_ = std::make_unique<Ui::AverageFlow>();
    ui_->setupUi(this);
    adoptControls();
    Value_ = {ui_->Value_0, ui_->Value_1, ui_->Value_2, ui_->Value_3, ui_->Value_4,
              ui_->Value_5, ui_->Value_6, ui_->Value_7, ui_->Value_8};
    auto *list = ui_->TypeOfFlowS;
    list->Clear();
    for (std::string_view rule : kAverageFlowRules)
        list->AddItem(plat::toQString(std::string(rule)));
    list->setListIndex(0);
    // QComboBox::activated reports only a user's choice, so the row set by code needs this direct
    // call.
    TypeOfFlowS_Click();
    connect(list, &QComboBox::activated, this, [this] { TypeOfFlowS_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

AverageFlow::~AverageFlow() = default;

void AverageFlow::TypeOfFlowS_Click() {
    // A list without a choice shows the first rule; the table holds rules 0..5.
    const int rule = std::clamp(ui_->TypeOfFlowS->ListIndex(), 0, 3);
    // The index picks both the table cell and the label, so the order in Value_ must follow
    // averageFlowCell: cell 4 is written to Value_4.
    for (int i = 0; i <= 8; ++i) {
        const AverageFlowCell cell = averageFlowCell(i);
        const float value = flows_(cell.part, cell.dayType, rule);
        Value_.at(static_cast<size_t>(i))
            ->setText(plat::toQString(Format(value, "0.00", services_.numberFormat())));
    }
}

void showAverageFlow(const AverageFlowTable &flows, Services services, QWidget *owner) {
    plat::showModal(new AverageFlow(flows, services, owner));
}

} // namespace qel
