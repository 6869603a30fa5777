// Black-box runs of LGO: run control, run files, the report's opening blocks
// and the closing verdict.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/date_time.h"
#include "engine/warning_log.h"
#include "run/run_driver.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunDirectory;
using test::RunResult;
namespace fs = std::filesystem;

// The comparison is for the whole line, so case and trailing blanks count and a line that merely
// contains the text is not a match. An expected line has to be given exactly as the run writes it.
bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Lines from the first one equal to `first`, `count` of them.
std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first, int count) {
    // The search stops at the first match, so a heading that occurs twice yields the block under
    // its first occurrence.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first) {
            // The end is held to the number of lines present. If the block is cut short at the end
            // of the file, the caller gets fewer lines than it asked for and its comparison fails,
            // instead of the copy running past the end.
            std::size_t end = std::min(lines.size(), i + static_cast<std::size_t>(count));
            return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
        }
    // A heading that is not found gives an empty list, which differs from any expected block, so
    // the callers need no separate test for the heading.
    return {};
}

// The lines of several blocks, one after the other.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> blocks) {
    std::vector<std::string> lines;
    // The elements of an initializer list are const, so the lines are copied and not moved. An
    // empty string in a block stays a blank line of the result.
    for (const std::vector<std::string>& b : blocks) lines.insert(lines.end(), b.begin(), b.end());
    return lines;
}

// A run called with interface number 7004 must return 99 before it opens a run file. The names and
// the input are in place, so the number is what stops it.
TEST(RunControl, OtherInterfaceNumberTouchesNothing) {
    RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input("TOVAKP7\n");
    // The message file is filled beforehand because a run that opened it would truncate it or add
    // to it. Unchanged text shows that it was left alone, which a check for a missing file could
    // not show.
    test::Write_File(d.path() / "messages.out", "previous run\n");
    RunResult r = d.Run(7004);
    EXPECT_EQ(r.status, 99);
    EXPECT_EQ(r.messages, "previous run\n");
    EXPECT_FALSE(fs::exists(d.path() / "report.out"));
    EXPECT_FALSE(fs::exists(d.path() / "plot.out"));
    EXPECT_EQ(r.stderr_text, "");
}

// A run-time error number n comes back as status 200 + n, so No. 2 gives 202 and No. 17 gives 217.
// The four names are read in the order input, report, plot, messages, and the first line missing
// decides among errors 3 to 6. Blank names are judged only after all four are read: "\nb\n" has a
// blank first line, yet it ends with error 5 for the absent third line and not with error 17.
TEST(RunControl, NamesFileErrors) {
    struct Case {
        const char* what;
        bool write_names;
        std::string names;
        int status;
        std::string stderr_text;
    };
    const Case cases[] = {
        {"NAMES.DAT missing", false, "", 202,
         "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"
         "NAMES.DAT is missing or cannot be opened in the folder: @\n"},
        {"one line only", true, "input.dat\n", 204,
         "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
        {"empty file", true, "", 203, "\n\n**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"},
        {"three lines", true, "a\nb\nc\n", 206, "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"},
        {"blank line read before a missing one", true, "\nb\n", 205,
         "\n\n**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"},
        {"input path blank", true, "   \nr\np\nm\n", 217,
         "**** Runtime Error No. 17 ****\n\nInput data filename information corrupted. No analysis was performed.\n"},
        {"report path blank", true, "i\n\np\nm\n", 217,
         "**** Runtime Error No. 17 ****\n\nOutput filename information is corrupted. No analysis was performed.\n"},
        {"plot path blank", true, "i\nr\n  \nm\n", 217,
         "**** Runtime Error No. 17 ****\n\nPlot output filename information is corrupted. No analysis was performed.\n"},
        {"message path blank", true, "i\nr\np\n\n", 217,
         "**** Runtime Error No. 17 ****\n\nRun message filename information is corrupted. No analysis performed.\n"},
    };
    // Each case gets a directory of its own, since the count of directory entries at the end of
    // the loop would be upset by files left from the case before.
    for (const Case& c : cases) {
        RunDirectory d;
        if (c.write_names) d.Write_Names(c.names);
        // This list is written in each case and is the one entry expected when NAMES.DAT is
        // absent. With NAMES.DAT the count is two, and any run file created on the way would raise
        // it.
        d.Write_MEI_Names("");
        RunResult r = d.Run();
        EXPECT_EQ(r.status, c.status) << c.what;
        // '@' stands for the folder the run looked in, by its absolute path.
        std::string expected = c.stderr_text;
        // Just the first case holds an '@'. The check against npos is needed for the others,
        // because replace throws when its position lies beyond the end of the string.
        const std::size_t at = expected.find('@');
        if (at != std::string::npos) expected.replace(at, 1, fs::canonical(d.path()).string());
        EXPECT_EQ(r.stderr_text, expected) << c.what;
        // No run file is opened, so none is created.
        EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()),
                  c.write_names ? 2 : 1)
            << c.what;
    }
}

