// GROUPEFF depths that decrease stop the run at reading with input-data error
// 90, naming the points, their depths and the line; increasing and equal
// depths run. A profile entered deepest first would otherwise leave every
// depth outside it and apply multipliers of 1.0 in silence.
#include <string>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak {
namespace {

TEST(GroupEffectFactors, DepthsThatDecreaseStopWithError90) {
    const std::string repro = test::Repro_File("pmult-depths-decreasing-silent", "in.dat");
    const std::string entered = "2\n1 70.0 0.8 1.0\n2 0.0 0.8 1.0\n";
    const struct {
        const char* what;
        std::string points;
        int status;
    } cases[] = {
        {"deepest first", entered, 190},
        {"a later point above an earlier one", "3\n1 0.0 0.8 1.0\n2 30.0 0.7 1.0\n3 29.5 0.6 1.0\n", 190},
        {"increasing", "2\n1 0.0 0.8 1.0\n2 70.0 0.8 1.0\n", 0},
        {"equal depths step the multipliers", "4\n1 0.0 0.8 1.0\n2 20.0 0.8 1.0\n3 20.0 0.5 1.0\n4 70.0 0.5 1.0\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::RunResult r = test::Run_Input(test::Replaced(repro, entered, c.points));
        EXPECT_EQ(r.status, c.status);
        const bool refused = test::Contains(r.report, "**** Input Data Error No. 90 ****");
        EXPECT_EQ(refused, c.status == 190);
        EXPECT_EQ(test::Contains(r.messages, "**** Input Data Error No. 90 ****"), refused);
    }
    const test::RunResult r = test::Run_Input(repro);
    EXPECT_TRUE(test::Contains(r.report,
                               "**** Input Data Error No. 90 ****\n\n"
                               "Problem:  Point 2 of the p-y multipliers lies at 0 ft, above point 1 at 70 ft\n"
                               "          (line 50 of the input data file): the depths must not decrease.\n"
                               "Solution: Enter the points from the shallowest to the deepest; two points at\n"
                               "          the same depth step the multipliers there.\n"))
        << r.report;
    EXPECT_TRUE(test::Contains(r.report, "Tovak ended prematurely due to input error number INP00090"));
}

}  // namespace
}  // namespace tovak
