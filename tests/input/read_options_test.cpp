// OPTIONS: every refusal with its number and message, the limits on both
// sides, and the fields after a good read.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "run/harness_reset.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Has_Line;
using test::Input_With;

// The option lines stop the reading, so nothing after OPTIONS is needed.
test::RunResult Run_Options(const std::map<int, std::string>& replace) {
    // The keys of `replace` are option lines counted from 1, with the units line as 1, and not
    // lines of the whole file; file line numbers in the expected messages are 8 higher. A text
    // with a line break in it puts two lines in the place of one.
    return test::Run_Input(Input_With("OPTIONS refusals", replace, ""));
}

// What a refused YES/NO line accepts, as its message states it.
std::string Yes_No_Accepted(const std::string& word) {
    // The word goes in twice, so `UseLRFD` gives `Accepted: "UseLRFD YES" or "UseLRFD NO", ...`.
    // The closing full stop matters to the first test, which cuts off the last character to
    // continue the sentence.
    return "Accepted: \"" + word + " YES\" or \"" + word + " NO\", from column 1, upper case, one blank.";
}

// Each case replaces a single option line with a text its reader refuses, then looks for one block
// of lines in the message file and a longer one in the report. Wrong case, a missing answer, a
// leading blank and a doubled blank are all refusals, because the accepted form is matched from
// column 1.
TEST(ReadOptions, WordLinesNotAcceptedStopWithError95QuotingTheLineInBothFiles) {
    // The columns follow from the fixed layout: `Loading ` fills columns 1 to 8, `STATIC` 9 to 14,
    // and five blanks with the `1` fill 15 to 20. One more blank before the keyword, as in
    // `Loading  STATIC    1`, leaves ` STATI` in columns 9 to 14, and the line is refused.
    const std::string loading = "Accepted: STATIC or CYCLIC in columns 9 to 14, the number of cycles in columns 15 "
                                "to 20, as in \"Loading STATIC     1\".";
    const std::string code = "Accepted: a label, then AASHTO, ACI318 or Eurocode2, as in \"Code ACI318\".";
    // Pushover and buckling accept more than YES and NO, so their hint needs one more clause. The
    // lambda drops the final full stop of the common sentence and goes on with a semicolon: `...,
    // one blank; a line that does not name the option ...`.
    const auto analysis_switch = [](const std::string& word) {
        return Yes_No_Accepted(word).substr(0, Yes_No_Accepted(word).size() - 1) +
               "; a line that does not name the option switches the analysis off.";
    };
    const std::string pushover = analysis_switch("ComputePushover");
    const std::string buckling = analysis_switch("ComputePileBuckling");
    struct Case {
        // Counted from 1 within OPTIONS; the loop below turns it into a line of the file.
        int line;
        std::string text;
        std::vector<std::string> block;  // the message of the line, as it stood before the quote
        std::string quoted;              // the line the message quotes (the last of `text`)
        std::string accepted;
    };
    // The block of each case is spelled out because the messages differ in their blank lines: some
    // open with an empty line, the loading and interaction ones do not, and the soil movement one
    // also ends with one. In the two cases with `Code`, the first line of the text is good and the
    // second is the one refused.
    const Case cases[] = {
        {2, "UseLRFD yes", {"", "INPUT ERROR - Unrecognized command for LRFD analysis option"}, "UseLRFD yes",
         Yes_No_Accepted("UseLRFD")},
        {3, "ComputeKmatrix", {"", "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option"},
         "ComputeKmatrix", Yes_No_Accepted("ComputeKmatrix")},
        {4, "UseTipShear  NO", {"", "INPUT ERROR - Unrecognized command for tip shear option"}, "UseTipShear  NO",
         Yes_No_Accepted("UseTipShear")},
        {5, "UseSoilMovement No", {"", "INPUT ERROR - Unrecognized command for soil movement option", ""},
         "UseSoilMovement No", Yes_No_Accepted("UseSoilMovement")},
        {6, " UsePYModifiers NO", {"", "INPUT ERROR - Unrecognized command for use of p-y modifiers option"},
         " UsePYModifiers NO", Yes_No_Accepted("UsePYModifiers")},
        {7, "ComputeEIOnly", {"", "INPUT ERROR - Unrecognized command for compute nonlinear EI only option"},
         "ComputeEIOnly", Yes_No_Accepted("ComputeEIOnly")},
        {8, "STATIC", {"INPUT ERROR - Unrecognized command for loading type option"}, "STATIC", loading},
        {8, "Loading static     1", {"INPUT ERROR - Unrecognized command for loading type option"},
         "Loading static     1", loading},
        {8, "Loading  STATIC    1", {"INPUT ERROR - Unrecognized command for loading type option"},
         "Loading  STATIC    1", loading},
        {8, "Loading STATIK     1", {"INPUT ERROR - Unrecognized command for loading type option"},
         "Loading STATIK     1", loading},
        {13, "PrintSummaryOnly", {"", "INPUT ERROR - Unrecognized command for print summary only option"},
         "PrintSummaryOnly", Yes_No_Accepted("PrintSummaryOnly")},
        {15, "PrintPYCurves Yes", {"", "INPUT ERROR - Unrecognized command for p-y curve output depths option"},
         "PrintPYCurves Yes", Yes_No_Accepted("PrintPYCurves")},
        {16, "ComputeInteraction", {"INPUT ERROR - Unrecognized command for compute interaction option"},
         "ComputeInteraction", Yes_No_Accepted("ComputeInteraction")},
        {16, "ComputeInteraction YES\nCode ACI-318", {"INPUT ERROR - Unrecognized command for interaction code option"},
         "Code ACI-318", code},
        {16, "ComputeInteraction YES\nCode aashto", {"INPUT ERROR - Unrecognized command for interaction code option"},
         "Code aashto", code},
        // Lines 17 and 18 refuse a line that names their option otherwise;
        // a line that names none switches the analysis off.
        {17, "ComputePushover yes", {"", "INPUT ERROR - Unrecognized command for pushover analysis option"},
         "ComputePushover yes", pushover},
        {17, "ComputePushover", {"", "INPUT ERROR - Unrecognized command for pushover analysis option"},
         "ComputePushover", pushover},
        {18, "ComputePileBuckling yes", {"", "INPUT ERROR - Unrecognized command for pile buckling analysis option"},
         "ComputePileBuckling yes", buckling},
        {18, "COMPUTEPILEBUCKLING YES", {"", "INPUT ERROR - Unrecognized command for pile buckling analysis option"},
         "COMPUTEPILEBUCKLING YES", buckling},
        {18, "  ComputePileBuckling\tNO", {"", "INPUT ERROR - Unrecognized command for pile buckling analysis option"},
         "  ComputePileBuckling\tNO", buckling},
    };
    // The tag, TITLE and its five lines and OPTIONS come before option line 1.
    constexpr int kLinesBeforeOptions = 8;
    // One refusal stops the run, so each case needs a run of its own.
    for (const Case& c : cases) {
        const test::RunResult r = Run_Options({{c.line, c.text}});
        // The exit status is 100 plus the error number, here 95; the other refusals in these tests
        // follow the same pattern, such as 180 for error 80 and 199 for error 99.
        EXPECT_EQ(r.status, 195) << c.text;
        const int line = kLinesBeforeOptions + c.line + (c.quoted == c.text ? 0 : 1);
        std::vector<std::string> expected = c.block;
        expected.push_back("Line " + std::to_string(line) + " of the input data file reads:");
        expected.push_back("          " + c.quoted);
        expected.push_back(c.accepted);
        // This check has to come before the lines added below: the two blank lines and the closing
        // sentence are expected of the report, and nothing is claimed about them in the message
        // file.
        EXPECT_TRUE(Has_Block(r.message_lines(), expected)) << c.text << "\n" << r.messages;
        expected.push_back("");
        expected.push_back("");
        expected.push_back("Tovak ended prematurely due to input error number INP00095");
        EXPECT_TRUE(Has_Block(r.report_lines(), expected)) << c.text << "\n" << r.report;
    }
}

