// Elastic-plastic sections (input type 12): the moment capacity and elastic
// stiffness the analysis gives every node of the section from its record
// (Set_Elastic_Plastic_Nodes), by shape and taper, against the section
// modulus at the node; the nodes it leaves alone; that the section stage
// writes no node;
// and whole runs of a pipe pile with a moment capacity against the same pile
// as an elastic section, below and above its capacity and with a capacity
// of 0.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/pile_properties.h"
#include "section/elastic_sections.h"
#include "support/lateral_input.h"
#include "support/output_channels.h"
#include "engine/model/records.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using std::numbers::pi;

constexpr int kNodes = 41;
constexpr double kIncrement = 12.0;
constexpr double kE = 29.0e6;
constexpr double kMpTop = 1.5e6;
constexpr double kMpBottom = 0.5e6;  // read by no shape of the reader's codes 1 to 6

enum Shape { kRectangle = 1, kCircle = 2, kPipe = 3, kStrongH = 4, kPole = 6 };

// Moment of inertia and section modulus of a shape of width or diameter D
// and depth or wall d.
double Inertia(int shape, double D, double d) {
    switch (shape) {
        case kRectangle: return D * std::pow(d, 3) / 12.0;
        case kPipe: return pi / 64.0 * (std::pow(D, 4) - std::pow(D - 2.0 * d, 4));
        case kStrongH: return 1000.0;
        default: return pi / 64.0 * std::pow(D, 4);
    }
}
double Section_Modulus(int shape, double D, double d) {
    switch (shape) {
        case kRectangle: return D * d * d / 6.0;
        case kPipe: return pi * (std::pow(D, 4) - std::pow(D - 2.0 * d, 4)) / (32.0 * D);
        default: return pi * std::pow(D, 3) / 32.0;
    }
}

struct SectionSpan {
    int type;
    double top, bottom;  // depths of the section, in.
};

// A pile of kNodes nodes 12 in. apart in the given sections; section
// `plastic` is elastic-plastic of the shape, the node capacities and
// stiffnesses hold -1 so that any node written shows.
void Set_Up_Pile(const std::vector<SectionSpan>& spans, int plastic, int shape, double D_top, double D_bottom,
                 double d_top, double d_bottom) {
    RunOptions.i_Analysis_Type = kAnalysisLateral;
    PileNodesRecord& p = PileNodes;
    p = PileNodesRecord{};
    p.i_Number_of_Nodes = kNodes;
    p.HIncrement = kIncrement;
    for (int i = 1; i <= kNodes; ++i) {
        p.XNode(i) = (i - 1) * kIncrement;
        p.McapNode(i) = -1.0;
        p.EINode(i) = -1.0;
    }
    PileSectionTableRecord& t = PileSectionTable;
    t.i_Number_of_Sections = static_cast<int>(spans.size());
    t.i_Section_Points = 2 * t.i_Number_of_Sections;
    for (int s = 1; s <= t.i_Number_of_Sections; ++s) {
        const SectionSpan& span = spans[static_cast<std::size_t>(s - 1)];
        t.Section(s) = PileSectionRecord{};
        PileSectionRecord& sec = t.Section(s);
        sec.i_Section_Type_Input = span.type;
        sec.SectionLength = span.bottom - span.top;
        sec.XSectionTop = span.top;
        sec.XSectionBottom = span.bottom;
        t.XSectionPointDepth(2 * s - 1) = span.top;
        t.XSectionPointDepth(2 * s) = span.bottom;
        t.i_FirstNodeOfSection(s) = 0;
        t.i_LastNodeOfSection(s) = 0;
    }
    for (int i = 1; i <= kNodeSlots; ++i) t.i_SectionOfNode(i) = 0;
    Assign_Nodes_To_Sections(kNodes);

    PileSectionRecord& sec = t.Section(plastic);
    sec.i_Elastic_Shape = shape;
    sec.ElasticModulus = kE;
    sec.PlasticMomentTop = kMpTop;
    sec.PlasticMomentBottom = kMpBottom;
    sec.ElasticWidthTop = D_top;
    sec.ElasticWidthBottom = D_bottom;
    sec.ElasticDepthTop = d_top;
    sec.ElasticDepthBottom = d_bottom;
    sec.ElasticInertiaTop = Inertia(shape, D_top, d_top);
    sec.ElasticInertiaBottom = Inertia(shape, D_bottom, d_bottom);
}

