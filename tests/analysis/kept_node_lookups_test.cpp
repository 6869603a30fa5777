// What the iterations of a step keep per node instead of looking it up again:
// the p-y inputs of every criterion, the pile properties, the layer
// integral's point of API sand and the moment-curvature segment each node's
// search starts from. Each must give the number a fresh lookup gives, bit for
// bit, at every node (layer boundaries included), through a p-y pass, after
// the soil or the pile changed between steps, and for curvatures that rise,
// fall or jump.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/nonlinear_ei.h"
#include "analysis/solve_load_step.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/pile_properties.h"
#include "soil/node_layers.h"
#include "soil/py/clay_run.h"
#include "soil/py/py_frame.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

using test::ClayRun;

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The node lookups kept as through the iterations of a step, and no longer
// kept when the test ends.
struct Keeping {
    Keeping() { Keep_Node_Lookups(true); }
    ~Keeping() { Keep_Node_Lookups(false); }
};

// Soft clay, API sand, Reese sand, stiff clay with k, stiff clay without
// free water and cemented silt, their boundaries on nodes (10, 20, 30, 45
// and 55 ft of the 60-ft pile, a node every foot), after a run whose records
// stay for the tests.
void Run_Six_Criteria() {
    ClayRun run;
    run.layers = {{1, 0.0, 10.0, "50.0 400.0 0.02", "50.0 600.0 0.015"},
                  {6, 10.0, 20.0, "60.0 32.0 0.0", "60.0 34.0 0.0"},
                  {5, 20.0, 30.0, "62.0 34.0 90.0", "62.0 36.0 120.0"},
                  {4, 30.0, 45.0, "120.0 2500.0 0.005 800.0", "120.0 4000.0 0.004 1200.0"},
                  {3, 45.0, 55.0, "122.0 3000.0 0.005", "122.0 5000.0 0.0"},
                  {11, 55.0, 70.0, "65.0 200.0 30.0 0.01 100.0", "65.0 300.0 32.0 0.01 150.0"}};
    run.shears = {30000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    ASSERT_EQ(PileNodes.i_Number_of_Nodes, 61);
}

// Node k in store mode, as the node loop gives it (its layer integral left
// alone), with the kept inputs of the node's depths.
PyNode Store_Node(int k) {
    PyNode n;
    n.layer = 1;
    n.k = n.first = n.last = k;
    n.print = false;
    PY_Begin_Node(n, PyLoopRules{.clears_layer_integral = false});
    return n;
}

// Whether a lookup succeeds at this depth: the strength has no value at a
// boundary of two sands, whose criteria never ask for it.
bool Succeeds() {
    const bool ok = RunStatus.i_Error_Status == 0;
    RunStatus.i_Error_Status = 0;
    return ok;
}

// Every lookup of node k, twice (the first keeps, the second finds what was
// kept), against the lookups made afresh, with what they leave in
// PyDepthValues and PileNodes.
void Expect_Kept_Equal_Fresh(int k, const std::string& when) {
    const PyNode n = Store_Node(k);
    const PyNodeDepths& d = n.d;
    RunStatus.i_Error_Status = 0;
    Compute_Pile_Properties_At_Depth(d.x);
    const double width = PileNodes.PileWidthAtX, pole = PileNodes.PilePoleWidthAtX,
                 inertia = PileNodes.PileInertiaAtX, area = PileNodes.PileAreaAtX, EI = PileNodes.PileEIAtX;
    const double c = fn_c(d.xv);
    const bool at_point = PyDepthValues.b_AtNode, has_strength = Succeeds();
    const double gamma = fn_AvgGamma_at_DepthX(d.xv), phi_deg = fn_phi_at_DepthX(d.xv);
    const double pm = fn_pMult_at_DepthX(d.x), ym = fn_yMult_at_DepthX(d.x), e50 = fn_e50_at_DepthX(d.xv);
    ASSERT_TRUE(Succeeds()) << when << ", node " << k;
    for (const char* lookup : {"first", "kept"}) {
        const std::string at = when + ", node " + std::to_string(k) + ", " + lookup;
        PileNodes.PileWidthAtX = PileNodes.PilePoleWidthAtX = PileNodes.PileInertiaAtX = 0.0;
        PileNodes.PileAreaAtX = PileNodes.PileEIAtX = 0.0;
        PyDepthValues = PyDepthValuesRecord{};
        PyDepthValues.b_AtNode = !at_point;
        double b = 0.0, cv = 0.0, g = 0.0, pd = 0.0, pr = 0.0, pmv = 0.0, ymv = 0.0;
        bool point = !at_point;
        ASSERT_TRUE(PY_Pile_Width(n, b)) << at;
        EXPECT_EQ(Bits(b), Bits(width)) << at;
        EXPECT_EQ(Bits(PyDepthValues.DiameterAtX), Bits(width)) << at;
        EXPECT_EQ(Bits(PileNodes.PilePoleWidthAtX), Bits(pole)) << at;
        EXPECT_EQ(Bits(PileNodes.PileInertiaAtX), Bits(inertia)) << at;
        EXPECT_EQ(Bits(PileNodes.PileAreaAtX), Bits(area)) << at;
        EXPECT_EQ(Bits(PileNodes.PileEIAtX), Bits(EI)) << at;
        if (has_strength) {
            ASSERT_TRUE(PY_Strength(n, cv, point)) << at;
            EXPECT_EQ(Bits(cv), Bits(c)) << at;
            EXPECT_EQ(Bits(PyDepthValues.CohesionAtX), Bits(c)) << at;
            EXPECT_EQ(point, at_point) << at;
            EXPECT_EQ(PyDepthValues.b_AtNode, at_point) << at;
        }
        ASSERT_TRUE(PY_Unit_Weight(n, g)) << at;
        EXPECT_EQ(Bits(g), Bits(gamma)) << at;
        EXPECT_EQ(Bits(PyDepthValues.AvgGammaAtX), Bits(gamma)) << at;
        ASSERT_TRUE(PY_Friction_Angle(n, pd, pr)) << at;
        EXPECT_EQ(Bits(pd), Bits(phi_deg)) << at;
        EXPECT_EQ(Bits(pr), Bits(Degrees_To_Radians(phi_deg))) << at;
        EXPECT_EQ(Bits(PyDepthValues.PhiAtX), Bits(pr)) << at;
        ASSERT_TRUE(PY_Multipliers(n, pmv, ymv)) << at;
        EXPECT_EQ(Bits(pmv), Bits(pm)) << at;
        EXPECT_EQ(Bits(ymv), Bits(ym)) << at;
        EXPECT_EQ(Bits(PY_E50(n)), Bits(e50)) << at;
    }
}

// Every node, the layer boundaries among them; then the soil, the pile and
// the node grid change as between two load cases or trial lengths, and the
// iterations of the next step start from nothing kept.
TEST(KeptNodeLookups, PyInputsAndPilePropertiesEqualFreshLookups) {
    Run_Six_Criteria();
    const Keeping keeping;
    for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) Expect_Kept_Equal_Fresh(k, "after the run");
    int boundaries = 0;
    for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) {
        fn_c(PileNodes.XVertNode(k));
        if (PyDepthValues.b_AtNode) ++boundaries;
        Succeeds();
    }
    EXPECT_EQ(boundaries, 5);

    // The next step: other soil, a wider pile below 20 ft, a shorter pile.
    SoilLayerTableRecord& s = SoilLayerTable;
    for (int P = 1; P <= s.i_Number_of_Layer_Points; ++P) {
        s.EffUnitWeight(P) *= 1.25;
        s.CohesionOrQu(P) *= 0.8;
        s.FrictionAngle(P) += 1.0;
    }
    for (int i = 1; i <= PileSectionTable.i_Section_Points; ++i)
        PileSectionTable.SectionPointWidth(i) *= 1.0 + 0.1 * i;
    PileNodes.XPileLength *= 0.9;
    PileNodes.HIncrement = PileNodes.XPileLength / RunOptions.i_Pile_Increments;
    Set_Step_Nodes(NodeLoads::Kept);
    Assign_Step_Nodes();
    Keep_Node_Lookups(true);
    for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) Expect_Kept_Equal_Fresh(k, "the next step");

    // A node moved without a new step is looked up afresh at its new depth.
    PileNodes.XNode(30) += 1.0;
    PileNodes.XVertNode(30) += 1.0;
    Expect_Kept_Equal_Fresh(30, "a node moved");
}