// The units line is error 99, not 95: the block quotes the line, names it
// (line 9, after the tag, TITLE and its five lines and OPTIONS) and states
// what the units line accepts; an empty line is said to be one.
TEST(ReadOptions, UnitsLineNotAcceptedIsAnUnrecognizedLine) {
    // Compared as a whole line, so a change to the wording in the reader has to be made here too.
    const std::string accepted =
        "Accepted: \"Units USCS\", \"Units SI\" or \"Units GENERAL\", from column 1, upper case, one blank.";
    struct Case {
        const char* text;
        // The full sentence on the position; it changes only for an empty line, where quoting the
        // text alone would show the user nothing.
        const char* where;
    };
    const Case cases[] = {
        {"Units si", "That is line 9 of the input data file, where the units line of OPTIONS is expected."},
        {"Units  SI", "That is line 9 of the input data file, where the units line of OPTIONS is expected."},
        {"UseLRFD NO", "That is line 9 of the input data file, where the units line of OPTIONS is expected."},
        {"", "That is line 9 of the input data file, an empty line, where the units line of OPTIONS is expected."},
    };
    for (const Case& c : cases) {
        const test::RunResult r = Run_Options({{1, c.text}});
        EXPECT_EQ(r.status, 199) << c.text;
        // The quoted line is expected in the form `FixedText<256>` gives it, not as the bare
        // literal, so this block depends on how that type turns its text back into a string.
        const std::vector<std::string> block = {"The following line is unrecognized or is out-of-order", "",
                                                FixedText<256>(c.text).str(), "", c.where, accepted, "", ""};
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.text << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.text;
    }
}

