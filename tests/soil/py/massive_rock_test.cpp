// A massive-rock layer that holds a node stops the run with status 99, and
// says why in the report and the run-message file: the layer, the node it
// stopped at and what to enter instead.
#include <string>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak {
namespace {

// The reproducer: a 30-ft pipe of 100 increments (a node every 0.3 ft) in a
// soft clay to 20 ft over massive rock to 40 ft. The rock's first node is
// node 68, at 20.1 ft.
TEST(MassiveRock, TheStopNamesTheLayerAndTheNode) {
    const test::RunResult r = test::Run_Input(test::Repro_File("massive-rock-stop-says-nothing", "in.dat"));
    EXPECT_EQ(r.status, 99);
    const std::string block = "\n**** The run stopped at a layer of massive rock ****\n\n"
                              "Problem:  Soil layer 2 (massive rock, from 20.000 to 40.000 ft)\n"
                              "holds node 68 of the pile, at the depth of 20.100 ft.\n"
                              "Massive rock computes no p-y curve, so the analysis cannot go on.\n\n"
                              "Solution:  Enter the rock as weak rock (criterion 8) or as an elastic \n"
                              "subgrade (criterion 13), or end the pile above the massive rock.\n\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    // Still no verdict of a finished or failed analysis.
    EXPECT_FALSE(test::Contains(r.report, "The analysis ended"));
    EXPECT_FALSE(test::Contains(r.messages, "The analysis ended"));
}

// The same rock below the pile tip holds no node: the run ends normally and
// says nothing of massive rock.
TEST(MassiveRock, BelowThePileTipItIsNeverReached) {
    std::string input = test::Repro_File("massive-rock-stop-says-nothing", "in.dat");
    input = test::Replaced(input, "1 0.0 20.0\n", "1 0.0 35.0\n");
    input = test::Replaced(input, "16 20.0 40.0\n", "16 35.0 40.0\n");
    const test::RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_FALSE(test::Contains(r.messages, "massive rock")) << r.messages;
}

}  // namespace
}  // namespace tovak
