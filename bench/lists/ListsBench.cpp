// The table view's costs: a scrolling frame over 100,000 items of mixed heights against one over
// 1,000, with no allocation once its cells are warm, and a rebuild of 100,000 items against one
// of 10,000. Each benchmark reports its ratio against its reference and the bound it must keep.
#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Time.h"
#include "host/tween/Tweens.h"
#include "ui/widgets/lists/UITableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

/// Allocations made in the process so far (AllocationCount.cpp replaces operator new).
std::size_t AllocationCount();

using namespace Orrin;
using Dorva::UITableView;
using Dorva::UITableViewCell;

namespace {

/// One host with a world and the platform clock, current while it lives.
class Host {
public:
    Host() : m_scope(m_services) { Log::SetEcho(false); }
    ~Host() { m_services.Shutdown(); }
    void Frame() {
        Time::SetStepped(1.0 / 30.0);
        Time::BeginFrame();
        m_times.deltaTime = m_times.unscaledDeltaTime = 1.0 / 30.0;
        m_times.time += m_times.deltaTime;
        m_times.unscaledTime += m_times.deltaTime;
        World::Current().RunFrame(m_times);
    }

private:
    Services m_services;
    Services::Scope m_scope;
    FrameTimes m_times;
};

RectTransform& RectOf(SceneObject& object) {
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

UITableViewCell& Template(SceneObject& parent, const char* id, Vector2 size) {
    auto* object = new SceneObject(id);
    RectTransform& r = RectOf(*object);
    r.SetParent(&parent.transform(), false);
    r.setAnchorMin({0, 1});
    r.setAnchorMax({0, 1});
    r.setPivot({0, 1});
    r.setSizeDelta(size);
    object->SetActive(false);
    auto& cell = object->AddComponent<UITableViewCell>();
    cell.identifier = id;
    return cell;
}

/// A 400 x 800 list whose items are 40 or 90 high; the init handler reads each payload.
UITableView& MakeTable(long long& filled) {
    auto* view = new SceneObject("List");
    view->SetActive(false);
    RectTransform& v = RectOf(*view);
    v.setPivot({0, 0});
    v.setSizeDelta({400, 800});
    auto& table = view->AddComponent<UITableView>();
    table.m_CellList.emplace_back(&Template(*view, "short", {400, 40}));
    table.m_CellList.emplace_back(&Template(*view, "tall", {400, 90}));
    view->SetActive(true);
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

/// Seconds of one scrolling frame (the best block), and the allocations of all blocks.
double ScrollSeconds(Host& host, UITableView& table, std::size_t& allocations) {
    double best = 1e9;
    float position = 0;
    std::size_t before = AllocationCount();
    for (int b = 0; b < 10; ++b) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            position += 137;
            if (position > 40000) {
                position = 0;
            }
            table.setScrollPosition(position);
            host.Frame();
        }
        best = std::min(
            best,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 200);
    }
    allocations += AllocationCount() - before;
    return best;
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
