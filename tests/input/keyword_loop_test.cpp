// The keyword loop of the input reader: keywords, progress lines, the
// unrecognised-line stop, TITLE, END, and the orderly stops on a malformed
// value or an early end of the file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/fixed_text.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/title_lines.h"
#include "input/keywords.h"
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
    // Tabs are expanded before the text is cut to 256 characters, so the cut counts the five
    // characters of "<tab>" and not the one tab. Other characters pass unchanged, leading blanks
    // among them, because a blank in column 1 can be the very mistake the quote has to show.
    std::string shown;
    for (char c : line) shown += c == '\t' ? std::string("<tab>") : std::string(1, c);
    // The entries have to follow one another in the output, so the empty strings are matched too:
    // a blank line lost or added inside the block fails the test.
    std::vector<std::string> block = {"", "", "***** INPUT ERROR *****", "",
                                      "The following line is unrecognized or is out-of-order", "",
                                      FixedText<256>(shown).str(), ""};
    block.push_back("That is line " + std::to_string(number) + " of the input data file" +
                    (line.empty() ? ", an empty line," : ",") + " where a section keyword or END is expected.");
    block.insert(block.end(), more.begin(), more.end());
    // With `more` empty, these two blank lines come straight after the line that gives the number,
    // so a hint printed between them breaks the match. That is how a case without `more` proves
    // that no hint is given.
    block.insert(block.end(), {"", ""});
    return block;
}

// Each input goes through a complete run, and the same block is looked for in the report and in
// the run-message file. The exit status is the error number plus 100, so error 99 shows as 199.
TEST(KeywordLoop, UnrecognizedOrOutOfOrderLinesStopWithError99NamingTheLine) {
    struct Case {
        const char* what;
        std::string input;
        std::string offending;
        int line;  // its number in the input data file
    };
    // The tag, TITLE and its five lines: the body starts on line 8. (A
    // section kept while its option is off stops here too, with a note that
    // names the section: SectionsLeftUnread holds those blocks.)
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: unrecognised lines");
    const Case cases[] = {
        {"a word after a blank", head + " TITLES\nEND\n", " TITLES", 8},
        {"empty line between sections", head + "\nEND\n", "", 8},
        {"line of blanks between sections", head + "TIP SHEAR\n0\n   \nEND\n", "", 10},
        {"words run together", head + "TIPSHEAR\n0\nEND\n", "TIPSHEAR", 8},
        {"title of four lines: the keyword line becomes its fifth",
         "TOVAKP7\nTITLE\na\nb\nc\nd\nLOADING\n1\n1 1 0 0 0 1\n0\nEND\n", "1", 8},
        {"line longer than 256 characters is cut", head + std::string(300, 'Q') + "\nEND\n", std::string(256, 'Q'), 8},
    };
    // What is read is kept in objects that outlast a run, such as the title lines and the keyword
    // record, so each case starts from a reset engine and cannot pass on what the case before it
    // left.
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        EXPECT_TRUE(Has_Block(r.report_lines(), Unrecognized_Block(c.offending, c.line))) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), Unrecognized_Block(c.offending, c.line))) << c.what;
        // The closing line writes the error number with five digits after INP. It is looked for in
        // the report, not in the run-message file.
        EXPECT_TRUE(Has_Line(r.report_lines(), "Tovak ended prematurely due to input error number INP00099")) << c.what;
        // The stop has to come before the run announces that input is complete; finding this line
        // would mean the rejected line had been passed over.
        EXPECT_FALSE(Has_Line(r.message_lines(), "Input of data completed")) << c.what;
    }
}

