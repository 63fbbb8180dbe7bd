#include "results/gains_by_class.h"

#include "common/solar_day_night_shift.h"
#include "common/text_no.h"
#include "results/monthly_results.h"

#include <cmath>

namespace qel {

namespace {

// Between the winter value at 20 % of the year and the summer value at 70 %.
float blend(float yearPosition, float winter, float summer) {
    return checkedSingle(InterpolateLinearClamped(yearPosition, 20.0, 70.0, winter, summer));
}

void raise(float &entry, float value) {
    if (entry < value)
        entry = value;
}

// The class's share of operation of part p over the months.
float monthlyWeight(const ResultContext &ctx, int p, int c) {
    const auto &F = ctx.periods.MonthRunFactor;
    const auto &share = ctx.climate.ClimateFileTable;
    float a = 0.0f;
    const bool buildingFactor = F.at(0).at(0) < 0.9999f;
    for (int m = 1; m <= 12; ++m) {
        const float term = buildingFactor ? checkedSingle(F.at(p).at(m) * F.at(0).at(m) * share.at(m).at(c))
                                          : checkedSingle(F.at(p).at(m) * share.at(m).at(c));
        a = checkedSingle(a + term);
    }
    return a;
}

constexpr UnitKey kPersonPart{ComponentId::PersonPart, 0, 0};
constexpr UnitKey kSolarPart{ComponentId::SolarPart, 0, 0};

// The run's class loop: the lowest to the highest class of the whole day, bounds read once.
struct ClassRange {
    int first;
    int last;
};
ClassRange classRange(const ResultContext &ctx) {
    return {ctx.run.TempClassMin.at(0), ctx.run.TempClassMax.at(0)};
}

} // namespace

float SolarGainAtClassTemperature(const ResultContext &ctx, int a, int b) {
    return SolarGainAtTemperature(ctx.run.SolarLoadByTempClass.at(ctx.run.USERDAY_I).at(4).at(a),
                                  ctx.run.TempOfClass.at(a).at(b));
}

namespace {

// The exchanged loads of kind i (1 lighting, 2 persons, 3 machines) in day part j of the winter (Exch(i,
// 2)) and the summer (Exch(i, 1)), read once: the class loops write month sets and tables, never these.
struct ExchangedLoads {
    float winter[4][3];
    float summer[4][3];
    explicit ExchangedLoads(ResultatClass &R) {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) {
                winter[i][j] = R.Exch(i, 2)->Ene(j);
                summer[i][j] = R.Exch(i, 1)->Ene(j);
            }
    }
};

// Exchanged load of kind i in day part j, blended by season.
float seasonalExchange(const RunTableInputs &run, const ExchangedLoads &loads, int i, int j, int c) {
    return blend(run.Kv_FikPartOfYear.at(j).at(c), loads.winter[i][j], loads.summer[i][j]);
}

float solarGainAt(const ResultContext &ctx, int j, int c) {
    return LargerOf(0.0f, SolarGainAtClassTemperature(ctx, j, c));
}

// The solar gains of one class in its two day parts, each worked out when first asked for: the class's
// step reads them more than once and changes nothing they are formed from.
class ClassSolarGains {
public:
    ClassSolarGains(const ResultContext &ctx, int c) : ctx_(ctx), c_(c) {}
    float at(int j) {
        if (!known_[j]) {
            gain_[j] = solarGainAt(ctx_, j, c_);
            known_[j] = true;
        }
        return gain_[j];
    }
    // Whether at(j) is already worked out, and so cannot fail.
    bool known(int j) const { return known_[j]; }

private:
    const ResultContext &ctx_;
    int c_;
    bool known_[3] = {};
    float gain_[3] = {};
};

void clearPersonSolarParts(ResultContext &ctx) {
    const int d = ctx.run.USERDAY_I;
    auto &P = ctx.store.PersolData.at(d);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = ctx.store.ResultatByMonth(d, m);
        M.SolarPart().setEne(1, 0.0);
        M.SolarPart().setEne(2, 0.0);
        M.PersonPart().setEne(1, 0.0);
        M.PersonPart().setEne(2, 0.0);
    }
    for (int k : {4, 8, 5, 9})
        for (int j = 1; j <= 2; ++j)
            P.at(k).at(j) = 0.0f;
}

