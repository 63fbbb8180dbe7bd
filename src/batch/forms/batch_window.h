#pragma once
// The batch windows "Samkörning av filer": the zone matrix of the project's batch table, one cell per
// pair of a time zone and an area zone standing for a project file, its zone counts and editors, the time
// check with its correction and the status lists. The newer window calculates each chosen file in a
// document and run context of its own and keeps its result for the combined run (RUN); the older one
// hands the batch to the co-run (OK). Neither makes a zone file the current project.
#include "batch/combined_run.h"
#include "batch/forms/job_progress.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/resultat_class.h"

#include <QTimer>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class BatchWindow;
}

namespace qel {

class Language;
struct BatchWindowsState;
struct Project;
struct CoRunBatch;

// One file of a cell calculated in its own document and context.
struct BatchCellRun {
    bool ok = false;
    std::string error;  // why it failed, for the user
    ResultatRef result; // the file's yearly result, per m² of its floor area
    float floorArea = 0;
    std::string fileId; // the file's change stamp as text, or "new project"
};

// The cells' results and failures, kept from one opening of the newer window to the next.
struct BatchCellStore {
    std::array<std::array<ResultatRef, 11>, 8> result{}; // (t, a)
    std::array<std::array<std::string, 11>, 8> failed{}; // (t, a): why its file failed; empty: none
};

struct BatchWindowContext {
    Project &project; // holds the batch table
    Language &language;
    const UserTexts &texts;
    Services services; // reads the typed areas and shares
    BatchWindowsState &windows; // the slots the windows are kept in
    // The open dialog for a project file, starting at the path given; nothing when cancelled.
    RequiredFunction<std::optional<std::string>(const std::string &start)> chooseFile;
    // The newer window: a file calculated in its own document and context (never the open project);
    // called on a thread of the window's job, up to threads at a time.
    RequiredFunction<BatchCellRun(const std::string &path)> runFile;
    unsigned threads = 1;
    // The newer window: a stored result for editing; t and a are 0 for the combined result.
    RequiredFunction<void(const ResultatRef &result, int t, int a, float area)> editResult;
    // The older window: the floor area a file stores, read without calculating it; nothing when the path
    // names no file (the user has been told).
    RequiredFunction<std::optional<float>(const std::string &path)> fileArea;
    // The older window's menu: a batch layout read into the project's batch table (false when cancelled
    // or unread), and the table written as a layout.
    RequiredFunction<bool()> loadLayout;
    RequiredFunction<void()> saveLayout;
    // The older window: the batch handed to the co-run.
    RequiredFunction<void(const CoRunBatch &batch)> coRun;
    RequiredFunction<void(const std::string &)> tell;
};

class BatchWindow : public plat::Form {
    Q_OBJECT
public:
    enum class Kind { Newer, Older };
    using State = BatchCellStore;
    BatchWindow(Kind kind, State &state, BatchWindowContext context, QWidget *parent = nullptr);
    ~BatchWindow() override;

    Kind kind() const { return kind_; }

    void DrawZoneMatrix();
    void UpdateData();
    // A cell pressed: the left button chooses its file; another on a cell with a result edits it.
    void cellPressed(int t, int a, bool leftButton);
    void SelectFilename_Click();
    void OK_SFN_Click();
    void CheckTid_Click();
    void Korrigera_Click(int k);
    void tran_Click(int k);
    void aran_Click(int k);
    void AddTimeZones_Click();
    void AddAreaZones_Click();
    void openAreaZone(int z);
    void OK_EditArea_Click();
    void Simplef_Click();
    void openTimeZone(int c);
    void oks_Click();
    void RUN_Click();
    // Stops the files' runs not yet started; their cells are marked not calculated.
    void Stop_Click();
    bool running() const { return worker_.valid(); }
    // Serves the message loop until the files' runs have ended.
    void waitForFiles();
    void OK_Click();
    void Cancel_Click();
    void SetData();
    // The older window's menu: 1 "Hämta från fil", 0 "Spara som fil".
    void Menuk_Click(int index);