// Both limits belong to the accepted range: 30 and 1000 are read, 29 and 1001 are refused.
TEST(ReadOptions, IterationLimits) {
    // The quoted label counts as one item although it has a blank in it; split at that blank, the
    // line would offer `limit'` where the number 500 is wanted.
    for (const char* ok : {"Iterations 30", "Iterations 1000", "'iteration limit' 500"}) {
        // Acceptance is judged by the line that reports the input as completed. The status is not
        // checked in this loop.
        const test::RunResult r = Run_Options({{9, ok}});
        EXPECT_TRUE(Has_Line(r.message_lines(), "Input of data completed")) << ok;
    }
    struct Case {
        const char* line;
        const char* problem;
    };
    // The texts must match the program's output letter for letter. A negative count has no message
    // of its own and falls under the lower limit.
    const Case refused[] = {
        {"Iterations 29", "Problem: Input value for iterations limit = 29 and is less than 30 iteractions"},
        {"Iterations 1001", "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"},
        {"Iterations -5", "Problem: Input value for iterations limit = -5 and is less than 30 iteractions"},
    };
    for (const Case& c : refused) {
        const test::RunResult r = Run_Options({{9, c.line}});
        EXPECT_EQ(r.status, 195) << c.line;
        // The heading of this block has five asterisks on each side, where the blocks of errors
        // 55, 56, 65 to 68, 80 and 84 have four.
        EXPECT_TRUE(Has_Block(r.report_lines(),
                              {"***** Input Data Error No. 95 *****", "", c.problem,
                               "Solution:  Correct input value to be between 30 and 1000 iterations.", "", "", "", "",
                               "Tovak ended prematurely due to input error number INP00095"}))
            << c.line << "\n" << r.report;
        // Here the problem line belongs to the report alone, unlike the refused option words
        // above, whose block is expected in both files. Sending it to the message file as well
        // would fail this check.
        EXPECT_FALSE(Has_Line(r.message_lines(), c.problem)) << c.line;
    }
}

