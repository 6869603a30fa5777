// The axial thrust list built at END: distinct thrusts, ascending, kips for
// US customary input, and the cases in which it is not built.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "run/harness_reset.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Input_With;

std::vector<double> Thrusts() {
    std::vector<double> t;
    for (int k = 1; k <= AxialThrustList.i_Number_of_Thrusts; ++k) t.push_back(AxialThrustList.AxialThrust(k));
    return t;
}

std::string Loading(const std::vector<std::string>& thrusts) {
    std::string s = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
    for (std::size_t k = 0; k < thrusts.size(); ++k)
        s += std::to_string(k + 1) + " 1 1000.0 0.0 " + thrusts[k] + " 1\n";
    return s + "0\n";
}

// 0, 0.5 (the pushover's) and 2 to 99 kips: a hundred thrusts of 0, the
// pushover's 0.5 and the hundred trials' 0 to 99, without the trial at 1.
std::vector<double> Hundred_Kept() {
    std::vector<double> t{0.0, 0.5};
    for (int k = 2; k <= 99; ++k) t.push_back(k);
    return t;
}

// An input made of `options` and `body`, and the thrust list it builds.
struct ThrustListCase {
    const char* what;
    std::map<int, std::string> options;
    std::string body;
    std::vector<double> list;
};

// Reads the case's input with one section and the list filled with -1, and
// checks the list it builds and the zeros in every entry past it.
void Check_Thrust_List(const ThrustListCase& c) {
    PileSectionTable.i_Number_of_Sections = 1;
    AxialThrustList.AxialThrust.fill(-1.0);
    const test::ReadResult r = test::Read_Input_Text(Input_With(c.what, c.options, c.body));
    ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
    EXPECT_EQ(Thrusts(), c.list) << c.what;
    for (int k = AxialThrustList.i_Number_of_Thrusts + 1; k <= kMaxThrusts; ++k)
        ASSERT_EQ(AxialThrustList.AxialThrust(k), 0.0) << c.what << " entry " << k;
}

TEST(AxialThrustLists, DistinctAscendingThrustsOfTheLoadCases) {
    const ThrustListCase cases[] = {
        {"US pounds become kips", {}, Loading({"100000", "0", "100000", "50000"}), {0.0, 50.0, 100.0}},
        {"SI values differing at all are both kept",
         {{1, "Units SI"}, {11, "Tol 2.54E-7"}},
         Loading({"250", "250.0000001"}),
         {250.0, 250.0000001}},
        {"general units as entered", {{1, "Units GENERAL"}}, Loading({"-5", "12.5", "-5"}), {-5.0, 12.5}},
        {"one case gives one thrust, also 0", {}, Loading({"0"}), {0.0}},
        {"from AXIAL THRUST LOADS, the later section",
         {{7, "ComputeEIOnly YES"}},
         Loading({"1000"}) + "AXIAL THRUST LOADS\n3\n1 300000\n2 100000\n3 200000\n",
         {100.0, 200.0, 300.0}},
        {"AXIAL THRUST LOADS with a count of 0: one thrust, the kept first value",
         {{7, "ComputeEIOnly YES"}},
         Loading({"7000", "9000"}) + "AXIAL THRUST LOADS\n0\n",
         {7.0}},
        {"LOADING after AXIAL THRUST LOADS decides", {}, "AXIAL THRUST LOADS\n1\n1 5000\n" + Loading({"2000"}), {2.0}},
        {"the interaction option builds it as without it",
         {{16, "ComputeInteraction YES\nCode AASHTO"}},
         Loading({"5000", "1000"}),
         {1.0, 5.0}},
        {"the interaction option takes AXIAL THRUST LOADS of an EI-only run",
         {{7, "ComputeEIOnly YES"}, {16, "ComputeInteraction YES\nCode ACI318"}},
         "AXIAL THRUST LOADS\n2\n1 8000\n2 4000\n",
         {4.0, 8.0}},
    };
    for (const ThrustListCase& c : cases) Check_Thrust_List(c);
}

