// Speed of the report writers: the lines a run writes most, each on a
// channel open on /dev/null so that only the formatting and the channel's
// buffer are timed. The numbers are those a pile report prints (both signs,
// magnitudes from 1e-6 to 1e9), a fixed set cycled through. Against
// BM_ToCharsFloor, the bare std::to_chars of the same numbers: the rest of a
// number's cost is the writer's own.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "run/harness_reset.h"

namespace {

constexpr std::size_t kValues = 1024;  // a power of two, cycled through by a mask

const std::array<double, kValues>& Values() {
    static const std::array<double, kValues> values = [] {
        std::array<double, kValues> v{};
        std::mt19937_64 random(7005);
        std::uniform_real_distribution<double> exponent(-6.0, 9.0);
        for (std::size_t k = 0; k < kValues; ++k) v[k] = (k % 3 == 0 ? -1.0 : 1.0) * std::pow(10.0, exponent(random));
        return v;
    }();
    return values;
}

// The channel open on /dev/null for the benchmark, closed after it.
class NullChannel {
public:
    explicit NullChannel(tovak::Channel ch) : ch_(ch) {
        tovak::Reset_Engine_State();
        ok_ = tovak::Open_Output_Channel(ch, "/dev/null");
    }
    ~NullChannel() { tovak::Close_Channel(ch_); }
    NullChannel(const NullChannel&) = delete;
    NullChannel& operator=(const NullChannel&) = delete;
    bool ok() const { return ok_; }

private:
    tovak::Channel ch_;
    bool ok_ = false;
};

void Count_Numbers(benchmark::State& state, int per_iteration) {
    state.SetItemsProcessed(state.iterations() * per_iteration);
}

// Plot record 10: six ES15.7 and the node, tabbed to column 105 and labelled.
void BM_PlotRecord10(benchmark::State& state) {
    NullChannel channel(tovak::Plot);
    if (!channel.ok()) return state.SkipWithError("cannot open /dev/null");
    const auto& v = Values();
    std::size_t k = 0;
    for (auto _ : state) {
        tovak::Write_Plot_Record_10(static_cast<int>(k % 101) + 1, v[k & (kValues - 1)], v[(k + 1) & (kValues - 1)],
                                    v[(k + 2) & (kValues - 1)], v[(k + 3) & (kValues - 1)],
                                    v[(k + 4) & (kValues - 1)], v[(k + 5) & (kValues - 1)]);
        k += 6;
    }
    Count_Numbers(state, 6);
}
BENCHMARK(BM_PlotRecord10);

// A line of six ES15.7 through a layout, on the report.
void BM_LineOfES15_7(benchmark::State& state) {
    NullChannel channel(tovak::Report);
    if (!channel.ok()) return state.SkipWithError("cannot open /dev/null");
    const auto& v = Values();
    std::size_t k = 0;
    for (auto _ : state) {
        tovak::Write_Layout(tovak::Report, "(1X,6ES15.7)", v[k & (kValues - 1)], v[(k + 1) & (kValues - 1)],
                            v[(k + 2) & (kValues - 1)], v[(k + 3) & (kValues - 1)], v[(k + 4) & (kValues - 1)],
                            v[(k + 5) & (kValues - 1)]);
        k += 6;
    }
    Count_Numbers(state, 6);
}
BENCHMARK(BM_LineOfES15_7);

// A line of fixed-form fields and an integer, as the report's tables have them.
void BM_LineOfFixed(benchmark::State& state) {
    NullChannel channel(tovak::Report);
    if (!channel.ok()) return state.SkipWithError("cannot open /dev/null");
    const auto& v = Values();
    std::size_t k = 0;
    for (auto _ : state) {
        tovak::Write_Layout(tovak::Report, "(1X,I5,F10.3,2X,F12.4,F14.5,F12.2)", static_cast<int>(k % 101),
                            v[k & (kValues - 1)], v[(k + 1) & (kValues - 1)], v[(k + 2) & (kValues - 1)],
                            v[(k + 3) & (kValues - 1)]);
        k += 4;
    }
    Count_Numbers(state, 5);
}
BENCHMARK(BM_LineOfFixed);

// A row of the report's result tables: six real-number cells of width 15,
// the form of each chosen by its magnitude.
void BM_RowOfRealNumberCells(benchmark::State& state) {
    NullChannel channel(tovak::Report);
    if (!channel.ok()) return state.SkipWithError("cannot open /dev/null");
    const auto& v = Values();
    std::size_t k = 0;
    for (auto _ : state) {
        for (int j = 0; j < 6; ++j) tovak::Print_Real_Number(v[(k + static_cast<std::size_t>(j)) & (kValues - 1)], 15);
        tovak::End_Output_Line();
        k += 6;
    }
    Count_Numbers(state, 6);
}
BENCHMARK(BM_RowOfRealNumberCells);

// The floor: std::to_chars of the same numbers in the digits of ES15.7.
void BM_ToCharsFloor(benchmark::State& state) {
    const auto& v = Values();
    char text[32];
    std::size_t k = 0;
    for (auto _ : state) {
        const auto r = std::to_chars(text, text + sizeof text, v[k & (kValues - 1)], std::chars_format::scientific, 7);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
        ++k;
    }
    Count_Numbers(state, 1);
}
BENCHMARK(BM_ToCharsFloor);

}  // namespace