// The same number can be good in one system of units and refused in another, so each case sets the
// units line and the tolerance line together. US and SI input have separate error numbers for too
// small (65, 67) and too large (66, 68); general units have no limits, as their length unit is not
// known.
TEST(ReadOptions, ToleranceBoundsDependOnTheUnits) {
    struct Case {
        const char* what;
        const char* units;
        const char* tolerance;
        int status;  // 0: accepted
        std::vector<std::string> block;
    };
    const std::vector<std::string> e65 = {
        "", "**** Input Data Error No. 65 ****", "",
        "Input value for convergence tolerance is too small (less than 1E-10 inches).",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""};
    // The blank before the closing quote is part of the expected text; errors 67 and 68 have one
    // in the same place, error 65 has none.
    const std::vector<std::string> e66 = {
        "", "**** Input Data Error No. 66 ****", "",
        "Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""};
    const std::vector<std::string> e67 = {
        "", "**** Input Data Error No. 67 ****", "",
        "Input value for convergence tolerance is too small (less than 2.54E-12 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
    const std::vector<std::string> e68 = {
        "", "**** Input Data Error No. 68 ****", "",
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
    // The upper bound is 0.1 held in single precision, about 0.10000000149, so that value still
    // passes and 0.10001 does not. SI values compare as inches: 0.002541 m is about 0.10004 in and
    // too large, 0.05 m is nearly 2 in, and 2.5E-12 m is about 9.84E-11 in, below the lower bound
    // of 1E-10. A value equal to a bound is accepted.
    const Case cases[] = {
        {"US 0.1 is within the single-precision bound", "Units USCS", "Tol 0.1", 0, {}},
        {"US 0.10000000149 equals the bound", "Units USCS", "Tol 0.10000000149011612", 0, {}},
        {"US 0.10001", "Units USCS", "Tol 0.10001", 166, e66},
        {"US 1E-10 is the lower bound", "Units USCS", "Tol 1E-10", 0, {}},
        {"US 9.9E-11", "Units USCS", "Tol 9.9E-11", 165, e65},
        {"US 0", "Units USCS", "Tol 0", 165, e65},
        {"SI 0.00254", "Units SI", "Tol 0.00254", 0, {}},
        {"SI 0.002541", "Units SI", "Tol 0.002541", 168, e68},
        {"SI 0.05 is no problem in US units but too large in SI", "Units SI", "Tol 0.05", 168, e68},
        // 1E-10 in converted: 2.5E-12 m lies below it, as 9.8E-11 in does.
        {"SI 2.54E-12 is the lower bound", "Units SI", "Tol 2.54E-12", 0, {}},
        {"SI 2.5E-12", "Units SI", "Tol 2.5E-12", 167, e67},
        {"general units: any tolerance, even negative", "Units GENERAL", "Tol -1.0", 0, {}},
        {"general units: zero", "Units GENERAL", "Tol 0.0", 0, {}},
        {"general units: large", "Units GENERAL", "Tol 10.0", 0, {}},
    };
    for (const Case& c : cases) {
        const test::RunResult r = Run_Options({{1, c.units}, {11, c.tolerance}});
        // An accepted tolerance has no message block to look for, so the case ends after the check
        // that reading went through.
        if (c.status == 0) {
            EXPECT_TRUE(Has_Line(r.message_lines(), "Input of data completed")) << c.what << "\n" << r.messages;
            continue;
        }
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(Has_Block(r.message_lines(), c.block)) << c.what << "\n" << r.messages;
        EXPECT_TRUE(Has_Block(r.report_lines(), c.block)) << c.what;
    }
}

// The limits 40 and 500 are themselves accepted; one step outside either gives an error number of
// its own, 55 below and 56 above.
TEST(ReadOptions, PileIncrementLimits) {
    for (const char* ok : {"Increments 40", "Increments 500"}) {
        const test::RunResult r = Run_Options({{12, ok}});
        EXPECT_TRUE(Has_Line(r.message_lines(), "Input of data completed")) << ok;
    }
    struct Case {
        const char* line;
        int status;
        std::vector<std::string> block;
    };
    const Case refused[] = {
        {"Increments 39", 155,
         {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
          "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."}},
        {"Increments 501", 156,
         {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
          "Solution: Limit the number of pile increments to 500 or less."}},
    };
    for (const Case& c : refused) {
        // `RunOptions` is global and outlives a run. Without this reset the 500 accepted just
        // above could still be in it, and the check that a refused count leaves 0 would say
        // nothing about the refusal.
        Reset_Engine_State();
        const test::RunResult r = Run_Options({{12, c.line}});
        EXPECT_EQ(r.status, c.status) << c.line;
        EXPECT_TRUE(Has_Block(r.message_lines(), c.block)) << c.line << "\n" << r.messages;
        EXPECT_TRUE(Has_Block(r.report_lines(), c.block)) << c.line;
        // A refused count is not stored: the value is the one at load.
        EXPECT_EQ(RunOptions.i_Pile_Increments, 0) << c.line;
    }
}

// Reads a complete input in which most of the options are switched on, then compares the global
// record field by field, so an option stored in the wrong field or read one line off shows up
// here.
TEST(ReadOptions, FieldsAfterAGoodRead) {
    const test::ReadResult r = test::Read_Input_Text(test::Test_Data("input-all-loading-sections.dat"));
    // Stops the test on a failed read, since the fields compared below would then hold only part
    // of the input.
    ASSERT_EQ(r.status, 0) << r.report;
    const RunOptionsRecord& o = RunOptions;
    EXPECT_EQ(o.IUNITS, kUnitsUS);
    EXPECT_FALSE(o.b_UseLRFD);
    EXPECT_TRUE(o.ib_ComputeKmatrix_1T0F);
    EXPECT_TRUE(o.b_UseTipShear);
    EXPECT_TRUE(o.b_UseSoilMovement);
    EXPECT_TRUE(o.b_UsePYModifiers);
    EXPECT_EQ(o.i_Analysis_Type, kAnalysisLateral);
    EXPECT_TRUE(o.b_CyclicLoading);
    EXPECT_EQ(o.NumberOfCycles, 100.0);
    EXPECT_EQ(o.i_Max_Iterations, 300);
    EXPECT_EQ(o.MaxAllowableDeflection, 50.0);
    // Compared exactly. 1.0e-5 has no exact binary form, so a tolerance that passed through single
    // precision on its way would differ from this double and fail.
    EXPECT_EQ(o.ConvergenceTolerance, 1.0e-5);
    EXPECT_EQ(o.i_Pile_Increments, 120);
    EXPECT_TRUE(o.b_PrintSummaryOnly);
    EXPECT_FALSE(o.b_PrintFullOutput);
    EXPECT_EQ(o.i_Print_Increment, 2);
    EXPECT_TRUE(o.b_PrintPYCurves);
    EXPECT_EQ(o.i_PrintPYCurves, 1);
    EXPECT_FALSE(o.b_ComputeInteraction);
    EXPECT_TRUE(o.b_ComputePushover);
    EXPECT_TRUE(o.b_ComputePileBuckling);
    EXPECT_EQ(o.KYL, 0);
}

TEST(ReadOptions, LinesThatCannotFailAndSideEffects) {
    struct Case {
        const char* what;
        std::map<int, std::string> replace;
        // A plain function pointer is enough because the lambdas capture nothing: they look only
        // at the global records `RunOptions` and `PyModifierProfile`, which the loop sets before
        // each read.
        void (*check)();
    };
    const Case cases[] = {
        {"pushover NO", {{17, "ComputePushover NO"}}, [] { EXPECT_FALSE(RunOptions.b_ComputePushover); }},
        {"a line 17 that does not name the option", {{17, "Pushover YES"}},
         [] { EXPECT_FALSE(RunOptions.b_ComputePushover); }},
        {"a keyword line for line 18", {{18, "END"}}, [] { EXPECT_FALSE(RunOptions.b_ComputePileBuckling); }},
        {"pushover YES with trailing blanks", {{17, "ComputePushover YES   "}},
         [] { EXPECT_TRUE(RunOptions.b_ComputePushover); }},
        {"buckling empty line", {{18, ""}}, [] { EXPECT_FALSE(RunOptions.b_ComputePileBuckling); }},
        {"EI only", {{7, "ComputeEIOnly YES"}}, [] { EXPECT_EQ(RunOptions.i_Analysis_Type, kAnalysisEIOnly); }},
        {"static keeps its cycle count", {{8, "Loading STATIC    25"}},
         [] {
             // The type and the count are independent: a STATIC line clears the cyclic flag but
             // its count of 25 is still stored.
             EXPECT_FALSE(RunOptions.b_CyclicLoading);
             EXPECT_EQ(RunOptions.NumberOfCycles, 25.0);
         }},
        {"cycles with a decimal point", {{8, "12345678CYCLIC  2.5 "}},
         [] {
             // Columns 1 to 8 are a label and their content does not count, so digits there do no
             // harm; CYCLIC in columns 9 to 14 decides.
             EXPECT_TRUE(RunOptions.b_CyclicLoading);
             // Columns 15 to 20 hold `  2.5 `, and the count is kept as a real number, so the
             // fraction survives.
             EXPECT_EQ(RunOptions.NumberOfCycles, 2.5);
         }},
        {"blanks inside the cycle field are ignored", {{8, "Loading CYCLIC 1 0  "}},
         [] { EXPECT_EQ(RunOptions.NumberOfCycles, 10.0); }},
        {"line ending at column 14 gives 0 cycles", {{8, "Loading CYCLIC"}},
         [] { EXPECT_EQ(RunOptions.NumberOfCycles, 0.0); }},
        {"only columns 15 to 20 are the field", {{8, "Loading CYCLIC  5000 and a remark"}},
         [] { EXPECT_EQ(RunOptions.NumberOfCycles, 5000.0); }},
        {"a count ending in column 20, a note after a blank", {{8, "Loading CYCLIC    20 cycles"}},
         [] { EXPECT_EQ(RunOptions.NumberOfCycles, 20.0); }},
        {"a tab after the field ends the count", {{8, "Loading CYCLIC    20\tcycles"}},
         [] { EXPECT_EQ(RunOptions.NumberOfCycles, 20.0); }},
        {"p-y modifiers YES presets one point", {{6, "UsePYModifiers YES"}},
         [] { EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 1); }},
        {"interaction code Eurocode2", {{16, "ComputeInteraction YES\nDesignCode Eurocode2"}},
         [] {
             // The code line exists only after YES. The replacement therefore carries a line
             // break, and the options after it move down by one line.
             EXPECT_TRUE(RunOptions.b_ComputeInteraction);
             // Eurocode2 is stored as 3, and ACI318 as 2 in the next case. The label before the
             // code is free: `DesignCode` and a quoted `'design code'` both do.
             EXPECT_EQ(RunOptions.i_Interaction_Code, 3);
             EXPECT_FALSE(RunOptions.b_ComputePushover);
         }},
        {"interaction code ACI318 in a quoted label line", {{16, "ComputeInteraction YES\n'design code', ACI318"}},
         [] { EXPECT_EQ(RunOptions.i_Interaction_Code, 2); }},
        {"interaction NO reads no code line", {{16, "ComputeInteraction NO"}, {17, "ComputePushover YES"}},
         [] {
             EXPECT_FALSE(RunOptions.b_ComputeInteraction);
             // True only if the line right after the NO was read as the pushover option; taken for
             // a code line, it would not have set this flag.
             EXPECT_TRUE(RunOptions.b_ComputePushover);
         }},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh record, so that a flag set by the case before cannot
        // satisfy or spoil this one.
        RunOptions = RunOptionsRecord{};
        // 7 is a marker that differs from the 1 expected after `UsePYModifiers YES`, so that case
        // passes only if the reading itself sets the count.
        PyModifierProfile.i_Modifier_Points = 7;
        const test::ReadResult r = test::Read_Input_Text(Input_With("OPTIONS side effects", c.replace, ""));
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
        // The checks inside the lambdas do not know which case they belong to; the trace adds its
        // name to their failures, so it has to stand before the call.
        SCOPED_TRACE(c.what);
        c.check();
    }
}

// The number of cycles is read on a STATIC line too (loess takes it whatever
// the loading type), so it must be a number there as well.
TEST(ReadOptions, MalformedCycleFieldIsError80) {
    for (const std::string line : {"Loading STATIC  1x  ", "Loading STATIC   abc", "Loading CYCLIC  ten"}) {
        const test::RunResult r = Run_Options({{8, line}});
        EXPECT_EQ(r.status, 180) << line;
        EXPECT_TRUE(Has_Line(r.report_lines(),
                             "Problem:  A value on line 16 of the input data file cannot be read as a number of "
                             "cycles in columns 15 to 20:"))
            << line << "\n" << r.report;
        EXPECT_TRUE(Has_Line(r.report_lines(), "          " + line)) << line;
    }
}

// The printing increment is the node spacing of the printed rows: below 1
// every table would hold the head's row alone. Error 84 names the line; the
// refused value is not stored.
TEST(ReadOptions, PrintIncrementBelowOneIsError84NamingTheLine) {
    struct Case {
        const char* what;
        std::string input;
        std::string line;
        int value;
    };
    const Case cases[] = {
        {"0, the reproducer", test::Repro_File("print-increment-zero-empty-tables", "in.dat"), "PrintIncrement 0", 0},
        {"a negative increment", Input_With("print increment", {{14, "PrintIncrement -2"}}, ""), "PrintIncrement -2",
         -2},
    };
    for (const Case& c : cases) {
        // Puts the stored increment back to 0, which the last check of the loop relies on.
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 184) << c.what;
        const std::vector<std::string> block = {
            "**** Input Data Error No. 84 ****",
            "",
            "Problem:  The printing increment on line 22 of the input data file is " + std::to_string(c.value) + ",",
            "          outside its physical range (at least 1):",
            "          " + c.line,
            "Solution: Correct the value on that line of the input data file.",
        };
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
        // The case of -2 is the telling one: had the value been stored, the record would hold -2.
        // For an input of 0 a stored value and an untouched record look the same.
        EXPECT_EQ(RunOptions.i_Print_Increment, 0) << c.what;
    }
    // The smallest accepted increment. The reset comes first so that the 1 found afterwards must
    // come from this read.
    Reset_Engine_State();
    const test::ReadResult r = test::Read_Input_Text(Input_With("print increment 1", {{14, "PrintIncrement 1"}}, ""));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(RunOptions.i_Print_Increment, 1);
}

// A count whose characters go on past column 20 without a blank would lose
// its last digits to the fixed field (20 one column to the right read as 2):
// error 80 quoting the line and saying where the count ends.
TEST(ReadOptions, CycleCountRunningPastColumn20IsError80) {
    // Cut at column 20, these counts would still be good numbers, only wrong ones: the fields
    // would hold 2 for 20, 12345 for 1234567, `2.` for 2.5 and 100 for 10000. A blank or a tab in
    // column 21 ends the count properly, as the cases with a note after it show above.
    for (const std::string line : {"Loading CYCLIC     20", "Loading STATIC 1234567", "Loading CYCLIC    2.5",
                                   "Loading CYCLIC   10000"}) {
        SCOPED_TRACE(line);
        const test::RunResult r = Run_Options({{8, line}});
        EXPECT_EQ(r.status, 180);
        // The number 80 is shared with a malformed count, so the wording of the problem is what
        // tells the two apart; the block is expected in both files.
        const std::vector<std::string> block = {
            "**** Input Data Error No. 80 ****",
            "",
            "Problem:  The number of cycles on line 16 of the input data file runs past column 20:",
            "          " + line,
            "          The loading-type line holds the number of cycles in columns 15 to 20.",
            "Solution: Write the number of cycles within columns 15 to 20 of that line.",
        };
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << r.messages;
    }
}

}  // namespace
}  // namespace tovak
