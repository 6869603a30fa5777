// End-to-end runs of the load-case loop, reported: a pipe pile on an elastic
// subgrade, whose solution is known in closed form, and a pile carried along
// by a soil movement. The report's head block, node table, output summary and
// summary of pile responses and the plot records 9, 10 and 13 are checked
// against the solution.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunResult;

// The pile of the fixtures: 24-in. pipe with a 0.5-in. wall, E = 29e6 psi,
// 60 ft long, 100 increments, springs Es = k b = 500 pci x 24 in.
const double kInertia = M_PI / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
const double kEI = 29.0e6 * kInertia;
constexpr double kEs = 500.0 * 24.0;
constexpr double kLength = 720.0;
constexpr int kNodes = 101;
constexpr double kH = kLength / 100.0;

struct Case {
    double V, M;
};
constexpr Case kCases[3] = {{10000.0, 0.0}, {20000.0, 0.0}, {30000.0, 120000.0}};

test::BeamOnFoundation Exact(const Case& c) {
    test::BeamOnFoundation b(kEI, kEs, 0.0, kLength);
    b.Solve(test::Shear_Is(c.V), test::Moment_Is(c.M), test::Moment_Is(0), test::Shear_Is(0));
    return b;
}

int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
    for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

double Field(const std::string& line, std::size_t from, std::size_t width) {
    return std::strtod(line.substr(from, width).c_str(), nullptr);
}

// Plot record 10: depth, y, M, V, p, EI in columns 1-90, label from column 105.
struct NodeRecord {
    double x, y, M, V, p, EI;
    std::string label;
};

std::vector<NodeRecord> Node_Records(const RunResult& r) {
    std::vector<NodeRecord> out;
    for (const std::string& l : r.plot_lines()) {
        if (l.size() < 104 || l.compare(104, 8, "Line 10(") != 0) continue;
        out.push_back({Field(l, 0, 15), Field(l, 15, 15), Field(l, 30, 15), Field(l, 45, 15), Field(l, 60, 15),
                       Field(l, 75, 15), l.substr(104)});
    }
    return out;
}

// The value after "label = " of an output-summary line of case k.
double Summary_Value(const std::vector<std::string>& lines, int k, const std::string& label) {
    const int at = Find(lines, "Output Summary for Load Case No. " + std::to_string(k) + ":");
    if (at < 0) return NAN;
    for (int i = at; i < at + 12 && i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].rfind(label, 0) == 0)
            return Field(lines[static_cast<std::size_t>(i)], 35, 14);
    return NAN;
}

// One run shared by the suite. Whichever test comes first makes it, from the
// fresh start every test gets; a suite-wide set-up would instead see what the
// test before the suite left in the records.
class ElasticSubgradeRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (run_ == nullptr) run_ = new RunResult(test::Run_Input(test::Test_Data("elastic-subgrade-pile.dat")));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static RunResult* run_;
};
RunResult* ElasticSubgradeRun::run_ = nullptr;

TEST_F(ElasticSubgradeRun, EndsNormallyWithTheForceBalanceVerifiedForEveryCase) {
    const RunResult& r = *run_;
    const auto report = r.report_lines();
    EXPECT_EQ(r.status, 0);
    int verified = 0;
    for (const std::string& l : report)
        if (l == "Output Verification: Computed forces and moments are within specified convergence limits.") ++verified;
    EXPECT_EQ(verified, 3);
    EXPECT_FALSE(Contains(report, "5501"));
    EXPECT_FALSE(Contains(r.message_lines(), "SOLUTION ERROR"));
}

