/*
 * Keeps a flow's norm value and its unit text in step: writing either one derives the other at
 * once. Both conversions begin with prepare, which fetches the floor area and volume, so a change
 * of the building shows only after the next setter that converts. In unit 0 the norm value and the
 * text are the same number, and the setters for either side skip the building altogether.
 */
#include "hvac/air_flow_class.h"

#include "common/helper_services.h"
#include "common/interpolation.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "common/services.h"
#include "common/text_no.h"
#include "platform/vb.h"

namespace qel {

namespace {

// The value is narrowed to float first, so the text carries a single's digits and not the tail of
// the double arithmetic.
std::string text(double v, const Services &services) {
    return vb::CStr(static_cast<float>(v), services.numberFormat().decimalSign);
}

} // namespace

AirFlowClass::AirFlowClass(Services services, std::function<BuildingSize()> building)
    : services_(services), building_(std::move(building)) {}

// Has to run before the area or volume is read. Without a building source both become 0, unless
// the object keeps its own. A reference of -1 stands for MaxValue.
void AirFlowClass::prepare(float &reference) {
    const BuildingSize b = building_ ? building_() : BuildingSize{};
    if (!UseMyBuildingArea) {
        BuildingArea = b.floorArea;
    }
    if (!UseMyBuildingVolume) {
        BuildingVolume = b.volume;
    }
    if (reference == -1) {
        reference = MaxValue;
    }
}

double AirFlowClass::normToUnit(std::int16_t unit, double n, float reference) {
    prepare(reference);
    const double a = BuildingArea;
    switch (unit) {
    case 0:
        return n;
    case 1:
        return 0.06 * n;
    case 2:
        return 3.6 * n;
    case 3:
        return n * a;
    case 4:
        return n * a * 60;
    case 5:
        return n * a / 1000;
    case 6:
        return n * a * 0.06;
    case 7:
        return n * a * 3.6;
    case 8:
        // 0.35 l/s m² over 100 m² is 126 m³/h, which in 250 m³ gives 0.504 air changes per hour.
        return SafeDivide(n * a * 3.6, BuildingVolume);
    case 9:
        return SafeDivide(n, reference) * 100;
    case 10:
        return n * a * 2.119;
    case 11:
        return n * 2.119 / 3.28 / 3.28;
    default:
        return n;
    }
}

double AirFlowClass::unitToNorm(std::int16_t unit, const std::string &t, float reference) {
    prepare(reference);
    const double a = BuildingArea;
    const double d = NumValue(t, services_);
    switch (unit) {
    case 0:
        return d;
    case 1:
        return d / 0.06;
    case 2:
        return d / 3.6;
    case 3:
        return SafeDivide(d, a);
    case 4:
        return SafeDivide(d, a * 60);
    case 5:
        return SafeDivide(d, a / 1000);
    case 6:
        return SafeDivide(d, a * 0.06);
    case 7:
        return SafeDivide(d, a * 3.6);
    case 8:
        return SafeDivide(d * BuildingVolume, a * 3.6);
    case 9:
        return d * reference / 100;
    case 10:
        return SafeDivide(d, a * 2.119);
    case 11:
        return d / 2.119 * 3.28 * 3.28;
    default:
        return d;
    }
}

void AirFlowClass::setNorm(float value) {
    norm_ = value;
    Calcmode = 0;
    disp_ =
        sortIndex_ == 0 ? text(value, services_) : text(normToUnit(sortIndex_, value, MaxValue), services_);
}

void AirFlowClass::setNormInput(const std::string &t) {
    setNorm(static_cast<float>(NumValue(t, services_)));
}

float AirFlowClass::normCheck(float flow) const {
    // A percentage is taken of the flow handed in, not of MaxValue: "50" against 0.8 gives 0.4,
    // whatever norm_ holds.
    if (sortIndex_ == 9) {
        return static_cast<float>(NumValue(disp_, services_) / 100 * flow);
    }
    return norm_;
}

void AirFlowClass::setDisp(const std::string &t) {
    // The text is kept exactly as given; only the norm value is derived from it.
    disp_ = t;
    Calcmode = 1;
    norm_ =
        static_cast<float>(sortIndex_ != 0 ? unitToNorm(sortIndex_, t, MaxValue) : NumValue(t, services_));
}

void AirFlowClass::setSortIndex(std::int16_t unit) {
    sortIndex_ = unit;
    Calcmode = 0;
    // The text is formed anew from the unrounded norm_, so switching units back and forth loses
    // nothing: 0.3456 over 100 m² shows 34.6 in l/s while norm_ stays 0.3456.
    disp_ = text(RoundSignificant(normToUnit(sortIndex_, norm_, -1), 3), services_);
}

std::string AirFlowClass::sort(std::int16_t unit, const Services &services) {
    static const char *const texts[] = {"l/s m²", "m³/min m²", "m³/h m²", "l/s", "l/min", "m³/s",
                                        "m³/min", "m³/h",      "1/h",     "% ",  "cfm",   "cfm/ft²"};
    // The bounds are tested before the table is indexed; an unknown unit gives a visible marker
    // text instead.
    if (unit < 0 || unit > 11) {
        return "<Class:AirFlow Unknown sort:" + std::to_string(unit) + ">";
    }
    if (unit == 9) {
        return std::string(texts[9]) + services.text(TextNo(3850));
    }
    return texts[unit];
}

void AirFlowClass::CopyOf(const AirFlowClass &s) {
    MaxValue = s.MaxValue;
    BuildingArea = s.BuildingArea;
    BuildingVolume = s.BuildingVolume;
    UseBuildingStandard = s.UseBuildingStandard;
    Calcmode = s.Calcmode;
    norm_ = s.norm_;
    disp_ = s.disp_;
    sortIndex_ = s.sortIndex_;
    UseMyBuildingArea = s.UseMyBuildingArea;
    UseMyBuildingVolume = s.UseMyBuildingVolume;
}

} // namespace qel
