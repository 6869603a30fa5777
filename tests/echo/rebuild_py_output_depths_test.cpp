// The printed p-y depths: the list rebuilt between the ground surface and the
// tip, errors 30 and 29.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/loading_echo.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::Blanks;
using test::Heading;
using test::Join;
using test::LoadingEcho;
using test::Pad;
using test::Text;

// Checks how Rebuild_PY_Output_Depths filters the depths in the global PyOutputDepths and what it
// prints about them. A test stores the depths with List, calls the function, then compares the
// error status, the print switch, the entries kept and the lines written. The expected table comes
// from Depth_Table, whose texts hold only for the ground surface of 2.0 set in SetUp. The error
// cases move the ground surface themselves and expect no table.
class PrintedDepths : public LoadingEcho {
protected:
    void SetUp() override {
        // The base runs first: it prepares the output channels and sets the US labels, which the
        // ft and in of the expected texts depend on.
        LoadingEcho::SetUp();
        PileNodes.XGroundSurface = 2.0;
        PileNodes.XPileLength = 40.0;
        RunOptions.i_PrintPYCurves = 1;
    }
    // Entries count from 1, so depths[0] becomes entry 1. The y-value counts are reset to 0 here,
    // so a test that wants y-values has to set them after this call.
    static void List(const std::vector<double>& depths) {
        PyOutputDepthsRecord& p = PyOutputDepths;
        p.i_Number_of_PY_Depths = static_cast<int>(depths.size());
        for (std::size_t l = 0; l < depths.size(); ++l) {
            const int k = static_cast<int>(l) + 1;
            p.XPYOutputDepth(k) = depths[l];
            p.i_User_Y_Points(k) = 0;
            // A different mark for each entry (10, 20, 30) tells later which input entry a moved
            // one came from.
            p.i_PY_Depth_Reserved(k) = 10 * k;
        }
    }
    static Text Depth_Table(const std::vector<double>& kept) {
        Text t = Join(Heading(19, "Specified Depths for Output of p-y Curves"),
                       {"",
                        "Lateral load-transfer (p-y) curves are computed and output at " + std::to_string(kept.size()) +
                            " depths.",
                        "(Note that these curves are independent from the curves used at nodal point depths)", "", "",
                        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                        Pad(Pad(" No.", 22).append("ft"), 49).append("ft"),
                        "-----      ---------------------      --------------------------"});
        // Rows are numbered by their place among the kept depths. The last column is measured from
        // the ground surface, 2.0 below the pile head, so a depth of 5.0 prints as 5.000 and
        // 3.000.
        for (std::size_t k = 0; k < kept.size(); ++k)
            t.push_back(Format_Integer(static_cast<long long>(k) + 1, 3) + Format_Fixed(kept[k], 22, 3) +
                        Format_Fixed(kept[k] - 2.0, 27, 3));
        t.push_back("");
        t.push_back("Depth of ground surface below top of pile =       2.00 ft");
        return t;
    }
};

TEST_F(PrintedDepths, DepthsBetweenGroundSurfaceAndTipStay) {
    // Both limits count as inside: 2.0 is the ground surface itself and 40.0 the tip.
    List({2.0, 5.0, 10.0, 40.0});
    Rebuild_PY_Output_Depths();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(RunOptions.i_PrintPYCurves, 1);
    EXPECT_EQ(PyOutputDepths.i_Number_of_PY_Depths, 4);
    EXPECT_EQ(Lines(Report), Depth_Table({2.0, 5.0, 10.0, 40.0}));
}

