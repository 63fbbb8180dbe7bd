#pragma once
// "Obalanserat flöde": the temperature efficiency of the heat exchanger when supply and exhaust flows
// differ, from its efficiency at balanced flows. The air-system editor shows it modeless; it writes
// nothing back, its OK only closes it.
#include "common/services.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <memory>

namespace Ui {
class UnbalFlows;
}

namespace qel {

class Language;

class UnbalFlows : public plat::Form {
    Q_OBJECT
public:
    UnbalFlows(const Language &language, const Services &services, QWidget *owner = nullptr);
    ~UnbalFlows() override;

    void SelSortMinFlow_Click();
    void Recalculate();

private:
    Services services_;
    std::unique_ptr<Ui::UnbalFlows> ui_;
};

// The one window of the program run, made on first use and brought forward.
// Shows the window of that slot, made when the slot holds none: one window for the program run.
UnbalFlows &showUnbalFlows(QPointer<UnbalFlows> &window, const Language &language, const Services &services,
                           QWidget *owner = nullptr);

} // namespace qel
