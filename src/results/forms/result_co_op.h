#pragma once
// "Result From cooperation": the combined result of a co-run as two tables, energies and powers by day
// part, per square metre or for the whole building, with the number format and the total area; its menu
// copies, exports and prints them. Opened outside a co-run it shows the current result and only closes.
#include "batch/co_run_batch.h"
#include "common/forms/window_desktop.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/co_run_tables.h"
#include "printing/page_frame.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace Ui {
class ResultCoOp;
}

namespace qel {

class Language;
class PrintJob;
class ProgramSettings;
class ResultatClass;

// Nothing outlives the window but the settings it writes (the number format and the unit mode).
struct ResultCoOpState {};

// A co-run on display: its batch table and what it left.
struct CoRunShown {
    std::shared_ptr<const CoRunBatch> batch;
    std::shared_ptr<CoRunResult> result;
};

struct ResultCoOpContext {
    Services services; // the window's messages, the counts typed and the printout's questions
    // What shows the workbook the export wrote.
    RequiredFunction<void(const std::string &path)> openDocument;
    // The result shown outside a co-run; nullptr: none yet.
    RequiredFunction<ResultatClass *()> currentResult;
    // Ending a co-run's display: the main window and its menus back, the batch's first file open and
    // calculated. Runs once, whether the window ends by its buttons or its frame.
    RequiredFunction<void()> finish;
    // The menu's commands that other windows serve.
    RequiredFunction<void(const CoRunShown &)> showResultCoEnergy; // heat production of the co-run
    RequiredFunction<void(const CoRunShown &)> showSpecificEnergy; // the compliance view
    // The economy dialog over the figures shown: the co-run's, or the open project's outside a co-run.
    RequiredFunction<void(const std::optional<CoRunShown> &)> showEconomy;
    RequiredFunction<void()> showOptions, about, exitProgram;
    // Both pages of the co-run's printout in the job, framed as the open project's pages, at the floor
    // area and unit mode shown; the reason when it failed.
    RequiredFunction<std::optional<std::string>(PrintJob &job, const CoRunShown &shown, float floorArea,
                                                bool wholeBuilding)>
        printCoRun;
    // A new co-run, offered while a co-run is shown.
    RequiredFunction<void()> showBatch;
    const Language &language;
    ProgramSettings &popt; // ResDecimals, ResPer_m2Co, ResPrefixCo, and the print settings
    WindowDesktop &desktop; // the file dialog the workbook is saved through
    NumberFormat format{};
    std::string YearText{};
    // Empty: opened outside a co-run, showing the current result below.
    std::optional<CoRunShown> coRun{};
    float floorArea = 0; // m², outside a co-run
    double changeTime = 0;
    std::int16_t designPowerManual = 0;
    // The printer dialog over the printer; empty: the system's, which a PDF printer does not show.
    std::function<bool(QPrinter &)> optionalPrinterDialog{};
    plat::PrintOutput print{}; // where the printout's PDF goes, and the user told so
};

class ResultCoOp : public plat::Form {
    Q_OBJECT
public:
    using State = ResultCoOpState;
    ResultCoOp(State &state, ResultCoOpContext context, QWidget *parent = nullptr);
    ~ResultCoOp() override;

    std::int16_t NrOfDecimals = 1;

    const CoRunTables &tables() const { return tables_; }
    float floorArea() const { return floorArea_; }
    bool showsCoRun() const { return ctx_.coRun.has_value(); }
    const std::optional<CoRunShown> &coRun() const { return ctx_.coRun; }
    bool rowVisible(std::int16_t row) const;

    // Renders both tables in the chosen mode and format.
    void dataval_Click();
    void DigOption_Click(int index);
    void TArea_Change();
    void ask_Click(std::int16_t row);
    // Ends the display; "Batch.Show" then opens the batch window for a new co-run.
    void Finish(const std::string &mode);

    void MNUCopy_Click();
    // The workbook's path, or empty when nothing was written (the user is told why).
    std::string MNUExport_Click();
    // The printout's PDF, or empty when it failed (the user is told why).
    QString MNUPrintResPerM2_Click() { return print(false); }
    QString MNUPrintResHole_Click() { return print(true); }
    void MNUNewRun_Click() { Finish("Batch.Show"); }

    Ui::ResultCoOp &ui() { return *ui_; }
    plat::MenuItem *menu(const std::string &name) const;

protected:
    bool queryUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void gatherRows();
    void connectControls();
    void Form_Load();
    void sett();
    void setRowVisible(std::int16_t row, bool visible);
    QString print(bool wholeBuilding);
    void tell(const std::string &text, const std::string &title = {});
    std::string text(int n) const;

    std::unique_ptr<Ui::ResultCoOp> ui_;
    ResultCoOpContext ctx_;
    CoRunTables tables_;
    float floorArea_ = 0;
    bool finished_ = false;
    std::array<plat::Label *, 36> besk_{}, Resdag_{}, Resnatt_{}, Restot_{};
    std::array<plat::CommandButton *, 36> ask_{};
    std::map<std::string, plat::MenuItem *> menus_;
};

// Opens the window with that context (brought to the front when it is open).
ResultCoOp &openResultCoOp(plat::FormSlot<ResultCoOp> &slot, ResultCoOpContext context);

} // namespace qel
