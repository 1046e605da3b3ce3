// The table view's costs: a scrolling frame over 100,000 items of mixed heights against one over
// 1,000, with no allocation once its cells are warm, and a rebuild of 100,000 items against one
// of 10,000. Each benchmark reports its ratio against its reference and the bound it must keep.
#include "ListFixture.h"

#include <benchmark/benchmark.h>

using namespace Orrin;
using namespace ListBench;

namespace {

/// A table whose init handler reads each payload natively.
UITableView& MakeTable(long long& filled) {
    UITableView& table = MakeBareTable();
    table.onCellInit.Add(
        [&filled](UITableView*, UITableViewCell*, Value v) { filled += v.AsInteger(); });
    return table;
}

void Fill(UITableView& table, int count) {
    static const std::string kShort = "short";
    static const std::string kTall = "tall";
    for (int i = 0; i < count; ++i) {
        table.AddData(Value(i), i % 3 == 0 ? kTall : kShort);
    }
}

void ScrollingFrame(benchmark::State& state) {
    double crowded = 1e9;
    double few = 1e9;
    std::size_t allocations = 0;
    long long filled = 0;
    for (auto _ : state) {
        {
            Host host;
            UITableView& table = MakeTable(filled);
            Fill(table, 100000);
            host.Frame();
            std::size_t warm = 0;
            ScrollSeconds(host, table, warm);  // the pool fills up to a viewport of cells
            crowded = std::min(crowded, ScrollSeconds(host, table, allocations));
        }
        {
            Host host;
            UITableView& table = MakeTable(filled);
            Fill(table, 1000);
            host.Frame();
            std::size_t warm = 0;
            ScrollSeconds(host, table, warm);
            few = std::min(few, ScrollSeconds(host, table, warm));
        }
    }
    benchmark::DoNotOptimize(filled);
    double ratio = crowded / few;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 1.2;
    state.counters["us_per_frame"] = crowded * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.SetLabel(ratio <= 1.2 && allocations == 0 ? "within bound" : "OVER BOUND");
}
BENCHMARK(ScrollingFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Seconds of filling and rebuilding a table of `count` items: the best of `rounds`.
double RebuildSeconds(int count, int rounds) {
    double best = 1e9;
    long long filled = 0;
    Host host;
    UITableView& table = MakeTable(filled);
    for (int r = 0; r < rounds; ++r) {
        table.Clear(false);
        auto start = std::chrono::steady_clock::now();
        Fill(table, count);
        host.Frame();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void Rebuild(benchmark::State& state) {
    double large = 1e9;
    double small = 1e9;
    for (auto _ : state) {
        large = std::min(large, RebuildSeconds(100000, 5));
        small = std::min(small, RebuildSeconds(10000, 5));
    }
    double ratio = large / small;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 12;
    state.counters["ms_100000"] = large * 1e3;
    state.SetLabel(ratio <= 12 ? "within bound" : "OVER BOUND");
}
BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
