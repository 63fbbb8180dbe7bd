#pragma once
// "Innetemperaturer": the hours of the year at or above five levels of the outdoor, damped outdoor or
// indoor temperature or of the solar value, per day part, with the highest and lowest values. Modal;
// "Visa ny variant" opens the table-and-bars variant.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/forms/indoor_temp_table.h"

#include <memory>

namespace Ui {
class Extrem_Show;
}

namespace qel {

class NumericBoxes;

class Extrem_Show : public plat::Form {
    Q_OBJECT
public:
    explicit Extrem_Show(QWidget *parent = nullptr);
    ~Extrem_Show() override;

    IndoorTempTable &table() { return *table_; }
    const IndoorTempTableControls &controls() const { return controls_; }
    plat::CommandButton *ShowExt() const;
    void ShowExt_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void userActivated() override { activate(); }

private:
    void activate();

    std::unique_ptr<Ui::Extrem_Show> ui_;
    IndoorTempTableControls controls_;
    std::unique_ptr<IndoorTempTable> table_;
    bool activated_ = false;
};

// Opens the window modally and returns when it is closed.
void showExtrem_Show();

// The boxes of both indoor-temperature windows: the five levels are numbers of the value shown (a
// message when a box is left holding none), the rest are figures of the run.
void declareIndoorTempBoxes(NumericBoxes &boxes, const IndoorTempTableControls &c);
// The levels take the range of the value the table shows now.
void levelsFollowValue(NumericBoxes &boxes, const IndoorTempTableControls &c, DurationValue shown);

} // namespace qel