// The moduli and layer integrals of p-y passes that find the kept inputs
// (and API sand's kept integral point) are those of passes that keep
// nothing, for deflections that grow and shrink.
TEST(KeptNodeLookups, PyPassesEqualPassesLookingUpAfresh) {
    Run_Six_Criteria();
    PileNodesRecord& pn = PileNodes;
    const int n = pn.i_Number_of_Nodes;
    const Keeping keeping;
    for (double scale : {1e-4, 0.02, 0.5, 0.05, 2.0}) {
        for (int k = 1; k <= n; ++k) {
            const double r = 1.0 - pn.XNode(k) / pn.XPileLength;
            pn.YNode(k) = scale * (r * r - 0.1 * r);
        }
        std::vector<std::uint64_t> kept, fresh;
        for (int pass = 1; pass <= 2; ++pass) {
            ASSERT_TRUE(Run_PY_Pass(PyPass::Iteration, false)) << scale;
            if (pass == 1) continue;
            for (int k = 1; k <= n; ++k) kept.push_back(Bits(pn.EsNode(k)));
            for (int L = 1; L <= SoilLayerTable.i_Number_of_Layers; ++L) {
                kept.push_back(Bits(SoilLayerTable.FIntegralLayer(L)));
                kept.push_back(Bits(SoilLayerTable.XEquivDepthLayerTop(L)));
            }
        }
        Keep_Node_Lookups(false);
        ASSERT_TRUE(Run_PY_Pass(PyPass::Iteration, false)) << scale;
        Keep_Node_Lookups(true);
        for (int k = 1; k <= n; ++k) fresh.push_back(Bits(pn.EsNode(k)));
        for (int L = 1; L <= SoilLayerTable.i_Number_of_Layers; ++L) {
            fresh.push_back(Bits(SoilLayerTable.FIntegralLayer(L)));
            fresh.push_back(Bits(SoilLayerTable.XEquivDepthLayerTop(L)));
        }
        EXPECT_EQ(kept, fresh) << "deflections times " << scale;
        EXPECT_GT(pn.EsNode(n / 2), 0.0) << scale;
    }
}

