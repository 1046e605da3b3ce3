#pragma once
// A list of handles taken before hooks run, so that the walk sees each item as it is by the
// time its turn comes: destroyed items test false and items added meanwhile wait for the next
// walk. Up to `N` handles live on the stack, which keeps a walk of a few components free of
// allocation.
#include "base/Handle.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Orrin {

template <class T, std::size_t N = 8>
class Snapshot {
public:
    template <class Range>
    explicit Snapshot(const Range& items) {
        if (items.size() > N) {
            m_heap.assign(items.begin(), items.end());
            m_size = m_heap.size();
            return;
        }
        for (auto* item : items) {
            m_inline[m_size++] = Ref<T>(item);
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::size_t size() const { return m_size; }
    /// The item, or null once it is destroyed.
    T* operator[](std::size_t index) const {
        return (m_heap.empty() ? m_inline[index] : m_heap[index]).TryGet();
    }

private:
    std::array<Ref<T>, N> m_inline;
    std::vector<Ref<T>> m_heap;
    std::size_t m_size = 0;
};

}  // namespace Orrin
