/*
** The load-step procedure shared by the load cases and the analysis modes.
*/
#include "analysis/solve_load_step.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_factors.h"
#include "engine/pile_properties.h"
#include "engine/report/run_messages.h"
#include "soil/node_layers.h"
#include "soil/py/py_frame.h"
#include "analysis/nonlinear_ei.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// Modulus every node at or below the ground surface starts a step with, in
// every system of units.
constexpr double kPresetSoilModulus = 50000.0;
// Convergence counts only after this many iterations; the deflection limit
// is tested only after the second number.
constexpr int kMinimumIterations = 5;
constexpr int kIterationsBeforeDeflectionLimit = 10;

bool Is_Number(double v) { return std::isfinite(v); }

void Clear_Solution_Maxima() {
    AnalysisResults.MMax = 0.0;
    AnalysisResults.StressMax = 0.0;
    AnalysisResults.VMax = 0.0;
}

}  // namespace

void Keep_Node_Lookups(bool keep) {
    Keep_Pile_Properties_At_Nodes(keep);
    PY_Keep_Node_Inputs(keep);
    Keep_EI_Segments(keep);
}

void Set_Step_Nodes(NodeLoads loads) {
    PileNodesRecord& p = PileNodes;
    const int n = std::min(p.i_Number_of_Nodes, kMaxNodes);
    const bool distributed = loads != NodeLoads::Kept && !RunOptions.b_UseLRFD;
    if (loads == NodeLoads::Recomputed) p.QLoadNode.fill(0.0);
    const double cos_batter = std::cos(p.PileBatterAngle);
    for (int i = 1; i <= n; ++i) {
        p.XNode(i) = (i - 1) * p.HIncrement;
        p.XVertNode(i) = cos_batter * p.XNode(i);
        if (distributed) p.QLoadNode(i) = fn_DistLoad_at_DepthX(p.XNode(i));
        Compute_Pile_Properties_At_Depth(p.XNode(i));
        p.EINode(i) = p.PileEIAtX;
    }
    if (n >= 1 && p.XNode(n) != p.XPileLength) p.XNode(n) = p.XPileLength;
}

void Assign_Step_Nodes() {
    const int n = PileNodes.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (RunOptions.b_UseLRFD) Compute_LRFD_Distributed_Loads();
    // Without soil movement in this run no node moves, whatever an earlier
    // run left in the node movements.
    if (Soil_Movement_Applied()) Assign_Soil_Movement_To_Nodes(n);
    else PileNodes.YSoilNode.fill(0.0);
}

// The imaginary head nodes too: the first stiffness update of a step must
// see no deflection at all, or the head node would start from the curve of
// the previous step or run instead of its initial stiffness.
void Clear_Step_Deflections() {
    for (int i = 1; i <= kNodeSlots; ++i) PileNodes.YNode(i) = 0.0;
    PileNodes.YNode0 = 0.0;
    PileNodes.YNodeMinus1 = 0.0;
}

// Node by node: the preset modulus (a frozen-soil node its own), then every
// criterion that runs at the preset (vuggy limestone) over its whole layer.
// So such a criterion runs once per node and its last run, after every
// modulus is preset, stands. The rock-layer count is not reset here: the next
// p-y pass resets it.
bool Preset_Soil_Moduli() {
    SoilLayerTableRecord& s = SoilLayerTable;
    const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
    for (int i = 1; i <= std::min(PileNodes.i_Number_of_Nodes, kMaxNodes); ++i) {
        const double held = Held_Soil_Modulus(i);
        PileNodes.EsNode(i) = PileNodes.XGroundSurface > PileNodes.XVertNode(i) ? 0.0
                              : held > 0.0                                      ? held
                                                                                : kPresetSoilModulus;
        for (int L = 1; L <= layers; ++L) {
            if (s.i_TopNodeInLayer(L) == 0) continue;
            const SoilCriterion* c = Find_PY_Criterion(L);
            if (c == nullptr || !c->runs_at_preset) continue;
            PileNodes.i_TopNodeInRange = s.i_TopNodeInLayer(L);
            PileNodes.i_BottomNodeInRange = s.i_BottomNodeInLayer(L);
            c->routine(L);
            if (s.i_Rock_Layers_Above > 0) s.b_Below_Rock_Layer(L) = true;
            if (Error_Stop()) return false;
            ++s.i_Rock_Layers_Above;
        }
    }
    return true;
}

void Set_Step_Head_Condition(const LoadStep& step) {
    PileNodesRecord& p = PileNodes;
    p.TipShearForce = 0.0;
    p.TipShearStiffness = 0.0;
    p.b_Tip_Shear_Off_Curve = false;
    p.i_Head_Load_Type = step.head_type;
    p.QAxial = step.axial;
    const double v1 = step.condition1, v2 = step.condition2;
    switch (step.head_type) {
        case kHeadShearMoment: p.HeadShear = v1; p.HeadMoment = v2; break;
        case kHeadShearSlope: p.HeadShear = v1; p.HeadSlope = v2; break;
        case kHeadShearRotationalStiffness: p.HeadShear = v1; p.HeadRotationalStiffness = v2; break;
        case kHeadDeflectionMoment: p.HeadDeflection = v1; p.HeadMoment = v2; break;
        case kHeadDeflectionSlope: p.HeadDeflection = v1; p.HeadSlope = v2; break;
        default: break;  // a type outside 1 .. 5 sets no head value
    }
}

