// Cycle counts that no integer holds: six columns fit "  1e30", which the
// echo once cast to a 64-bit integer (undefined, printed as a wrapped
// number). Such a count stops with input error 28 and shows as asterisks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "engine/report/format.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The whole part of a real as an integer field: digits while the engine's
// integers hold it, asterisks otherwise (ten for minimal width).
TEST(WholePartField, DigitsInRangeAsterisksOutside) {
    const struct {
        double x;
        int w;
        const char* shown;
    } cases[] = {
        {2.0, 0, "2"},          {5000.9, 0, "5000"},      {-3.7, 0, "-3"},
        {2147483647.5, 0, "2147483647"}, {-2147483648.0, 0, "-2147483648"},
        {2147483648.0, 0, "**********"}, {9.0e18, 0, "**********"}, {1.0e30, 0, "**********"},
        {-1.0e300, 0, "**********"},     {1.0 / 0.0, 0, "**********"}, {0.0 / 0.0, 6, "******"},
        {12.0, 6, "    12"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_Whole_Part(c.x, c.w), c.shown) << c.x;
}

std::string With_Count(std::string text, const std::string& count) {
    const std::string line = "Loading CYCLIC  1e30";
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, line.size(), "Loading CYCLIC" + count);
}

// The reproducer and counts of its class: error 28 as for 9e18, both echo
// lines with asterisks, no wrapped integer anywhere.
TEST(CycleCountRange, CountsBeyondAnyIntegerStopWithError28) {
    const std::string input = test::Test_Data("repro/cyclic-count-1e30-float-cast-overflow/in.dat");
    for (const std::string count : {"  1e30", " 1e300", "  1e19", "  9e18", " -1e30", "2.2e09"}) {
        SCOPED_TRACE(count);
        Reset_All_Records();
        const test::RunResult r = test::Run_Input(With_Count(input, count));
        EXPECT_EQ(r.status, 128);
        const std::vector<std::string> report = r.report_lines();
        EXPECT_TRUE(test::Has_Line(report, " - Number of cycles of loading = **********"));
        EXPECT_TRUE(test::Has_Line(report, "Number of cycles of loading = **********"));
        EXPECT_TRUE(test::Has_Line(report, "**** Input Data Error No. 28 ****"));
        EXPECT_TRUE(test::Has_Line(r.message_lines(), "Number of cycles of loading = **********"));
        EXPECT_EQ(r.report.find("-9223372036854775808"), std::string::npos);
        EXPECT_EQ(r.report.find("9223372036854775807"), std::string::npos);
    }
    // A count inside the range still shows its digits.
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(With_Count(input, "  6000"));
    EXPECT_EQ(r.status, 128);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), " - Number of cycles of loading = 6000"));
}

}  // namespace
}  // namespace tovak