// The segment a scan from the table's first point finds: the first j with
// C(j) < phi <= C(j + 1), else the last segment.
int Scanned_Segment(const std::vector<double>& C, double phi) {
    const int n = static_cast<int>(C.size());
    for (int j = 1; j <= n - 1; ++j)
        if (C[j - 1] < phi && phi <= C[j]) return j;
    return n - 1;
}

// Tables of rising curvatures (with runs of equal ones), of curvatures that
// fall back and rise again (a user's curve), and with a value that is not a
// number; each searched by several nodes of both thrusts with curvatures
// rising, falling and jumping across it (and beyond its ends), every search
// starting where the node's last one ended.
TEST(KeptNodeLookups, ResumedSegmentSearchFindsTheScansSegment) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> rising(131);
    for (int j = 0; j < 131; ++j) rising[j] = 1e-6 * std::pow(1.06, j);
    std::vector<double> plateaus = rising;
    for (int j : {10, 11, 12, 60, 130}) plateaus[j] = plateaus[j - 1];
    std::vector<double> dipping = rising;
    for (int j = 70; j < 90; ++j) dipping[j] = rising[140 - j];
    std::vector<double> with_nan = rising;
    with_nan[50] = kNaN;
    const std::vector<double> tables[] = {rising, plateaus, dipping, with_nan};

    for (const std::vector<double>& C : tables) {
        // Probes at, between and beyond the points.
        std::vector<double> probes;
        for (double c : C) {
            probes.push_back(c);
            probes.push_back(c * 1.03);
        }
        probes.push_back(0.0);
        probes.push_back(C.back() * 2.0);
        std::vector<double> falling(probes.rbegin(), probes.rend());
        std::vector<double> jumping;
        for (std::size_t q = 0, j = 7; q < probes.size(); ++q, j = (j * 37 + 11) % probes.size())
            jumping.push_back(probes[j]);
        jumping.push_back(kNaN);

        for (int t : {1, 2}) {
            MomentCurvatureTables.i_Curve_Points(3, t) = static_cast<int>(C.size());
            for (int j = 1; j <= static_cast<int>(C.size()); ++j)
                MomentCurvatureTables.CurveCurvature(3, t, j) = C[static_cast<std::size_t>(j - 1)];
        }
        const Keeping keeping;  // from nothing kept, for a new table
        for (const std::vector<double>* sequence : {&probes, &falling, &jumping})
            for (int i : {1, 40, kMaxNodes})
                for (int t : {1, 2})
                    for (double phi : *sequence)
                        ASSERT_EQ(Find_Curve_Segment(i, 3, t, phi), Scanned_Segment(C, phi))
                            << "node " << i << ", thrust " << t << ", curvature " << phi;
    }
}

}  // namespace
}  // namespace tovak
