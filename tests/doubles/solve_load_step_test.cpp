// The outcomes of a load step of the analysis modes, with a scripted solver:
// convergence (never before iteration 6, nor while the tip shear is off the
// tip-shear curve), the deflection limit (from
// iteration 11, convergence tested first), the iteration limit, a value that
// is not a number and an error of a called routine; and what the first
// solution of a step sees under the switches of the two kinds of mode.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "analysis/solve_load_step.h"
#include "doubles/scripted_solver.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::SolverStep;

// The switches of the stiffness matrix and the pushover, of the buckling
// analysis and of the length study (the two differ only in what ends a step
// whose solution is not finite, and in a small pivot, which no case here meets).
constexpr StepModes kStiffnessAndPushover = kStiffnessMatrixSteps;
constexpr StepModes kBucklingAndLengthStudy = kBucklingSteps;

constexpr int kIterationLimit = 20;
constexpr double kDeflectionLimit = 100.0;
constexpr double kTolerance = 1.0e-5;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr LoadStep kStep{.head_type = kHeadShearMoment, .condition1 = 10000.0, .condition2 = 0.0, .axial = 0.0,
                         .number = 1};

const char* Name(StepOutcome o) {
    switch (o) {
        case StepOutcome::Converged: return "converged";
        case StepOutcome::DeflectionLimit: return "deflection limit";
        case StepOutcome::IterationLimit: return "iteration limit";
        case StepOutcome::NotANumber: return "not a number";
        case StepOutcome::SmallPivot: return "small pivot";
        case StepOutcome::Stopped: return "stopped";
    }
    return "?";
}

// The solutions of a step: the script of the running case, counted; every
// call must carry the next iteration number.
SolverStep (*g_case_script)(int) = nullptr;
int g_solutions = 0;
SolverStep Counted_Solution(int iteration) {
    ++g_solutions;
    EXPECT_EQ(iteration, g_solutions);
    return g_case_script(iteration);
}

// A run of the pipe on an elastic subgrade (its load case converging on the
// scripted solver) fills the records; the step's limits are then set here.
// With `distributed_load` the input adds 10 lb/in over the whole pile.
// The load case's scripted solution, a shift of the whole pile by 0.1 in,
// ends the run's loop normally (test::Loop_Status).
test::RunResult Run_Pile(test::LateralRun run, bool distributed_load = false) {
    test::Clear_Carried_Over_Records();
    test::g_solver_script = [](int) { return SolverStep{0.1, 0.0, 0.0}; };
    if (run.soil.empty()) run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    std::string input = run.Text();
    if (distributed_load) {
        const std::string none = run.loads + "0\n";
        input.replace(input.find(none), none.size(), run.loads + "2\n1 0.0 10.0\n2 720.0 10.0\n");
    }
    return test::Run_Input(input);
}

void Prepare_Step(SolverStep (*script)(int)) {
    RunStatus.i_Error_Status = 0;
    RunOptions.i_PrintPYCurves = 0;
    RunOptions.i_Analysis_Type = kAnalysisLateral;
    RunOptions.b_UseLRFD = false;
    RunOptions.i_Max_Iterations = kIterationLimit;
    RunOptions.MaxAllowableDeflection = kDeflectionLimit;
    RunOptions.ConvergenceTolerance = kTolerance;
    g_case_script = script;
    g_solutions = 0;
    test::g_solver_script = Counted_Solution;
}

// The tests write a moment-curvature table, thrusts and error numbers that
// the runs of other tests do not rewrite; they are put back after each.
class SolveLoadStepOutcomes : public ::testing::Test {
protected:
    void TearDown() override {
        MomentCurvatureTables.i_Curve_Points.fill(0);
        AxialThrustList.i_Number_of_Thrusts = 0;
        RunStatus.i_Error_Status = 0;
    }
};

struct Expected {
    StepOutcome outcome;
    int iterations;
};

struct OutcomeCase {
    const char* what;
    SolverStep (*script)(int);  // head deflection, largest change, change of the change
    Expected stiffness_pushover;  // not-a-number test on
    Expected length;              // no test: not a number never converges
    // A solution that is not finite ends a buckling trial; otherwise as the
    // length study (unset: the same).
    std::optional<Expected> buckling = std::nullopt;
};

