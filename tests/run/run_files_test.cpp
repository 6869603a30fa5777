// The files a run opens: no entry of the names list names a file the run
// reads or writes on a channel, no output names a control file, two channels
// never reach one file, no output is a FIFO (no call waits on one), what the
// run reads is a regular file with lines of a bounded length, and a path
// with a NUL byte is a corrupted name. Each by whatever spelling reaches the
// file, and each stops before the file it protects is written.
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/report/channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunDirectory;
using test::RunResult;
using test::Contains;
namespace fs = std::filesystem;

fs::path Repro(const std::string& name) { return fs::path(TOVAK_TEST_DATA_DIR) / "repro" / name; }

// A copy of a reproducer folder in the run directory.
void Copy_Repro(const RunDirectory& d, const std::string& name) {
    fs::copy(Repro(name), d.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::set<std::string> Files_In(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The reproducers: an entry of the names list naming the input, the report,
// the plot file, or cut at 256 characters to the input's name. Each stops
// with error 46 naming the entry and the path before anything of the list is
// written; the input stays as it was and no moment-versus-EI file appears.
TEST(NamesListEntries, ReproducersStopBeforeTheNamedFileIsWritten) {
    struct Case {
        const char* folder;
        const char* message;
        const char* report;  // the report's name in the folder's NAMES.DAT
    };
    const Case cases[] = {
        {"mei-name-is-the-input-file", "Line 1 of M_vs_EI_report_names.txt names the input data file: in.dat",
         "report.out"},
        {"mei-name-is-the-report", "Line 1 of M_vs_EI_report_names.txt names the output report file: report.out",
         "report.out"},
        {"mei-name-is-the-plot-file", "Line 6 of M_vs_EI_report_names.txt names the plot output file: in.plt",
         "in.rpt"},
        {"mei-name-over-256-characters-cut",
         "The path on line 1 of M_vs_EI_report_names.txt is longer than 256 characters.", "in.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        RunDirectory d;
        Copy_Repro(d, c.folder);
        const std::set<std::string> before = Files_In(d.path());
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, "**** Runtime Error No. 46 ****"));
        EXPECT_TRUE(Contains(r.stderr_text, c.message)) << r.stderr_text;
        EXPECT_EQ(test::Read_File(d.path() / "in.dat"), test::Read_File(Repro(c.folder) / "in.dat"));
        // Only the four run files were added; the report is the run's own
        // stop and verdict, no curve line and no NUL byte.
        std::set<std::string> added;
        for (const std::string& f : Files_In(d.path()))
            if (!before.count(f)) added.insert(f);
        EXPECT_EQ(added.size(), 3u) << "report, plot and run-message file";
        const std::string report = test::Read_File(d.path() / c.report);
        EXPECT_EQ(report.find('\0'), std::string::npos);
        EXPECT_TRUE(Contains(report, "The analysis ended due to runtime error No. 46."));
        EXPECT_FALSE(Contains(report, "E+0")) << "no curve line";
    }
}

// The class: every spelling of a file the list must not name, a hard link
// and a symbolic link included; and the files it may name, twice over too.
TEST(NamesListEntries, EverySpellingOfAProtectedFileIsRefused) {
    const std::string input = test::Read_File(Repro("mei-name-is-the-input-file") / "in.dat");
    struct Case {
        const char* what;
        std::string list;
        std::string message;  // empty: the run goes on
    };
    const std::string prefix = "Line 2 of M_vs_EI_report_names.txt names ";
    const Case cases[] = {
        {"the input by ./", "a.mei\n./input.dat\n", prefix + "the input data file: ./input.dat"},
        {"the input through ..", "a.mei\nsub/../input.dat\n", prefix + "the input data file: sub/../input.dat"},
        {"the input by a symbolic link", "a.mei\nin.link\n", prefix + "the input data file: in.link"},
        {"the input by a hard link", "a.mei\nin.hard\n", prefix + "the input data file: in.hard"},
        {"the input by its absolute path", "a.mei\n@/input.dat\n", prefix + "the input data file: @/input.dat"},
        {"the report by a symbolic link made before it existed", "a.mei\nrep.link\n",
         prefix + "the output report file: rep.link"},
        {"the plot file", "a.mei\n./plot.out\n", prefix + "the plot output file: ./plot.out"},
        {"the run-message file", "a.mei\nsub/../messages.out  \n", prefix + "the runtime message file: sub/../messages.out"},
        {"NAMES.DAT", "a.mei\n./NAMES.DAT\n", prefix + "NAMES.DAT: ./NAMES.DAT"},
        {"the list itself", "a.mei\nM_vs_EI_report_names.txt\n",
         prefix + "the list of moment-versus-EI report files itself: M_vs_EI_report_names.txt"},
        {"a NUL byte", std::string("a.mei\nb\0.mei\n", 13),
         "The path on line 2 of M_vs_EI_report_names.txt holds a NUL byte."},
        {"two entries naming one file", "a.mei\n./a.mei\nsub/../a.mei\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory d;
        d.Write_Standard_Names();
        d.Write_Input(input);
        fs::create_directory(d.path() / "sub");
        fs::create_symlink("input.dat", d.path() / "in.link");
        fs::create_hard_link(d.path() / "input.dat", d.path() / "in.hard");
        fs::create_symlink("report.out", d.path() / "rep.link");
        std::string list = c.list;
        const std::size_t at = list.find('@');
        if (at != std::string::npos) list.replace(at, 1, d.path().string());
        d.Write_MEI_Names(list);
        std::string expected = c.message;
        const std::size_t e = expected.find('@');
        if (e != std::string::npos) expected.replace(e, 1, d.path().string());
        const RunResult r = d.Run();
        EXPECT_EQ(test::Read_File(d.path() / "input.dat"), input);
        if (expected.empty()) {
            EXPECT_LE(r.status, 0) << r.stderr_text;
            EXPECT_TRUE(fs::exists(d.path() / "a.mei"));
            continue;
        }
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, expected)) << r.stderr_text;
        EXPECT_TRUE(Contains(r.messages, expected));
        EXPECT_FALSE(fs::exists(d.path() / "a.mei")) << "nothing of the list is created before the test";
        EXPECT_FALSE(Contains(r.report, "E+0")) << "no curve line in the report";
    }
}

TEST(NamesListEntries, AnEntryPastTheLongestLineIsTooLongNotCut) {
    RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input(test::Read_File(Repro("mei-name-is-the-input-file") / "in.dat"));
    d.Write_MEI_Names("a.mei\n" + std::string(kLongestTextLine + 10, 'x'));
    const RunResult r = d.Run();
    EXPECT_EQ(r.status, 246);
    EXPECT_TRUE(Contains(r.stderr_text, "The path on line 2 of M_vs_EI_report_names.txt is longer than 256 characters."));
}

// The reproducer: the plot file a symbolic link to the report, which does
// not exist yet. Found before any output is opened.
TEST(OutputChannels, APlotLinkedToAReportNotYetWrittenIsRefused) {
    RunDirectory d;
    Copy_Repro(d, "plot-symlink-to-report-not-yet-written");
    fs::create_symlink("in.rpt", d.path() / "l.plt");
    const RunResult r = d.Run();
    EXPECT_EQ(r.status, 246);
    EXPECT_TRUE(Contains(r.stderr_text, "Two output files name the same file: l.plt")) << r.stderr_text;
    EXPECT_FALSE(fs::exists(d.path() / "in.rpt"));
    EXPECT_FALSE(fs::exists(d.path() / "in.msg"));
}

// Whatever the names, a channel refuses a file another channel has open,
// and leaves it as it was: the test runs on the open files themselves.
TEST(OutputChannels, AChannelRefusesAFileAnotherChannelHasOpen) {
    RunDirectory d;
    const fs::path report = d.path() / "r.out";
    test::Write_File(report, "kept\n");
    fs::create_symlink(report, d.path() / "r.link");
    fs::create_hard_link(report, d.path() / "r.hard");
    test::Write_File(d.path() / "in.dat", "TOVAKP7\n");
    ASSERT_EQ(Open_Input_Channel((d.path() / "in.dat").string()), ReadOpen::Opened);
    ASSERT_TRUE(Open_Output_Channel(Report, report.string()));
    for (const char* other : {"r.link", "r.hard", "in.dat"}) {
        EXPECT_FALSE(Open_Output_Channel(Plot, (d.path() / other).string())) << other;
        EXPECT_FALSE(Channel_Is_Open(Plot)) << other;
    }
    EXPECT_TRUE(Open_Output_Channel(Plot, (d.path() / "p.out").string()));
    Write_Line(Plot, "plot line");
    Close_Channel(Plot);
    // The refused opens neither wrote nor cut (the report's own channel
    // empties it once its first bytes, here none, go out).
    EXPECT_EQ(test::Read_File(report), "kept\n");
    EXPECT_EQ(test::Read_File(d.path() / "in.dat"), "TOVAKP7\n");
    EXPECT_EQ(test::Read_File(d.path() / "p.out"), "plot line\n");
    Reset_Channels();
}

// What the run reads must be a regular file. A device never ends and a FIFO
// without a writer never opens: each is refused without reading from it.
TEST(RunFilesRead, DevicesAndFifosAreRefusedWithoutBlocking) {
    {
        SCOPED_TRACE("the reproducer: /dev/zero as the input data file");
        RunDirectory d;
        Copy_Repro(d, "input-is-a-device-never-returns");
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, "The input data file is not a regular file (a device or a FIFO): /dev/zero"))
            << r.stderr_text;
        EXPECT_FALSE(fs::exists(d.path() / "in.rpt"));
    }
    struct Case {
        const char* what;
        const char* file;  // made a FIFO, or a link to /dev/zero
        bool fifo;
        int status;
    };
    const Case cases[] = {
        {"the input data file a FIFO", "input.dat", true, 246},
        {"NAMES.DAT a FIFO", "NAMES.DAT", true, 202},
        {"NAMES.DAT a link to a device", "NAMES.DAT", false, 202},
        {"the names list a FIFO", "M_vs_EI_report_names.txt", true, 247},
        {"the names list a link to a device", "M_vs_EI_report_names.txt", false, 247},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory d;
        d.Write_Standard_Names();
        d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
        fs::remove(d.path() / c.file);
        if (c.fifo) ASSERT_EQ(::mkfifo((d.path() / c.file).c_str(), 0600), 0);
        else fs::create_symlink("/dev/zero", d.path() / c.file);
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, c.status);
        if (c.status == 246) {
            EXPECT_TRUE(Contains(r.stderr_text, "The input data file is not a regular file (a device or a FIFO): input.dat"));
        }
        if (c.status == 247) {
            EXPECT_TRUE(Contains(r.messages, "**** Runtime Error No. 47 ****"));
        }
    }
}

