// Pushover analysis of whole runs: the elastic pipe on a uniform elastic
// subgrade pushed with a free head, a fixed head and both, against the exact
// beam on an elastic foundation; the deflection series, the single
// arithmetic step and codes the analysis does not know.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "analysis/mode_run.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

using test::ModeRun;

std::string Pushover_Data(int fixity, int distribution, int N, double max_y, double min_y) {
    std::string s = "PILE PUSHOVER ANALYSIS DATA\n" + std::to_string(fixity) + "\n" + std::to_string(distribution) +
                    "\n" + std::to_string(N) + "\n";
    if (distribution < 2) s += test::Num(max_y) + "\n" + test::Num(min_y) + "\n";
    return s + "0.0\n";
}

test::RunResult Pushover_Run(const std::string& data) {
    ModeRun m;
    m.run.increments = 200;
    m.run.loads = "1 1 10000.0 0.0 0.0 1\n";
    m.options = "ComputePushover";
    m.sections = data;
    return m.Run();
}

// Line 17: point, condition, y, head shear, Mmax, Vmax, depths.
struct Step {
    int point, condition;
    double y, V, M, Vmax, xM, xV;
};
std::vector<Step> Steps(const test::RunResult& r) {
    std::vector<Step> out;
    for (const std::string& l : test::Plot_Records(r, "Line 17:")) {
        const auto v = test::Record_Numbers(l, 2, 6);
        out.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    return out;
}

// The exact pile pushed to deflection y with zero moment or zero slope.
test::BeamOnFoundation Exact(bool fixed, double y) {
    test::BeamOnFoundation b(test::kModePileEI, test::kModePileEs, 0.0, test::kModePileLength);
    b.Solve(test::Deflection_Is(y), fixed ? test::Slope_Is(0.0) : test::Moment_Is(0.0), test::Moment_Is(0.0),
            test::Shear_Is(0.0));
    return b;
}

// Each step's head shear and largest moment are those of the exact pile to
// the discretisation of 200 increments (0.5 %); the largest moment of a
// free head lies at depth pi / (4 b) of the long pile, that of a fixed head
// at the head; the head carries the largest shear.
TEST(Pushover, FreeFixedAndBothHeadsMatchTheBeamOnElasticFoundation) {
    struct Case {
        const char* name;
        int fixity;
        int free_steps, fixed_steps;
    };
    const double b = std::pow(test::kModePileEs / (4.0 * test::kModePileEI), 0.25);
    for (const Case& c : {Case{"free head", 0, 4, 0}, Case{"fixed head", 1, 0, 4}, Case{"both", 2, 4, 4}}) {
        SCOPED_TRACE(c.name);
        const auto r = Pushover_Run(Pushover_Data(c.fixity, 1, 4, 1.0, 0.25));
        ASSERT_EQ(r.status, 0) << r.messages;
        const auto l16 = test::Plot_Records(r, "Line 16:");
        ASSERT_EQ(l16.size(), 1u);
        EXPECT_EQ(test::Record_Numbers(l16[0], 3, 0), (std::vector<double>{double(c.free_steps), double(c.fixed_steps),
                                                                          double(c.fixity)}));
        const auto steps = Steps(r);
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.free_steps + c.fixed_steps));
        const auto lines = r.report_lines();
        for (std::size_t j = 0; j < steps.size(); ++j) {
            const Step& s = steps[j];
            const bool fixed = c.fixity == 1 || static_cast<int>(j) >= c.free_steps;
            EXPECT_EQ(s.point, static_cast<int>(j) + 1);
            EXPECT_EQ(s.condition, fixed ? 5 : 4);
            EXPECT_NEAR(s.y, 0.25 * (j % 4 + 1), 1e-9);
            const auto exact = Exact(fixed, s.y);
            EXPECT_NEAR(s.V / exact.Shear(0.0), 1.0, 0.005);
            EXPECT_NEAR(s.M / std::fabs(exact.Largest_Moment()), 1.0, 0.005);
            EXPECT_NEAR(s.Vmax, std::fabs(s.V), 1e-6 * std::fabs(s.V));
            EXPECT_EQ(s.xV, 0.0);
            if (fixed) EXPECT_EQ(s.xM, 0.0);
            else EXPECT_NEAR(s.xM, std::numbers::pi / (4.0 * b), 0.02 * test::kModePileLength);
            // The row's condition text, after the step number and 8 blanks.
            std::string row = Format_Integer(s.point, 7);
            row.append(8, ' ').append(fixed ? " Fixed-head " : " Free-head  ");
            bool found = false;
            for (const std::string& l : lines) found = found || l.rfind(row, 0) == 0;
            EXPECT_TRUE(found) << row;
        }
    }
}