TEST_F(SolveLoadStepOutcomes, OutcomesAndIterationCounts) {
    using O = StepOutcome;
    const OutcomeCase cases[] = {
        {"within the tolerance from the first solution", [](int) { return SolverStep{1.0, 0.0, 0.0}; },
         {O::Converged, 6}, {O::Converged, 6}},
        {"a change equal to the tolerance is within it", [](int) { return SolverStep{1.0, kTolerance, 0.0}; },
         {O::Converged, 6}, {O::Converged, 6}},
        {"within only at iterations 1 to 5", [](int it) { return SolverStep{1.0, it <= 5 ? 0.0 : 1.0, 0.0}; },
         {O::IterationLimit, kIterationLimit + 1}, {O::IterationLimit, kIterationLimit + 1}},
        {"within from iteration 9", [](int it) { return SolverStep{1.0, it < 9 ? 1.0 : 0.0, 0.0}; },
         {O::Converged, 9}, {O::Converged, 9}},
        // The deflections settle while the tip shear is off the tip-shear
        // curve: the step goes on until it is on the curve.
        {"settled, the tip shear off the curve to iteration 8",
         [](int it) { return SolverStep{1.0, 0.0, 0.0, it <= 8}; }, {O::Converged, 9}, {O::Converged, 9}},
        {"settled, the tip shear never on the curve", [](int) { return SolverStep{1.0, 0.0, 0.0, true}; },
         {O::IterationLimit, kIterationLimit + 1}, {O::IterationLimit, kIterationLimit + 1}},
        {"never within", [](int) { return SolverStep{1.0, 1.0, 0.0}; },
         {O::IterationLimit, kIterationLimit + 1}, {O::IterationLimit, kIterationLimit + 1}},
        {"head beyond the limit from the first solution", [](int) { return SolverStep{150.0, 1.0, 0.0}; },
         {O::DeflectionLimit, 11}, {O::DeflectionLimit, 11}},
        {"head exactly at the limit, negative", [](int) { return SolverStep{-kDeflectionLimit, 1.0, 0.0}; },
         {O::DeflectionLimit, 11}, {O::DeflectionLimit, 11}},
        {"head beyond the limit, converged early", [](int) { return SolverStep{150.0, 0.0, 0.0}; },
         {O::Converged, 6}, {O::Converged, 6}},
        {"head beyond the limit, converged at iteration 11",
         [](int it) { return SolverStep{150.0, it < 11 ? 1.0 : 0.0, 0.0}; }, {O::Converged, 11}, {O::Converged, 11}},
        {"head beyond the limit from iteration 14", [](int it) { return SolverStep{it < 14 ? 1.0 : 150.0, 1.0, 0.0}; },
         {O::DeflectionLimit, 14}, {O::DeflectionLimit, 14}},
        {"head deflection not a number at iteration 3",
         [](int it) { return SolverStep{it == 3 ? kNaN : 1.0, 0.0, 0.0}; }, {O::NotANumber, 3}, {O::Converged, 6},
         Expected{O::NotANumber, 3}},
        {"largest change not a number at iteration 7",
         [](int it) { return SolverStep{1.0, it < 7 ? 1.0 : it == 7 ? kNaN : 0.0, 0.0}; }, {O::NotANumber, 7},
         {O::Converged, 8}, Expected{O::NotANumber, 7}},
        {"head deflection infinite", [](int) { return SolverStep{kInf, 1.0, 0.0}; }, {O::NotANumber, 1},
         {O::DeflectionLimit, 11}, Expected{O::NotANumber, 1}},
        {"the solution stops the run at iteration 4",
         [](int it) {
             if (it == 4) {
                 RunStatus.i_Error_Status = 211;
                 PileNodes.EsNode.fill(-7.0);  // no criterion may run after the stop
             }
             return SolverStep{1.0, 1.0, 0.0};
         },
         {O::Stopped, 4}, {O::Stopped, 4}},
    };
    const test::RunResult r = Run_Pile({});
    ASSERT_EQ(test::Loop_Status(r.status), 0) << r.messages;
    struct Mode {
        const char* name;
        StepModes modes;
    };
    const Mode stiffness{" (stiffness, pushover)", kStiffnessAndPushover}, buckling{" (buckling)", kBucklingSteps},
        length{" (length study)", kLengthStudySteps};
    for (const OutcomeCase& c : cases) {
        for (const Mode* m : {&stiffness, &buckling, &length}) {
            const Expected e = m == &stiffness ? c.stiffness_pushover
                               : m == &buckling ? c.buckling.value_or(c.length)
                                                : c.length;
            const std::string what = std::string(c.what) + m->name;
            Prepare_Step(c.script);
            const StepResult s = Solve_Load_Step(kStep, m->modes);
            EXPECT_STREQ(Name(s.outcome), Name(e.outcome)) << what;
            EXPECT_EQ(s.iterations, e.iterations) << what;
            // One solution per iteration, none after the last.
            EXPECT_EQ(g_solutions, std::min(e.iterations, kIterationLimit)) << what;
            // The step reports its outcome; only a called routine sets the error number.
            EXPECT_EQ(RunStatus.i_Error_Status, e.outcome == O::Stopped ? 211 : 0) << what;
            if (e.outcome == O::Stopped) {
                EXPECT_EQ(PileNodes.EsNode(50), -7.0) << what;
            }
        }
    }
}