// A line far longer than any of the format is an input-data error naming
// the line, not a read that takes whatever memory the file holds.
TEST(RunFilesRead, AnInputLinePastTheBoundIsError80) {
    std::string input = test::Test_Data("elastic-subgrade-pile.dat");
    const std::size_t third = input.find('\n', input.find('\n') + 1) + 1;
    std::string long_line(kLongestTextLine + 1, ' ');
    long_line.push_back('\n');
    input.insert(third, long_line);
    const RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 180);
    const std::string problem = "Problem:  Line 3 of the input data file is longer than 1048576 characters.";
    EXPECT_TRUE(Contains(r.report, problem));
    EXPECT_TRUE(Contains(r.messages, "The analysis ended due to input error No. 80."));
    // A line at the bound is still read (and ignored where the format ignores it).
    input.erase(third, 2);
    EXPECT_NE(test::Run_Input(input).status, 180);
}

// The reproducers: NAMES.DAT names itself as the report, or a FIFO without
// a reader as the report. Each stops with error 46 before any output is
// opened: NAMES.DAT is as it was, nothing is created, and the call returns.
TEST(OutputFiles, ReproducersOfAControlFileAndAFifoAsTheReport) {
    struct Case {
        const char* folder;
        const char* fifo;  // made a FIFO in the copy first, or null
        const char* message;
    };
    const Case cases[] = {
        {"names-dat-line-names-names-dat", nullptr, "An output file names NAMES.DAT: NAMES.DAT"},
        {"fifo-report-never-returns", "f.rpt", "The output file is a FIFO, a socket or a device other than /dev/null and /dev/full: f.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        RunDirectory d;
        Copy_Repro(d, c.folder);
        if (c.fifo != nullptr) {
            ASSERT_EQ(::mkfifo((d.path() / c.fifo).c_str(), 0600), 0);
        }
        const std::set<std::string> before = Files_In(d.path());
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, c.message)) << r.stderr_text;
        EXPECT_EQ(test::Read_File(d.path() / "NAMES.DAT"), test::Read_File(Repro(c.folder) / "NAMES.DAT"));
        EXPECT_EQ(Files_In(d.path()), before);
    }
}