// Lines ended by CR LF, and a last line without a line end, name the files
// as the host wrote them: in NAMES.DAT and in the names list alike.
TEST(RunControl, NamesWithCarriageReturnsAndNoLastLineEnd) {
    // The last name in each of the two lists has no line end and the names before it end in CR LF,
    // so one run covers both forms. The input is a full example, because the output files are
    // wanted from a run that goes through.
    RunDirectory d;
    d.Write_Input(test::Read_File(fs::path(TOVAK_EXAMPLES_DIR) / "drilled-shaft" / "drilled-shaft.dat"));
    d.Write_Names("input.dat\r\nr.out\r\np.out\r\nm.out");
    d.Write_MEI_Names("first.mei\r\nsecond.mei");
    const RunResult r = d.Run();
    // A status of zero or below is a finished run; the error statuses in these tests are positive.
    // The message text is printed on failure to show where the run stopped.
    EXPECT_LE(r.status, 0) << r.messages;
    for (const char* name : {"r.out", "p.out", "m.out", "first.mei"}) EXPECT_TRUE(fs::exists(d.path() / name)) << name;
    // This goes over whatever the run left in the directory, so it also catches a stray carriage
    // return in the name of a file that the list above does not mention.
    for (const auto& entry : fs::directory_iterator(d.path()))
        EXPECT_EQ(entry.path().filename().string().find('\r'), std::string::npos) << entry.path();
}

// An input-data error number n comes back as status 100 + n, here 125 for No. 25, which keeps it
// apart from the run-time errors at 200 + n.
TEST(RunControl, EmptyInputFileStopsWithInputError25) {
    RunResult r = test::Run_Input("");
    EXPECT_EQ(r.status, 125);
    const std::vector<std::string> messages = r.message_lines();
    // The assertion has to come before the copy of nine lines and the access to messages[9], both
    // of which would read past the end of a shorter file.
    ASSERT_GE(messages.size(), 10u);
    const std::vector<std::string> expected_messages = {
        "", "", "**** Input Data Error No. 25 ****", "", "Size of input data file is 0 bytes.  No analysis performed.",
        "", "", "The analysis ended due to input error No. 25.", ""};
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 9), expected_messages);
    // The time taken differs from run to run, so just the ten characters before the figure are
    // compared.
    EXPECT_EQ(messages[9].substr(0, 10), "Runtime = ");
    // The report words the error differently from the message file ("Length of input file" against
    // "Size of input data file") and adds the line with INP00025. The two expected lists therefore
    // cannot be merged. The report is compared as a whole, so a further line in it would fail.
    const std::vector<std::string> expected_report = {
        "", "", "Tovak ended prematurely due to input error number INP00025", "",
        "**** Input Data Error No. 25 ****", "", "Length of input file is 0 bytes.  No analysis can be performed.", "",
        "The analysis ended due to input error No. 25.", ""};
    EXPECT_EQ(r.report_lines(), expected_report);
    EXPECT_EQ(r.plot, "");
}

