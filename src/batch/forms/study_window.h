#pragma once
// The parametric studies: one parameter of the building ("Parameterstudier för byggnaden") or of one
// production unit of the heat supply ("Parameterstudier för uppvärmningsenheter") stepped over a range,
// every step calculated as a case of its own beside the open project, the results of every step in a
// table and a chart, exported as a workbook. Stop cancels the steps not yet started; the open project is
// never changed by a step, and one closing calculation of it follows every study.
#include "batch/case_runner.h"
#include "batch/forms/job_progress.h"
#include "batch/study_steps.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class ParametricStudy;
}

namespace qel {

class Language;
struct BatchWindowsState;

struct StudyRequest {
    int parameter = 0; // building: StudyParameter; heat supply: the unit's parameter number from 1
    int unit = 0;      // heat supply: the production unit from 1
    std::vector<float> values;
};

// One parameter of a production unit as the list shows it.
struct StudyUnitParameter {
    std::string name; // PreText
    std::string unit; // PostText
    float value = 0;  // ValueOf
};

using StudyJob =
    std::function<std::vector<StudyRow>(const CancelToken &, const std::function<void()> &stepDone)>;

struct StudyWindowContext {
    Language &language;
    Services services;                  // reads the typed range and step
    BatchWindowsState &windows;         // the slots the windows are kept in
    std::vector<std::string> unitNames; // the heat supply's units, in unit order
    RequiredFunction<std::vector<StudyUnitParameter>(int unit)> parametersOf;
    // Prepares the steps on the window's thread (the start image taken there); the job it gives runs on a
    // thread of its own, stepDone called from any thread once a step; rows in step order, a step not
    // started after cancel left not calculated.
    RequiredFunction<StudyJob(const StudyRequest &)> prepare;
    // The open project calculated once more as it stands, so what is on screen is its own.
    RequiredFunction<void()> closingRun;
    // Where the workbook goes; nothing: cancelled.
    RequiredFunction<std::string(const std::string &proposed)> exportFile;
    RequiredFunction<void(const std::string &)> tell;
};

// The text of the step count: "Analysen behöver " N "st simuleringar", or no simulation for a step not
// above 0, in the window's language; count gets N (0 then).
std::string studyCountText(float minimum, float maximum, float step, int &count, bool swedish = true);

// Where the steps of the range end short of its maximum and why, in the language's texts and the given
// decimal sign; empty when the steps reach it (or no step is set).
std::string studyRangeNote(float minimum, float maximum, float step, const Language &language,
                           std::string_view decimalSign);

class StudyWindow : public plat::Form {
    Q_OBJECT
public:
    enum class Kind { Building, HeatSupply };
    struct State {};
    StudyWindow(Kind kind, State &state, StudyWindowContext context, QWidget *parent = nullptr);
    ~StudyWindow() override;

    Kind kind() const { return kind_; }
    int SelectedUnit() const { return SelectedUnit_; }
    int SelectedParameter() const { return SelectedParameter_; }
    int TableSize() const { return TableSize_; }
    bool running() const { return worker_.valid(); }
    const std::vector<StudyRow> &rows() const { return rows_; }
    const std::vector<float> &values() const { return values_; }

    void RitaRutor();
    void Draw_Click();
    void Stop_Click();
    // The workbook's path, or empty when nothing was written (the user is told why).
    std::string EXCEL_Click();
    // Serves the message loop until the running study has ended.
    void waitForStudy();

signals:
    // The study's rows are in the table and its closing text shown.
    void studyEnded();

public:
    // The column headings of the table, units included.
    std::vector<std::string> headings() const;

protected:
    bool queryUnload() override;

private:
    void Form_Load();
    void SystemNr_Click();
    void Variablelista_Click();
    void poll();
    void finished();
    void fillTable();
    std::string say(const char *sv, const char *en) const;
    void tell(const std::string &s);

    Kind kind_;
    StudyWindowContext ctx_;
    std::unique_ptr<Ui::ParametricStudy> ui_;
    float min_ = 0, max_ = 10, step_ = 1;
    int TableSize_ = 0;
    int SelectedUnit_ = 1;
    int SelectedParameter_ = 1;
    std::vector<float> values_;
    std::vector<StudyRow> rows_;
    int studyParameter_ = 0; // the parameter of the study under way
    JobProgress progress_;
    std::future<std::vector<StudyRow>> worker_;
    QTimer timer_;
};

class BuildingStudyForm final : public StudyWindow {
    Q_OBJECT
public:
    BuildingStudyForm(State &state, StudyWindowContext context, QWidget *parent = nullptr)
        : StudyWindow(Kind::Building, state, std::move(context), parent) {}
};
class HeatSupplyStudyForm final : public StudyWindow {
    Q_OBJECT
public:
    HeatSupplyStudyForm(State &state, StudyWindowContext context, QWidget *parent = nullptr)
        : StudyWindow(Kind::HeatSupply, state, std::move(context), parent) {}
};

// Open the windows over what they are given, modal over the main window.
BuildingStudyForm &showBuildingStudy(StudyWindowContext context);
HeatSupplyStudyForm &showHeatSupplyStudy(StudyWindowContext context);

} // namespace qel
