// Run files that cannot be trusted: paths that do not fit or name one file
// twice, directories where files belong, outputs that cannot be written in
// full, and input text that an editor or a cut has changed. Each stops the
// run with an error, never a status 0 over a lost or wrong file.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/date_time.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunDirectory;
using test::RunResult;
using test::Contains;
namespace fs = std::filesystem;

std::set<std::string> Files_In(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

TEST(UntrustedRunFiles, PathsAndDirectoriesThatCannotServeStopBeforeAnyOutputIsOpened) {
    const std::string long_name(300, 'r');
    struct Case {
        const char* what;
        std::string names;
        int status;
        std::string stderr_part;
    };
    const Case cases[] = {
        {"a report path longer than 256 characters", "input.dat\n" + long_name + "\nplot.out\nmessages.out\n", 246,
         "The path on line 2 of NAMES.DAT is longer than 256 characters."},
        {"report and plot the same path", "input.dat\nreport.out\nreport.out\nmessages.out\n", 246,
         "Two output files name the same file: report.out"},
        {"report and run-message file the same file by two paths",
         "input.dat\nreport.out\nplot.out\nsub/../report.out\n", 246,
         "Two output files name the same file: sub/../report.out"},
        {"plot and run-message file the same file", "input.dat\nreport.out\nplot.out\n./plot.out\n", 246,
         "Two output files name the same file: ./plot.out"},
        {"the input data file a directory", "sub\nreport.out\nplot.out\nmessages.out\n", 246,
         "The input data file cannot be opened: sub"},
    };
    for (const Case& c : cases) {
        RunDirectory d;
        fs::create_directory(d.path() / "sub");
        d.Write_Names(c.names);
        d.Write_MEI_Names("");
        d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(Contains(r.stderr_text, "**** Runtime Error No. 46 ****")) << c.what;
        EXPECT_TRUE(Contains(r.stderr_text, c.stderr_part)) << c.what << "\n" << r.stderr_text;
        // Nothing was created: not the cut path, not one output over another.
        EXPECT_EQ(Files_In(d.path()), (std::set<std::string>{"NAMES.DAT", "M_vs_EI_report_names.txt", "input.dat", "sub"}))
            << c.what;
    }
}

TEST(UntrustedRunFiles, RunControlFilesThatAreDirectories) {
    {
        RunDirectory d;
        fs::create_directory(d.path() / "NAMES.DAT");
        d.Write_MEI_Names("");
        EXPECT_EQ(d.Run().status, 202) << "NAMES.DAT a directory";
    }
    {
        RunDirectory d;
        d.Write_Names("input.dat\nreport.out\nplot.out\nmessages.out\n");
        fs::create_directory(d.path() / "M_vs_EI_report_names.txt");
        d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 247) << "the names list a directory";
        EXPECT_TRUE(Contains(r.messages, "**** Runtime Error No. 47 ****"));
    }
}

// /dev/full takes the open and refuses every write, as a full disk does.
TEST(UntrustedRunFiles, AnOutputThatCannotBeWrittenInFullIsError46) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    struct Case {
        const char* what;
        std::string names;
        bool told_in_messages;  // the run-message file itself can still tell
    };
    const Case cases[] = {
        {"report", "input.dat\n/dev/full\nplot.out\nmessages.out\n", true},
        {"plot file", "input.dat\nreport.out\n/dev/full\nmessages.out\n", true},
        {"run-message file", "input.dat\nreport.out\nplot.out\n/dev/full\n", false},
    };
    for (const Case& c : cases) {
        RunDirectory d;
        d.Write_Names(c.names);
        d.Write_MEI_Names("");
        d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 246) << c.what;
        const std::string text = "The output file could not be written in full: /dev/full";
        EXPECT_TRUE(Contains(r.stderr_text, text)) << c.what << "\n" << r.stderr_text;
        if (c.told_in_messages) {
            EXPECT_TRUE(Contains(r.messages, text)) << c.what;
            EXPECT_TRUE(Contains(r.messages, "The analysis ended due to runtime error No. 46.")) << c.what;
            EXPECT_FALSE(Contains(r.messages, "The analysis ended normally.")) << c.what;
        }
    }
}

