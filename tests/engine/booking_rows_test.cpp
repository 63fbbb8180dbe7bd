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

TEST(BookingRows, ARowGivesWhatItsPartsGiveWhateverWasBookedBeforeItInThePass) {
    // What comes before the row in the pass: nothing; a part of it on its own in another class first
    // (the row's places then do not follow one another); the row in another class first, then a part on
    // its own in this class (some of the row's cells already booked here); the row in this class before.
    struct Case {
        const char *what;
        int partClass;         // the class of a part booked on its own first, or 99 for none
        int rowClass;          // the class of the row booked before, or 99 for none
        int partAfterRowClass; // the class a part is booked in after the row before, or 99
    };
    const Case cases[] = {
        {"nothing before", 99, 99, 99},
        {"a part alone in another class first", 4, 99, 99},
        {"the row elsewhere, then a part alone here", 99, 4, 0},
        {"the row here before", 99, 0, 99},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResultFixture rows, single;
        prepare(rows);
        prepare(single);
        auto byRow = std::make_unique<ClassBookings>();
        auto byPart = std::make_unique<ClassBookings>();
        const UnitKey part = UnitKey::of(C::Transmission, 1, 9);
        const UnitKey first = UnitKey::of(C::Transmission, 1, 0);
        float P[25];
        const auto book = [&](int t, int repeat) {
            for (int p = 0; p <= 24; ++p)
                P[p] = powerOf(t, 1, 1, p, repeat);
            byRow->addRow(first, 25, t, 1, P, 3.0f);
            byRow->setMaxRow(first, 25, t, 1, P);
            for (int p = 0; p <= 24; ++p) {
                byPart->add(UnitKey::of(C::Transmission, 1, p), t, 1, P[p], 3.0f);
                byPart->setMax(UnitKey::of(C::Transmission, 1, p), t, 1, P[p]);
            }
        };
        const auto bookPart = [&](int t) {
            for (ClassBookings *b : {byRow.get(), byPart.get()}) {
                b->add(part, t, 1, 2.75f, 3.0f);
                b->setMax(part, t, 1, -1.5f);
            }
        };
        if (c.partClass != 99)
            bookPart(c.partClass);
        if (c.rowClass != 99)
            book(c.rowClass, 1);
        if (c.partAfterRowClass != 99)
            bookPart(c.partAfterRowClass);
        book(0, 0);
        ResultContext a = rows.ctx();
        ResultContext b = single.ctx();
        byRow->spreadOverMonths(a);
        byPart->spreadOverMonths(b);
        for (int m = 1; m <= 12; ++m)
            for (int p = 0; p <= 24; ++p) {
                const UnitKey k = UnitKey::of(C::Transmission, 1, p);
                const FysikalClass &x = rows.store->ResultatByMonth(1, m).get(k);
                const FysikalClass &y = single.store->ResultatByMonth(1, m).get(k);
                EXPECT_EQ(x.Ene(1), y.Ene(1)) << m << " " << p;
                EXPECT_EQ(x.Eff(1), y.Eff(1)) << m << " " << p;
                EXPECT_EQ(x.Maxeff(1), y.Maxeff(1)) << m << " " << p;
            }
        // Class 0 lies in months 2 and 7 with half its hours each: month 2 holds half of what the row's
        // first envelope part booked over its 3 h in class 0.
        const float p0 = powerOf(0, 1, 1, 0, 0);
        EXPECT_FLOAT_EQ(single.store->ResultatByMonth(1, 2).get(first).Ene(1),
                        p0 * 3.0f * 0.5f + (c.rowClass == 0 ? powerOf(0, 1, 1, 0, 1) * 3.0f * 0.5f : 0.0f));
    }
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