    const CombinedRunResult *lastCombined() const { return combined_ ? &*combined_ : nullptr; }
    float timeShareSum() const { return S_; }
    bool timeSumWrong() const { return timeWrong_; }

protected:
    bool queryUnload() override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void showBuiltInCaptions();
    // The numbered controls, gathered from the form once.
    void gatherControls();
    // The steps of DrawZoneMatrix.
    void showZoneChoices(int T, int A);
    std::array<double, 11> areaShares(int T, int A, double &L);
    void drawCells(int T, int A);
    void drawZoneHeads(int T, int A);
    void drawAreaBands(int T, int A, float Afl, const std::array<double, 11> &s);
    void Ytsort_Click(int k);
    std::string text(int n) const;
    void tell(const std::string &message);
    BatchLayout layout() const;
    BatchFileEntry &cell(int t, int a);
    void recomputeTimeSum();
    void showTimeno();
    CoRunBatch batchOfProject() const;
    // The files of the cells (t, a) calculated on the job's thread; the combined run follows when asked.
    void runFiles(std::vector<std::pair<int, int>> cells, bool thenCombine);
    void poll();
    void filesFinished();
    void combine();
    bool swedish() const;
    std::string notRunText() const;

    Kind kind_;
    State &store_;
    BatchWindowContext ctx_;
    std::unique_ptr<Ui::BatchWindow> ui_;
    // The numbered controls of the form: cells a1 (10 per time zone), zone heads a2/a3, their
    // option buttons, the correction buttons, the area-sort options, the bands and legends.
    std::array<plat::CommandButton *, 70> a1_{};
    std::array<plat::CommandButton *, 10> a2_{};
    std::array<plat::OptionButton *, 10> aran_{};
    std::array<plat::CommandButton *, 7> a3_{};
    std::array<plat::OptionButton *, 7> tran_{};
    std::array<plat::CommandButton *, 13> korr_{};
    std::array<plat::OptionButton *, 3> ytsort_{};
    std::array<plat::PictureBox *, 10> shape1_{};
    std::array<plat::Label *, 10> areaLabel_{};
    std::array<plat::Label *, 7> tidszonDef_{};
    std::array<plat::Label *, 10> areaZonDef_{};
    std::array<plat::OptionButton *, 2> tidSort_{};
    // What Cancel restores: the counts and the table as at opening.
    std::int16_t savedTime_ = 1;
    float savedArea_ = 1;
    std::unique_ptr<BoundedArray<BatchFileEntry, 0, 7, 0, 10>> savedTable_;
    int curT_ = 1, curA_ = 1;   // the cell whose file is chosen
    int zoneA_ = 1, zoneT_ = 1; // the zones being edited
    float S_ = 1;
    bool timeWrong_ = false;
    std::optional<CombinedRunResult> combined_;
    JobProgress progress_;
    std::vector<std::pair<int, int>> jobCells_;
    std::vector<std::string> jobPaths_;
    bool combineAfter_ = false;
    std::future<std::vector<std::optional<BatchCellRun>>> worker_;
    QTimer timer_;
};

// The two windows, each one at a time and keeping its cells' results.
class BatchNewForm final : public BatchWindow {
    Q_OBJECT
public:
    BatchNewForm(State &state, BatchWindowContext context, QWidget *parent = nullptr)
        : BatchWindow(Kind::Newer, state, std::move(context), parent) {}
};
class BatchForm final : public BatchWindow {
    Q_OBJECT
public:
    BatchForm(State &state, BatchWindowContext context, QWidget *parent = nullptr)
        : BatchWindow(Kind::Older, state, std::move(context), parent) {}
};

// Opens the window over what it is given (brought to the front when it is open).
BatchNewForm &showBatchNew(BatchWindowContext context);
BatchForm &showBatch(BatchWindowContext context);

// The colour of area zone a's band and bar segment (1..10).
QColor areaZoneColour(int a);

} // namespace qel