// A line where a section keyword is expected that begins with the word of an
// OPTIONS line (a line too many in OPTIONS, or OPTIONS itself missing) is told
// what that OPTIONS line accepts, in the words of error 95; a line that only
// resembles one (another case, another word) is not.
TEST(KeywordLoop, AnOptionsLineWhereAKeywordIsExpectedSaysWhatItAccepts) {
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: options lines out of place");
    // This sentence ends in a semicolon and is a block line of its own; the one that follows it in
    // `more` goes on with "there it accepts". Both are needed, in this order.
    const std::string place = "It reads as an OPTIONS line, which is read only in its place among the lines after "
                              "OPTIONS;";
    // For "UseLRFD" this yields: there it accepts: "UseLRFD YES" or "UseLRFD NO", and so on. The
    // ComputePileBuckling case spells its text out instead, because its sentence goes on to say
    // what a line that does not name the option does.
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
    // The last three cases have an empty `more`: the word must match in letter case and in full,
    // so "units" and "UseLRFDs" get no hint, and neither does the label "Iterations". Leading
    // blanks do not prevent the hint, as the PrintPYCurves case shows, and they stay in the quoted
    // line.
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
         27, {place, "there it accepts: \"ComputePileBuckling YES\" or \"ComputePileBuckling NO\", from column 1, "
                     "upper case, one blank; a line that does not name the option switches the analysis off."}},
        {"another case of the word", Input_With("x", {}, "units USCS\n"), "units USCS", 27, {}},
        {"a longer word", Input_With("x", {}, "UseLRFDs NO\n"), "UseLRFDs NO", 27, {}},
        {"a value line's label, which is not compared", Input_With("x", {}, "Iterations 100\n"), "Iterations 100", 27,
         {}},
    };
    // Both outputs are compared with one expected block, so the wording cannot drift apart between
    // the report and the run-message file.
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        const std::vector<std::string> block = Unrecognized_Block(c.offending, c.line, c.more);
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
    }
}

// A keyword written in other letter case, with a tab for a blank, after
// blanks or with a run of blanks between its words is no keyword: the block
// says which keyword the line reads as and what differs, and shows each tab
// as "<tab>" (a tab and blanks look alike in the quote). "Loading" is the
// word of an OPTIONS line too: the keyword is the mistake named.
TEST(KeywordLoop, AKeywordWrittenOtherwiseSaysWhichKeywordAndWhatDiffers) {
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: keywords written otherwise");
    // These endings start with a blank because they are appended directly to the keyword name.
    // They cover a single difference; where several are combined the sentence is built otherwise,
    // so those cases write it in full.
    const std::string lower_case = " in other letter case: keywords are written in upper case.";
    const std::string tab = " with a tab (shown as <tab>): keywords hold no tab, one blank between words.";
    struct Case {
        const char* what;
        std::string input;
        std::string offending;
        int line;
        std::vector<std::string> more;
    };
    // When several differences meet, they are named in a fixed order: letter case, tab, blanks
    // before, blanks between the words. Two tabs in a row count as a tab and also as more than one
    // blank. Trailing blanks are no difference: the PILE BATTER AND SLOPE case ends in three of
    // them and the hint does not mention them. The last two cases read as no keyword even with
    // tabs and blanks evened out, so they get no hint, though the tab is still shown as "<tab>".
    const Case cases[] = {
        {"LOADING in other letter case", test::Repro_File("keyword-in-lower-case", "in.dat"), "Loading", 44,
         {"It reads as the keyword LOADING" + lower_case}},
        {"TITLE in lower case", head + "title\nEND\n", "title", 8, {"It reads as the keyword TITLE" + lower_case}},
        {"a tab between the words", head + "TIP\tSHEAR\n0\nEND\n", "TIP\tSHEAR", 8,
         {"It reads as the keyword TIP SHEAR" + tab}},
        {"a tab after the keyword", head + "END\t\n", "END\t", 8, {"It reads as the keyword END" + tab}},
        {"other letter case and a tab", head + "Soil\tLayers\n", "Soil\tLayers", 8,
         {"It reads as the keyword SOIL LAYERS in other letter case and with a tab (shown as <tab>): keywords are "
          "written in upper case, one blank between words."}},
        {"a blank before the keyword", test::Repro_File("keyword-with-leading-blank", "in.dat"), " SOIL LAYERS", 36,
         {"It reads as the keyword SOIL LAYERS with a blank before it: keywords start in column 1."}},
        {"blanks before the keyword", head + "   TITLE\n", "   TITLE", 8,
         {"It reads as the keyword TITLE with blanks before it: keywords start in column 1."}},
        {"two blanks between the words", head + "SOIL  LAYERS\n", "SOIL  LAYERS", 8,
         {"It reads as the keyword SOIL LAYERS with more than one blank between its words: keywords have one "
          "blank between words."}},
        {"two tabs between the words", head + "TIP\t\tSHEAR\n", "TIP\t\tSHEAR", 8,
         {"It reads as the keyword TIP SHEAR with a tab (shown as <tab>) and with more than one blank between its "
          "words: keywords hold no tab, one blank between words."}},
        {"every difference at once", head + "  Pile  batter\tand slope   \n", "  Pile  batter\tand slope", 8,
         {"It reads as the keyword PILE BATTER AND SLOPE in other letter case, with a tab (shown as <tab>), with "
          "blanks before it and with more than one blank between its words: keywords are written in upper case, "
          "start in column 1, one blank between words."}},
        {"a tab in a line that reads as no keyword", head + "TIP\tSHEARS\n", "TIP\tSHEARS", 8, {}},
        {"blanks in a line that reads as no keyword", head + " TIP SHEAR S\n", " TIP SHEAR S", 8, {}},
    };
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 199) << c.what;
        const std::vector<std::string> block = Unrecognized_Block(c.offending, c.line, c.more);
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
        // The block match looks at one stretch of lines and would miss an OPTIONS hint printed
        // elsewhere, so its absence from the whole run-message text is tested separately. This
        // matters for "Loading", which fits both descriptions.
        EXPECT_FALSE(test::Contains(r.messages, "It reads as an OPTIONS line")) << c.what;
    }
}