int Thrust_Index(double P) {
    const int m = std::min(AxialThrustList.i_Number_of_Thrusts, kMaxThrusts);
    if (m < 1) return 0;
    for (int t = 1; t < m; ++t)
        if (AxialThrustList.AxialThrust(t) <= P && P < AxialThrustList.AxialThrust(t + 1)) return t;
    if (P >= AxialThrustList.AxialThrust(m)) return m;
    return 1;
}

bool Update_Stiffness_For_Thrust() {
    if (RunOptions.i_Analysis_Type < kAnalysisLateral) return true;
    // The moment-curvature tables hold their thrusts in kips.
    const double P = US() ? PileNodes.QAxial / kPoundsPerKip : PileNodes.QAxial;
    Update_Nonlinear_EI(Thrust_Index(P), P);
    return !Error_Stop();
}

namespace {

// The node lookups kept through one run of the iterations, from nothing.
struct KeptNodeLookups {
    KeptNodeLookups() { Keep_Node_Lookups(true); }
    ~KeptNodeLookups() { Keep_Node_Lookups(false); }
    KeptNodeLookups(const KeptNodeLookups&) = delete;
    KeptNodeLookups& operator=(const KeptNodeLookups&) = delete;
};

}  // namespace

bool Solution_Is_Finite() {
    const PileNodesRecord& p = PileNodes;
    const int n = std::min(p.i_Number_of_Nodes, kMaxNodes);
    for (int i = 1; i <= n + 1; ++i)
        if (!Is_Number(p.YNode(i))) return false;
    return Is_Number(p.YNode0) && Is_Number(p.YNodeMinus1) && Is_Number(p.dYmax);
}

bool Step_Has_Converged() {
    const PileNodesRecord& p = PileNodes;
    return std::fabs(p.dYmax) <= RunOptions.ConvergenceTolerance && !p.b_Tip_Shear_Off_Curve;
}

StepResult Iterate_Load_Step(const LoadStep& step, const IterationRules& rules) {
    const KeptNodeLookups kept;
    PileNodesRecord& p = PileNodes;
    const int limit = RunOptions.i_Max_Iterations;
    for (int it = 1; it <= limit; ++it) {
        Clear_Solution_Maxima();
        const HeadSystemPivot pivot = Solve_Finite_Difference_Equations(
            it, rules.small_pivot_ends_step ? SmallPivot::EndsTheSolution : SmallPivot::StopsTheRun);
        if (Error_Stop()) return {StepOutcome::Stopped, it};
        if (pivot.step != 0) return {StepOutcome::SmallPivot, it, pivot};
        if (rules.not_a_number_test && (!Is_Number(p.YNode(1)) || !Is_Number(p.dYmax)))
            return {StepOutcome::NotANumber, it};
        if (rules.non_finite_ends_step && !Solution_Is_Finite()) return {StepOutcome::NotANumber, it};
        if (rules.progress_line)
            Message_Iteration_Progress(step.number, it, p.YNode(1), p.dYmax, p.i_dYmax_Node, p.DeltadYmax,
                                       it > limit - 5);
        const bool within = Step_Has_Converged();
        if (within && it > kMinimumIterations) return {StepOutcome::Converged, it};
        if (!within && it > kIterationsBeforeDeflectionLimit &&
            std::fabs(p.YNode(1)) >= RunOptions.MaxAllowableDeflection)
            return {StepOutcome::DeflectionLimit, it};
        if (!Run_PY_Pass(PyPass::Iteration, rules.check_layers_without_nodes && it == 1))
            return {StepOutcome::Stopped, it};
        if (!Update_Stiffness_For_Thrust()) return {StepOutcome::Stopped, it};
    }
    return {StepOutcome::IterationLimit, limit + 1};
}

StepResult Solve_Load_Step(const LoadStep& step, const StepModes& modes) {
    Clear_Solution_Maxima();
    PileNodes.TipShearForce = 0.0;
    Set_Step_Nodes(modes.recompute_distributed_loads ? NodeLoads::Recomputed : NodeLoads::Kept);
    Assign_Step_Nodes();
    Clear_Step_Deflections();
    if (!Preset_Soil_Moduli()) return {StepOutcome::Stopped, 0};
    // An error of the initial pass (a layer without a node) ends the step at
    // the test after the stiffness update.
    if (modes.initial_py_pass) Compute_PY_All_Layers(1);
    Set_Step_Head_Condition(step);
    if (!Update_Stiffness_For_Thrust()) return {StepOutcome::Stopped, 0};
    return Iterate_Load_Step(step, {.not_a_number_test = modes.not_a_number_test,
                                    .check_layers_without_nodes = false,
                                    .progress_line = false,
                                    .small_pivot_ends_step = modes.small_pivot_ends_step,
                                    .non_finite_ends_step = modes.non_finite_ends_step});
}

}  // namespace tovak
