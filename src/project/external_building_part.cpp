#include "project/external_building_part.h"

#include "platform/vb.h"

#include <optional>

namespace qel {

namespace {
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
    const auto refuse = [&](const std::string &why) {
        check.badBoxes.push_back(box);
        check.message += "\n" + box + ": \"" + text + "\" " + why;
        return std::nullopt;
    };
    if (const auto x = readLocaleNumber(text, machine)) {
        try {
            return vb::toSingle(*x);
        } catch (const vb::Overflow &) {
            return refuse("is too large a number.");
        }
    }
    const std::string wrong = otherDecimalSign(machine.decimalSign);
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

void ExternalBuildingPart::Save(plat::BinaryWriter &out) const {
    for (int p = 0; p <= 6; ++p) {
        out.writeFloat(Area[p]);
        out.writeFloat(Area[p]);
        out.writeFloat(Uval[p]);
        out.writeFloat(GlasPart[p]);
        out.writeFloat(ShadeWarm[p]);
        out.writeFloat(ShadeCold[p]);
        out.writeFloat(EffectiveShade[p][1]);
        out.writeFloat(EffectiveShade[p][2]);
        out.writeFloat(Temp[p]);
    }
    out.writeFloat(BuildingTemp);
    out.writeInt16(BuildingTempLogic);
    out.writeInt16(FlowTempLogic);
    for (int n = -100; n <= 100; ++n) {
        out.writeFloat(Heat[n]);
        out.writeFloat(Cool[n]);
    }
    for (int k = -2; k <= 3; ++k) {
        out.writeFloat(Reserved[k]);
        out.writeFloat(FlowTemp[k]);
        out.writeFloat(Flow[k]);
        out.writeFloat(LowTemp[k]);
        out.writeFloat(StartAirtempcooltemp[k]);
        out.writeFloat(StopAirtempcooltemp[k]);
        out.writeFloat(Maxtemp[k]);
        out.writeFloat(AirCooling[k]);
        out.writeFloat(Internalload[k]);
        out.writeFloat(InternalloadE[k]);
    }
}

void ExternalBuildingPart::load(plat::BinaryReader &in, RejectedValues *rejected) {
    ExternalBuildingPart n;
    for (int p = 0; p <= 6; ++p) {
        (void)in.readFloat(kStrict); // the first of the two area values; the second counts
        takeFinite(n.Area[p], in.readFloat(kStrict), rejected, "ControlledAreas.Area", p);
        takeFinite(n.Uval[p], in.readFloat(kStrict), rejected, "ControlledAreas.Uval", p);
        takeFinite(n.GlasPart[p], in.readFloat(kStrict), rejected, "ControlledAreas.GlasPart", p);
        takeFinite(n.ShadeWarm[p], in.readFloat(kStrict), rejected, "ControlledAreas.ShadeWarm", p);
        takeFinite(n.ShadeCold[p], in.readFloat(kStrict), rejected, "ControlledAreas.ShadeCold", p);
        takeFinite(n.EffectiveShade[p][1], in.readFloat(kStrict), rejected, "ControlledAreas.EffectiveShade", p, 1);
        takeFinite(n.EffectiveShade[p][2], in.readFloat(kStrict), rejected, "ControlledAreas.EffectiveShade", p, 2);
        takeFinite(n.Temp[p], in.readFloat(kStrict), rejected, "ControlledAreas.Temp", p);
    }
    takeFinite(n.BuildingTemp, in.readFloat(kStrict), rejected, "ControlledAreas.BuildingTemp");
    n.BuildingTempLogic = in.readInt16(kStrict);
    n.FlowTempLogic = in.readInt16(kStrict);
    for (int c = -100; c <= 100; ++c) {
        takeFinite(n.Heat[c], in.readFloat(kStrict), rejected, "ControlledAreas.Heat", c);
        takeFinite(n.Cool[c], in.readFloat(kStrict), rejected, "ControlledAreas.Cool", c);
    }
    for (int k = -2; k <= 3; ++k) {
        takeFinite(n.Reserved[k], in.readFloat(kStrict), rejected, "ControlledAreas.Reserved", k);
        takeFinite(n.FlowTemp[k], in.readFloat(kStrict), rejected, "ControlledAreas.FlowTemp", k);
        takeFinite(n.Flow[k], in.readFloat(kStrict), rejected, "ControlledAreas.Flow", k);
        takeFinite(n.LowTemp[k], in.readFloat(kStrict), rejected, "ControlledAreas.LowTemp", k);
        takeFinite(n.StartAirtempcooltemp[k], in.readFloat(kStrict), rejected,
                   "ControlledAreas.StartAirtempcooltemp", k);
        takeFinite(n.StopAirtempcooltemp[k], in.readFloat(kStrict), rejected, "ControlledAreas.StopAirtempcooltemp", k);
        takeFinite(n.Maxtemp[k], in.readFloat(kStrict), rejected, "ControlledAreas.Maxtemp", k);
        takeFinite(n.AirCooling[k], in.readFloat(kStrict), rejected, "ControlledAreas.AirCooling", k);
        takeFinite(n.Internalload[k], in.readFloat(kStrict), rejected, "ControlledAreas.Internalload", k);
        takeFinite(n.InternalloadE[k], in.readFloat(kStrict), rejected, "ControlledAreas.InternalloadE", k);
    }
    *this = n;
}

void ExternalBuildingPart::CopyOf(const ExternalBuildingPart &o) {
    for (int p = 0; p <= 6; ++p) {
        Area[p] = o.Area[p];
        Uval[p] = o.Uval[p];
        GlasPart[p] = o.GlasPart[p];
        ShadeWarm[p] = o.ShadeWarm[p];
        ShadeCold[p] = o.ShadeCold[p];
        Temp[p] = o.Temp[p];
    }
    BuildingTemp = o.BuildingTemp;
    BuildingTempLogic = o.BuildingTempLogic;
    FlowTempLogic = o.FlowTempLogic;
    for (int k = 0; k <= 3; ++k) {
        Flow[k] = o.Flow[k];
        FlowTemp[k] = o.FlowTemp[k];
        LowTemp[k] = o.LowTemp[k];
        StartAirtempcooltemp[k] = o.StartAirtempcooltemp[k];
        StopAirtempcooltemp[k] = o.StopAirtempcooltemp[k];
        Maxtemp[k] = o.Maxtemp[k];
        AirCooling[k] = o.AirCooling[k];
        Internalload[k] = o.Internalload[k];
        InternalloadE[k] = o.InternalloadE[k];
    }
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

ControlledAreaFormCheck ExternalBuildingPart::ReadForm(const ControlledAreaFormValues &form,
                                                       const NumberFormat &machine) {
    ControlledAreaFormCheck check;
    ExternalBuildingPart n = *this;
    const auto take = [&](const char *name, const std::string &text, int index, float &target) {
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
