// Whole runs of a 60-ft pipe pile (100 increments: a node every 0.6 ft) in two
// layers whose interface at 12 ft lies on node 21, for every pair of criteria
// the layer reader accepts: no pair ends with run-time error 30 (or the
// status-999 dump), and the strength the lookup gives at the interface is
// the one the pairing rules give from the values as entered: the side that
// is cohesive or rock gives it, the mean of two of one class, the mean of a
// rock's qu and twice a clay's c; where neither is, the side whose criterion
// reads a strength. The reference takes the entered values and the classes
// of the criteria, nothing from the engine.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "soil/strength_at_depth.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

enum class Side { Cohesive, Rock, Other };

// A criterion as one layer of the pair: its code, its value lines for the
// strength s at the layer's top and bottom (psf for a soil, psi for a rock;
// unused where it reads none), its class at the interface and its strength
// in the lookup's units (psi) as the lookup holds it (0 where it reads none
// into the clays' and rocks' slot: massive rock keeps its own).
struct Criterion {
    const char* name;
    int code;
    std::string (*line)(double s);
    Side side;
    bool reads_strength;   // its value line gives a c or a qu of the clays' and rocks' slot
    double psi_per_unit;   // 1/144 for psf, 1 for psi, 0 where the slot stays 0
    // The status of the check of its own values that stops every pair it is
    // part of (massive rock holding a node, a cemented silt without c); 0
    // where it stops none and the run ends normally or with warnings.
    int own_stop = 0;
};

std::string Num(double v) { return std::to_string(v); }

const std::vector<Criterion>& Criteria() {
    static const std::vector<Criterion> all = {
        {"soft clay", 1, [](double s) { return "50.0 " + Num(s) + " 0.02\n"; }, Side::Cohesive, true, 1.0 / 144.0},
        {"stiff clay with free water", 2, [](double s) { return "60.0 " + Num(s) + " 0.005 500.0\n"; },
         Side::Cohesive, true, 1.0 / 144.0},
        {"stiff clay without free water", 3, [](double s) { return "60.0 " + Num(s) + " 0.005\n"; }, Side::Cohesive,
         true, 1.0 / 144.0},
        {"stiff clay using k", 4, [](double s) { return "60.0 " + Num(s) + " 0.005 500.0\n"; }, Side::Cohesive, true,
         1.0 / 144.0},
        {"sand", 5, [](double) { return std::string("60.0 32.0 90.0\n"); }, Side::Other, false, 0.0},
        {"API sand", 6, [](double) { return std::string("60.0 32.0 90.0\n"); }, Side::Other, false, 0.0},
        {"liquefied sand", 7, [](double) { return std::string("60.0\n"); }, Side::Other, false, 0.0},
        {"weak rock", 8, [](double s) { return "80.0 " + Num(s) + " 50000.0 50.0 0.0005\n"; }, Side::Rock, true,
         1.0},
        {"vuggy limestone", 9, [](double s) { return "80.0 " + Num(s) + "\n"; }, Side::Rock, true, 1.0},
        {"Piedmont residual", 10, [](double) { return std::string("60.0 1 20.0 0.0 0.0 0.0\n"); }, Side::Other,
         false, 0.0},
        {"cemented silt", 11, [](double s) { return "60.0 " + Num(s) + " 30.0 0.01 100.0\n"; }, Side::Cohesive, true,
         1.0 / 144.0},
        {"cemented silt without c", 11, [](double) { return std::string("60.0 0.0 30.0 0.01 100.0\n"); },
         Side::Other, true, 0.0, 148},
        {"loess", 12, [](double) { return std::string("60.0 1000.0\n"); }, Side::Other, false, 0.0},
        {"elastic subgrade", 13, [](double) { return std::string("60.0 500.0\n"); }, Side::Other, false, 0.0},
        {"user curves", 14, [](double) { return std::string("60.0 3\n0.0 0.0\n0.5 500.0\n2.0 1000.0\n"); },
         Side::Other, false, 0.0},
        {"soft clay with J", 15, [](double s) { return "50.0 " + Num(s) + " 0.02 0.5\n"; }, Side::Cohesive, true,
         1.0 / 144.0},
        {"massive rock", 16, [](double s) { return "80.0 " + Num(s) + " 1 60 0.0\n"; }, Side::Rock, false, 0.0, 99},
        {"frozen soil", 17, nullptr, Side::Other, false, 0.0},
    };
    return all;
}

