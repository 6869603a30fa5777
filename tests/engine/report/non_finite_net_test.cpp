// The net for numbers that are not finite: which writes it notes, where it
// says they are, and the rule that turns a run without an error into
// run-time error 60.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/non_finite_fields.h"
#include "engine/model/records.h"
#include "engine/model/run_status.h"
#include "engine/non_finite_stop.h"
#include "engine/report/format.h"
#include "engine/report/non_finite_net.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class NonFiniteNetTest : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        Reset_All_Records();
        test::OutputChannelsTest::SetUp();
    }
};

// Each write notes the first field that is not finite on the line and in the
// columns where it stands; finite values, integers and texts are not noted,
// and the printed text stays the layout's.
TEST_F(NonFiniteNetTest, NotesFileLineAndColumnsOfTheFirstField) {
    Write_Layout(Report, "('first line ',F10.3)", 1.5);
    Write_Layout(Report, "('x =',F10.3,/,'y =',ES12.4,F9.2)", 2.0, -kInf, kNaN);
    EXPECT_EQ(Non_Finite_Field_Count(), 1);
    EXPECT_EQ(NonFiniteFields.i_First_Channel, Report);
    EXPECT_EQ(NonFiniteFields.i_First_Line, 3);
    EXPECT_EQ(NonFiniteFields.i_First_Column, 4);
    EXPECT_EQ(NonFiniteFields.i_First_Width, 12);
    EXPECT_NE(NonFiniteFields.FirstFileName.trimmed().find("report.out"), std::string_view::npos);
    const std::vector<std::string> expected = {"first line      1.500", "x =     2.000", "y =   -Infinity      NaN"};
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(NonFiniteNetTest, FiniteValuesIntegersAndUnwrittenTextsAreNotNoted) {
    // 1e300 does not fit ES15.7: asterisks, which the report keeps as they are.
    Write_Layout(Report, "(I5,ES15.7,F10.3,A)", 3, 1e300, -0.0, "NaN");
    Write_Layout(Plot, "(I5,ES15.7,F10.3,A)", 3, 1e99, -0.0, "NaN");
    Print_Real_Number(std::numeric_limits<double>::max(), 14);
    End_Output_Line();
    (void)Format_Layout_Of("(F10.3)", kNaN);  // formatted, not written
    Close_Channel(Message);
    Write_Layout(Message, "(F10.3)", kNaN);  // no file open: nothing written
    Write_Layout(StdErr, "(F10.3)", kInf);   // not a file of the run
    EXPECT_EQ(Non_Finite_Field_Count(), 0);
}

// A line continued over several writes: the column counts from the line's start.
TEST_F(NonFiniteNetTest, ReportCellsAndOpenLinesCountFromTheLineStart) {
    Write_Layout(Message, "('one')");
    Write_Layout(Message, "('Value = ',$)");
    Write_Layout(Message, "(F8.2)", kInf);
    Print_Real_Number(1.0, 14);
    Print_Real_Number(kNaN, 14);
    End_Output_Line();
    EXPECT_EQ(Non_Finite_Field_Count(), 2);
    EXPECT_EQ(NonFiniteFields.i_First_Channel, Message);
    EXPECT_EQ(NonFiniteFields.i_First_Line, 2);
    EXPECT_EQ(NonFiniteFields.i_First_Column, 9);
    EXPECT_EQ(NonFiniteFields.i_First_Width, 8);
    EXPECT_EQ(Lines(Message)[1], "Value = Infinity");
    EXPECT_EQ(Lines(Report), std::vector<std::string>{"     1.0000000  Not-a-Number"});
}

TEST_F(NonFiniteNetTest, MomentVersusEIFileIsNamed) {
    const std::string path = (dir_.path() / "mei-1.out").string();
    ASSERT_TRUE(Open_Output_Channel(MEIReport, path));
    Write_Layout(MEIReport, "(ES15.8,ES15.8)", 1.0, 2.0);
    Write_Layout(MEIReport, "(ES15.8,ES15.8)", 1.0, kNaN);
    Close_Channel(MEIReport);
    EXPECT_EQ(NonFiniteFields.i_First_Channel, MEIReport);
    EXPECT_EQ(NonFiniteFields.FirstFileName.trimmed(), path);
    EXPECT_EQ(NonFiniteFields.i_First_Line, 2);
    EXPECT_EQ(NonFiniteFields.i_First_Column, 16);
}

// A host reads the numbers of the plot and moment-versus-EI files: a finite
// number printed there as asterisks is noted like one that is not finite,
// integers included; in the report asterisks stay unnoted.
TEST_F(NonFiniteNetTest, AsterisksOfThePlotAndMomentVersusEIFilesAreNoted) {
    Write_Layout(Report, "(ES15.7,I3,F6.1)", 1e300, 12345, 1e9);
    EXPECT_EQ(Non_Finite_Field_Count(), 0);
    Write_Layout(Plot, "(F10.3)", 1.0);
    Write_Layout(Plot, "(F10.3,ES15.7,F6.1)", 2.0, -1e305, 1e9);
    EXPECT_EQ(Non_Finite_Field_Count(), 1);
    EXPECT_EQ(NonFiniteFields.i_First_Channel, Plot);
    EXPECT_EQ(NonFiniteFields.i_First_Line, 2);
    EXPECT_EQ(NonFiniteFields.i_First_Column, 11);
    EXPECT_EQ(NonFiniteFields.i_First_Width, 15);
    EXPECT_TRUE(NonFiniteFields.b_First_Starred);
    EXPECT_EQ(Lines(Plot)[1], "     2.000*********************");  // 15 and 6 asterisks

    const std::string path = (dir_.path() / "mei-1.out").string();
    ASSERT_TRUE(Open_Output_Channel(MEIReport, path));
    Write_Layout(MEIReport, "(I3,ES15.8)", 12345, 1.0);
    Close_Channel(MEIReport);
    EXPECT_EQ(Non_Finite_Field_Count(), 2);

    Stop_On_Non_Finite_Field();
    EXPECT_EQ(RunStatus.i_Error_Status, 260);
    const std::vector<std::string> messages = Lines(Message);
    ASSERT_GE(messages.size(), 7u);
    EXPECT_EQ(messages[4], "Problem:  A computed value too large for its field (asterisks) was written to the");
    EXPECT_NE(messages[5].find("plot.out, line 2, columns 11 to 25."), std::string::npos) << messages[5];
    EXPECT_EQ(messages[6], "          Number of such values written by this run: 2");
}

// The status rule: no error and warnings alike become error 60 when a field
// was noted; a run that stopped keeps its error; nothing noted changes nothing.
TEST_F(NonFiniteNetTest, StatusRuleAtTheEndOfTheRun) {
    struct Case {
        int status_before;
        bool noted;
        int status_after;
    };
    const Case cases[] = {{0, true, 260}, {0, false, 0}, {252, true, 252}, {125, true, 125}};
    for (const Case& c : cases) {
        Clear_Non_Finite_Fields();
        RunStatus.i_Error_Status = c.status_before;
        if (c.noted) Write_Layout(Plot, "(ES15.7)", kNaN);
        Stop_On_Non_Finite_Field();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status_after) << c.status_before;
    }
    const std::vector<std::string> report = Lines(Report);
    const std::vector<std::string> messages = Lines(Message);
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[2], "**** Runtime Error No. 60 ****");
    EXPECT_NE(messages[5].find("plot output file "), std::string::npos);
    EXPECT_NE(messages[5].find("plot.out, line 1, columns 1 to 15."), std::string::npos);
    EXPECT_EQ(messages[6], "          Number of such values written by this run: 1");
    int blocks = 0;
    for (const std::string& line : report) blocks += line == "**** Runtime Error No. 60 ****";
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(report.back(), "Tovak ended prematurely due to runtime error number RUN00060");
}

