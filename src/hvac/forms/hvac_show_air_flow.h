#pragma once
// "Visa luftflödesprofil": the last run's air flow against the outdoor temperature, day and night part,
// and holidays apart when the run set them apart. Modeless; redrawn at every load and resize.
#include "common/required_function.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class HVAC_ShowAirFlow;
}

namespace qel {

class HVAC_ShowAirFlow : public plat::Form {
    Q_OBJECT
public:
    struct Source {
        // Flow of column 0 weekday day, 1 holiday day, 2 weekday night, 3 holiday night, l/s m².
        RequiredFunction<float(int column, int klass)> flow;
        // Outdoor temperature of a class for the day part (1) or night part (2), °C.
        RequiredFunction<float(int part, int klass)> temperature;
        int classMin = 0;
        int classMax = 0;
        bool split = false;
    };

    explicit HVAC_ShowAirFlow(RequiredFunction<Source()> source, QWidget *owner = nullptr);
    ~HVAC_ShowAirFlow() override;

    // Draws the chart from the source as it stands.
    void Form_Load();
    // The flow axis of the last drawing: top and labelled step.
    double top() const { return top_; }
    double step() const { return step_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    RequiredFunction<Source()> source_;
    double top_ = 0;
    double step_ = 0;
    std::unique_ptr<Ui::HVAC_ShowAirFlow> ui_;
};

// The program's runs, as the open window follows them.
struct AirFlowProfileRuns {
    // onRun after every completed run until stop with the same key.
    RequiredFunction<void(const void *key, std::function<void()> onRun)> follow;
    RequiredFunction<void(const void *key)> stop;
    // The measures analysis runs its combinations.
    RequiredFunction<bool()> analysing;
};

// Shows the window of that slot, made when the slot holds none: one window for the program run.
HVAC_ShowAirFlow &showHVAC_ShowAirFlow(QPointer<HVAC_ShowAirFlow> &window,
                                       RequiredFunction<HVAC_ShowAirFlow::Source()> source,
                                       const AirFlowProfileRuns &runs, QWidget *owner = nullptr);

} // namespace qel
