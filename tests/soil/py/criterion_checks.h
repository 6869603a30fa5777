/*
** Checks that the tests of the p-y criteria make alike: a whole run of the
** steel pipe pile of Clay_Input against the independent solver on the
** criterion's own reference curves, and a criterion's fixture file run to its
** normal end. The reference curves and the tolerances stay with each test.
*/
#ifndef TOVAK_TESTS_SOIL_PY_CRITERION_CHECKS_H
#define TOVAK_TESTS_SOIL_PY_CRITERION_CHECKS_H

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "soil/py/clay_run.h"
#include "support/independent_pile.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak::test {

// The pile of Clay_Input for the independent solver: the elastic steel pipe
// (E 29e6 psi, 24 in outside, 23 in inside), 720 in long, free head loaded
// by `head_shear` (lb) alone, in soil of resistance p(y, x) (lb/in, x in in
// below the head).
inline IndependentPile Steel_Pipe_Pile(double head_shear, std::function<double(double y, double x)> p) {
    IndependentPile pile;
    pile.EI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    pile.L = 720.0;
    pile.head_shear = head_shear;
    pile.p = std::move(p);
    return pile;
}

// The head deflection and the largest moment of load case 1 of the run just
// made, each within `tolerance` (relative) of the independent solution of
// `pile` on its own grid; `label` names the case in a failure.
inline void Expect_Run_Matches(const IndependentPile& pile, double tolerance, const std::string& label = "") {
    const IndependentSolution s = Solve_Independent_Pile(pile);
    EXPECT_NEAR(AnalysisResults.YTopCase(1), s.head_deflection, tolerance * s.head_deflection) << label;
    EXPECT_NEAR(AnalysisResults.MMaxCase(1), s.largest_moment, tolerance * std::fabs(s.largest_moment)) << label;
}

// An independent grid and how near the run must come to its solution.
struct SolverGrid {
    int increments;
    double tolerance;
};

// Expect_Run_Matches on each grid in turn: on the engine's own grid the
// difference is rounding, on a fine one the engine's discretisation error.
inline void Expect_Run_Matches_On_Grids(IndependentPile pile, std::initializer_list<SolverGrid> grids) {
    for (const SolverGrid g : grids) {
        pile.increments = g.increments;
        Expect_Run_Matches(pile, g.tolerance, std::to_string(g.increments));
    }
}

// Whole runs of the pipe pile in `layers` under the head shear `shear` (lb)
// on `increments` increments, static and after 100 cycles, each against the
// independent solution on the curves p(y, x, cyclic) within `tolerance`;
// `after_run`, where given, checks each run first.
inline void Expect_Static_And_Cyclic_Runs_Match(const std::vector<ClayLayer>& layers, double shear, int increments,
                                                double tolerance,
                                                const std::function<double(double y, double x, bool cyclic)>& p,
                                                const std::function<void(bool cyclic)>& after_run = {}) {
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        ClayRun run;
        run.layers = layers;
        run.shears = {shear};
        run.increments = increments;
        if (cyclic) run.loading = "CYCLIC   100";
        const RunResult r = Run_Input(Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        if (after_run) {
            after_run(cyclic);
            if (::testing::Test::HasFatalFailure()) return;
        }
        Expect_Run_Matches(Steel_Pipe_Pile(shear, [&p, cyclic](double y, double x) { return p(y, x, cyclic); }),
                           tolerance);
    }
}

// A fixture file of tests/data ends normally with its two printed curves in
// the plot records, each labelled as a depth in `material`.
inline void Expect_Fixture_Ends_Normally(const std::string& fixture, const std::string& material) {
    const RunResult r = Run_Input(Test_Data(fixture));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.messages.find("\nThe analysis ended normally."), std::string::npos);
    const std::vector<PlottedCurve> curves = Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    for (const PlottedCurve& c : curves) EXPECT_NE(c.line7.find("depth in " + material + ", no."), std::string::npos);
}

}  // namespace tovak::test

#endif
