// Mistakes a writer of an input data file makes that used to run with other
// numbers or stop with a misleading message: numbers a line is not read for
// (a decimal comma among them), an analysis switch written in other letter
// case, a list that has ended, and a keyword after blanks. Each mistake stops
// with its status and a block that names it; each control, the same lines
// written right, runs as the file asks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Replaced;
using test::Repro_File;

struct Mistake {
    const char* what;
    std::string input;
    int status;
    std::vector<std::string> block;  // consecutive lines of the report and the run-message file
    std::string control;             // the same input written right
    int control_status = 0;
};

// The block of a line that holds numbers after its values.
std::vector<std::string> Left_Over_Block(int line, const std::string& text, const std::string& read) {
    return {"**** Input Data Error No. 80 ****",
            "",
            "Problem:  Line " + std::to_string(line) + " of the input data file holds more numbers than are read "
                                                       "from it:",
            "          " + text,
            "          " + read,
            "          Values are separated by blanks, commas or tabs: the decimal separator is a point.",
            "Solution: Give that line only the values it is read for, each number with a decimal point",
            "          (a note after them must begin with a word)."};
}

TEST(InputMistakes, EachMistakeIsNamedAndItsControlRuns) {
    // A 24-in. pipe, 60 ft, in soft clay; one load case of 20 kips shear and
    // 100 kips thrust, no length study. Line 43 is the load case.
    const std::string pile = Repro_File("decimal-commas-in-loading-misread", "in.dat");
    const std::string good_case = "1 1 20000.5 0.0 100000.0 1\n";
    const std::string control = Replaced(pile, "1 1 20000,5 0,0 100000,0 1\n", good_case);
    const std::string buckling = Repro_File("buckling-option-yes-in-lower-case", "in.dat");
    const std::string no_count = Repro_File("loading-without-distributed-count-message", "in.dat");
    const std::string blank = Repro_File("keyword-with-leading-blank", "in.dat");

    const Mistake cases[] = {
        {"decimal commas on a load-case line", pile, 180,
         Left_Over_Block(43, "1 1 20000,5 0,0 100000,0 1",
                         "6 values are read from it (1 1 20000 5 0 0); left over: 100000 0 1."),
         control},
        {"a decimal comma on a line of one value (the section length)", Replaced(control, "\n60.0\n", "\n60,5\n"), 180,
         Left_Over_Block(31, "60,5", "1 value is read from it (60); left over: 5."),
         Replaced(control, "\n60.0\n", "\n60.5\n")},
        {"a decimal comma in a count", Replaced(control, "LOADING\n1\n", "LOADING\n1,0\n"), 180,
         Left_Over_Block(42, "1,0", "1 value is read from it (1); left over: 0."), control},
        {"a decimal comma on an OPTIONS value line", Replaced(control, "MaxDeflection 100.0", "MaxDeflection 100,0"),
         180, Left_Over_Block(18, "MaxDeflection 100,0", "2 values are read from it (MaxDeflection 100); left over: 0."),
         control},
        {"a soft-clay value line of four numbers", Replaced(control, "50.0 400.0 0.02\n", "50.0 400.0 0.02 0.5\n"),
         180, Left_Over_Block(39, "50.0 400.0 0.02 0.5", "3 values are read from it (50.0 400.0 0.02); left over: 0.5."),
         control},
        {"a number after the cycle field of the Loading line",
         Replaced(control, "Loading STATIC     1", "Loading STATIC     1 5"), 180,
         Left_Over_Block(16, "Loading STATIC     1 5", "3 values are read from it (Loading STATIC 1); left over: 5."),
         Replaced(control, "Loading STATIC     1", "Loading STATIC     1 cycle")},
        {"a note after the values that starts with a number",
         Replaced(control, good_case, "1 1 20000.5 0.0 100000.0 1 2 kips too few\n"), 180,
         Left_Over_Block(43, "1 1 20000.5 0.0 100000.0 1 2 kips too few",
                         "6 values are read from it (1 1 20000.5 0.0 100000.0 1); left over: 2."),
         Replaced(control, good_case, "1 1 20000.5 0.0 100000.0 1 first case, 2 kips too few\n")},
        {"the buckling option in lower case", buckling, 195,
         {"", "INPUT ERROR - Unrecognized command for pile buckling analysis option",
          "Line 26 of the input data file reads:", "          ComputePileBuckling yes",
          "Accepted: \"ComputePileBuckling YES\" or \"ComputePileBuckling NO\", from column 1, upper case, one "
          "blank; a line that does not name the option switches the analysis off."},
         Replaced(buckling, "ComputePileBuckling yes", "ComputePileBuckling YES"),
         -356},  // the buckling trials' compression is cut to the pile's capacity
        {"the pushover option in other letter case",
         Replaced(control, "ComputePushover NO", "ComputePushover No"), 195,
         {"", "INPUT ERROR - Unrecognized command for pushover analysis option",
          "Line 25 of the input data file reads:", "          ComputePushover No"},
         control},
        {"all the load cases and no count line of the distributed load", no_count, 180,
         {"Problem:  The LOADING section ends before all its lines are given: the next keyword",
          "          line, line 48 of the input data file, stands where a value is expected:", "          END",
          "Solution: Complete the LOADING section before that line."},
         Replaced(no_count, "100000.0 1\nEND\n", "100000.0 1\n0\nEND\n")},
        {"a keyword after a blank", blank, 199,
         {"That is line 36 of the input data file, where a section keyword or END is expected.",
          "It reads as the keyword SOIL LAYERS with a blank before it: keywords start in column 1."},
         Replaced(blank, " SOIL LAYERS\n", "SOIL LAYERS\n")},
        {"a keyword with two blanks between its words", Replaced(blank, " SOIL LAYERS\n", "SOIL  LAYERS\n"), 199,
         {"That is line 36 of the input data file, where a section keyword or END is expected.",
          "It reads as the keyword SOIL LAYERS with more than one blank between its words: keywords have one blank "
          "between words."},
         Replaced(blank, " SOIL LAYERS\n", "SOIL LAYERS\n")},
    };
    for (const Mistake& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_TRUE(Has_Block(r.report_lines(), c.block)) << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), c.block)) << r.messages;
        Reset_Engine_State();
        const test::RunResult right = test::Run_Input(c.control);
        EXPECT_EQ(right.status, c.control_status) << right.messages;
        EXPECT_FALSE(test::Contains(right.report, "Input Data Error")) << right.report;
        EXPECT_FALSE(test::Contains(right.report, "INPUT ERROR")) << right.report;
    }
}

// The repaired load-case line is read as written: a head shear of 20000.5 lb
// and no head moment, a thrust of 100 kips, and no length study.
TEST(InputMistakes, TheLoadCaseWrittenWithPointsIsReadAsWritten) {
    const std::string input = Replaced(Repro_File("decimal-commas-in-loading-misread", "in.dat"),
                                       "1 1 20000,5 0,0 100000,0 1\n", "1 1 20000.5 0.0 100000.0 1\n");
    const test::RunResult r = test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(test::Contains(r.report, "Shear force at pile head                               =      20000.5 lbs"))
        << r.report;
    EXPECT_TRUE(test::Contains(r.report, "M =       0.0000 in-lbs           100000.             No  ")) << r.report;
}

}  // namespace
}  // namespace tovak
