#pragma once
// "Utskrift": the print selection. The user ticks the input and result sections, the duration diagrams
// and the bar charts to print, sees how many pages that gives, keeps the choice as the standard print or
// calls it back, looks at the pages on the screen first, and prints them. The window shows and edits a
// print selection; the page count and the print run are the print engine's.
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "printing/forms/print_preview.h"
#include "printing/print_run.h"

#include <QProgressBar>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class printview;
}

namespace qel {

// Beside the print services (the settings give the units, runs, standard print, printer settings and
// texts), the program around the window.
struct PrintviewContext : PrintWindowServices {
    // The name of stored run i (1 .. StaplesPropNrOfCol) as the results window shows it.
    RequiredFunction<std::string(int)> runName;
    // Device name of the chosen printer; empty when printing goes to a PDF.
    std::string printerName;
    // Whether a printer (or the PDF printer in its place) is there to print on.
    bool printerAvailable = true;
    // Where the PDF goes (empty: the user's documents folder); pdfOnly: never the system's printer.
    std::string pdfFolder;
    bool pdfOnly = false;
    // The main window's pointer: the hourglass while true.
    RequiredFunction<void(bool)> busy;
    // The PDF files of a finished printout, in order.
    RequiredFunction<void(const QStringList &)> delivered;
};

// What lives as long as the program: the choice to keep all pages in one document.
struct PrintviewState {
    bool printAllPages = true;
};

class printview : public plat::Form, private PrintRunProgress {
    Q_OBJECT
public:
    explicit printview(PrintviewContext context, PrintviewState *state = nullptr, QWidget *parent = nullptr);
    ~printview() override;

    // The selection as the boxes and lists show it.
    PrintSelection selection() const;
    // Shows a selection in the boxes and lists (each change recounts the pages).
    void showSelection(const PrintSelection &s);

    // The page count shown beside "Sidor att skriva ut.", as text; enables "&OK" when above 0.
    std::string Totalpage();
    std::int16_t Intern_ant() const { return Intern_ant_; }
    std::int16_t Extra_ant() const { return Extra_ant_; }

    // Index 0 gives back the standard print, 1 stores the current choice as the standard print (after a
    // question); other indices do nothing.
    void Standardutskrift_Click(int index);
    // The print run; the window closes afterwards unless an error was answered Ignore.
    PrintRunResult Ok_button_Click();
    // Shows the chosen pages one at a time on the screen.
    void ScreenPrint_Click();
    void SetAll_Click();
    void ResetAll_Click();
    void Form_Activate();

    // The files the last printout wrote.
    const QStringList &printedFiles() const { return printed_; }
    plat::CheckBox *Qption(int i) const { return qption_.at(static_cast<size_t>(i)); }
    plat::CheckBox *AutoPrint(int i) const { return autoPrint_.at(static_cast<size_t>(i)); }
    plat::CheckBox *DurationCheck(int i) const { return duration_.at(static_cast<size_t>(i)); }
    plat::ComboBox *SelectUnit(int r) const { return selectUnit_.at(static_cast<size_t>(r)); }
    plat::Label *klar(int i) const { return klar_.at(static_cast<size_t>(i)); }
    plat::Label *bock(int i) const { return bock_.at(static_cast<size_t>(i)); }
    Ui::printview &ui() const { return *ui_; }
    PrintviewContext &context() { return ctx_; }

protected:
    void showEvent(QShowEvent *event) override;
    void userActivated() override { Form_Activate(); }

private:
    void Form_Load();
    void recount();
    void fillRunLists();
    void sectionCaptions(const PrintFigures &figures);
    std::string text(int n) const;

    // The run's progress on the panel over the window.
    void runStarted(std::int32_t totalPages) override;
    void pagesPrinted(std::int32_t pages) override;
    void sectionDone(int sectionBox) override;
    void diagramDone(int diagramBox) override;
    void busy(bool on) override;

    std::unique_ptr<Ui::printview> ui_;
    PrintviewContext ctx_;
    PrintviewState ownState_;
    PrintviewState *state_;
    std::array<plat::CheckBox *, kPrintSectionCount> qption_{};
    std::array<plat::CheckBox *, kPrintSectionCount> autoPrint_{}; // nullptr where a section has none
    std::array<plat::Label *, kPrintSectionCount> klar_{};
    std::array<plat::CheckBox *, kDiagramBoxCount> duration_{};
    std::array<plat::Label *, kDiagramBoxCount> bock_{};
    std::array<plat::ComboBox *, kResultRowCount> selectUnit_{};
    std::array<plat::Label *, 6> label7_{};
    std::int16_t Intern_ant_ = 1;
    std::int16_t Extra_ant_ = 1;
    bool HolidaySplit_ = false;
    bool activated_ = false;
    bool filling_ = false;
    bool running_ = false; // a print run is going on
    QStringList printed_;
};

// The main window's print command: the window shown modally; returns when it is closed.
void showPrintview(PrintviewContext context, PrintviewState *state = nullptr);
// The standard-print command: the stored choice given back and printed without showing the window.
PrintRunResult StandardPrint(PrintviewContext context, PrintviewState *state = nullptr);

} // namespace qel
