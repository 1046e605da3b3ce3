#pragma once
// Values by property number: the storage of materials, property blocks and the globals.
// Entries stay sorted by number, so a lookup is a binary search over a few entries.
#include "base/Handle.h"
#include "host/render/ShaderDescription.h"
#include "host/render/Texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Orrin {

struct PropertyValue {
    int id = 0;
    PropertyType type = PropertyType::Float;
    glm::vec4 vector{0.0f};  // float and int in x
    glm::mat4 matrix{1.0f};
    Shared<Texture> texture;
};

class PropertySheet {
public:
    const PropertyValue* Find(int id) const;
    /// The entry for `id`, made with the given type when absent; the type is replaced otherwise.
    PropertyValue& Put(int id, PropertyType type);
    bool Remove(int id);
    void Clear();
    bool empty() const { return m_values.empty(); }
    const std::vector<PropertyValue>& values() const { return m_values; }

    /// Changes whenever a value is put, removed or cleared, or the owner says it changed. Versions
    /// are unique across all sheets.
    std::uint64_t version() const { return m_version; }
    void Touch();

private:
    std::vector<PropertyValue> m_values;
    std::uint64_t m_version = 1;
};

}  // namespace Orrin
