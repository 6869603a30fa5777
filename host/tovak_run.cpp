/*
** tovak-run [DIR]: runs the engine once in DIR (default: the current
** directory), where the host's NAMES.DAT and M_vs_EI_report_names.txt are,
** and prints the status number and its meaning. It writes no file itself.
** `tovak-run --help` (or -h) prints the usage; a wrong call prints it to the
** standard error stream and exits 2.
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
    "Runs the Tovak engine once, LGO(7005), in DIR (default: the current directory),\n"
    "which holds the host's NAMES.DAT and M_vs_EI_report_names.txt; the engine writes\n"
    "the report, plot, run-message and moment-versus-EI files they name.\n"
    "Prints the engine's status number and its meaning: \"Tovak status N: ...\".\n"
    "Exit status: 0 when the analysis ended normally or with warnings, 1 when it\n"
    "stopped on an error, 2 when the arguments are wrong or DIR cannot be entered.\n";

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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (argc == 2) {
        std::error_code ec;
        std::filesystem::current_path(argv[1], ec);
        if (ec) {
            std::fprintf(stderr, "tovak-run: cannot enter %s: %s\n", argv[1], ec.message().c_str());
            return 2;
        }
    }
    const int status = LGO(7005);
    std::printf("Tovak status %d: %s\n", status, Meaning(status).c_str());
    return status <= 0 ? 0 : 1;
}
