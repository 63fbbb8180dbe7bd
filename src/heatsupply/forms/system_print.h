#pragma once
// The print layout "Systemprint" of the design water temperatures: the page drawn on screen, and printed
// through the printer target (to a PDF file for now). One window, reused and refilled by every print
// command of the production-system dialog.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/print_output.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;

namespace Ui {
class Systemprint;
}

namespace qel::heat {

class Primärenergi;

class SystemPrint : public plat::Form {
public:
    // services: the message when the page could not be printed.
    explicit SystemPrint(const Services &services, QWidget *parent = nullptr);
    ~SystemPrint() override;

    // Draws the page from supply; PrintIt of the layout.
    void PrintIt(const Primärenergi &supply);
    // The page to the printer target; the PDF's path, empty when it failed.
    QString printPage(const plat::PrintOutput &print = plat::PrintOutput());
    const QImage &page() const;

private:
    struct Page;
    std::unique_ptr<Page> page_;
    QLabel *view_ = nullptr;
    std::unique_ptr<Ui::Systemprint> ui_;
    Services services_;
};

// Shows the print page of supply, in the window already shown when there is one.
SystemPrint &showSystemPrint(QPointer<SystemPrint> &shown, const Primärenergi &supply,
                             const Services &services, QWidget *parent);

} // namespace qel::heat