// A depth that is not a number is dropped; the later entries move down one
// place with their deflection values and counts.
TEST_F(PrintedDepths, DepthThatIsNotANumberIsDroppedAndTheRestMoveDown) {
    // Ordered comparisons with NaN are false, so this entry is neither below the tip nor above the
    // ground surface; it has to go without raising an error.
    List({5.0, std::numeric_limits<double>::quiet_NaN(), 10.0});
    PyOutputDepths.i_User_Y_Points(3) = 2;
    // The first index is the y point, the second the depth entry.
    PyOutputDepths.UserYAtPYDepth(1, 3) = 0.25;
    PyOutputDepths.UserYAtPYDepth(2, 3) = 1.5;
    Rebuild_PY_Output_Depths();
    const PyOutputDepthsRecord& p = PyOutputDepths;
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    ASSERT_EQ(p.i_Number_of_PY_Depths, 2);
    EXPECT_EQ(p.XPYOutputDepth(2), 10.0);
    EXPECT_EQ(p.i_User_Y_Points(2), 2);
    // 30 is the mark List gave to entry 3, so this field has moved together with its depth.
    EXPECT_EQ(p.i_PY_Depth_Reserved(2), 30);
    EXPECT_EQ(p.UserYAtPYDepth(1, 2), 0.25);
    EXPECT_EQ(p.UserYAtPYDepth(2, 2), 1.5);
    // The block names the curve by its new number 2, not by its input place 3. The other kept
    // depth has no y-values and gets no block.
    const Text user = {"User-specified y-values for p-y curve 2 at   10.000 ft",
                        "",
                        "Point          y-value    ",
                        " No.              in",
                        "-----     ----------------",
                        std::string("  1").append(Blanks(7)) + Real_Number_Field(0.25, 12),
                        std::string("  2").append(Blanks(7)) + Real_Number_Field(1.5, 12),
                        ""};
    EXPECT_EQ(Lines(Report), Join(Depth_Table({5.0, 10.0}), user));
}

TEST_F(PrintedDepths, EmptyListSwitchesPrintingOff) {
    List({});
    Rebuild_PY_Output_Depths();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(RunOptions.i_PrintPYCurves, 0);
    // The table is still written, with "0 depths." and no rows.
    EXPECT_EQ(Lines(Report), Depth_Table({}));
}

// Error 30 below the tip (tested first), error 29 above the ground surface
// or negative; the list holds what was kept before the stop.
TEST_F(PrintedDepths, DepthsOutsideThePileStop) {
    // Point 2 is the place in the input list, counted from 1.
    const Text e30 = {"**** Input Data Error No. 30 ****", "",
                       "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                       "Solution:  Specify printing depths only for depths above the pile tip.", "",
                       "Input Point 2 at   45.00 ft was not printed because it is below the pile tip."};
    const Text e29 = {"**** Input Data Error No. 29 ****", "",
                       "Problem:  A depth above the ground surface was specified for the printing",
                       "of a p-y curve.", "", "Solution:  Specify a depth between the ground surface and pile tip.",
                       ""};
    // The first depth is good in each case, so one entry is kept. In the first two cases the third
    // depth would raise the other error, which shows that the first error ends the loop. The
    // status is 100 plus the error number.
    const struct {
        const char* name;
        std::vector<double> depths;
        // With the ground surface at -1.0 the depth -0.5 lies below it, so only its sign makes it
        // error 29.
        double ground;
        int status;
        const Text* block;
    } cases[] = {
        {"below the tip", {5.0, 45.0, 1.0}, 2.0, 130, &e30},
        {"above the ground surface", {5.0, 1.0, 45.0}, 2.0, 129, &e29},
        {"negative, ground surface above the pile head", {5.0, -0.5}, -1.0, 129, &e29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share global records and channels, so each starts afresh and then sets its own
        // ground surface and list.
        Fresh_Case();
        PileNodes.XGroundSurface = c.ground;
        List(c.depths);
        Rebuild_PY_Output_Depths();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        EXPECT_EQ(PyOutputDepths.i_Number_of_PY_Depths, 1);
        EXPECT_EQ(RunOptions.i_PrintPYCurves, 1);
        // Message has to hold the block and nothing else, while Report may have other lines around
        // it.
        EXPECT_EQ(Lines(Message), *c.block);
        const Text report = Lines(Report);
        EXPECT_TRUE(test::Has_Block(report, *c.block));
        // The stop comes before the table, so its column heading must be absent.
        EXPECT_FALSE(test::Has_Line(report, "Depth      Depth Below Pile Head      Depth Below Ground Surface"));
    }
}

}  // namespace
}  // namespace tovak
