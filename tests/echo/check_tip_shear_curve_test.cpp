// The tip-shear curve: its table and error 50.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/run_status.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/format.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

// Tests Check_Tip_Shear_Curve, which prints the curve as a table and raises error 50 at the first
// point that breaks its rule. The helper here builds the expected error text for a given point
// number. The first test loads curves into the shared TipShearCurve record, rebuilds the table
// with the report's own formatting functions and compares report, message and status; the second
// covers a curve without points.
Text Tip_Shear_Block(int point) {
    return {"**** Input Data Error No. 50 ****", "",
            "Problem:   The input data for shear resistance at the pile tip appears to be in error at point " +
                std::to_string(point) + ".",
            "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively increase in deflection "
            "and magnitude."};
}

TEST_F(LoadingEcho, TipShearCurveTableAndError50) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<double> y, v;
        // The point named in the message, counted from 1. Displacements 0, 0.5, 0.5 fail at point
        // 3, since a repeat is no increase. At point 1 anything unequal to 0 fails, NaN included,
        // whereas a later NaN passes because comparing it with its neighbours is false.
        int error_point;  // 0: passes
    } cases[] = {
        {"increasing from (0,0)", {0.0, 0.5, 1.0}, {0.0, 10.0, 20.0}, 0},
        {"first shear not 0 passes", {0.0, 0.5}, {5.0, 10.0}, 0},
        {"repeated displacement", {0.0, 0.5, 0.5}, {0.0, 10.0, 20.0}, 3},
        {"first displacement not 0", {0.1, 0.5}, {0.0, 10.0}, 1},
        {"first displacement not a number", {nan, 0.5}, {0.0, 10.0}, 1},
        {"a pair with a value that is not a number passes", {0.0, nan, 0.2}, {0.0, 1.0, 2.0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Case();
        TipShearCurveRecord& t = TipShearCurve;
        t.i_Tip_Shear_Points = static_cast<int>(c.y.size());
        for (std::size_t i = 0; i < c.y.size(); ++i) {
            // The record counts points from 1 and the vectors from 0.
            t.YTipShear(static_cast<int>(i) + 1) = c.y[i];
            t.VTipShear(static_cast<int>(i) + 1) = c.v[i];
        }
        Check_Tip_Shear_Curve();
        const Text report = Lines(Report), messages = Lines(Message);
        Text table = Join(Heading(22, "Shear Resistance Curve at Pile Tip "),
                           {"", "Point     Displacement     Tip Shear Force", Pad(Pad(" No.", 16).append("in"), 36).append("lbs"),
                            "-----     ------------     ---------------"});
        // A row is a 4-wide number, 5 blanks, a 10-wide value, 10 blanks and another 10-wide
        // value; 0.5 prints as 0.500.
        for (std::size_t i = 0; i < c.y.size(); ++i)
            table.push_back(Format_Integer(static_cast<long long>(i) + 1, 4) + Blanks(5) + Format_Fixed(c.y[i], 10, 3) +
                            Blanks(10) + Format_Fixed(c.v[i], 10, 3));
        // Stops here on a short report, since the range built next would otherwise run past its
        // end.
        ASSERT_GE(report.size(), table.size());
        // Only the start is compared, because a failing curve is still printed in full before its
        // error text.
        EXPECT_EQ(Text(report.begin(), report.begin() + static_cast<long>(table.size())), table);
        EXPECT_EQ(RunStatus.i_Error_Status, c.error_point ? 150 : 0);
        EXPECT_EQ(messages, c.error_point ? Tip_Shear_Block(c.error_point) : Text{});
        if (c.error_point) {
            // Searched for inside the report, which holds the table as well; the message must
            // equal the block exactly.
            EXPECT_TRUE(test::Has_Block(report, Tip_Shear_Block(c.error_point)));
        }
    }
}

// No points: nothing is written and a first displacement that an earlier
// call left behind does not stop the run.
TEST_F(LoadingEcho, TipShearCurveWithoutPointsIsNotTested) {
    TipShearCurve.i_Tip_Shear_Points = 0;
    // With a count of one or more, this would be error 50 at point 1.
    TipShearCurve.YTipShear(1) = 0.3;
    Check_Tip_Shear_Curve();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_TRUE(Lines(Report).empty());
    EXPECT_TRUE(Lines(Message).empty());
}

}  // namespace
}  // namespace tovak