class ElasticPlasticNodes : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        Reset_All_Records();
        OutputChannelsTest::SetUp();
    }
};

// One section along the whole pile (0 to 480 in.). Where the shape's
// dimensions vary, the capacity is the stress Mp top gives at the top times
// the section modulus at the node: Mp top S(x) / S(top). Where they do not,
// Mp top at every node (also a rectangle tapering in depth only, a pipe in
// diameter only). The stiffness runs linearly from E I top to E I bottom.
TEST_F(ElasticPlasticNodes, CapacityFollowsTheSectionModulusWhereTheShapeTapers) {
    struct Case {
        const char* name;
        int shape;
        double D_top, D_bottom, d_top, d_bottom;
        bool follows;
    };
    const Case cases[] = {
        {"circle tapering in diameter", kCircle, 24.0, 18.0, 0.0, 0.0, true},
        {"embedded pole tapering in its own diameter", kPole, 20.0, 16.0, 0.0, 0.0, true},
        {"pipe tapering in diameter and wall", kPipe, 24.0, 20.0, 0.5, 0.75, true},
        {"rectangle tapering in width and depth", kRectangle, 12.0, 10.0, 24.0, 18.0, true},
        {"rectangle tapering in depth only: Mp top", kRectangle, 12.0, 12.0, 24.0, 18.0, false},
        {"pipe tapering in diameter only: Mp top", kPipe, 24.0, 20.0, 0.5, 0.5, false},
        {"circle without taper: Mp top, whatever Mp bottom", kCircle, 24.0, 24.0, 0.0, 0.0, false},
        {"strong-axis H-pile: Mp top", kStrongH, 12.0, 12.0, 12.0, 12.0, false},
    };
    const double L = (kNodes - 1) * kIncrement;
    for (const Case& c : cases) {
        Set_Up_Pile({{kElasticPlasticSection, 0.0, L}}, 1, c.shape, c.D_top, c.D_bottom, c.d_top, c.d_bottom);
        Set_Elastic_Plastic_Nodes(1);
        const PileSectionRecord& sec = PileSectionTable.Section(1);
        EXPECT_EQ(PileNodes.McapNode(1), kMpTop) << c.name;
        EXPECT_EQ(PileNodes.EINode(1), kE * sec.ElasticInertiaTop) << c.name;
        for (int i = 2; i <= kNodes; ++i) {
            const double f = PileNodes.XNode(i) / L;
            const double D = c.D_top + (c.D_bottom - c.D_top) * f, d = c.d_top + (c.d_bottom - c.d_top) * f;
            const double EI = kE * (sec.ElasticInertiaTop + (sec.ElasticInertiaBottom - sec.ElasticInertiaTop) * f);
            EXPECT_NEAR(PileNodes.EINode(i), EI, 1e-12 * EI) << c.name << ", node " << i;
            if (c.follows) {
                const double Mp = kMpTop * Section_Modulus(c.shape, D, d) / Section_Modulus(c.shape, c.D_top, c.d_top);
                EXPECT_NEAR(PileNodes.McapNode(i), Mp, 1e-12 * Mp) << c.name << ", node " << i;
            } else {
                EXPECT_EQ(PileNodes.McapNode(i), kMpTop) << c.name << ", node " << i;
            }
        }
    }
}

