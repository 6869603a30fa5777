// The axial thrust list built at END: distinct thrusts, ascending, kips for
// US customary input, and the cases in which it is not built.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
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

TEST(AxialThrustLists, DistinctAscendingThrustsOfTheLoadCases) {
    struct Case {
        const char* what;
        std::map<int, std::string> options;
        std::string body;
        std::vector<double> list;
    };
    const Case cases[] = {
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
         {},
         Loading({"7000", "9000"}) + "AXIAL THRUST LOADS\n0\n",
         {7.0}},
        {"LOADING after AXIAL THRUST LOADS decides", {}, "AXIAL THRUST LOADS\n1\n1 5000\n" + Loading({"2000"}), {2.0}},
    };
    for (const Case& c : cases) {
        PileSectionTable.i_Number_of_Sections = 1;
        AxialThrustList.AxialThrust.fill(-1.0);
        const test::ReadResult r = test::Read_Input_Text(Input_With(c.what, c.options, c.body));
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
        EXPECT_EQ(Thrusts(), c.list) << c.what;
        for (int k = AxialThrustList.i_Number_of_Thrusts + 1; k <= kMaxThrusts; ++k)
            ASSERT_EQ(AxialThrustList.AxialThrust(k), 0.0) << c.what << " entry " << k;
    }
}

TEST(AxialThrustLists, NotBuiltWithInteractionLrfdOrWithoutSections) {
    struct Case {
        const char* what;
        int sections;
        std::map<int, std::string> options;
    };
    const Case cases[] = {
        {"interaction computed", 1, {{16, "ComputeInteraction YES\nCode AASHTO"}}},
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

TEST(AxialThrustLists, CountLeftAboveTheListCapacityIsRefused) {
    // Only a special analysis of an earlier run can leave such a count; the
    // builder refuses it instead of writing past the list.
    PileSectionTable.i_Number_of_Sections = 1;
    PileHeadLoadCases.i_Number_of_Load_Cases = 150;
    const test::RunResult r = test::Run_Input(Input_With("thrust list: stale case count", {}, ""));
    EXPECT_EQ(r.status, 182);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), "**** Input Data Error No. 82 ****"));
}

}  // namespace
}  // namespace tovak
