// One load step of the analysis modes, solved by the real solution: the
// closed-form beam on an elastic foundation, the load case's own result, the
// head condition of each type, the rebuilt nodes, the thrust level of the
// stiffness update and the stiffness following the moments, the preset soil
// moduli and the distributed loads of the two kinds of mode. Each test first
// runs a whole input through LGO to fill the records, then sets what the step
// relies on and solves steps on them.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "analysis/solve_load_step.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::LateralRun;

// The switches of the stiffness matrix and the pushover, and those of the
// buckling analysis and the length study (which differ only in what ends a
// step: a small pivot, or a solution that is not finite).
constexpr StepModes kStiffnessAndPushover = kStiffnessMatrixSteps;
constexpr StepModes kBucklingAndLengthStudy = kBucklingSteps;

struct NamedModes {
    const char* name;
    StepModes modes;
};
const NamedModes kBothKinds[] = {{"stiffness matrix, pushover", kStiffnessAndPushover},
                                 {"buckling, length study", kBucklingAndLengthStudy}};

// The pipe of the input fixture (24 in., 0.5-in. wall, E = 29e6 psi, 60 ft)
// on an elastic subgrade of k = 500 pci: springs Es = k b.
const double kEI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
constexpr double kEs = 500.0 * 24.0;
constexpr double kLength = 720.0;

test::RunResult Run_Pile(const std::string& input) {
    test::Clear_Carried_Over_Records();
    return test::Run_Input(input);
}

// What a step needs besides the run's records: no error yet, the criteria in
// store mode, a lateral analysis, nothing carried over.
void Prepare_Step() {
    TipShearCurve.i_Tip_Shear_Points = 0;
    SoilMovementProfile.i_Soil_Movement_Points = 0;
    PileNodes.YSoilNode.fill(0.0);
    RunStatus.i_Error_Status = 0;
    RunOptions.i_PrintPYCurves = 0;
    RunOptions.i_Analysis_Type = kAnalysisLateral;
}

// The elastic pipe on the elastic subgrade under one load case.
std::string Elastic_Pile_Input(const std::string& load_case) {
    LateralRun run;
    run.elastic = true;
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = load_case;
    return run.Text();
}

test::BeamOnFoundation Exact(test::EndCondition head1, test::EndCondition head2, double axial = 0.0) {
    test::BeamOnFoundation b(kEI, kEs, axial, kLength);
    b.Solve(head1, head2, test::Moment_Is(0.0), test::Shear_Is(0.0));
    return b;
}

// The tests write moment-curvature tables, thrusts and options that the
// runs of other tests do not rewrite; they are put back after each.
class SolveLoadStep : public ::testing::Test {
protected:
    void TearDown() override {
        MomentCurvatureTables.i_Curve_Points.fill(0);
        AxialThrustList.i_Number_of_Thrusts = 0;
        RunOptions.b_UseLRFD = false;
        PileNodes.PileBatterAngle = 0.0;
        RunStatus.i_Error_Status = 0;
    }
};

// With 100 increments (beta h = 0.10) the finite-difference deflections lie
// within 0.4 % of the exact ones, in units of the head deflection: an h^2
// error, about 1.5 times the largest one observed (2.7e-3, at the free head
// under shear and moment).
constexpr double kDiscretisationTolerance = 4.0e-3;

