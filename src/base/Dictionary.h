#pragma once
// A hash map that native code and scripts share by handle (integer to text, text to text,
// text to any value). Entries are walked in the order they were added; removing one keeps the
// order of the rest.
//
// `At` of a missing key and `Add` of a present one throw `Argument`; nothing else throws.
#include "base/Error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orrin {

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    int Count() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& entries() const { return m_entries; }
    /// Changes whenever an entry is added, removed or replaced.
    std::uint64_t version() const { return m_version; }

    bool ContainsKey(const K& key) const { return m_index.count(key) != 0; }
    bool ContainsValue(const V& value) const {
        for (const Entry& entry : m_entries) {
            if (entry.second == value) {
                return true;
            }
        }
        return false;
    }
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V& At(const K& key) const {
        if (const V* found = Find(key)) {
            return *found;
        }
        Throw(ErrorKind::Argument, "the key is not present");
    }
    /// Adds or replaces.
    void Set(K key, V value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_entries[it->second].second = std::move(value);
        } else {
            m_index.emplace(key, m_entries.size());
            m_entries.emplace_back(std::move(key), std::move(value));
        }
        ++m_version;
    }
    void Add(K key, V value) {
        if (ContainsKey(key)) {
            Throw(ErrorKind::Argument, "an entry with the same key is already present");
        }
        Set(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            return false;
        }
        std::size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, position] : m_index) {
            if (position > at) {
                --position;
            }
        }
        ++m_version;
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
        ++m_version;
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            values.push_back(entry.second);
        }
        return values;
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, std::size_t> m_index;
    std::uint64_t m_version = 0;
};

}  // namespace Orrin
