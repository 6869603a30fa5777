// The angle conversions keep the order multiply, then divide: for these
// angles folding the constants into one factor gives a different last bit,
// and the stored radians (compared against each other by the criteria) or
// the degrees (compared against fixed bounds) would move.
#include <gtest/gtest.h>

#include "engine/model/unit_factors.h"

namespace tovak {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(AngleConversions, MultiplyFirstThenDivide) {
    volatile double degrees = 89.0;  // kept out of constant folding
    EXPECT_EQ(Degrees_To_Radians(degrees), degrees * kPi / 180.0);
    EXPECT_NE(Degrees_To_Radians(degrees), degrees * (kPi / 180.0));
    EXPECT_NEAR(Degrees_To_Radians(degrees), 1.5533430342749533, 1e-15);  // 89 pi / 180

    volatile double radians = 0.1;
    EXPECT_EQ(Radians_To_Degrees(radians), radians * 180.0 / kPi);
    EXPECT_NE(Radians_To_Degrees(radians), radians * kDegreesPerRadian);
    EXPECT_NEAR(Radians_To_Degrees(radians), 5.7295779513082321, 1e-14);  // 18 / pi
}

}  // namespace
}  // namespace tovak