// The input is read without running the analysis, so the stored title and p-y multipliers can be
// inspected directly afterwards.
TEST(KeywordLoop, TrailingBlanksAliasesAndLinesAfterEnd) {
    // TITLE takes the next five lines whatever they hold: the first title line, END, OPTIONS and
    // two empty lines. GROUPEFF is therefore the first keyword after the title. The letters O in
    // the final "1OO" would stop the reading as a malformed number if anything after END were
    // read.
    const test::ReadResult r = test::Read_Input_Text(
        "TOVAKP7 further text on the tag line\nTITLE   \n  first title line, leading blanks kept\nEND\nOPTIONS\n"
        "\n\nGROUPEFF\n1\n1 0.0 0.8 1.0\nGROUP EFFECT FACTORS   \n2\n1 0.0 0.7 1.0\n2 10.0 0.9 1.0\nEND  \n"
        "anything at all\n1OO\n");
    EXPECT_EQ(r.status, 0);
    // The untrimmed text is compared here, since trimming would hide the loss of the two leading
    // blanks.
    EXPECT_EQ(TitleLines.TitleLine(1).str(), FixedText<256>("  first title line, leading blanks kept").str());
    EXPECT_EQ(TitleLines.TitleLine(2).trimmed(), "END");  // title text, not the end of the file
    EXPECT_EQ(TitleLines.TitleLine(3).trimmed(), "OPTIONS");
    // An empty line counts as one of the five title lines; if it were skipped, GROUPEFF would be
    // swallowed as title text.
    EXPECT_TRUE(TitleLines.TitleLine(5).is_blank());
    // The later of the two modifier sections holds.
    EXPECT_EQ(PyModifierProfile.i_Modifier_Points, 2);
    // The first section gave 0.8 for point 1 and the second gives 0.7, so this value tells which
    // of the two is kept.
    EXPECT_DOUBLE_EQ(PyModifierProfile.PMultiplier(1), 0.7);
    const std::vector<std::string> m = r.message_lines();
    // The whole list is compared, so an extra line fails too. Both modifier sections report their
    // progress although the second replaces the first, and the OPTIONS inside the title adds no
    // "Reading analysis options" line.
    EXPECT_EQ(m, (std::vector<std::string>{"Input of data begun", "", "Reading title data",
                                           "Reading p-y multiplier data", "Reading p-y multiplier data"}));
}

