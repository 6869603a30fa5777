// Views of a one-based table over a range proved once: a range outside the
// table stops where the view is made, as the checked accessor stops; inside
// it the view reads and writes the table's own slots.
#include <gtest/gtest.h>

#include "engine/model/one_based.h"

namespace tovak {
namespace {

using Row = Table<double, 6>;
using Rows = Table3<double, 2, 3, 5>;

TEST(ProvedRange, ReadsAndWritesTheTablesOwnSlots) {
    Row t;
    for (int i = 1; i <= 6; ++i) t(i) = 10.0 * i;
    const auto view = t.proved(2, 6);
    EXPECT_EQ(view.first(), 2);
    EXPECT_EQ(view.last(), 6);
    EXPECT_EQ(view(2), 20.0);
    EXPECT_EQ(view(6), 60.0);
    view(4) = -4.0;
    EXPECT_EQ(t(4), -4.0);
    const Row& constant = t;
    EXPECT_EQ(constant.proved(1, 1)(1), 10.0);

    Rows r;
    r(2, 3, 1) = 1.5;
    r(2, 3, 5) = 5.5;
    const auto row = r.proved_row(2, 3, 5);
    EXPECT_EQ(row(1), 1.5);
    EXPECT_EQ(row(5), 5.5);
}

// Every range that reaches outside the table, or holds no slot, stops.
TEST(ProvedRangeDeathTest, ARangeOutsideTheTableStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        int first, last;
    };
    const Case cases[] = {
        {"below slot 1", 0, 3},
        {"past the capacity", 1, 7},
        {"far past the capacity", 5, 1000},
        {"empty", 4, 3},
        {"negative", -2, -1},
    };
    Row t;
    for (const Case& c : cases) EXPECT_DEATH(t.proved(c.first, c.last), "") << c.name;
    const Rows r;
    EXPECT_DEATH(r.proved_row(2, 3, 6), "") << "a row past its points";
    EXPECT_DEATH(r.proved_row(2, 4, 1), "") << "a row outside the table";
    EXPECT_DEATH(r.proved_row(3, 1, 1), "") << "a first index outside the table";
    EXPECT_DEATH(r.proved_row(1, 1, 0), "") << "a row of no points";
}

}  // namespace
}  // namespace tovak
