// Speed of the engine as its users meet it: a typical whole run (the
// reinforced-concrete drilled shaft of the examples) and a steel pipe pile
// called repeatedly in one process, the capacity-limit model (20 sections of
// 100 thrusts, 500 increments, 100 load cases), one moment-curvature curve,
// one p-y pass and one bending-stiffness update of an iteration of the
// typical run, and one finite-difference solution of the largest pile. The first call of
// a fresh process and the peak memory are measured as whole processes by
// bench/first-call.
//
// The runs write their files in a directory under TMPDIR. On a disk file
// system a repeated call also pays for the kernel truncating and flushing
// the files of the call before (0.5 to 0.8 ms on ext4 here); TMPDIR=/dev/shm
// leaves the engine's own time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "analysis/analysis.h"
#include "analysis/solve_load_step.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "run/harness_reset.h"
#include "section/moment_curvature.h"
#include "soil/node_layers.h"
#include "tovak/lgo.h"

// The test suite's elastic pile and its exact solution.
#include "support/beam_on_foundation.h"

namespace {

namespace fs = std::filesystem;

// A working directory made current, whose NAMES.DAT names the given input in
// place and whose names list holds `mei_files` moment-versus-EI file names.
class RunDirectory {
public:
    RunDirectory(const fs::path& input, int mei_files) {
        dir_ = fs::temp_directory_path() / ("tovak-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "NAMES.DAT") << fs::absolute(input).string() << "\nreport.out\nplot.out\nmessages.out\n";
        std::ofstream names(dir_ / "M_vs_EI_report_names.txt");
        for (int k = 1; k <= mei_files; ++k) names << "mei" << k << ".out\n";
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~RunDirectory() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

private:
    fs::path dir_, previous_;
};

// One LGO call; false (and the benchmark stopped) unless it ends normally.
bool Run_Once(benchmark::State& state) {
    const int32_t status = LGO(7005);
    if (status == 0) return true;
    state.SkipWithError(("status " + std::to_string(status)).c_str());
    return false;
}

// Whole runs of one input, each from the engine's state at load so that a
// run does not depend on the benchmarks before it.
void Run_Repeatedly(benchmark::State& state, const fs::path& input, int mei_files) {
    tovak::Reset_Engine_State();
    RunDirectory dir(input, mei_files);
    for (auto _ : state)
        if (!Run_Once(state)) break;
}

const fs::path kDrilledShaft = fs::path(TOVAK_EXAMPLES_DIR) / "drilled-shaft" / "drilled-shaft.dat";

// The drilled shaft: 36 in., eight #8 bars, three layers of different
// criteria, three load cases with one thrust, 100 increments; its one curve
// gets the one moment-versus-EI file of the example.
void BM_TypicalRun(benchmark::State& state) { Run_Repeatedly(state, kDrilledShaft, 1); }
BENCHMARK(BM_TypicalRun)->Unit(benchmark::kMillisecond);

// The typical run as the first call of a process: each from the engine's
// state at load (the reset outside the timing). Against BM_TypicalRun, whose
// calls each follow another: a later call costs what a first call costs.
void BM_TypicalRunFirstCall(benchmark::State& state) {
    tovak::Reset_Engine_State();
    RunDirectory dir(kDrilledShaft, 1);
    for (auto _ : state) {
        state.PauseTiming();
        tovak::Reset_Engine_State();
        state.ResumeTiming();
        if (!Run_Once(state)) break;
    }
}
BENCHMARK(BM_TypicalRunFirstCall)->Unit(benchmark::kMillisecond);

// A 24-in. steel pipe in the same soil, three load cases, 100 increments.
void BM_SteelPipeRun(benchmark::State& state) {
    Run_Repeatedly(state, fs::path(TOVAK_BENCH_DATA_DIR) / "typical-run.dat", 1);
}
BENCHMARK(BM_SteelPipeRun)->Unit(benchmark::kMillisecond);

// The largest model the tables hold: 20 shaft sections of 100 thrusts each
// (2000 curves), 500 increments, 100 load cases (bench/make-capacity-limit-model).
// The names list holds at most 100 names and cannot name every curve, so it
// is empty: no moment-versus-EI files.
void BM_CapacityLimitModel(benchmark::State& state) {
    Run_Repeatedly(state, fs::path(TOVAK_BENCH_DATA_DIR) / "capacity-limit-model.dat", 0);
}
BENCHMARK(BM_CapacityLimitModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The curve of the drilled shaft at its thrust of 100 kips, from the section
// that a run of the example left set up: the neutral-axis searches and marks
// of every point and the capacity, without the rows of the report.
void BM_MomentCurvatureCurve(benchmark::State& state) {
    tovak::Reset_Engine_State();
    {
        RunDirectory dir(kDrilledShaft, 0);
        if (!Run_Once(state)) return;
    }
    tovak::RunStatus.i_Current_Section = 1;
    tovak::RunOptions.b_PrintSummaryOnly = true;
    const double dphi0 = tovak::Initial_Curvature_Step();
    for (auto _ : state) {
        tovak::Compute_Thrust_Curve(1, dphi0);
        benchmark::DoNotOptimize(tovak::SectionWorkRecord.ThrustMomentCapacity(1));
        if (tovak::RunStatus.i_Error_Status != 0) {
            state.SkipWithError("the curve stopped");
            break;
        }
    }
    state.counters["points"] = tovak::SectionWorkRecord.i_Points_Of_Thrust(1);
}
BENCHMARK(BM_MomentCurvatureCurve)->Unit(benchmark::kMicrosecond);

// The records a run of the drilled shaft leaves: its last load case
// converged, the nodes, the layers and the tables in place for the passes of
// another iteration.
bool Leave_Drilled_Shaft_Run(benchmark::State& state) {
    tovak::Reset_Engine_State();
    RunDirectory dir(kDrilledShaft, 0);
    return Run_Once(state);
}

// One p-y pass of an iteration over the drilled shaft's 101 nodes in its
// three layers (soft clay, API sand, stiff clay with k), at the deflections
// of its last solution: the per-node inputs found kept, the curves
// evaluated, as in the iterations of a step.
void BM_PyPassOverNodes(benchmark::State& state) {
    if (!Leave_Drilled_Shaft_Run(state)) return;
    tovak::Keep_Node_Lookups(true);
    for (auto _ : state) {
        if (!tovak::Run_PY_Pass(tovak::PyPass::Iteration, false)) {
            state.SkipWithError("the pass stopped");
            break;
        }
        benchmark::DoNotOptimize(tovak::PileNodes.EsNode(50));
    }
    tovak::Keep_Node_Lookups(false);
    state.counters["nodes"] = tovak::PileNodes.i_Number_of_Nodes;
}
BENCHMARK(BM_PyPassOverNodes)->Unit(benchmark::kMicrosecond);

// One bending-stiffness update of the drilled shaft's 101 nodes at its thrust
// of 100 kips, between its two tables: the node results and the secant of
// each node's moment-curvature segment.
void BM_EIUpdate(benchmark::State& state) {
    if (!Leave_Drilled_Shaft_Run(state)) return;
    tovak::Keep_Node_Lookups(true);
    for (auto _ : state) {
        if (!tovak::Update_Stiffness_For_Thrust()) {
            state.SkipWithError("the update stopped");
            break;
        }
        benchmark::DoNotOptimize(tovak::PileNodes.EINode(50));
    }
    tovak::Keep_Node_Lookups(false);
    state.counters["nodes"] = tovak::PileNodes.i_Number_of_Nodes;
}
BENCHMARK(BM_EIUpdate)->Unit(benchmark::kMicrosecond);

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
