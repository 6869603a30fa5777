// The keyword loop of the input reader: keywords, progress lines, the
// unrecognised-line stop, TITLE, END, and the orderly stops on a malformed
// value or an early end of the file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/fixed_text.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/title_lines.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Has_Line;
using test::Input_With;

// The block of input error 99 for `line`, as the report and the run-message
// file hold it.
std::vector<std::string> Unrecognized_Block(const std::string& line) {
    return {"", "", "***** INPUT ERROR *****", "", "The following line is unrecognized or is out-of-order", "",
            FixedText<256>(line).str(), "", ""};
}

TEST(KeywordLoop, UnrecognizedOrOutOfOrderLinesStopWithError99) {
    struct Case {
        const char* what;
        std::string input;
        std::string offending;
    };
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: unrecognised lines");
    const Case cases[] = {
        {"keyword in lower case", head + "title\nEND\n", "title"},
        {"keyword after a blank", head + " TITLE\nEND\n", " TITLE"},
        {"empty line between sections", head + "\nEND\n", ""},
        {"keyword with a double blank", head + "TIP  SHEAR\n0\nEND\n", "TIP  SHEAR"},
        {"title of four lines: the keyword line becomes its fifth",
         "TOVAKP7\nTITLE\na\nb\nc\nd\nLOADING\n1\n1 1 0 0 0 1\n0\nEND\n", "1"},
        {"p-y depths while PrintPYCurves NO", Input_With("x", {}, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"), "1"},
        {"soil movements while UseSoilMovement NO", Input_With("x", {}, "SOIL MOVEMENTS\n2\n"), "2"},
        {"stiffness block while ComputeKmatrix NO", Input_With("x", {}, "FOUNDATION STIFFNESS\n0\n"), "0"},
        {"pushover block while ComputePushover NO", Input_With("x", {}, "PILE PUSHOVER ANALYSIS DATA\n0\n"), "0"},
        {"buckling block while ComputePileBuckling NO", Input_With("x", {}, "PILE BUCKLING ANALYSIS DATA\n0\n"), "0"},
        {"line longer than 256 characters is cut", head + std::string(300, 'Q') + "\nEND\n", std::string(256, 'Q')},
    };
    for (const Case& c : cases) {
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        EXPECT_TRUE(Has_Block(r.report_lines(), Unrecognized_Block(c.offending))) << c.what;
        EXPECT_TRUE(Has_Block(r.message_lines(), Unrecognized_Block(c.offending))) << c.what;
        EXPECT_TRUE(Has_Line(r.report_lines(), "Tovak ended prematurely due to input error number INP00099")) << c.what;
        EXPECT_FALSE(Has_Line(r.message_lines(), "Input of data completed")) << c.what;
    }
}

TEST(KeywordLoop, TrailingBlanksAliasesAndLinesAfterEnd) {
    const test::ReadResult r = test::Read_Input_Text(
        "TOVAKP7 further text on the tag line\nTITLE   \n  first title line, leading blanks kept\nEND\nOPTIONS\n"
        "\n\nGROUPEFF\n1\n1 0.0 0.8 1.0\nGROUP EFFECT FACTORS   \n2\n1 0.0 0.7 1.0\n2 10.0 0.9 1.0\nEND  \n"
        "anything at all\n1OO\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(TitleLines.TitleLine(1).str(), FixedText<256>("  first title line, leading blanks kept").str());
    EXPECT_EQ(TitleLines.TitleLine(2).trimmed(), "END");  // title text, not the end of the file
    EXPECT_EQ(TitleLines.TitleLine(3).trimmed(), "OPTIONS");
    EXPECT_TRUE(TitleLines.TitleLine(5).is_blank());
    // The later of the two modifier sections holds.
    EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 2);
    EXPECT_DOUBLE_EQ(PyModifierProfile.PMultiplier(1), 0.7);
    const std::vector<std::string> m = r.message_lines();
    EXPECT_EQ(m, (std::vector<std::string>{"Input of data begun", "", "Reading title data",
                                           "Reading p-y multiplier data", "Reading p-y multiplier data"}));
}

TEST(KeywordLoop, ProgressLinesOfEverySection) {
    const std::string input = test::Test_Data("input-all-loading-sections.dat");
    const test::ReadResult r = test::Read_Input_Text(input);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.message_lines(), (std::vector<std::string>{
                                     "Input of data begun",
                                     "",
                                     "Reading title data",
                                     "Reading analysis options",
                                     "Reading pile head loading data",
                                     "Reading axial thrust force data for EI-only computations",
                                     "Reading pile head loading data",
                                     "Reading tip shear data",
                                     "Reading pile batter and ground slope angles",
                                     "Reading p-y multiplier data",
                                     "Reading soil movement data",
                                     "Reading LRFD unfactored load data",
                                     "Reading LRFD load and resistance factor data ",
                                     "Reading p-y output depths and optional y-values data",
                                 }));
}

TEST(KeywordLoop, CountsOfZeroWriteNoProgressLine) {
    const test::ReadResult r = test::Read_Input_Text(
        Input_With("keyword loop: empty lists", {}, "TIP SHEAR\n0\nGROUPEFF\n0\nAXIAL THRUST LOADS\n0\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.message_lines(), (std::vector<std::string>{"Input of data begun", "", "Reading title data",
                                                           "Reading analysis options"}));
}

TEST(KeywordLoop, SectionAndSoilKeywordsReachTheirReaders) {
    // Whatever those readers make of a count of 0, the keyword is not an
    // unrecognised line.
    for (const char* keyword : {"SECTIONS", "SOIL LAYERS"}) {
        const test::RunResult r = test::Run_Input(Input_With("keyword loop: reader keywords", {},
                                                             std::string(keyword) + "\n0\n"));
        EXPECT_NE(r.status, 199) << keyword;
        EXPECT_FALSE(Has_Line(r.message_lines(), "***** INPUT ERROR *****")) << keyword;
    }
}

TEST(KeywordLoop, MalformedValuesAndEarlyEndStopOrderly) {
    struct Case {
        const char* what;
        std::string input;
        int status;
        std::string key_line;
    };
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: orderly stops");
    const Case cases[] = {
        {"malformed count", head + "LOADING\n1OO\n", 180,
         "Problem:  A value on line 9 of the input data file cannot be read as a whole number:"},
        {"word where a number belongs", head + "TIP SHEAR\n1\n1 0.0 shear\nEND\n", 180,
         "          1 0.0 shear"},
        {"malformed iteration limit", Input_With("x", {{9, "Iterations 1OO"}}, ""), 180,
         "          Iterations 1OO"},
        {"file ends inside a section", head + "LOADING\n2\n1 1 100.0 0.0 0.0 1\n", 181,
         "Problem:  The input data file ends inside a section or before the line END."},
        {"file ends inside the title", "TOVAKP7\nTITLE\nonly one line\n", 181,
         "Problem:  The input data file ends inside a section or before the line END."},
        {"file without END", head + "PILE BATTER AND SLOPE\n0.0\n0.0\n", 181,
         "Problem:  The input data file ends inside a section or before the line END."},
        {"tag line only", "TOVAKP7\n", 181,
         "Problem:  The input data file ends inside a section or before the line END."},
    };
    for (const Case& c : cases) {
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(Has_Line(r.message_lines(), c.key_line)) << c.what << "\n" << r.messages;
        EXPECT_TRUE(Has_Line(r.report_lines(), c.key_line)) << c.what;
        const std::string heading = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
        EXPECT_TRUE(Has_Line(r.report_lines(), heading)) << c.what;
    }
}

}  // namespace
}  // namespace tovak
