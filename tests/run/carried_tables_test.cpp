// Tables that one LGO call leaves in the records and a later call in the
// same process finds there: a run uses such a table only when its own input
// asks for it, and then it uses the table as the earlier run read it.
//
// Each case runs a first file and then a second one in one process, and
// compares the second run's deflections with a reference: the same second
// file run alone after a fresh start (the table must not act), or the first
// run (the carried table must act as it did there). Each case also shows
// that the table matters: the first run differs clearly from the same pile
// without the table, run alone.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

struct Deflections {
    int status = -1;
    std::vector<double> y;  // YNode(1 .. number of nodes) of the last case
};

// Runs a fixture and takes the node deflections the run leaves in the records.
Deflections Run_Fixture(const std::string& name) {
    const test::RunResult r = test::Run_Input(test::Test_Data(name));
    Deflections d;
    d.status = r.status;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) d.y.push_back(PileNodes.YNode(i));
    return d;
}

double Largest(const std::vector<double>& v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// Largest node difference, relative to the larger deflection of the two.
double Relative_Difference(const Deflections& a, const Deflections& b) {
    if (a.y.size() != b.y.size() || a.y.empty()) return INFINITY;
    double d = 0.0;
    for (std::size_t i = 0; i < a.y.size(); ++i) d = std::max(d, std::fabs(a.y[i] - b.y[i]));
    return d / std::max(Largest(a.y), Largest(b.y));
}

enum class Reference { SecondAlone, FirstRun };

struct Case {
    const char* what;
    const char* first;
    const char* second;
    Reference reference;
    // The pile without the table, run alone; nullptr: the second file. (A
    // file without OPTIONS cannot run alone.)
    const char* without = nullptr;
};

const Case kCases[] = {
    {"soil movement off: the earlier profile does not act", "soil-movement-pile.dat", "soil-movement-off-pile.dat",
     Reference::SecondAlone},
    {"soil movement on without the section: the earlier profile acts, at its own depths", "soil-movement-pile.dat",
     "soil-movement-carried-pile.dat", Reference::FirstRun},
    {"tip shear off without the section: the earlier curve acts, as the file's own would whatever the option",
     "tip-shear-pile.dat", "tip-shear-off-pile.dat", Reference::FirstRun},
    {"tip shear on without the section: the earlier curve acts", "tip-shear-pile.dat", "tip-shear-carried-pile.dat",
     Reference::FirstRun},
    {"modifier option alone: the earlier multipliers act, as the file's own section would", "py-modifiers-pile.dat",
     "py-modifiers-option-only-pile.dat", Reference::FirstRun},
    {"no OPTIONS and no GROUPEFF: the earlier options and multipliers act, at their own depths",
     "py-modifiers-pile.dat", "py-modifiers-carried-pile.dat", Reference::FirstRun,
     "py-modifiers-option-only-pile.dat"},
};

// Round-off of two runs that should do the same arithmetic, and the least
// effect a table has in these fixtures.
constexpr double kSameRun = 1e-12;
constexpr double kTableMatters = 1e-2;

TEST(CarriedTables, ARunUsesOnlyTheTablesItsInputAsksFor) {
    for (const Case& c : kCases) {
        Reset_Engine_State();
        const Deflections alone = Run_Fixture(c.second);
        Reset_Engine_State();
        const Deflections without = c.without ? Run_Fixture(c.without) : alone;

        Reset_Engine_State();
        const Deflections first = Run_Fixture(c.first);
        const Deflections second = Run_Fixture(c.second);
        ASSERT_EQ(without.status, 0) << c.what;
        ASSERT_EQ(first.status, 0) << c.what;
        ASSERT_EQ(second.status, 0) << c.what;

        EXPECT_GT(Relative_Difference(first, without), kTableMatters) << c.what;
        if (c.reference == Reference::FirstRun) {
            EXPECT_LT(Relative_Difference(second, first), kSameRun) << c.what;
        } else {
            ASSERT_EQ(alone.status, 0) << c.what;
            EXPECT_LT(Relative_Difference(second, alone), kSameRun) << c.what;
        }
    }
}

// The reproducer of the fault: after a run with soil movement, a run that
// switches it off has no node movement and makes no soil-movement load (the
// file has no distributed load), and its head deflection is that of the
// file alone.
TEST(CarriedTables, SoilMovementOffLeavesNoNodeMovementOrLoad) {
    Reset_Engine_State();
    const Deflections alone = Run_Fixture("soil-movement-off-pile.dat");
    Reset_Engine_State();
    ASSERT_EQ(Run_Fixture("soil-movement-pile.dat").status, 0);
    const Deflections second = Run_Fixture("soil-movement-off-pile.dat");
    ASSERT_EQ(second.status, 0);
    ASSERT_FALSE(second.y.empty());
    EXPECT_NEAR(second.y[0], alone.y[0], kSameRun * std::fabs(alone.y[0]));
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        EXPECT_EQ(PileNodes.YSoilNode(i), 0.0) << "node " << i;
        EXPECT_EQ(PileNodes.QLoadNode(i), 0.0) << "node " << i;
    }
}

}  // namespace
}  // namespace tovak
