// Pile-head stiffness steps whose head movement is zero to round-off: a
// fixed head of load case 1 leaves a head slope of some 1e-19 rad, a residue
// of its deflection, which the steps of method 1 once took as their maximum
// rotation and divided by (stiffnesses from round-off, status 0). Such a
// movement counts as none: run-time error 53, as for a maximum of zero.
#include <string>

#include <gtest/gtest.h>

#include "analysis/mode_run.h"
#include "engine/model/records.h"

namespace tovak {
namespace {

test::ModeRun Method_1_Run(const std::string& case_1) {
    test::ModeRun m;
    m.run.loads = case_1;
    m.options = "ComputeKmatrix";
    m.sections = "FOUNDATION STIFFNESS\n1\n2\n1\n";
    return m;
}

TEST(HeadAtRest, FixedHeadOfCase1GivesNoRotationSteps) {
    Reset_All_Records();
    const test::RunResult r = Method_1_Run("1 2 10000.0 0.0 0.0 0\n").Run();
    EXPECT_EQ(r.status, 253) << r.report;
    EXPECT_TRUE(test::Has_Line(r.report_lines(),
                               "Problem:  The pile-head rotation of pile-head stiffness case 3 is zero, so its"));
    EXPECT_TRUE(test::Plot_Records(r, "Line 15:").empty());
}

// A free head of case 1 moves and rotates: the steps run as before.
TEST(HeadAtRest, FreeHeadOfCase1RunsItsSteps) {
    Reset_All_Records();
    const test::RunResult r = Method_1_Run("1 1 10000.0 0.0 0.0 0\n").Run();
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(test::Plot_Records(r, "Line 15:").size(), 2u);
}

}  // namespace
}  // namespace tovak
