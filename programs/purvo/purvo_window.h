#pragma once
// Purvo's one window: the ten locations as check boxes, each enabled while its location holds settings;
// the selected ones or all of them are removed, and the store is read again after every removal.
#include "purvo_core.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
namespace Ui {
class Purvo;
}

namespace purvo {

class PurvoWindow : public QWidget {
    Q_OBJECT
public:
    explicit PurvoWindow(plat::RegistryStore &store, QWidget *parent = nullptr);
    ~PurvoWindow() override;

    Ui::Purvo &ui() { return *ui_; }
    QCheckBox &box(int i) { return *boxes_.at(i); }
    // Reads the store again: every box unticked, enabled while its location is present.
    void refresh();

private:
    void removeTicked();
    void removeEverything();

    plat::RegistryStore &store_;
    std::unique_ptr<Ui::Purvo> ui_;
    std::array<QCheckBox *, kLocations> boxes_{};
};

} // namespace purvo
