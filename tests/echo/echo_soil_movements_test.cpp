// The echo of the soil-movement profile: two points and more, none for one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_movement_profile.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

TEST_F(LoadingEcho, SoilMovementProfileOfTwoPointsAndNoneOfOne) {
    // The echo describes the profile only when the run applies it.
    RunOptions.b_UseSoilMovement = true;
    SoilMovementProfileRecord& s = SoilMovementProfile;
    // The first call, with one point, must write nothing. Report is not cleared before the second
    // call, so any line from the first would show up in the comparison at the end.
    s.i_Soil_Movement_Points = 1;
    s.XSoilMovementDepth(1) = 0.0;
    s.SoilMovement(1) = 1.5;
    Echo_Lateral_Soil_Movements();
    // Point 1 keeps its values from above; only the second point is added.
    s.i_Soil_Movement_Points = 2;
    s.XSoilMovementDepth(2) = 12.25;
    s.SoilMovement(2) = -0.125;
    Echo_Lateral_Soil_Movements();
    // Each number is right-aligned in 15 characters: 8 blanks before the 7 of 0.00000, 7 before
    // the 8 of 12.25000 or -0.12500.
    const Text expected = Join(Heading(29, "Lateral Soil Movements"),
                                {"", "Profile of soil movement with depth defined using 2 points", "",
                                 "Point       Depth X     Soil Movement", Pad(Pad(" No.", 16).append("ft"), 31).append("in"),
                                 "-----     ----------    -------------",
                                 std::string("  1").append(Blanks(2)).append(Blanks(8)).append("0.00000").append(Blanks(8)).append("1.50000"),
                                 std::string("  2").append(Blanks(2)).append(Blanks(7)).append("12.25000").append(Blanks(7)).append("-0.12500")});
    // Comparing the whole report, not a part of it, is what proves the one-point call silent.
    EXPECT_EQ(Lines(Report), expected);
}

}  // namespace
}  // namespace tovak
