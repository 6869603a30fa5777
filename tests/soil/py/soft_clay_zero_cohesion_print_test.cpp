// A printed p-y curve of soft clay (with or without J) at a depth where the
// strength is zero, as it may be at the top of a clay whose strength grows
// from nothing: the node of that depth accepts it, with a curve of zero
// resistance, so the printed block is finite too. Its static resistance
// c b Np divides by c in Np; multiplied out it is gamma' z b at c = 0.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;

const char* kRepro = "repro/soft-clay-zero-c-at-interface-printed-curve-nan/in.dat";

// The value after "= " on the first line of the block that starts with label.
double Value_After(const std::vector<std::string>& lines, std::size_t from, const std::string& label) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(label, 0) == 0) return std::stod(lines[i].substr(lines[i].find("= ") + 2));
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

std::size_t Block_Start(const std::vector<std::string>& lines, const std::string& heading_start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(heading_start, 0) == 0) return i;
    ADD_FAILURE() << "no block " << heading_start;
    return lines.size();
}

TEST(SoftClayZeroCohesion, PrintedCurveAtZeroStrengthIsFinite) {
    const std::string repro = test::Test_Data(kRepro);
    const std::string layers = "1 0 10\n50.0 1000.0 0.01\n50.0 0.0 0.01\n1 10 70\n50.0 0.0 0.01\n50.0 600.0 0.01\n";
    const std::string with_j =
        "15 0 10\n50.0 1000.0 0.01 0.5\n50.0 0.0 0.01 0.5\n15 10 70\n50.0 0.0 0.01 0.5\n50.0 600.0 0.01 0.5\n";
    const std::string kZeroAtSurface =
        "1 0 10\n50.0 0.0 0.01\n50.0 1000.0 0.01\n1 10 70\n50.0 1000.0 0.01\n50.0 600.0 0.01\n";
    const struct {
        const char* name;
        std::string input;
        const char* heading;
        const char* pu_label;
        const char* depth_label;
    } cases[] = {
        {"soft clay, interface", repro, "p-y Curve Computed Using the Soft Clay Criteria for",
         "Static pu_s for flat ground", "Equivalent Depth of p-y curve"},
        {"soft clay with J, interface", Replaced(repro, layers, with_j),
         "p-y Curve Computed Using the Soft Clay Criteria with J for", "pu_s ", "Equivalent depth of p-y curve"},
        {"soft clay, ground surface", Replaced(Replaced(repro, layers, kZeroAtSurface), "1\n1 10.0\nEND", "1\n1 0.0\nEND"),
         "p-y Curve Computed Using the Soft Clay Criteria for", "Static pu_s for flat ground",
         "Equivalent Depth of p-y curve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 0) << r.messages;
        // "Inf" alone would match the heading "Soil and Rock Layering Information".
        for (const char* bad : {"NaN", "Infinity", "Not-a-N"}) {
            EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
            EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        }
        const std::vector<std::string> lines = r.report_lines();
        const std::size_t at = Block_Start(lines, c.heading);
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(Value_After(lines, at, "Cohesion, c"), 0.0);
        // gamma' (pci) z (ft to in) b (in), as printed: to their rounding,
        // within 0.1 % (gamma' has five decimals).
        const double gamma = Value_After(lines, at, "Avg. Eff. Unit Weight");
        const double z = 12.0 * Value_After(lines, at, c.depth_label);
        const double b = Value_After(lines, at, "Pile Diameter");
        EXPECT_NEAR(Value_After(lines, at, c.pu_label), gamma * z * b, 0.01 + 1e-3 * gamma * z * b);
    }
}

}  // namespace
}  // namespace tovak
