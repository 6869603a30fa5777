// The pile-head loading table: one row per head-condition type, and the legend.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

// One case of each head-condition type and one of type 6, which gets no row.
TEST_F(LoadingEcho, PileHeadLoadingRowsByTypeAndTheLegend) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    c.i_Number_of_Load_Cases = 6;
    for (int l = 1; l <= 6; ++l) {
        c.i_Load_Type(l) = l;
        c.LoadCondition1(l) = 1000.0 * l;
        c.LoadCondition2(l) = -0.5 * l;
        c.LoadAxialThrust(l) = 250.0 * l;
        c.b_Compute_Length_Study(l) = l == 2;
    }
    Echo_Pile_Head_Loading();
    const Text all = Lines(Report);
    // Built piece by piece: the opening, the first value, the first unit and
    // the second name from column 8 of their write, the second value, the
    // second unit with the blank from column 10 of its write, the thrust.
    const auto Row = [&](int l, const std::string& v, const std::string& first_unit, const std::string& second,
                         const std::string& second_unit, const std::string& study) {
        std::string s = "   " + std::to_string(l) + "     " + std::to_string(l) + "     " + v + " = ";
        s += Real_Number_Field(c.LoadCondition1(l), 12);
        s += Pad(" " + first_unit, 8) + second + " = ";
        s += Real_Number_Field(c.LoadCondition2(l), 12);
        s += Pad(" " + second_unit, 10) + " ";
        s += Real_Number_Field(c.LoadAxialThrust(l), 15);
        s += Blanks(12) + study;
        return s;
    };
    const Text expected = Join(
        Heading(15, "Pile-head Loading and Pile-head Fixity Conditions"),
        {"", "Number of loads specified = 6", "",
         "Load    Load         Condition               Condition            Axial Thrust            Compute",
         Pad(" No.    Type             1                       2                 Force, lbs", 84) +
             "Top y vs. Pile Length",
         "-----   ----   --------------------   -----------------------   ----------------   ---------------------",
         Row(1, "V", "lbs", "M", "in-lbs", " No  "), Row(2, "V", "lbs", "S", "in/in", " Yes "),
         Row(3, "V", "lbs", "R", "in-lbs", " No  "), Row(4, "y", "in", "M", "in-lbs", " No  "),
         Row(5, "y", "in", "S", "in/in", " No  "), "", "V = perpendicular shear force applied to pile head",
         "M = bending moment applied to pile head", "y = lateral deflection relative to pile axis",
         "S = pile slope relative to original pile batter angle", "R = rotational stiffness applie to pile head",
         "Axial thrust is assumed to be acting axially for all pile batter angles."});
    EXPECT_EQ(all, expected);
}

}  // namespace
}  // namespace tovak