// Five separate directories each break one thing about the run files. Trouble with the input or an
// output file gives run-time error 46 (status 246), and trouble with the names list gives 47
// (status 247).
TEST(RunControl, MissingRunFilesStopOrderly) {
    {
        RunDirectory d;
        d.Write_Standard_Names();
        RunResult r = d.Run();
        EXPECT_EQ(r.status, 246) << "input data file missing";
        // For a missing input file the error text is looked for on stderr, together with the
        // file's name, whereas the names-list error below is looked for in the message file.
        EXPECT_NE(r.stderr_text.find("**** Runtime Error No. 46 ****"), std::string::npos);
        EXPECT_NE(r.stderr_text.find("input.dat"), std::string::npos);
    }
    {
        RunDirectory d;
        // NAMES.DAT and the input are written here but no names list, so that the list is the one
        // file the run cannot find.
        d.Write_Names("input.dat\nreport.out\nplot.out\nmessages.out\n");
        d.Write_Input("TOVAKP7\n");
        RunResult r = d.Run();
        EXPECT_EQ(r.status, 247) << "names list missing";
        EXPECT_TRUE(Has_Line(r.message_lines(), "**** Runtime Error No. 47 ****"));
        EXPECT_TRUE(Has_Line(r.message_lines(), "The analysis ended due to runtime error No. 47."));
    }
    {
        RunDirectory d;
        d.Write_Standard_Names();
        std::string names;
        // The loop runs to 101, one name beyond the limit of 100, and the run is expected to stop
        // with the same status as for a missing list.
        for (int i = 1; i <= 101; ++i) names += "mei" + std::to_string(i) + ".txt\n";
        d.Write_MEI_Names(names);
        d.Write_Input("TOVAKP7\n");
        EXPECT_EQ(d.Run().status, 247) << "more than 100 names";
    }
    {
        RunDirectory d;
        // The third name, that of the plot file, repeats the input's name. Opening it for output
        // would empty the user's data, so the run has to refuse it first; the last check of this
        // block compares the input's text with what was written.
        d.Write_Names("input.dat\nreport.out\ninput.dat\nmessages.out\n");
        d.Write_MEI_Names("");
        d.Write_Input("TOVAKP7\nTITLE\n");
        RunResult r = d.Run();
        EXPECT_EQ(r.status, 246) << "an output naming the input";
        EXPECT_EQ(test::Read_File(d.path() / "input.dat"), "TOVAKP7\nTITLE\n");
    }
    {
        RunDirectory d;
        // The report's folder does not exist. The run must end with status 246 and is not expected
        // to create the folder.
        d.Write_Names("input.dat\nno/such/dir/report.out\nplot.out\nmessages.out\n");
        d.Write_MEI_Names("");
        d.Write_Input("TOVAKP7\n");
        EXPECT_EQ(d.Run().status, 246) << "an output that cannot be created";
    }
}

