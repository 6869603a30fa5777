// Bars in bundles on a circle: positions against hand calculations and the
// run-time errors 39 to 44.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/run_status.h"
#include "input/bar_circle.h"
#include "section_input_fixture.h"

namespace tovak {
namespace {

constexpr double kTol = 1e-12;

class BarCircle : public test::SectionInputTest {
protected:
    void SetUp() override { Open_Input("", kUnitsUS); }
    // Calls the routine on arrays pre-filled with a marker, to see what it writes.
    void Place(double D, double c, double d, int m, int k) {
        x_.fill(-7.0);
        y_.fill(-7.0);
        d_ = d;
        success_ = false;
        Compute_Bar_Positions_On_Circle(x_, y_, D, c, d_, m, k, success_);
    }
    void Expect_Bar(int i, double radius, double angle) {
        EXPECT_NEAR(x_(i), radius * std::cos(angle), kTol) << "bar " << i;
        EXPECT_NEAR(y_(i), radius * std::sin(angle), kTol) << "bar " << i;
    }
    void Expect_All_Zero() {
        for (int i = 1; i <= kMaxBars; ++i) {
            ASSERT_EQ(x_(i), 0.0) << i;
            ASSERT_EQ(y_(i), 0.0) << i;
        }
    }
    BarArray x_, y_;
    double d_ = 0.0;
    bool success_ = false;
};

constexpr double kPi = std::numbers::pi;

TEST_F(BarCircle, SingleBarsOnTheCircle) {
    // D 36, cover 3, bar 1: r = (36 - 1)/2 - 3 = 14.5; eight bundles 45 degrees apart.
    Place(36, 3, 1, 8, 1);
    EXPECT_TRUE(success_);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    for (int j = 1; j <= 8; ++j) Expect_Bar(j, 14.5, (j - 1) * kPi / 4);
    EXPECT_NEAR(x_(1), 14.5, kTol);
    EXPECT_NEAR(y_(3), 14.5, kTol);
    EXPECT_NEAR(x_(5), -14.5, kTol);
    EXPECT_EQ(x_(9), 0.0);  // the rest cleared
    EXPECT_EQ(d_, 1.0);
}

TEST_F(BarCircle, BundlesOfTwoAndThree) {
    // Two bars: at +-delta about the bundle angle, delta = (d/r)/2 = 1/29 rad.
    Place(36, 3, 1, 8, 2);
    const double delta = (1.0 / 14.5) / 2;
    EXPECT_NEAR(delta, 1.0 / 29.0, 1e-15);
    for (int j = 1; j <= 8; ++j) {
        Expect_Bar(2 * j - 1, 14.5, (j - 1) * kPi / 4 - delta);
        Expect_Bar(2 * j, 14.5, (j - 1) * kPi / 4 + delta);
    }
    EXPECT_EQ(x_(17), 0.0);

    // Three bars: the third towards the centre on r3 = r - d sqrt(3)/2.
    Place(36, 3, 1, 6, 3);
    const double r3 = 14.5 - std::sqrt(3.0) / 2;
    for (int j = 1; j <= 6; ++j) {
        const double theta = (j - 1) * kPi / 3;
        Expect_Bar(3 * j - 2, 14.5, theta - delta);
        Expect_Bar(3 * j - 1, 14.5, theta + delta);
        Expect_Bar(3 * j, r3, theta);
    }
    // The three bars of a bundle nearly touch (the bundle is laid out along
    // the arc, so the inner bar sits within 1 % of a bar diameter).
    EXPECT_NEAR(std::hypot(x_(1) - x_(2), y_(1) - y_(2)), 1.0, 1e-3);
    EXPECT_NEAR(std::hypot(x_(1) - x_(3), y_(1) - y_(3)), 1.0, 1e-2);
}

TEST_F(BarCircle, OneBundle) {
    Place(36, 3, 1, 1, 1);
    EXPECT_TRUE(success_);
    EXPECT_EQ(x_(1), 0.0);
    EXPECT_EQ(y_(1), 0.0);
    Place(36, 3, 1, 1, 2);
    EXPECT_EQ(x_(1), -0.5);
    EXPECT_EQ(x_(2), 0.5);
    EXPECT_EQ(y_(1), 0.0);
    EXPECT_EQ(y_(2), 0.0);
    Place(36, 3, 1, 1, 3);  // placed at angle 0 like any bundle
    Expect_Bar(3, 14.5 - std::sqrt(3.0) / 2, 0.0);
}

TEST_F(BarCircle, OversizedBarDiameterBecomesZero) {
    Place(200, 3, 150, 4, 1);
    EXPECT_TRUE(success_);
    EXPECT_EQ(d_, 0.0);  // in the caller's variable
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    Expect_Bar(2, 97.0, kPi / 2);  // r = 200/2 - 3
}

// Each error once: its exact block in the report, the number set directly.
TEST_F(BarCircle, EachRunTimeError) {
    struct Case {
        const char* name;
        double D, c, d;
        int m, k;
        int status;
        bool success;
        std::vector<std::string> block;
    };
    const std::string problem = "PROBLEM:  Input error for calculation of rebar positions.";
    const std::string solution = "SOLUTION: Correct pile geometry data.";
    const Case cases[] = {
        {"bar wider than pile", 36, 3, 40, 8, 1, 239, false,
         {"**** RUNTIME ERROR NO. 39 ****", "", problem, "          Rebar diameter is greater than pile diameter.",
          solution, ""}},
        {"pile diameter zero", 0, 3, -1, 8, 1, 240, false,
         {"**** RUNTIME ERROR NO. 40 ****", "", problem, "          Pile diameter is less than zero.", solution, ""}},
        {"cover zero", 36, 0, 1, 8, 1, 241, true,
         {"**** RUNTIME ERROR NO. 41 ****", "", problem, "          Clear cover over rebar is less than zero.",
          solution, ""}},
        {"no bundles", 36, 3, 1, 0, 1, 242, true,
         {"**** RUNTIME ERROR NO. 42 ****", "", problem,
          "          Number of bar bundles is less than zero or greater than 300.", solution, ""}},
        {"four bars per bundle", 36, 3, 1, 8, 4, 243, true,
         {"**** RUNTIME ERROR NO. 43 ****", "", problem,
          "          Number of bars per bundle is less than zero or greater than 3.", solution, ""}},
        {"cover fills the pile", 36, 18, 1, 8, 1, 244, true,
         {"**** RUNTIME ERROR NO. 44 ****", "", "PROBLEM:  Calculation error for rebar positions.",
          "          Computed diameter of rebar circle is less than or equal to zero.", solution, ""}},
    };
    for (const Case& c : cases) {
        Open_Input("", kUnitsUS);
        Place(c.D, c.c, c.d, c.m, c.k);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.name;
        EXPECT_EQ(success_, c.success) << c.name;
        EXPECT_EQ(Report_Lines(), c.block) << c.name;
        if (!c.success) {
            EXPECT_EQ(x_(1), -7.0) << c.name << ": nothing written after 39 and 40";
        }
    }
}

TEST_F(BarCircle, SeveralErrorsInOneCallKeepTheLast) {
    Place(36, 0, 1, 8, 4);
    EXPECT_TRUE(success_);
    EXPECT_EQ(RunStatus.i_Error_Status, 243);
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "**** RUNTIME ERROR NO. 41 ****");
    EXPECT_EQ(lines[6], "**** RUNTIME ERROR NO. 43 ****");
    Expect_All_Zero();
}

TEST_F(BarCircle, NothingWrittenPastTheTable) {
    // 301 bundles, and 150 bundles of 3 bars (450 bars): error 42, no position.
    for (auto [m, k] : {std::pair{301, 1}, std::pair{150, 3}}) {
        RunStatus.i_Error_Status = 0;
        Place(36, 3, 1, m, k);
        EXPECT_EQ(RunStatus.i_Error_Status, 242) << m << " x " << k;
        EXPECT_TRUE(success_);
        Expect_All_Zero();
    }
    // Exactly 300 bars fit.
    RunStatus.i_Error_Status = 0;
    Place(36, 3, 0.01, 100, 3);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_NE(x_(300), 0.0);
}

}  // namespace
}  // namespace tovak