TEST_F(ElasticPlasticNodes, OneRunMessageLinePerNode) {
    Set_Up_Pile({{kElasticPlasticSection, 0.0, 480.0}}, 1, kStrongH, 12.0, 12.0, 12.0, 12.0);
    Set_Elastic_Plastic_Nodes(1);
    const std::vector<std::string> lines = Lines(Message);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kNodes));
    EXPECT_EQ(lines.front(), "Node   1   Mcap =       1500000.0   EI =         29000000000.");
    EXPECT_EQ(lines.back(), "Node  41   Mcap =       1500000.0   EI =         29000000000.");
}

// The section stage computes the curve and hands over only its tables: no
// node capacity or stiffness, no node line.
TEST_F(ElasticPlasticNodes, TheSectionStageWritesNoNode) {
    Set_Up_Pile({{kElasticPlasticSection, 0.0, 480.0}}, 1, kCircle, 24.0, 18.0, 0.0, 0.0);
    AxialThrustList.i_Number_of_Thrusts = 1;
    Compute_Elastic_Plastic_EI(1);
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, 1), kMaxCurvePoints);
    for (int i = 1; i <= kNodes; ++i) {
        EXPECT_EQ(PileNodes.McapNode(i), -1.0) << i;
        EXPECT_EQ(PileNodes.EINode(i), -1.0) << i;
    }
    EXPECT_TRUE(Lines(Message).empty());
}

// Degenerate tapers stay finite: without a top inertia there is no stress
// at the top to scale (Mp top at every node), and a section tapering to no
// depth or diameter carries nothing where it has none (0, which the
// stiffness update treats as never yielding) instead of 0 / 0.
TEST_F(ElasticPlasticNodes, DegenerateTapersGiveFiniteCapacities) {
    struct Case {
        const char* name;
        int shape;
        double D_top, D_bottom, d_top, d_bottom;
        bool no_top_inertia;
        double bottom_capacity;
    };
    const Case cases[] = {
        {"circle without top inertia", kCircle, 24.0, 18.0, 0.0, 0.0, true, kMpTop},
        {"rectangle without top inertia", kRectangle, 12.0, 10.0, 24.0, 18.0, true, kMpTop},
        {"circle tapering to no diameter", kCircle, 24.0, 0.0, 0.0, 0.0, false, 0.0},
        {"pipe tapering to no diameter", kPipe, 24.0, 0.0, 0.5, 0.25, false, 0.0},
        {"rectangle tapering to no depth", kRectangle, 12.0, 10.0, 24.0, 0.0, false, 0.0},
    };
    const double L = (kNodes - 1) * kIncrement;
    for (const Case& c : cases) {
        Set_Up_Pile({{kElasticPlasticSection, 0.0, L}}, 1, c.shape, c.D_top, c.D_bottom, c.d_top, c.d_bottom);
        if (c.no_top_inertia) PileSectionTable.Section(1).ElasticInertiaTop = 0.0;
        Set_Elastic_Plastic_Nodes(1);
        for (int i = 1; i <= kNodes; ++i) EXPECT_TRUE(std::isfinite(PileNodes.McapNode(i))) << c.name << ", " << i;
        EXPECT_EQ(PileNodes.McapNode(kNodes), c.bottom_capacity) << c.name;
        if (c.no_top_inertia) {
            EXPECT_EQ(PileNodes.McapNode(kNodes / 2), kMpTop) << c.name;
        }
        for (const std::string& line : Lines(Message))
            EXPECT_EQ(line.find("NaN"), std::string::npos) << c.name << ": " << line;
        Fresh_Case();
    }
}