// Generated deflections: logarithmic 0.1 + 0.9 log10 k for N = 10 between 0.1
// and 1.0; a single arithmetic step lies at the minimum (not 0 / 0); listed
// deflections in the order given.
TEST(Pushover, DeflectionSeries) {
    struct Case {
        const char* name;
        std::string data;
        std::vector<double> y;
    };
    std::vector<double> log10s;
    for (int k = 1; k <= 10; ++k) log10s.push_back(0.1 + 0.9 * std::log10(double(k)));
    const Case cases[] = {
        {"logarithmic", Pushover_Data(0, 0, 10, 1.0, 0.1), log10s},
        {"one arithmetic step", Pushover_Data(0, 1, 1, 1.0, 0.3), {0.3}},
        {"one logarithmic step", Pushover_Data(0, 0, 1, 1.0, 0.3), {0.3}},
        {"listed", "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.5\n0.1\n0.3\n0.0\n", {0.5, 0.1, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Pushover_Run(c.data);
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        const auto steps = Steps(r);
        ASSERT_EQ(steps.size(), c.y.size());
        for (std::size_t j = 0; j < steps.size(); ++j) EXPECT_NEAR(steps[j].y, c.y[j], 1e-7);
    }
}

// The moment column is headed in the unit of its values, in-lb (US) and kN-m
// (SI), not in the section stage's in-kip: the printed largest moment is that
// of the exact pile (in lb-in, converted for SI) to the discretisation.
TEST(Pushover, MomentColumnIsHeadedInTheUnitOfItsValues) {
    struct Case {
        bool si;
        const char* unit;  // at column 61 of the unit line, then " (abs)"
        double unit_factor;  // of lb-in
        double length_factor;  // of in
    };
    for (const Case& c : {Case{false, "in-lb", 1.0, 1.0},
                          Case{true, "kN-m ", test::kPoundToKilonewton * test::kInchToMetre, test::kInchToMetre}}) {
        SCOPED_TRACE(c.unit);
        ModeRun m;
        m.run.si = c.si;
        m.run.soil = test::Elastic_Subgrade_Layer(c.si, test::kModeSubgradeK, test::kModeSubgradeK);
        m.run.increments = 200;
        m.run.loads = c.si ? "1 1 44.4822 0.0 0.0 1\n" : "1 1 10000.0 0.0 0.0 1\n";
        m.options = "ComputePushover";
        m.sections = Pushover_Data(0, 1, 1, 0.5 * c.length_factor, 0.5 * c.length_factor);
        const auto r = m.Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        // The heading's unit line and the first row, after the rule.
        const auto lines = r.report_lines();
        const auto at = std::find(lines.begin(), lines.end(),
                                  "   Point         Fixity        Deflection     Shear Force      in Pile        in "
                                  "Pile      Max. Moment    Max. Shear ");
        ASSERT_LT(at + 3, lines.end());
        EXPECT_EQ(at[1].substr(60, 11), std::string(c.unit) + " (abs)");
        const double printed = std::stod(at[3].substr(60, 15));
        EXPECT_NEAR(printed / (std::fabs(Exact(false, 0.5).Largest_Moment()) * c.unit_factor), 1.0, 0.005);
    }
}

TEST(Pushover, UnknownCodesAreRuntimeError50) {
    for (const std::string& data : {Pushover_Data(3, 0, 2, 1.0, 0.1), Pushover_Data(0, 5, 2, 1.0, 0.1)}) {
        const auto r = Pushover_Run(data);
        EXPECT_EQ(r.status, 254);
        EXPECT_TRUE(test::Has_Line(r.report_lines(), "**** Runtime Error No. 54 ****"));
        EXPECT_TRUE(test::Plot_Records(r, "Line 17:").empty());
    }
}

}  // namespace
}  // namespace tovak
