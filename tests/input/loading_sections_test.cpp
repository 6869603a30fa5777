// LOADING, AXIAL THRUST LOADS, TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF and
// SOIL MOVEMENTS: the records after a good read, error 53, and the counts
// beyond the capacity of their tables.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/tip_shear_curve.h"
#include "run/harness_reset.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Has_Line;
using test::Input_With;

// n numbered lines "<i> <values>".
std::string Numbered_Lines(int n, const std::string& values) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + values + "\n";
    return s;
}

TEST(LoadingSections, RecordsAfterAGoodRead) {
    const test::ReadResult r = test::Read_Input_Text(test::Test_Data("input-all-loading-sections.dat"));
    ASSERT_EQ(r.status, 0) << r.report;

    // The second LOADING replaces the thrusts AXIAL THRUST LOADS had sorted.
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    EXPECT_EQ(c.i_Number_of_Load_Cases, 3);
    EXPECT_EQ(c.i_Load_Type(3), 4);
    EXPECT_EQ(c.LoadCondition1(3), 0.5);
    EXPECT_EQ(c.LoadCondition2(3), 250000.0);
    EXPECT_EQ(c.LoadAxialThrust(1), 100000.0);
    EXPECT_EQ(c.LoadAxialThrust(2), 50000.0);
    EXPECT_EQ(c.LoadAxialThrust(3), 0.0);
    // The flag is inverted: 1 means no length study, any other value one.
    EXPECT_FALSE(c.b_Compute_Length_Study(1));
    EXPECT_TRUE(c.b_Compute_Length_Study(2));
    EXPECT_TRUE(c.b_Compute_Length_Study(3));
    // A distributed-load count of 0 clears the first two points.
    EXPECT_EQ(c.i_Dist_Load_Points, 0);
    EXPECT_EQ(c.XDistLoadDepth(2), 0.0);
    EXPECT_EQ(c.DistLoadIntensity(1), 0.0);

    EXPECT_EQ(TipShearCurve.i_Tip_Shear_Points, 2);
    EXPECT_EQ(TipShearCurve.YTipShear(2), 1.0);
    EXPECT_EQ(TipShearCurve.VTipShear(2), 5000.0);

    // 15 degrees of batter on level ground: the effective slope is -15 degrees.
    const double fifteen_degrees = 0.26179938779914941;  // 15 pi / 180
    EXPECT_EQ(PileNodes.GroundSlopeAngle, 0.0);
    EXPECT_NEAR(PileNodes.PileBatterAngle, fifteen_degrees, 1e-16);
    EXPECT_NEAR(PileNodes.EffectiveSlopeAngle, -fifteen_degrees, 1e-16);

    EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 2);
    EXPECT_EQ(PyModifierProfile.XModifierDepth(2), 40.0);
    EXPECT_EQ(PyModifierProfile.PMultiplier(2), 0.9);
    EXPECT_EQ(PyModifierProfile.YMultiplier(1), 1.0);

    // US customary movements are stored as entered (inches).
    EXPECT_EQ(SoilMovementProfile.i_Soil_Movement_Points, 2);
    EXPECT_EQ(SoilMovementProfile.XSoilMovementDepth(2), 20.0);
    EXPECT_EQ(SoilMovementProfile.SoilMovement(1), 1.5);
}

