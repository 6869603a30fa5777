// Friction angles of 90 degrees or more: tan 90 is infinite, and angles such
// as 340 once ran to curves that were not numbers with status 0 (200 and 300
// to a warning or a later run-time error). Every criterion that reads an
// angle refuses such a line when it reads it, with input error 80 quoting
// the line; angles below 90 read as before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The reproducer's soil section: one cemented-silt layer whose bottom line
// has the angle 340.
const std::string kReproLayer = "11 0.0 70.0\n110.0 720.0 34.0 0.01 300.0\n110.0 720.0 340 0.01 300.0\n";

std::string With_Layer(const std::string& layer) {
    std::string text = test::Test_Data("repro/cemented-silt-friction-angle-340-nan-status0/in.dat");
    const std::size_t at = text.find(kReproLayer);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, kReproLayer.size(), layer);
}

TEST(ReadAngleLimits, ReproducerStopsWhenItsAngleIsRead) {
    Reset_All_Records();
    const test::RunResult r =
        test::Run_Input(test::Test_Data("repro/cemented-silt-friction-angle-340-nan-status0/in.dat"));
    EXPECT_EQ(r.status, 180);
    const std::vector<std::string> report = r.report_lines();
    EXPECT_TRUE(test::Has_Line(report, "**** Input Data Error No. 80 ****"));
    EXPECT_TRUE(test::Has_Line(report, "Problem:  A value on line 40 of the input data file cannot be read as a "
                                       "friction angle below 90 degrees:"));
    EXPECT_TRUE(test::Has_Line(report, "          110.0 720.0 340 0.01 300.0"));
    EXPECT_EQ(r.report.find("NaN"), std::string::npos);
}

// Sand, API sand and cemented silt, top or bottom line: 90 and above stop at
// reading; just below 90 is read (the run then goes where the criterion
// takes it, with no reading error).
TEST(ReadAngleLimits, EveryCriterionThatReadsAnAngle) {
    struct Case {
        const char* name;
        std::string layer;
        bool refused;
    };
    const Case cases[] = {
        {"sand, top 90", "5 0.0 70.0\n110.0 90.0 0.0\n110.0 34.0 0.0\n", true},
        {"sand, bottom 200", "5 0.0 70.0\n110.0 34.0 0.0\n110.0 200 0.0\n", true},
        {"API sand, top 300", "6 0.0 70.0\n110.0 300 0.0\n110.0 34.0 0.0\n", true},
        {"API sand, bottom 90.0001", "6 0.0 70.0\n110.0 34.0 0.0\n110.0 90.0001 0.0\n", true},
        {"cemented silt, top 90", "11 0.0 70.0\n110.0 720.0 90 0.01 300.0\n110.0 720.0 34.0 0.01 300.0\n", true},
        {"cemented silt, bottom 1e300",
         "11 0.0 70.0\n110.0 720.0 34.0 0.01 300.0\n110.0 720.0 1e300 0.01 300.0\n", true},
        {"sand, 89.9", "5 0.0 70.0\n110.0 89.9 0.0\n110.0 34.0 0.0\n", false},
        {"cemented silt, 34", "11 0.0 70.0\n110.0 720.0 34.0 0.01 300.0\n110.0 720.0 34.0 0.01 300.0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(With_Layer(c.layer));
        const bool error_80 = test::Has_Line(r.report_lines(), "**** Input Data Error No. 80 ****");
        EXPECT_EQ(error_80, c.refused) << r.report;
        if (c.refused) {
            EXPECT_EQ(r.status, 180);
            EXPECT_EQ(r.report.find("p-y Curve"), std::string::npos);  // nothing computed
        }
    }
}

}  // namespace
}  // namespace tovak
