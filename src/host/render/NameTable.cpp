/*
 * Numbers names by their place in `m_names`, while `m_ids` maps each name back to its number, so
 * the two must grow together. Slot 0 is filled from the start, which leaves 0 free to mean
 * unknown.
 */
#include "host/render/NameTable.h"

#include "base/Services.h"

namespace Orrin {

int NameTable::Intern(std::string_view name) {
    auto it = m_ids.find(name);
    if (it != m_ids.end()) {
        return it->second;
    }
    // Taken before the append, so the first name gets 1.
    int id = static_cast<int>(m_names.size());
    m_names.emplace_back(name);
    m_ids.emplace(std::string(name), id);
    return id;
}

int NameTable::Find(std::string_view name) const {
    auto it = m_ids.find(name);
    return it == m_ids.end() ? 0 : it->second;
}

const std::string& NameTable::NameOf(int id) const {
    if (id <= 0 || id >= static_cast<int>(m_names.size())) {
        return m_names[0];
    }
    return m_names[id];
}

namespace {
struct PropertyNameState {
    NameTable table;
};
struct KeywordNameState {
    NameTable table;
};
}  // namespace

NameTable& PropertyNames() {
    return Services::Get<PropertyNameState>().table;
}
NameTable& KeywordNames() {
    return Services::Get<KeywordNameState>().table;
}

}  // namespace Orrin