// The loop records every keyword line it meets, repeats and aliases each by
// their own keyword, with the numbers of the first and the last line; lines
// after END are never met, and a new reading starts with none.
TEST(KeywordLoop, RecordsEachKeywordLineMetWithItsLineNumbers) {
    // Line 1 the tag, 2 TITLE, 3-7 its lines; the body from line 8.
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: the record of keyword lines");
    const test::ReadResult r = test::Read_Input_Text(head + "TIP SHEAR\n0\nGROUPEFF\n0\nTIP SHEAR   \n0\n"
                                                            "AXIAL THRUST LOADS\n0\nEND\nOPTIONS\n");
    // The record says nothing useful about a reading that failed, so the test ends here in that
    // case.
    ASSERT_EQ(r.status, 0) << r.report;
    struct Met {
        InputKeyword keyword;
        int times, first, last;
    };
    // A keyword never met has 0 for its count and for both line numbers. GROUP EFFECT FACTORS
    // stays at 0 although its alias GROUPEFF was met, because the record keeps the two apart.
    const Met met[] = {
        {kTitleKeyword, 1, 2, 2},           {kTipShearKeyword, 2, 8, 12}, {kGroupeffKeyword, 1, 10, 10},
        {kAxialThrustLoadsKeyword, 1, 14, 14}, {kEndKeyword, 1, 16, 16},  {kOptionsKeyword, 0, 0, 0},
        {kGroupEffectFactorsKeyword, 0, 0, 0}, {kLoadingKeyword, 0, 0, 0},
    };
    for (const Met& m : met) {
        EXPECT_EQ(KeywordLines.i_Times_Met(m.keyword), m.times) << Keyword_Text(m.keyword);
        EXPECT_EQ(KeywordLines.i_First_Line(m.keyword), m.first) << Keyword_Text(m.keyword);
        EXPECT_EQ(KeywordLines.i_Last_Line(m.keyword), m.last) << Keyword_Text(m.keyword);
    }
    EXPECT_TRUE(Keyword_Met_After(kAxialThrustLoadsKeyword, kTipShearKeyword));
    EXPECT_FALSE(Keyword_Met_After(kTipShearKeyword, kAxialThrustLoadsKeyword));
    // A keyword never met has line number 0, and a bare comparison of 14 with 0 would say "after";
    // the function has to require that both keywords were met.
    EXPECT_FALSE(Keyword_Met_After(kAxialThrustLoadsKeyword, kLoadingKeyword));  // LOADING never came

    // The second reading follows without a reset in between, so the counts left by the first one
    // must be cleared by the reading itself.
    ASSERT_EQ(test::Read_Input_Text(head + "END\n").status, 0);
    EXPECT_EQ(KeywordLines.i_Times_Met(kTipShearKeyword), 0);
    EXPECT_EQ(KeywordLines.i_Last_Line(kEndKeyword), 8);
}

// The progress lines must come in the order listed, with repeats kept. Strings are compared
// exactly, so the blank at the end of the LRFD load and resistance factor line is part of the
// expected text.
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

// The three keywords are accepted and their zero counts read, but each list is empty and announces
// nothing. The same GROUPEFF keyword with a count of 1 does write its progress line, as the test
// of trailing blanks and aliases shows.
TEST(KeywordLoop, CountsOfZeroWriteNoProgressLine) {
    const test::ReadResult r = test::Read_Input_Text(
        Input_With("keyword loop: empty lists", {}, "TIP SHEAR\n0\nGROUPEFF\n0\nAXIAL THRUST LOADS\n0\n"));
    // A file without END stops with 181, so a status of 0 also shows that Input_With closes the
    // text it is given with END.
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
        // The readers may still reject a count of 0 with a status of their own; the one result
        // ruled out is 199, which would mean the keyword loop had not recognised the word.
        EXPECT_NE(r.status, 199) << keyword;
        EXPECT_FALSE(Has_Line(r.message_lines(), "***** INPUT ERROR *****")) << keyword;
    }
}

// Two kinds of stop are covered: 180 for a value that cannot be read as a number, and 181 for a
// file that runs out. Both must appear as input data errors in the report and in the run-message
// file, not as a crash or a finished run.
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
        // The report shows the error number without the 100 added to the status: 180 gives the
        // heading "No. 80", 181 gives "No. 81".
        const std::string heading = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
        EXPECT_TRUE(Has_Line(r.report_lines(), heading)) << c.what;
    }
}

