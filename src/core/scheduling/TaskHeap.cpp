/*
 * Keeps scheduler tasks in a min-heap laid out in a vector, where the children of index i sit at
 * 2i+1 and 2i+2. Push and RemoveAt change the vector's end and then sift one task until Before
 * holds between it and its neighbours. The sift loops move other tasks into the gap and put the
 * carried task down once, at the end. Pointers are stored as given, and no task is freed here.
 */
#include "core/scheduling/TaskHeap.h"

namespace Dorva {

void TaskHeap::Push(SchedulerTask* task) {
    m_items.push_back(task);
    task->position = static_cast<int>(m_items.size() - 1);
    SiftUp(m_items.size() - 1);
}

void TaskHeap::RemoveAt(std::size_t index) {
    SchedulerTask* removed = m_items[index];
    // Read before the pop. When index is the end itself, nothing is left to move and the branch
    // below is skipped.
    SchedulerTask* last = m_items.back();
    m_items.pop_back();
    removed->position = -1;
    if (index < m_items.size()) {
        Place(last, index);
        // The task moved in from the end may belong above the freed slot as well as below it.
        Restore(index);
    }
}

void TaskHeap::Restore(std::size_t index) {
    if (!SiftUp(index)) {
        SiftDown(index);
    }
}

void TaskHeap::Clear(SchedulerTask* keep) {
    for (SchedulerTask* task : m_items) {
        task->position = -1;
    }
    m_items.clear();
    if (keep) {
        Push(keep);
    }
}

bool TaskHeap::SiftUp(std::size_t index) {
    SchedulerTask* task = m_items[index];
    std::size_t start = index;
    while (index > 0) {
        std::size_t parent = (index - 1) / 2;
        if (!Before(*task, *m_items[parent])) {
            break;
        }
        Place(m_items[parent], index);
        index = parent;
    }
    Place(task, index);
    return index != start;
}

void TaskHeap::SiftDown(std::size_t index) {
    SchedulerTask* task = m_items[index];
    std::size_t count = m_items.size();
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= count) {
            break;
        }
        // The earlier child moves up, since it becomes the parent of the other.
        if (child + 1 < count && Before(*m_items[child + 1], *m_items[child])) {
            ++child;
        }
        if (!Before(*m_items[child], *task)) {
            break;
        }
        Place(m_items[child], index);
        index = child;
    }
    Place(task, index);
}

}  // namespace Dorva