TEST_F(ElasticSubgradeRun, HeadingAndPileHeadBlockOfEveryCase) {
    const auto report = run_->report_lines();
    for (int k = 1; k <= 3; ++k) {
        const std::string title = "                   for Lateral Loading for Load Case Number " + std::to_string(k);
        const int at = Find(report, title);
        ASSERT_GT(at, 2) << k;
        const auto line = [&](int d) { return report[static_cast<std::size_t>(at + d)]; };
        EXPECT_EQ(line(-1), "                 Computed Values of Pile Loading and Deflection");
        EXPECT_EQ(line(-2), std::string(80, '-'));
        EXPECT_EQ(line(1), std::string(80, '-'));
        EXPECT_EQ(line(3), "Pile-head conditions are Shear and Moment (Loading Type 1)");
        const std::vector<std::string> values = {
            k == 1 ? "     10000.0" : k == 2 ? "     20000.0" : "     30000.0", k == 3 ? "    120000.0" : "         0.0",
            "         0.0"};
        EXPECT_EQ(line(5), "Shear force at pile head                               = " + values[0] + " lbs");
        EXPECT_EQ(line(6), "Applied moment at pile head                            = " + values[1] + " in-lbs");
        EXPECT_EQ(line(7), "Axial thrust load on pile head                         = " + values[2] + " lbs");
        EXPECT_EQ(line(8), "");
        EXPECT_EQ(line(9), "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  "
                           "Soil Spr.   Distrib. ");
    }
}

// The long-pile closed form, y0 = 2 V beta / Es with beta = (Es / 4EI)^(1/4),
// and the exact finite-pile solution, for the head deflection of case 1. The
// finite differences (beta h = 0.10) are 0.26 percent below both, the
// discretisation error of the solution; the tolerance is 0.5 percent.
TEST_F(ElasticSubgradeRun, HeadDeflectionMatchesTheClosedForm) {
    const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
    ASSERT_GT(beta * kLength, 10.0);  // long pile
    const double closed = 2.0 * kCases[0].V * beta / kEs;
    const double exact = Exact(kCases[0]).Y(0);
    EXPECT_NEAR(exact / closed, 1.0, 1e-6);
    const double reported = Summary_Value(run_->report_lines(), 1, "Pile-head deflection");
    EXPECT_NEAR(reported / closed, 1.0, 5e-3);
}