// A lateral run without load cases takes the thrusts of the modes it
// computes: the pushover's and the stiffness matrix's (the axial load of load
// case 1's slot, 0 without a case), each solving all its steps at one
// thrust, and every buckling trial's, (k - 1) max / (N - 1) at the maximum
// as entered. Load cases keep their own list, whatever the modes' thrusts.
// With more than the list holds, the trials' thrusts bracketed most closely
// by their neighbours leave it, never a mode's own nor the ends.
TEST(AxialThrustLists, WithoutLoadCasesTheThrustsOfTheModesAndTheBucklingTrials) {
    const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n1\n0\n6\n3.0\n0.1\n";
    const std::string matrix = "FOUNDATION STIFFNESS\n2\n3\n1\n2.0\n0.01\n";
    const std::string buckling = "PILE BUCKLING ANALYSIS DATA\n0\n5\n1000.0\n0.0\n0.0\n0.0\n400000.0\n";
    const ThrustListCase cases[] = {
        {"pushover, US pounds become kips", {{17, "ComputePushover YES"}}, pushover + "200000.0\n", {200.0}},
        {"pushover, SI kN as entered", {{1, "Units SI"}, {11, "Tol 2.54E-7"}, {17, "ComputePushover YES"}},
         pushover + "889.6443\n", {889.6443}},
        {"stiffness matrix", {{3, "ComputeKmatrix YES"}}, matrix, {0.0}},
        {"both, ascending", {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}}, matrix + pushover + "50000.0\n",
         {0.0, 50.0}},
        {"both at the same thrust", {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}},
         matrix + pushover + "0.0\n", {0.0}},
        {"a pushover under load cases: the cases' thrusts", {{17, "ComputePushover YES"}},
         Loading({"0", "100000"}) + pushover + "200000.0\n", {0.0, 100.0}},
        {"buckling trials, rising evenly to the maximum", {{18, "ComputePileBuckling YES"}}, buckling,
         {0.0, 100.0, 200.0, 300.0, 400.0}},
        {"buckling trials with the pushover and the matrix",
         {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}},
         matrix + pushover + "150000.0\n" + buckling, {0.0, 100.0, 150.0, 200.0, 300.0, 400.0}},
        {"a single buckling trial: at zero thrust", {{18, "ComputePileBuckling YES"}},
         test::Replaced(buckling, "\n5\n", "\n1\n"), {0.0}},
        {"buckling under load cases: the cases' thrusts", {{18, "ComputePileBuckling YES"}},
         Loading({"50000"}) + buckling, {50.0}},
        {"100 trials and the pushover between the first two: the trial beside it leaves",
         {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}},
         matrix + pushover + "500.0\n" + "PILE BUCKLING ANALYSIS DATA\n0\n100\n1000.0\n0.0\n0.0\n0.0\n99000.0\n",
         Hundred_Kept()},
    };
    for (const ThrustListCase& c : cases) {
        Reset_Engine_State();
        Check_Thrust_List(c);
    }
}

// The buckling trials the reader admits, with the two modes' thrusts, are
// the most the list is built from: at the reader's bound the list is full
// and keeps both modes and the ends, one trial more is input-data error 82.
TEST(AxialThrustLists, AtTheReadersBoundOfBucklingTrialsTheListKeepsBothModes) {
    const auto Input = [](int trials) {
        return Input_With("buckling trials at the bound",
                          {{3, "ComputeKmatrix YES"}, {17, "ComputePushover YES"}, {18, "ComputePileBuckling YES"}},
                          "FOUNDATION STIFFNESS\n2\n3\n1\n2.0\n0.01\n"
                          "PILE PUSHOVER ANALYSIS DATA\n1\n0\n6\n3.0\n0.1\n1500.0\n"
                          "PILE BUCKLING ANALYSIS DATA\n0\n" +
                              std::to_string(trials) + "\n1000.0\n0.0\n0.0\n0.0\n" +
                              std::to_string(1000 * (trials - 1)) + ".0\n");
    };
    Reset_Engine_State();
    PileSectionTable.i_Number_of_Sections = 1;
    const test::ReadResult at = test::Read_Input_Text(Input(kMaxBucklingLoads));
    ASSERT_EQ(at.status, 0) << at.report;
    const std::vector<double> list = Thrusts();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kMaxThrusts));
    EXPECT_EQ(list.front(), 0.0);  // the stiffness matrix's and the first trial's
    EXPECT_EQ(list.back(), kMaxBucklingLoads - 1.0);
    EXPECT_NE(std::find(list.begin(), list.end(), 1.5), list.end()) << "the pushover's thrust";
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));

    Reset_Engine_State();
    const test::RunResult over = test::Run_Input(Input(kMaxBucklingLoads + 1));
    EXPECT_EQ(over.status, 182);
    EXPECT_TRUE(test::Contains(over.report, "more entries for the buckling trial loads than the " +
                                                std::to_string(kMaxBucklingLoads) + " it can hold"))
        << over.report;
}

