// The run's channels: the fresh start that closes them all.
#include <string>

#include <gtest/gtest.h>

#include "engine/report/channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// A line left open, on a file or on the standard error stream, must not reach
// the next run: the reset drops it instead of ending it.
TEST(Channels, ResetClosesEveryFileAndDropsOpenLines) {
    test::RunDirectory d;
    const std::string report = (d.path() / "report.out").string();
    const std::string plot = (d.path() / "plot.out").string();
    ASSERT_TRUE(Open_Output_Channel(Report, report));
    ASSERT_TRUE(Open_Output_Channel(Plot, plot));
    Write_Line(Report, "a whole line");
    Open_Line_Buffer(Report) = "half a line";
    Mark_Line_Open(Report);
    Open_Line_Buffer(StdErr) = "half a message";
    Mark_Line_Open(StdErr);

    Reset_Channels();

    for (Channel ch : {Report, Plot, Message, InputFile}) {
        EXPECT_FALSE(Channel_Is_Open(ch)) << ch;
        EXPECT_FALSE(Line_Is_Open(ch)) << ch;
        EXPECT_EQ(Open_Line_Buffer(ch), "") << ch;
    }
    EXPECT_FALSE(Line_Is_Open(StdErr));
    EXPECT_EQ(Open_Line_Buffer(StdErr), "");
    EXPECT_FALSE(Restart_Report());
    EXPECT_EQ(test::Read_File(report), "a whole line\n");
    EXPECT_EQ(test::Read_File(plot), "");
}

}  // namespace
}  // namespace tovak