TEST(UntrustedRunFiles, AByteOrderMarkBeforeTheEditionTagIsSkipped) {
    Set_Fixed_Date_Time({2026, 1, 2, 3, 4, 5});
    const RunResult plain =
        test::Run_Input(test::Read_File(fs::path(TOVAK_EXAMPLES_DIR) / "free-head-pile" / "free-head-pile.dat"));
    const RunResult marked = test::Run_Input(test::Test_Data("byte-order-mark.dat"));
    Clear_Fixed_Date_Time();
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(marked.status, 0);
    EXPECT_EQ(marked.report, plain.report);
    EXPECT_EQ(marked.plot, plain.plot);
}

// What a host's editor may do to the files it writes: the input data file
// saved with CR-only or CR LF line ends, NAMES.DAT and the names list begun
// with a UTF-8 byte-order mark or ended by CRs. The plain form of each file
// (no mark, LF line ends) gives the same run: the same status, the same
// bytes in every output, and the same files named as the host meant (no
// name begins with the mark or holds a CR).
TEST(UntrustedRunFiles, LineEndsAndByteOrderMarksAreReadAsThePlainFiles) {
    const std::string mark = "\xEF\xBB\xBF";
    const auto cr_only = [](std::string text) {
        for (char& c : text)
            if (c == '\n') c = '\r';
        return text;
    };
    const auto crlf = [](const std::string& text) {
        std::string out;
        for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    // The plain form, made without the engine's reader: the mark dropped,
    // CR LF and then a lone CR made LF.
    const auto plain = [&](std::string text) {
        if (text.rfind(mark, 0) == 0) text.erase(0, mark.size());
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
        for (char& c : text)
            if (c == '\r') c = '\n';
        return text;
    };
    const std::string shaft = test::Read_File(fs::path(TOVAK_EXAMPLES_DIR) / "drilled-shaft" / "drilled-shaft.dat");
    const std::string names = "in.dat\nin.rpt\nin.plt\nin.msg\n";
    const std::string list = "e1.out\ne2.out\ne3.out\n";
    struct Case {
        const char* what;
        const char* folder;  // a reproducer, or null: the three texts below
        std::string input, names, list;
    };
    const Case cases[] = {
        {"the reproducer: the free-head example with CR-only line ends", "cr-only-line-ends", "", "", ""},
        {"the reproducer: NAMES.DAT begun with a byte-order mark", "byte-order-mark-in-names-dat", "", "", ""},
        {"the input with CR LF line ends", nullptr, crlf(shaft), names, list},
        {"the names list begun with a byte-order mark", nullptr, shaft, names, mark + list},
        {"NAMES.DAT and the names list with CR-only line ends", nullptr, shaft, cr_only(names), cr_only(list)},
        {"every file marked, CR-only", nullptr, mark + cr_only(shaft), mark + cr_only(names), mark + cr_only(list)},
    };
    const fs::path repro = fs::path(TOVAK_TEST_DATA_DIR) / "repro";
    Set_Fixed_Date_Time({2026, 1, 2, 3, 4, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory marked, reference;
        if (c.folder != nullptr) {
            for (const char* f : {"in.dat", "NAMES.DAT", "M_vs_EI_report_names.txt"})
                test::Write_File(marked.path() / f, test::Read_File(repro / c.folder / f));
        } else {
            test::Write_File(marked.path() / "in.dat", c.input);
            test::Write_File(marked.path() / "NAMES.DAT", c.names);
            test::Write_File(marked.path() / "M_vs_EI_report_names.txt", c.list);
        }
        for (const char* f : {"in.dat", "NAMES.DAT", "M_vs_EI_report_names.txt"})
            test::Write_File(reference.path() / f, plain(test::Read_File(marked.path() / f)));
        const int status = marked.Run().status;
        const int reference_status = reference.Run().status;
        EXPECT_EQ(status, reference_status);
        EXPECT_LE(reference_status, 0) << "the plain files run";
        const std::set<std::string> files = Files_In(reference.path());
        EXPECT_EQ(Files_In(marked.path()), files);
        EXPECT_TRUE(files.count("in.rpt") && files.count("in.plt") && files.count("in.msg"));
        if (Contains(test::Read_File(reference.path() / "M_vs_EI_report_names.txt"), "e1.out")) {
            EXPECT_TRUE(files.count("e1.out")) << "the moment-versus-EI file under its name";
        }
        for (const std::string& f : files) {
            if (f == "in.dat" || f == "NAMES.DAT" || f == "M_vs_EI_report_names.txt") continue;
            EXPECT_EQ(test::Without_Clock(test::Read_File(marked.path() / f)),
                      test::Without_Clock(test::Read_File(reference.path() / f)))
                << f;
        }
    }
    Clear_Fixed_Date_Time();
}

TEST(UntrustedInput, AValueCutAt256CharactersIsError80QuotingItsLine) {
    const RunResult r = test::Run_Input(test::Test_Data("line-cut-inside-value.dat"));
    EXPECT_EQ(r.status, 180);
    EXPECT_TRUE(Contains(r.messages, "Problem:  A value on line 35 of the input data file cannot be read as a value "
                                     "that ends within the first 256 characters of the line:"));
    EXPECT_TRUE(Contains(r.messages, "          " + std::string(250, ' ') + "290000\n"));
}

TEST(UntrustedInput, APileHeadConditionOutsideOneToFiveIsError80) {
    for (const char* type : {"7", "0", "-1"}) {
        std::string input = test::Test_Data("head-condition-type-7.dat");
        input.replace(input.find("\n2 7 "), 5, std::string("\n2 ") + type + " ");
        const RunResult r = test::Run_Input(input);
        EXPECT_EQ(r.status, 180) << type;
        EXPECT_TRUE(Contains(r.report, "cannot be read as a pile-head condition type from 1 to 5:")) << type;
        EXPECT_TRUE(Contains(r.report, std::string("          2 ") + type + " 20000.0 0.0 100000.0 1")) << type;
    }
}

// The report steps through the nodes by the print increment; the largest
// increment the reader takes must step past the tip, not overflow (the
// sanitizer build aborts on the overflow). It prints the head node alone, as
// any increment beyond the last node does (only the echo of the options
// shows which increment was read).
TEST(UntrustedInput, TheLargestPrintIncrementPrintsTheHeadNodeOnly) {
    Set_Fixed_Date_Time({2026, 1, 2, 3, 4, 5});
    const RunResult largest = test::Run_Input(test::Test_Data("print-increment-largest.dat"));
    std::string beyond = test::Test_Data("print-increment-largest.dat");
    beyond.replace(beyond.find("PrintIncrement 2147483647"), 25, "PrintIncrement 500");
    const RunResult past_tip = test::Run_Input(beyond);
    Clear_Fixed_Date_Time();
    EXPECT_EQ(largest.status, 0);
    // The options echo shows each run's own increment; everything else is the same.
    std::string largest_report = largest.report;
    const std::string shown = "(nodal spacing of output points) = ";
    const std::size_t at = largest_report.find(shown + "2147483647\n");
    ASSERT_NE(at, std::string::npos);
    largest_report.replace(at + shown.size(), 10, "500");
    EXPECT_EQ(largest_report, past_tip.report);
}

// Without OPTIONS, in a process where no run set them, the pile would have
// 0 increments: an orderly error 89 naming OPTIONS, not node depths that are
// not numbers.
TEST(UntrustedInput, AFileWithoutOptionsInAFreshProcessIsError89) {
    const RunResult r = test::Run_Input(test::Test_Data("no-options-section.dat"));
    EXPECT_EQ(r.status, 189);
    EXPECT_TRUE(Contains(r.report, "Problem:  The input data file holds no OPTIONS section:"));
    EXPECT_FALSE(Contains(r.report, "NaN"));
    EXPECT_FALSE(Contains(r.plot, "NaN"));
}

// A pile of no length has no increment to divide by: an orderly error 80,
// not a table of numbers that are not numbers reported as success.
TEST(UntrustedInput, APileOfNoLengthIsError80) {
    const RunResult r = test::Run_Input(test::Test_Data("zero-length-pile.dat"));
    EXPECT_EQ(r.status, 180);
    EXPECT_TRUE(Contains(r.report, "The pile length, the sum of the lengths of the pile sections, is not greater than zero."));
    for (const std::string* text : {&r.report, &r.plot}) {
        EXPECT_FALSE(Contains(*text, "NaN"));
        EXPECT_FALSE(Contains(*text, "Not-a-Num"));
    }
}

}  // namespace
}  // namespace tovak
