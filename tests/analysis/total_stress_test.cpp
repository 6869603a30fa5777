// The "Total Stress" column of elastic sections against P / A + M c / I by
// hand: c is half the section's extent in the plane of bending (the depth of
// a rectangle, at the node's depth where it tapers; the section depth of an
// H-pile about its strong axis, the flange width about its weak axis; half
// the diameter of a circle or pipe; half an embedded pole's own width at the
// node's depth, not the drilled hole's), I and A the section's own. The hand
// values take nothing from the engine: every printed row of every load case
// is checked from its printed moment.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// One printed row of a node table: depth as printed (ft or m), moment, total stress.
struct Row {
    double depth, moment, stress;
};

// The node tables of a report, one per load case in order.
std::vector<std::vector<Row>> Node_Tables(const test::RunResult& r) {
    std::vector<std::vector<Row>> tables;
    for (const auto& table : test::Node_Tables(r.report_lines())) {
        tables.emplace_back();
        for (const test::NodeTableRow& v : table)
            tables.back().push_back({v[static_cast<std::size_t>(test::NodeColumn::Depth)],
                                     v[static_cast<std::size_t>(test::NodeColumn::Moment)],
                                     v[static_cast<std::size_t>(test::NodeColumn::Stress)]});
    }
    return tables;
}

// Section properties by hand at depth x along the pile, in the units of
// computation (inches or metres).
struct Hand {
    std::function<double(double)> c, I, A;
};

struct Case {
    const char* what;
    std::string input;
    Hand hand;
    double depth_unit;            // units of computation per printed depth unit
    std::vector<double> axial;    // axial thrust of each load case
};

// The rectangle reproducer with its section lines from the section number on
// replaced by `section`.
std::string With_Section(const std::string& section) {
    const std::string text = test::Repro_File("stress-fibre-distance-rectangle", "in.dat");
    const std::size_t from = text.find("SECTIONS\n1\n") + std::string("SECTIONS\n1\n").size();
    const std::size_t to = text.find("SOIL LAYERS\n");
    return text.substr(0, from) + section + text.substr(to);
}

Hand Constant(double c, double I, double A) {
    return {[c](double) { return c; }, [I](double) { return I; }, [A](double) { return A; }};
}

// 12 in wide, tapering from 24 in deep at the head to 12 in at the tip (720 in):
// I = b d^3 / 12 = d^3, A = 12 d, c = d / 2.
double Tapered_Depth(double x) { return 24.0 - 12.0 * x / 720.0; }

// An SI variant: 300 mm wide, 600 mm deep, 20 m long, in a subgrade of
// 50,000 kN/m^3, with loads of the same kinds in kN and kN-m.
std::string SI_Rectangle() {
    std::string text = test::Repro_File("stress-fibre-distance-rectangle", "in.dat");
    text = test::Replaced(text, "Units USCS", "Units SI");
    text = test::Replaced(text, "SECTIONS\n1\n1\n11\n60.0\n1\n29000000.0\n12.0\n12.0\n24.0\n24.0\n288.0\n288.0\n"
                                "13824.0\n13824.0\n",
                          "SECTIONS\n1\n1\n11\n20.0\n1\n200000000.0\n300\n300\n600\n600\n180000\n180000\n"
                          "5400000000\n5400000000\n");
    text = test::Replaced(text, "13 0.0 70.0\n60.0 200.0\n60.0 200.0\n", "13 0.0 30.0\n10.0 50000.0\n10.0 50000.0\n");
    text = test::Replaced(text,
                          "1 1 10000.0 0.0 0.0 1\n2 1 10000.0 500000.0 0.0 1\n3 1 10000.0 0.0 1000000.0 1\n"
                          "4 2 10000.0 0.0 0.0 1\n",
                          "1 1 100.0 0.0 0.0 1\n2 1 100.0 200.0 0.0 1\n3 1 100.0 0.0 2000.0 1\n4 2 100.0 0.0 0.0 1\n");
    return text;
}