// A first line without the edition tag stops the run before anything is
// read, with input-data error 85 quoting the tag found; a first line whose
// first item is the tag reads on whatever follows the item.
TEST(RunDriver, FirstLineWithoutTheEditionTagStopsWithError85) {
    struct Case {
        const char* what;
        std::string input;
        std::string found;  // the end of the first problem line
    };
    // A UTF-8 byte-order mark is dropped before the tag is read, so the quoted text starts at
    // TOVAKP8. A tag on the second line does not help a blank first one. The UTF-16 case gives its
    // length, 18 bytes, because a plain literal would end at the first zero byte; its 16 bytes
    // before the line feed are quoted one for one, with '?' for those that are not printable. The
    // literal is split before the 7 so that "\07" is not taken as one octal escape.
    const Case cases[] = {
        {"previous edition", "TOVAKP6\nTITLE\nsomething\nEND\n", "begins with \"TOVAKP6\","},
        {"sections without the tag", "TITLE\nsomething\nEND\n", "begins with \"TITLE\","},
        {"tag in lower case", "tovakp7\nEND\n", "begins with \"tovakp7\","},
        {"blank first line", "   \nTOVAKP7\nEND\n", "is blank,"},
        {"no line after the byte-order mark", "\xEF\xBB\xBF", "is blank,"},
        {"byte-order mark, then another tag", "\xEF\xBB\xBFTOVAKP8 new\nEND\n", "begins with \"TOVAKP8\","},
        {"UTF-16 text", std::string("\xFF\xFET\0O\0V\0A\0K\0P\0" "7\0\n\0", 18), "begins with \"??T?O?V?A?K?P?7?\","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 185);
        const std::vector<std::string> block = {
            "**** Input Data Error No. 85 ****",
            "",
            "Problem:  The first line of the input data file " + c.found,
            "          not with the edition tag TOVAKP7, so the file is not read.",
            "Solution: Make the first line of the input data file the edition tag TOVAKP7,",
            "          followed by the sections of the input data.",
        };
        const std::vector<std::string> m = r.message_lines();
        const std::vector<std::string> rep = r.report_lines();
        // The count of 6 is the size of the block, so the comparison covers the heading, the blank
        // line, the problem and the solution, in both files.
        EXPECT_EQ(Lines_From(m, block[0], 6), block);
        EXPECT_EQ(Lines_From(rep, block[0], 6), block);
        // Neither the start nor the end of reading may be logged, which shows that the tag is
        // checked before the sections are read and not after.
        EXPECT_FALSE(Has_Line(m, "Input of data begun"));
        EXPECT_FALSE(Has_Line(m, "Input of data completed"));
        EXPECT_TRUE(Has_Line(rep, "Tovak ended prematurely due to input error number INP00085"));
        // The report ends with a line end after a blank line, as in the empty-input test, so the
        // verdict is the last entry but one.
        EXPECT_EQ(rep[rep.size() - 2], "The analysis ended due to input error No. 85.");
        EXPECT_EQ(r.plot, "");
    }
    // The tag as the first item, cut to seven characters, and the rest of
    // the line not read: these files are read (and stop later, on the
    // missing SECTIONS).
    for (const char* first : {"TOVAKP7", "  TOVAKP7 Tovak input", "TOVAKP7,2026", "TOVAKP7/x"}) {
        SCOPED_TRACE(first);
        // The added END closes the input at once. Status 189 is input error 89, a later stop than
        // 85, and so proof that the first line was accepted.
        RunResult r = test::Run_Input(std::string(first) + "\nEND\n");
        EXPECT_EQ(r.status, 189);
        EXPECT_TRUE(Has_Line(r.message_lines(), "Input of data completed"));
    }
}