// Monthly run: the exchanged gains of each kind and day part per month.
void monthRunGains(ResultContext &ctx, const ClassRange &range) {
    RunTableInputs &run = ctx.run;
    ResultatClass &R = ctx.store.Resultat();
    const auto &T = run.TempClassEnergy;
    const auto &F = ctx.periods.MonthRunFactor;
    const bool buildingFactor = F.at(0).at(0) < 0.9999f;
    const auto &share = ctx.climate.ClimateFileTable;
    const ExchangedLoads loads(R);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int m = 1; m <= 12; ++m) {
                float &gain = ctx.store.MonthRunGains.at(j).at(i).at(m);
                gain = 0.0f;
                for (int c = range.first; c <= range.last; ++c) {
                    const float s_m = share.at(m).at(c);
                    if (s_m <= 0.0f)
                        continue;
                    const float s = seasonalExchange(run, loads, i, j, c);
                    const float w = buildingFactor
                                        ? checkedSingle(run.MonthClassHours.at(j).at(c) * F.at(0).at(m))
                                        : T.at(j).at(c);
                    gain = checkedSingle(gain + checkedSingle(s * s_m) * w);
                }
            }
}

// The month results' person and solar parts, booked class by class.
struct PersonSolarBookings {
    explicit PersonSolarBookings(ResultContext &ctx)
        : person(ctx, kPersonPart, classes), solar(ctx, kSolarPart, classes) {}
    MonthComponentBookings::ClassMonthsTable classes{};
    MonthComponentBookings person;
    MonthComponentBookings solar;
};

// The person and solar parts of class c in day part j, into the table and the month results.
void bookPersonSolar(ResultContext &ctx, PersonSolarBookings &book, ClassSolarGains &solarGains, int j,
                     int c) {
    RunTableInputs &run = ctx.run;
    const int d = run.USERDAY_I;
    ResultatClass &R = ctx.store.Resultat();
    auto &S = run.SolarLoadByTempClass.at(d);
    auto &P = ctx.store.PersolData.at(d);
    const auto &T = run.TempClassEnergy;
    const float hours = T.at(j).at(c);
    if (ctx.options.ViewStoredHeat == 1) {
        const float g2 = S.at(2).at(j).at(c);
        raise(P.at(5).at(j), g2);
        // With the day part's sun known and the persons' sum finite, nothing between the two bookings
        // can fail: they are booked in turn on one check of the class.
        const float p4 = P.at(4).at(j) + g2 * hours;
        if (solarGains.known(j) && std::isfinite(p4)) {
            const float q = solarGains.at(j);
            MonthComponentBookings::addInTurn(book.person, g2, book.solar, q, hours, c, j, [&] {
                P.at(4).at(j) = p4;
                raise(P.at(9).at(j), q);
            });
            P.at(8).at(j) = checkedSingle(P.at(8).at(j) + q * hours);
            return;
        }
        book.person.add(g2, hours, c, j);
        P.at(4).at(j) = checkedSingle(P.at(4).at(j) + g2 * hours);
        const float q = solarGains.at(j);
        raise(P.at(9).at(j), q);
        book.solar.add(q, hours, c, j);
        P.at(8).at(j) = checkedSingle(P.at(8).at(j) + q * hours);
        return;
    }
    const float p = blend(run.Kv_FikPartOfYear.at(j).at(c), R.User(2, 2)->Eff(j), R.User(2, 1)->Eff(j));
    raise(P.at(5).at(j), p);
    book.person.add(S.at(2).at(j).at(c), hours, c, j);
    P.at(4).at(j) = checkedSingle(P.at(4).at(j) + p * hours);
    if (j == 1) {
        // The building stores part of the sunnier day part's gain and gives it back in the other one, as
        // the flow calculation books the months: the class keeps its solar energy.
        const DayNight shifted = ShiftSolarDayNight(solarGains.at(1), solarGains.at(2),
                                                    run.DayNightExchangeShare, T.at(1).at(c), T.at(2).at(c));
        const float sdShifted = checkedSingle(shifted.day);
        const float snShifted = checkedSingle(shifted.night);
        raise(P.at(9).at(1), sdShifted);
        book.solar.add(sdShifted, T.at(1).at(c), c, 1);
        P.at(8).at(1) = checkedSingle(P.at(8).at(1) + sdShifted * T.at(1).at(c));
        raise(P.at(9).at(2), snShifted);
        book.solar.add(snShifted, T.at(2).at(c), c, 2);
        P.at(8).at(2) = checkedSingle(P.at(8).at(2) + snShifted * T.at(2).at(c));
    }
}

