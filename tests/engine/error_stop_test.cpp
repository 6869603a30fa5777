// The stop routine's lines in the report.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/error_stop.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

TEST(StopWithErrorCode, LineByNumberRange) {
    struct Case {
        const char* code;
        int number;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"INP00025", 125,
         {"", "", "Tovak ended prematurely due to input error number INP00025", "", "**** Input Data Error No. 25 ****",
          "", "Length of input file is 0 bytes.  No analysis can be performed."}},
        {"INP00063", 163, {"", "", "Tovak ended prematurely due to input error number INP00063"}},
        {"RUN00009", 209, {"", "", "Tovak ended prematurely due to runtime error number RUN00009"}},
        {"RUN00024", 230, {"", "", "Tovak ended prematurely due to runtime error number RUN00024"}},
        {"RUN00999", 999, {"", "", "Tovak ended prematurely due to runtime error number RUN00999"}},
    };
    for (const Case& c : cases) {
        test::RunDirectory d;
        const std::string path = (d.path() / "r.out").string();
        Open_Output_Channel(Report, path);
        RunStatus.i_Error_Status = 0;
        Stop_With_Error_Code(c.code, c.number);
        Close_Channel(Report);
        EXPECT_EQ(RunStatus.i_Error_Status, c.number);
        EXPECT_EQ(test::Split_Lines(test::Read_File(path)), c.lines) << c.code;
    }
}

// Before the report is open (a NAMES.DAT error) the stop writes nothing: not
// to the report file of an earlier open, not to the run-message file.
TEST(StopWithErrorCode, ReportNotOpenWritesNothingAndStillRecords) {
    test::RunDirectory d;
    const std::string report = (d.path() / "r.out").string();
    const std::string messages = (d.path() / "m.out").string();
    ASSERT_TRUE(Open_Output_Channel(Report, report));
    Close_Channel(Report);
    ASSERT_TRUE(Open_Output_Channel(Message, messages));
    RunStatus.i_Error_Status = 0;
    Stop_With_Error_Code("INP00025", 125);  // the stop with a block of its own
    Stop_With_Error_Code("RUN00002", 202);
    Close_Channel(Message);
    EXPECT_EQ(RunStatus.i_Error_Status, 202);
    EXPECT_EQ(test::Read_File(report), "");
    EXPECT_EQ(test::Read_File(messages), "");
}

}  // namespace
}  // namespace tovak