// The class: every spelling of NAMES.DAT and of the names list, in each of
// the three output lines; the names list also where it is not there yet (the
// output would create it, and the list of the next call would be a report).
// Nothing is opened: both control files stay as they were, and no file
// appears.

// A case's path, where a leading @ stands for the run directory's path.
std::string Expanded_Path(const RunDirectory& d, std::string path) {
    if (path[0] == '@') path.replace(0, 1, d.path().string());
    return path;
}

// NAMES.DAT of the four lines with line k + 1 (k from 0) replaced by path.
std::string Names_With_Line(const std::string (&lines)[4], int k, const std::string& path) {
    std::string names;
    for (int j = 0; j < 4; ++j) names += (j == k ? path : lines[j]) + "\n";
    return names;
}

TEST(OutputFiles, AnOutputNamingAControlFileByAnySpellingIsRefused) {
    const std::string names_dat = "An output file names NAMES.DAT: ";
    const std::string list = "An output file names M_vs_EI_report_names.txt: ";
    struct Case {
        const char* what;
        std::string path;  // '@' stands for the run directory
        bool list_exists;
        std::string message;
    };
    const Case cases[] = {
        {"NAMES.DAT", "NAMES.DAT", true, names_dat},
        {"NAMES.DAT by ./", "./NAMES.DAT", true, names_dat},
        {"NAMES.DAT through ..", "sub/../NAMES.DAT", true, names_dat},
        {"NAMES.DAT by its absolute path", "@/NAMES.DAT", true, names_dat},
        {"NAMES.DAT by a symbolic link", "names.link", true, names_dat},
        {"NAMES.DAT by a hard link", "names.hard", true, names_dat},
        {"the names list", "M_vs_EI_report_names.txt", true, list},
        {"the names list by ./", "./M_vs_EI_report_names.txt", true, list},
        {"the names list through ..", "sub/../M_vs_EI_report_names.txt", true, list},
        {"the names list by its absolute path", "@/M_vs_EI_report_names.txt", true, list},
        {"the names list by a symbolic link", "list.link", true, list},
        {"the names list by a hard link", "list.hard", true, list},
        {"the names list not there yet", "M_vs_EI_report_names.txt", false, list},
        {"the names list not there yet, through ..", "sub/../M_vs_EI_report_names.txt", false, list},
        {"the names list not there yet, by a symbolic link", "list.link", false, list},
    };
    const std::string lines[4] = {"input.dat", "report.out", "plot.out", "messages.out"};
    for (const Case& c : cases) {
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", line " + std::to_string(k + 1) + " of NAMES.DAT");
            RunDirectory d;
            const std::string path = Expanded_Path(d, c.path);
            const std::string names = Names_With_Line(lines, k, path);
            d.Write_Names(names);
            d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
            fs::create_directory(d.path() / "sub");
            fs::create_symlink("NAMES.DAT", d.path() / "names.link");
            fs::create_hard_link(d.path() / "NAMES.DAT", d.path() / "names.hard");
            fs::create_symlink("M_vs_EI_report_names.txt", d.path() / "list.link");
            if (c.list_exists) {
                d.Write_MEI_Names("a.mei\n");
                fs::create_hard_link(d.path() / "M_vs_EI_report_names.txt", d.path() / "list.hard");
            }
            const std::set<std::string> before = Files_In(d.path());
            const RunResult r = d.Run();
            EXPECT_EQ(r.status, 246);
            EXPECT_TRUE(Contains(r.stderr_text, "**** Runtime Error No. 46 ****"));
            EXPECT_TRUE(Contains(r.stderr_text, c.message + path)) << r.stderr_text;
            EXPECT_EQ(test::Read_File(d.path() / "NAMES.DAT"), names);
            if (c.list_exists) {
                EXPECT_EQ(test::Read_File(d.path() / "M_vs_EI_report_names.txt"), "a.mei\n");
            }
            EXPECT_EQ(Files_In(d.path()), before) << "nothing created, the names list included";
        }
    }
}

