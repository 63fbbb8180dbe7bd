#pragma once
// "TotalAnalys_Reset": after the analysis window's OK, which building the program holds from now on: the
// building as it was before the analysis, the building with every measure the analysis implemented, or
// the starting building with measures ticked by hand. The chosen building becomes the open project and is
// calculated; closing the window without a choice keeps the building that is loaded.
#include "analysis/total_analys_class.h"
#include "batch/case_runner.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "project/project_document.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TotalAnalys_Reset;
}

namespace qel {

struct HotWaterClimateTables;
struct BatchWindowsState;

struct TotalAnalysResetContext {
    Services services; // tells a refused choice or a measure that cannot be applied
    BatchWindowsState &windows;                            // where the window is kept
    RequiredFunction<const TotalAnalysClass &()> analysis; // the project's analysis
    WorkingCopy start;                                     // the building before the analysis
    // The climate's classes the building's hot-water model is calculated with when it is read.
    RequiredFunction<const HotWaterClimateTables &()> hotWaterClimate;
    // Measure n of the analysis applied to a building with freeRoof m² still free for solar units, which
    // the measure's units then take from; false with a message when it could not be applied.
    RequiredFunction<bool(const TotalAnalysClass &, int n, ProjectParts, float &freeRoof)> apply;
    // The building becomes the open project (its analysis kept), which is calculated and stamped.
    RequiredFunction<void(ProjectDocument &&)> takeOver;
    RequiredFunction<void()> showMainWindow;
    // The analysis was of a composed building: its measures are not put into the open project.
    bool composed = false;
};

class TotalAnalys_Reset : public plat::Form {
    Q_OBJECT
public:
    TotalAnalys_Reset(TotalAnalysResetContext context, int implementations, QWidget *parent = nullptr);
    ~TotalAnalys_Reset() override;

    // 0 the starting building, 1 with the implemented measures, 2 the panel of measures to tick.
    void ValAvByggnadDo_Click(int index);
    void ok_Click();
    void Cancel_Click();
    bool panelShown() const;
    bool implementedOffered() const;
    // The measure rows of the panel and their ticks.
    QStringList rows() const;
    std::vector<bool> ticks() const;
    void setTick(int row, bool on);

private:
    void finish(const std::vector<int> &measures);

    std::unique_ptr<Ui::TotalAnalys_Reset> ui_;
    TotalAnalysResetContext ctx_;
};

TotalAnalys_Reset &showTotalAnalys_Reset(TotalAnalysResetContext context, int implementations);

} // namespace qel
