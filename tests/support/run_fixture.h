/*
** End-to-end run fixture: a temporary working directory with NAMES.DAT,
** M_vs_EI_report_names.txt and an input text; LGO is called there and the
** texts of the run's files (and of the standard error stream) come back.
*/
#ifndef TOVAK_TESTS_SUPPORT_RUN_FIXTURE_H
#define TOVAK_TESTS_SUPPORT_RUN_FIXTURE_H

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_compare.h"

namespace tovak::test {

struct RunResult {
    int status = 0;
    std::string report, plot, messages, stderr_text;
    std::vector<std::string> report_lines() const;
    std::vector<std::string> message_lines() const;
    std::vector<std::string> plot_lines() const;
};

std::vector<std::string> Split_Lines(const std::string& text);
// Whether `part` stands anywhere in `text`.
inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
std::string Read_File(const std::filesystem::path& p);
void Write_File(const std::filesystem::path& p, const std::string& text);
// A later call wrote what a fresh run wrote: the status, the report, the plot
// file and the run-message file, clock lines aside.
void Expect_Same_Files(const RunResult& fresh, const RunResult& later, const std::string& what);
// Text of a file of a reproducer's fixture, tests/data/repro/NAME/FILE; the
// test fails where it is missing or empty.
std::string Repro_File(const std::string& name, const std::string& file);
// Text of a fixture file under tests/data.
std::string Test_Data(const std::string& name);
// `text` with the first `from` replaced by `to`; the test fails where `text`
// does not hold `from`.
std::string Replaced(std::string text, const std::string& from, const std::string& to);
// `text` with every `from` replaced by `to`; the test fails where `text`
// does not hold `from`.
std::string Replaced_All(std::string text, const std::string& from, const std::string& to);

class RunDirectory {
public:
    RunDirectory();
    ~RunDirectory();
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // NAMES.DAT with the usual four names (input.dat, report.out, plot.out, messages.out).
    void Write_Standard_Names();
    void Write_Names(const std::string& text);
    void Write_MEI_Names(const std::string& text);
    void Write_Input(const std::string& text);
    // Calls LGO in the directory and collects the run's files.
    RunResult Run(int interface_number = 7005);

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// A whole run of the given input text with the standard names.
RunResult Run_Input(const std::string& input);
// The same with the moment-versus-EI names mei-1.out .. mei-`files`.out;
// `mei` receives the texts of those the run wrote, in the list's order.
RunResult Run_Input_With_MEI_Files(const std::string& input, int files, std::vector<std::string>& mei);

}  // namespace tovak::test

#endif