// An output that names the input data file, by any spelling and in each
// of the three output lines, would destroy it before it is read; one that
// reaches an earlier output through a hard link would write over it. Each
// stops before any output is opened: the input stays as it was and no file
// appears.
TEST(OutputFiles, AnOutputNamingTheInputOrAnotherOutputByAnySpellingIsRefused) {
    const std::string input_named = "An output file names the input data file: ";
    struct Case {
        const char* what;
        std::string path;  // '@' stands for the run directory
        int first_line;    // the first line of NAMES.DAT (2 to 4) that takes it
        std::string message;
    };
    const Case cases[] = {
        {"the input", "input.dat", 2, input_named},
        {"the input by ./", "./input.dat", 2, input_named},
        {"the input through ..", "sub/../input.dat", 2, input_named},
        {"the input by its absolute path", "@/input.dat", 2, input_named},
        {"the input by a symbolic link", "in.link", 2, input_named},
        {"the input by a hard link", "in.hard", 2, input_named},
        {"the report there from an earlier call, by a hard link", "rep.hard", 3,
         "Two output files name the same file: "},
    };
    const std::string lines[4] = {"input.dat", "report.out", "plot.out", "messages.out"};
    const std::string input = test::Test_Data("elastic-subgrade-pile.dat");
    for (const Case& c : cases) {
        for (int k = c.first_line - 1; k <= 3; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", line " + std::to_string(k + 1) + " of NAMES.DAT");
            RunDirectory d;
            const std::string path = Expanded_Path(d, c.path);
            const std::string names = Names_With_Line(lines, k, path);
            d.Write_Names(names);
            d.Write_MEI_Names("");
            d.Write_Input(input);
            test::Write_File(d.path() / "report.out", "earlier report\n");
            fs::create_directory(d.path() / "sub");
            fs::create_symlink("input.dat", d.path() / "in.link");
            fs::create_hard_link(d.path() / "input.dat", d.path() / "in.hard");
            fs::create_hard_link(d.path() / "report.out", d.path() / "rep.hard");
            const std::set<std::string> before = Files_In(d.path());
            const RunResult r = d.Run();
            EXPECT_EQ(r.status, 246);
            EXPECT_TRUE(Contains(r.stderr_text, c.message + path)) << r.stderr_text;
            EXPECT_EQ(test::Read_File(d.path() / "input.dat"), input);
            EXPECT_EQ(test::Read_File(d.path() / "report.out"), "earlier report\n");
            EXPECT_EQ(Files_In(d.path()), before);
        }
    }
}

