/*
** libFuzzer target over a whole run: the fuzzed bytes become the input data
** file of a prepared working directory and LGO(7005) runs on them, from the
** engine's state at load each time so that every finding reproduces from its
** input alone.
**
** The working directory is made once per process (under TOVAK_FUZZ_DIR, or
** the system's temporary directory): NAMES.DAT with the four run files, and a
** names list of moment-versus-EI report files.
*/
#include <tovak/lgo.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/harness_reset.h"

namespace {

namespace fs = std::filesystem;

std::string Read_Text(const char* path) {
    std::string text;
    if (std::FILE* f = std::fopen(path, "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// A number the writer could not print as a number: the engine let a
// not-a-number or an infinity reach a file the host reads.
bool Holds_Non_Finite(const char* path) {
    const std::string text = Read_Text(path);
    return text.find("NaN") != std::string::npos || text.find("Infinity") != std::string::npos;
}

void Write_Text(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* root = std::getenv("TOVAK_FUZZ_DIR");
    const fs::path base = root != nullptr ? fs::path(root) : fs::temp_directory_path();
    std::string templ = (base / "tovak-fuzz-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) {
        std::perror("tovak fuzz: cannot make the working directory");
        std::abort();
    }
    fs::current_path(templ);
    Write_Text("NAMES.DAT", "input.dat\nreport.out\nplot.out\nmessages.out\n");
    std::string names;
    for (int k = 1; k <= 12; ++k) names += "mei-" + std::to_string(k) + ".out\n";
    Write_Text("M_vs_EI_report_names.txt", names);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovak::Reset_Engine_State();
    {
        std::ofstream in("input.dat", std::ios::binary | std::ios::trunc);
        in.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int status = LGO(7005);
    // Only the documented statuses may come back.
    const bool documented = status == 0 || status == 99 || status == 999 || (status >= 100 && status <= 299) ||
                            status < 0;  // a warning identifier, negated, or -300
    if (!documented) {
        std::fprintf(stderr, "tovak fuzz: undocumented status %d\n", status);
        std::abort();
    }
    // The report echoes input texts (title lines), so the test holds for
    // inputs that do not hold the words themselves.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool input_names_them = input.find("NaN") != std::string::npos || input.find("Infinity") != std::string::npos;
    for (const char* file : {"report.out", "plot.out"}) {
        if (!input_names_them && Holds_Non_Finite(file)) {
            std::fprintf(stderr, "tovak fuzz: a non-finite number in %s\n", file);
            std::abort();
        }
    }
    return 0;
}
