// Piedmont residual soil: the modulus from each kind of field test (US and
// SI), the curve against Simpson and Brown's formulas, printed and stored,
// the report block, general units, and a shaft in the soil under soft clay
// against an independent solution.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/channels.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/soft_clay_reference.h"
#include "support/fresh_case.h"
#include "support/independent_pile.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

constexpr double kB = 24.0;

struct Reference {
    double ks;
    double P(double y) const {
        if (y < 0.001 * kB) return ks * kB * y;
        if (y < 0.0375 * kB) return ks * kB * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / kB));
        return 0.008112028136109242 * ks * kB * kB;
    }
};

// A layer 0 .. 70 ft of the given kind, every test value rising from `top`
// to `bottom`.
ClayLayer Piedmont_Layer(int kind, double top, double bottom) {
    auto line = [kind](double v) {
        return "50.0 " + std::to_string(kind) + " " + test::Num(v) + " " + test::Num(v) + " " + test::Num(v) + " " +
               test::Num(v) + " ";
    };
    return {10, 0.0, 70.0, line(top), line(bottom)};
}

void Store_Layer(int L) { test::Store_Layer(L, Compute_PY_Piedmont_Residual); }

// ks of each kind and system of units at zero deflection (ks b / ym), with
// the value interpolated at the node's depth.
TEST(PiedmontCurves, ModulusFromEachFieldTest) {
    struct Case {
        int kind;
        bool si;
        double factor;  // ks / V
        double scale;   // of the test values: blows or psi, kPa
    };
    const Case cases[] = {
        {1, false, 22.0, 1.0},
        {2, false, 0.8135813628874473, 10.0},
        {3, false, 0.076, 100.0},
        {4, false, 0.235, 100.0},
        {1, true, 151.68465995788574 / 0.0254, 1.0},
        {2, true, 0.8135813628874473 / 0.0254, 100.0},
        {3, true, 0.5240015357324452 / 6.894757 / 0.0254, 1000.0},
        {4, true, 1.6202679545314567 / 6.894757 / 0.0254, 1000.0},
        {5, false, 0.0, 1.0},  // no correlation: refused at reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.si ? " SI" : " US"));
        ClayRun run;
        run.si = c.si;
        run.layers = {Piedmont_Layer(c.kind, 10.0 * c.scale, 80.0 * c.scale)};
        if (c.si) run.layers[0].bottom = 70.0 * 0.3048;
        run.shears = {c.si ? 4.4482216152605 : 1000.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        if (c.factor == 0.0) {
            // A kind without a correlation would leave the layer without
            // springs: it stops at its line with input-data error 80 before
            // anything is solved.
            EXPECT_EQ(r.status, 180);
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.report;
        for (int k = 1; k <= 61; ++k) PileNodes.YNode(k) = 0.0;
        Store_Layer(1);
        const double b = c.si ? 0.6096 : 24.0;
        const double bottom = c.si ? 70.0 * 0.3048 : 840.0;
        for (int k : {1, 31, 61}) {
            const double V = (10.0 + 70.0 * PileNodes.XVertNode(k) / bottom) * c.scale;
            EXPECT_NEAR(PileNodes.EsNode(k), c.factor * V * b, 1e-7 * c.factor * V * b) << "node " << k;
        }
    }
}

// SPT N60 = 20 in US units: ks = 440 pci. The printed points (0, y1, thirteen
// steps, yu, 1.05 yu) and the stored secants on all three branches.
TEST(PiedmontCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    ClayRun run;
    run.layers = {Piedmont_Layer(1, 20.0, 20.0)};
    run.shears = {5000.0};
    run.printed_depths = {10.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const Reference ref{440.0};
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].y.size(), 17u);
    const double y1 = 0.001 * kB, yu = 0.0375 * kB;
    for (int i = 1; i <= 17; ++i) {
        double y = i == 1 ? 0.0 : y1 + (i - 2) * (yu - y1) / 14.0;
        if (i == 17) y = 1.05 * yu;
        EXPECT_NEAR(curves[0].y[i - 1], y, 1e-7 * yu) << "point " << i;
        // The softening meets pu at yu only nearly: point 16 lies on the
        // constant.
        const double p = i == 16 ? 0.008112028136109242 * 440.0 * kB * kB : ref.P(y);
        EXPECT_NEAR(curves[0].p[i - 1], p, 1e-6 * 440.0 * kB * kB * 0.01) << "point " << i;
    }
    EXPECT_NEAR(curves[0].p[1], 440.0 * kB * y1, 1e-7 * 440.0 * kB * y1);  // the softening factor is 1 at y1
    const double log_end = 440.0 * kB * yu * (1.0 - 0.21624703162973105 * std::log(37.5));
    EXPECT_NE(log_end, curves[0].p[15]);

    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    // 0.0375 b is 0.9 in, in single precision a little more.
    for (double y : {0.0, 0.01, 0.024, 0.3, 0.8999, 0.9001, 2.0}) {
        PileNodes.YNode(31) = 4.0 * y;
        PileNodes.YSoilNode(31) = 0.0;
        Store_Layer(1);
        const double expected = y == 0.0 ? 440.0 * kB / 4.0 : 2.0 * ref.P(y) / (4.0 * y);
        EXPECT_NEAR(PileNodes.EsNode(31), expected, 2e-7 * expected) << "y " << y;
    }
    PyModifierProfile.i_Modifier_Points = 0;
}

// A layer whose two points lie at one depth has no slope to follow: the
// test value is the top one, not 0 / 0.
TEST(PiedmontCurves, LayerPointsAtOneDepthTakeTheTopValue) {
    ClayRun run;
    run.layers = {Piedmont_Layer(1, 20.0, 40.0)};
    run.shears = {5000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    SoilLayerTable.XPointDepth(2) = SoilLayerTable.XPointDepth(1);
    PileNodes.YNode(31) = 0.0;
    Store_Layer(1);
    EXPECT_EQ(PileNodes.EsNode(31), 22.0 * 20.0 * kB);
}

TEST(PiedmontReport, BlocksInUSAndGeneralUnits) {
    ClayRun run;
    run.layers = {Piedmont_Layer(1, 20.0, 20.0)};
    run.shears = {5000.0};
    run.printed_depths = {10.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const auto at =
        std::find(lines.begin(), lines.end(), "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 16);
    const std::string fpl = " lb/in";  // composed with the section stage's force label " lb"
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
        "",
        "Soil Layer Number                                      =          1",
        "Depth below pile head                                  =       10.000 ft",
        "Depth below ground surface                             =       10.000 ft",
        "Shaft Diameter                                         =       24.000 in",
        "Type of Field Test                                     = Standard Penetration Test",
        "SPT  N60-value                                         =       20.000 blows/ft",
        "Initial p-y Modulus from Field Tests                   =      440.000 psi/in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in        p, " + fpl,
        "---------------   ---------------",
        "         0.0000           0.0000",
        // y1 = 0.024 in (0.001 in single precision): 440 x 24 x 0.024 = 253.44
        "        0.02400        253.44001",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)], expected[i]) << i;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  1.2000000E+02   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in Piedmont residual soil, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for Piedmont residual soil\n"), std::string::npos);

    // General units have no correlation: the layer is refused before its
    // block, where it would have printed a modulus of 0.
    RunOptions.IUNITS = 3;
    RunOptions.i_PrintPYCurves = 1;
    PileNodes.XNode(1) = 120.0;
    PileNodes.i_TopNodeInRange = PileNodes.i_BottomNodeInRange = 1;
    test::RunDirectory dir;
    Open_Output_Channel(Report, (dir.path() / "report.out").string());
    Open_Output_Channel(Plot, (dir.path() / "plot.out").string());
    Compute_PY_Piedmont_Residual(1);
    Close_Channel(Report);
    Close_Channel(Plot);
    RunOptions.i_PrintPYCurves = 0;
    const std::vector<std::string> g = test::Split_Lines(test::Read_File(dir.path() / "report.out"));
    ASSERT_GE(g.size(), 5u);
    EXPECT_EQ(g[2], "**** Runtime Error No. 63 ****");
    EXPECT_EQ(g[4], "Problem:  Soil layer 1 is a Piedmont residual soil (Piedmont), and general units have been");
    EXPECT_EQ(RunStatus.i_Error_Status, 263);
    RunStatus.i_Error_Status = 0;
    for (const std::string& line : g) EXPECT_EQ(line.find("Initial p-y Modulus"), std::string::npos) << line;
}

// A shaft in Piedmont residual soil (CPT, qc 500 .. 1500 psi) under 10 ft of
// soft clay, 30 kips at the head, against the independent solution: on the
// engine's grid to rounding, on a fine grid within 1 %.
TEST(PiedmontRuns, ShaftUnderSoftClayMatchesAnIndependentSolution) {
    ClayRun run;
    run.layers = {{1, 0.0, 10.0, "50.0 500.0 0.01", "50.0 500.0 0.01"},
                  {10, 10.0, 70.0, "50.0 2 0 500.0 0 0", "50.0 2 0 1500.0 0 0"}};
    run.shears = {30000.0};
    run.increments = 240;
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    test::IndependentPile pile = test::Steel_Pipe_Pile(30000.0, [](double y, double x) {
        if (x < 120.0) return test::Soft_Clay_Static_P(y, x, 500.0 / 144.0, 50.0 / 1728.0, 0.01, kB);
        const double qc = 500.0 + 1000.0 * (x - 120.0) / 720.0;
        return Reference{0.8135813628874473 * qc}.P(y);
    });
    test::Expect_Run_Matches_On_Grids(pile, {{240, 2e-5}, {1440, 1e-2}});
}

// A top point's test kind other than the four stops the run where its line
// is read: no layer without resistance and no curve whose report names no
// test. The layer's kind is its top point's: under one of the four, any
// bottom kind runs and the printed curve names the top's test.
TEST(PiedmontInput, OnlyTheFourFieldTestsAreRead) {
    struct Case {
        int top, bottom;
        double scale;              // of the test values, so that the pile is held
        const char* refused_line;  // the line error 80 quotes, or nullptr when the run computes
        const char* test_name;
    };
    const Case cases[] = {
        {0, 0, 1.0, "50.0 0 20 20 20 20 ", nullptr},
        {5, 1, 1.0, "50.0 5 20 20 20 20 ", nullptr},
        {1, 0, 1.0, nullptr, "Standard Penetration Test"},
        {2, 7, 1.0, nullptr, "Cone Penetration Test"},
        {-1, 2, 1.0, "50.0 -1 20 20 20 20 ", nullptr},
        {2, 3, 1.0, nullptr, "Cone Penetration Test"},
        {4, 4, 1.0, nullptr, "Pressuremeter Test"},
        {3, 1, 100.0, nullptr, "Dilatometer Test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kinds " << c.top << " and " << c.bottom);
        Reset_Engine_State();
        ClayRun run;
        ClayLayer layer = Piedmont_Layer(c.top, 20.0 * c.scale, 40.0 * c.scale);
        layer.bottom_values = Piedmont_Layer(c.bottom, 20.0 * c.scale, 40.0 * c.scale).bottom_values;
        run.layers = {layer};
        run.shears = {5000.0};
        run.printed_depths = {10.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        const std::vector<std::string> lines = r.report_lines();
        if (c.refused_line != nullptr) {
            EXPECT_EQ(r.status, 180) << r.report;
            EXPECT_TRUE(test::Has_Line(lines, "**** Input Data Error No. 80 ****"));
            EXPECT_NE(r.report.find("cannot be read as a field-test kind from 1 to 4 (1 SPT, 2 CPT, 3 DMT, 4 PMT):"),
                      std::string::npos);
            EXPECT_TRUE(test::Has_Line(lines, std::string("          ") + c.refused_line)) << r.report;
            EXPECT_EQ(r.report.find("p-y Curve"), std::string::npos);
        } else {
            EXPECT_EQ(r.status, 0) << r.report;
            EXPECT_TRUE(test::Has_Line(lines, std::string("Type of Field Test                                     = ") +
                                                  c.test_name));
        }
    }
}

// The kept reproducer (kind 0 at both points, curves printed) stops at its
// first value line.
TEST(PiedmontInput, ReproducerOfKindZeroStopsAtReading) {
    Reset_Engine_State();
    const test::RunResult r =
        test::Run_Input(test::Test_Data("repro/piedmont-test-kind-0-printed-curve-ubsan/in.dat"));
    EXPECT_EQ(r.status, 180);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), "          110.0 0 20.0 0.0 0.0 0.0"));
    EXPECT_EQ(r.report.find("Type of Field Test"), std::string::npos);
}