std::vector<Case> Cases() {
    const std::vector<double> us_axial{0.0, 0.0, 1.0e6, 0.0};
    return {
        // 12 wide by 24 deep: c = 12, not the half width 6.
        {"rectangle 12 wide by 24 deep", test::Repro_File("stress-fibre-distance-rectangle", "in.dat"),
         Constant(12.0, 13824.0, 288.0), 12.0, us_axial},
        {"tapered rectangle",
         With_Section("1\n11\n60.0\n1\n29000000.0\n12.0\n12.0\n24.0\n12.0\n288.0\n144.0\n13824.0\n1728.0\n"),
         {[](double x) { return Tapered_Depth(x) / 2.0; }, [](double x) { return std::pow(Tapered_Depth(x), 3); },
          [](double x) { return 12.0 * Tapered_Depth(x); }},
         12.0, us_axial},
        // HP14x73: flange 14.585 in, depth 13.61 in, A 21.4 in^2, Iy 261 in^4, Ix 729 in^4.
        {"HP14x73 weak axis", test::Repro_File("stress-fibre-distance-h-pile-weak-axis", "in.dat"),
         Constant(14.585 / 2.0, 261.0, 21.4), 12.0, us_axial},
        {"HP14x73 strong axis", With_Section("1\n11\n60.0\n4\n29000000.0\n14.585\n13.61\n0.505\n0.505\n21.4\n729.0\n"),
         Constant(13.61 / 2.0, 729.0, 21.4), 12.0, us_axial},
        // A W section 23.92 deep with 8.99-in flanges about its strong axis.
        {"W section strong axis", With_Section("1\n11\n60.0\n4\n29000000.0\n8.99\n23.92\n0.68\n0.44\n22.4\n2100.0\n"),
         Constant(23.92 / 2.0, 2100.0, 22.4), 12.0, us_axial},
        {"elastic-plastic HP14x73 weak axis",
         With_Section("1\n12\n60.0\n5\n29000000.0\n1.0e11\n14.585\n13.61\n0.505\n0.505\n21.4\n261.0\n"),
         Constant(14.585 / 2.0, 261.0, 21.4), 12.0, us_axial},
        // A pole 10 in at the head, 14 in at the tip (720 in), in a 24-in hole:
        // c is half its width at the node; I and A run straight between the
        // entered end values (pi D^4 / 64 and pi D^2 / 4 of each end).
        {"tapered embedded pole", test::Repro_File("tapered-pole-stress-at-top-width", "in.dat"),
         {[](double x) { return (10.0 + 4.0 * x / 720.0) / 2.0; },
          [](double x) { return 490.874 + (1885.74 - 490.874) * x / 720.0; },
          [](double x) { return 78.54 + (153.938 - 78.54) * x / 720.0; }},
         12.0, {10000.0}},
        // Round sections keep half the diameter.
        {"pipe 24 by 0.5",
         With_Section("1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n"),
         Constant(12.0, 2549.35, 36.91), 12.0, us_axial},
        // 300 x 600 mm: c = 0.3 m, I = 0.3 x 0.6^3 / 12 = 0.0054 m^4, A = 0.18 m^2.
        {"SI rectangle 300 wide by 600 deep", SI_Rectangle(), Constant(0.3, 0.0054, 0.18), 1.0,
         {0.0, 0.0, 2000.0, 0.0}},
    };
}

TEST(ElasticTotalStress, IsAxialPlusBendingAtTheExtremeFibreInThePlaneOfBending) {
    for (const Case& c : Cases()) {
        Reset_All_Records();
        const test::RunResult r = test::Run_Input(c.input);
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.messages;
        const std::vector<std::vector<Row>> tables = Node_Tables(r);
        ASSERT_EQ(tables.size(), c.axial.size()) << c.what;
        double largest_bending = 0.0;
        for (std::size_t k = 0; k < tables.size(); ++k) {
            ASSERT_GE(tables[k].size(), 20u) << c.what << ", case " << k + 1;
            for (const Row& row : tables[k]) {
                const double x = row.depth * c.depth_unit;
                const double bending = std::fabs(row.moment) * c.hand.c(x) / c.hand.I(x);
                const double expected = std::fabs(c.axial[k]) / c.hand.A(x) + bending;
                // The printed moment and stress carry 4 to 6 significant digits.
                EXPECT_NEAR(row.stress, expected, 2e-3 * expected + 1e-6)
                    << c.what << ", case " << k + 1 << ", depth " << row.depth;
                largest_bending = std::max(largest_bending, bending);
            }
        }
        // The cases bend the section well beyond the rounding of the check.
        EXPECT_GT(largest_bending, 1.0) << c.what;
    }
}

}  // namespace
}  // namespace tovak