// A section that ends before its lines are all given meets the next keyword
// line where a value is expected: the block names the section, and the
// counted list it was reading with the entries given and their count, and
// quotes the keyword line, instead of calling that line a bad number. The
// error stays 80.
TEST(KeywordLoop, ASectionEndingBeforeItsCountNamesTheSectionAndTheCount) {
    const std::string head = "TOVAKP7\n" + test::Title_Block("keyword loop: sections that end early");
    const std::string example =
        test::Read_File(std::filesystem::path(TOVAK_EXAMPLES_DIR) / "free-head-pile" / "free-head-pile.dat");
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> problem;  // the Problem lines, before the quoted keyword line
        std::string keyword_line;
        std::string solution;
    };
    const Case cases[] = {
        {"LOADING of 3 cases with 2 lines before SOIL LAYERS",
         head + "LOADING\n3\n1 1 100.0 0.0 0.0 1\n2 1 200.0 0.0 0.0 1\nSOIL LAYERS\n1\n",
         {"Problem:  The LOADING section gives 2 of its 3 load cases before the next keyword line,",
          "          line 12 of the input data file:"},
         "SOIL LAYERS", "Solution: Complete the LOADING section, or correct its count of load cases."},
        {"one case line of three, then the distributed-load count",
         head + "LOADING\n3\n1 1 100.0 0.0 0.0 1\n0\nEND\n",
         {"Problem:  The LOADING section gives 1 of its 3 load cases before the next keyword line,",
          "          line 12 of the input data file:"},
         "END", "Solution: Complete the LOADING section, or correct its count of load cases."},
        {"TIP SHEAR of 1 point of 3", head + "TIP SHEAR\n3\n1 0.0 0.0\nEND\n",
         {"Problem:  The TIP SHEAR section gives 1 of its 3 points before the next keyword line,",
          "          line 11 of the input data file:"},
         "END", "Solution: Complete the TIP SHEAR section, or correct its count of points."},
        {"SOIL LAYERS of 2 layers with one", test::Replaced(example, "SOIL LAYERS\n1\n", "SOIL LAYERS\n2\n"),
         {"Problem:  The SOIL LAYERS section gives 1 of its 2 soil layers before the next keyword line,",
          "          line 41 of the input data file:"},
         "PILE BATTER AND SLOPE", "Solution: Complete the SOIL LAYERS section, or correct its count of soil layers."},
        {"an inner list: the distributed load of LOADING",
         head + "LOADING\n1\n1 1 100.0 0.0 0.0 1\n2\n1 0.0 5.0\nEND\n",
         {"Problem:  The LOADING section gives 1 of its 2 distributed-load points before the next keyword line,",
          "          line 13 of the input data file:"},
         "END",
         "Solution: Complete the LOADING section, or correct its count of distributed-load points."},
        {"all the load cases, then no count line of the distributed load: the case list has ended",
         test::Repro_File("loading-without-distributed-count-message", "in.dat"),
         {"Problem:  The LOADING section ends before all its lines are given: the distributed-load count is missing.",
          "          The next keyword line, line 48 of the input data file, stands where it is expected:"},
         "END",
         "Solution: Complete the LOADING section before that line: give the distributed-load count, 0 for no "
         "distributed load."},
        {"an inner list: the pairs of a user p-y curve",
         head + "SOIL LAYERS\n1\n14 0.0 70.0\n50.0 3\n0.0 0.0\n0.5 100.0\nEND\n",
         {"Problem:  The SOIL LAYERS section gives 2 of its 3 user p-y curve pairs before the next keyword line,",
          "          line 14 of the input data file:"},
         "END", "Solution: Complete the SOIL LAYERS section, or correct its count of user p-y curve pairs."},
        {"an inner list: the distributed load of an LRFD load",
         head + "LRFD LOADS\n1\n1 1 100.0 0.0 0.0 2\n1 0.0 5.0\nEND\n",
         {"Problem:  The LRFD LOADS section gives 1 of its 2 distributed-load points before the next keyword line,",
          "          line 12 of the input data file:"},
         "END", "Solution: Complete the LRFD LOADS section, or correct its count of distributed-load points."},
        {"no count line", head + "GROUPEFF\nEND\n",
         {"Problem:  The GROUPEFF section ends before all its lines are given: the next keyword",
          "          line, line 9 of the input data file, stands where a value is expected:"},
         "END", "Solution: Complete the GROUPEFF section before that line."},
    };
    for (const Case& c : cases) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        // A keyword where a value belongs counts as an unreadable value, so the status is 180 even
        // when that keyword is END; 181 is kept for a file that really runs out.
        EXPECT_EQ(r.status, 180) << c.what << "\n" << r.report;
        std::vector<std::string> block = {"**** Input Data Error No. 80 ****", ""};
        block.insert(block.end(), c.problem.begin(), c.problem.end());
        // The keyword line is quoted after ten blanks, between the problem lines and the solution.
        // Since the block is matched as one stretch, this also proves that no general bad-number
        // text is put in between.
        block.push_back("          " + c.keyword_line);
        block.push_back(c.solution);
        EXPECT_TRUE(Has_Block(r.report_lines(), block)) << c.what << "\n" << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), block)) << c.what << "\n" << r.messages;
    }
}

}  // namespace
}  // namespace tovak
