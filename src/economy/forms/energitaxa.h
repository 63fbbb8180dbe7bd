#pragma once
// The project's electricity tariff ("Priser på EL & VÄRME"): day and night prices per kWh for summer,
// spring/autumn and winter. OK stores them in the project, "Avbryt" stores nothing. The heat tariff, its
// option and the three prices per installed kW show their design values and store nothing.
#include "common/forms/window_desktop.h"
#include "common/services.h"
#include "platform/qt/form.h"

#include <memory>

namespace Ui {
class energitaxa;
}

namespace qel {

struct Project;
class Language;

class Energitaxa : public plat::Form {
    Q_OBJECT
public:
    // resultsStale: OK stored the tariff, so the results shown no longer match. The prices are shown in
    // the services' number format.
    Energitaxa(Project &project, const Language &language, std::function<void()> resultsStale,
               Services services, WindowDesktop &desktop, QWidget *parent = nullptr);
    ~Energitaxa() override;

    const Ui::energitaxa &controls() const { return *ui_; }

    void Check3D1_Click();
    void ok_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void declareBoxes(const Services &services);

    std::unique_ptr<Ui::energitaxa> ui_;
    Project &project_;
    std::function<void()> resultsStale_;
    const Language &language_;
    WindowDesktop &desktop_; // the main window it is centred on
};

// Modal over the program; returns when it closes.
void showEnergitaxa(Project &project, const Language &language, std::function<void()> resultsStale,
                    Services services, WindowDesktop &desktop, QWidget *parent = nullptr);

} // namespace qel
