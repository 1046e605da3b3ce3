/*
 * Runs the registration functions of several registries as one resumable routine. Construction
 * sorts the registries, flattens their lists into one and reports 0 and 2; resuming then works
 * through the entries from a saved position and ends with 100 and the completion callback.
 */
#include "lua/BindingPass.h"

#include <algorithm>
#include <cmath>

namespace Lua {

int PassProgress(int index, int count) {
    // The count must be above zero, which holds in Resume because its loop does not run for an
    // empty list. Index 49 of 100 gives trunc(0.49 * 98) = 48, plus 2, so 50.
    float q = static_cast<float>(index) / static_cast<float>(count);
    return static_cast<int>(std::trunc(static_cast<double>(q) * 98.0)) + 2;
}

namespace {

class Pass final : public Orrin::RoutineBody {
public:
    Pass(lua_State* state, std::vector<Registry> registries, std::function<void(int)> progress,
         std::function<void()> complete)
        : m_state(state), m_progress(std::move(progress)), m_complete(std::move(complete)) {
        Report(0);
        // Equal numbers keep no defined order; a stable sort keeps the given one.
        std::stable_sort(registries.begin(), registries.end(),
                         [](const Registry& a, const Registry& b) { return a.number < b.number; });
        for (const Registry& registry : registries) {
            std::vector<Registration> list = registry.GetBindList();
            m_entries.insert(m_entries.end(), list.begin(), list.end());
        }
        Report(2);
        m_last = 2;
    }

    bool Resume(Orrin::Wait& next) override {
        int count = static_cast<int>(m_entries.size());
        while (m_at < count) {
            // The position moves on before the call, so the next Resume starts with the following
            // entry.
            int index = m_at++;
            m_entries[static_cast<std::size_t>(index)](m_state);
            int p = PassProgress(index, count);
            // In a long list neighbours share a value: of 1000 entries, indices 31 to 40 give 5.
            // Comparing with m_last gives up the frame once for them.
            if (m_progress && p != m_last && p % 5 == 0) {
                m_last = p;
                Report(p);
                next = Orrin::NextFrame();
                return true;
            }
        }
        Report(100);
        if (m_complete) {
            m_complete();
        }
        return false;
    }

private:
    void Report(int value) {
        if (m_progress) {
            m_progress(value);
        }
    }

    lua_State* m_state;
    std::function<void(int)> m_progress;
    std::function<void()> m_complete;
    std::vector<Registration> m_entries;
    int m_at = 0;
    int m_last = 0;
};

}  // namespace

std::unique_ptr<Orrin::RoutineBody> BindingPass(lua_State* state, std::vector<Registry> registries,
                                                std::function<void(int)> progress,
                                                std::function<void()> complete) {
    return std::make_unique<Pass>(state, std::move(registries), std::move(progress),
                                  std::move(complete));
}

}  // namespace Lua
