// The end-to-end run fixture (run_fixture.h): a temporary working directory
// with the host's NAMES.DAT and names list, one LGO call in it, and the
// files the run wrote read back as lines.
#include "support/run_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <tovak/lgo.h>

namespace tovak::test {

namespace fs = std::filesystem;

// A newline closes a line and is dropped, so "a\n\nb\n" gives "a", "" and "b", with no empty line
// after the last newline. Empty text gives no lines, and a carriage return stays in its line.
std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    // Keeps a last line that has no newline after it.
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

std::vector<std::string> RunResult::report_lines() const { return Split_Lines(report); }
std::vector<std::string> RunResult::message_lines() const { return Split_Lines(messages); }
std::vector<std::string> RunResult::plot_lines() const { return Split_Lines(plot); }

// Binary mode hands back the bytes as they stand in the file. A file that cannot be opened reads
// as "", the same as an empty one.
std::string Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write_File(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string Repro_File(const std::string& name, const std::string& file) {
    const std::string text = Test_Data("repro/" + name + "/" + file);
    // Test_Data gives "" for a missing file too, so this one check covers both cases.
    EXPECT_FALSE(text.empty()) << name << "/" << file;
    return text;
}

// These are non-fatal expectations, so one call reports a difference in each of the files. The
// captured standard error text is not compared.
void Expect_Same_Files(const RunResult& fresh, const RunResult& later, const std::string& what) {
    EXPECT_EQ(later.status, fresh.status) << what;
    EXPECT_EQ(First_Difference(fresh.report, later.report), "") << what << ": report";
    EXPECT_EQ(First_Difference(fresh.plot, later.plot), "") << what << ": plot";
    EXPECT_EQ(First_Difference(fresh.messages, later.messages), "") << what << ": run messages";
}

std::string Test_Data(const std::string& name) { return Read_File(fs::path(TOVAK_TEST_DATA_DIR) / name); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The expectation above does not stop the test, and replace at npos would throw, so the text
    // goes back unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string Replaced_All(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty string
    // is found at every position.
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

RunDirectory::RunDirectory() {
    std::string templ = (fs::temp_directory_path() / "tovak-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs the string's own writable
    // buffer.
    char* made = mkdtemp(templ.data());
    dir_ = made ? fs::path(made) : fs::temp_directory_path();
    previous_ = fs::current_path();
}

RunDirectory::~RunDirectory() {
    // The error code overloads keep a failed clean-up from throwing out of the destructor. The
    // working directory is left before it is removed.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

void RunDirectory::Write_Standard_Names() {
    // Run reads back these same three output names, so a test that writes other names finds those
    // fields empty.
    Write_Names("input.dat\nreport.out\nplot.out\nmessages.out\n");
    Write_MEI_Names("");
}
void RunDirectory::Write_Names(const std::string& text) { Write_File(dir_ / "NAMES.DAT", text); }
void RunDirectory::Write_MEI_Names(const std::string& text) { Write_File(dir_ / "M_vs_EI_report_names.txt", text); }
void RunDirectory::Write_Input(const std::string& text) { Write_File(dir_ / "input.dat", text); }

RunResult RunDirectory::Run(int interface_number) {
    fs::current_path(dir_);
    RunResult r;
    // The engine writes a few messages to the standard error stream; catch them.
    const fs::path err = dir_ / ".stderr-capture";
    // Text still buffered from before the call must go to the real stream, not into the capture.
    std::fflush(stderr);
    // Redirecting descriptor 2 itself catches output whichever way it is written; the duplicate
    // keeps the real stream for the way back.
    int saved = dup(2);
    int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    r.status = LGO(interface_number);
    // Flushed while descriptor 2 still points at the capture file, or the run's last messages
    // would miss it.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    r.stderr_text = Read_File(err);
    fs::remove(err);
    // Names the standard fixture uses; other tests read their own files.
    if (fs::exists(dir_ / "report.out")) r.report = Read_File(dir_ / "report.out");
    // A file the run did not write leaves its field "".
    if (fs::exists(dir_ / "plot.out")) r.plot = Read_File(dir_ / "plot.out");
    if (fs::exists(dir_ / "messages.out")) r.messages = Read_File(dir_ / "messages.out");
    fs::current_path(previous_);
    return r;
}

RunResult Run_Input(const std::string& input) {
    RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input(input);
    return d.Run();
}

RunResult Run_Input_With_MEI_Files(const std::string& input, int files, std::vector<std::string>& mei) {
    RunDirectory d;
    d.Write_Standard_Names();
    std::string names;
    // With `files` 2 the list reads "mei-1.out\nmei-2.out\n"; with 0 it is empty, as in the
    // standard set-up.
    for (int k = 1; k <= files; ++k) names += "mei-" + std::to_string(k) + ".out\n";
    d.Write_MEI_Names(names);
    d.Write_Input(input);
    const RunResult r = d.Run();
    mei.clear();
    for (int k = 1; k <= files; ++k) {
        const fs::path file = d.path() / ("mei-" + std::to_string(k) + ".out");
        // Unwritten files leave no gap: if only mei-2.out exists, its text is mei[0].
        if (fs::exists(file)) mei.push_back(Read_File(file));
    }
    return r;
}

}  // namespace tovak::test
