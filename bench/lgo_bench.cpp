// Speed of the engine as its users meet it: a typical whole run called
// repeatedly in one process, and one finite-difference solution of the
// largest pile. The first call of a fresh process is measured as a whole
// process by bench/first-call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "analysis/analysis.h"
#include "analysis/beam_on_foundation.h"
#include "engine/harness_reset.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "tovak/lgo.h"

namespace {

namespace fs = std::filesystem;

// A working directory holding NAMES.DAT and the given input, made current.
class RunDirectory {
public:
    explicit RunDirectory(const fs::path& input) {
        dir_ = fs::temp_directory_path() / ("tovak-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::copy_file(input, dir_ / "input.dat", fs::copy_options::overwrite_existing);
        std::ofstream(dir_ / "NAMES.DAT") << "input.dat\nreport.out\nplot.out\nmessages.out\n";
        std::ofstream(dir_ / "M_vs_EI_report_names.txt");
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~RunDirectory() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_, previous_;
};

// Three layers of different criteria, three load cases, 100 increments.
void BM_TypicalRun(benchmark::State& state) {
    RunDirectory dir(fs::path(TOVAK_BENCH_DATA_DIR) / "typical-run.dat");
    for (auto _ : state) {
        const int32_t status = LGO(7005);
        if (status != 0) {
            state.SkipWithError(("status " + std::to_string(status)).c_str());
            break;
        }
    }
}
BENCHMARK(BM_TypicalRun)->Unit(benchmark::kMillisecond);

// One solution of a 500-increment elastic pile on linear springs under a
// head shear and moment.
void BM_FiniteDifferenceSolution500(benchmark::State& state) {
    tovak::Reset_Engine_State();
    tovak::test::Set_Up_Uniform_Pile(500, tovak::test::UniformPile{});
    tovak::PileNodes.i_Head_Load_Type = tovak::kHeadShearMoment;
    tovak::PileNodes.HeadShear = 100.0;
    tovak::PileNodes.HeadMoment = 50.0;
    tovak::RunStatus.i_Current_Load_Case = 1;
    tovak::PileHeadLoadCases.i_Load_Type(1) = tovak::kHeadShearMoment;
    tovak::PileHeadLoadCases.LoadCondition1(1) = 100.0;
    tovak::PileHeadLoadCases.LoadCondition2(1) = 50.0;
    for (auto _ : state) {
        tovak::Solve_Finite_Difference_Equations(1);
        benchmark::DoNotOptimize(tovak::PileNodes.YNode(1));
        if (tovak::RunStatus.i_Error_Status != 0) {
            state.SkipWithError("the solution stopped");
            break;
        }
    }
}
BENCHMARK(BM_FiniteDifferenceSolution500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
