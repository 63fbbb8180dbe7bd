#pragma once
// An automatic analysis run on a thread of its own, so that the window stays live while the cases are
// calculated and the user can stop it. The run works on its own copy of the analysis and on working
// copies of the building; what it reports reaches the window through its event queue.
#include "analysis/total_analys_class.h"
#include "batch/case_runner.h"
#include "batch/measures_analysis.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qel {

// A case engine for the run over the analysis it applies the measures of (a copy that does not change
// while the cases run).
using CaseEngineMaker = std::function<std::unique_ptr<CaseEngine>(std::shared_ptr<const TotalAnalysClass>)>;

class AnalysisRun : public QObject {
    Q_OBJECT
public:
    struct Finished {
        bool cancelled = false;
        TotalAnalysClass analysis; // the analysis as the run left it
        AnalysisOutcome outcome;
        std::vector<std::string> messages;
    };

    AnalysisRun(const TotalAnalysClass &analysis, WorkingCopy start, MeasureTerms terms,
                const CaseEngineMaker &makeEngine, unsigned threads, QObject *parent = nullptr);
    // Stops the run and waits for it.
    ~AnalysisRun() override;

    void start();
    void stop() { cancel_.cancel(); }
    bool running() const { return running_; }
    // The remaining time from the pace so far, seconds; negative before the first case.
    double remainingSeconds(int done, int planned) const;
    // Whole seconds since the start.
    double elapsedSeconds() const;

signals:
    void progressed(int done, int planned);
    // The result table of the run: its column headings, each row as written, and the summary line.
    void tableColumns(const QStringList &captions);
    void tableRow(const QStringList &cells);
    void summaryLine(const QString &text);
    void finished(std::shared_ptr<qel::AnalysisRun::Finished> result);

private:
    std::shared_ptr<const TotalAnalysClass> frozen_;
    std::unique_ptr<TotalAnalysClass> analysis_;
    WorkingCopy start_;
    MeasureTerms terms_;
    std::unique_ptr<CaseEngine> engine_;
    unsigned threads_;
    CancelToken cancel_;
    std::thread thread_;
    bool running_ = false;
    std::chrono::steady_clock::time_point began_;
};

} // namespace qel
