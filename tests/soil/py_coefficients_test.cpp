// Coefficient functions of the p-y criteria: the sand tables and their
// interpolation, the stiff-clay coefficients, the default subgrade modulus of
// sand with its error in general units.
#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/run_status.h"
#include "soil/py_coefficients.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

// Checks the coefficient functions against values worked out by hand. The first two tests call
// table lookup and stiff-clay functions that need only their arguments. The third runs in a
// fixture with an input channel, because it also reads the run status, the messages and the
// report. Its calls run in order: the supported unit systems come first and must leave the status
// at zero, then come the calls that return zero.
constexpr double kPi = 3.14159265358979323846;
double Radians(double degrees) { return degrees * kPi / 180.0; }

TEST(PyCoefficients, SandTableInterpolation) {
    EXPECT_EQ(SandTableAs[0], 2.8299999237060547);  // single-precision values widened
    struct Case {
        double depth, width, expected;
    };
    const Case cases[] = {
        {0.25, 1.0, (2.83f + 2.48f) / 2.0},  // 2.655 inside the first segment
        {6.0, 1.0, 0.88f},                   // the last abscissa
        {10.0, 1.0, 0.88f},                  // beyond it
        {-0.5, 1.0, 2.83f + (2.83f - 2.48f)},  // the first segment extended: 3.18
        {7.0, 2.0, (1.06f + 0.90f) / 2.0},   // depth over width 3.5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Coef_at_XoverB(c.depth, c.width, SandTableAs, SandTableXoverB), c.expected, 1e-12)
            << c.depth << " / " << c.width;
    // The table holds single-precision values, so a decimal literal matches only to about 1e-7;
    // the cases above use float literals and can ask for 1e-12.
    EXPECT_NEAR(fn_Coef_at_XoverB(0.25, 1.0, SandTableAs, SandTableXoverB), 2.655, 1e-7);
    EXPECT_NEAR(fn_Coef_at_XoverB(-0.5, 1.0, SandTableAs, SandTableXoverB), 3.18, 1e-6);
}

TEST(PyCoefficients, StiffClayCoefficients) {
    // At 0 only the constant term is left, and at 1 the coefficients simply add up.
    EXPECT_NEAR(fn_As_Stiff_Clay(0.0), 0.2345, 1e-8);
    // Exact equality shows a fixed limit, 0.6 in single precision: the polynomial summed below
    // would give about 0.6017 at 4.
    EXPECT_EQ(fn_As_Stiff_Clay(4.0), 0.6000000238418579);
    EXPECT_NEAR(fn_As_Stiff_Clay(1.0), 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 1e-7);
    EXPECT_NEAR(fn_Ac_Stiff_Clay(0.0), 0.2, 1e-8);
    EXPECT_EQ(fn_Ac_Stiff_Clay(2.0), 0.30000001192092896);
    EXPECT_NEAR(fn_Ac_Stiff_Clay(1.0), 0.2 + 0.153333 - 0.075 + 0.011667, 1e-7);
}

class DefaultSandModulus : public test::InputChannelTest {
protected:
    void SetUp() override { Open_Input(""); }
};

TEST_F(DefaultSandModulus, ByFrictionAngleAndWaterTable) {
    struct Case {
        double phi_degrees, gamma;
        int units;
        double expected;
    };
    // Cubic in degrees, nested; at 30 it gives about 34.545.
    const double below30 = ((0.0166 * 30 - 1.55262) * 30 + 58.42955) * 30 - 769.18353;
    // The unit weights lie on either side of the water-table bound, which selects the cubic or the
    // quadratic. The 46 degree rows expect the polynomial's value at 45, for example 228.76556
    // from the cubic, so the angle is capped there. At 20 degrees a straight line through the
    // origin replaces the cubic, giving about 7.385.
    const Case cases[] = {
        {30, 0.03, kUnitsUS, below30},
        {30, 0.05, kUnitsUS, (0.4168 * 30 - 8.1254) * 30 - 83.664},
        {20, 0.03, kUnitsUS, 10.206726 * 20 / 27.6423},
        {46, 0.03, kUnitsUS, 228.76556},
        {46, 0.05, kUnitsUS, 394.71298},
        {46, 10.0, kUnitsSI, 62097.758},
        {46, 13.0, kUnitsSI, 107143.71},
        {30, 10.0, kUnitsSI, below30 * 271.44714},
    };
    // The tolerance is relative because the expected values run from about 7 to over 107000.
    for (const Case& c : cases)
        EXPECT_NEAR(fn_API_Sand_Default_k(Radians(c.phi_degrees), c.gamma, c.units), c.expected,
                    2e-6 * c.expected)
            << c.phi_degrees << " " << c.gamma << " " << c.units;
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(fn_API_Sand_Default_k(Radians(30), 0.03, 4), 0.0);
    EXPECT_EQ(fn_API_Sand_Default_k(Radians(30), 0.03, kUnitsGeneral), 0.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 213);
    const std::string block =
        "\n\n**** Runtime Error No. 13 ****\n\n"
        "Problem:  General units have been selected for use in computations in      \n"
        "combination with default values of k for a layer classified as API sand    \n"
        "criteria. This combination of data cannot be used because Tovak cannot     \n"
        "compute default values of subgrade modulus in general units.               \n\n"
        "Solution:  You must select either US customary for SI units for the        \n"
        "units of computation to use a default value for subgrade subgrade modulus  \n"
        "for the API sand criteria or enter an appropriate proper value by entering \n"
        "a non-zero for k.\n";
    // Equality over the whole text means the two zero-returning calls together write this block
    // just once.
    EXPECT_EQ(Messages(), block);
    // Searching backwards from position 0 can match only at the start, so the report must begin
    // with the block but may continue after it.
    EXPECT_EQ(Report_Text().rfind(block, 0), 0u);
}

}  // namespace
}  // namespace tovak
