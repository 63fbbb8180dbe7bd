#pragma once
// "Visa data": for one outdoor temperature and day type, the day-part and night-part values of the last
// run's air flow and supply-air and return-air temperatures. Modeless; it changes nothing.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class ShowData;
}

namespace qel {

struct EngineState;

class ShowData : public plat::Form {
    Q_OBJECT
public:
    // The value of row 0..10 for a day type (1, 2), day part (1 day, 2 night) and class (-100..100).
    using Source = std::function<float(int row, int dayType, int part, int klass)>;

    // The values are written in the services' number format.
    ShowData(Source source, Services services, QWidget *owner = nullptr);
    ~ShowData() override;

    void Temp_Change();

private:
    Source source_;
    Services services_;
    std::unique_ptr<Ui::ShowData> ui_;
    std::array<plat::TextBox *, 12> Data1_{};
    std::array<plat::TextBox *, 12> Data2_{};
    std::array<plat::Label *, 12> Namn_{};
    std::array<plat::Label *, 12> sort_{};
};

// The rows over the engine's tables of the last run.
ShowData::Source showDataSource(const EngineState &engine);

// The one window of the program run, kept in that slot: made on first use and brought forward.
ShowData &showShowData(QPointer<ShowData> &window, ShowData::Source source, Services services,
                       QWidget *owner = nullptr);

} // namespace qel
