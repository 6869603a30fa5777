/*
** libFuzzer target over a whole run: the fuzzed bytes become the input data
** file of a prepared working directory and LGO(7005) runs on them, from the
** engine's state at load each time so that every finding reproduces from its
** input alone.
**
** The working directory is made once per process (under TOVAK_FUZZ_DIR, or
** the system's temporary directory): NAMES.DAT with the four run files, and a
** names list of one moment-versus-EI report file per possible section. Every
** file a run may write is removed before it, so that no file of an earlier
** execution is read as this one's.
**
** Findings (each aborts, libFuzzer keeps the input):
** - a status that is not documented;
** - a run ending with status 0 or a warning that left a number the writer
**   could not print as a number ("NaN", "Infinity", "Inf", "  Not-a-Number"
**   or a cut form of it) in the report, the plot file, the run-message file
**   or any moment-versus-EI file. A run ending with an error may hold such a
**   field: the error tells the host not to rely on the files.
**
** Two-call mode (TOVAK_FUZZ_TWO_CALL=1): after the fuzzed file, the same
** process makes a second call, chosen by the fuzzed bytes: a fixed file (one
** of a few), the fuzzed file again, or the fuzzed file cut after its middle
** line, and compares every file it writes, and its status, with a fresh
** engine's run of that same input (date and run time lines aside): computed
** once at start for a fixed file, the first call itself for the fuzzed file,
** a run from the state at load before the first call for the cut file. A
** difference is a finding: the earlier call leaked into the later one.
** TOVAK_FUZZ_FIXED may name the fixed files instead, separated by ':'.
*/
#include <tovak/lgo.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "run/harness_reset.h"
#include "support/run_compare.h"

#ifndef TOVAK_FUZZ_SOURCE_DIR
#define TOVAK_FUZZ_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

// One moment-versus-EI file per section the input can hold.
constexpr int kMEIFiles = 20;

std::vector<std::string> Output_Files() {
    std::vector<std::string> files = {"report.out", "plot.out", "messages.out"};
    for (int k = 1; k <= kMEIFiles; ++k) files.push_back("mei-" + std::to_string(k) + ".out");
    return files;
}

const std::vector<std::string>& Outputs() {
    static const std::vector<std::string> files = Output_Files();
    return files;
}

