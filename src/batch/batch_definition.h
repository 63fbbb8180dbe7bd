#pragma once
// The batch definition: one building put together from the project files of its time zones (shares of
// the year) and area zones (shares of the floor area), its sums and its checks.
#include "project/project_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// The batch layout as the project holds it.
struct BatchLayout {
    std::int16_t Qe_ZonAntalTime = 1;
    float Qe_ZonAntalArea = 1;
    const BoundedArray<BatchFileEntry, 0, 7, 0, 10> &Qe_BatchFiler;
    int areaZones() const; // Qe_ZonAntalArea rounded
};

// Share of the year of time zone t: days per week / 7 or per cent / 100; 0 for another kind.
float timeShare(const BatchFileEntry &zone);
float timeShareSum(const BatchLayout &b);
// The shares do not add up to 100 % (half a percentage point allowed); never with one time zone.
bool timeSumWrong(const BatchLayout &b);

// The time check: the message when the files of an area zone differ in area, else the corrections (one
// per time zone: the value that would make the sum 100 %), empty when the sum is right.
struct TimeCheck {
    std::string message;
    std::vector<float> corrected; // entries for time zones 1..n
};
TimeCheck checkTime(const BatchLayout &b);

// The area check: empty when it passes, else the message.
std::string checkAreaZones(const BatchLayout &b);

// Fill to 100 %: the value for the zone being edited, whose box holds boxValue; false and the message
// when the other zones already pass 100 %.
bool fillTo100(const BatchLayout &b, float boxValue, float &value, std::string &message);

} // namespace qel