// What the first solution of a step sees (ground surface 6 ft below the head,
// an elastic subgrade below it, a distributed load of 10 lb/in left by the
// load case and 20 lb/in now in the table): without the initial pass the
// preset moduli, 50000 from the node exactly at the ground surface down and 0
// above; with it the subgrade springs k b. Loads kept or recomputed; the
// stiffness already updated for the thrust; the deflections of every slot,
// the tip shear and the solution maxima cleared.
TEST_F(SolveLoadStepOutcomes, FirstSolutionUnderEachKindOfMode) {
    test::LateralRun run;
    run.soil = "SOIL LAYERS\n1\n13 6.0 70.0\n50.0 500.0\n50.0 500.0\n";
    const test::RunResult r = Run_Pile(run, true);
    ASSERT_EQ(test::Loop_Status(r.status), 0) << r.messages;
    const int n = PileNodes.i_Number_of_Nodes;
    ASSERT_EQ(PileNodes.XVertNode(11), PileNodes.XGroundSurface);
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(PileNodes.QLoadNode(i), 10.0, 1e-12);
    PileHeadLoadCases.DistLoadIntensity(1) = 20.0;
    PileHeadLoadCases.DistLoadIntensity(2) = 20.0;
    // A moment-curvature table of initial stiffness 5e7 kip-in^2 for the
    // pipe: the stiffness update before the first solution gives it to every
    // node (the deflections, and so the moments, being 0).
    AxialThrustList.i_Number_of_Thrusts = 1;
    AxialThrustList.AxialThrust(1) = 0.0;
    MomentCurvatureTables.i_Curve_Points(1, 1) = 2;
    for (int j = 1; j <= 2; ++j) {
        MomentCurvatureTables.CurveMoment(1, 1, j) = 1000.0 * j;
        MomentCurvatureTables.CurveCurvature(1, 1, j) = 1000.0 * j * j / 5.0e7;
        MomentCurvatureTables.CurveEI(1, 1, j) = 5.0e7 / j;
    }

    // What solution 1 saw, and the maxima at solution 2 (solution 1 sets them).
    static PileNodesRecord at_first;
    static double maxima_first[3], maxima_second[3];
    struct KindCase {
        const char* name;
        StepModes modes;
        double es_below_ground;
        double q;
        double q_beyond_tip;
    };
    const KindCase kinds[] = {{"stiffness matrix, pushover", kStiffnessAndPushover, 50000.0, 10.0, 7.0},
                              {"buckling, length study", kBucklingAndLengthStudy, 500.0 * 24.0, 20.0, 0.0}};
    for (const KindCase& k : kinds) {
        Prepare_Step([](int it) {
            double* m = it == 1 ? maxima_first : maxima_second;
            m[0] = AnalysisResults.MMax;
            m[1] = AnalysisResults.StressMax;
            m[2] = AnalysisResults.VMax;
            if (it == 1) at_first = PileNodes;
            AnalysisResults.MMax = AnalysisResults.StressMax = AnalysisResults.VMax = 9.0;
            return SolverStep{1.0, 0.0, 0.0};
        });
        PileNodesRecord& p = PileNodes;
        p.EsNode.fill(-1.0);
        p.YNode.fill(3.0);
        p.TipShearForce = 5.0;
        for (int i = n + 1; i <= kMaxNodeSlots; ++i) p.QLoadNode(i) = 7.0;
        AnalysisResults.MMax = AnalysisResults.StressMax = AnalysisResults.VMax = 9.0;

        const StepResult s = Solve_Load_Step(kStep, k.modes);
        EXPECT_EQ(s.outcome, StepOutcome::Converged) << k.name;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(at_first.EsNode(i), i < 11 ? 0.0 : k.es_below_ground) << k.name << ", node " << i;
            EXPECT_NEAR(at_first.QLoadNode(i), k.q, 1e-12) << k.name << ", node " << i;
            EXPECT_EQ(at_first.EINode(i), 5.0e10) << k.name << ", node " << i;
        }
        for (int i = n + 1; i <= kMaxNodeSlots; ++i) EXPECT_EQ(at_first.QLoadNode(i), k.q_beyond_tip) << k.name;
        for (int i = 1; i <= kNodeSlots; ++i) EXPECT_EQ(at_first.YNode(i), 0.0) << k.name << ", slot " << i;
        EXPECT_EQ(at_first.TipShearForce, 0.0) << k.name;
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(maxima_first[j], 0.0) << k.name << ", maximum " << j;
            EXPECT_EQ(maxima_second[j], 0.0) << k.name << ", maximum " << j;
        }
    }
}