// In a later call a first line without the tag stops the same way, instead
// of analysing the previous call's data once more (its US customary depths
// converted a second time: a 60 ft pile echoed as 720 ft).
TEST(RunDriver, LaterCallWithoutTheEditionTagAnalysesNothing) {
    const std::string example = test::Read_File(std::string(TOVAK_EXAMPLES_DIR) + "/free-head-pile/free-head-pile.dat");
    RunDirectory d;
    d.Write_Standard_Names();
    d.Write_MEI_Names("mei-1.out\n");
    d.Write_Input(example);
    // The first call has to finish, since its data left in the process are what the second call
    // might wrongly analyse.
    ASSERT_LE(d.Run().status, 0);
    // The substring starts at the line feed itself, so the first line is replaced and the rest of
    // the example stays byte for byte the same. Without the tag check the second call would have a
    // complete input to work on.
    d.Write_Input("TOVAKP6" + example.substr(example.find('\n')));
    const RunResult r = d.Run();
    EXPECT_EQ(r.status, 185);
    EXPECT_TRUE(Has_Line(r.message_lines(), "Problem:  The first line of the input data file begins with \"TOVAKP6\","));
    // The absence of both headings shows that neither the echo of the pile nor the results were
    // written, which the status alone would not prove.
    EXPECT_EQ(r.report.find("Pile Structural Properties and Geometry"), std::string::npos);
    EXPECT_EQ(r.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
    EXPECT_EQ(r.plot, "");
}

// The list of files used prints the input's drive and directory, and each
// file's name and extension whole, whatever the length of the extension.
TEST(RunDriver, APathSplitsIntoDriveDirectoryNameAndWholeExtension) {
    struct Case {
        const char* path;
        PathParts parts;
    };
    // The extension starts at the last dot of the file name and includes it: "a/b.tar.gz" gives
    // "b.tar" and ".gz". A dot in a folder name does not count, so "/abs/dir.v2/noext" has no
    // extension. The drive keeps its colon and the directory its last separator, of either kind,
    // so the four parts put together give the path back.
    const Case cases[] = {
        {"out.report", {"", "", "out", ".report"}},
        {"job/in/pile_case.inputdata", {"", "job/in/", "pile_case", ".inputdata"}},
        {"C:\\jobs\\in.d\\run.messages", {"C:", "\\jobs\\in.d\\", "run", ".messages"}},
        {"/abs/dir.v2/noext", {"", "/abs/dir.v2/", "noext", ""}},
        {"a/b.tar.gz", {"", "a/", "b.tar", ".gz"}},
    };
    for (const Case& c : cases) {
        const PathParts p = Split_Path(c.path);
        EXPECT_EQ(p.drive, c.parts.drive) << c.path;
        EXPECT_EQ(p.directory, c.parts.directory) << c.path;
        EXPECT_EQ(p.name, c.parts.name) << c.path;
        EXPECT_EQ(p.extension, c.parts.extension) << c.path;
    }
}

TEST(RunDriver, BannerFilesUsedDateAndPlotHeader) {
    RunDirectory d;
    fs::create_directories(d.path() / "job" / "in");
    d.Write_Names("job/in/pile_case.inputdata\nout.report\nplot.out\nrun.messages\n");
    d.Write_MEI_Names("");
    test::Write_File(d.path() / "job" / "in" / "pile_case.inputdata", "TOVAKP7\nEND\n");
    // The clock is fixed so that the date block can be compared as text. The values are year,
    // month, day, hour, minute and second: month 7 prints as July, minute 5 and second 7 get a
    // leading zero, and hour 9 does not.
    Set_Fixed_Date_Time({2025, 7, 4, 9, 5, 7});
    RunResult r = d.Run();
    // The fixed time outlives the run, so it is cleared right after it and before any assertion
    // that could leave the test early. Otherwise later tests in the same process would see it too.
    Clear_Fixed_Date_Time();
    EXPECT_EQ(r.status, 189);
    // Names whose extensions are longer than four characters, printed whole.
    r.report = test::Read_File(d.path() / "out.report");
    // Both texts are reread under the names this test put in NAMES.DAT, before the report and the
    // messages are split into lines below.
    r.messages = test::Read_File(d.path() / "run.messages");
    // The paths and names, the same lines in the report and the run-message file.
    const std::vector<std::string> files_used = {
        "Path to file locations:        job/in/",
        "Name of input data file:       pile_case.inputdata",
        "Name of output report file:    out.report",
        "Name of plot output file:      plot.out",
        "Name of runtime messeage file: run.messages",
    };
    const std::vector<std::string> expected = Joined({
        {
            std::string(80, '='),
            "",
            "                  Tovak for Windows, Version 2013-07.005",
            "",
            "                Analysis of Individual Piles and Drilled Shafts ",
            "               Subjected to Lateral Loading Using the p-y Method",
            "",
            "               Tovak lateral pile analysis engine",
            "               Free software; see the LICENSE file of the distribution.",
            "",
            std::string(80, '='),
            "",
            std::string(80, '-'),
            "                            Files Used for Analysis",
            std::string(80, '-'),
            "",
        },
        files_used,
        {
            "",
            "",
            std::string(80, '-'),
            "                           Date and Time of Analysis",
            std::string(80, '-'),
            "",
            "               Date:  July 4, 2025     Time:   9:05:07",
        },
    });
    const std::vector<std::string> rep = r.report_lines();
    // The assertion guards the copy of the opening lines, which would run past the end of a
    // shorter report. Lines after the opening blocks are not compared.
    ASSERT_GE(rep.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rep.begin(), rep.begin() + static_cast<long>(expected.size())), expected);

    const std::vector<std::string> m = r.message_lines();
    // Eight lines are the heading, the five lines of files_used and two blank lines.
    EXPECT_EQ(Lines_From(m, "File Path and Names Used for Analysis:", 8),
              Joined({{"File Path and Names Used for Analysis:"}, files_used, {"", ""}}));

    const std::vector<std::string> plot = r.plot_lines();
    ASSERT_EQ(plot.size(), 1u);
    // Four fields of five characters make 20, and 84 blanks bring the remark to column 105. The
    // input has no OPTIONS section, and the four values are zero.
    EXPECT_EQ(plot[0], "    0    0    0    0" + std::string(84, ' ') +
                           "Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F");

    const std::string runtime = m.back();
    // The line is 28 characters long: 10 for the label, 10 for the number and 8 for the unit. The
    // length is asserted first because the fixed positions used below rely on it. The point at
    // index 16 leaves indices 17 to 19 for three decimals.
    ASSERT_EQ(runtime.size(), std::string("Runtime = ").size() + 10 + std::string(" seconds").size());
    EXPECT_EQ(runtime.substr(0, 10), "Runtime = ");
    EXPECT_EQ(runtime.substr(20), " seconds");
    EXPECT_EQ(runtime[16], '.');
}

