// The keyword loop of the input reader: keywords, progress lines, the
// unrecognised-line stop, TITLE, END, and the orderly stops on a malformed
// value or an early end of the file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/fixed_text.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/title_lines.h"
#include "run/harness_reset.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Has_Line;
using test::Input_With;

// The block of input error 99 for `line`, line `number` of the input data
// file where a section keyword or END is expected, as the report and the
// run-message file hold it; `more` are the lines after the line that names
// the line.
std::vector<std::string> Unrecognized_Block(const std::string& line, int number,
                                            const std::vector<std::string>& more = {}) {
    std::vector<std::string> block = {"", "", "***** INPUT ERROR *****", "",
                                      "The following line is unrecognized or is out-of-order", "",
                                      FixedText<256>(line).str(), ""};
    block.push_back("That is line " + std::to_string(number) + " of the input data file" +
                    (line.empty() ? ", an empty line," : ",") + " where a section keyword or END is expected.");
    block.insert(block.end(), more.begin(), more.end());
    block.insert(block.end(), {"", ""});
    return block;
}

TEST(KeywordLoop, UnrecognizedOrOutOfOrderLinesStopWithError99NamingTheLine) {
    struct Case {
        const char* what;
        std::string input;
        std::string offending;
        int line;  // its number in the input data file
    };
    // The tag, TITLE and its five lines: the body starts on line 8; after a
    // whole OPTIONS section, on line 27.
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: unrecognised lines");
    const Case cases[] = {
        {"keyword in lower case", head + "title\nEND\n", "title", 8},
        {"keyword after a blank", head + " TITLE\nEND\n", " TITLE", 8},
        {"empty line between sections", head + "\nEND\n", "", 8},
        {"line of blanks between sections", head + "TIP SHEAR\n0\n   \nEND\n", "", 10},
        {"keyword with a double blank", head + "TIP  SHEAR\n0\nEND\n", "TIP  SHEAR", 8},
        {"title of four lines: the keyword line becomes its fifth",
         "TOVAKP7\nTITLE\na\nb\nc\nd\nLOADING\n1\n1 1 0 0 0 1\n0\nEND\n", "1", 8},
        {"p-y depths while PrintPYCurves NO", Input_With("x", {}, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"), "1", 28},
        {"soil movements while UseSoilMovement NO", Input_With("x", {}, "SOIL MOVEMENTS\n2\n"), "2", 28},
        {"stiffness block while ComputeKmatrix NO", Input_With("x", {}, "FOUNDATION STIFFNESS\n0\n"), "0", 28},
        {"pushover block while ComputePushover NO", Input_With("x", {}, "PILE PUSHOVER ANALYSIS DATA\n0\n"), "0", 28},
        {"buckling block while ComputePileBuckling NO", Input_With("x", {}, "PILE BUCKLING ANALYSIS DATA\n0\n"), "0",
         28},
        {"line longer than 256 characters is cut", head + std::string(300, 'Q') + "\nEND\n", std::string(256, 'Q'), 8},
    };
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        EXPECT_TRUE(Has_Block(r.report_lines(), Unrecognized_Block(c.offending, c.line))) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), Unrecognized_Block(c.offending, c.line))) << c.what;
        EXPECT_TRUE(Has_Line(r.report_lines(), "Tovak ended prematurely due to input error number INP00099")) << c.what;
        EXPECT_FALSE(Has_Line(r.message_lines(), "Input of data completed")) << c.what;
    }
}

// A line where a section keyword is expected that begins with the word of an
// OPTIONS line (a line too many in OPTIONS, or OPTIONS itself missing) is told
// what that OPTIONS line accepts, in the words of error 95; a line that only
// resembles one (another case, another word) is not.
TEST(KeywordLoop, AnOptionsLineWhereAKeywordIsExpectedSaysWhatItAccepts) {
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: options lines out of place");
    const std::string place = "It reads as an OPTIONS line, which is read only in its place among the lines after "
                              "OPTIONS;";
    const auto yes_no = [](const std::string& word) {
        return "there it accepts: \"" + word + " YES\" or \"" + word + " NO\", from column 1, upper case, one blank.";
    };
    struct Case {
        const char* what;
        std::string input;
        std::string offending;
        int line;
        std::vector<std::string> more;
    };
    const Case cases[] = {
        {"the units line without OPTIONS before it", head + "Units USCS\nUseLRFD NO\nEND\n", "Units USCS", 8,
         {place, "there it accepts: \"Units USCS\", \"Units SI\" or \"Units GENERAL\", from column 1, upper case, "
                 "one blank."}},
        {"a YES/NO line after OPTIONS", Input_With("x", {}, "UseLRFD yes\n"), "UseLRFD yes", 27,
         {place, yes_no("UseLRFD")}},
        {"after leading blanks", Input_With("x", {}, "  PrintPYCurves NO\n"), "  PrintPYCurves NO", 27,
         {place, yes_no("PrintPYCurves")}},
        {"the loading-type line", Input_With("x", {}, "Loading CYCLIC   100\n"), "Loading CYCLIC   100", 27,
         {place, "there it accepts: STATIC or CYCLIC in columns 9 to 14, the number of cycles in columns 15 to 20, as "
                 "in \"Loading STATIC     1\"."}},
        {"a line that switches an analysis", Input_With("x", {}, "ComputePileBuckling NO\n"), "ComputePileBuckling NO",
         27, {place, "there it accepts: \"ComputePileBuckling YES\"; any other line switches the analysis off."}},
        {"another case of the word", Input_With("x", {}, "units USCS\n"), "units USCS", 27, {}},
        {"a longer word", Input_With("x", {}, "UseLRFDs NO\n"), "UseLRFDs NO", 27, {}},
        {"a value line's label, which is not compared", Input_With("x", {}, "Iterations 100\n"), "Iterations 100", 27,
         {}},
    };
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        const std::vector<std::string> block = Unrecognized_Block(c.offending, c.line, c.more);
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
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
