// The echo of the distributed lateral load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/pile_head_load_cases.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

// Calls Echo_Distributed_Lateral_Loading twice into the same report, first with no points and then
// with two. The expected text holds a single block, so the call without points must write nothing,
// not even a heading.
TEST_F(LoadingEcho, DistributedLoadOfTwoPointsAndNoneWithoutPoints) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    c.i_Dist_Load_Points = 0;
    Echo_Distributed_Lateral_Loading();
    c.i_Dist_Load_Points = 2;
    // Points are indexed from 1, and the index is printed as the point number. Depths and
    // intensities get three decimals and the sign is kept, so -2.25 shows as -2.250 at depth
    // 120.000.
    c.XDistLoadDepth(1) = 0.0;
    c.DistLoadIntensity(1) = 10.5;
    c.XDistLoadDepth(2) = 120.0;
    c.DistLoadIntensity(2) = -2.25;
    Echo_Distributed_Lateral_Loading();
    const Text expected = Join(Heading(27, "Distributed Lateral Loading"),
                                {"", "Distributed lateral load intensity defined using 2 points", "",
                                 "Point           Depth X            Dist. Load", Pad(Pad(" No.", 20).append("in"), 38).append("lbs/in"),
                                 "-----          ----------          ----------",
                                 std::string("  1").append(Blanks(15)).append("0.000").append(Blanks(14)).append("10.500"),
                                 std::string("  2").append(Blanks(13)).append("120.000").append(Blanks(14)).append("-2.250")});
    EXPECT_EQ(Lines(Report), expected);
}

}  // namespace
}  // namespace tovak
