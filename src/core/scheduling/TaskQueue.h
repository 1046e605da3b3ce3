#pragma once
// A first-in first-out queue of scheduler tasks in a ring, so that taking from the front and
// appending at the back, as every frame does, never allocates once it has grown.
#include "core/scheduling/SchedulerTask.h"

#include <cstddef>
#include <vector>

namespace Dorva {

class TaskQueue {
public:
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }

    void PushBack(SchedulerTask* task) {
        if (m_count == m_ring.size()) {
            Grow();
        }
        m_ring[(m_head + m_count) % m_ring.size()] = task;
        ++m_count;
    }
    /// The queue must not be empty.
    SchedulerTask* PopFront() {
        SchedulerTask* task = m_ring[m_head];
        m_head = (m_head + 1) % m_ring.size();
        --m_count;
        return task;
    }
    /// The task at `index` from the front.
    SchedulerTask* at(std::size_t index) const { return m_ring[(m_head + index) % m_ring.size()]; }
    void Clear() {
        m_head = 0;
        m_count = 0;
    }

private:
    void Grow() {
        std::vector<SchedulerTask*> ring(m_ring.empty() ? 16 : m_ring.size() * 2);
        for (std::size_t i = 0; i < m_count; ++i) {
            ring[i] = at(i);
        }
        m_ring.swap(ring);
        m_head = 0;
    }

    std::vector<SchedulerTask*> m_ring;
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

}  // namespace Dorva
