// The echo says what the run computes with: p-y modifiers asked for with a
// GROUPEFF of no depth are selected and none applied, as without GROUPEFF;
// an AXIAL THRUST LOADS section in an LRFD lateral run is named as not used.
// In both, the results are those of the run without what is named: the
// report differs only in the echo's line.
#include <algorithm>
#include <cstddef>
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

RunResult Fresh_Run(const std::string& input) {
    Reset_Engine_State();
    return test::Run_Input(input);
}

// The report lines of `a` that `b` lacks and of `b` that `a` lacks, in
// order, when each report is the other with lines taken out or put in at one
// place.
struct LinesApart {
    std::vector<std::string> only_a, only_b;
};

LinesApart Lines_Apart(const RunResult& a, const RunResult& b) {
    const std::vector<std::string> la = test::Split_Lines(test::Without_Clock(a.report));
    const std::vector<std::string> lb = test::Split_Lines(test::Without_Clock(b.report));
    std::size_t head = 0;
    while (head < la.size() && head < lb.size() && la[head] == lb[head]) ++head;
    std::size_t tail = 0;
    while (tail < la.size() - head && tail < lb.size() - head && la[la.size() - 1 - tail] == lb[lb.size() - 1 - tail])
        ++tail;
    return {{la.begin() + head, la.end() - tail}, {lb.begin() + head, lb.end() - tail}};
}

const std::string kSelectedNone = " - p-y modifiers selected, but no GROUPEFF section gives any: none applied";
const std::string kNotSelected = " - Use of p-y modification factors for p-y curves not selected";

// UsePYModifiers YES with a GROUPEFF of 0 depths (the reproducer), against
// the option NO and the option without GROUPEFF.
TEST(EchoWhatRuns, ModifiersSelectedWithAGroupEffOfNoDepthAreEchoedAsNoneApplied) {
    const std::string repro = test::Repro_File("modifiers-yes-groupeff-of-no-depth-echo", "in.dat");
    const RunResult yes = Fresh_Run(repro);
    EXPECT_EQ(yes.status, 0) << yes.messages;
    EXPECT_TRUE(test::Has_Line(yes.report_lines(), kSelectedNone)) << yes.report;
    EXPECT_FALSE(test::Has_Line(yes.report_lines(), kNotSelected));

    const struct {
        const char* what;
        std::string input;
        std::vector<std::string> line;  // its echo line, where it differs from the reproducer's
    } controls[] = {
        {"the option NO", Replaced(repro, "\nUsePYModifiers YES\n", "\nUsePYModifiers NO\n"), {kNotSelected}},
        {"the option YES without GROUPEFF", Replaced(repro, "GROUPEFF\n0\n", ""), {}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        const RunResult r = Fresh_Run(c.input);
        EXPECT_EQ(r.status, yes.status) << r.messages;
        const LinesApart apart = Lines_Apart(r, yes);
        EXPECT_EQ(apart.only_a, c.line);
        EXPECT_EQ(apart.only_b, c.line.empty() ? std::vector<std::string>() : std::vector<std::string>{kSelectedNone});
    }
}

const std::vector<std::string> kThrustsNotUsed = {
    "",
    "Note: The AXIAL THRUST LOADS section of the input is not used in an LRFD analysis:",
    "      its axial thrusts are the factored axial forces of the load combinations.",
};

// An LRFD lateral run with AXIAL THRUST LOADS (the reproducer): the note
// stands under the list of the factored thrusts, and the results are those
// of the run without the section. An LRFD run without it, and a run without
// LRFD, get no note.
TEST(EchoWhatRuns, ThrustsOfAnLrfdLateralRunAreNamedAsNotUsed) {
    const std::string repro = test::Repro_File("thrusts-in-lrfd-lateral-run-unused", "in.dat");
    const RunResult with = Fresh_Run(repro);
    EXPECT_EQ(with.status, 0) << with.messages;
    const std::vector<std::string> lines = with.report_lines();
    std::vector<std::string> under_list = {"Number   Factored Axial Thrust", "------   ---------------------"};
    // 0.9 DL and 1.25 DL + 1.75 LL of the axial forces 100,000 lb (DL) and
    // 50,000 lb (LL).
    under_list.push_back("   1       90000.000");
    under_list.push_back("   2      212500.000");
    under_list.insert(under_list.end(), kThrustsNotUsed.begin(), kThrustsNotUsed.end());
    EXPECT_TRUE(test::Has_Block(lines, under_list)) << with.report;

    const RunResult without = Fresh_Run(Replaced(repro, "AXIAL THRUST LOADS\n1\n1 50000.0\n", ""));
    EXPECT_EQ(without.status, with.status);
    // The note's block taken out of the report leaves the report without
    // the section, line for line (a difference of the two alone could not
    // tell the note's blank line from the one after it).
    std::vector<std::string> taken_out = test::Split_Lines(test::Without_Clock(with.report));
    const auto at = std::search(taken_out.begin(), taken_out.end(), kThrustsNotUsed.begin(), kThrustsNotUsed.end());
    ASSERT_NE(at, taken_out.end());
    taken_out.erase(at, at + static_cast<std::ptrdiff_t>(kThrustsNotUsed.size()));
    EXPECT_EQ(taken_out, test::Split_Lines(test::Without_Clock(without.report)));
    EXPECT_EQ(test::Without_Clock(with.plot), test::Without_Clock(without.plot));
}

}  // namespace
}  // namespace tovak