// Scales the day and night parts to a whole year from the hours H[1], H[2] worked.
void scalePersonSolarToYear(ResultContext &ctx, const float (&H)[3]) {
    const int d = ctx.run.USERDAY_I;
    auto &P = ctx.store.PersolData.at(d);
    const auto &F = ctx.periods.MonthRunFactor;
    const std::int16_t runMode = ctx.periods.MonthRunMode.at(1);
    const bool buildingFactor = F.at(0).at(0) < 0.9999f;
    float fd = 1.0f;
    float fn = 1.0f;
    if (!(runMode > 0 && buildingFactor)) {
        if (H[1] > 0.0f)
            fd = 3650.0f / H[1];
        if (H[2] > 0.0f)
            fn = 5110.0f / H[2];
    }
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = ctx.store.ResultatByMonth(d, m);
        for (FysikalClass *q : {&M.SolarPart(), &M.PersonPart()}) {
            q->setEne(1, checkedSingle(fd * q->Ene(1)));
            q->setEne(2, checkedSingle(fn * q->Ene(2)));
            q->setEne(0, checkedSingle(q->Ene(1) + q->Ene(2)));
        }
    }
    P.at(4).at(1) = checkedSingle(P.at(4).at(1) * fd);
    P.at(8).at(1) = checkedSingle(P.at(8).at(1) * fd);
    P.at(4).at(2) = checkedSingle(P.at(4).at(2) * fn);
    P.at(8).at(2) = checkedSingle(P.at(8).at(2) * fn);
}

// Captions of the rows written here: the outdoor temperatures and the two gain totals.
void captionGainRows(ResultContext &ctx) {
    struct Caption {
        std::size_t row;
        std::int16_t text;
    };
    static constexpr Caption kCaptions[] = {
        {0, TextNo(1176)}, {1, TextNo(1176)}, {4, TextNo(1177)}, {5, TextNo(1178)}};
    for (const Caption &c : kCaptions)
        ctx.run.CavTableLong[c.row] = ctx.store.texts().Strings(c.text);
}

} // namespace

void SplitPersonSolarParts(ResultContext &ctx) {
    RunTableInputs &run = ctx.run;
    const int d = run.USERDAY_I;
    ResultatClass &R = ctx.store.Resultat();
    auto &S = run.SolarLoadByTempClass.at(d);
    const std::int16_t runMode = ctx.periods.MonthRunMode.at(1);

    clearPersonSolarParts(ctx);
    float H[3] = {0.0f, 0.0f, 0.0f};

    const ClassRange range = classRange(ctx);
    if (runMode == 1)
        monthRunGains(ctx, range);

    // With solar loads off no solar gain of this day type may reach the table or the month results, also
    // not through the night part read while the day part of a class is worked.
    const bool solarOn = vb::isOn(ctx.project.SolarLoadOn);
    if (!solarOn)
        for (int j = 1; j <= 2; ++j)
            for (int c = range.first; c <= range.last; ++c)
                S.at(4).at(j).at(c) = 0.0f;

    PersonSolarBookings book(ctx);
    const ExchangedLoads loads(R);
    for (int c = range.first; c <= range.last; ++c) {
        ClassSolarGains solarGains(ctx, c);
        // A kind's monthly weight is the class's, the same in both day parts: formed where the day part
        // first asks for it.
        float weight[5] = {};
        bool weighed[5] = {};
        const auto weightOf = [&](int p) {
            if (!weighed[p]) {
                weight[p] = monthlyWeight(ctx, p, c);
                weighed[p] = true;
            }
            return weight[p];
        };
        for (int j = 1; j <= 2; ++j) {
            float &total = S.at(0).at(j).at(c);
            total = 0.0f;
            for (int i = 1; i <= 3; ++i) {
                const float s = seasonalExchange(run, loads, i, j, c);
                const float g = runMode > 0 ? checkedSingle(s * weightOf(i)) : s;
                S.at(i).at(j).at(c) = g;
                total = checkedSingle(total + g);
            }
            total = checkedSingle(total + run.HotWaterHeatByClass.at(j).at(0).at(c));
            if (solarOn) {
                float solar = solarGains.at(j);
                if (runMode > 1)
                    solar = checkedSingle(solar * weightOf(4));
                total = checkedSingle(solar + total);
            } else {
                S.at(4).at(j).at(c) = 0.0f;
            }
            run.CavTableSingle.at(c).at(j - 1) = run.TempOfClass.at(j).at(c);
            run.CavTableSingle.at(c).at(j + 3) = total;
            if (ctx.options.ParamStudyActive == 1)
                total = checkedSingle(ctx.options.InternalHeatCorrection * total);

            bookPersonSolar(ctx, book, solarGains, j, c);
            H[j] = checkedSingle(H[j] + run.TempClassEnergy.at(j).at(c));
        }
    }

    scalePersonSolarToYear(ctx, H);
    captionGainRows(ctx);
}