// A whole run that no read bound stops: a pipe of diameter 1e300 in. has an
// area of Infinity less Infinity. The report prints it as its layout has it,
// and the run ends with error 60 naming the first such field, not normally.
TEST(NonFiniteNetRun, PipeOfDiameter1e300EndsWithError60) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("pipe-diameter-1e300-ei-only.dat"));
    EXPECT_EQ(r.status, 260);
    const std::vector<std::string> report = r.report_lines();
    ASSERT_GE(report.size(), 127u);
    EXPECT_EQ(report[126].substr(0, 69),
              "Cross-sectional Area                                   =   Not-a-Numb");
    const std::vector<std::string> messages = r.message_lines();
    bool block = false, named = false;
    for (const std::string& line : messages) {
        block = block || line == "**** Runtime Error No. 60 ****";
        named = named || (line.starts_with("          report file ") &&
                          line.ends_with("report.out, line 127, columns 58 to 69."));
    }
    EXPECT_TRUE(block);
    EXPECT_TRUE(named);
    bool stopped = false;
    for (const std::string& line : report)
        stopped = stopped || line == "Tovak ended prematurely due to runtime error number RUN00060";
    EXPECT_TRUE(stopped);
}

// A whole run whose moments are finite but too large for the plot's and the
// moment-versus-EI file's fields (a pipe of 1e40 in. diameter, which no read
// bound holds): it ends with error 60 naming the first starred plot field,
// not normally, while the report keeps its asterisks unnoted.
TEST(NonFiniteNetRun, PlotAsterisksOfAHugePipeEndWithError60) {
    Reset_All_Records();
    std::string input = test::Test_Data("repro/pipe-yield-1e305-asterisks-at-status0/in.dat");
    const std::string dimensions = "24.0\n0.5\n1e305\n1e306\n";
    ASSERT_NE(input.find(dimensions), std::string::npos);
    input.replace(input.find(dimensions), dimensions.size(), "1e40\n1e39\n36000\n29000000\n");
    const test::RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 260);
    const std::vector<std::string> messages = r.message_lines();
    bool block = false, named = false;
    for (const std::string& line : messages) {
        block = block || line == "Problem:  A computed value too large for its field (asterisks) was written to the";
        named = named || (line.starts_with("          plot output file ") && line.ends_with(", line 4, columns 31 to 45."));
    }
    EXPECT_TRUE(block) << r.messages;
    EXPECT_TRUE(named) << r.messages;
}

}  // namespace
}  // namespace tovak