// Only the nodes the section holds get a capacity: none in a section that
// lies between two nodes (even when an earlier assignment left it a node
// range), none in a bending-stiffness-only run.
TEST_F(ElasticPlasticNodes, OnlyTheNodesTheSectionHolds) {
    struct Case {
        const char* name;
        std::vector<SectionSpan> spans;
        int plastic;
        int analysis_type;
        int first, last;  // nodes expected to be written
    };
    constexpr int concrete = kRectangularConcrete, plastic = kElasticPlasticSection;
    const Case cases[] = {
        {"lower section of two: nodes 22 to 41", {{concrete, 0.0, 240.0}, {plastic, 240.0, 480.0}}, 2,
         kAnalysisLateral, 22, 41},
        {"section between the nodes at 240 and 252 in.: none",
         {{concrete, 0.0, 240.0}, {plastic, 240.0, 246.0}, {concrete, 246.0, 480.0}}, 2, kAnalysisLateral, 0, -1},
        {"bending stiffness only: none", {{plastic, 0.0, 480.0}}, 1, kAnalysisEIOnly, 0, -1},
    };
    for (const Case& c : cases) {
        Set_Up_Pile(c.spans, c.plastic, kCircle, 24.0, 24.0, 0.0, 0.0);
        // A node range that an earlier run left for the section.
        if (c.first == 0) {
            PileSectionTable.i_FirstNodeOfSection(c.plastic) = 1;
            PileSectionTable.i_LastNodeOfSection(c.plastic) = kNodes;
        }
        RunOptions.i_Analysis_Type = c.analysis_type;
        Set_Elastic_Plastic_Nodes(c.plastic);
        for (int i = 1; i <= kNodes; ++i) {
            const bool written = i >= c.first && i <= c.last;
            EXPECT_EQ(PileNodes.McapNode(i), written ? kMpTop : -1.0) << c.name << ", node " << i;
            EXPECT_EQ(PileNodes.EINode(i) != -1.0, written) << c.name << ", node " << i;
        }
    }
    // Node lines of the first case only.
    int node_lines = 0;
    for (const std::string& line : Lines(Message)) node_lines += line.starts_with("Node ") ? 1 : 0;
    EXPECT_EQ(node_lines, 20);
    EXPECT_EQ(Lines(Message).size(), 20u);
}

// ---- whole runs: the 24-in. pipe on an elastic subgrade (k = 500 pci)
// under a head shear of 10 kips, as an elastic section and as the same
// section with a moment capacity. The elastic pile's largest moment is
// about 226,000 in-lb.

struct PipeRun {
    int status = 0;
    std::string messages;
    std::vector<double> y, EI;
    std::vector<bool> plastic;
    double largest_moment = 0.0;
};

constexpr double kInLbToKnM = test::kPoundToKilonewton * test::kInchToMetre;

PipeRun Run_Pipe(bool si, std::optional<double> Mp_in_lb, double tolerance_in = 1.0e-5) {
    test::LateralRun run;
    run.si = si;
    run.elastic = true;
    if (Mp_in_lb) run.plastic_moment = si ? *Mp_in_lb * kInLbToKnM : *Mp_in_lb;
    run.iterations = 500;
    run.tolerance_in = tolerance_in;
    run.soil = test::Elastic_Subgrade_Layer(si, 500.0, 500.0);
    run.loads = "1 1 " + test::Num(si ? 10000.0 * test::kPoundToKilonewton : 10000.0) + " 0.0 0.0 1\n";
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(run.Text());
    PipeRun p;
    p.status = r.status;
    p.messages = r.messages;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        p.y.push_back(PileNodes.YNode(i));
        p.EI.push_back(PileNodes.EINode(i));
        p.plastic.push_back(PileNodes.b_Plastic_Node(i));
    }
    p.largest_moment = AnalysisResults.MMaxCase(1);
    return p;
}