// Node table: one row every second node from the head to the tip; every row
// against the exact solution. Deflections within 0.5 percent of the head
// deflection, moments within 0.5 percent of the largest moment, shears
// within 1 percent of the head shear; the spring column is Es h, halved at
// the ends.
TEST_F(ElasticSubgradeRun, NodeTableRowsAtEveryPrintIncrement) {
    const auto report = run_->report_lines();
    int from = 0;
    for (int k = 1; k <= 3; ++k) {
        const test::BeamOnFoundation b = Exact(kCases[k - 1]);
        const double ymax = std::fabs(b.Y(0)), mmax = std::fabs(b.Largest_Moment()), vmax = kCases[k - 1].V;
        const int dashes = Find(report, "---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                        "---------- ---------- ----------", from);
        ASSERT_GT(dashes, 0);
        from = dashes + 1;
        int rows = 0;
        for (std::size_t i = static_cast<std::size_t>(dashes) + 1; i < report.size() && !report[i].empty(); ++i, ++rows) {
            const std::string& l = report[i];
            ASSERT_EQ(l.size(), 109u) << l;
            const int node = 1 + 2 * rows;
            const double x = (node - 1) * kH;
            EXPECT_NEAR(Field(l, 0, 10), x / 12.0, 1e-9) << l;
            EXPECT_NEAR(Field(l, 10, 11), b.Y(x), 5e-3 * ymax) << l;
            EXPECT_NEAR(Field(l, 21, 11), b.Moment(x), 5e-3 * mmax) << l;
            EXPECT_NEAR(Field(l, 32, 11), b.Shear(x), 1e-2 * vmax) << l;
            EXPECT_NEAR(Field(l, 65, 11) / kEI, 1.0, 1e-3) << l;
            EXPECT_NEAR(Field(l, 76, 11), -kEs * b.Y(x), 5e-3 * kEs * ymax) << l;
            EXPECT_DOUBLE_EQ(Field(l, 87, 11), (node == 1 || node == kNodes) ? kEs * kH / 2 : kEs * kH) << l;
            EXPECT_EQ(Field(l, 98, 11), 0.0) << l;
        }
        EXPECT_EQ(rows, 51) << "case " << k;
    }
}

TEST_F(ElasticSubgradeRun, OutputSummaryOfEveryCase) {
    const auto report = run_->report_lines();
    const auto nodes = Node_Records(*run_);
    ASSERT_EQ(nodes.size(), 3u * kNodes);
    for (int k = 1; k <= 3; ++k) {
        const test::BeamOnFoundation b = Exact(kCases[k - 1]);
        const int at = Find(report, "Output Summary for Load Case No. " + std::to_string(k) + ":");
        ASSERT_GT(at, 0);
        EXPECT_EQ(report[static_cast<std::size_t>(at + 2)].substr(0, 35), "Pile-head deflection             = ");
        EXPECT_EQ(report[static_cast<std::size_t>(at + 2)].substr(49), " inches");
        // Tolerances about twice the discretisation errors (0.27, 0.52 and
        // 0.50 percent); the largest moment is taken over the nodes.
        EXPECT_NEAR(Summary_Value(report, k, "Pile-head deflection") / b.Y(0), 1.0, 5e-3);
        EXPECT_NEAR(Summary_Value(report, k, "Computed slope at pile head") / b.Slope(0), 1.0, 1e-2);
        EXPECT_NEAR(Summary_Value(report, k, "Maximum bending moment") / b.Largest_Moment(), 1.0, 1e-2);
        EXPECT_DOUBLE_EQ(Summary_Value(report, k, "Maximum shear force"), kCases[k - 1].V);
        EXPECT_DOUBLE_EQ(Summary_Value(report, k, "Depth of maximum shear force"), 0.0);
        // Depth of the largest moment: the node of the largest |M| of the plot records.
        int best = 0;
        for (int i = 0; i < kNodes; ++i)
            if (std::fabs(nodes[static_cast<std::size_t>((k - 1) * kNodes + i)].M) >
                std::fabs(nodes[static_cast<std::size_t>((k - 1) * kNodes + best)].M))
                best = i;
        EXPECT_NEAR(Summary_Value(report, k, "Depth of maximum bending moment"), best * kH / 12.0, 1e-6);
        if (k == 1) {
            EXPECT_NEAR(best * kH, M_PI / 4.0 / std::pow(kEs / (4.0 * kEI), 0.25), kH);  // pi / (4 beta)
        }
        EXPECT_EQ(report[static_cast<std::size_t>(at + 8)], "Number of iterations             =              6");
        // Sign changes of the deflection, the last pair with y(v + 1) = 2 y(v) - y(v - 1).
        std::vector<double> y;
        for (int i = 0; i < kNodes; ++i) y.push_back(nodes[static_cast<std::size_t>((k - 1) * kNodes + i)].y);
        y.push_back(2 * y[kNodes - 1] - y[kNodes - 2]);
        int crossings = 0;
        for (std::size_t i = 0; i + 1 < y.size(); ++i)
            if (y[i] != 0 && y[i + 1] != 0 && (y[i] < 0) != (y[i + 1] < 0)) ++crossings;
        EXPECT_GE(crossings, 3);
        EXPECT_EQ(report[static_cast<std::size_t>(at + 9)],
                  "Number of zero deflection points =              " + std::to_string(crossings));
        EXPECT_EQ(report[static_cast<std::size_t>(at + 10)], "");
    }
}

TEST_F(ElasticSubgradeRun, PlotRecordsNineAndTenHoldTheSolution) {
    const auto plot = run_->plot_lines();
    const int nine = Find(plot, "    3  101    1" + std::string(89, ' ') +
                                    "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    ASSERT_GE(nine, 0);
    // The node records of the three cases follow record 9, in case and node order.
    const auto nodes = Node_Records(*run_);
    ASSERT_EQ(nodes.size(), 3u * kNodes);
    for (int k = 1; k <= 3; ++k) {
        const test::BeamOnFoundation b = Exact(kCases[k - 1]);
        const double ymax = std::fabs(b.Y(0)), mmax = std::fabs(b.Largest_Moment());
        for (int i = 1; i <= kNodes; ++i) {
            const NodeRecord& n = nodes[static_cast<std::size_t>((k - 1) * kNodes + i - 1)];
            const double x = (i - 1) * kH;
            char label[100];
            std::snprintf(label, sizeof label,
                          "Line 10(%3d) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)", i);
            EXPECT_EQ(n.label, label);
            EXPECT_NEAR(n.x, x, 1e-6 * kLength);
            EXPECT_NEAR(n.y, b.Y(x), 5e-3 * ymax) << k << " " << i;
            EXPECT_NEAR(n.M, b.Moment(x), 5e-3 * mmax) << k << " " << i;
            EXPECT_NEAR(n.p, -kEs * n.y, 1e-6 * kEs * ymax) << k << " " << i;
            EXPECT_NEAR(n.EI / kEI, 1.0, 2e-5);  // the stiffness of the pipe's 100-slice model
        }
        EXPECT_DOUBLE_EQ(nodes[static_cast<std::size_t>((k - 1) * kNodes)].V, kCases[k - 1].V);
        EXPECT_DOUBLE_EQ(nodes[static_cast<std::size_t>(k * kNodes - 1)].M, 0.0);  // the free tip
    }
}

// Summary of pile responses: one row per case with its loading and the
// results of its report, and one plot record 13 per case.
TEST_F(ElasticSubgradeRun, SummaryTableOfTheThreeCases) {
    const auto report = run_->report_lines();
    const auto nodes = Node_Records(*run_);
    const int rule = Find(report, "----  ----  --------------  --------------  -------------  -------------  "
                                  "-------------  -------------  -------------");
    ASSERT_GT(rule, 0);
    EXPECT_EQ(report[static_cast<std::size_t>(rule - 1)],
              " No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs           lbs   "
              "       radians   ");
    std::vector<std::string> thirteen;
    for (const std::string& l : run_->plot_lines())
        if (l.size() > 104 && l.compare(104, 8, "Line 13:") == 0) thirteen.push_back(l);
    ASSERT_EQ(thirteen.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const std::string& row = report[static_cast<std::size_t>(rule + k)];
        ASSERT_EQ(row.size(), 117u) << row;
        EXPECT_EQ(row.substr(0, 15), "  " + std::to_string(k) + "     1   V =");
        EXPECT_EQ(row.substr(26, 5), "  M =");
        EXPECT_DOUBLE_EQ(Field(row, 15, 11), kCases[k - 1].V);
        EXPECT_DOUBLE_EQ(Field(row, 31, 11), kCases[k - 1].M);
        EXPECT_DOUBLE_EQ(Field(row, 42, 15), 0.0);
        const double y = Summary_Value(report, k, "Pile-head deflection");
        EXPECT_NEAR(Field(row, 57, 15), y, 1e-7);
        EXPECT_NEAR(Field(row, 72, 15) / Summary_Value(report, k, "Maximum bending moment"), 1.0, 1e-6);
        EXPECT_EQ(row.substr(87, 4), "    ");
        EXPECT_DOUBLE_EQ(Field(row, 91, 11), kCases[k - 1].V);
        EXPECT_NEAR(Field(row, 102, 15), Summary_Value(report, k, "Computed slope at pile head"), 1e-7);

        const std::string& p = thirteen[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(p.substr(104), "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
        EXPECT_DOUBLE_EQ(Field(p, 0, 15), kCases[k - 1].V);
        EXPECT_DOUBLE_EQ(Field(p, 15, 15), nodes[static_cast<std::size_t>((k - 1) * kNodes)].y);
        EXPECT_NEAR(Field(p, 30, 15), Field(row, 72, 15), 1.0);
        EXPECT_NEAR(Field(p, 60, 15), Field(row, 102, 15), 1e-8);
    }
    EXPECT_EQ(report[static_cast<std::size_t>(rule + 4)], "");
}

std::string With(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(LoadCaseReport, PrintIncrementChoosesTheRows) {
    struct Row {
        const char* increment;
        int rows;
        double last_depth_ft;  // the tip row appears only when 100 is a multiple of the increment
    };
    const Row cases[] = {{"3", 34, 59.4}, {"25", 5, 60.0}, {"100", 2, 60.0}, {"150", 1, 0.0}};
    const std::string base = test::Test_Data("elastic-subgrade-pile.dat");
    for (const Row& c : cases) {
        const RunResult r = test::Run_Input(With(base, "PrintIncrement 2", std::string("PrintIncrement ") + c.increment));
        ASSERT_EQ(r.status, 0) << c.increment;
        const auto report = r.report_lines();
        const int dashes = Find(report, "---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                        "---------- ---------- ----------");
        ASSERT_GT(dashes, 0);
        int rows = 0;
        std::size_t i = static_cast<std::size_t>(dashes) + 1;
        for (; i < report.size() && !report[i].empty(); ++i) ++rows;
        EXPECT_EQ(rows, c.rows) << c.increment;
        EXPECT_NEAR(Field(report[i - 1], 0, 10), c.last_depth_ft, 1e-9) << c.increment;
    }
}

// Summary only: no case report in the report, but the plot records, the
// summary of pile responses and the force-balance check still run.
TEST(LoadCaseReport, SummaryOnlyKeepsPlotRecordsAndSummary) {
    const RunResult r =
        test::Run_Input(With(test::Test_Data("elastic-subgrade-pile.dat"), "PrintSummaryOnly NO", "PrintSummaryOnly YES"));
    ASSERT_EQ(r.status, 0);
    const auto report = r.report_lines();
    EXPECT_FALSE(Contains(report, "Computed Values of Pile Loading and Deflection"));
    EXPECT_FALSE(Contains(report, "Pile-head conditions are"));
    EXPECT_FALSE(Contains(report, "Output Summary for Load Case"));
    EXPECT_FALSE(Contains(report, "Output Verification"));
    EXPECT_FALSE(Contains(report, "* This analysis computed"));
    EXPECT_TRUE(Contains(report, "                           Summary of Pile Response(s)"));
    EXPECT_EQ(Node_Records(r).size(), 3u * kNodes);
}

// A pile without load in soil that moves linearly with depth follows the
// soil exactly (y = movement satisfies EI y'''' = 0 with M = V = 0 at both
// ends): the two-point profile reaches every node by linear interpolation,
// the soil reaction is zero, and the node load is Es times the movement.
TEST(LoadCaseReport, SoilMovementCarriesThePile) {
    const RunResult r = test::Run_Input(test::Test_Data("soil-movement-pile.dat"));
    ASSERT_EQ(r.status, 0);
    const auto nodes = Node_Records(r);
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(kNodes));
    for (int i = 1; i <= kNodes; ++i) {
        const NodeRecord& n = nodes[static_cast<std::size_t>(i - 1)];
        const double movement = 1.0 - (i - 1) / 100.0;
        EXPECT_NEAR(n.y, movement, 1e-9) << i;
        EXPECT_NEAR(n.M, 0.0, 1e-3) << i;
        EXPECT_NEAR(n.V, 0.0, 1e-3) << i;
        EXPECT_NEAR(n.p, 0.0, 1e-6) << i;
    }
    const auto report = r.report_lines();
    const int dashes = Find(report, "---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                    "---------- ---------- ----------");
    ASSERT_GT(dashes, 0);
    for (int row = 0; row <= 10; ++row) {
        const std::string& l = report[static_cast<std::size_t>(dashes + 1 + row)];
        EXPECT_NEAR(Field(l, 98, 11), kEs * (1.0 - row / 10.0), 1e-6) << l;
    }
    EXPECT_TRUE(Contains(report, "Output Verification: Computed forces and moments are within specified convergence limits."));
}

}  // namespace
}  // namespace tovak
