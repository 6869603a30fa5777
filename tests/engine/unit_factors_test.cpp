// The angle conversions keep the order multiply, then divide: for these
// angles folding the constants into one factor gives a different last bit,
// and the stored radians (compared against each other by the criteria) or
// the degrees (compared against fixed bounds) would move.
#include <gtest/gtest.h>

#include <optional>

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

// A bound stated in US customary units: the number as written in US units,
// one exact multiplication in SI (against the definitions 1 in = 0.0254 m and
// 1 lb = 4.4482216152605 N, evaluated here by hand), nothing in general units
// but the one quantity they take as written.
TEST(USBoundInUnits, EachSystemOfUnits) {
    struct Case {
        const char* what;
        double us, si_per_us;
        int iunits;
        InGeneralUnits general;
        std::optional<double> expected;
    };
    const double kpa_per_psi = 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;          // 6.894757293168361
    const double kn_m3_per_pci = 4.4482216152605 / (0.0254 * 0.0254 * 0.0254) / 1000.0;  // 271.44713...
    const InGeneralUnits none = InGeneralUnits::Nothing, written = InGeneralUnits::AsWritten;
    const Case cases[] = {
        {"US takes the psi bound as written", 6.94, kExactKpaPerPsi, kUnitsUS, none, 6.94},
        {"SI takes the psi bound in kPa", 6.94, kExactKpaPerPsi, kUnitsSI, none, 6.94 * kpa_per_psi},
        {"SI takes the water table in kN/m3", 0.045, kExactKnPerM3PerPci, kUnitsSI, none, 0.045 * kn_m3_per_pci},
        {"SI takes the tolerance in metres", 0.1, kExactMetresPerInch, kUnitsSI, none, 0.00254},
        {"general units take no bound", 6.94, kExactKpaPerPsi, kUnitsGeneral, none, std::nullopt},
        {"general units take the preset modulus as written", 50000.0, kExactKpaPerPsi, kUnitsGeneral, written,
         50000.0},
        {"SI converts the preset modulus", 50000.0, kExactKpaPerPsi, kUnitsSI, written, 50000.0 * kpa_per_psi},
        {"a code of no system is general", 6.94, kExactKpaPerPsi, 0, none, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = US_Bound_In_Units(c.us, c.si_per_us, c.iunits, c.general);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_NEAR(*got, *c.expected, 1e-13 * *c.expected) << c.what;
        // One multiplication by the named factor, so a converted file meets
        // the same bits wherever the bound is asked for.
        EXPECT_EQ(*got, c.iunits == kUnitsSI ? c.us * c.si_per_us : c.us) << c.what;
    }
}

}  // namespace
}  // namespace tovak
