// Pile-head stiffness matrix of whole runs: the elastic pipe on a uniform
// elastic subgrade against the stiffnesses of a long beam on an elastic
// foundation, the step series of both spacings, a step whose head does not
// move, and a run with soil movement.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "analysis/mode_run.h"

namespace tovak {
namespace {

using test::ModeRun;

std::string Foundation_Stiffness(int method, int K, int spacing, double max_y, double max_rotation) {
    std::string s = "FOUNDATION STIFFNESS\n" + std::to_string(method) + "\n" + std::to_string(K) + "\n" +
                    std::to_string(spacing) + "\n";
    if (method == 2) s += test::Num(max_y) + "\n" + test::Num(max_rotation) + "\n";
    return s;
}

ModeRun Stiffness_Run(const std::string& controls, int increments) {
    ModeRun m;
    m.run.increments = increments;
    m.run.loads = "1 1 10000.0 0.0 0.0 1\n";
    m.options = "ComputeKmatrix";
    m.sections = controls;
    return m;
}

// Line 15: V, M, K22, K23, K32, K33, ytop, theta.
struct Line15 {
    double V, M, K22, K23, K32, K33, y, theta;
};
std::vector<Line15> Stiffness_Records(const test::RunResult& r) {
    std::vector<Line15> out;
    for (const std::string& l : test::Plot_Records(r, "Line 15:")) {
        const auto v = test::Record_Numbers(l, 0, 8);
        out.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    return out;
}

// A long pile (beta L = 10.2) on springs k: K22 = 4 EI b^3, K23 = K32 = 2 EI b^2,
// K33 = 2 EI b, b = (k / 4EI)^(1/4). The finite pile of the same data, solved
// exactly with a free tip, has the same head stiffness to 1e-6 (checked
// below), so what is allowed is the discretisation: 0.5 % with 200
// increments, 0.15 % with 400 (second order); the
// linear springs make every step give the same stiffnesses.
//
// The cross terms come from different steps (V over the head rotation of a
// zero-deflection step, M over the head deflection of a zero-rotation step),
// with the head shear and slope of one-sided differences: they agree only to
// the discretisation, which is of second order: halving the increment
// divides their difference by 4.
TEST(PileHeadStiffnessMatrix, ElasticPileMatchesBeamOnElasticFoundation) {
    const double EI = test::kModePileEI, b = std::pow(test::kModePileEs / (4.0 * EI), 0.25);
    const double K22 = 4 * EI * b * b * b, K23 = 2 * EI * b * b, K33 = 2 * EI * b;
    test::BeamOnFoundation unit(EI, test::kModePileEs, 0.0, test::kModePileLength);
    unit.Solve(test::Deflection_Is(1.0), test::Slope_Is(0.0), test::Moment_Is(0.0), test::Shear_Is(0.0));
    EXPECT_NEAR(std::fabs(unit.Shear(0.0)), K22, 1e-6 * K22);
    EXPECT_NEAR(std::fabs(unit.Moment(0.0)), K23, 1e-6 * K23);

    double cross_difference[2] = {0.0, 0.0};
    const int increments[2] = {200, 400};
    const double tolerance[2] = {0.005, 0.0015};
    for (int n = 0; n < 2; ++n) {
        const auto r = Stiffness_Run(Foundation_Stiffness(2, 3, 1, 0.5, 0.002), increments[n]).Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        const auto rec = Stiffness_Records(r);
        ASSERT_EQ(rec.size(), 3u);
        for (const Line15& s : rec) {
            EXPECT_NEAR(s.K22 / K22, 1.0, tolerance[n]);
            EXPECT_NEAR(s.K32 / K23, 1.0, tolerance[n]);
            EXPECT_NEAR(s.K23 / K23, 1.0, tolerance[n]);
            EXPECT_NEAR(s.K33 / K33, 1.0, tolerance[n]);
            EXPECT_NEAR(s.K23 / rec[0].K23, 1.0, 1e-7);
        }
        cross_difference[n] = rec[0].K23 - rec[0].K32;
        EXPECT_DOUBLE_EQ(rec[2].y, 0.5);
        // The computed head slope of the largest rotation step.
        EXPECT_NEAR(rec[2].theta / 0.002, 1.0, tolerance[n]);
    }
    EXPECT_NEAR(cross_difference[0] / cross_difference[1], 4.0, 0.2);
    EXPECT_LT(std::fabs(cross_difference[1]), 0.0015 * K23);
}

// The steps of each half: logarithmic s(1) = X/K, s(j) = s(1) + (X - s(1))
// log10 j / log10 K; arithmetic running sums of X/K; K = 1 the full maximum.
TEST(PileHeadStiffnessMatrix, StepSeriesOfBothSpacings) {
    struct Case {
        const char* name;
        int K, spacing;
        std::vector<double> factors;
    };
    const Case cases[] = {
        {"logarithmic", 4, 0, {0.25, 0.625, 0.25 + 0.75 * std::log10(3.0) / std::log10(4.0), 1.0}},
        {"arithmetic", 4, 1, {0.25, 0.5, 0.75, 1.0}},
        {"one step, logarithmic", 1, 0, {1.0}},
        {"one step, arithmetic", 1, 1, {1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Stiffness_Run(Foundation_Stiffness(2, c.K, c.spacing, 1.0, 0.01), 100).Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        const auto rec = Stiffness_Records(r);
        ASSERT_EQ(rec.size(), c.factors.size());
        for (std::size_t j = 0; j < rec.size(); ++j) {
            EXPECT_NEAR(rec[j].y, c.factors[j], 1e-7);
            // The computed head slope: a one-sided difference at the head.
            EXPECT_NEAR(rec[j].theta / (0.01 * c.factors[j]), 1.0, 0.015);
        }
        EXPECT_EQ(test::Plot_Records(r, "Line 14:").size(), 1u);
    }
}

// Method 1 takes its maxima from load case 1: its head deflection drives the
// zero-rotation steps, its head slope the zero-deflection steps.
TEST(PileHeadStiffnessMatrix, MaximaOfLoadCase1) {
    const auto r = Stiffness_Run(Foundation_Stiffness(1, 2, 1, 0.0, 0.0), 100).Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto rec = Stiffness_Records(r);
    ASSERT_EQ(rec.size(), 2u);
    // Free head under 10 kips: y = 2 V b / k, slope -2 V b^2 / k, to the
    // discretisation of 100 increments.
    const double b = std::pow(test::kModePileEs / (4.0 * test::kModePileEI), 0.25);
    EXPECT_NEAR(rec[1].y / (2 * 10000.0 * b / test::kModePileEs), 1.0, 0.01);
    EXPECT_NEAR(rec[1].theta / (2 * 10000.0 * b * b / test::kModePileEs), 1.0, 0.03);
    EXPECT_NEAR(rec[0].y, rec[1].y / 2, 1e-7);
}

// Method 0 heads its tables with the loads it used. With load case 1 they
// are that case's; without a load case they are the defaults of the units,
// 10 lb and 1 in-lb (in SI 0.0444822 kN and 0.000112985 kN-m, single
// precision), at the empty slot's thrust of 0, which the heading names and
// which the steps' reactions reach: the last zero-rotation step's shear and
// the last zero-deflection step's moment (plot Line 15).
TEST(PileHeadStiffnessMatrix, Method0HeadingNamesTheLoadsItUsed) {
    struct Case {
        const char* name;
        bool si;
        bool load_case;
        double shear, moment;  // the maxima of the steps
        const char* force;
        const char* moment_unit;
    };
    const Case cases[] = {
        {"US, no load case: the defaults", false, false, 10.0, 1.0, "lbs", "in-lbs"},
        {"SI, no load case: the defaults", true, false, 10.0 * test::kPoundToKilonewton,
         test::kPoundToKilonewton * test::kInchToMetre, "kN", "kN-m"},
        {"US, load case 1 of 10000 lb", false, true, 10000.0, 1.0, nullptr, nullptr},
    };
    const std::string heading = "  Computations Based on Loads Defined in Load Case 1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModeRun m = Stiffness_Run(Foundation_Stiffness(0, 2, 1, 0.0, 0.0), 100);
        m.run.si = c.si;
        m.run.soil = test::Elastic_Subgrade_Layer(c.si, test::kModeSubgradeK, test::kModeSubgradeK);
        m.run.load_cases = c.load_case ? 1 : 0;
        m.run.loads = c.load_case ? "1 1 10000.0 0.0 0.0 1\n" : "";
        const auto r = m.Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> lines = r.report_lines();
        const auto rec = Stiffness_Records(r);
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_NEAR(rec[1].V / c.shear, 1.0, 1e-6);
        EXPECT_NEAR(rec[1].M / c.moment, 1.0, 1e-6);
        const auto at = std::find(lines.begin(), lines.end(), "Computation Method Used for Pile-head Stiffnesses");
        ASSERT_LT(at + 6, lines.end());
        if (c.load_case) {
            EXPECT_EQ(std::vector<std::string>(at + 2, at + 5), (std::vector<std::string>{"", heading, ""}));
            continue;
        }
        EXPECT_FALSE(test::Has_Line(lines, heading));
        EXPECT_EQ(at[3], "  Computations Based on the Pile-head Loads Below (No Load Case Is Defined)");
        const struct {
            const char* label;
            double value;
            const char* unit;
        } named[] = {{"  - Maximum pile-head shear force = ", c.shear, c.force},
                     {"  - Maximum pile-head moment      = ", c.moment, c.moment_unit},
                     {"  - Axial thrust force            = ", 0.0, c.force}};
        for (int k = 0; k < 3; ++k) {
            const std::string& line = at[4 + k];
            ASSERT_EQ(line.substr(0, 36), named[k].label) << line;
            EXPECT_TRUE(line.ends_with(std::string(" ") + named[k].unit)) << line;
            // To the digits printed: half a unit of the last.
            const std::string printed = line.substr(36, 12);
            const std::size_t decimals = printed.size() - printed.find('.') - 1;
            EXPECT_NEAR(std::stod(printed), named[k].value, 0.5 * std::pow(10.0, -double(decimals))) << line;
        }
        EXPECT_EQ(at[7], "");
    }
}

// A half whose maximum is zero gives steps whose head does not move: their
// stiffness would be 0 / 0. The run stops with run-time error 53 naming the
// step instead of reporting "Not-a-Number" stiffnesses as a normal end.
TEST(PileHeadStiffnessMatrix, StepWithoutHeadMovementIsRuntimeError53) {
    struct Case {
        const char* name;
        std::string controls;
        std::string loads;
        std::string line;
    };
    const Case cases[] = {
        {"zero maximum rotation", Foundation_Stiffness(2, 2, 0, 0.5, 0.0), "1 1 10000.0 0.0 0.0 1\n",
         "Problem:  The pile-head rotation of pile-head stiffness case 3 is zero, so its"},
        {"zero maximum deflection", Foundation_Stiffness(2, 2, 0, 0.0, 0.01), "1 1 10000.0 0.0 0.0 1\n",
         "Problem:  The pile-head deflection of pile-head stiffness case 1 is zero, so its"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModeRun m = Stiffness_Run(c.controls, 100);
        m.run.loads = c.loads;
        const auto r = m.Run();
        EXPECT_EQ(r.status, 253);
        EXPECT_TRUE(test::Has_Line(r.report_lines(), "**** Runtime Error No. 53 ****"));
        EXPECT_TRUE(test::Has_Line(r.report_lines(), c.line));
        EXPECT_TRUE(test::Has_Line(r.message_lines(), c.line));
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        EXPECT_TRUE(test::Plot_Records(r, "Line 15:").empty());
    }
}

// A stiffness is the head reaction per unit head movement; moving soil loads
// the pile with its head held still, so a run with a soil-movement profile
// stops with run-time error 62 before the first stiffness step (the step at
// zero head deflection moved the head with the soil, K33 8.9e11 instead of
// 1.28e9). The load case and summary before it are those of the same run
// without the stiffness matrix; the same pile without soil movement gives the
// head stiffnesses of the beam on its elastic foundation.
TEST(PileHeadStiffnessMatrix, SoilMovementStopsWithError62BeforeTheFirstStep) {
    const std::string dir = "repro/stiffness-matrix-with-soil-movement/";
    const std::string moved = test::Test_Data(dir + "in.dat");
    const auto r = test::Run_Input(moved);
    EXPECT_EQ(r.status, 262);
    const std::string block =
        "\n\n**** Runtime Error No. 62 ****\n\n"
        "Problem:  The pile-head stiffness matrix cannot be computed with lateral soil\n"
        "          movement. A pile-head stiffness is the reaction of the pile head per\n"
        "          unit movement of the head; the moving soil loads the pile even at zero\n"
        "          head movement, so the reactions of the stiffness steps would not be\n"
        "          stiffnesses.\n\n"
        "Solution: Compute the pile-head stiffness matrix in a run without soil movement\n"
        "          (UseSoilMovement NO).\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_TRUE(test::Has_Line(r.report_lines(), "Tovak ended prematurely due to runtime error number RUN00062"));
    EXPECT_EQ(r.messages.find("Computing pile response for pile-head stiffness case"), std::string::npos);
    EXPECT_TRUE(test::Plot_Records(r, "Line 14:").empty());
    EXPECT_TRUE(test::Plot_Records(r, "Line 15:").empty());

    std::string plain = moved;
    plain.replace(plain.find("ComputeKmatrix YES"), 18, "ComputeKmatrix NO");
    plain.erase(plain.find("FOUNDATION STIFFNESS"), plain.find("END") - plain.find("FOUNDATION STIFFNESS"));
    const auto without_matrix = test::Run_Input(plain);
    ASSERT_EQ(without_matrix.status, 0) << without_matrix.messages;
    for (const char* label : {"Line 10(", "Line 13:"}) {
        SCOPED_TRACE(label);
        EXPECT_FALSE(test::Plot_Records(r, label).empty());
        EXPECT_EQ(test::Plot_Records(r, label), test::Plot_Records(without_matrix, label));
    }

    // The control: 60 ft (720 in.), EI = 4e6 psi x 16286.01632 in^4, springs
    // 100 pci x 24 in. The exact finite pile with a free tip gives the head
    // stiffnesses; 100 increments (beta h = 0.07) hold them to 1 %.
    const auto control = test::Run_Input(test::Test_Data(dir + "without_soil_movement/in.dat"));
    ASSERT_EQ(control.status, 0) << control.messages;
    const auto rec = Stiffness_Records(control);
    ASSERT_EQ(rec.size(), 1u);
    const double EI = 4.0e6 * 16286.01632, k = 100.0 * 24.0;
    test::BeamOnFoundation deflected(EI, k, 0.0, 720.0), rotated(EI, k, 0.0, 720.0);
    deflected.Solve(test::Deflection_Is(1.0), test::Slope_Is(0.0), test::Moment_Is(0.0), test::Shear_Is(0.0));
    rotated.Solve(test::Deflection_Is(0.0), test::Slope_Is(1.0), test::Moment_Is(0.0), test::Shear_Is(0.0));
    EXPECT_NEAR(rec[0].K22 / std::fabs(deflected.Shear(0.0)), 1.0, 0.01);
    EXPECT_NEAR(rec[0].K32 / std::fabs(deflected.Moment(0.0)), 1.0, 0.01);
    EXPECT_NEAR(rec[0].K23 / std::fabs(rotated.Shear(0.0)), 1.0, 0.01);
    EXPECT_NEAR(rec[0].K33 / std::fabs(rotated.Moment(0.0)), 1.0, 0.01);
    EXPECT_NEAR(rec[0].K33, 1.28e9, 0.01e9);
}

// Codes the analysis does not know stop the run with run-time error 54 before
// any step is solved; more steps than the load-case table holds stop the
// reading with input-data error 82.
TEST(PileHeadStiffnessMatrix, UnknownCodesAndTooManyStepsAreInputErrors) {
    struct Case {
        const char* name;
        std::string controls;
        int status;
    };
    const Case cases[] = {
        {"method 3", Foundation_Stiffness(3, 2, 0, 0, 0), 254},
        {"spacing 2", Foundation_Stiffness(0, 2, 2, 0, 0), 254},
        {"101 steps a half", Foundation_Stiffness(0, 101, 0, 0, 0), 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stiffness_Run(c.controls, 100).Run().status, c.status);
    }
}

}  // namespace
}  // namespace tovak
