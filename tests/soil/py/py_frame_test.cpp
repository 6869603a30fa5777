// Tests of the per-node frame of the p-y criteria: the node loop's range
// guard, the angles a node keeps, the clays' sloping-ground factors and
// their sign rules, and the stored modulus with its not-a-number stop, alone
// and through the soft-clay criteria.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/channels.h"
#include "run/harness_reset.h"
#include "soil/py/clay_run.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/py/sand_wedge.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// F1 = 1 / (1 + tan a) and, apart from the single-precision sine of 45
// degrees, F2 = 1 / (1 - tan a); the report shows F1 for positive deflections
// on a rising slope.
TEST(PyFrameSlopingGround, FactorsFollowTheSlope) {
    for (double theta : {0.05, 0.3, -0.3}) {
        PileNodes.EffectiveSlopeAngle = theta;
        const double t = std::tan(std::fabs(theta));
        const PySlopingFactors f = PY_Clay_Sloping_Factors(double(0.70710677f));
        EXPECT_NEAR(f.F1, 1.0 / (1.0 + t), 1e-15) << theta;
        EXPECT_NEAR(f.F2, 1.0 / (1.0 - t), 1e-7 * f.F2) << theta;
        EXPECT_EQ(f.positive_y, theta > 0.0 ? f.F1 : f.F2) << theta;
        EXPECT_EQ(f.negative_y, theta > 0.0 ? f.F2 : f.F1) << theta;
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
    const PySlopingFactors flat = PY_Clay_Sloping_Factors(std::sqrt(0.5));
    EXPECT_NEAR(flat.F1, 1.0, 1e-15);
    EXPECT_NEAR(flat.F2, 1.0, 1e-15);
}

// F1 where deflection and slope have the same sign, F2 where they differ, 1
// where either has no sign; the two rules differ only for deflections at or
// below 1e-20 in magnitude.
TEST(PyFrameSlopingGround, SignTable) {
    const PySlopingFactors f{.F1 = 0.8, .F2 = 1.3, .positive_y = 0.8, .negative_y = 1.3};
    struct Case {
        double theta, Y, none_rule, negative_rule;
    } cases[] = {
        {0.2, 1.0, 0.8, 0.8},      {0.2, -1.0, 1.3, 1.3},    {-0.2, 1.0, 1.3, 1.3},   {-0.2, -1.0, 0.8, 0.8},
        {0.2, 0.0, 1.0, 1.3},      {-0.2, 0.0, 1.0, 0.8},    {0.2, 1e-20, 1.0, 1.3},  {0.2, -1e-20, 1.0, 1.3},
        {0.2, 2e-20, 0.8, 0.8},    {0.2, -2e-20, 1.3, 1.3},  {0.0, 1.0, 1.0, 1.0},    {1e-21, -1.0, 1.0, 1.0},
        {0.2, kNaN, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        PileNodes.EffectiveSlopeAngle = c.theta;
        EXPECT_EQ(PY_Sloping_Factor(c.Y, f, SmallDeflectionSign::None), c.none_rule) << c.theta << " " << c.Y;
        EXPECT_EQ(PY_Sloping_Factor(c.Y, f, SmallDeflectionSign::Negative), c.negative_rule) << c.theta << " " << c.Y;
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
}

// A range that starts above the first node or ends beyond the node capacity,
// or a layer outside the table, is no range: no criterion touches a node.
TEST(PyFrameNodeLoop, NoRangeNoWork) {
    void (*const routines[])(int) = {
        Compute_PY_Soft_Clay,          Compute_PY_Soft_Clay_With_J,    Compute_PY_Stiff_Clay_With_Free_Water,
        Compute_PY_Stiff_Clay_Without_Free_Water, Compute_PY_Stiff_Clay_Without_Free_Water_With_K,
        Compute_PY_Reese_Sand,         Compute_PY_API_Sand,            Compute_PY_Liquefied_Sand,
        Compute_PY_Weak_Rock,          Compute_PY_Vuggy_Limestone,     Compute_PY_Piedmont_Residual,
        Compute_PY_Cemented_Silt,      Compute_PY_Loess,               Compute_PY_Elastic_Subgrade,
        Compute_PY_User_Curves,
    };
    struct Range {
        int layer, first, last;
    } ranges[] = {{1, 0, 5}, {1, 3, kMaxNodes + 1}, {0, 1, 5}, {kMaxLayers + 1, 1, 5}};
    for (const Range& r : ranges) {
        for (auto* routine : routines) {
            Reset_Engine_State();
            RunOptions.i_Pile_Increments = 10;
            PileNodes.i_TopNodeInRange = r.first;
            PileNodes.i_BottomNodeInRange = r.last;
            for (int k = 1; k <= kMaxNodes; ++k) PileNodes.EsNode(k) = -7.0;
            routine(r.layer);
            EXPECT_EQ(RunStatus.i_Error_Status, 0) << r.layer << " " << r.first << " " << r.last;
            for (int k = 1; k <= kMaxNodes; ++k) ASSERT_EQ(PileNodes.EsNode(k), -7.0) << k;
        }
    }
    Reset_All_Records();
}

// A node keeps the angles of the friction angle it was last given; another
// friction angle or at-rest coefficient at the node, or another node, gets
// its own, to the last bit those of Sand_Angles.
TEST(PyFrameKeptAngles, ANodeTakesItsNewFrictionAngle) {
    const auto same = [](const SandAngles& a, const SandAngles& b) {
        return a.phi == b.phi && a.alpha == b.alpha && a.beta == b.beta && a.K0 == b.K0 && a.Kp == b.Kp &&
               a.Ka == b.Ka && a.tan_phi == b.tan_phi && a.tan_alpha == b.tan_alpha && a.tan_beta == b.tan_beta &&
               a.sin_beta == b.sin_beta && a.cos_alpha == b.cos_alpha && a.tan_beta_minus_phi == b.tan_beta_minus_phi;
    };
    struct Call {
        int k;
        double phi, K0;
    } calls[] = {{3, 0.55, 0.4}, {3, 0.55, 0.4}, {3, 0.6, 0.4}, {4, 0.55, 0.4}, {3, 0.6, double(0.4f)}, {3, 0.55, 0.4}};
    for (const Call& c : calls) EXPECT_TRUE(same(Sand_Angles_At_Node(c.k, c.phi, c.K0), Sand_Angles(c.phi, c.K0))) << c.k;
    // Sand_Angles itself: Kp = tan^2(45 + phi/2), Ka = tan^2(45 - phi/2).
    const SandAngles a = Sand_Angles(0.5, 0.4);
    EXPECT_NEAR(a.Kp, std::pow(std::tan(std::numbers::pi / 4.0 + 0.25), 2), 1e-14);
    EXPECT_NEAR(a.Ka, std::pow(std::tan(std::numbers::pi / 4.0 - 0.25), 2), 1e-14);
    EXPECT_NEAR(a.tan_beta_minus_phi, std::tan(std::numbers::pi / 4.0 - 0.25), 1e-15);
}

// A layer's kept states are found over its node range only as they were
// kept: in the same run of iterations, for the same layer, at every node of
// the range and at the nodes' present depths, bit for bit, and never in
// print mode or for a layer outside the table; the pass sees them in node order and ends at the first node
// its modulus refuses.
TEST(PyFrameKeptStates, FoundOverTheRangeOnlyAsKept) {
    struct State {
        double v = 0.0;
    };
    struct Case {
        const char* what;
        int layer, first, last;
        int moved_node;        // its vertical depth moved by one step of its last bit (0: none)
        int kept_by_layer_3;   // a node kept afresh for layer 3 after the range (0: none)
        bool new_generation;   // the keeping turned on again in between
        bool print_mode;
        int refused_at;        // the node whose modulus the pass refuses (0: none)
        bool found;
        int visited;
    } cases[] = {
        {"as kept", 2, 3, 5, 0, 0, false, false, 0, true, 3},
        {"another layer", 3, 3, 5, 0, 0, false, false, 0, false, 0},
        {"a node moved", 2, 3, 5, 4, 0, false, false, 0, false, 1},
        {"a node kept since for another layer", 2, 3, 5, 0, 4, false, false, 0, false, 1},
        {"another run of iterations", 2, 3, 5, 0, 0, true, false, 0, false, 0},
        {"print mode", 2, 3, 5, 0, 0, false, true, 0, false, 0},
        {"a node that kept none", 2, 2, 5, 0, 0, false, false, 0, false, 0},
        {"a refused modulus", 2, 3, 5, 0, 0, false, false, 4, false, 2},
        // Node 1 lies at depth 0 and kept nothing: its slot is still empty.
        {"a layer below the table", 0, 1, 2, 0, 0, false, false, 0, false, 0},
        {"a layer past the table", kMaxLayers + 1, 1, 2, 0, 0, false, false, 0, false, 0},
        {"a range of no node", 2, 4, 3, 0, 0, false, false, 0, true, 0},
        {"a range of no node of a layer past the table", kMaxLayers + 1, 4, 3, 0, 0, false, false, 0, false, 0},
    };
    static PyDepthState<State> states;  // a slot for every node: not on the stack
    for (const Case& c : cases) {
        Reset_Engine_State();
        for (int k = 1; k <= 6; ++k) {
            PileNodes.XNode(k) = 0.5 * (k - 1);
            PileNodes.XVertNode(k) = 0.25 * (k - 1);
        }
        PY_Keep_Node_Inputs(true);
        KeptNodeInputs inputs;
        PyNode n;
        n.layer = 2;
        n.kept = &inputs;
        for (n.k = 3; n.k <= 5; ++n.k) {
            n.d = PY_Node_Depths(n.k);
            states.Keep(n, 1.0, State{10.0 * n.k});
        }
        if (c.kept_by_layer_3 != 0) {
            n.layer = 3;
            n.k = c.kept_by_layer_3;
            n.d = PY_Node_Depths(n.k);
            states.Keep(n, 1.0, State{-1.0});
        }
        if (c.moved_node != 0)
            PileNodes.XVertNode(c.moved_node) = std::nextafter(PileNodes.XVertNode(c.moved_node), 100.0);
        if (c.new_generation) PY_Keep_Node_Inputs(true);
        RunOptions.i_PrintPYCurves = c.print_mode ? 1 : 0;
        std::vector<double> seen;
        const bool found = states.For_Each_Kept(c.layer, c.first, c.last, [&](int i, const State& s) {
            EXPECT_EQ(s.v, 10.0 * (c.first + i)) << c.what;
            seen.push_back(s.v);
            return c.first + i != c.refused_at;
        });
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(static_cast<int>(seen.size()), c.visited) << c.what;
    }
    // Nor does a node's own lookup find a state for a layer outside the
    // table at the empty slot of node 1, at depth 0.
    Reset_Engine_State();
    PY_Keep_Node_Inputs(true);
    KeptNodeInputs inputs;
    PyNode n;
    n.kept = &inputs;
    n.k = 1;
    n.d = PY_Node_Depths(1);
    for (int layer : {0, kMaxLayers + 1}) {
        n.layer = layer;
        EXPECT_EQ(states.Find(n, 0.0), nullptr) << layer;
    }
    PY_Keep_Node_Inputs(false);
    Reset_All_Records();
}

class PyFrameModulus : public test::OutputChannelsTest {};

// A modulus that is not a number (an infinity included) writes the block
// and sets its status; a finite one is stored quietly; without a block the
// value is stored as it is.
TEST_F(PyFrameModulus, NotANumberStopsWithItsBlock) {
    const PyNotANumberBlock block{.status = 231,
                                  .heading = "**** Runtime Error No. 31 ****",
                                  .text = "The computed value of soil modulus is not-a-number for node number ",
                                  .advice = "Check the soil."};
    RunStatus.i_Error_Status = 0;
    EXPECT_TRUE(PY_Store_Modulus(3, 125.5, &block));
    EXPECT_EQ(PileNodes.EsNode(3), 125.5);
    EXPECT_TRUE(PY_Store_Modulus(4, kNaN, nullptr));
    EXPECT_TRUE(std::isnan(PileNodes.EsNode(4)));
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_FALSE(PY_Store_Modulus(7, kInf, &block));
    EXPECT_EQ(RunStatus.i_Error_Status, 231);
    EXPECT_EQ(Lines(Report), (std::vector<std::string>{"**** Runtime Error No. 31 ****", "",
                                                        "The computed value of soil modulus is not-a-number for node "
                                                        "number 7",
                                                        "", "Check the soil."}));
    RunStatus.i_Error_Status = 0;
}

// A y-multiplier of 0 makes the soft clays' secant modulus not a number:
// each criterion stops with its own block and status.
TEST_F(PyFrameModulus, SoftClaysStopOnAZeroYMultiplier) {
    struct Case {
        int code;
        int status;
        std::string heading, text;
    } cases[] = {
        {1, 234, "**** Runtime Error No. 34 ****",
         "The computed value of soil modulus computed in soft clay is not-a-number for node number 6"},
        {15, 236, "**** Runtime Error No 36. ****",
         "The computed value of soil modulus computed in API soft clay is not-a-number for node number 6"},
    };
    for (const Case& c : cases) {
        test::ClayRun run;
        const std::string j = c.code == 15 ? " 0.5" : "";
        run.layers = {{c.code, 0.0, 70.0, "50.0 400.0 0.02" + j, "50.0 1200.0 0.01" + j}};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        // The run closed the channels; write this call's block afresh.
        SetUp();
        test::Set_Constant_Multipliers(60.0, 1.0, 0.0);
        RunOptions.i_PrintPYCurves = 0;
        RunStatus.i_Error_Status = 0;
        SoilLayerTable.i_Rock_Layers_Above = 0;
        PileNodes.i_TopNodeInRange = 1;
        PileNodes.i_BottomNodeInRange = 10;
        if (c.code == 1) Compute_PY_Soft_Clay(1);
        else Compute_PY_Soft_Clay_With_J(1);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.code;
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_EQ(lines.size(), 5u) << c.code;
        EXPECT_EQ(lines[0], c.heading);
        EXPECT_EQ(lines[2], c.text);
        EXPECT_EQ(lines[4], "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
        // The nodes above the multiplier's range kept finite moduli.
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(std::isfinite(PileNodes.EsNode(k))) << k;
        PyModifierProfile.i_Modifier_Points = 0;
        RunStatus.i_Error_Status = 0;
    }
}

}  // namespace
}  // namespace tovak
