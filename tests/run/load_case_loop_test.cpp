// Whole lateral runs on linear springs: the load-case loop, the initial p-y
// pass, elastic subgrade, massive rock, frozen soil and printed p-y curves.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/solve_load_step.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/soil_layer_table.h"
#include "soil/node_layers.h"
#include "soil/py/criterion_catalogue.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::LateralRun;

// Calling rfind with position 0 looks at the start of the line alone, so it is a test for a prefix
// and does not search the rest. A prefix further along the line is not counted.
int Count_Lines_Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The match is exact, which matters here because some of the run's lines end in a blank, such as
// "The analysis ended normally. ".
bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Largest bending moment from the deflections by central differences.
double Largest_Moment_From_Deflections(double EI) {
    // The deflections are read from the global node record, which holds those of the latest run.
    // The function must be called before another run or test overwrites them.
    const PileNodesRecord& p = PileNodes;
    const double h = p.HIncrement;
    double m = 0.0;
    // The second difference needs a neighbour on each side, so the loop leaves out the first and
    // last nodes. The sign of the moment is dropped, and with fewer than three nodes the result is
    // 0.
    for (int i = 2; i < p.i_Number_of_Nodes; ++i)
        m = std::max(m, std::fabs(EI * (p.YNode(i - 1) - 2.0 * p.YNode(i) + p.YNode(i + 1)) / (h * h)));
    return m;
}