std::string Layer(const Criterion& c, double top, double bottom, double s_top, double s_bottom) {
    std::string t = std::to_string(c.code) + " " + Num(top) + " " + Num(bottom) + "\n";
    if (c.line != nullptr) t += c.line(s_top) + c.line(s_bottom);
    return t;
}

// The strengths as entered: the upper layer 300 to 600 (psf or psi), the
// lower 900 to 1200; the interface (12 ft, on node 21, unless given) pairs
// the upper's 600 with the lower's 900.
std::string Input(const Criterion& upper, const Criterion& lower, double interface_ft = 12.0) {
    std::string t = test::Repro_File("piedmont-over-clay-interface-on-a-node", "in.dat");
    const std::size_t from = t.find("SOIL LAYERS\n");
    const std::size_t to = t.find("PILE BATTER AND SLOPE\n");
    t = t.substr(0, from) + "SOIL LAYERS\n2\n" + Layer(upper, 0.0, interface_ft, 300.0, 600.0) +
        Layer(lower, interface_ft, 70.0, 900.0, 1200.0) + t.substr(to);
    // One load case, no printed curves: the interface is met at the node.
    t = test::Replaced(t, "PrintPYCurves YES", "PrintPYCurves NO");
    t = test::Replaced(t, "LOADING\n3\n1 1 10000.0 0.0 100000.0 1\n2 1 20000.0 0.0 100000.0 1\n"
                          "3 1 30000.0 120000.0 100000.0 0\n",
                       "LOADING\n1\n1 1 10000.0 0.0 100000.0 1\n");
    const std::size_t depths = t.find("DEPTHS OF PRINTED P-Y CURVES\n");
    return t.substr(0, depths) + "END\n";
}

// The strength at the interface by the pairing rules, from the entered values.
double Expected_Strength(const Criterion& upper, const Criterion& lower) {
    const double vu = 600.0 * upper.psi_per_unit, vl = 900.0 * lower.psi_per_unit;
    using enum Side;
    if (upper.side == lower.side && upper.side != Other) return (vu + vl) / 2.0;
    if (upper.side == Cohesive && lower.side == Rock) return (2.0 * vu + vl) / 2.0;
    if (upper.side == Rock && lower.side == Cohesive) return (vu + 2.0 * vl) / 2.0;
    if (lower.side == Other && upper.side != Other) return vu;
    if (upper.side == Other && lower.side != Other) return vl;
    return upper.reads_strength ? vu : vl;
}

TEST(LayerInterfaceOnANode, EveryPairOfCriteriaComputesAndTakesTheStrengthOfTheSideThatGivesIt) {
    for (const Criterion& upper : Criteria()) {
        for (const Criterion& lower : Criteria()) {
            SCOPED_TRACE(std::string(upper.name) + " over " + lower.name);
            const test::RunResult r = test::Run_Input(Input(upper, lower));
            EXPECT_NE(r.status, 230) << r.messages;
            EXPECT_NE(r.status, 999) << r.messages;
            EXPECT_FALSE(test::Contains(r.report, "Runtime Error No. 30")) << r.messages;
            EXPECT_FALSE(test::Contains(r.report, "Internal error")) << r.messages;
            // Every pair computes, but for the checks of a layer's own values:
            // massive rock holding a node, a cemented silt without c at its
            // first node; the upper layer's check comes first. A pile wholly in
            // liquefied sand has no spring at its first solution, wherever the
            // interface lies: run-time error 48.
            const bool wholly_liquefied = upper.code == 7 && lower.code == 7;
            const int stop = upper.own_stop != 0 ? upper.own_stop : lower.own_stop != 0 ? lower.own_stop
                                                                    : wholly_liquefied  ? 248
                                                                                        : 0;
            if (stop != 0) {
                EXPECT_EQ(r.status, stop) << r.messages;
            } else {
                EXPECT_LE(r.status, 0) << r.messages;
            }

            // No criterion of the pair asks for a strength: nothing to look up.
            if (upper.side == Side::Other && lower.side == Side::Other && !upper.reads_strength &&
                !lower.reads_strength)
                continue;
            // The records of the run stand: the lookup at the interface node.
            ASSERT_DOUBLE_EQ(PileNodes.XPileLength, 720.0);
            RunStatus.i_Error_Status = 0;
            const double c = fn_c(144.0);
            EXPECT_EQ(RunStatus.i_Error_Status, 0);
            const double expected = Expected_Strength(upper, lower);
            EXPECT_NEAR(c, expected, 1e-9 * (1.0 + expected));
        }
    }
}

