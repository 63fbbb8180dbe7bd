#pragma once
// The table both indoor-temperature windows carry: the choice of value, five levels, the hours at or
// above each level per day part (and per day type for the indoor temperature) and the highest and lowest
// value of each day part. The windows hand over their controls; the figures come from the last run.
#include "engine/indoor_temp_duration.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/forms/indoor_run_tables.h"

#include <array>
#include <functional>

namespace qel {

struct IndoorTempTableControls {
    plat::Form *form = nullptr;
    std::array<plat::Label *, 7> Maxbeskr{};
    plat::Frame *timframe = nullptr;
    std::array<plat::TextBox *, 5> inputv{}, dvarde{}, nvarde{}, dvardeh{}, nvardeh{}, dvardev{}, nvardev{};
    std::array<plat::TextBox *, 2> dvardet{}, nvardet{};
    plat::PictureBox *Hideit = nullptr;
    std::array<plat::OptionButton *, 4> Typeofvalues{};
};

class IndoorTempTable {
public:
    // beforeChange runs first at every change of a level box (the bars' window redraws there).
    IndoorTempTable(const IndoorTempTableControls &c, IndoorTempSources sources,
                    std::function<void()> beforeChange = {});

    void Form_Load();
    // Translated texts, centred on the main window, the indoor temperature with its default levels.
    void Form_Activate();
    void Typeofvalues_Click(int index);
    void inputv_Change(int index);

    DurationValue valueType() const { return ValueType; }
    // Whether the project calculates weekdays and holidays apart.
    bool split() const;

private:
    IndoorTempTableControls c_;
    IndoorTempSources sources_;
    std::function<void()> beforeChange_;
    DurationValue ValueType = DurationValue::Indoor;
};

} // namespace qel