// A long free-head pile on springs Es = k b under head shear V: the head
// deflection 2 V beta / Es and the largest moment V/beta e^(-pi/4) sin(pi/4),
// beta = (Es / 4 EI)^(1/4). With beta L = 10.2 the finite length changes
// neither by more than 1e-4.
TEST(LateralRun, ElasticSubgradeFreeHeadMatchesBeamOnElasticFoundation) {
    const double V = 10000.0, k = 500.0, b = 24.0, E = 29.0e6;
    const double I = std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double Es = k * b, EI = E * I, beta = std::pow(Es / (4.0 * EI), 0.25);
    // With Es = 12000 lb/in^2 and EI = 7.39e10 lb-in^2, beta is 0.01419 per inch. The head
    // deflection is then about 0.0237 in. and the largest moment below about 227,000 in-lb.
    const double y0 = 2.0 * V * beta / Es;
    const double m_max = V / beta * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
    struct Case {
        int increments;
        double tolerance;  // relative, finite-difference error shrinking as h squared
    };
    // From 100 to 400 increments h falls to a quarter and an error of order h squared to a
    // sixteenth. The tolerance is tightened by ten, so a scheme that converged more slowly would
    // be noticed.
    for (const Case c : {Case{100, 1e-2}, Case{400, 1e-3}}) {
        LateralRun run;
        run.increments = c.increments;
        run.soil = test::Elastic_Subgrade_Layer(false, k, k);
        run.loads = "1 1 10000.0 0.0 0.0 1\n";
        const test::RunResult r = test::Run_Input(run.Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_TRUE(Has_Line(r.message_lines(), "The analysis ended normally. "));
        EXPECT_TRUE(Has_Line(r.report_lines(), "The analysis ended normally. "));
        // Linear springs converge at once, but never before iteration 6.
        EXPECT_EQ(Count_Lines_Starting(r.message_lines(), "Analysis Case 1,"), 6);
        EXPECT_TRUE(Has_Line(r.message_lines(), "The convergence criteria have been met for load case 1"));
        // Node 1 is the pile head. The global node record still holds the run just made in this
        // pass of the loop.
        EXPECT_NEAR(PileNodes.YNode(1), y0, c.tolerance * y0) << c.increments;
        EXPECT_NEAR(Largest_Moment_From_Deflections(EI), m_max, c.tolerance * m_max) << c.increments;
    }
}

TEST(LateralRun, USAndSITwinsAgree) {
    std::vector<double> y;
    // The US run comes first, so the first half of y belongs to it and the second half to the SI
    // run. The comparison at the end relies on this order.
    for (bool si : {false, true}) {
        LateralRun run;
        run.si = si;
        run.soil = test::Elastic_Subgrade_Layer(si, 200.0, 800.0);
        run.loads = si ? "1 1 " + test::Num(10000.0 * test::kPoundToKilonewton) + " 0.0 0.0 1\n"
                       : "1 1 10000.0 0.0 0.0 1\n";
        const test::RunResult r = test::Run_Input(run.Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        // Every tenth node is copied out now because the next run overwrites the node record. The
        // US deflections are turned from inches to metres here, so both halves of y are in one
        // unit.
        for (int i = 1; i <= PileNodes.i_Number_of_Nodes; i += 10)
            y.push_back(si ? PileNodes.YNode(i) : PileNodes.YNode(i) * test::kInchToMetre);
    }
    const std::size_t half = y.size() / 2;
    // The tolerance is taken from the head deflection and not from y[i]. Deflections change sign
    // down the pile and can come close to zero, where a tolerance relative to the value itself
    // would fail on rounding.
    for (std::size_t i = 0; i < half; ++i) EXPECT_NEAR(y[i], y[half + i], 1e-6 * std::fabs(y[0])) << i;
}

// Layer 2 lies between nodes (6 in. thick, increment 7.2 in.): the initial
// pass stops the run with run-time error 29.
TEST(LateralRun, ThinLayerWithoutNodeIsRuntimeError29) {
    LateralRun run;
    // Layer 2 runs from 10.25 to 10.75 ft, that is from 123 to 129 in. With an increment of 7.2
    // in. the nodes nearest to it lie at 122.4 and 129.6 in., so none falls inside. The suggested
    // minimum of 120 increments is the length of 720 in. divided by the thickness of 6 in.
    run.soil = "SOIL LAYERS\n3\n13 0.0 10.25\n50.0 500.0\n50.0 500.0\n13 10.25 10.75\n50.0 500.0\n50.0 500.0\n"
               "13 10.75 70.0\n50.0 500.0\n50.0 500.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = test::Run_Input(run.Text());
    EXPECT_EQ(r.status, 229);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 29 ****",
        "",
        "PROBLEM:  The thickness of layer 2 was too thin to contain a nodal point.",
        "          This layer lacks a nodal point and this prevents the correct computation of p-y curves for the "
        "layer . ",
        "          The thickness of layer 2 is     6.000 in and the pile increment length is     7.200 in",
        "          The current number of pile increments is 100.",
        "          The estimated minimum number of increments needed to get at least one nodal point in the layer is "
        "120.",
        "",
        "SOLUTION: Increase the number of pile increments. Up to 500 pile increments are allowed in Tovak.",
        "          If this error occurs with the maximum number of pile increments, you will need to combine the "
        "thinnest",
        "          soil layer with an adjacent layer.",
        "",
        ""};
    const std::vector<std::string> rep = r.report_lines();
    std::size_t at = 0;
    while (at < rep.size() && rep[at] != block[0]) ++at;
    // The assertion fails if the heading was not found, since at then equals the number of lines,
    // and it also keeps the copy below within the report.
    ASSERT_LT(at + block.size(), rep.size());
    EXPECT_EQ(std::vector<std::string>(rep.begin() + static_cast<long>(at),
                                       rep.begin() + static_cast<long>(at + block.size())),
              block);
    // The message file words this sentence differently from the report, so it is checked by itself
    // and not through the block above.
    EXPECT_TRUE(Has_Line(r.message_lines(),
                         "          This layer lacks a nodal point and this prevents the correct computation of the "
                         "layer's p-y curves. "));
    EXPECT_TRUE(Has_Line(r.message_lines(), "The analysis ended due to runtime error No. 29."));
    EXPECT_EQ(r.report.find("Tovak ended prematurely"), std::string::npos);  // set directly, no stop routine
}

TEST(LateralRun, MassiveRockHoldingANodeEndsWith99AndNoVerdict) {
    LateralRun run;
    // The rock layer starts at 20 ft, well above the tip at 60 ft, so nodes are certain to lie in
    // it. The layer above is elastic subgrade, which the run can handle.
    run.soil = "SOIL LAYERS\n2\n13 0.0 20.0\n50.0 500.0\n50.0 500.0\n16 20.0 70.0\n"
               "60.0 5000.0 10 50.0 0.0\n60.0 5000.0 10 50.0 0.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = test::Run_Input(run.Text());
    EXPECT_EQ(r.status, 99);
    // The shortened text covers the normal verdict and those for input and run-time errors, so
    // neither file may carry any of them. The run time is still the last line of the message file.
    EXPECT_EQ(r.messages.find("The analysis ended"), std::string::npos);
    EXPECT_EQ(r.report.find("The analysis ended"), std::string::npos);
    EXPECT_EQ(r.message_lines().back().rfind("Runtime = ", 0), 0u);
    // Both files say why: the layer, its first node and what to enter instead.
    const int k = SoilLayerTable.i_TopNodeInLayer(2);
    // Layer 1 holds the upper 20 ft, so the first node in the rock cannot be the head. A value of
    // 0 would mean that no node was assigned, and the depth below would be meaningless.
    ASSERT_GT(k, 1);
    char depth[32];
    // The node depth is in inches and is printed in feet. Nodes are 7.2 in. apart, so the first
    // one below 240 in. is node 35 at 244.8 in., which prints as 20.400.
    std::snprintf(depth, sizeof depth, "%.3f", PileNodes.XNode(k) / 12.0);
    const std::string block = "\n**** The run stopped at a layer of massive rock ****\n\n"
                              "Problem:  Soil layer 2 (massive rock, from 20.000 to 70.000 ft)\n"
                              "holds node " + std::to_string(k) + " of the pile, at the depth of " + depth +
                              " ft.\nMassive rock computes no p-y curve, so the analysis cannot go on.\n\n"
                              "Solution:  Enter the rock as weak rock (criterion 8) or as an elastic \n"
                              "subgrade (criterion 13), or end the pile above the massive rock.\n\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
}

TEST(LateralRun, FrozenSoilKeepsThePresetModulus) {
    LateralRun run;
    run.soil = "SOIL LAYERS\n2\n13 0.0 20.0\n50.0 500.0\n50.0 500.0\n17 20.0 70.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = test::Run_Input(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    const int n = PileNodes.i_Number_of_Nodes;
    // The bottom node and the first node of the frozen layer are both checked. The comparison is
    // exact because no curve is computed there and the value must stay as it was set.
    EXPECT_EQ(PileNodes.EsNode(n), 50000.0);
    EXPECT_EQ(PileNodes.EsNode(SoilLayerTable.i_TopNodeInLayer(2)), 50000.0);
    // A node in the layer above still gets its computed modulus, k times the width of 24 in., or
    // 12000. The preset value must not survive where a criterion applies.
    EXPECT_DOUBLE_EQ(PileNodes.EsNode(2), 500.0 * 24.0);
}

// Printed curves at 10 and 30 ft in a layer whose k rises from 100 pci at the
// surface to 800 pci at 70 ft: p = pm k b y at 17 points up to y = 2b.
TEST(LateralRun, PrintedElasticSubgradeCurves) {
    LateralRun run;
    run.print_py = true;
    run.py_depths = "1 10.0\n2 30.0\n";
    run.py_depth_count = 2;
    run.soil = test::Elastic_Subgrade_Layer(false, 100.0, 800.0);
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const test::RunResult r = test::Run_Input(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<std::string> rep = r.report_lines();
    const double b = 24.0;
    int curve = 0;
    for (std::size_t i = 0; i < rep.size(); ++i) {
        // This rule closes the heading of a curve's table, and the 17 points follow directly below
        // it. Counting the rules therefore counts the curves, and the check after the loop fails
        // if there are fewer or more than two.
        if (rep[i] != "---------------   ---------------") continue;
        ++curve;
        const double depth_ft = curve == 1 ? 10.0 : 30.0;
        // The modulus is interpolated over the depth of the layer: 100 + 10 * 700 / 70 = 200 pci
        // at 10 ft and 400 pci at 30 ft.
        const double k = 100.0 + depth_ft * (800.0 - 100.0) / 70.0;
        for (int j = 0; j < 17; ++j) {
            const std::string& row = rep[i + 1 + static_cast<std::size_t>(j)];
            // The numbers are cut out by column, twelve characters each, so a shift of the table's
            // layout fails here as well as a wrong value.
            const double y = std::stod(row.substr(3, 12)), p = std::stod(row.substr(20, 12));
            EXPECT_NEAR(y, j * b / 8.0, 1e-4) << row;
            // The tolerance is a fraction of the curve's largest p, since the first point has p =
            // 0 and leaves no room for a relative one. On the first curve that largest value is
            // 200 * 24 * 48 = 230,400 lb/in.
            EXPECT_NEAR(p, k * b * y, 1e-5 * k * b * 2.0 * b) << row;
        }
    }
    EXPECT_EQ(curve, 2);
    EXPECT_TRUE(Has_Line(rep, "Elastic Subgrade Modulus" + std::string(31, ' ') + "=      200.000  lb/in**3"));
    const std::vector<std::string> plot = r.plot_lines();
    // The remark starts at column 105 of the plot line. The depth takes 15 characters and the
    // point count 5, which leaves 84 blanks; the two numbers of a curve point take 30 and leave
    // 74.
    const std::string pad7 = std::string(104 - 20, ' ');
    EXPECT_TRUE(Has_Line(plot, "  1.2000000E+02   17" + pad7 +
                                   "Line 7:  p-y curve depth in elastic subgrade soil, no. p-y points on curve no. 1"));
    EXPECT_TRUE(Has_Line(plot, "  4.8000000E+01  2.3040000E+05" + std::string(104 - 30, ' ') +
                                   "Line 8(17): y(in), p(lb/in), for elastic subgrade"));
    EXPECT_TRUE(Has_Line(plot, "    2" + std::string(75, ' ') + "Line 6 : number of output p-y curves"));
    EXPECT_TRUE(Has_Line(r.message_lines(), "Computing p-y curves for output at user-specified depths."));
    // The regular node grid is back after the printed curves.
    EXPECT_DOUBLE_EQ(PileNodes.XNode(PileNodes.i_Number_of_Nodes), 720.0);
}

TEST(NodeLayers, BoundaryNodeBelongsToTheLowerLayer) {
    // The node and layer records are filled by hand, without a run, so the assignment is tested
    // alone. Nodes 1 to 11 lie at depths 0 to 10.
    PileNodes.i_Number_of_Nodes = 11;
    for (int i = 1; i <= 11; ++i) PileNodes.XVertNode(i) = (i - 1) * 1.0;
    SoilLayerTable.i_Number_of_Layers = 4;
    const double tops[4] = {0.0, 4.0, 8.0, 12.0}, bottoms[4] = {4.0, 8.0, 12.0, 20.0};
    for (int L = 1; L <= 4; ++L) {
        SoilLayerTable.XLayerTop(L) = tops[L - 1];
        SoilLayerTable.XLayerBottom(L) = bottoms[L - 1];
    }
    Assign_Nodes_To_Layers(11);
    // Node 5 lies at 4.0, the boundary of layers 1 and 2, and goes to layer 2; node 9 at 8.0 goes
    // to layer 3 in the same way. Layer 3 reaches below the last node and ends at node 11. Layer 4
    // starts at 12, beneath the pile, and gets 0 for both.
    const int first[4] = {1, 5, 9, 0}, last[4] = {4, 8, 11, 0};
    for (int L = 1; L <= 4; ++L) {
        EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(L), first[L - 1]) << L;
        EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer(L), last[L - 1]) << L;
    }
}

