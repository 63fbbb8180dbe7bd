/*
 * Runs one analysis on a worker thread and hands its reports to the thread that owns the object.
 * The worker calls AutoAnalys with a sink that queues progress, columns, rows and the summary as
 * signals, while messages are gathered and travel with the final result. The last queued call
 * joins the thread, clears running_ and emits finished, so running_ is touched on the owner's
 * thread alone.
 */
#include "batch/forms/analysis_run.h"

#include <QMetaObject>

#include <cmath>

namespace qel {

namespace {

// Forwards what the analysis reports to the window's thread.
class QueuedSink final : public AnalysisSink {
public:
    // The sink lives on the worker's stack, so the queued calls capture copies of the values and
    // the run's address, not the sink.
    explicit QueuedSink(AnalysisRun &run) : run_(run) {}
    void progress(int done, int planned) override {
        QMetaObject::invokeMethod(
            &run_, [r = &run_, done, planned] { emit r->progressed(done, planned); }, Qt::QueuedConnection);
    }
    void message(const std::string &text) override { messages.push_back(text); }
    void columns(const std::array<ResultColumn, 16> &c) override {
        QStringList captions;
        for (const ResultColumn &k : c)
            captions << QString::fromStdString(k.caption);
        QMetaObject::invokeMethod(
            &run_, [r = &run_, captions] { emit r->tableColumns(captions); }, Qt::QueuedConnection);
    }
    void row(const ResultRow &row) override {
        QStringList cells;
        for (const std::string &s : row)
            cells << QString::fromStdString(s);
        QMetaObject::invokeMethod(
            &run_, [r = &run_, cells] { emit r->tableRow(cells); }, Qt::QueuedConnection);
    }
    void summary(const std::string &text) override {
        const QString t = QString::fromStdString(text);
        QMetaObject::invokeMethod(
            &run_, [r = &run_, t] { emit r->summaryLine(t); }, Qt::QueuedConnection);
    }
    std::vector<std::string> messages;

private:
    AnalysisRun &run_;
};

} // namespace

// engine_ is made from frozen_, which stays unchanged, while AutoAnalys gets the separate copy in
// analysis_.
AnalysisRun::AnalysisRun(const TotalAnalysClass &analysis, WorkingCopy start, MeasureTerms terms,
                         const CaseEngineMaker &makeEngine, unsigned threads, QObject *parent)
    : QObject(parent), frozen_(std::make_shared<const TotalAnalysClass>(analysis)),
      analysis_(std::make_unique<TotalAnalysClass>(analysis)), start_(std::move(start)),
      terms_(std::move(terms)), engine_(makeEngine(frozen_)), threads_(threads) {}

// A std::thread destroyed while joinable ends the program, so the run is cancelled and waited for
// while the members it uses still exist.
AnalysisRun::~AnalysisRun() {
    cancel_.cancel();
    if (thread_.joinable())
        thread_.join();
}

void AnalysisRun::start() {
    if (running_)
        return;
    running_ = true;
    began_ = std::chrono::steady_clock::now();
    thread_ = std::thread([this] {
        auto result = std::make_shared<Finished>();
        QueuedSink sink(*this);
        const CaseRunner runner(*engine_, threads_);
        try {
            result->outcome = AutoAnalys(*analysis_, terms_, start_, runner, cancel_, sink);
            result->cancelled = result->outcome.cancelled || cancel_.cancelled();
        } catch (const std::exception &e) {
            // Nothing of a failed run is taken over; the user reads why.
            result->cancelled = true;
            sink.messages.push_back(std::string("Analysen avbröts: ") + e.what());
        }
        result->analysis = *analysis_;
        result->messages = sink.messages;
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                // Joining here leaves thread_ free to be assigned again; running_ is cleared
                // before the signal, so a handler sees the run as ended.
                if (thread_.joinable())
                    thread_.join();
                running_ = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

double AnalysisRun::elapsedSeconds() const {
    return std::floor(std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count());
}

double AnalysisRun::remainingSeconds(int done, int planned) const {
    if (done <= 0)
        return -1;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    // With 10 of 40 cases done in 30 seconds, 30 / 10 * 30 gives 90 seconds left.
    return elapsed / done * std::max(0, planned - done);
}

} // namespace qel