TEST(RunDriver, WarningsOfAnEarlierCallDoNotReachTheNext) {
    // The first call must end with a negative status, the outcome this test takes for a run with
    // warnings. If it ended otherwise, the checks on the second call would prove nothing.
    ASSERT_LT(test::Run_Input(test::Repro_File("two-call-lrfd-user-ei-capacity", "call2/in.dat")).status, 0);
    RunResult r = test::Run_Input("TOVAKP7\nEND\n");
    EXPECT_EQ(r.status, 189);
    // The search is case-sensitive, so this looks for the word inside a message, while the next
    // check looks for the report's summary heading.
    EXPECT_EQ(r.messages.find("warning"), std::string::npos);
    EXPECT_EQ(r.report.find("Summary of Warning Messages"), std::string::npos);
}

TEST(RunDriver, RepeatedCallsInOneProcessReplaceTheRunFiles) {
    RunDirectory d;
    d.Write_Standard_Names();
    // OPTIONS and the sections the run needs, empty: the echo runs and stops
    // on the pile of no property points.
    d.Write_Input("TOVAKP7\n" + test::Options_Block() + "SECTIONS\n0\nSOIL LAYERS\n0\nLOADING\n1\n1 1 0 0 0 1\n0\nEND\n");
    // Both calls use the same directory and the same unchanged input, so any difference between
    // their files comes from state kept in the process or from appending.
    RunResult first = d.Run();
    RunResult second = d.Run();
    EXPECT_EQ(first.status, 117);
    // The second call writes what the first wrote, afresh: the report holds
    // the echo once, not appended to the first call's.
    test::Expect_Same_Files(first, second, "the second call");
    const std::string echo = "Program Options and Settings";
    // This check must stand beside the next one: if the heading were missing, find and rfind would
    // both return npos and compare equal.
    EXPECT_NE(second.report.find(echo), std::string::npos) << second.report;
    EXPECT_EQ(second.report.find(echo), second.report.rfind(echo));
}

}  // namespace
}  // namespace tovak
