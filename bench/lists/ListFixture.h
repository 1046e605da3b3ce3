#pragma once
// What the table view's benchmarks share: a host with a world and a clock, and a 400 x 800 list
// with two cell templates.
#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Time.h"
#include "ui/widgets/lists/UITableView.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

/// Allocations made in the process so far (AllocationCount.cpp replaces operator new).
std::size_t AllocationCount();

namespace ListBench {

using namespace Orrin;
using Dorva::UITableView;
using Dorva::UITableViewCell;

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

inline RectTransform& RectOf(SceneObject& object) {
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

inline UITableViewCell& Template(SceneObject& parent, const char* id, Vector2 size) {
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

/// A 400 x 800 list whose items are 40 ("short") or 90 ("tall") high, with no handlers.
inline UITableView& MakeBareTable() {
    auto* view = new SceneObject("List");
    view->SetActive(false);
    RectTransform& v = RectOf(*view);
    v.setPivot({0, 0});
    v.setSizeDelta({400, 800});
    auto& table = view->AddComponent<UITableView>();
    table.m_CellList.emplace_back(&Template(*view, "short", {400, 40}));
    table.m_CellList.emplace_back(&Template(*view, "tall", {400, 90}));
    view->SetActive(true);
    return table;
}

/// Seconds of one scrolling frame (the best block), and the allocations of all blocks.
inline double ScrollSeconds(Host& host, UITableView& table, std::size_t& allocations) {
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

}  // namespace ListBench
