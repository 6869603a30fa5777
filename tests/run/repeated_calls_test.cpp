// A host may call LGO many times in one process: every call of the same
// input gives the same files, memory does not grow, and a run writes no file
// but its own run files.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/date_time.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunDirectory;
using test::RunResult;
namespace fs = std::filesystem;

// The run-message file without its line of elapsed time, which differs.
std::string Without_Runtime(const std::string& messages) {
    std::string kept;
    for (const std::string& line : test::Split_Lines(messages))
        if (line.rfind("Runtime = ", 0) != 0) kept += line + "\n";
    return kept;
}

// Resident memory of the process, in pages; 0 where it cannot be read.
long Resident_Pages() {
    long size = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;  // the sanitizer holds freed memory back on purpose
#else
constexpr bool kMeasuresMemory = true;
#endif

TEST(RepeatedCalls, AThousandCallsGiveTheSameFilesWithoutGrowingMemory) {
    struct Case {
        const char* input;
        int status;
    };
    const Case cases[] = {{"elastic-subgrade-pile.dat", 0}, {"head-condition-type-7.dat", 180}};
    Set_Fixed_Date_Time({2026, 3, 4, 5, 6, 7});
    for (const Case& c : cases) {
        RunDirectory d;
        d.Write_Standard_Names();
        d.Write_Input(test::Test_Data(c.input));
        const RunResult first = d.Run();
        ASSERT_EQ(first.status, c.status) << c.input;
        const std::string first_messages = Without_Runtime(first.messages);
        long resident_after_warm_up = 0;
        for (int call = 2; call <= 1000; ++call) {
            const RunResult r = d.Run();
            // Stop at the first difference: a thousand identical failures say nothing more.
            ASSERT_EQ(r.status, first.status) << c.input << ", call " << call;
            ASSERT_EQ(r.report, first.report) << c.input << ", call " << call;
            ASSERT_EQ(r.plot, first.plot) << c.input << ", call " << call;
            ASSERT_EQ(Without_Runtime(r.messages), first_messages) << c.input << ", call " << call;
            ASSERT_EQ(r.stderr_text, first.stderr_text) << c.input << ", call " << call;
            if (call == 50) resident_after_warm_up = Resident_Pages();
        }
        if (kMeasuresMemory && resident_after_warm_up > 0) {
            // 256 pages (1 MiB at 4 KiB) over 950 calls is far below one leaked
            // report or table per call.
            EXPECT_LT(Resident_Pages() - resident_after_warm_up, 256) << c.input;
        }
    }
    Clear_Fixed_Date_Time();
}

// Every file under a directory with its size and contents.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).string();
        files[name] = e.is_regular_file() ? test::Read_File(e.path()) : std::string("<directory>");
    }
    return files;
}

TEST(RepeatedCalls, ARunWritesItsRunFilesAndNothingElse) {
    RunDirectory d;
    fs::create_directories(d.path() / "in");
    fs::create_directories(d.path() / "out");
    d.Write_Names("in/pile.dat\nout/pile.report\nout/pile.plot\nout/pile.messages\n");
    d.Write_MEI_Names("out/mei-1.txt\nout/mei-2.txt\n");
    test::Write_File(d.path() / "in" / "pile.dat", test::Test_Data("soil-movement-pile.dat"));
    test::Write_File(d.path() / "out" / "notes.txt", "kept\n");
    const std::map<std::string, std::string> before = Snapshot(d.path());
    const RunResult r = d.Run();
    ASSERT_EQ(r.status, 0);
    std::map<std::string, std::string> after = Snapshot(d.path());
    for (const char* made : {"out/pile.report", "out/pile.plot", "out/pile.messages", "out/mei-1.txt", "out/mei-2.txt"})
        after.erase(made);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace tovak
