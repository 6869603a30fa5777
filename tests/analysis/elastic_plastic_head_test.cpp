// An elastic-plastic pile whose restrained head yields turns about a hinge
// at the head: its answer is that of the same pile, never yielding, under a
// head free to turn that carries the shear and the plastic moment. The head
// rows take node 2's moment with node 2's stiffness, so the yielded head
// (node 1 at the plastic moment, node 2 elastic) ends there; the equations
// that took every moment of the head-shear row with node 1's stiffness
// stopped a fixed head at the iteration limit and put a rotation-restrained
// one 3.4 % low.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak {
namespace {

// The number after a key of the output summary of a run's report.
double Summary_Value(const test::RunResult& r, const std::string& key) {
    const std::size_t at = r.report.find(key);
    if (at == std::string::npos) return NAN;
    return std::stod(r.report.substr(at + key.size()));
}
double Head_Deflection(const test::RunResult& r) { return Summary_Value(r, "Pile-head deflection             ="); }

TEST(ElasticPlasticHead, YieldedRestrainedHeadIsTheHingeUnderItsPlasticMoment) {
    const std::string file = test::Test_Data("elastic-plastic-fixed-head-yields.dat");
    // The hinge: the plastic moment out of reach, the head free to turn
    // under the shear and the plastic moment against it.
    std::string hinge = test::Replaced(file, "\n200000\n200000\n", "\n9e11\n9e11\n");
    hinge = test::Replaced(hinge, "1 2 12000.0 0.0 0.0 1", "1 1 12000.0 -200000.0 0.0 1");
    const test::RunResult reference = test::Run_Input(hinge);
    ASSERT_EQ(reference.status, 0) << reference.messages;
    const double want = Head_Deflection(reference);
    ASSERT_GT(want, 0.0);
    const struct {
        const char* what;
        const char* head;
    } cases[] = {{"fixed head", "1 2 12000.0 0.0 0.0 1"}, {"rotational restraint 1e9", "1 3 12000.0 1.0E9 0.0 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::RunResult r = test::Run_Input(test::Replaced(file, "1 2 12000.0 0.0 0.0 1", c.head));
        ASSERT_EQ(r.status, 0) << r.messages;
        // Both print seven digits: equal to the last of them.
        EXPECT_NEAR(Head_Deflection(r), want, 1e-7);
        // The head holds the plastic moment (to the restraint's last digits).
        EXPECT_NEAR(Summary_Value(r, "Maximum bending moment           ="), -200000.0, 2.0);
    }
}

}  // namespace
}  // namespace tovak
