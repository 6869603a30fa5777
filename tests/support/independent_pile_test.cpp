// The independent pile solution: against the exact solution of a pile on
// linear springs, and against whole runs of the engine on springs that grow
// with depth, where only the two solutions' grids differ.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "engine/model/analysis_results.h"
#include "support/independent_pile.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

struct LinearCase {
    const char* name;
    test::IndependentHead head;
    double shear, moment, axial;
};

TEST(IndependentPile, MatchesTheExactSolutionOnLinearSprings) {
    const double EI = 2.0e5, k = 5000.0, L = 12.0;
    for (const LinearCase& c : {LinearCase{"free head, shear", test::IndependentHead::Free, 100.0, 0.0, 0.0},
                                LinearCase{"free head, moment", test::IndependentHead::Free, 0.0, 200.0, 0.0},
                                LinearCase{"fixed head, shear", test::IndependentHead::Fixed, 100.0, 0.0, 0.0},
                                LinearCase{"free head, axial load", test::IndependentHead::Free, 100.0, 50.0, 15000.0}}) {
        test::IndependentPile pile;
        pile.EI = EI;
        pile.L = L;
        pile.axial = c.axial;
        pile.head = c.head;
        pile.head_shear = c.shear;
        pile.head_moment = c.moment;
        pile.p = [k](double y, double) { return k * y; };
        const test::IndependentSolution s = test::Solve_Independent_Pile(pile);

        test::BeamOnFoundation exact(EI, k, c.axial, L);
        exact.Solve(test::Shear_Is(c.shear),
                    c.head == test::IndependentHead::Free ? test::Moment_Is(c.moment) : test::Slope_Is(0.0),
                    test::Moment_Is(0.0), test::Shear_Is(0.0));
        // 1000 increments: the error of the differences is of order 1e-6.
        EXPECT_NEAR(s.head_deflection, exact.Y(0.0), 1e-5 * std::fabs(exact.Y(0.0))) << c.name;
        EXPECT_NEAR(s.largest_moment, exact.Largest_Moment(), 1e-5 * std::fabs(exact.Largest_Moment())) << c.name;
        for (int i = 0; i <= pile.increments; i += 250)
            EXPECT_NEAR(s.y[i], exact.Y(s.x[i]), 1e-5 * std::fabs(exact.Y(0.0))) << c.name << " at " << s.x[i];
    }
}

// The steel pipe of the run fixture (24 in., 0.5-in. wall, 60 ft) on an
// elastic subgrade whose k grows from 100 to 800 pci over 0 .. 70 ft, so
// Es = k(x) b: the engine's 100 increments against the independent fine grid.
TEST(IndependentPile, AgreesWithAWholeRunOnSpringsGrowingWithDepth) {
    test::LateralRun run;
    run.soil = test::Elastic_Subgrade_Layer(false, 100.0, 800.0);
    run.loads = "1 1 30000.0 1000000.0 0.0 1\n";
    const test::RunResult r = test::Run_Input(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;

    test::IndependentPile pile;
    pile.EI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    pile.L = 720.0;
    pile.head_shear = 30000.0;
    pile.head_moment = 1.0e6;
    pile.p = [](double y, double x) { return (100.0 + 700.0 * x / 840.0) * 24.0 * y; };
    const test::IndependentSolution s = test::Solve_Independent_Pile(pile);
    // The engine's increment of 7.2 in. puts its error near 6e-4 (and it
    // falls as h squared: 1.5e-4 at 200 increments, 3e-5 at 400).
    EXPECT_NEAR(AnalysisResults.YTopCase(1), s.head_deflection, 1e-3 * s.head_deflection);
    EXPECT_NEAR(AnalysisResults.MMaxCase(1), s.largest_moment, 1e-3 * std::fabs(s.largest_moment));
}

}  // namespace
}  // namespace tovak