TEST(NodeLayers, RockTypeCountAndMarks) {
    struct Case {
        int code;
        int count_before;
        bool marks_itself;
        int count_after;
    };
    Set_Soil_Criterion_Names();
    // The order of marking and counting is what these cases tell apart. Weak rock raises the count
    // from 0 to 1 and then finds itself marked, while vuggy limestone is judged by the count of 0
    // and raises it afterwards. Elastic subgrade adds to the count too, and soft clay leaves it as
    // it is.
    const Case cases[] = {
        {8, 0, true, 1},   // weak rock counts itself first
        {9, 0, false, 1},  // vuggy limestone flags only the layers below it
        {13, 1, true, 2},  // elastic subgrade below a rock-type layer
        {1, 1, true, 1},   // soft clay below a rock-type layer
        {1, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The cases share layer 2 and the global count, so the type, the mark and the count are
        // set afresh each time. A mark left from the case before would hide one that was not set.
        SoilLayerTable.i_SoilLayer_py_Type(2) = c.code;
        SoilLayerTable.b_Below_Rock_Layer(2) = false;
        SoilLayerTable.i_Rock_Layers_Above = c.count_before;
        const SoilCriterion* row = Find_PY_Criterion(2);
        // The row is dereferenced in the next step, and the lookup can return null for a type
        // without a routine, as the end of this test shows.
        ASSERT_NE(row, nullptr) << c.code;
        Update_Rock_Count(*row, 2);
        EXPECT_EQ(SoilLayerTable.b_Below_Rock_Layer(2), c.marks_itself) << c.code;
        EXPECT_EQ(SoilLayerTable.i_Rock_Layers_Above, c.count_after) << c.code;
    }
    SoilLayerTable.i_SoilLayer_py_Type(2) = 17;  // frozen soil has no routine
    EXPECT_EQ(Find_PY_Criterion(2), nullptr);
}

TEST(LoadCaseLoop, ThrustIndex) {
    AxialThrustList.i_Number_of_Thrusts = 0;
    EXPECT_EQ(Thrust_Index(5.0), 0);  // an empty list has no table to look up
    AxialThrustList.i_Number_of_Thrusts = 3;
    AxialThrustList.AxialThrust(1) = 0.0;
    AxialThrustList.AxialThrust(2) = 100.0;
    AxialThrustList.AxialThrust(3) = 200.0;
    // The result is the last entry not above P. So 50 and 199.9 stay with the lower entry, and no
    // rounding to the nearest takes place, while exactly 100 moves on to entry 2. Below the first
    // thrust the index is held at 1, and above the last one at 3.
    const std::pair<double, int> cases[] = {{-5.0, 1}, {0.0, 1}, {50.0, 1}, {100.0, 2}, {199.9, 2}, {200.0, 3}, {500.0, 3}};
    for (auto [P, t] : cases) EXPECT_EQ(Thrust_Index(P), t) << P;
}

}  // namespace
}  // namespace tovak
