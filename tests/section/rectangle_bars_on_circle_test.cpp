// A rectangular concrete pile whose bars are given "Rebar in circle" is
// computed with the bars where the rebar reader placed them: on the circle
// of the section depth less the cover, the cage offset added once. The
// reference is the same pile with the same bars entered one by one at those
// coordinates, computed here from the geometry of bundles on a circle; the
// two runs do the same arithmetic on the same positions, so the tolerance is
// round-off (1e-9). Bars at the centre (the working record of a fresh
// process, which the stage used before) give a capacity that differs by far
// more than that.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/moment_curvature_tables.h"
#include "engine/model/records.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kThrusts = 2;  // 0 and 1500 kips: the tension thrust has no curve

struct Circle {
    const char* what;
    double depth, width;  // of the rectangle, in
    int bundles, per_bundle;
    double bar_diameter, cover, offset;  // in
};

const Circle kCircles[] = {
    {"8 single bars", 30.0, 30.0, 8, 1, 1.0, 3.0, 0.0},
    {"6 pairs, cage offset 1.5 in", 36.0, 32.0, 6, 2, 1.128, 2.5, 1.5},
};

std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Positions of bundles of one or two bars on the circle of diameter D less
// bar and cover: bundle j at angle 2 pi (j - 1) / m, the bars of a pair a
// bar diameter apart along the circle (half the angle d / r to each side).
std::vector<std::pair<double, double>> Positions(const Circle& c) {
    const double r = (c.depth - c.bar_diameter) / 2.0 - c.cover;
    const double half = c.bar_diameter / r / 2.0;
    std::vector<std::pair<double, double>> bars;
    for (int j = 1; j <= c.bundles; ++j) {
        const double theta = 2.0 * kPi / c.bundles * (j - 1);
        if (c.per_bundle == 1) {
            bars.emplace_back(r * std::cos(theta), r * std::sin(theta) + c.offset);
        } else {
            for (double a : {theta - half, theta + half})
                bars.emplace_back(r * std::cos(a), r * std::sin(a) + c.offset);
        }
    }
    return bars;
}

// An EI-only input of the rectangle with the given rebar lines and the
// thrusts 1500, -500 and 0 kips (the list keeps 0 and 1500).
std::string Rectangle_Input(const Circle& c, const std::string& rebar) {
    std::string in =
        "TOVAKP7\nTITLE\nrectangular pile, bars on a circle or at given coordinates\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\n"
        "UsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\nIterations 100\nMaxDeflection 100.0\n"
        "Tolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\n"
        "ComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
        "SECTIONS\n1\n1\n0\n40.0\n";
    in += Number(c.depth) + "\n" + Number(c.width) + "\n5000.0\n0.75\n";
    in += "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    in += "Rebar Arrangement Not Same As Section Above\n" + rebar;
    in += "AXIAL THRUST LOADS\n3\n1 1500000.0\n2 -500000.0\n3 0.0\nEND\n";
    return in;
}

std::string Circle_Rebar(const Circle& c) {
    const double area = kPi / 4.0 * c.bar_diameter * c.bar_diameter;
    return "Rebar in circle\n60000.0\n29000000.0\n" + std::to_string(c.bundles) + "\n" +
           std::to_string(c.per_bundle) + "\n" + Number(c.bar_diameter) + "\n" + Number(area) + "\n" +
           Number(c.cover) + "\n" + Number(c.offset) + "\n";
}

std::string Coordinate_Rebar(const Circle& c, const std::vector<std::pair<double, double>>& bars) {
    const double area = kPi / 4.0 * c.bar_diameter * c.bar_diameter;
    std::string text = "Rebar in noncircular pattern\n60000.0\n29000000.0\n" + std::to_string(bars.size()) + "\n";
    for (std::size_t i = 0; i < bars.size(); ++i)
        text += std::to_string(i + 1) + " 1 " + Number(c.bar_diameter) + " " + Number(area) + " " +
                Number(bars[i].first) + " " + Number(bars[i].second) + "\n";
    return text;
}

// The nominal moment capacities of the thrusts of a fresh run, 0 and 1500 kips.
std::vector<double> Capacities(const std::string& input) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(input);
    EXPECT_LE(r.status, 0) << r.messages;  // 0, or a warning of the curve
    std::vector<double> mn;
    for (int t = 1; t <= kThrusts; ++t) mn.push_back(MomentCurvatureTables.NominalMomentCapacity(1, t));
    return mn;
}

TEST(RectangleBarsOnCircle, CapacityIsThatOfTheSameBarsEnteredAsCoordinates) {
    for (const Circle& c : kCircles) {
        const std::vector<std::pair<double, double>> bars = Positions(c);
        const std::vector<double> circle = Capacities(Rectangle_Input(c, Circle_Rebar(c)));
        const std::vector<double> entered = Capacities(Rectangle_Input(c, Coordinate_Rebar(c, bars)));
        const std::vector<std::pair<double, double>> centre(bars.size(), {0.0, 0.0});
        const std::vector<double> central = Capacities(Rectangle_Input(c, Coordinate_Rebar(c, centre)));
        for (int t = 0; t < kThrusts; ++t) {
            ASSERT_GT(entered[t], 0.0) << c.what << ", thrust " << t + 1;
            EXPECT_NEAR(circle[t], entered[t], 1e-9 * entered[t]) << c.what << ", thrust " << t + 1;
            EXPECT_GT(std::fabs(central[t] - entered[t]), 1e-3 * entered[t]) << c.what << ", thrust " << t + 1;
        }
    }
}

// After a drilled shaft (the first call of the reproducer), whose bars the
// working record still holds, the rectangle has the capacity it has alone.
TEST(RectangleBarsOnCircle, AfterAnEarlierShaftTheCapacityIsTheRectanglesOwn) {
    const std::string shaft = test::Test_Data("repro/two-call-rectangle-bars-in-circle/call1/in.dat");
    ASSERT_FALSE(shaft.empty());
    const std::string rectangle = Rectangle_Input(kCircles[0], Circle_Rebar(kCircles[0]));
    const std::vector<double> alone = Capacities(rectangle);
    Reset_All_Records();
    ASSERT_EQ(test::Run_Input(shaft).status, 0);
    ASSERT_EQ(test::Run_Input(rectangle).status, 0);
    for (int t = 1; t <= kThrusts; ++t)
        EXPECT_EQ(MomentCurvatureTables.NominalMomentCapacity(1, t), alone[t - 1]) << "thrust " << t;
}

}  // namespace
}  // namespace tovak