// The kept reproducer (SPT at the top point, kind 0 at the bottom) runs as
// the same file with kind 1 at both points: the same plot file and report,
// but for the bottom point's row of the soil summary, which names no test.
TEST(PiedmontInput, BottomKindOutsideTheFourRunsAsTheTopKind) {
    const std::string input = test::Repro_File("piedmont-bottom-kind-0-refused", "in.dat");
    Reset_Engine_State();
    const test::RunResult r = test::Run_Input(input);
    Reset_Engine_State();
    const test::RunResult control =
        test::Run_Input(test::Replaced(input, "\n120.0 0 20.0 0.0 0.0 0.0\n", "\n120.0 1 20.0 0.0 0.0 0.0\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_EQ(control.status, 0) << control.report;
    EXPECT_EQ(r.plot, control.plot);
    const std::vector<std::string> lines = r.report_lines();
    const std::vector<std::string> control_lines = control.report_lines();
    ASSERT_EQ(lines.size(), control_lines.size());
    std::vector<std::string> differ;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != control_lines[i] && !test::Contains(lines[i], "Date"))
            differ.push_back(lines[i] + " | " + control_lines[i]);
    ASSERT_EQ(differ.size(), 1u) << testing::PrintToString(differ);
    const std::string row = std::string(49, ' ') + "40.000      120.000      ";
    EXPECT_EQ(differ[0], row + " | " + row + " SPT          20.000   ");
}

// The fixture of this criterion (nonlinear pipe section, printed curves)
// ends normally with both of its curves in the criterion's plot records.
TEST(PiedmontRuns, FixtureEndsNormally) {
    test::Expect_Fixture_Ends_Normally("shaft-in-piedmont-soil-under-clay.dat", "Piedmont residual soil");
}

}  // namespace
}  // namespace tovak
