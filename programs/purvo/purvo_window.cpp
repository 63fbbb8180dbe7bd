/*
 * Shows which locations hold settings and passes the user's choice to the removal functions. Both
 * removal buttons end in refresh(), so the boxes follow what the store really holds. Box i stands
 * for row i of locations() throughout.
 */
#include "purvo_window.h"

#include "ui_purvo_window.h"

#include <QApplication>

namespace purvo {

PurvoWindow::PurvoWindow(plat::RegistryStore &store, QWidget *parent)
    : QWidget(parent), store_(store), ui_(std::make_unique<Ui::Purvo>()) {
    ui_->setupUi(this);
    boxes_ = {ui_->PurvoCheck_0, ui_->PurvoCheck_1, ui_->PurvoCheck_2, ui_->PurvoCheck_3, ui_->PurvoCheck_4,
              ui_->PurvoCheck_5, ui_->PurvoCheck_6, ui_->PurvoCheck_7, ui_->PurvoCheck_8, ui_->PurvoCheck_9};
    connect(ui_->ok, &QPushButton::clicked, this, [this] { removeTicked(); });
    connect(ui_->All, &QPushButton::clicked, this, [this] { removeEverything(); });
    connect(ui_->cancel_1, &QPushButton::clicked, this, [this] { close(); });
    refresh();
}

// Defined here because unique_ptr needs the complete Ui::Purvo to delete it, and the header only
// declares that type.
PurvoWindow::~PurvoWindow() = default;

void PurvoWindow::refresh() {
    const auto here = presence(store_);
    bool any = false;
    for (int i = 0; i < kLocations; ++i) {
        boxes_[i]->setChecked(false);
        boxes_[i]->setEnabled(here[i]);
        any = any || here[i];
    }
    // Removing by tick needs at least one present location; removing everything stays available
    // even when none is found.
    ui_->ok->setEnabled(any);
    ui_->All->setEnabled(true);
}

void PurvoWindow::removeTicked() {
    std::array<bool, kLocations> ticked{};
    for (int i = 0; i < kLocations; ++i)
        ticked[i] = boxes_[i]->isEnabled() && boxes_[i]->isChecked();
    removeSelected(store_, ticked);
    refresh();
}

void PurvoWindow::removeEverything() {
    removeAll(store_);
    refresh();
}

} // namespace purvo