TEST(AxialThrustLists, NotBuiltInLrfdRunsOrWithoutSections) {
    struct Case {
        const char* what;
        int sections;
        std::map<int, std::string> options;
    };
    const Case cases[] = {
        {"LRFD run", 1, {{2, "UseLRFD YES"}}},
        {"no sections", 0, {}},
    };
    for (const Case& c : cases) {
        PileSectionTable.i_Number_of_Sections = c.sections;
        AxialThrustList.i_Number_of_Thrusts = 2;
        AxialThrustList.AxialThrust(1) = 11.0;
        AxialThrustList.AxialThrust(2) = 22.0;
        const test::ReadResult r = test::Read_Input_Text(Input_With(c.what, c.options, Loading({"5000"})));
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
        EXPECT_EQ(Thrusts(), (std::vector<double>{11.0, 22.0})) << c.what;
    }
}

// The files of a whole run with up to three moment-versus-EI files, the
// report and run messages without their clock lines.
struct RunFiles {
    int status = 0;
    std::string report, plot, messages;
    std::vector<std::string> mei;  // the texts of the files written, in name order
};

RunFiles Run_With_MEI(const std::string& input) {
    Reset_Engine_State();
    std::vector<std::string> mei;
    const test::RunResult r = test::Run_Input_With_MEI_Files(input, 3, mei);
    return RunFiles{r.status, test::Without_Clock(r.report), r.plot, test::Without_Clock(r.messages), mei};
}

// "ComputeInteraction YES" computes no interaction diagram and leaves the
// thrusts as they are without it (an empty list would stop a lateral run of
// a computed section with a top deflection that is not a number, and leave a
// bending-stiffness-only run without moment-curvature results at status 0).
// Every file is the one the run writes without the option, but for the
// heading line that says where the thrusts came from.
TEST(AxialThrustLists, TheInteractionOptionChangesNothingButTheHeadingLine) {
    const std::string lateral = test::Test_Data("repro/interaction-option-lateral-run-nan/in.dat");
    const std::string ei_only = test::Test_Data("repro/interaction-option-ei-only-no-thrusts/in.dat");
    const std::string heading_with = "Axial thrust force values were determined from input values";
    const std::string heading_without = "Axial thrust force values were determined from pile-head loading conditions";
    const struct {
        const char* what;
        std::string input;
        std::string option;  // the option's lines as the file gives them
    } cases[] = {
        {"lateral run, thrusts of the load cases", lateral, "ComputeInteraction YES\nInteractionCode ACI318\n"},
        {"lateral run, the load cases' thrusts given by AXIAL THRUST LOADS",
         test::Replaced(lateral, "0\nEND", "0\nAXIAL THRUST LOADS\n2\n1 10000.0\n2 50000.0\nEND"),
         "ComputeInteraction YES\nInteractionCode ACI318\n"},
        {"bending stiffness only, thrusts of AXIAL THRUST LOADS", ei_only, "ComputeInteraction YES\nCode ACI318\n"},
    };
    for (const auto& c : cases) {
        const RunFiles without = Run_With_MEI(test::Replaced(c.input, c.option, "ComputeInteraction NO\n"));
        const RunFiles with = Run_With_MEI(c.input);
        ASSERT_EQ(without.status, 0) << c.what << "\n" << without.report;
        EXPECT_EQ(with.status, 0) << c.what << "\n" << with.report;
        EXPECT_TRUE(test::Contains(with.report, heading_with)) << c.what;
        EXPECT_EQ(test::Replaced(with.report, heading_with, heading_without), without.report) << c.what;
        EXPECT_EQ(with.messages, without.messages) << c.what;
        EXPECT_EQ(with.plot, without.plot) << c.what;
        EXPECT_EQ(with.mei, without.mei) << c.what;
        EXPECT_EQ(with.mei.size(), 2u) << c.what << ": a file for each of the two thrusts";
        for (const std::string& text : with.mei) EXPECT_FALSE(text.empty()) << c.what;
    }
    const RunFiles ei = Run_With_MEI(ei_only);
    EXPECT_TRUE(test::Contains(ei.report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
}

// A count the records hold before a call is none of the call's: the call
// starts from the records at load, and its own file gives its thrusts.
TEST(AxialThrustLists, ACountLeftInTheRecordsIsNotTheCalls) {
    Reset_Engine_State();
    const test::RunResult fresh = test::Run_Input(Input_With("thrust list: stale case count", {}, ""));
    PileSectionTable.i_Number_of_Sections = 1;
    PileHeadLoadCases.i_Number_of_Load_Cases = 150;
    const test::RunResult later = test::Run_Input(Input_With("thrust list: stale case count", {}, ""));
    test::Expect_Same_Files(fresh, later, "a case count of 150 left in the records");
}

}  // namespace
}  // namespace tovak
