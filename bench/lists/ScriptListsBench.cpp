// The table view's costs again with a script behind it, as games run it: a script adds the
// items and fills each cell as it shows (naming it after its item). A scrolling frame over
// 100,000 items against one over 1,000, with no native allocation once the cells are warm, and a
// script fill and rebuild of 100,000 items against one of 10,000.
#include "ListFixture.h"
#include "lua/BindingPass.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "lua/Stack.h"
#include "scriptapi/registries/Registries.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Orrin;
using namespace ListBench;

namespace {

const char* kScript = R"(
filled = 0
function Attach(list)
    list.onCellInit = function(_, cell, item)
        filled = filled + 1
        cell.sceneObject.name = tostring(item)
    end
end
function Fill(list, count)
    for i = 1, count do
        list:AddData(i, i % 3 == 0 and 'tall' or 'short')
    end
end
)";

/// A script state with every class bound, and a list it fills, alive for one measurement.
class Scripted {
public:
    Scripted() : L(Lua::Open()) {
        auto pass = Lua::BindingPass(L, Dorva::BindRegistries(), nullptr, nullptr);
        Wait next;
        while (pass->Resume(next)) {
        }
        Lua::Run(L, kScript, "bench");
        table = &MakeBareTable();
        Lua::Convert<UITableView*>::Push(L, table);
        lua_setglobal(L, "list");
        Lua::Run(L, "Attach(list)", "bench");
    }
    ~Scripted() { Lua::Close(L); }
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;

    void Fill(int count) { Lua::Run(L, "Fill(list, " + std::to_string(count) + ")", "bench"); }

    lua_State* L;
    UITableView* table = nullptr;
};

void ScriptScrollingFrame(benchmark::State& state) {
    double crowded = 1e9;
    double few = 1e9;
    std::size_t allocations = 0;
    for (auto _ : state) {
        {
            Host host;
            Scripted script;
            script.Fill(100000);
            host.Frame();
            std::size_t warm = 0;
            ScrollSeconds(host, *script.table, warm);
            crowded = std::min(crowded, ScrollSeconds(host, *script.table, allocations));
        }
        {
            Host host;
            Scripted script;
            script.Fill(1000);
            host.Frame();
            std::size_t warm = 0;
            ScrollSeconds(host, *script.table, warm);
            few = std::min(few, ScrollSeconds(host, *script.table, warm));
        }
    }
    double ratio = crowded / few;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 1.2;
    state.counters["us_per_frame"] = crowded * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.SetLabel(ratio <= 1.2 && allocations == 0 ? "within bound" : "OVER BOUND");
}
BENCHMARK(ScriptScrollingFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Seconds of a script filling `count` items and the rebuild that follows: the best of `rounds`.
double ScriptRebuildSeconds(int count, int rounds) {
    double best = 1e9;
    Host host;
    Scripted script;
    for (int r = 0; r < rounds; ++r) {
        script.table->Clear(false);
        host.Frame();
        auto start = std::chrono::steady_clock::now();
        script.Fill(count);
        host.Frame();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void ScriptRebuild(benchmark::State& state) {
    double large = 1e9;
    double small = 1e9;
    for (auto _ : state) {
        large = std::min(large, ScriptRebuildSeconds(100000, 5));
        small = std::min(small, ScriptRebuildSeconds(10000, 5));
    }
    double ratio = large / small;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 12;
    state.counters["ms_100000"] = large * 1e3;
    state.SetLabel(ratio <= 12 ? "within bound" : "OVER BOUND");
}
BENCHMARK(ScriptRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
