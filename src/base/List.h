#pragma once
// A growable list with checked indices, for values that native code and scripts share by
// handle (a list of texts, a list of whole numbers).
//
// Indices start at 0 and are checked: a bad index or range throws `IndexRange` or
// `ArgumentRange` and leaves the list as it was. The operations that take a test, an action or
// a comparison call it with a copy of the element, so it may change the list while it runs:
// a walk by index reads what is there at each step, and the operations that need a stable list
// (`ForEach`, `RemoveAll`, `Sort`) work on a snapshot and throw `InvalidOperation` when the
// list was changed under them. A comparison may also answer inconsistently: the sort still
// ends, with every element kept.
#include "base/Error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orrin {

template <class T>
class List {
public:
    List() = default;
    explicit List(std::vector<T> items) : m_items(std::move(items)) {}
    /// An empty list with room for `capacity` elements; a negative capacity throws.
    static List WithCapacity(int capacity) {
        List list;
        list.setCapacity(capacity);
        return list;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    int capacity() const { return static_cast<int>(m_items.capacity()); }
    /// Below `Count` throws `ArgumentRange`.
    void setCapacity(int capacity) {
        if (capacity < Count()) {
            ThrowArgumentRange("capacity", "less than the number of elements");
        }
        if (capacity > static_cast<int>(m_items.capacity())) {
            m_items.reserve(static_cast<std::size_t>(capacity));
        } else {
            m_items.shrink_to_fit();
            m_items.reserve(static_cast<std::size_t>(capacity));
        }
    }
    void TrimExcess() { m_items.shrink_to_fit(); }
    const std::vector<T>& items() const { return m_items; }
    /// Changes on every change of the elements, so that a walk can tell it was disturbed.
    std::uint64_t version() const { return m_version; }

    const T& At(int index) const { return m_items[Checked(index)]; }
    void Set(int index, T value) {
        m_items[Checked(index)] = std::move(value);
        ++m_version;
    }

    void Add(T value) {
        m_items.push_back(std::move(value));
        ++m_version;
    }
    void AddRange(const std::vector<T>& values) { InsertRange(Count(), values); }
    /// `index` may be `Count`, which appends.
    void Insert(int index, T value) {
        CheckPosition(index);
        m_items.insert(m_items.begin() + index, std::move(value));
        ++m_version;
    }
    void InsertRange(int index, const std::vector<T>& values) {
        CheckPosition(index);
        // A copy first: `values` may be this list's own elements.
        std::vector<T> copy = values;
        m_items.insert(m_items.begin() + index, copy.begin(), copy.end());
        ++m_version;
    }
    void Clear() {
        m_items.clear();
        ++m_version;
    }
    /// The first equal element goes; false when there is none.
    bool Remove(const T& value) {
        int at = IndexOf(value);
        if (at < 0) {
            return false;
        }
        RemoveAt(at);
        return true;
    }
    void RemoveAt(int index) {
        m_items.erase(m_items.begin() + Checked(index));
        ++m_version;
    }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
        ++m_version;
    }
    List GetRange(int index, int count) const {
        CheckRange(index, count);
        return List(std::vector<T>(m_items.begin() + index, m_items.begin() + index + count));
    }
    void Reverse() { Reverse(0, Count()); }
    void Reverse(int index, int count) {
        CheckRange(index, count);
        std::reverse(m_items.begin() + index, m_items.begin() + index + count);
        ++m_version;
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value) const { return IndexOf(value, 0, Count()); }
    int IndexOf(const T& value, int index) const { return IndexOf(value, index, Count() - index); }
    int IndexOf(const T& value, int index, int count) const {
        CheckRange(index, count);
        for (int i = index; i < index + count; ++i) {
            if (m_items[static_cast<std::size_t>(i)] == value) {
                return i;
            }
        }
        return -1;
    }
    int LastIndexOf(const T& value) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (m_items[static_cast<std::size_t>(i)] == value) {
                return i;
            }
        }
        return -1;
    }
    /// On a sorted list: the index of an equal element, or the complement of where it would go.
    int BinarySearch(const T& value) const {
        auto at = std::lower_bound(m_items.begin(), m_items.end(), value);
        int index = static_cast<int>(at - m_items.begin());
        return at != m_items.end() && *at == value ? index : ~index;
    }

    template <class Test>
    int FindIndex(Test&& test) const {
        return FindIndex(0, Count(), test);
    }
    template <class Test>
    int FindIndex(int start, Test&& test) const {
        return FindIndex(start, Count() - start, test);
    }
    template <class Test>
    int FindIndex(int start, int count, Test&& test) const {
        CheckRange(start, count);
        for (int i = start; i < start + count && i < Count(); ++i) {
            T item = m_items[static_cast<std::size_t>(i)];
            if (test(item)) {
                return i;
            }
        }
        return -1;
    }
    template <class Test>
    int FindLastIndex(Test&& test) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (i >= Count()) {
                continue;  // the test shortened the list
            }
            T item = m_items[static_cast<std::size_t>(i)];
            if (test(item)) {
                return i;
            }
        }
        return -1;
    }
    template <class Test>
    bool Exists(Test&& test) const {
        return FindIndex(test) >= 0;
    }
    /// The first element that passes, or the element type's default.
    template <class Test>
    T Find(Test&& test) const {
        for (int i = 0; i < Count(); ++i) {
            T item = m_items[static_cast<std::size_t>(i)];
            if (test(item)) {
                return item;
            }
        }
        return T{};
    }
    template <class Test>
    T FindLast(Test&& test) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (i >= Count()) {
                continue;
            }
            T item = m_items[static_cast<std::size_t>(i)];
            if (test(item)) {
                return item;
            }
        }
        return T{};
    }
    template <class Test>
    List FindAll(Test&& test) const {
        List found;
        for (int i = 0; i < Count(); ++i) {
            T item = m_items[static_cast<std::size_t>(i)];
            if (test(item)) {
                found.Add(std::move(item));
            }
        }
        return found;
    }
    template <class Test>
    bool TrueForAll(Test&& test) const {
        for (int i = 0; i < Count(); ++i) {
            T item = m_items[static_cast<std::size_t>(i)];
            if (!test(item)) {
                return false;
            }
        }
        return true;
    }
    template <class Action>
    void ForEach(Action&& action) const {
        std::uint64_t version = m_version;
        for (int i = 0; i < Count(); ++i) {
            T item = m_items[static_cast<std::size_t>(i)];
            action(item);
            if (m_version != version) {
                Throw(ErrorKind::InvalidOperation, "the list changed while it was walked");
            }
        }
    }
    /// Removes every element that passes and returns how many went.
    template <class Test>
    int RemoveAll(Test&& test) {
        std::uint64_t version = m_version;
        std::vector<T> snapshot = m_items;
        std::vector<char> drop(snapshot.size(), 0);
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            drop[i] = test(static_cast<const T&>(snapshot[i])) ? 1 : 0;
        }
        if (m_version != version) {
            Throw(ErrorKind::InvalidOperation, "the list changed while it was tested");
        }
        std::vector<T> kept;
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            if (!drop[i]) {
                kept.push_back(std::move(snapshot[i]));
            }
        }
        int removed = Count() - static_cast<int>(kept.size());
        if (removed > 0) {
            m_items = std::move(kept);
            ++m_version;
        }
        return removed;
    }

    /// Ascending by `<`.
    void Sort() {
        std::stable_sort(m_items.begin(), m_items.end());
        ++m_version;
    }
    /// By a comparison answering below, at or above zero. It may throw (the list stays as it
    /// was), answer inconsistently (the order is then unspecified) or change the list (then
    /// `InvalidOperation`, and the change stands).
    template <class Compare>
    void Sort(Compare&& compare) {
        std::uint64_t version = m_version;
        std::vector<T> sorted = m_items;
        MergeSort(sorted, [&](const T& a, const T& b) { return compare(a, b) < 0; });
        if (m_version != version) {
            Throw(ErrorKind::InvalidOperation, "the list changed while it was sorted");
        }
        m_items = std::move(sorted);
        ++m_version;
    }

    friend bool operator==(const List& a, const List& b) { return a.m_items == b.m_items; }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            ThrowIndex(index, Count());
        }
        return static_cast<std::size_t>(index);
    }
    void CheckPosition(int index) const {
        if (index < 0 || index > Count()) {
            ThrowArgumentRange("index", "outside the list");
        }
    }
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || index > Count() - count) {
            ThrowArgumentRange("index", "the range is outside the list");
        }
    }

    /// A merge sort that only moves elements between two buffers of the same size, so no
    /// answer of `less` can take it outside them, and every element comes out once.
    template <class Less>
    static void MergeSort(std::vector<T>& items, Less&& less) {
        std::size_t n = items.size();
        if (n < 2) {
            return;
        }
        std::vector<T> buffer(n);
        std::vector<T>* from = &items;
        std::vector<T>* to = &buffer;
        for (std::size_t width = 1; width < n; width *= 2) {
            for (std::size_t left = 0; left < n; left += 2 * width) {
                std::size_t mid = std::min(left + width, n);
                std::size_t right = std::min(left + 2 * width, n);
                std::size_t a = left;
                std::size_t b = mid;
                std::size_t out = left;
                while (a < mid && b < right) {
                    // The right element goes first only when it is strictly less: stable.
                    if (less((*from)[b], (*from)[a])) {
                        (*to)[out++] = std::move((*from)[b++]);
                    } else {
                        (*to)[out++] = std::move((*from)[a++]);
                    }
                }
                while (a < mid) {
                    (*to)[out++] = std::move((*from)[a++]);
                }
                while (b < right) {
                    (*to)[out++] = std::move((*from)[b++]);
                }
            }
            std::swap(from, to);
        }
        if (from != &items) {
            items = std::move(*from);
        }
    }

    std::vector<T> m_items;
    std::uint64_t m_version = 0;
};

}  // namespace Orrin