// A FIFO as the report, the plot file, the run-message file (also through a
// link, also with a reader waiting on it) or as an entry of the names list
// is error 46 naming it, and the call returns: nothing is written into it,
// and where it is an output no output is opened. Its bytes would go to
// whoever reads it, not to a file the host can read back.
TEST(OutputFiles, AFifoAsAnyOutputIsRefusedWithoutWaiting) {
    const std::string output = "The output file is a FIFO, a socket or a device other than /dev/null and /dev/full: ";
    struct Case {
        const char* what;
        std::string names;
        std::string list;
        bool reader;  // a reader holds the FIFO open during the run
        std::string message;
        bool outputs_opened;
    };
    const Case cases[] = {
        {"the report", "input.dat\nf.fifo\nplot.out\nmessages.out\n", "", false, output + "f.fifo", false},
        {"the plot file, through a link", "input.dat\nreport.out\nf.link\nmessages.out\n", "", false,
         output + "f.link", false},
        {"the run-message file", "input.dat\nreport.out\nplot.out\nf.fifo\n", "", false, output + "f.fifo", false},
        {"the report, with a reader", "input.dat\nf.fifo\nplot.out\nmessages.out\n", "", true, output + "f.fifo",
         false},
        {"an entry of the names list", "input.dat\nreport.out\nplot.out\nmessages.out\n", "a.mei\nf.fifo\n", false,
         "Line 2 of M_vs_EI_report_names.txt names a FIFO, a socket or a device other than /dev/null and /dev/full: "
         "f.fifo", true},
        {"an entry of the names list, with a reader", "input.dat\nreport.out\nplot.out\nmessages.out\n",
         "./f.link\n", true, "Line 1 of M_vs_EI_report_names.txt names a FIFO, a socket or a device other than /dev/null and /dev/full: "
         "./f.link",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory d;
        d.Write_Names(c.names);
        d.Write_MEI_Names(c.list);
        d.Write_Input(test::Read_File(Repro("mei-name-is-the-input-file") / "in.dat"));
        const fs::path fifo = d.path() / "f.fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        fs::create_symlink("f.fifo", d.path() / "f.link");
        const int reader = c.reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        if (c.reader) {
            ASSERT_GE(reader, 0);
        }
        const std::set<std::string> before = Files_In(d.path());
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, c.message)) << r.stderr_text;
        if (c.reader) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing was written into the FIFO";
            ::close(reader);
        }
        EXPECT_FALSE(fs::exists(d.path() / "a.mei"));
        if (!c.outputs_opened) {
            EXPECT_EQ(Files_In(d.path()), before);
            continue;
        }
        EXPECT_TRUE(Contains(r.messages, c.message));
        EXPECT_TRUE(Contains(r.report, "The analysis ended due to runtime error No. 46."));
    }
}

