// Values outside their physical range: stopped when read (input-data error 84).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The comparison is of whole lines: leading blanks and the closing comma count, and a line that
// merely contains the text does not match.
bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

TEST(ValuesOutOfRange, StoppedWhenReadWithTheQuantityTheValueAndTheLine) {
    struct Case {
        const char* fixture;
        std::string problem;
        std::string quoted;
    };
    // Each expected text is one complete message line. The quoted input starts after ten blanks,
    // and in the second case the whole line is quoted, not just the value at fault.
    const Case cases[] = {
        {"stiffness-matrix-rotation-1e300.dat",
         "Problem:  The maximum pile-head rotation (radians) on line 49 of the input data file is 1e+300,",
         "          1e300"},
        {"soft-clay-epsilon50-1.797e308.dat",
         "Problem:  The strain epsilon-50 on line 39 of the input data file is 1.797e+308,",
         "          0.03 3.0 1.797e308"},
    };
    for (const Case& c : cases) {
        // The engine keeps its state between runs in one process, so the first case must not leak
        // into the second.
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(test::Test_Data(c.fixture));
        // The status is the error number plus 100, here 84 + 100; the report writes the same
        // number padded to five digits.
        EXPECT_EQ(r.status, 184) << c.fixture;
        const auto messages = r.message_lines();
        EXPECT_TRUE(Has_Line(messages, "**** Input Data Error No. 84 ****")) << c.fixture;
        EXPECT_TRUE(Has_Line(messages, c.problem)) << c.fixture;
        EXPECT_TRUE(Has_Line(messages, c.quoted)) << c.fixture;
        EXPECT_TRUE(Has_Line(r.report_lines(), "Tovak ended prematurely due to input error number INP00084"));
    }
}

}  // namespace
}  // namespace tovak
