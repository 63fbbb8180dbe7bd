/*
 * Builds the record that the compliance window draws and prints, from one set of inputs. The
 * energy table is computed first, because an input it refuses ends the work with little more than
 * an error text. The requirement follows, and headings, row names, formatted cells and condition
 * lines are then filled from both. Whether the edition is the Estonian one is decided once and
 * steers the table, the wording and the zone line. This code keeps nothing between calls.
 */
#include "compliance/compliance_view.h"

#include "common/format_pattern.h"

namespace qel::compliance {

namespace {

// The language text naming each row of the table; 0 for a row without one.
constexpr int kRowText[kTableRows] = {7419, 7420, 7421, 7422, 7423, 7424, 7415, 7422, 7421, 7415,
                                      7412, 7413, 7414, 7450, 7415, 0,    7417, 7415, 7415, 0};

// Drops the ampersand that marks an access key. The index moves on after an erase, so the second
// of a doubled pair survives: "A&&B" becomes "A&B".
std::string withoutAccelerator(std::string s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '&')
            s.erase(i, 1);
    return s;
}

const char *categoryShortName(int category) {
    static const char *const names[] = {"Småhus",  "Småhus <50m²", "Flerbostadshus", "Flerbostadshus <35m²",
                                        "Lokaler", "Lokaler <50m²"};
    return category >= 0 && category <= 5 ? names[category] : "?????";
}

} // namespace

ComplianceView buildComplianceView(const LimitTable &limits, ResultatClass &result,
                                   const ComplianceInputs &in, const LanguageText &text,
                                   const NumberFormat &nf) {
    ComplianceView v;
    const RequirementInput &rq = in.requirement;
    v.estonia = rq.edition == Estonia;
    v.showRequirement = in.showRequirement;
    v.edition = editionShortName(rq.edition);
    // The table's input is copied so that its Estonia flag follows the edition, whatever the
    // caller had set there.
    EnergyTableInput tin = in.table;
    tin.estonia = v.estonia;
    v.table = specificEnergyTable(result, tin);
    if (!v.table.error.empty()) {
        v.error = v.table.error;
        return v;
    }
    v.requirement = computeRequirement(limits, rq, text, nf);
    const Requirement &r = v.requirement;
    const bool premises = rq.category >= 4 && !v.estonia;
    const std::string userText = text(premises ? 7426 : 7427);
    v.userHeading = userText;
    v.heatHeading = text(7411);
    v.coolHeading = text(7416);
    v.propertyHeading = text(7418);
    v.conditionsHeading = text(7428);
    v.title =
        text(7460) + (rq.edition == Bbr22 ? categoryShortName(rq.category) : text(premises ? 7434 : 7433));
    // The options count the zones backwards: option 0 gives the digit 4 and option 3 the digit 1.
    // Other editions leave zoneDigit unset.
    if (rq.edition == Bbr22) {
        v.zoneDigit = std::to_string(4 - rq.zoneOption);
        v.zoneColour = zoneColour(rq.zoneOption);
    }
    for (int row = 0; row < kTableRows; ++row) {
        const size_t i = static_cast<size_t>(row);
        if (kRowText[i] != 0)
            v.rowName[i] = withoutAccelerator(text(kRowText[i]));
        // A period that is not filled keeps an empty cell, whereas a filled zero is formatted and
        // shown.
        for (size_t p = 0; p < 3; ++p)
            if (v.table.filled[i][p])
                v.cell[i][p] = Format(v.table.value[i][p], "0.00", nf);
    }
    v.rowName[RowSolar] = "Solceller";
    v.requirementName = text(7425);
    v.requirementValue = r.requirementText;
    v.umLine = r.umText;
    v.powerLine = r.powerText;

    // A missing label becomes an empty string, so the other conditions keep their places in the
    // array of 11.
    const auto share = [&](float s, const std::string &box, int part) {
        return shareLabel(s, box, part, userText, text, nf).value_or(std::string());
    };
    std::string zone = in.zoneCaption;
    if (!v.estonia)
        zone = text(7459) + in.zoneCaption + " (" + in.climateName + ")";
    v.conditions = {share(tin.lightShare, in.lightShareText, 7421),
                    share(tin.auxShare, in.auxShareText, 7467),
                    r.categoryText,
                    zone,
                    r.flowTexts[0],
                    r.flowTexts[1],
                    r.flowTexts[2],
                    rq.electric && !v.estonia && !premises && r.electricHeatCaption
                        ? withoutAccelerator(*r.electricHeatCaption)
                        : std::string(),
                    r.powerTotalText,
                    r.powerAreaText,
                    r.powerFlowText};
    return v;
}

} // namespace qel::compliance