// The channel itself refuses a FIFO without waiting, with a reader or
// without, whatever reached it: what opens a moment-versus-EI file after the
// names list was tested (a FIFO made since) is refused at the open.
TEST(OutputFiles, AChannelRefusesAFifoAtTheOpen) {
    RunDirectory d;
    const fs::path fifo = d.path() / "f.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(Is_Refused_Output(fifo.string()));
    EXPECT_FALSE(Is_Refused_Output((d.path() / "none").string()));
    EXPECT_FALSE(Is_Refused_Output("/dev/null"));
    EXPECT_FALSE(Open_Output_Channel(MEIReport, fifo.string())) << "no reader";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(Open_Output_Channel(MEIReport, fifo.string())) << "a reader";
    EXPECT_FALSE(Channel_Is_Open(MEIReport));
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    Reset_Channels();
}

// A terminal holds its writer once its buffer is full: a pseudo-terminal
// master that nobody reads takes a few kilobytes of the report and then the
// call waits for ever (the reproducer). A character device other than
// /dev/null and /dev/full is refused as any output or entry of the names
// list, by its device numbers whatever the name that reaches it, before
// anything is written to it; the null device is told apart the same way.
TEST(OutputFiles, ACharacterDeviceOtherThanNullOrFullIsRefused) {
    if (!fs::exists("/dev/ptmx")) GTEST_SKIP() << "no /dev/ptmx here";
    // On a build that let the device through, the runs below would never
    // return: this fails first.
    ASSERT_TRUE(Is_Refused_Output("/dev/ptmx")) << "a run would wait on /dev/ptmx for ever";
    const std::string output = "The output file is a FIFO, a socket or a device other than /dev/null and /dev/full: ";
    const std::string entry = "M_vs_EI_report_names.txt names a FIFO, a socket or a device other than /dev/null and "
                              "/dev/full: ";
    struct Case {
        const char* what;
        const char* folder;  // a reproducer, or null: the names below
        std::string names;
        std::string list;
        std::string message;  // empty: the run ends as with files
        bool outputs_opened;
    };
    const std::string standard = "input.dat\nreport.out\nplot.out\nmessages.out\n";
    const Case cases[] = {
        {"the reproducer: /dev/ptmx as the report", "pty-as-report-never-returns", "", "",
         output + "/dev/ptmx", false},
        {"/dev/ptmx as the plot file", nullptr, "input.dat\nreport.out\n/dev/ptmx\nmessages.out\n", "a.mei\n",
         output + "/dev/ptmx", false},
        {"the run-message file a link to /dev/ptmx", nullptr, "input.dat\nreport.out\nplot.out\npty.link\n",
         "a.mei\n", output + "pty.link", false},
        {"/dev/zero as the report", nullptr, "input.dat\n/dev/zero\nplot.out\nmessages.out\n", "a.mei\n",
         output + "/dev/zero", false},
        {"/dev/ptmx as an entry of the names list", nullptr, standard, "a.mei\n/dev/ptmx\n", "Line 2 of " + entry + "/dev/ptmx",
         true},
        {"the report a link to /dev/null", nullptr, "input.dat\nnull.link\nplot.out\nmessages.out\n", "a.mei\n", "",
         true},
    };
    const std::string input = test::Read_File(Repro("pty-as-report-never-returns") / "in.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory d;
        if (c.folder != nullptr) {
            Copy_Repro(d, c.folder);
        } else {
            d.Write_Names(c.names);
            d.Write_MEI_Names(c.list);
            d.Write_Input(input);
        }
        fs::create_symlink("/dev/ptmx", d.path() / "pty.link");
        fs::create_symlink("/dev/null", d.path() / "null.link");
        const std::set<std::string> before = Files_In(d.path());
        const RunResult r = d.Run();
        if (c.message.empty()) {
            EXPECT_EQ(r.status, 0) << r.stderr_text;
            EXPECT_TRUE(Contains(r.messages, "The analysis ended normally."));
            EXPECT_TRUE(fs::exists(d.path() / "a.mei"));
            continue;
        }
        EXPECT_EQ(r.status, 246);
        EXPECT_TRUE(Contains(r.stderr_text, "**** Runtime Error No. 46 ****"));
        EXPECT_TRUE(Contains(r.stderr_text, c.message)) << r.stderr_text;
        EXPECT_FALSE(fs::exists(d.path() / "a.mei"));
        if (!c.outputs_opened) {
            EXPECT_EQ(Files_In(d.path()), before) << "no output opened";
            continue;
        }
        EXPECT_TRUE(Contains(r.messages, c.message));
        EXPECT_TRUE(Contains(r.report, "The analysis ended due to runtime error No. 46."));
    }
}

