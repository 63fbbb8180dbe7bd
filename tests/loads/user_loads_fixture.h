#pragma once
// A project's internal loads held by the test, with scripted answers to the dialogs' questions, and a
// building of two room types (200 m², 50 % each) with loads that differ in every cell.
#include "common/helper_services.h"
#include "loads/shema.h"
#include "loads/user_loads.h"
#include "startup/program_state.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qeltest {

// A schedule from (minute, level) points; the first point is midnight.
inline std::shared_ptr<qel::Shema> scheduleOf(const std::vector<std::pair<float, float>> &points,
                                              const std::string &name = "-") {
    auto s = std::make_shared<qel::Shema>();
    s->Ntal = static_cast<std::int16_t>(points.size() - 1);
    int row = 0;
    for (const auto &[minute, level] : points) {
        s->Mat(row, 0) = minute;
        s->Mat(row, 1) = level;
        ++row;
    }
    s->Mat(row, 0) = 1440;
    s->Mat(row, 1) = points.back().second;
    s->Namn = name;
    return s;
}

// The machine writes numbers with a decimal comma; language text n reads "[n]".
class CommaLocale : public qel::LocaleTexts {
public:
    qel::NumberFormat machineNumberFormat() override { return {",", " "}; }
    std::string languageText(int n) override { return "[" + std::to_string(n) + "]"; }
};

// A program state of its own, whose machine writes a decimal comma.
class LocaleScope {
public:
    LocaleScope() { qel::helperServices().texts = std::make_shared<CommaLocale>(); }

private:
    qel::ScopedProgramState state_;
};

class UserLoadsTestHost : public qel::UserLoadsHost {
public:
    UserLoadsTestHost() { data = twoRoomBuilding(); }

    static qel::UserLoadsData twoRoomBuilding() {
        qel::UserLoadsData d;
        d.Qe_Totalyta = 200;
        d.Ll_Max_rumstyper = 2;
        d.Lv_diff_area(1) = 50;
        d.Lv_diff_area(2) = 50;
        d.Ps_Typename(1) = "Kontor";
        d.Ps_Typename(2) = "Lager";
        d.PersonHeat = 80;
        for (int U = 1; U <= 2; ++U)
            for (int j = 1; j <= 3; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int r = 1; r <= 2; ++r) {
                        // Summer and winter alike: the loads do not vary over the year.
                        const float v = static_cast<float>(10 * j + (a == 1 ? 4 : 1) + r + (U - 1) * 0.5);
                        d.Lv_Load(U, j, a, 1, r) = v;
                        d.Lv_Load(U, j, a, 2, r) = v;
                        for (int s = 1; s <= 2; ++s) {
                            d.Lv_SamEne(U, j, a, s, r) = 1;
                            d.Lv_SamEff(U, j, a, s, r) = 1;
                        }
                    }
        return d;
    }

    qel::UserLoadsData readLoads() override { return data; }
    bool writeLoads(const qel::UserLoadsData &d) override {
        ++writes;
        const bool changed = !(d == data);
        data = d;
        return changed;
    }
    qel::ShemaGrupp &projectSchedules() override { return *gs; }
    void setProjectSchedules(std::shared_ptr<qel::ShemaGrupp> group) override { gs = std::move(group); }
    void StampDateTime() override { ++stamps; }
    void runCalculation() override { ++runs; }
    std::int16_t askCheck(const std::string &info, const std::string &, bool) override {
        questions.push_back(info);
        if (answers.empty())
            return qel::kCheckAnswerNo; // closed without a button
        const std::int16_t a = answers.front();
        answers.pop_front();
        return a;
    }
    bool askYesNo(const std::string &text) override {
        questions.push_back(text);
        return yes;
    }
    void message(const std::string &text) override { messages.push_back(text); }
    std::string text(int n) override { return "[" + std::to_string(n) + "]"; }
    void solarLoadSwitched(bool on, std::int16_t dayType) override { solarSwitches.push_back({on, dayType}); }

    qel::UserLoadsData data;
    std::shared_ptr<qel::ShemaGrupp> gs = std::make_shared<qel::ShemaGrupp>();
    int writes = 0;
    int stamps = 0;
    int runs = 0;
    std::vector<std::pair<bool, std::int16_t>> solarSwitches; // (on, day type shown) per click
    std::deque<std::int16_t> answers;
    bool yes = true;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

} // namespace qeltest