// The reproducer, and its two controls (the interface off the nodes, clay
// over Piedmont): all three run to their end, and the stop's dump is gone.
TEST(LayerInterfaceOnANode, PiedmontOverClayEndsNormally) {
    const std::string on_node = test::Repro_File("piedmont-over-clay-interface-on-a-node", "in.dat");
    const std::string off_node =
        test::Repro_File("piedmont-over-clay-interface-on-a-node", "control-interface-at-12.3-ft.dat");
    const std::string clay_over = test::Replaced(
        on_node,
        "10 0.0 12.0\n60.0 1 20.0 0.0 0.0 0.0\n60.0 1 20.0 0.0 0.0 0.0\n1 12.0 70.0\n50.0 600.0 0.02\n"
        "50.0 1200.0 0.01\n",
        "1 0.0 12.0\n50.0 600.0 0.02\n50.0 800.0 0.02\n10 12.0 70.0\n60.0 1 20.0 0.0 0.0 0.0\n"
        "60.0 1 20.0 0.0 0.0 0.0\n");
    for (const std::string& input : {on_node, off_node, clay_over}) {
        const test::RunResult r = test::Run_Input(input);
        // Normally, or with the warnings of its length study.
        EXPECT_LE(r.status, 0) << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Tovak support")) << r.report;
        EXPECT_FALSE(test::Contains(r.report, "Runtime Error No. 30")) << r.report;
    }
}

// Frozen soil (no values, so no unit weight) over Reese sand: the sand node
// on the interface has no overburden above it and so no resistance, a curve
// p = 0 as at the ground surface, where its parabola would take 0/0 and the
// run stopped with run-time error 31. The nodes below it resist; the same
// pair with the interface between nodes runs too.
TEST(LayerInterfaceOnANode, FrozenSoilOverReeseSandComputes) {
    const char* kName = "frozen-over-sand-interface-on-a-node-error31";
    for (const char* file : {"input.dat", "control-12.3ft/input.dat"}) {
        SCOPED_TRACE(file);
        const test::RunResult r = test::Run_Input(test::Repro_File(kName, file));
        EXPECT_LE(r.status, 0) << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Runtime Error")) << r.messages;
        const PileNodesRecord& p = PileNodes;
        ASSERT_EQ(p.i_Number_of_Nodes, 101);
        for (int k = 1; k <= p.i_Number_of_Nodes; ++k) {
            ASSERT_TRUE(std::isfinite(p.EsNode(k))) << k;
            // Frozen soil keeps the preset modulus; the sand below its first
            // node resists.
            if (p.XVertNode(k) < 144.0) {
                EXPECT_EQ(p.EsNode(k), 50000.0) << k;
            }
            if (p.XVertNode(k) > 150.0) {
                EXPECT_GT(p.EsNode(k), 0.0) << k;
            }
        }
        if (std::string(file) == "input.dat") {
            ASSERT_DOUBLE_EQ(p.XVertNode(21), 144.0);
            EXPECT_EQ(p.EsNode(21), 0.0);
        }
    }
}

}  // namespace
}  // namespace tovak
