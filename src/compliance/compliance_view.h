#pragma once
// Everything the specific-energy table shows and prints: the building's figures of the last run beside
// the requirement of the chosen edition, with the conditions under which the requirement holds.
#include "compliance/compliance_rules.h"

#include <array>
#include <optional>
#include <string>

namespace qel::compliance {

struct ComplianceInputs {
    RequirementInput requirement;
    EnergyTableInput table;
    bool showRequirement = true; // "Visa BBR's krav för denna byggnad"
    std::string lightShareText = "100", auxShareText = "100";
    std::string zoneCaption; // the caption of the chosen zone option
    std::string climateName;
};

struct ComplianceView {
    bool estonia = false;
    bool showRequirement = true;
    std::string title;                    // "Specifik energianvändning" and the category
    std::string edition;                  // the edition's short name
    std::optional<std::string> zoneDigit; // BBR 22: the zone number on its colour
    Rgb zoneColour;
    std::string heatHeading, coolHeading, propertyHeading, userHeading;
    // row names and values as shown, [row][period], period 0 year, 1 day, 2 night; empty: not shown
    std::array<std::string, kTableRows> rowName;
    std::array<std::array<std::string, 3>, kTableRows> cell;
    std::string requirementName, requirementValue;
    std::string umLine, powerLine;
    std::string conditionsHeading;
    std::array<std::string, 11> conditions; // the condition lines below the table, top to bottom
    Requirement requirement;
    EnergyTable table;
    std::string error; // a refused input: the rest is left empty
};

ComplianceView buildComplianceView(const LimitTable &limits, ResultatClass &result,
                                   const ComplianceInputs &in, const LanguageText &text,
                                   const NumberFormat &format);

} // namespace qel::compliance
