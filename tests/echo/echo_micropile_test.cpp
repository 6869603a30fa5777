// A micropile section (input type 14) carries its length alone: the echo of
// the pile stops the run with the micropile's run-time error 55, in a
// lateral and a bending-stiffness-only run alike, after the section's own
// block and before the zero diameter it leaves would be reported as error 27.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;
using test::RunResult;

const std::string kPipe = "SECTIONS\n1\n1\n4\n60.0\n24.0\n0.5\n36000.0\n29000000.0\n";

// A free-head pipe pile in soft clay under three load cases, with
// `sections` in place of its SECTIONS.
std::string Pile(const std::string& sections, bool ei_only) {
    std::string text = Replaced(test::Repro_File("option-off-leaves-its-section-error99", "in.dat"),
                                "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 20.0\n", "");
    text = Replaced(text, kPipe, sections);
    return ei_only ? Replaced(text, "ComputeEIOnly NO", "ComputeEIOnly YES") : text;
}

std::vector<std::string> Micropile_Block(int section) {
    return {"**** Runtime Error No. 55 ****",
            "",
            "Problem:  Pile section " + std::to_string(section) +
                " is a micropile. The input gives no cross-section for",
            "          micropiles, so their bending stiffness cannot be computed.",
            "",
            "Solution: Describe the section by its cross-section or by its bending stiffness",
            "          (elastic, elastic-plastic or user-defined nonlinear EI section)."};
}

TEST(EchoMicropile, AMicropileSectionStopsWithItsOwnBlockInEveryRun) {
    const std::string one = "SECTIONS\n1\n1\n14\n60.0\n";
    const std::string second = "SECTIONS\n2\n1\n4\n30.0\n24.0\n0.5\n36000.0\n29000000.0\n2\n14\n30.0\n";
    const struct {
        const char* what;
        std::string input;
        int section;
    } cases[] = {
        {"a lateral run", Pile(one, false), 1},
        {"a bending-stiffness-only run", Pile(one, true), 1},
        {"a micropile below a pipe, lateral", Pile(second, false), 2},
        {"a micropile below a pipe, bending stiffness only", Pile(second, true), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 255) << r.messages;
        EXPECT_TRUE(test::Has_Block(r.report_lines(), Micropile_Block(c.section))) << r.report;
        EXPECT_TRUE(test::Has_Block(r.message_lines(), Micropile_Block(c.section))) << r.messages;
        EXPECT_TRUE(test::Contains(r.report, "= Micropile")) << r.report;  // the section's own block stands
        EXPECT_FALSE(test::Contains(r.report, "Input Data Error No. 27")) << r.report;
        EXPECT_FALSE(test::Contains(r.report, "Computations of Nominal Moment Capacity")) << r.report;
    }
}

// Controls: the same piles with the pipe in place of the micropile run.
TEST(EchoMicropile, ControlsWithoutAMicropile) {
    for (bool ei_only : {false, true}) {
        SCOPED_TRACE(ei_only ? "bending stiffness only" : "lateral");
        Reset_Engine_State();
        const RunResult pipe = test::Run_Input(Pile(kPipe, ei_only));
        EXPECT_LE(pipe.status, 0) << pipe.messages;
        EXPECT_TRUE(test::Contains(pipe.report, "Computations of Nominal Moment Capacity")) << pipe.report;
    }
}

}  // namespace
}  // namespace tovak
