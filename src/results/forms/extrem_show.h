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
    explicit Extrem_Show(IndoorTempSources sources, QWidget *parent = nullptr);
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
    IndoorTempSources sources_;
    IndoorTempTableControls controls_;
    std::unique_ptr<IndoorTempTable> table_;
    bool activated_ = false;
};

// Opens the window modally on sources and returns when it is closed.
void showExtrem_Show(IndoorTempSources sources);

// The boxes of both indoor-temperature windows: the five levels are numbers of the value shown (a
// message when a box is left holding none), the rest are figures of the run.
void declareIndoorTempBoxes(NumericBoxes &boxes, const IndoorTempTableControls &c);
// The levels take the range of the value the table shows now.
void levelsFollowValue(NumericBoxes &boxes, const IndoorTempTableControls &c, DurationValue shown);
// From then on a choice of value gives the levels its range.
void levelsFollowValueType(plat::Form &form, const IndoorTempTableControls &c, const IndoorTempTable &table);

// The table's controls of either window, whose forms name them alike.
template <class UiForm> IndoorTempTableControls gatherIndoorTempControls(plat::Form &form, UiForm &u) {
    IndoorTempTableControls c;
    c.form = &form;
    c.Maxbeskr = {u.Maxbeskr_0, u.Maxbeskr_1, u.Maxbeskr_2, u.Maxbeskr_3,
                  u.Maxbeskr_4, u.Maxbeskr_5, u.Maxbeskr_6};
    c.timframe = u.timframe;
    c.inputv = {u.inputv_0, u.inputv_1, u.inputv_2, u.inputv_3, u.inputv_4};
    c.dvarde = {u.dvarde_0, u.dvarde_1, u.dvarde_2, u.dvarde_3, u.dvarde_4};
    c.nvarde = {u.nvarde_0, u.nvarde_1, u.nvarde_2, u.nvarde_3, u.nvarde_4};
    c.dvardeh = {u.dvardeh_0, u.dvardeh_1, u.dvardeh_2, u.dvardeh_3, u.dvardeh_4};
    c.nvardeh = {u.nvardeh_0, u.nvardeh_1, u.nvardeh_2, u.nvardeh_3, u.nvardeh_4};
    c.dvardev = {u.dvardev_0, u.dvardev_1, u.dvardev_2, u.dvardev_3, u.dvardev_4};
    c.nvardev = {u.nvardev_0, u.nvardev_1, u.nvardev_2, u.nvardev_3, u.nvardev_4};
    c.dvardet = {u.dvardet_0, u.dvardet_1};
    c.nvardet = {u.nvardet_0, u.nvardet_1};
    c.Hideit = u.Hideit;
    c.Typeofvalues = {u.Typeofvalues_0, u.Typeofvalues_1, u.Typeofvalues_2, u.Typeofvalues_3};
    return c;
}

} // namespace qel
