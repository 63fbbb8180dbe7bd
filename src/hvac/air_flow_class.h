#pragma once
// One air flow held twice: as the norm value (l/s per m² of floor area) and as a display text in one of
// the twelve units. Writing either side recomputes the other through the floor area and volume, which are
// the building's at the moment of the conversion unless the object keeps its own.
#include "common/services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

struct BuildingSize {
    float floorArea = 0; // m²
    float volume = 0;    // m³
};

class AirFlowClass {
public:
    // `building` gives the project's floor area and volume at each conversion.
    // The texts and the number format come from services.
    explicit AirFlowClass(Services services, std::function<BuildingSize()> building = {});

    bool UseMyBuildingArea = false;
    bool UseMyBuildingVolume = false;
    float MaxValue = 1.0f; // the flow 100 % stands for, l/s m²
    float BuildingArea = -1.0f;
    float BuildingVolume = -1.0f;
    std::int16_t UseBuildingStandard = 1;
    std::int16_t Calcmode = 0; // 0 the norm value was written last, 1 the display text

    float norm() const { return norm_; }
    void setNorm(float value);
    // The number read from the text (either decimal sign) as the norm value.
    void setNormInput(const std::string &text);
    // In the percent unit the text taken against `flow`; otherwise the norm value.
    float normCheck(float flow) const;

    const std::string &disp() const { return disp_; }
    void setDisp(const std::string &text);

    std::int16_t sortIndex() const { return sortIndex_; }
    // Changes the unit; the display text follows, rounded to three significant digits.
    void setSortIndex(std::int16_t unit);

    std::string sorttext() const { return sort(sortIndex_, services_); }
    static std::string sort(std::int16_t unit, const Services &services);

    // Copies every field as it stands, with no conversion (the building source stays this object's).
    void CopyOf(const AirFlowClass &source);

private:
    void prepare(float &reference);
    double normToUnit(std::int16_t unit, double n, float reference);
    double unitToNorm(std::int16_t unit, const std::string &text, float reference);

    Services services_;
    std::function<BuildingSize()> building_;
    float norm_ = 0;
    std::string disp_ = "1";
    std::int16_t sortIndex_ = 0;
};

} // namespace qel
