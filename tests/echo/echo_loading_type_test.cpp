// The loading type: static, cyclic, and error 28 on cycles outside 2 .. 5000.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

TEST_F(LoadingEcho, StaticLoading) {
    RunOptions.b_CyclicLoading = false;
    Echo_Loading_Type();
    EXPECT_EQ(Lines(Report),
              Join(Heading(33, "Loading Type"),
                   {"", "Static loading criteria were used when computing p-y curves for all analyses."}));
}

// The bounds 2 and 5000 pass; outside them error 28 shows the whole cycles.
TEST_F(LoadingEcho, CyclesOutsideTwoToFiveThousandStopWithError28) {
    // The limits apply to the real number, while the text shows only its whole part: 5000.5 stops
    // the run but is printed as 5000, and 1.5 is printed as 1.
    const struct {
        double cycles;
        const char* printed;
        bool stops;
    } cases[] = {{2.0, "2", false}, {5000.0, "5000", false}, {1.5, "1", true}, {5000.5, "5000", true}, {0.0, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        // Comes before the options are set, so that each case starts afresh and then gets its own
        // loading type and cycles.
        Fresh_Case();
        RunOptions.b_CyclicLoading = true;
        RunOptions.NumberOfCycles = c.cycles;
        // The two empty lines at the top are part of the block, since the message lines must equal
        // it exactly.
        const Text block = {"",
                             "",
                             "**** Input Data Error No. 28 ****",
                             "",
                             "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                             "are outside the valid range of 2 to 5,000.",
                             "",
                             "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000",
                             "or specify static loading.",
                             std::string("Number of cycles of loading = ") + c.printed};
        Echo_Loading_Type();
        const Text report = Lines(Report), messages = Lines(Message);
        // A search, not a full comparison: on a stop the report goes on after this heading with
        // the error block.
        EXPECT_TRUE(test::Has_Block(
            report, Join(Heading(34, "Loading Type"),
                         {"", "Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                          std::string("Number of cycles of loading = ") + c.printed})));
        // Error 28 is reported as status 128, that is 100 plus the error number.
        EXPECT_EQ(RunStatus.i_Error_Status, c.stops ? 128 : 0);
        EXPECT_EQ(messages, c.stops ? block : Text{});
        // Equality with c.stops also fails a valid case that prints the error.
        EXPECT_EQ(test::Has_Block(report, block), c.stops);
        EXPECT_EQ(test::Has_Line(report, "Tovak ended prematurely due to input error number INP00028"), c.stops);
    }
}

}  // namespace
}  // namespace tovak
