#pragma once
// "Visa data": for one outdoor temperature and day type, the day-part and night-part values of the last
// run's air flow and supply-air and return-air temperatures. Modeless; it changes nothing.
#include "platform/qt/form.h"

#include <functional>

namespace qel {

struct EngineState;

class ShowData : public plat::Form {
    Q_OBJECT
public:
    // The value of row 0..10 for a day type (1, 2), day part (1 day, 2 night) and class (-100..100).
    using Source = std::function<float(int row, int dayType, int part, int klass)>;

    explicit ShowData(Source source, QWidget *owner = nullptr);

    void Temp_Change();

private:
    Source source_;
};

// The rows over the engine's tables of the last run.
ShowData::Source showDataSource(const EngineState &engine);

// The one window of the program run, made on first use and brought forward.
ShowData &showShowData(ShowData::Source source, QWidget *owner = nullptr);

} // namespace qel
