#pragma once
// "Skärmutskrift": the pages of a print selection shown one at a time, drawn on the preview page as the
// print run would print them; previous and next step through the chosen sheets and the production units
// of the heat-generation input, the page fitted to the window. OK prints them.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/preview_page.h"
#include "printing/print_run.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class PrintPreview;
}

namespace qel {

class Prompt;
class ProgramSettings;

// What the print windows work on: the settings, the page printers with the figures of the open project,
// and the program's prompt.
struct PrintWindowServices {
    ProgramSettings &popt;
    PrintPages &pages;
    Prompt &prompt;
};

struct PrintPreviewContext : PrintWindowServices {
    PrintSelection selection;
    // The steps of the print run for the selection, in print order.
    std::vector<PrintStep> steps;
};

class PrintPreview : public plat::Form {
    Q_OBJECT
public:
    explicit PrintPreview(PrintPreviewContext context, QWidget *parent = nullptr);
    ~PrintPreview() override;

    // The pages shown: the steps that print something.
    const std::vector<PrintStep> &shownSteps() const { return steps_; }
    int current() const { return current_; }
    // Draws page i (0-based) on the preview page and shows it.
    void showPage(int i);
    void PrevPage_Click() { showPage(current_ - 1); }
    void NextPage_Click() { showPage(current_ + 1); }
    // OK: the window closes and the caller prints.
    void OKButton_Click();
    bool accepted() const { return accepted_; }
    // What the preview page shows now.
    QImage pagePicture() const { return page_.picture(); }
    plat::PreviewPage &previewPage() { return page_; }
    Ui::PrintPreview &ui() const { return *ui_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPage();

    std::unique_ptr<Ui::PrintPreview> ui_;
    PrintPreviewContext ctx_;
    std::vector<PrintStep> steps_;
    std::vector<std::size_t> planIndex_; // of each shown step in the run's plan
    plat::PreviewPage page_;
    int current_ = -1;
    bool accepted_ = false;
};

// Shows the preview modally over owner; true when the user chose OK.
bool showPrintPreview(PrintPreviewContext context, QWidget *owner = nullptr);

} // namespace qel