// The step solves the load case again: the same deflections as the case, to
// round-off, and the closed form within the discretisation error. Linear
// springs: the solution repeats from the second one on (the first, without
// the initial pass, sees the preset moduli), and convergence needs six.
TEST_F(SolveLoadStep, ShearAndMomentHeadSolvesTheBeamOnElasticFoundationAsTheLoadCaseDoes) {
    const test::RunResult r = Run_Pile(Elastic_Pile_Input("1 1 30000.0 120000.0 0.0 1\n"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const int n = PileNodes.i_Number_of_Nodes;
    ASSERT_EQ(n, 101);
    const NodeArray from_case = PileNodes.YNode;
    const double y0 = Exact(test::Shear_Is(30000.0), test::Moment_Is(120000.0)).Y(0.0);
    ASSERT_NEAR(from_case(1), y0, kDiscretisationTolerance * y0);

    for (const NamedModes& m : kBothKinds) {
        Prepare_Step();
        PileNodes.YNode.fill(1.0);
        const StepResult s = Solve_Load_Step({.head_type = kHeadShearMoment, .condition1 = 30000.0,
                                              .condition2 = 120000.0, .axial = 0.0, .number = 1},
                                             m.modes);
        EXPECT_EQ(s.outcome, StepOutcome::Converged) << m.name;
        EXPECT_EQ(s.iterations, 6) << m.name;
        EXPECT_EQ(RunStatus.i_Error_Status, 0) << m.name;
        EXPECT_NEAR(PileNodes.YNode(1), y0, kDiscretisationTolerance * y0) << m.name;
        for (int i = 1; i <= n + 1; ++i)
            EXPECT_NEAR(PileNodes.YNode(i), from_case(i), 1e-12 * y0) << m.name << ", node " << i;
    }
}

// Every head type puts its two values in its own two head fields and leaves
// the other three as they were; the solution is the closed form of that head
// condition (with the axial load of the step where it has one).
TEST_F(SolveLoadStep, EachHeadTypeSetsOnlyItsTwoHeadFields) {
    const test::RunResult r = Run_Pile(Elastic_Pile_Input("1 1 10000.0 0.0 0.0 1\n"));
    ASSERT_EQ(r.status, 0) << r.messages;
    using namespace test;
    struct HeadCase {
        const char* name;
        int type;
        double c1, c2, axial;
        EndCondition head1, head2;
    };
    const HeadCase cases[] = {
        {"shear and moment", kHeadShearMoment, 30000.0, 120000.0, 0.0, Shear_Is(30000.0), Moment_Is(120000.0)},
        {"shear and slope", kHeadShearSlope, 20000.0, -0.001, 200000.0, Shear_Is(20000.0), Slope_Is(-0.001)},
        {"shear and rotational stiffness", kHeadShearRotationalStiffness, 20000.0, 2.0e9, 0.0, Shear_Is(20000.0),
         Moment_Is_Stiffness_Times_Slope(2.0e9)},
        {"deflection and moment", kHeadDeflectionMoment, 0.5, -500000.0, 0.0, Deflection_Is(0.5),
         Moment_Is(-500000.0)},
        {"deflection and slope", kHeadDeflectionSlope, 0.5, -0.004, 100000.0, Deflection_Is(0.5), Slope_Is(-0.004)},
    };
    // Values no step gives, in the order shear, moment, deflection, slope, rotational stiffness.
    const double kept[5] = {-1.5e7, -2.5e7, -3.5, -4.5, -5.5e7};
    for (const HeadCase& c : cases) {
        Prepare_Step();
        PileNodesRecord& p = PileNodes;
        p.HeadShear = kept[0];
        p.HeadMoment = kept[1];
        p.HeadDeflection = kept[2];
        p.HeadSlope = kept[3];
        p.HeadRotationalStiffness = kept[4];
        const StepResult s = Solve_Load_Step(
            {.head_type = c.type, .condition1 = c.c1, .condition2 = c.c2, .axial = c.axial, .number = 1},
            kStiffnessAndPushover);
        ASSERT_EQ(s.outcome, StepOutcome::Converged) << c.name;
        EXPECT_EQ(p.i_Head_Load_Type, c.type) << c.name;
        EXPECT_EQ(p.QAxial, c.axial) << c.name;
        const bool shear = c.type <= 3, moment = c.type == 1 || c.type == 4, slope = c.type == 2 || c.type == 5;
        EXPECT_EQ(p.HeadShear, shear ? c.c1 : kept[0]) << c.name;
        EXPECT_EQ(p.HeadDeflection, shear ? kept[2] : c.c1) << c.name;
        EXPECT_EQ(p.HeadMoment, moment ? c.c2 : kept[1]) << c.name;
        EXPECT_EQ(p.HeadSlope, slope ? c.c2 : kept[3]) << c.name;
        EXPECT_EQ(p.HeadRotationalStiffness, c.type == 3 ? c.c2 : kept[4]) << c.name;

        const BeamOnFoundation exact = Exact(c.head1, c.head2, c.axial);
        if (!shear) {
            EXPECT_EQ(p.YNode(1), c.c1) << c.name;
        }
        const double scale = std::fabs(exact.Y(0.0));
        for (int i = 1; i <= 41; i += 5)
            EXPECT_NEAR(p.YNode(i), exact.Y(p.XNode(i)), kDiscretisationTolerance * scale) << c.name << ", node " << i;
    }
}

// The stiffness update reads the moment-curvature tables of the thrust level
// of the step's axial load: P in kips in US customary units (the load in
// pounds / 1000), as is in SI; the first level below the first thrust, the
// last at and above the last, interpolated between two. Under no lateral load
// every deflection, and so every moment, is 0: each node takes the initial
// stiffness of the tables, which the test writes (kip-in^2 or kN-m^2).
TEST_F(SolveLoadStep, StiffnessUpdateUsesTheThrustLevelOfTheAxialLoad) {
    const double thrusts[3] = {100.0, 200.0, 300.0};
    const double first_ei[3] = {6.0e7, 6.5e7, 7.5e7};
    // The initial stiffness at thrust P (table units) by linear interpolation, held outside the list.
    auto expected = [&](double P) {
        if (P <= thrusts[0]) return first_ei[0];
        if (P >= thrusts[2]) return first_ei[2];
        const int t = P < thrusts[1] ? 0 : 1;
        return first_ei[t] + (first_ei[t + 1] - first_ei[t]) * (P - thrusts[t]) / (thrusts[t + 1] - thrusts[t]);
    };
    struct ThrustCase {
        bool si;
        double axial;  // units of computation: lb or kN
        double P;      // the same in the tables' units: kips or kN
    };
    const ThrustCase cases[] = {
        {false, 50000.0, 50.0},   {false, 100000.0, 100.0}, {false, 150000.0, 150.0}, {false, 250000.0, 250.0},
        {false, 300000.0, 300.0}, {false, 450000.0, 450.0}, {true, 50.0, 50.0},        {true, 250.0, 250.0},
        {true, 300.0, 300.0},     {true, 450.0, 450.0},
    };
    for (bool si : {false, true}) {
        LateralRun run;  // the pipe as a nonlinear section
        run.si = si;
        run.soil = test::Elastic_Subgrade_Layer(si, 500.0, 500.0);
        run.loads = "1 1 0.0 0.0 0.0 1\n";
        const test::RunResult r = Run_Pile(run.Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        AxialThrustList.i_Number_of_Thrusts = 3;
        for (int t = 1; t <= 3; ++t) {
            AxialThrustList.AxialThrust(t) = thrusts[t - 1];
            MomentCurvatureTables.i_Curve_Points(1, t) = 2;
            MomentCurvatureTables.CurveMoment(1, t, 1) = 1000.0;
            MomentCurvatureTables.CurveMoment(1, t, 2) = 2000.0;
            MomentCurvatureTables.CurveCurvature(1, t, 1) = 1000.0 / first_ei[t - 1];
            MomentCurvatureTables.CurveCurvature(1, t, 2) = 4000.0 / first_ei[t - 1];
            MomentCurvatureTables.CurveEI(1, t, 1) = first_ei[t - 1];
            MomentCurvatureTables.CurveEI(1, t, 2) = first_ei[t - 1] / 2.0;
        }
        const double unit = si ? 1.0 : 1000.0;  // lb-in^2 per kip-in^2
        for (const ThrustCase& c : cases) {
            if (c.si != si) continue;
            Prepare_Step();
            const StepResult s = Solve_Load_Step(
                {.head_type = kHeadShearMoment, .condition1 = 0.0, .condition2 = 0.0, .axial = c.axial, .number = 1},
                kStiffnessAndPushover);
            ASSERT_EQ(s.outcome, StepOutcome::Converged) << c.axial;
            ASSERT_EQ(PileNodes.YNode(1), 0.0) << c.axial;
            const double ei = expected(c.P) * unit;
            for (int i = 1; i <= PileNodes.i_Number_of_Nodes; i += 20)
                EXPECT_NEAR(PileNodes.EINode(i), ei, 1e-12 * ei) << (si ? "SI " : "US ") << c.axial << ", node " << i;
        }
    }
}

// The nodes are rebuilt for the step: depths (i - 1) h along the pile and
// their vertical depths by the batter, the tip exactly at the pile length
// (with 78 increments 78 h is not 720), the elastic stiffness at every node.
TEST_F(SolveLoadStep, NodesRebuiltForTheStep) {
    LateralRun run;
    run.elastic = true;
    run.increments = 78;
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = Run_Pile(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    PileNodesRecord& p = PileNodes;
    const int n = p.i_Number_of_Nodes;
    const double h = p.HIncrement;
    ASSERT_EQ(n, 79);
    ASSERT_NE((n - 1) * h, kLength);
    Prepare_Step();
    const double batter = 0.1;  // radians
    p.PileBatterAngle = batter;
    p.XNode.fill(-1.0);
    p.XVertNode.fill(-1.0);
    p.EINode.fill(-1.0);
    const StepResult s = Solve_Load_Step(
        {.head_type = kHeadShearMoment, .condition1 = 10000.0, .condition2 = 0.0, .axial = 0.0, .number = 1},
        kStiffnessAndPushover);
    EXPECT_EQ(s.outcome, StepOutcome::Converged);
    for (int i = 1; i <= n; ++i) {
        const double x = (i - 1) * h;
        EXPECT_EQ(p.XNode(i), i == n ? kLength : x) << i;
        EXPECT_DOUBLE_EQ(p.XVertNode(i), x * std::cos(batter)) << i;
        EXPECT_DOUBLE_EQ(p.EINode(i), kEI) << i;
    }
}

// The bending stiffness follows the moments through the iterations: on
// converging, every node's stiffness is the secant of the moment-curvature
// curve at its curvature, M(phi) = EI phi. The test's curve (US customary
// table units: kip-in, kip-in^2) is elastic up to 1500 kip-in and then much
// softer; a head shear of 100 kips bends the upper nodes beyond that point.
TEST_F(SolveLoadStep, BendingStiffnessFollowsTheMomentsThroughTheIterations) {
    LateralRun run;  // the pipe as a nonlinear section
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = "1 1 0.0 0.0 0.0 1\n";
    const test::RunResult r = Run_Pile(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    const double M[3] = {0.0, 1500.0, 3000.0}, EI1 = 7.0e7;
    const double C[3] = {0.0, M[1] / EI1, 10.0 * M[1] / EI1};
    AxialThrustList.i_Number_of_Thrusts = 1;
    AxialThrustList.AxialThrust(1) = 0.0;
    MomentCurvatureTables.i_Curve_Points(1, 1) = 2;
    for (int j = 1; j <= 2; ++j) {
        MomentCurvatureTables.CurveMoment(1, 1, j) = M[j];
        MomentCurvatureTables.CurveCurvature(1, 1, j) = C[j];
        MomentCurvatureTables.CurveEI(1, 1, j) = M[j] / C[j];
    }
    // The curve's moment (in-lb) at curvature phi.
    auto curve = [&](double phi) {
        const double m = phi <= C[1] ? EI1 * phi : M[1] + (M[2] - M[1]) * (phi - C[1]) / (C[2] - C[1]);
        return m * 1000.0;
    };
    NodeArray first;
    for (const NamedModes& m : kBothKinds) {
        Prepare_Step();
        RunOptions.i_Max_Iterations = 500;
        RunOptions.ConvergenceTolerance = 1.0e-10;
        const StepResult s = Solve_Load_Step(
            {.head_type = kHeadShearMoment, .condition1 = 100000.0, .condition2 = 0.0, .axial = 0.0, .number = 1},
            m.modes);
        ASSERT_EQ(s.outcome, StepOutcome::Converged) << m.name;
        const PileNodesRecord& p = PileNodes;
        const double h2 = p.HIncrement * p.HIncrement;
        // The stiffness of the converged solution comes from the one before,
        // whose deflections differ by at most the tolerance: curvatures by at
        // most 4 tolerance / h^2, moments by that times the elastic stiffness.
        const double slack = 4.0 * RunOptions.ConvergenceTolerance / h2 * EI1 * 1000.0;
        int softened = 0;
        for (int i = 3; i < p.i_Number_of_Nodes; ++i) {
            const double phi = std::fabs(p.YNode(i + 1) - 2.0 * p.YNode(i) + p.YNode(i - 1)) / h2;
            softened += phi > C[1] ? 1 : 0;
            EXPECT_NEAR(p.EINode(i) * phi, curve(phi), slack) << m.name << ", node " << i;
        }
        EXPECT_GT(softened, 3) << m.name;
        // Both converge on the same solution, the slow way (some 70 iterations):
        // within a few tolerances of each other.
        if (&m == &kBothKinds[0]) first = p.YNode;
        else EXPECT_NEAR(p.YNode(1), first(1), 10.0 * RunOptions.ConvergenceTolerance) << m.name;
    }
}

// A pile whose head stands 6 ft above the ground, in frozen soil to 20 ft
// and on an elastic subgrade below. Frozen soil has no p-y routine: its
// nodes keep the preset modulus 50000 through the whole step, the node
// exactly at the ground surface included; the nodes above the ground keep 0.
TEST_F(SolveLoadStep, PresetModuliAtTheGroundSurfaceAndInFrozenSoil) {
    LateralRun run;
    run.elastic = true;
    run.soil = "SOIL LAYERS\n2\n17 6.0 20.0\n13 20.0 70.0\n50.0 500.0\n50.0 500.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = Run_Pile(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    for (const NamedModes& m : kBothKinds) {
        Prepare_Step();
        PileNodes.EsNode.fill(-1.0);
        const StepResult s = Solve_Load_Step(
            {.head_type = kHeadShearMoment, .condition1 = 10000.0, .condition2 = 0.0, .axial = 0.0, .number = 1},
            m.modes);
        ASSERT_EQ(s.outcome, StepOutcome::Converged) << m.name;
        const PileNodesRecord& p = PileNodes;
        ASSERT_EQ(p.XGroundSurface, 72.0);
        ASSERT_EQ(p.XVertNode(11), p.XGroundSurface);  // node 11 lies exactly at the ground surface
        for (int i = 1; i <= p.i_Number_of_Nodes; ++i) {
            const double x = p.XVertNode(i);
            const double es = x < 72.0 ? 0.0 : x < 240.0 ? 50000.0 : kEs;
            EXPECT_DOUBLE_EQ(p.EsNode(i), es) << m.name << ", node " << i;
        }
    }
}

// The distributed lateral load of a step. The load case left 10 lb/in at
// every node; the table now holds 20 lb/in. Kept (stiffness matrix,
// pushover), the nodes carry the case's 10 whether LRFD is in use or not;
// recomputed (buckling, length study), the table's 20 without LRFD and 0 with
// it, every slot cleared first. A uniform load q adds the constant q / Es to
// the deflections of the exact solution (it bends nothing).
TEST_F(SolveLoadStep, DistributedLoadsKeptOrRecomputed) {
    std::string input = Elastic_Pile_Input("1 1 10000.0 0.0 0.0 1\n");
    const std::string no_load = "1 1 10000.0 0.0 0.0 1\n0\n";
    input.replace(input.find(no_load), no_load.size(), "1 1 10000.0 0.0 0.0 1\n2\n1 0.0 10.0\n2 720.0 10.0\n");
    const test::RunResult r = Run_Pile(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    const int n = PileNodes.i_Number_of_Nodes;
    const NodeArray left_by_case = PileNodes.QLoadNode;
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(left_by_case(i), 10.0, 1e-12) << i;
    const test::BeamOnFoundation exact = Exact(test::Shear_Is(10000.0), test::Moment_Is(0.0));
    const double y0 = exact.Y(0.0);

    struct LoadCase {
        const char* name;
        StepModes modes;
        bool lrfd;
        double q;        // at every node
        double outside;  // in the slots after the tip
    };
    constexpr double kBeyondTip = 7.0;
    const LoadCase cases[] = {
        {"kept", kStiffnessAndPushover, false, 10.0, kBeyondTip},
        {"kept, LRFD", kStiffnessAndPushover, true, 10.0, kBeyondTip},
        {"recomputed", kBucklingAndLengthStudy, false, 20.0, 0.0},
        {"recomputed, LRFD", kBucklingAndLengthStudy, true, 0.0, 0.0},
    };
    for (const LoadCase& c : cases) {
        Prepare_Step();
        PileHeadLoadCases.i_Dist_Load_Points = 2;
        PileHeadLoadCases.XDistLoadDepth(1) = 0.0;
        PileHeadLoadCases.XDistLoadDepth(2) = 720.0;
        PileHeadLoadCases.DistLoadIntensity(1) = 20.0;
        PileHeadLoadCases.DistLoadIntensity(2) = 20.0;
        RunOptions.b_UseLRFD = c.lrfd;
        LrfdTables.i_Number_of_LRFD_Loads = 0;  // no LRFD loading groups
        PileNodes.QLoadNode = left_by_case;
        for (int i = n + 1; i <= kMaxNodeSlots; ++i) PileNodes.QLoadNode(i) = kBeyondTip;

        const StepResult s = Solve_Load_Step(
            {.head_type = kHeadShearMoment, .condition1 = 10000.0, .condition2 = 0.0, .axial = 0.0, .number = 1},
            c.modes);
        ASSERT_EQ(s.outcome, StepOutcome::Converged) << c.name;
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(PileNodes.QLoadNode(i), c.q, 1e-12) << c.name << ", node " << i;
        for (int i = n + 1; i <= kMaxNodeSlots; ++i)
            EXPECT_EQ(PileNodes.QLoadNode(i), c.outside) << c.name << ", slot " << i;
        EXPECT_NEAR(PileNodes.YNode(1), c.q / kEs + y0, kDiscretisationTolerance * y0) << c.name;
        EXPECT_NEAR(PileNodes.YNode(n), c.q / kEs + exact.Y(kLength), kDiscretisationTolerance * y0) << c.name;
    }
}

// The test that ends a buckling trial whose solution is not finite reads
// every deflection of the solution: the head, a node between, the tip, the
// imaginary nodes above the head and below the tip, and the largest change;
// a slot beyond the one below the tip is none of the solution's.
TEST(SolutionIsFinite, EveryDeflectionOfTheSolutionAndItsLargestChange) {
    constexpr int kNodes = 41;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double* slot;  // the value made not finite (none: every one finite)
        double value;
        bool finite;
    };
    PileNodesRecord& p = PileNodes;
    const Case cases[] = {
        {"every value finite", nullptr, 0.0, true},
        {"head", &p.YNode(1), kNaN, false},
        {"a node between, infinite", &p.YNode(20), -kInf, false},
        {"tip", &p.YNode(kNodes), kNaN, false},
        {"below the tip", &p.YNode(kNodes + 1), kInf, false},
        {"node 0 above the head", &p.YNode0, kNaN, false},
        {"node -1 above the head", &p.YNodeMinus1, kInf, false},
        {"largest change", &p.dYmax, kNaN, false},
        {"a slot beyond the solution", &p.YNode(kNodes + 2), kNaN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.i_Number_of_Nodes = kNodes;
        for (int i = 1; i <= kNodes + 2; ++i) p.YNode(i) = 0.1 * i;
        p.YNode0 = -0.1;
        p.YNodeMinus1 = -0.2;
        p.dYmax = 1e-6;
        if (c.slot != nullptr) *c.slot = c.value;
        EXPECT_EQ(Solution_Is_Finite(), c.finite);
    }
}

}  // namespace
}  // namespace tovak
