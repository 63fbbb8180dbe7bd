#pragma once
// "Medeltemperatur inomhus": the mean indoor temperatures of the last run for a chosen period, by day
// part and day type. Modeless; it shows the run's table as it is when a period or the decimals are chosen.
#include "common/required_function.h"
#include "engine/indoor_temp_views.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>
#include <string>

namespace Ui {
class IndoorTempAverageShow;
}

namespace qel {

struct ProjectDocument;

// The open project, whose day split the window shows, and the last run's mean indoor temperatures, each
// read when a period or the decimals are chosen.
struct IndoorMeansContext {
    const ProjectDocument &document;
    RequiredFunction<const IndoorMeansTable &()> means;
    // Whether the last run completed and so filled the means.
    RequiredFunction<bool()> filled;
    RequiredFunction<std::string()> decimalSign;
};

class IndoorTempAverageShow : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    IndoorTempAverageShow(State &state, IndoorMeansContext context, QWidget *parent = nullptr);
    ~IndoorTempAverageShow() override;

    plat::ComboBox *PeriodInd() const;
    plat::CheckBox *dec() const;
    plat::Label *Head(int i) const { return heads_.at(i); }
    plat::Label *Value(int i) const { return values_.at(i); }

    void PeriodInd_Click();
    void Form_Activate();

protected:
    void userActivated() override { Form_Activate(); }

private:
    std::unique_ptr<Ui::IndoorTempAverageShow> ui_;
    std::array<plat::Label *, 3> heads_{};
    std::array<plat::Label *, 9> values_{};
    IndoorMeansContext context_;
};

// Shows the window modeless over the context given (brought forward when it is open).
void showIndoorTempAverageShow(plat::FormSlot<IndoorTempAverageShow> &slot,
                               const IndoorMeansContext &context);

} // namespace qel