TEST(LoadingSections, DistributedLoadAndThrustSorting) {
    PileHeadLoadCases.LoadAxialThrust(4) = 7.0;
    AxialThrustList.AxialThrust(50) = 9.0;
    // Bending stiffness only: the thrusts replace those of the load case.
    const test::ReadResult r = test::Read_Input_Text(Input_With(
        "loading: distributed load and thrusts", {{7, "ComputeEIOnly YES"}},
        "LOADING\n1\n1 1 100.0 0.0 0.0 0\n3\n1 0.0 5.0\n2 10.0 2.5\n3 30.0 0.0\nAXIAL THRUST LOADS\n3\n1 300\n2 "
        "100\n3 200\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    EXPECT_EQ(c.i_Dist_Load_Points, 3);
    EXPECT_EQ(c.XDistLoadDepth(3), 30.0);
    EXPECT_EQ(c.DistLoadIntensity(2), 2.5);
    EXPECT_EQ(c.i_Number_of_Load_Cases, 3);
    EXPECT_EQ(c.LoadAxialThrust(1), 100.0);
    EXPECT_EQ(c.LoadAxialThrust(2), 200.0);
    EXPECT_EQ(c.LoadAxialThrust(3), 300.0);
    EXPECT_EQ(c.LoadAxialThrust(4), 7.0);  // beyond the count: untouched
    // The thrust values are cleared (no sections, so none are built at END).
    EXPECT_EQ(AxialThrustList.AxialThrust(50), 0.0);
}

TEST(LoadingSections, AxialThrustCountOfZeroKeepsTheFirstThrust) {
    PileHeadLoadCases.LoadAxialThrust(1) = 42.0;
    PileHeadLoadCases.i_Number_of_Load_Cases = 5;
    AxialThrustList.i_Number_of_Thrusts = 4;
    const test::ReadResult r =
        test::Read_Input_Text(Input_With("axial thrusts: count 0", {{7, "ComputeEIOnly YES"}}, "AXIAL THRUST LOADS\n0\n"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(PileHeadLoadCases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(PileHeadLoadCases.LoadAxialThrust(1), 42.0);
    // The list is emptied, its count with its values (no sections: none is
    // built at END).
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 0);
    EXPECT_FALSE(Has_Line(r.message_lines(), "Reading axial thrust force data for EI-only computations"));
}

// In a lateral run without LRFD, AXIAL THRUST LOADS after a LOADING section
// gives one thrust to each of its load cases. More thrusts would be cases
// without a pile-head condition, fewer (a count below 1 is one thrust) would
// leave the last cases unanalysed at status 0: input-data error 88 names
// both counts, and so after a LOADING of no case. The check comes once the
// file is read, so OPTIONS after the two sections decides as well as before
// them. Before LOADING, or in a bending-stiffness-only or LRFD run, the count
// is free; thrusts that match go to the cases in ascending order.
TEST(LoadingSections, AxialThrustsAfterLoadingOfALateralRunMatchItsCases) {
    const std::string more = test::Test_Data("repro/thrusts-after-loading-add-cases/in.dat");
    const std::string fewer = test::Test_Data("repro/thrusts-fewer-than-load-cases-drop-cases/in.dat");
    const std::string fewer_thrusts = "AXIAL THRUST LOADS\n1\n1 800.0\n";
    const struct {
        const char* what;
        std::string input;
        std::string problem_1, problem_2;  // the two Problem lines
    } refused[] = {
        {"4 thrusts after 3 cases", more, "Problem:  The LOADING section gives 3 load cases, and AXIAL THRUST LOADS after it",
         "          4 axial thrusts; in a lateral analysis each load case takes one thrust."},
        {"1 thrust after 2 cases", fewer, "Problem:  The LOADING section gives 2 load cases, and AXIAL THRUST LOADS after it",
         "          1 axial thrust; in a lateral analysis each load case takes one thrust."},
        {"a count of 0 after 2 cases", test::Replaced(fewer, fewer_thrusts, "AXIAL THRUST LOADS\n0\n"),
         "Problem:  The LOADING section gives 2 load cases, and AXIAL THRUST LOADS after it",
         "          a count of 0 (one thrust); in a lateral analysis each load case takes one thrust."},
        {"3 thrusts after 1 case",
         test::Replaced(test::Replaced(test::Replaced(fewer, "2 2 100.0 0.0 500.0 1\n", ""), "LOADING\n2\n",
                                       "LOADING\n1\n"),
                        fewer_thrusts, "AXIAL THRUST LOADS\n3\n1 100.0\n2 200.0\n3 300.0\n"),
         "Problem:  The LOADING section gives 1 load case, and AXIAL THRUST LOADS after it",
         "          3 axial thrusts; in a lateral analysis each load case takes one thrust."},
        {"1 thrust after 2 cases, OPTIONS after both", test::Repro_File("thrusts-fewer-than-cases-options-last", "in.dat"),
         "Problem:  The LOADING section gives 2 load cases, and AXIAL THRUST LOADS after it",
         "          1 axial thrust; in a lateral analysis each load case takes one thrust."},
    };
    const std::vector<std::string> solution = {
        "Solution: Give the axial thrusts of a lateral analysis in LOADING, or give one thrust",
        "          to each of its load cases: AXIAL THRUST LOADS sorts its thrusts ascending",
        "          and gives them to the load cases in that order, the smallest to case 1."};
    for (const auto& c : refused) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 188) << c.what << "\n" << r.report;
        std::vector<std::string> block = {"**** Input Data Error No. 88 ****", "", c.problem_1, c.problem_2};
        block.insert(block.end(), solution.begin(), solution.end());
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Number of loads specified")) << c.what;
    }

    // A LOADING of no case has no pile-head condition for any thrust.
    const std::string no_case = test::Repro_File("loading-of-no-case-then-thrusts", "in.dat");
    const struct {
        const char* what;
        std::string input;
        std::string given;
    } without_cases[] = {
        {"2 thrusts after no case", no_case, "2 axial thrusts"},
        {"a count of 0 after no case", test::Repro_File("loading-of-no-case-then-thrusts", "variant-thrust-count-0.dat"),
         "a count of 0 (one thrust)"},
    };
    for (const auto& c : without_cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 188) << c.what << "\n" << r.report;
        const std::vector<std::string> block = {
            "**** Input Data Error No. 88 ****",
            "",
            "Problem:  The LOADING section gives no load case, and AXIAL THRUST LOADS after it",
            "          " + c.given + "; in a lateral analysis each thrust would make a load case",
            "          without a pile-head condition.",
            "Solution: Give the load cases of a lateral analysis, with their axial thrusts,",
            "          in LOADING.",
        };
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
    }

    const std::string two_thrusts = "AXIAL THRUST LOADS\n2\n1 800.0\n2 200.0\n";
    const struct {
        const char* what;
        std::string input;
        int cases;  // the load cases analysed
        int status;
    } accepted[] = {
        {"4 thrusts before the 3 cases of LOADING",
         test::Test_Data("repro/thrusts-after-loading-add-cases/control-thrusts-before-loading.dat"), 3,
         0},
        {"2 thrusts after 2 cases", test::Replaced(fewer, fewer_thrusts, two_thrusts), 2, 0},
        {"1 thrust after 2 cases, bending stiffness only",
         test::Replaced(fewer, "ComputeEIOnly NO", "ComputeEIOnly YES"), 0, 0},
        {"the thrusts before LOADING, OPTIONS last",
         test::Replaced(test::Replaced(test::Repro_File("thrusts-fewer-than-cases-options-last", "in.dat"),
                                       fewer_thrusts, ""),
                        "LOADING\n2\n", fewer_thrusts + "LOADING\n2\n"),
         2, 0},
    };
    for (const auto& c : accepted) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.report;
        for (int k = 1; k <= c.cases; ++k)
            EXPECT_TRUE(test::Contains(r.report, "for Lateral Loading for Load Case Number " + std::to_string(k)))
                << c.what << ": case " << k;
        EXPECT_FALSE(test::Contains(r.report, "for Load Case Number " + std::to_string(c.cases + 1))) << c.what;
    }

    // Two thrusts after two cases go to them in ascending order, whatever
    // order the file gives them in.
    Reset_Engine_State();
    const test::ReadResult r = test::Read_Input_Text(test::Replaced(fewer, fewer_thrusts, two_thrusts));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(PileHeadLoadCases.LoadAxialThrust(1), 200.0);
    EXPECT_EQ(PileHeadLoadCases.LoadAxialThrust(2), 800.0);
}

