/*
 * Holds the defaults of a separately controlled building part, its project-file record and its
 * exchange with the form. Two visitors, forEachPartBox and forEachPeriodBox, pair each text box
 * with the member it shows, so CopyOf, SetForm and ReadForm work from the same list. In the same
 * way storedFields fixes the record's order once for Save and load. Both load and ReadForm work on
 * a second object and assign it to this one at the end, so a short record or an unreadable box
 * leaves the part unchanged.
 */
#include "project/external_building_part.h"

#include "platform/vb.h"

#include <optional>

namespace qel {

namespace {
// Strict mode makes a read past the end of the data throw, which load relies on to give up before
// it assigns anything.
constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

// The form's boxes in the order the form is filled and read, with the member each shows.
template <typename Visit> void forEachPartBox(Visit &&visit) {
    visit("Area", &ControlledAreaFormValues::Area, &ExternalBuildingPart::Area);
    visit("Uval", &ControlledAreaFormValues::Uval, &ExternalBuildingPart::Uval);
    visit("GlasPart", &ControlledAreaFormValues::GlasPart, &ExternalBuildingPart::GlasPart);
    visit("ShadeWarm", &ControlledAreaFormValues::ShadeWarm, &ExternalBuildingPart::ShadeWarm);
    visit("ShadeCold", &ControlledAreaFormValues::ShadeCold, &ExternalBuildingPart::ShadeCold);
    visit("Temp", &ControlledAreaFormValues::Temp, &ExternalBuildingPart::Temp);
}

// The boxes that exist per period. Callers index them 0..3, since the effective values at -2 and
// -1 have no box.
template <typename Visit> void forEachPeriodBox(Visit &&visit) {
    visit("Flow", &ControlledAreaFormValues::Flow, &ExternalBuildingPart::Flow);
    visit("FlowTemp", &ControlledAreaFormValues::FlowTemp, &ExternalBuildingPart::FlowTemp);
    visit("LowTemp", &ControlledAreaFormValues::LowTemp, &ExternalBuildingPart::LowTemp);
    visit("StartAirtempcooltemp", &ControlledAreaFormValues::StartAirtempcooltemp,
          &ExternalBuildingPart::StartAirtempcooltemp);
    visit("StopAirtempcooltemp", &ControlledAreaFormValues::StopAirtempcooltemp,
          &ExternalBuildingPart::StopAirtempcooltemp);
    visit("Maxtemp", &ControlledAreaFormValues::Maxtemp, &ExternalBuildingPart::Maxtemp);
    visit("AirCooling", &ControlledAreaFormValues::AirCooling, &ExternalBuildingPart::AirCooling);
    visit("Internalload", &ControlledAreaFormValues::Internalload, &ExternalBuildingPart::Internalload);
    visit("InternalloadE", &ControlledAreaFormValues::InternalloadE, &ExternalBuildingPart::InternalloadE);
}

// The other decimal sign of the machine's, when it has one of the two.
std::string otherDecimalSign(const std::string &sign) {
    // With a machine sign that is neither comma nor point the result is empty, and readBox then
    // gives no hint about a swapped sign.
    if (sign == ",")
        return ".";
    if (sign == ".")
        return ",";
    return {};
}

// A box's text as a Single; an empty text is 0. Problems go to the check.
std::optional<float> readBox(const std::string &text, const NumberFormat &machine, const std::string &box,
                             ControlledAreaFormCheck &check) {
    if (text.empty())
        return 0.0f;
    // Each refusal starts with a line break, so ReadForm can put its heading in front of the
    // collected text.
    const auto refuse = [&](const std::string &why) {
        check.badBoxes.push_back(box);
        check.message += "\n" + box + ": \"" + text + "\" " + why;
        return std::nullopt;
    };
    if (const auto x = readLocaleNumber(text, machine)) {
        try {
            // A text can be a valid number and still exceed the single-precision range, so the
            // overflow is caught here and reported for this box instead of ending the whole read.
            return vb::toSingle(*x);
        } catch (const vb::Overflow &) {
            return refuse("is too large a number.");
        }
    }
    const std::string wrong = otherDecimalSign(machine.decimalSign);
    // On a machine that writes a comma, "0.5" is not read above; replacing the point gives "0,5",
    // which is a number, so the message can show that text. The value itself is still refused, not
    // silently corrected.
    if (const size_t at = wrong.empty() ? std::string::npos : text.find(wrong); at != std::string::npos) {
        std::string corrected = text;
        corrected.replace(at, wrong.size(), machine.decimalSign);
        if (isLocaleNumber(corrected, machine))
            return refuse("uses \"" + wrong + "\" as decimal sign; this computer writes \"" + corrected +
                          "\".");
    }
    return refuse("is not a number.");
}

} // namespace

// What is not set here stays zero from the member initializers, such as the areas, the flows and
// the temperatures beyond parts 0..4.
ExternalBuildingPart::ExternalBuildingPart() {
    for (int p = 0; p <= 4; ++p) {
        Uval[p] = 1.0f;
        GlasPart[p] = 0.5f;
        ShadeWarm[p] = 0.2f;
        ShadeCold[p] = 0.3f;
    }
    Uval[5] = 0.05f;
    Uval[6] = 0.2f;
    Temp[5] = 8;
    Temp[6] = 20;
    // Indexed by period: day and night of the cold season, then of the warm one. Nights accept a
    // wider span, 10 to 40 °C against 5 to 30 °C by day, in the order 5/30, 10/40, 5/30, 10/40.
    const float low[] = {5, 10, 5, 10};
    const float high[] = {30, 40, 30, 40};
    for (int k = 0; k <= 3; ++k) {
        LowTemp[k] = low[k];
        Maxtemp[k] = high[k];
        StartAirtempcooltemp[k] = 20;
        StopAirtempcooltemp[k] = 30;
        AirCooling[k] = 0.5f;
        Internalload[k] = 10;
        InternalloadE[k] = 10;
    }
}

namespace {

// The stored fields in file order: f(Single, name, indices...) and i(Integer). Each part's area stands twice;
// `twin` gets the first, the second counts.
template <typename Record, typename F, typename I, typename Twin>
void storedFields(Record &a, F &&f, I &&i, Twin &&twin) {
    // The order and widths here are the file format. Nine Singles for each of 7 parts make 252
    // bytes, the building temperature and two Integers 8, the 201 classes 1608 and ten Singles for
    // each of 6 periods 240: together 2108.
    for (int p = 0; p <= 6; ++p) {
        twin(a.Area[p]);
        f(a.Area[p], "ControlledAreas.Area", p);
        f(a.Uval[p], "ControlledAreas.Uval", p);
        f(a.GlasPart[p], "ControlledAreas.GlasPart", p);
        f(a.ShadeWarm[p], "ControlledAreas.ShadeWarm", p);
        f(a.ShadeCold[p], "ControlledAreas.ShadeCold", p);
        f(a.EffectiveShade[p][1], "ControlledAreas.EffectiveShade", p, 1);
        f(a.EffectiveShade[p][2], "ControlledAreas.EffectiveShade", p, 2);
        f(a.Temp[p], "ControlledAreas.Temp", p);
    }
    f(a.BuildingTemp, "ControlledAreas.BuildingTemp");
    i(a.BuildingTempLogic);
    i(a.FlowTempLogic);
    for (int c = -100; c <= 100; ++c) {
        f(a.Heat[c], "ControlledAreas.Heat", c);
        f(a.Cool[c], "ControlledAreas.Cool", c);
    }
    for (int k = -2; k <= 3; ++k) {
        f(a.Reserved[k], "ControlledAreas.Reserved", k);
        f(a.FlowTemp[k], "ControlledAreas.FlowTemp", k);
        f(a.Flow[k], "ControlledAreas.Flow", k);
        f(a.LowTemp[k], "ControlledAreas.LowTemp", k);
        f(a.StartAirtempcooltemp[k], "ControlledAreas.StartAirtempcooltemp", k);
        f(a.StopAirtempcooltemp[k], "ControlledAreas.StopAirtempcooltemp", k);
        f(a.Maxtemp[k], "ControlledAreas.Maxtemp", k);
        f(a.AirCooling[k], "ControlledAreas.AirCooling", k);
        f(a.Internalload[k], "ControlledAreas.Internalload", k);
        f(a.InternalloadE[k], "ControlledAreas.InternalloadE", k);
    }
}

} // namespace

// The twin visitor is the same writer as for the other Singles, so the area goes out twice with
// the same value.
void ExternalBuildingPart::Save(plat::BinaryWriter &out) const {
    const auto single = [&](float v, auto &&...) { out.writeFloat(v); };
    storedFields(
        *this, single, [&](std::int16_t v) { out.writeInt16(v); }, single);
}

void ExternalBuildingPart::load(plat::BinaryReader &in, RejectedValues *rejected) {
    ExternalBuildingPart n;
    // Marks how many entries the list has before this record, so that the move below touches just
    // those added by it.
    const std::size_t firstTaken = takenCount(rejected);
    storedFields(
        n,
        [&](float &target, const char *name, auto... index) {
            takeFinite(target, in.readFloat(kStrict), rejected, name, index...);
        },
        [&](std::int16_t &target) { target = in.readInt16(kStrict); },
        [&](float &) { (void)in.readFloat(kStrict); });
    // The entries were noted with addresses inside the local n, which ends with this call; they
    // are shifted to the same places in this object.
    movedTaken(rejected, firstTaken, &n, this, sizeof n);
    *this = n;
}

// Copies what the form shows plus BuildingTemp. EffectiveShade, Heat, Cool, Reserved and the
// periods -2 and -1 are not copied; the target keeps its own.
void ExternalBuildingPart::CopyOf(const ExternalBuildingPart &o) {
    forEachPartBox([&](const char *, auto, auto member) {
        for (int p = 0; p <= 6; ++p)
            (this->*member)[p] = (o.*member)[p];
    });
    BuildingTemp = o.BuildingTemp;
    BuildingTempLogic = o.BuildingTempLogic;
    FlowTempLogic = o.FlowTempLogic;
    forEachPeriodBox([&](const char *, auto, auto member) {
        for (int k = 0; k <= 3; ++k)
            (this->*member)[k] = (o.*member)[k];
    });
}

void ExternalBuildingPart::SetForm(ControlledAreaFormValues &form, const NumberFormat &machine) const {
    const auto text = [&](float v) { return vb::CStr(v, machine.decimalSign); };
    forEachPartBox([&](const char *, auto box, auto member) {
        for (int p = 0; p <= 6; ++p)
            (form.*box)[static_cast<std::size_t>(p)] = text((this->*member)[p]);
    });
    form.BuildingtempLoc = BuildingTempLogic;
    form.FlowTempLoc = FlowTempLogic;
    forEachPeriodBox([&](const char *, auto box, auto member) {
        for (int k = 0; k <= 3; ++k)
            (form.*box)[static_cast<std::size_t>(k)] = text((this->*member)[k]);
    });
}

// Starts from a copy of this part, so values without a box, such as BuildingTemp and Heat, survive
// an accepted form.
ControlledAreaFormCheck ExternalBuildingPart::ReadForm(const ControlledAreaFormValues &form,
                                                       const NumberFormat &machine) {
    ControlledAreaFormCheck check;
    ExternalBuildingPart n = *this;
    const auto take = [&](const char *name, const std::string &text, int index, float &target) {
        // A bad box leaves its target alone and the loop goes on, so one pass names all the
        // unreadable boxes.
        if (const auto v = readBox(text, machine, std::string(name) + "_" + std::to_string(index), check))
            target = *v;
    };
    forEachPartBox([&](const char *name, auto box, auto member) {
        for (int p = 0; p <= 6; ++p)
            take(name, (form.*box)[static_cast<std::size_t>(p)], p, (n.*member)[p]);
    });
    n.BuildingTempLogic = form.BuildingtempLoc;
    n.FlowTempLogic = form.FlowTempLoc;
    forEachPeriodBox([&](const char *name, auto box, auto member) {
        for (int k = 0; k <= 3; ++k)
            take(name, (form.*box)[static_cast<std::size_t>(k)], k, (n.*member)[k]);
    });
    if (!check.accepted()) {
        check.message = "The controlled area is left as it was:" + check.message;
        return check;
    }
    *this = n;
    return check;
}

} // namespace qel