// Below its capacity, and with a capacity of 0 (which never yields), the
// section is the elastic section: the same deflections to round-off, and no
// node with a stiffness of 0.
TEST(ElasticPlasticRun, BelowItsCapacityOrWithCapacityZeroItIsTheElasticSection) {
    struct Case {
        const char* name;
        double Mp;  // in-lb
    };
    const Case cases[] = {{"capacity far above the largest moment", 1.0e9}, {"capacity 0", 0.0}};
    for (bool si : {false, true}) {
        const PipeRun elastic = Run_Pipe(si, std::nullopt);
        ASSERT_EQ(elastic.status, 0) << elastic.messages;
        for (const Case& c : cases) {
            const PipeRun run = Run_Pipe(si, c.Mp);
            ASSERT_EQ(run.status, 0) << c.name << (si ? ", SI\n" : ", US\n") << run.messages;
            ASSERT_EQ(run.y.size(), elastic.y.size());
            for (std::size_t i = 0; i < run.y.size(); ++i) {
                EXPECT_NEAR(run.y[i], elastic.y[i], 1e-12 * std::fabs(elastic.y[0])) << c.name << ", node " << i + 1;
                EXPECT_EQ(run.EI[i], elastic.EI[i]) << c.name << ", node " << i + 1;
                EXPECT_FALSE(run.plastic[i]) << c.name << ", node " << i + 1;
            }
        }
    }
}

// In a run the node lines of the section lie between its start and
// completion lines, one per node, before the section's closing line.
TEST(ElasticPlasticRun, TheNodeLinesLieBetweenTheSectionLines) {
    const PipeRun run = Run_Pipe(false, 1.0e9);
    ASSERT_EQ(run.status, 0) << run.messages;
    const std::vector<std::string> lines = test::Split_Lines(run.messages);
    const auto start =
        std::find(lines.begin(), lines.end(), "Start of computing elastic-plastic stiffness and moment capacity of Section 1");
    ASSERT_NE(start, lines.end()) << run.messages;
    const std::size_t first = static_cast<std::size_t>(start - lines.begin()) + 1;
    const std::size_t nodes = run.y.size();
    ASSERT_GT(nodes, 0u);
    ASSERT_GT(lines.size(), first + nodes + 1);
    for (std::size_t k = 0; k < nodes; ++k) EXPECT_TRUE(lines[first + k].starts_with("Node ")) << lines[first + k];
    EXPECT_EQ(lines[first + nodes], "Completed computing elastic-plastic stiffness of Section 1");
    EXPECT_EQ(lines[first + nodes + 1], "Completed computing nonlinear bending stiffness of Section 1");
}

// Above its capacity (Mp = 200,000 in-lb), a node that yields takes Mp over
// its curvature, so the moment there is Mp; every other node keeps the
// elastic stiffness. The largest moment of the case is the capacity and the
// pile deflects more than the elastic one. The stiffness comes from the
// curvature of the solution before the last: converged to 1e-9 in., the two
// differ by some 2e-7 of the moment, hence the tolerance of 1e-6.
TEST(ElasticPlasticRun, AboveItsCapacityTheYieldingNodesCarryMp) {
    const double Mp_in_lb = 2.0e5;
    for (bool si : {false, true}) {
        const char* units = si ? "SI" : "US";
        const double Mp = si ? Mp_in_lb * kInLbToKnM : Mp_in_lb;
        const PipeRun elastic = Run_Pipe(si, std::nullopt);
        const PipeRun run = Run_Pipe(si, Mp_in_lb, 1.0e-9);
        ASSERT_EQ(run.status, 0) << units << "\n" << run.messages;
        const double h = PileNodes.HIncrement;
        const std::size_t v = run.y.size();
        int yielded = 0;
        for (std::size_t k = 0; k + 1 < v; ++k) {
            const double below = run.y[k + 1];
            const double above = k == 0 ? PileNodes.YNode0 : run.y[k - 1];
            const double curvature = std::fabs((below - 2.0 * run.y[k] + above) / (h * h));
            if (run.plastic[k]) {
                ++yielded;
                EXPECT_NEAR(run.EI[k] * curvature, Mp, 1e-6 * Mp) << units << ", node " << k + 1;
            } else {
                EXPECT_EQ(run.EI[k], elastic.EI[k]) << units << ", node " << k + 1;
            }
        }
        EXPECT_GT(yielded, 0) << units;
        EXPECT_NEAR(std::fabs(run.largest_moment), Mp, 1e-6 * Mp) << units;
        EXPECT_GT(run.y[0], elastic.y[0]) << units;
    }
}

}  // namespace
}  // namespace tovak