TEST(LoadingSections, GroupEffectCountReplacesTheOptionsPreset) {
    const test::ReadResult r = test::Read_Input_Text(
        Input_With("group effect: count 0 after YES", {{6, "UsePYModifiers YES"}}, "GROUPEFF\n0\n"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 0);
}

TEST(LoadingSections, SoilMovementCounts) {
    const std::map<int, std::string> on = {{5, "UseSoilMovement YES"}};
    for (int n : {2, 100}) {
        const test::ReadResult r = test::Read_Input_Text(
            Input_With("soil movements: accepted count", on, "SOIL MOVEMENTS\n" + std::to_string(n) + "\n" +
                                                                   Numbered_Lines(n, "5.0 0.5")));
        EXPECT_EQ(r.status, 0) << n;
        EXPECT_EQ(SoilMovementProfile.i_Soil_Movement_Points, n);
    }
    for (int n : {1, 101, 0, -3}) {
        Reset_Engine_State();
        // The lines are not read: the stop comes at the count.
        const test::RunResult r =
            test::Run_Input(Input_With("soil movements: refused count", on,
                                       "SOIL MOVEMENTS\n" + std::to_string(n) + "\n1 0.0 1.0\n"));
        EXPECT_EQ(r.status, 153) << n;
        const std::vector<std::string> block = {
            "**** Input Data Error No. 53 ****", "",
            "Number of lines specified for soil movement data = " + std::to_string(n),
            "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << n << "\n" << r.messages;
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << n;
        EXPECT_EQ(SoilMovementProfile.i_Soil_Movement_Points, 0) << n;  // the refused count is not stored
    }
}

TEST(LoadingSections, SiSoilMovementsAreEnteredInMillimetres) {
    const test::ReadResult r = test::Read_Input_Text(
        Input_With("soil movements: SI millimetres", {{1, "Units SI"}, {5, "UseSoilMovement YES"}, {11, "Tol 2.54E-7"}},
                   "SOIL MOVEMENTS\n2\n1 0.0 25\n2 6.0 0\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_DOUBLE_EQ(SoilMovementProfile.SoilMovement(1), 0.025);
    EXPECT_EQ(SoilMovementProfile.XSoilMovementDepth(2), 6.0);  // depths in metres as read
}

TEST(LoadingSections, CountsBeyondTheirTablesStopWithError82) {
    struct Case {
        const char* what;
        std::string body;
        std::map<int, std::string> options;
        std::string table;
    };
    const Case cases[] = {
        {"101 load cases", "LOADING\n101\n" + Numbered_Lines(101, "1 100.0 0.0 0.0 1") + "0\n", {},
         "the load cases of LOADING than the 100"},
        {"53 distributed-load points", "LOADING\n1\n1 1 100.0 0.0 0.0 1\n53\n" + Numbered_Lines(53, "1.0 1.0"), {},
         "the distributed lateral load of LOADING than the 52"},
        {"101 axial thrusts", "AXIAL THRUST LOADS\n101\n" + Numbered_Lines(101, "10.0"), {},
         "the axial thrusts of AXIAL THRUST LOADS than the 100"},
        {"53 tip-shear points", "TIP SHEAR\n53\n" + Numbered_Lines(53, "0.0 0.0"), {},
         "the tip-shear curve of TIP SHEAR than the 52"},
        {"81 modifier points", "GROUPEFF\n81\n" + Numbered_Lines(81, "0.0 1.0 1.0"), {},
         "the p-y modifier profile of GROUPEFF than the 80"},
        {"101 printed p-y depths", "DEPTHS OF PRINTED P-Y CURVES\n101\n" + Numbered_Lines(101, "1.0"),
         {{15, "PrintPYCurves YES"}}, "the printed p-y depths than the 100"},
        {"101 listed pushover deflections", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n101\n",
         {{17, "ComputePushover YES"}}, "the pushover deflections than the 100"},
        {"101 generated pushover deflections", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n101\n",
         {{17, "ComputePushover YES"}}, "the pushover deflections than the 100"},
    };
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(Input_With(c.what, c.options, c.body));
        EXPECT_EQ(r.status, 182) << c.what;
        bool named = false;
        for (const std::string& l : r.report_lines())
            if (l.find(c.table) != std::string::npos) named = true;
        EXPECT_TRUE(named) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Line(r.message_lines(), "**** Input Data Error No. 82 ****")) << c.what;
    }
    // The last case, refused before anything was stored: the counts at load.
    EXPECT_EQ(PileHeadLoadCases.i_Number_of_Load_Cases, 0);
    EXPECT_EQ(SpecialAnalysisControls.i_Pushover_Points, 0);
}

TEST(LoadingSections, CountsAtTheirCapacityAreAccepted) {
    const test::ReadResult r = test::Read_Input_Text(Input_With(
        "capacities: full tables", {},
        "LOADING\n100\n" + Numbered_Lines(100, "1 100.0 0.0 0.0 1") + "52\n" + Numbered_Lines(52, "1.0 1.0") +
            "TIP SHEAR\n52\n" + Numbered_Lines(52, "0.0 0.0") + "GROUPEFF\n80\n" + Numbered_Lines(80, "0.0 1.0 1.0")));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(PileHeadLoadCases.i_Number_of_Load_Cases, 100);
    EXPECT_EQ(PileHeadLoadCases.i_Dist_Load_Points, 52);
    EXPECT_EQ(TipShearCurve.i_Tip_Shear_Points, 52);
    EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 80);
}

}  // namespace
}  // namespace tovak