std::string Read_Text(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

void Write_Text(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Clear_Outputs() {
    for (const std::string& f : Outputs()) std::remove(f.c_str());
}

// The first text the writer puts for a field that is not finite: "NaN",
// "Infinity" or "Inf" (signed or not, by the field's width), or
// "  Not-a-Number" cut to its field ("  Not-a-" in the narrowest). "Inf"
// followed by another letter is a word ("Information", "Infinite").
std::size_t Find_Non_Finite(std::string_view text) {
    std::size_t first = std::string_view::npos;
    auto keep = [&first](std::size_t p) {
        if (p < first) first = p;
    };
    if (std::size_t p = text.find("NaN"); p != std::string_view::npos) keep(p);
    if (std::size_t p = text.find("Not-a-"); p != std::string_view::npos) keep(p);
    for (std::size_t p = text.find("Inf"); p != std::string_view::npos; p = text.find("Inf", p + 1)) {
        const std::string_view rest = text.substr(p + 3);
        const bool letter_follows = !rest.empty() && ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z'));
        if (!letter_follows || rest.substr(0, 5) == "inity") {
            keep(p);
            break;
        }
    }
    return first;
}

// Only the documented statuses may come back.
void Check_Status(int status, const char* which) {
    const bool documented = status == 0 || status == 99 || status == 999 || (status >= 100 && status <= 299) ||
                            status < 0;  // a warning identifier, negated, or -300
    if (!documented) {
        std::fprintf(stderr, "tovak fuzz: undocumented status %d (%s)\n", status, which);
        std::abort();
    }
}

// A run ending with 0 or a warning never leaves a value that is not finite
// in a file it wrote. The report echoes input texts (title lines, names), so
// the test holds for inputs that do not hold the words themselves.
void Check_Finite_Files(int status, std::string_view input, const char* which) {
    if (status > 0) return;
    if (Find_Non_Finite(input) != std::string_view::npos) return;
    for (const std::string& file : Outputs()) {
        const std::string text = Read_Text(file);
        const std::size_t p = Find_Non_Finite(text);
        if (p != std::string::npos) {
            std::fprintf(stderr, "tovak fuzz: a non-finite number in %s (%s, status %d): %s\n", file.c_str(), which,
                         status, tovak::test::Line_Holding(text, p).c_str());
            std::abort();
        }
    }
}

int Run_Input(std::string_view input) {
    Clear_Outputs();
    Write_Text("input.dat", input);
    return LGO(7005);
}

// ---- two-call mode --------------------------------------------------------

struct FileResult {
    bool exists = false;
    std::string text;
};

struct FixedRun {
    std::string path;
    std::string input;
    int status = 0;
    std::vector<FileResult> files;  // by Outputs()
};

std::vector<FixedRun> g_fixed;

std::vector<FileResult> Collect_Outputs() {
    std::vector<FileResult> files;
    for (const std::string& f : Outputs()) {
        FileResult r;
        std::error_code ec;
        r.exists = fs::exists(f, ec);
        if (r.exists) r.text = tovak::test::Without_Clock(Read_Text(f));
        files.push_back(std::move(r));
    }
    return files;
}

std::vector<std::string> Fixed_Paths() {
    std::vector<std::string> paths;
    if (const char* list = std::getenv("TOVAK_FUZZ_FIXED"); list != nullptr && *list != '\0') {
        std::string s(list);
        std::size_t p = 0;
        while (p <= s.size()) {
            std::size_t e = s.find(':', p);
            if (e == std::string::npos) e = s.size();
            if (e > p) paths.push_back(s.substr(p, e - p));
            p = e + 1;
        }
        return paths;
    }
    const std::string root = TOVAK_FUZZ_SOURCE_DIR;
    return {root + "/fuzz/fixed/drilled-shaft-complete.dat", root + "/fuzz/fixed/free-head-pile-complete.dat",
            root + "/fuzz/fixed/pipe-si-zero-load.dat"};
}

// Each fixed file's result from a fresh engine, the reference of every
// second call.
void Prepare_Fixed_Runs() {
    for (const std::string& path : Fixed_Paths()) {
        FixedRun run;
        run.path = fs::absolute(path).string();
        std::error_code ec;
        if (!fs::is_regular_file(run.path, ec)) {
            std::fprintf(stderr, "tovak fuzz: no fixed file %s\n", run.path.c_str());
            std::abort();
        }
        run.input = Read_Text(run.path);
        g_fixed.push_back(std::move(run));
    }
    for (FixedRun& run : g_fixed) {
        tovak::Reset_Engine_State();
        run.status = Run_Input(run.input);
        run.files = Collect_Outputs();
        if (run.status > 0) {
            std::fprintf(stderr, "tovak fuzz: the fixed file %s ends with status %d\n", run.path.c_str(), run.status);
            std::abort();
        }
    }
    std::fprintf(stderr, "tovak fuzz: two-call mode, %zu fixed files\n", g_fixed.size());
}

void Report_Difference(const std::string& what, const std::string& file, const FileResult& fresh,
                       const FileResult& now) {
    std::fprintf(stderr, "tovak fuzz: two-call difference in %s after the fuzzed file (%s)\n", file.c_str(),
                 what.c_str());
    if (fresh.exists != now.exists) {
        std::fprintf(stderr, "  the file is %s in the fresh run and %s in the second call\n",
                     fresh.exists ? "written" : "not written", now.exists ? "written" : "not written");
        return;
    }
    std::fprintf(stderr, "  %s\n", tovak::test::First_Difference(fresh.text, now.text).c_str());
}

// What a call wrote: its status and its files.
struct CallResult {
    int status = 0;
    std::vector<FileResult> files;
};

CallResult Call(std::string_view input) {
    CallResult r;
    r.status = Run_Input(input);
    r.files = Collect_Outputs();
    return r;
}

// The second call of `input` wrote what its fresh run wrote.
void Check_Second_Call(const std::string& what, const CallResult& fresh, std::string_view input) {
    const CallResult now = Call(input);
    if (now.status != fresh.status) {
        std::fprintf(stderr, "tovak fuzz: two-call status %d, fresh %d (%s)\n", now.status, fresh.status,
                     what.c_str());
        std::abort();
    }
    for (std::size_t k = 0; k < now.files.size(); ++k) {
        if (now.files[k].exists != fresh.files[k].exists || now.files[k].text != fresh.files[k].text) {
            Report_Difference(what, Outputs()[k], fresh.files[k], now.files[k]);
            std::abort();
        }
    }
}

// The fuzzed text up to and with its middle line.
std::string Cut_After_Middle_Line(std::string_view input) {
    std::size_t lines = 0;
    for (char c : input) lines += c == '\n';
    std::size_t p = 0;
    for (std::size_t k = 0; k < (lines + 1) / 2 && p < input.size(); ++k) {
        const std::size_t e = input.find('\n', p);
        p = e == std::string_view::npos ? input.size() : e + 1;
    }
    return std::string(input.substr(0, p));
}

bool Two_Call_Mode() {
    const char* v = std::getenv("TOVAK_FUZZ_TWO_CALL");
    return v != nullptr && *v != '\0' && std::string_view(v) != "0";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* root = std::getenv("TOVAK_FUZZ_DIR");
    const fs::path base = root != nullptr ? fs::path(root) : fs::temp_directory_path();
    std::string templ = (base / "tovak-fuzz-XXXXXX").string();
    // Fixed paths are made absolute before the working directory changes.
    std::vector<std::string> fixed_abs;
    if (Two_Call_Mode())
        for (const std::string& p : Fixed_Paths()) fixed_abs.push_back(fs::absolute(p).string());
    if (mkdtemp(templ.data()) == nullptr) {
        std::perror("tovak fuzz: cannot make the working directory");
        std::abort();
    }
    fs::current_path(templ);
    Write_Text("NAMES.DAT", "input.dat\nreport.out\nplot.out\nmessages.out\n");
    std::string names;
    for (int k = 1; k <= kMEIFiles; ++k) names += "mei-" + std::to_string(k) + ".out\n";
    Write_Text("M_vs_EI_report_names.txt", names);
    if (Two_Call_Mode()) {
        std::string list;
        for (const std::string& p : fixed_abs) list += (list.empty() ? "" : ":") + p;
        setenv("TOVAK_FUZZ_FIXED", list.c_str(), 1);
        Prepare_Fixed_Runs();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The second call of the two-call mode: a fixed file, the fuzzed file
    // again, or the fuzzed file cut short, whose fresh run comes first.
    const std::size_t second = g_fixed.empty() ? 0 : std::hash<std::string_view>{}(input) % (g_fixed.size() + 2);
    const bool cut_second = !g_fixed.empty() && second == g_fixed.size() + 1;
    const std::string cut = cut_second ? Cut_After_Middle_Line(input) : std::string();
    CallResult fresh_cut;
    if (cut_second) {
        tovak::Reset_Engine_State();
        fresh_cut = Call(cut);
    }
    tovak::Reset_Engine_State();
    const CallResult first = Call(input);
    Check_Status(first.status, "fuzzed file");
    Check_Finite_Files(first.status, input, "fuzzed file");
    if (g_fixed.empty()) return 0;
    if (second < g_fixed.size()) {
        const FixedRun& run = g_fixed[second];
        Check_Second_Call("fixed file " + run.path, CallResult{run.status, run.files}, run.input);
    } else if (second == g_fixed.size()) {
        Check_Second_Call("the fuzzed file again", first, input);
    } else {
        Check_Second_Call("the fuzzed file cut after its middle line", fresh_cut, cut);
    }
    return 0;
}
