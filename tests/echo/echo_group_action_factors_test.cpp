// The p-y modification factors for group action.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using test::Pad;
using Lines_t = std::vector<std::string>;

// Checks when Echo_Group_Action_Factors writes its table of depths and p and y multipliers, and
// how that table looks. One test takes the global PyModifierProfile record through three states:
// the flag set without points, a point without the flag, and three points with the flag. Just the
// last gives a block, though b_UsePYModifiers is off by then.
class GroupActionFactors : public test::OutputChannelsTest {};

TEST_F(GroupActionFactors, OnlyWhenGroupEffGavePoints) {
    Set_Unit_Labels(kUnitsUS);
    PyModifierProfileRecord& m = PyModifierProfile;
    m.i_Modifier_Points = 0;
    m.b_Points_From_GROUPEFF = true;
    RunOptions.b_UsePYModifiers = true;
    Echo_Group_Action_Factors();
    EXPECT_TRUE(Lines(Report).empty());

    // The option's preset point of zeros alone is no factor of the file.
    m.i_Modifier_Points = 1;
    // The option is still on from the first case, so it is the cleared flag alone that keeps this
    // point out of the report.
    m.XModifierDepth(1) = m.PMultiplier(1) = m.YMultiplier(1) = 0.0;
    m.b_Points_From_GROUPEFF = false;
    Echo_Group_Action_Factors();
    EXPECT_TRUE(Lines(Report).empty());

    // The units are set again after the fresh start, since the expected table heads its depths
    // with ft.
    Fresh_Case();
    Set_Unit_Labels(kUnitsUS);
    // Written with the option off too.
    RunOptions.b_UsePYModifiers = false;
    m.b_Points_From_GROUPEFF = true;
    m.i_Modifier_Points = 3;
    const double rows[3][3] = {{0.0, 0.8, 1.0}, {10.0, 0.65, 1.25}, {100.5, 1.0, 1.0}};
    // The rows count from 0 and the record from 1: point 2 takes rows[1] and shows 10.000, 0.6500
    // and 1.2500.
    for (int i = 1; i <= 3; ++i) {
        m.XModifierDepth(i) = rows[i - 1][0];
        m.PMultiplier(i) = rows[i - 1][1];
        m.YMultiplier(i) = rows[i - 1][2];
    }
    Echo_Group_Action_Factors();
    const Lines_t expected = {"",
                              "",
                              "",
                              test::Rule(),
                              Pad("", 20).append("p-y Modification Factors for Group Action"),
                              test::Rule(),
                              "",
                              "Distribution of p-y modifiers with depth defined using 3 points",
                              "",
                              "Point      Depth X         p-mult         y-mult",
                              " No.          ft",
                              "-----     ----------     ----------     ----------",
                              "  1            0.000         0.8000         1.0000",
                              "  2           10.000         0.6500         1.2500",
                              "  3          100.500         1.0000         1.0000"};
    EXPECT_EQ(Lines(Report), expected);
}

}  // namespace
}  // namespace tovak
