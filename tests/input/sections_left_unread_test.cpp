// A data section read only under its option, kept in a file whose option is
// off (or that gives it before OPTIONS): the section takes its keyword line
// alone, and its first data line stops the run with input-data error 99,
// whose block names the section, its keyword line and the option, and says
// what to do. Controls: the option on reads the section; a section of its
// keyword line alone reads normally; other unrecognised lines get no such
// note.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/fixed_text.h"
#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;
using test::RunResult;

// The reproducer: PrintPYCurves NO and DEPTHS OF PRINTED P-Y CURVES on
// line 50, its count on line 51, END on line 55.
std::string Repro() { return test::Repro_File("option-off-leaves-its-section-error99", "in.dat"); }

const std::string kDepths = "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 20.0\n";

// The reproducer with `section` (its keyword line and data lines) in place
// of the printed depths.
std::string With_Section(const std::string& section) { return Replaced(Repro(), kDepths, section); }

// The error-99 block of `line`, line `number`, with the lines after the
// line that names it.
std::vector<std::string> Block(const std::string& line, int number, const std::vector<std::string>& more) {
    std::vector<std::string> block = {"", "", "***** INPUT ERROR *****", "",
                                      "The following line is unrecognized or is out-of-order", "",
                                      FixedText<256>(line).str(), ""};
    block.push_back("That is line " + std::to_string(number) +
                    " of the input data file, where a section keyword or END is expected.");
    block.insert(block.end(), more.begin(), more.end());
    block.insert(block.end(), {"", ""});
    return block;
}

// The three lines of the note for `keyword` on line `at`, under `option`
// off, with its `purpose`.
std::vector<std::string> Option_Off(const std::string& keyword, int at, const std::string& option,
                                    const std::string& purpose) {
    return {"It is the line after the keyword line of " + keyword + " (line " + std::to_string(at) + "),",
            "a section read only with " + option + " YES, which OPTIONS does not set: only its keyword line was taken.",
            "Set " + option + " YES to " + purpose + ", or take the section out."};
}

TEST(SectionsLeftUnread, TheFirstDataLineNamesTheSectionAndItsOption) {
    const struct {
        const char* what;
        std::string input;
        std::string line;  // the line that stops the run, on line 51
        std::vector<std::string> note;
    } cases[] = {
        {"PrintPYCurves NO (the reproducer)", Repro(), "3",
         Option_Off("DEPTHS OF PRINTED P-Y CURVES", 50, "PrintPYCurves", "print the p-y curves at its depths")},
        {"ComputeKmatrix NO", With_Section("FOUNDATION STIFFNESS\n0\n8\n1\n"), "0",
         Option_Off("FOUNDATION STIFFNESS", 50, "ComputeKmatrix", "compute the pile-head stiffness matrix")},
        {"ComputePushover NO", With_Section("PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n2.0\n0.1\n0.0\n"), "2",
         Option_Off("PILE PUSHOVER ANALYSIS DATA", 50, "ComputePushover", "run the pushover analysis")},
        {"ComputePileBuckling NO", With_Section("PILE BUCKLING ANALYSIS DATA\n0\n10\n1000.0\n0\n0\n0\n1.0E6\n"), "0",
         Option_Off("PILE BUCKLING ANALYSIS DATA", 50, "ComputePileBuckling", "run the buckling analysis")},
        {"UseSoilMovement NO", With_Section("SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n"), "2",
         Option_Off("SOIL MOVEMENTS", 50, "UseSoilMovement", "load the pile by its soil movements")},
        {"the section before OPTIONS",
         Replaced(Replaced(Repro(), kDepths, ""), "OPTIONS\n", kDepths + "OPTIONS\n"), "3",
         {"It is the line after the keyword line of DEPTHS OF PRINTED P-Y CURVES (line 8),",
          "a section read only with PrintPYCurves YES after OPTIONS, and no OPTIONS comes before it: only its "
          "keyword line was taken.",
          "Put OPTIONS with PrintPYCurves YES before the section to print the p-y curves at its depths, or take "
          "the section out."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << r.messages;
        const int number = c.note[0].find("(line 8)") != std::string::npos ? 9 : 51;
        const std::vector<std::string> block = Block(c.line, number, c.note);
        EXPECT_TRUE(test::Has_Block(r.report_lines(), block)) << r.report;
        EXPECT_TRUE(test::Has_Block(r.message_lines(), block)) << r.messages;
    }
}

// The option on reads the section; with the option off, a section of its
// keyword line alone reads normally (the run ends as the file without it).
TEST(SectionsLeftUnread, ControlsReadAsBefore) {
    Reset_Engine_State();
    const RunResult on = test::Run_Input(Replaced(Repro(), "\nPrintPYCurves NO\n", "\nPrintPYCurves YES\n"));
    EXPECT_LE(on.status, 0) << on.messages;
    EXPECT_TRUE(test::Contains(on.report, "p-y Curves Reported for Specified Depths")) << on.report;

    Reset_Engine_State();
    const RunResult without = test::Run_Input(With_Section(""));
    for (const char* keyword : {"DEPTHS OF PRINTED P-Y CURVES", "FOUNDATION STIFFNESS", "PILE PUSHOVER ANALYSIS DATA",
                                "PILE BUCKLING ANALYSIS DATA", "SOIL MOVEMENTS"}) {
        SCOPED_TRACE(keyword);
        Reset_Engine_State();
        const RunResult alone = test::Run_Input(With_Section(std::string(keyword) + "\n"));
        EXPECT_EQ(alone.status, without.status) << alone.messages;
        EXPECT_EQ(test::First_Difference(without.report, alone.report), "");
    }
}

// The note is the block's only for the line right after the keyword line of
// a section left unread: a later line, or a line that reads as a keyword
// written otherwise, gets the block as before.
TEST(SectionsLeftUnread, OtherUnrecognizedLinesGetNoNote) {
    const struct {
        const char* what;
        std::string input;
        std::string line;
        int number;
        std::vector<std::string> more;
    } cases[] = {
        {"a line after the next section", With_Section("DEPTHS OF PRINTED P-Y CURVES\nTIP SHEAR\n0\n3\n"), "3", 53, {}},
        {"a keyword in other letter case after the section", With_Section("DEPTHS OF PRINTED P-Y CURVES\nend\n"),
         "end", 51, {"It reads as the keyword END in other letter case: keywords are written in upper case."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << r.messages;
        EXPECT_TRUE(test::Has_Block(r.report_lines(), Block(c.line, c.number, c.more))) << r.report;
        EXPECT_FALSE(test::Contains(r.report, "It is the line after the keyword line of")) << r.report;
    }
}

}  // namespace
}  // namespace tovak
