// The run's channels: the fresh start that closes them all.
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/report/channels.h"
#include "support/file_size_limit.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The lines the file-size limit tests write: 99 characters and their end.
constexpr std::size_t kLineOfN = 99;

// A line left open, on a file or on the standard error stream, must not reach
// the next run: the reset drops it instead of ending it.
TEST(Channels, ResetClosesEveryFileAndDropsOpenLines) {
    test::RunDirectory d;
    const std::string report = (d.path() / "report.out").string();
    const std::string plot = (d.path() / "plot.out").string();
    ASSERT_TRUE(Open_Output_Channel(Report, report));
    ASSERT_TRUE(Open_Output_Channel(Plot, plot));
    Write_Line(Report, "a whole line");
    Open_Line_Buffer(Report) = "half a line";
    Mark_Line_Open(Report);
    Open_Line_Buffer(StdErr) = "half a message";
    Mark_Line_Open(StdErr);

    Reset_Channels();

    for (Channel ch : {Report, Plot, Message, InputFile}) {
        EXPECT_FALSE(Channel_Is_Open(ch)) << ch;
        EXPECT_FALSE(Line_Is_Open(ch)) << ch;
        EXPECT_EQ(Open_Line_Buffer(ch), "") << ch;
    }
    EXPECT_FALSE(Line_Is_Open(StdErr));
    EXPECT_EQ(Open_Line_Buffer(StdErr), "");
    EXPECT_FALSE(Restart_Report());
    EXPECT_EQ(test::Read_File(report), "a whole line\n");
    EXPECT_EQ(test::Read_File(plot), "");
}

// An empty line, given as a default view with no address among the others,
// is a line end and nothing more, on a line begun and on a fresh one (the
// sanitizers hold the copy of its no bytes to a real address).
TEST(Channels, AnEmptyViewWritesAnEmptyLine) {
    test::RunDirectory d;
    const std::string report = (d.path() / "report.out").string();
    ASSERT_TRUE(Open_Output_Channel(Report, report));
    const std::string empty;
    for (const std::string_view text : {std::string_view(), std::string_view(empty), std::string_view("")})
        Write_Line(Report, text);
    Open_Line_Buffer(Report) = "begun";
    Mark_Line_Open(Report);
    Write_Line(Report, std::string_view());
    Write_Line(Report, "last");
    Reset_Channels();
    EXPECT_EQ(test::Read_File(report), "\n\n\nbegun\nlast\n");
}

