#pragma once
// Reusable lists of handles for walks over parts of the tree whose hooks may start further
// walks: one list a nesting depth, kept with its capacity, so that switching objects on and off
// or moving them allocates nothing once warm.
#include "base/Handle.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace Orrin {

template <class T>
class ScratchLists {
public:
    /// The list for the walk at the current depth, empty, handed back emptied at the end.
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : m_owner(owner), list(owner.Take()) {}
        ~Lease() {
            list.clear();
            --m_owner.m_depth;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

    private:
        ScratchLists& m_owner;

    public:
        std::vector<Ref<T>>& list;
    };

private:
    std::vector<Ref<T>>& Take() {
        if (m_lists.size() <= m_depth) {
            m_lists.emplace_back();
        }
        return m_lists[m_depth++];
    }

    // A deque, so that a deeper walk's new list leaves the outer walks' lists in place.
    std::deque<std::vector<Ref<T>>> m_lists;
    std::size_t m_depth = 0;
};

}  // namespace Orrin
