// The flow calculation books a facade's envelope parts as one row: the month sets receive exactly what
// booking the parts one at a time gives them, and a row that leaves its component is refused whole.
#include "results/class_bookings.h"

#include "results/result_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::ResultFixture;
using C = ComponentId;

namespace {

// Three classes in a few months each; the month sets of the weekday hold every transmission part.
void prepare(ResultFixture &f) {
    f.classInMonths(-3, 100, {{1, 0.25f}, {2, 0.75f}});
    f.classInMonths(0, 80, {{2, 0.5f}, {7, 0.5f}});
    f.classInMonths(4, 60, {{7, 1.0f}});
    f.run->USERDAY_I = 1;
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &R = f.store->ResultatByMonth(1, m);
        for (int j = 0; j <= 2; ++j)
            for (int p = 0; p <= 24; ++p)
                R.get(UnitKey::of(C::Transmission, j, p));
    }
}

float powerOf(int t, int d, int j, int p, int repeat) {
    // Both signs, and a second booking of a cell that is larger for some parts and smaller for others.
    return static_cast<float>((p % 7) - 3) * 0.37f + static_cast<float>(t) * 0.11f + static_cast<float>(d) +
           static_cast<float>(j) * 0.5f + (repeat == 0 ? 0.0f : static_cast<float>(p % 3) - 1.0f);
}

} // namespace

TEST(BookingRows, ARowGivesTheMonthSetsWhatItsPartsOneByOneGive) {
    ResultFixture rows, single;
    prepare(rows);
    prepare(single);
    auto byRow = std::make_unique<ClassBookings>();
    auto byPart = std::make_unique<ClassBookings>();
    for (int repeat = 0; repeat <= 1; ++repeat)
        for (int t : {-3, 0, 4})
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 2; ++j) {
                    float P[25];
                    for (int p = 0; p <= 24; ++p)
                        P[p] = powerOf(t, d, j, p, repeat);
                    const float hours = 2.5f + static_cast<float>(t + d);
                    // A part booked on its own before its row joins the row's cell.
                    if (repeat == 1 && j == 2)
                        byRow->add(UnitKey::of(C::Transmission, j, 5), t, d, 1.5f, hours);
                    byRow->addRow(UnitKey::of(C::Transmission, j, 0), 25, t, d, P, hours);
                    byRow->setMaxRow(UnitKey::of(C::Transmission, j, 0), 25, t, d, P);
                    if (repeat == 1 && j == 2)
                        byPart->add(UnitKey::of(C::Transmission, j, 5), t, d, 1.5f, hours);
                    for (int p = 0; p <= 24; ++p) {
                        byPart->add(UnitKey::of(C::Transmission, j, p), t, d, P[p], hours);
                        byPart->setMax(UnitKey::of(C::Transmission, j, p), t, d, P[p]);
                    }
                }
    ResultContext a = rows.ctx();
    ResultContext b = single.ctx();
    byRow->spreadOverMonths(a);
    byPart->spreadOverMonths(b);
    int reached = 0;
    for (int m = 1; m <= 12; ++m)
        for (int j = 0; j <= 2; ++j)
            for (int p = 0; p <= 24; ++p)
                for (int d = 1; d <= 2; ++d) {
                    const UnitKey k = UnitKey::of(C::Transmission, j, p);
                    const FysikalClass &x = rows.store->ResultatByMonth(1, m).get(k);
                    const FysikalClass &y = single.store->ResultatByMonth(1, m).get(k);
                    EXPECT_EQ(x.Ene(d), y.Ene(d)) << m << " " << j << "," << p << " d" << d;
                    EXPECT_EQ(x.Eff(d), y.Eff(d)) << m << " " << j << "," << p << " d" << d;
                    reached += y.Ene(d) != 0.0f;
                }
    // The months of the three classes (1, 2 and 7) got energy; the others none.
    EXPECT_GT(reached, 0);
    EXPECT_EQ(rows.store->ResultatByMonth(1, 3).get(UnitKey::of(C::Transmission, 1, 0)).Ene(1), 0.0f);
}

TEST(BookingRows, ARowBeyondItsComponentIsRefusedWhole) {
    auto bookings = std::make_unique<ClassBookings>();
    const float P[25] = {};
    struct Case {
        const char *what;
        UnitKey first;
        int count, t, dayPart;
    };
    const Case cases[] = {
        {"past the last envelope part", UnitKey::of(C::Transmission, 1, 20), 6, 0, 1},
        {"a component of one index", UnitKey::of(C::Vent, 1), 2, 0, 1},
        {"no quantity", UnitKey::of(C::Transmission, 1, 0), 0, 0, 1},
        {"class out of range", UnitKey::of(C::Transmission, 1, 0), 25, 101, 1},
        {"day part out of range", UnitKey::of(C::Transmission, 1, 0), 25, 0, 3},
    };
    for (const Case &c : cases) {
        EXPECT_THROW(bookings->addRow(c.first, c.count, c.t, c.dayPart, P, 1.0f), vb::SubscriptOutOfRange)
            << c.what;
        EXPECT_THROW(bookings->setMaxRow(c.first, c.count, c.t, c.dayPart, P), vb::SubscriptOutOfRange)
            << c.what;
        EXPECT_TRUE(bookings->empty()) << c.what;
    }
    // The last five parts exactly fit.
    bookings->addRow(UnitKey::of(C::Transmission, 1, 20), 5, 0, 1, P, 1.0f);
    EXPECT_FALSE(bookings->empty());
}