// A file that is there from an earlier run is not emptied at the open but
// when its first bytes go out; whatever the lengths, a closed channel must
// leave exactly the bytes written since the open, never a tail of the old
// contents. Longer than the channel's buffer means bytes reach the file
// before the close.
TEST(Channels, AnExistingFileEndsWithExactlyTheNewBytes) {
    const std::string longer_than_buffer(100'000, 'o');
    // Lines whose ends fall on, just before and just after the end of the
    // channel's buffer of 64 KiB, and a run of lines that meet it exactly.
    std::string at_the_buffer_end;
    for (const auto& [length, c] : {std::pair{65'535, 'a'}, {65'536, 'b'}, {65'537, 'c'}})
        at_the_buffer_end.append(static_cast<std::size_t>(length), c).push_back('\n');
    at_the_buffer_end += "twelve bytes\n";  // the next line begins 16 bytes past a buffer's end
    for (int k = 0; k < 12'000; ++k) at_the_buffer_end += "fifteen bytes..\n";
    struct Case {
        const char* name;
        bool exists;
        std::string before;
        std::string lines;  // written line by line, each ended by the channel
    };
    const Case cases[] = {
        {"new file", false, "", "first\nsecond\n"},
        {"longer before", true, longer_than_buffer + "\n", "short\n"},
        {"shorter before", true, "x\n", "a longer second run\n"},
        {"as long before", true, "0123456789ab\n", "a second run\n"},
        {"nothing written", true, "old\n", ""},
        {"new bytes beyond the buffer", true, "old\n", longer_than_buffer + "\n" + "end\n"},
        {"line ends at the buffer's end", true, "old\n", at_the_buffer_end},
    };
    for (const Case& c : cases) {
        test::RunDirectory d;
        const auto path = d.path() / "report.out";
        if (c.exists) test::Write_File(path, c.before);
        ASSERT_TRUE(Open_Output_Channel(Report, path.string())) << c.name;
        std::string text = c.lines;
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n')) {
            Write_Line(Report, text.substr(0, at));
            text.erase(0, at + 1);
        }
        EXPECT_TRUE(Close_Channel(Report)) << c.name;
        EXPECT_EQ(test::Read_File(path), c.lines) << c.name;
    }
}

// Writes `text` (lines of kLineOfN characters, each with its end) through
// the report channel to `path` and closes it: whether it closed clean.
bool Write_Report(const std::string& path, const std::string& text) {
    if (!Open_Output_Channel(Report, path)) return false;
    for (std::size_t at = 0; at < text.size(); at += kLineOfN + 1) Write_Line(Report, text.substr(at, kLineOfN));
    return Close_Channel(Report);
}

// Write_Report under a file-size limit of `limit` bytes with SIGXFSZ
// ignored, in this process: whether it closed clean.
bool Write_Under_Limit_Ignoring_Signal(const std::string& path, const std::string& text, rlim_t limit) {
    return test::Under_File_Size_Limit_Ignoring_Signal(limit, [&] { return Write_Report(path, text); });
}

// The same in a child process with SIGXFSZ at its default, which ends the
// child at the first write past the limit: returns the child's wait status.
int Write_Under_Limit_Until_Killed(const std::string& path, const std::string& text, rlim_t limit) {
    return test::Wait_Status_Under_File_Size_Limit(limit, [&] { return Write_Report(path, text) ? 0 : 1; });
}

// A write may stop anywhere: at a file-size limit (a quota) it fails short
// where SIGXFSZ is ignored and ends the process where it is not. Either way
// the file holds only the beginning of the new bytes (or of the old ones),
// never new bytes and then old ones, whether the old file was longer,
// shorter or as long as the new contents, and whether the limit falls in
// the first buffer's write or in a later one; where the signal is ignored
// the channel reports it.
TEST(Channels, AWriteShortOfTheOldBytesLeavesOnlyNewOnes) {
    struct Case {
        std::size_t old_length, new_length, limit;
    };
    const Case cases[] = {
        {6000, 8000, 4000},          // shorter, beyond the limit
        {2000, 8000, 4000},          // shorter, within the limit
        {12000, 8000, 4000},         // longer
        {8000, 8000, 4000},          // as long
        {150'000, 100'000, 70'000},  // longer, the limit in the second buffer's write
        {80'000, 100'000, 70'000},   // shorter
        {100'000, 100'000, 70'000},  // as long
        {100'000, 100'000, 30'000},  // as long, the limit in the first buffer's write
        {6000, 8000, 0},             // no byte written at all
    };
    for (const Case& c : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "old " << c.old_length << ", new " << c.new_length << ", limit "
                                            << c.limit << (killed ? ", SIGXFSZ at its default" : ", SIGXFSZ ignored"));
            test::RunDirectory d;
            const std::string path = (d.path() / "report.out").string();
            test::Write_File(path, std::string(c.old_length, 'o'));
            std::string text;
            while (text.size() < c.new_length) text.append(kLineOfN, 'n').push_back('\n');
            text.resize(c.new_length);
            ASSERT_EQ(text.back(), '\n');
            if (killed) {
                const int status = Write_Under_Limit_Until_Killed(path, text, c.limit);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
            } else {
                EXPECT_FALSE(Write_Under_Limit_Ignoring_Signal(path, text, c.limit));
            }
            // Where not one byte went out, the process ended leaves the old
            // file's first byte, which the first write was to replace.
            const std::string kept = c.limit == 0 && killed ? "o" : text.substr(0, c.limit);
            EXPECT_EQ(test::Read_File(path), kept);
        }
    }
}

// The report begun anew after its first bytes reached the file holds only
// what follows the restart, whether the file was there before the open or
// was created by it; a channel on a device writes and closes cleanly.
TEST(Channels, RestartedReportAndDeviceFiles) {
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "a file there before" : "a file the open created");
        test::RunDirectory d;
        const auto path = d.path() / "report.out";
        if (existed) test::Write_File(path, std::string(200'000, 'p'));
        ASSERT_TRUE(Open_Output_Channel(Report, path.string()));
        Write_Line(Report, std::string(70'000, 'q'));  // beyond the buffer: reaches the file
        ASSERT_TRUE(Flush_Channel(Report));
        ASSERT_TRUE(Restart_Report());
        Write_Line(Report, "after the restart");
        EXPECT_TRUE(Close_Channel(Report));
        EXPECT_EQ(test::Read_File(path), "after the restart\n");
    }

    ASSERT_TRUE(Open_Output_Channel(Plot, "/dev/null"));
    Write_Line(Plot, "gone");
    ASSERT_TRUE(Flush_Channel(Plot));
    EXPECT_TRUE(Close_Channel(Plot));
}

// A line ends at LF, at CR LF and at a lone CR (a file saved with CR-only
// line ends), so one text gives the same lines whichever an editor wrote;
// the bound counts the characters of the line, not its line end.
TEST(Channels, ATextLineEndsAtLfCrLfOrALoneCr) {
    const std::string at_bound(kLongestTextLine, 'b');
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;  // in order; "<too long>" for a line past the bound
    };
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"mixed, and empty lines of each", "a\r\r\nb\n\rc\r\n\n", {"a", "", "b", "", "c", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"a last line without a line end", "a\rb", {"a", "b"}},
        {"a lone CR at the end of the file", "\r", {""}},
        {"a line at the bound, ended by CR LF", at_bound + "\r\nz\r", {at_bound, "z"}},
        {"a line at the bound, ended by CR", at_bound + "\rz", {at_bound, "z"}},
        {"a line past the bound", at_bound + "x\r", {"<too long>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RunDirectory d;
        test::Write_File(d.path() / "text", c.text);
        std::FILE* file = std::fopen((d.path() / "text").c_str(), "r");
        ASSERT_NE(file, nullptr);
        std::vector<std::string> lines;
        std::string line;
        for (LineRead read = Read_Text_Line(file, line); read != LineRead::End; read = Read_Text_Line(file, line)) {
            lines.push_back(read == LineRead::TooLong ? "<too long>" : line);
            if (read == LineRead::TooLong) break;
        }
        std::fclose(file);
        EXPECT_EQ(lines, c.lines);
    }
}

// A UTF-8 byte-order mark before the first line is skipped; any other start
// of a file, a shorter one or a part of a mark included, is read from its
// first byte.
TEST(Channels, AByteOrderMarkIsSkippedAndNothingElse) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string text;
        std::string first_line;
    };
    const Case cases[] = {
        {mark + "in.dat\n", "in.dat"}, {"in.dat\n", "in.dat"},  {mark + mark + "x\n", mark + "x"},
        {"\xEF\xBBx\n", "\xEF\xBBx"}, {"ab", "ab"},           {mark, ""},
        {"\xEF", "\xEF"},             {"\xEF\xBB", "\xEF\xBB"}, {"", ""},
        {"\xEFx\n", "\xEFx"},
    };
    for (const Case& c : cases) {
        test::RunDirectory d;
        test::Write_File(d.path() / "text", c.text);
        std::FILE* file = std::fopen((d.path() / "text").c_str(), "r");
        ASSERT_NE(file, nullptr);
        Skip_Byte_Order_Mark(file);
        std::string line;
        Read_Text_Line(file, line);
        std::fclose(file);
        EXPECT_EQ(line, c.first_line) << c.text;
    }
}

}  // namespace
}  // namespace tovak
