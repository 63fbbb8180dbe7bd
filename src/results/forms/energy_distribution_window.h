#pragma once
// The energy-distribution window: how the heat of the last calculation divides among the envelope, the
// air leakage and the ventilation, as a table, a stacked bar and a pie; its copies as text and picture,
// its printed page and the transmission export by outdoor-temperature class.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "results/energy_distribution.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class EnergyDistribution;
}

namespace plat {
class ChartControl;
}

namespace qel {

class DistributionPie;
class Language;
class ProgramSettings;
class ResultatClass;
class TransmissionExportRows;

// What the window is given by the program.
struct EnergyDistributionContext {
    // The window's messages, and what shows the workbook it wrote.
    Services services;
    RequiredFunction<void(const std::string &path)> openDocument;
    RequiredFunction<ResultatClass *()> result; // the run's result set; nullptr: none yet
    // One calculation with the rows observer; the run's lowest class, or nothing when the run failed.
    RequiredFunction<std::optional<int>(TransmissionExportRows &)> runExport;
    RequiredFunction<std::string()> projectFile; // the export's title line
    RequiredFunction<double()> changeStamp;      // and its stamp
    RequiredFunction<PageFrameInputs()> frameInputs;
    const Language &language;
    ProgramSettings &popt;                  // the printout's settings
    WindowDesktop &desktop;                 // the file dialog the graph is saved through
    RequiredFunction<void()> showTransForm; // the transmission calculator, modeless
    NumberFormat format{};
    std::string exportFolder{}; // where the workbook is written; empty: the documents folder
    plat::PrintOutput print{};  // where the printed page's PDF goes, and the user told so
};

struct EnergyDistributionState {};

class EnergyDistributionForm : public plat::Form {
    Q_OBJECT
public:
    using State = EnergyDistributionState;
    EnergyDistributionForm(State &state, EnergyDistributionContext context, QWidget *parent = nullptr);
    ~EnergyDistributionForm() override;

    const EnergyDistribution &distribution() const { return model_; }
    int TypeData() const { return TypeData_; }

    void DrawAll();
    void copyText();
    // The printed page as PDF; its path, or empty when it failed (the user is told).
    QString mnuPrintgraph_Click();
    // The print button: the summary or, with Detail, the detailed page form as PDF; its path, or empty
    // when it failed (the user is told).
    QString Printme_Click();
    QString printToPdf(const std::string &file,
                       const std::function<bool(PrintJob &, const PageFrameInputs &)> &print);
    // The export's workbook; its path, or empty when nothing was written (the user is told why).
    std::string EXCEL_Click();
    void enterCopyMode();
    void copyGraph();
    void leaveCopyMode();
    void showOptions();
    int CopyState() const { return CopyState_; }
    void selectSeries(int series);
    void selectSlice(int slice);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A switch of language gives the captions the code writes the new language's words.
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void showBuiltInCaptions();
    EnergyDistributionTexts textsOfLabels() const;
    void showValues();
    void layoutCopyPanel();
    void clearHighlight();
    void mark(int row);
    void tell(const std::string &text);
    std::string text(int n) const;

    std::unique_ptr<Ui::EnergyDistribution> ui_;
    EnergyDistributionContext ctx_;
    EnergyDistribution model_;
    int TypeData_ = 1;
    int CopyState_ = 0;
    double NormalWidth_ = 0, NormalHeight_ = 0, CopyWidth_ = 0, CopyHeight_ = 0;
    std::array<plat::Label *, kDistributionRows> Benamning_{}, Dagvarde_{}, Nattvarde_{}, Totvarde_{};
    std::array<plat::PictureBox *, 15> Shape_{};
    std::array<plat::Label *, 4> ub1_{};
    plat::MenuItem *MNUEdit_ = nullptr, *mnucopytext_ = nullptr, *MNUCopyGraph_ = nullptr,
                   *mnuPrintgraph_ = nullptr, *mnuoption_ = nullptr, *MNUCopy_ = nullptr,
                   *MNUCancel_ = nullptr;
};

// Opens the window over the run, document and settings given (brought to the front when it is open,
// keeping what it was opened with).
void showEnergyDistribution(plat::FormSlot<EnergyDistributionForm> &slot, EnergyDistributionContext context);

} // namespace qel
