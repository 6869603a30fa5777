/*
** tovak-run [DIR]: runs the engine once in DIR (default: the current
** directory), where the host's NAMES.DAT and M_vs_EI_report_names.txt are,
** and prints the status number and its meaning. It writes no file itself.
** `tovak-run --help` (or -h) prints the usage, `tovak-run --version` the
** version; a wrong call (an unknown option, more than one argument) prints
** the usage to the standard error stream and exits 2. A DIR without
** NAMES.DAT gets a note of what that file holds, and the engine is still
** called, so its own error text and status follow.
*/
#include <tovak/lgo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* kUsage =
    "usage: tovak-run [DIR]\n"
    "       tovak-run --help | -h | --version\n"
    "Runs the Tovak engine once, LGO(7005), in DIR (default: the current directory).\n"
    "DIR holds the host's two files:\n"
    "  NAMES.DAT, four lines, each the path of one file, relative to DIR (or absolute):\n"
    "    1  the input data file (read)\n"
    "    2  the report (written)\n"
    "    3  the plot file (written)\n"
    "    4  the run-message file (written)\n"
    "  M_vs_EI_report_names.txt, the paths of the moment-versus-EI report files,\n"
    "    one a line, relative to DIR (at most 100; the file may be empty).\n"
    "docs/input-format.md in the distribution describes the input data file.\n"
    "Prints the engine's status number and its meaning: \"Tovak status N: ...\".\n"
    "Exit status: 0 when the analysis ended normally or with warnings, 1 when it\n"
    "stopped on an error, 2 when the arguments are wrong or DIR cannot be entered.\n"
    "A DIR whose name starts with '-' is given as ./-name.\n";

constexpr const char* kNamesFile = "NAMES.DAT";

constexpr const char* kNoNamesFile =
    "tovak-run: %s holds no NAMES.DAT file. It must hold four lines, the paths of\n"
    "  1  the input data file, 2  the report, 3  the plot file, 4  the run-message file,\n"
    "relative to that directory (see tovak-run --help).\n";

std::string Meaning(int status) {
    if (status == 0) return "the analysis ended normally";
    if (status >= 100 && status <= 199) return "stopped on input-data error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "stopped on run-time error " + std::to_string(status - 200);
    if (status == 999) return "stopped on the internal strength-lookup error";
    if (status == 99) return "interface number not accepted, or the run was stopped by a massive-rock layer";
    if (status == -300) return "ended with warnings of several kinds (see the report)";
    if (status < 0) return "ended with warning " + std::to_string(-status) + " (see the report)";
    return "stopped with status " + std::to_string(status);
}

// Says what NAMES.DAT holds when the working directory has none (or holds
// something else under that name); the engine's own message follows.
void Note_Missing_Names_File(const char* dir) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(kNamesFile, ec)) return;
    std::fprintf(stderr, kNoNamesFile, dir);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view arg = argc >= 2 ? std::string_view(argv[1]) : std::string_view();
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        std::printf("tovak-run (Tovak) %s\n", TOVAK_VERSION);
        return 0;
    }
    if (argc > 2 || (argc == 2 && arg.starts_with('-'))) {
        if (argc == 2) std::fprintf(stderr, "tovak-run: unknown option %s\n", argv[1]);
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* dir = "the current directory";
    if (argc == 2) {
        std::error_code ec;
        std::filesystem::current_path(argv[1], ec);
        if (ec) {
            std::fprintf(stderr, "tovak-run: cannot enter %s: %s\n", argv[1], ec.message().c_str());
            return 2;
        }
        dir = argv[1];
    }
    Note_Missing_Names_File(dir);
    const int status = LGO(7005);
    std::printf("Tovak status %d: %s\n", status, Meaning(status).c_str());
    return status <= 0 ? 0 : 1;
}