void SplitPersonSolarPartsFlow(ResultContext &ctx) {
    RunTableInputs &run = ctx.run;
    const int d = run.USERDAY_I;
    auto &S = run.SolarLoadByTempClass.at(d);
    auto &P = ctx.store.PersolData.at(d);
    const auto &T = run.TempClassEnergy;
    const float G1 = run.ClassHourScale.at(1);
    const float G2 = run.ClassHourScale.at(2);

    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = ctx.store.ResultatByMonth(d, m);
        for (FysikalClass *q : {&M.SolarPart(), &M.PersonPart()})
            for (int i : {1, 2, 0})
                q->setEne(i, 0.0);
    }
    const ClassRange range = classRange(ctx);
    PersonSolarBookings book(ctx);

    for (int j = 1; j <= 2; ++j)
        P.at(8).at(j) = P.at(9).at(j) = 0.0f;
    for (int c = range.first; c <= range.last; ++c)
        for (int j = 1; j <= 2; ++j) {
            if (!(run.TempOfClass.at(j).at(c) <= ctx.options.FreeSolar))
                continue;
            const float q = LargerOf(0.0f, SolarGainAtClassTemperature(ctx, j, c));
            raise(P.at(9).at(j), q);
            P.at(8).at(j) = checkedSingle(P.at(8).at(j) + q * T.at(j).at(c));
            book.solar.add(q, T.at(j).at(c), c, j);
        }
    P.at(8).at(1) = checkedSingle(P.at(8).at(1) * G1);
    P.at(8).at(2) = checkedSingle(P.at(8).at(2) * G2);

    for (int j = 1; j <= 2; ++j)
        P.at(4).at(j) = P.at(5).at(j) = 0.0f;
    for (int c = range.first; c <= range.last; ++c)
        for (int j = 1; j <= 2; ++j) {
            if (!(run.TempOfClass.at(j).at(c) <= ctx.options.FreePerson))
                continue;
            const float g2 = S.at(2).at(j).at(c);
            raise(P.at(5).at(j), g2);
            P.at(4).at(j) = checkedSingle(P.at(4).at(j) + g2 * T.at(j).at(c));
            book.person.add(g2, T.at(j).at(c), c, j);
        }
    P.at(4).at(1) = checkedSingle(P.at(4).at(1) * G1);
    P.at(4).at(2) = checkedSingle(P.at(4).at(2) * G2);

    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = ctx.store.ResultatByMonth(d, m);
        for (FysikalClass *q : {&M.SolarPart(), &M.PersonPart()}) {
            q->setEne(1, checkedSingle(G1 * q->Ene(1)));
            q->setEne(2, checkedSingle(G2 * q->Ene(2)));
            q->setEne(0, checkedSingle(q->Ene(1) + q->Ene(2)));
        }
    }
}

} // namespace qel