// The channel itself tells a device by its numbers at the open: a
// pseudo-terminal is refused (the open does not wait), the null and full
// devices are opened, by their names or through a link.
TEST(OutputFiles, AChannelRefusesATerminalAtTheOpen) {
    for (const char* device : {"/dev/ptmx", "/dev/null", "/dev/full"})
        if (!fs::exists(device)) GTEST_SKIP() << "no " << device << " here";
    RunDirectory d;
    fs::create_symlink("/dev/full", d.path() / "full.link");
    EXPECT_FALSE(Open_Output_Channel(MEIReport, "/dev/ptmx"));
    EXPECT_FALSE(Channel_Is_Open(MEIReport));
    for (const std::string& kept : {std::string("/dev/null"), (d.path() / "full.link").string()}) {
        EXPECT_FALSE(Is_Refused_Output(kept)) << kept;
        EXPECT_TRUE(Open_Output_Channel(MEIReport, kept)) << kept;
        Close_Channel(MEIReport);
    }
    Reset_Channels();
}

// /dev/null takes an output as before: a run with one of its outputs, or an
// entry of the names list, on /dev/null ends as the run with files does; two
// outputs on it are still one file named twice.
TEST(OutputFiles, DevNullStillTakesAnOutput) {
    if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null here";
    const std::string input = test::Read_File(Repro("mei-name-is-the-input-file") / "in.dat");
    RunDirectory reference;
    reference.Write_Standard_Names();
    reference.Write_MEI_Names("a.mei\n");
    reference.Write_Input(input);
    const RunResult files = reference.Run();
    ASSERT_EQ(files.status, 0) << files.stderr_text;
    struct Case {
        const char* what;
        std::string names;
        std::string list;
        int status;  // -1: the status of the run with files
        std::string stderr_text;
    };
    const Case cases[] = {
        {"the report", "input.dat\n/dev/null\nplot.out\nmessages.out\n", "a.mei\n", -1, ""},
        {"the plot file", "input.dat\nreport.out\n/dev/null\nmessages.out\n", "a.mei\n", -1, ""},
        {"the run-message file", "input.dat\nreport.out\nplot.out\n/dev/null\n", "a.mei\n", -1, ""},
        {"an entry of the names list", "input.dat\nreport.out\nplot.out\nmessages.out\n", "/dev/null\n", -1, ""},
        {"two outputs", "input.dat\nreport.out\n/dev/null\n/dev/null\n", "", 246,
         "Two output files name the same file: /dev/null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunDirectory d;
        d.Write_Names(c.names);
        d.Write_MEI_Names(c.list);
        d.Write_Input(input);
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, c.status < 0 ? files.status : c.status);
        if (c.status < 0) {
            EXPECT_EQ(r.stderr_text, "");
            // The files not on /dev/null are written as with files.
            EXPECT_TRUE(r.plot.empty() || r.plot == files.plot);
            EXPECT_TRUE(r.messages.empty() || Contains(r.messages, "The analysis ended normally."));
            EXPECT_TRUE(r.report.empty() || Contains(r.report, "The analysis ended normally."));
        } else {
            EXPECT_TRUE(Contains(r.stderr_text, c.stderr_text)) << r.stderr_text;
        }
    }
}

// A NUL byte in a path of NAMES.DAT is the corrupted name of that line, as
// the file system would cut the path there.
TEST(NamesFile, ANulByteInAPathIsACorruptedName) {
    {
        SCOPED_TRACE("the reproducer: line 2");
        RunDirectory d;
        Copy_Repro(d, "nul-byte-in-names-dat-path");
        const std::set<std::string> before = Files_In(d.path());
        const RunResult r = d.Run();
        EXPECT_EQ(r.status, 204);
        EXPECT_EQ(r.stderr_text, "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n");
        EXPECT_EQ(Files_In(d.path()), before);
    }
    const std::string lines[4] = {"input.dat", "report.out", "plot.out", "messages.out"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        RunDirectory d;
        std::string names;
        for (int j = 0; j < 4; ++j) names += (j == k ? lines[j] + std::string(1, '\0') + "x" : lines[j]) + "\n";
        d.Write_Names(names);
        d.Write_MEI_Names("");
        d.Write_Input(test::Test_Data("elastic-subgrade-pile.dat"));
        EXPECT_EQ(d.Run().status, 203 + k);
        EXPECT_FALSE(fs::exists(d.path() / "report.out"));
    }
}

}  // namespace
}  // namespace tovak
