#pragma once
// "Solinstrålning": one quantity of the run's solar radiation on a facade orientation against the outdoor
// temperature, drawn on a picture box; a print panel picks the pages to print. Modeless; it changes
// nothing.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "results/solar_graph_drawing.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class SolarGraph;
}

namespace qel {

struct EngineState;

// What the graph reads of the last run when it draws.
struct SolarGraphInputs {
    // For the printout: the print settings.
    ProgramSettings &settings;
    std::shared_ptr<const SolarByDirectionSource> source{};
    int classMin = 0; // TempClassMin(0), TempClassMax(0)
    int classMax = 0;
    float area = 0;                // Qe_Totalyta, m²
    std::string decimalSign = "."; // of the axis labels
    PageFrameInputs frame{};       // the printout's page frame texts
    plat::PrintOutput print{};     // where the pages' PDF goes without a printer, and the user told so
};

class PrintJob;
// The printed solar pages, one per ticked choice (0 all orientations, 1..5 orientation 0..4), each
// with its page frame; between pages a new page, after the last the end of the document.
void PrintSolarPages(PrintJob &job, const SolarGraphInputs &in, const std::array<bool, 6> &ticked);

class SolarGraph : public plat::Form {
    Q_OBJECT
public:
    // The services tell the user of an empty print choice and answer the printout's questions.
    SolarGraph(RequiredFunction<SolarGraphInputs()> inputs, Services services, QWidget *owner = nullptr);
    ~SolarGraph() override;

    // Fills the three lists with their first choices and draws.
    void Form_Load();
    // Draws the graph for the current choices.
    void rita();
    void Print_Click();
    void PrintDo_Click();

    plat::ComboBox *Vstr() const;
    plat::ComboBox *TypSolar() const;
    plat::ComboBox *sort() const;
    plat::PictureBox *Graf() const;
    plat::PictureBox *PrintPanel() const;
    plat::CommandButton *PrintDo() const;
    plat::CheckBox *PrintVal(int i) const { return printVal_.at(static_cast<size_t>(i)); }
    // Whether the last drawing had values (not per m² of an area of 0).
    bool drawn() const { return drawn_; }
    // The file the last printout went to when there is no printer; empty after a failure.
    const std::string &lastPdf() const { return lastPdf_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePrintDo();
    SolarGraphChoice choice() const;

    std::unique_ptr<Ui::SolarGraph> ui_;
    RequiredFunction<SolarGraphInputs()> inputs_;
    Services services_;
    std::array<plat::CheckBox *, 6> printVal_{};
    bool ready_ = false;
    bool drawn_ = false;
    std::string lastPdf_;
};

// Opens the window over the given run, or brings the one kept in window to the front.
SolarGraph &showSolarGraph(QPointer<SolarGraph> &window, RequiredFunction<SolarGraphInputs()> inputs,
                           Services services, QWidget *owner = nullptr);
// The solar radiation and temperature classes of a run; the floor area, settings and page frame are the
// caller's to add.
SolarGraphInputs solarGraphInputsOf(const EngineState &run, ProgramSettings &settings);

} // namespace qel
