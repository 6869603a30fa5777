/*
** tovak-run [DIR]: runs the engine once in DIR (default: the current
** directory), where the host's NAMES.DAT and M_vs_EI_report_names.txt are,
** and prints the status number and its meaning. It writes no file itself.
*/
#include <tovak/lgo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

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
    if (argc > 2) {
        std::fprintf(stderr, "usage: tovak-run [DIR]\n");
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
