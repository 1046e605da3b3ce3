#include "host/render/PropertySheet.h"

#include "host/render/Texture.h"

#include <algorithm>

namespace Orrin {

namespace {
// Every sheet draws its versions from one counter, so that a sheet that is replaced by another
// never repeats a version a draw call has remembered.
std::uint64_t s_nextVersion = 1;
}  // namespace

const PropertyValue* PropertySheet::Find(int id) const {
    auto it = std::lower_bound(m_values.begin(), m_values.end(), id,
                               [](const PropertyValue& v, int key) { return v.id < key; });
    return it != m_values.end() && it->id == id ? &*it : nullptr;
}

PropertyValue& PropertySheet::Put(int id, PropertyType type) {
    m_version = ++s_nextVersion;
    auto it = std::lower_bound(m_values.begin(), m_values.end(), id,
                               [](const PropertyValue& v, int key) { return v.id < key; });
    if (it == m_values.end() || it->id != id) {
        it = m_values.insert(it, PropertyValue{});
        it->id = id;
    }
    it->type = type;
    return *it;
}

bool PropertySheet::Remove(int id) {
    auto it = std::lower_bound(m_values.begin(), m_values.end(), id,
                               [](const PropertyValue& v, int key) { return v.id < key; });
    if (it == m_values.end() || it->id != id) {
        return false;
    }
    m_values.erase(it);
    m_version = ++s_nextVersion;
    return true;
}

void PropertySheet::Touch() {
    m_version = ++s_nextVersion;
}

void PropertySheet::Clear() {
    m_values.clear();
    m_version = ++s_nextVersion;
}

}  // namespace Orrin
