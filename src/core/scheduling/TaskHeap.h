#pragma once
// A binary min-heap of scheduler tasks in due order. Every task in it knows its own index
// (`position`), so that it can be taken out from anywhere in logarithmic time.
#include "core/scheduling/SchedulerTask.h"

#include <cstddef>
#include <vector>

namespace Dorva {

class TaskHeap {
public:
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    /// The earliest task; the heap must not be empty.
    SchedulerTask* front() const { return m_items.front(); }
    const std::vector<SchedulerTask*>& items() const { return m_items; }

    void Push(SchedulerTask* task);
    /// Takes out the task at `index`, which must be in range, and sets its position to -1.
    void RemoveAt(std::size_t index);
    /// Puts the task at `index` back in order after its time changed.
    void Restore(std::size_t index);
    /// Leaves only `keep` (which must be in the heap), or nothing when it is null.
    void Clear(SchedulerTask* keep = nullptr);
    void Reserve(std::size_t count) { m_items.reserve(count); }

private:
    /// Moves the task at `index` towards the root; true when it moved.
    bool SiftUp(std::size_t index);
    void SiftDown(std::size_t index);
    void Place(SchedulerTask* task, std::size_t index) {
        m_items[index] = task;
        task->position = static_cast<int>(index);
    }

    std::vector<SchedulerTask*> m_items;
};

}  // namespace Dorva
