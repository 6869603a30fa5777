// Whole runs of the bundled drilled shaft with its first two layers entered
// so that they overlap or leave a gap. Whether a node of the pile falls on a
// layer's entered top must not decide the outcome: overlapping layers stop at
// reading with input-data error 86, and a gap is bridged, with a node on its
// lower edge or not.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak {
namespace {

// The drilled shaft (60 ft, 100 increments: a node every 0.6 ft) with layer 1
// (soft clay) from 0 to `first_bottom` and layer 2 from `second_top` to 30 ft,
// a sand as shipped or a soft clay.
std::string Shaft(const std::string& first_bottom, const std::string& second_top, bool clay_below) {
    std::string t = test::Read_File(std::filesystem::path(TOVAK_EXAMPLES_DIR) / "drilled-shaft" / "drilled-shaft.dat");
    const auto replace = [&t](const std::string& from, const std::string& to) {
        const std::size_t at = t.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
    };
    replace("\n1 0.0 10.0\n", "\n1 0.0 " + first_bottom + "\n");
    if (clay_below)
        replace("\n6 10.0 30.0\n60.0 32.0 0.0\n60.0 34.0 0.0\n", "\n1 " + second_top + " 30.0\n60.0 800.0 0.01\n60.0 900.0 0.01\n");
    else
        replace("\n6 10.0 30.0\n", "\n6 " + second_top + " 30.0\n");
    return t;
}

TEST(LayerBoundaries, OverlapsStopAtReadingAndGapsAreBridgedWhereverTheNodesFall) {
    struct Case {
        const char* name;
        const char* first_bottom;
        const char* second_top;
        bool clay_below;
        int status;  // 0: the run ends normally or with warnings
    };
    const Case cases[] = {
        {"overlap, a node on the lower layer's top (15 ft)", "20.0", "15.0", false, 186},
        {"overlap, the lower layer's top on the upper's top node", "20.0", "10.0", false, 186},
        {"overlap, no node on the lower layer's top (8.3 ft)", "20.0", "8.3", false, 186},
        {"overlap, clay below", "20.0", "15.0", true, 186},
        {"as shipped", "10.0", "10.0", false, 0},
        {"gap, a node on its lower edge (12 ft), clay below", "10.0", "12.0", true, 0},
        {"gap, no node on its lower edge, clay below", "10.0", "12.3", true, 0},
        {"gap, sand below", "10.0", "12.0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_Input(Shaft(c.first_bottom, c.second_top, c.clay_below));
        if (c.status == 0) EXPECT_LE(r.status, 0) << r.messages;
        else EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_EQ(r.report.find("Internal error"), std::string::npos);
        if (c.status == 186) {
            EXPECT_NE(r.messages.find("Problem:  Soil layer 2 starts at " + std::string(c.second_top).substr(0, 2)),
                      std::string::npos)
                << r.messages;
        }
    }
}

}  // namespace
}  // namespace tovak