// Errors before the first solution. A layer without a node (left between
// nodes once the step has 100 increments instead of the run's 200): the
// initial pass of buckling and the length study finds it (run-time error 29,
// number set directly) and the step stops at the test after the stiffness
// update, before any solution; the stiffness matrix and the pushover make no
// such pass and solve the step. A step entered with the error number set
// stops at the first test, before any solution.
TEST_F(SolveLoadStepOutcomes, ErrorsBeforeTheFirstSolution) {
    test::LateralRun run;
    run.increments = 200;
    run.soil = "SOIL LAYERS\n3\n13 0.0 10.25\n50.0 500.0\n50.0 500.0\n13 10.25 10.75\n50.0 500.0\n50.0 500.0\n"
               "13 10.75 70.0\n50.0 500.0\n50.0 500.0\n";
    const test::RunResult r = Run_Pile(run);
    ASSERT_EQ(test::Loop_Status(r.status), 0) << r.messages;

    struct ErrorCase {
        const char* what;
        StepModes modes;
        int status_on_entry;
        Expected expected;
        int status_after;
    };
    const ErrorCase cases[] = {
        {"initial pass finds the thin layer", kBucklingAndLengthStudy, 0, {StepOutcome::Stopped, 0}, 229},
        {"no initial pass", kStiffnessAndPushover, 0, {StepOutcome::Converged, 6}, 0},
        {"error number set on entry", kStiffnessAndPushover, 211, {StepOutcome::Stopped, 0}, 211},
    };
    for (const ErrorCase& c : cases) {
        Prepare_Step([](int) { return SolverStep{0.1, 0.0, 0.0}; });
        RunOptions.i_Pile_Increments = 100;
        PileNodes.i_Number_of_Nodes = 101;
        PileNodes.HIncrement = PileNodes.XPileLength / 100;
        for (int L = 2; L <= 3; ++L) {
            SoilLayerTable.XEquivDepthLayerTop(L) = kEquivDepthNotComputed;
            SoilLayerTable.b_Below_Rock_Layer(L) = false;
        }
        RunStatus.i_Error_Status = c.status_on_entry;
        const StepResult s = Solve_Load_Step(kStep, c.modes);
        EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(2), 0) << c.what;
        EXPECT_STREQ(Name(s.outcome), Name(c.expected.outcome)) << c.what;
        EXPECT_EQ(s.iterations, c.expected.iterations) << c.what;
        EXPECT_EQ(g_solutions, c.expected.iterations) << c.what;
        EXPECT_EQ(RunStatus.i_Error_Status, c.status_after) << c.what;
    }
}

}  // namespace
}  // namespace tovak
