/*
 * Fills a property sheet with values for a draw and reads them back by name. Numbers and colours
 * share the vector field, with a float in x and zeros after it, so GetFloat can go through
 * GetVector. Setters intern their names, while getters only look them up and take number 0 as
 * unknown.
 */
#include "host/render/MaterialPropertyBlock.h"

#include "host/render/NameTable.h"

namespace Orrin {

void MaterialPropertyBlock::SetFloat(int id, float value) {
    m_values.Put(id, PropertyType::Float).vector = {value, 0, 0, 0};
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(PropertyNames().Intern(name), value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, Color c) {
    m_values.Put(PropertyNames().Intern(name), PropertyType::Color).vector = {c.r, c.g, c.b, c.a};
}
void MaterialPropertyBlock::SetVector(int id, glm::vec4 value) {
    m_values.Put(id, PropertyType::Vector).vector = value;
}
void MaterialPropertyBlock::SetVector(std::string_view name, glm::vec4 value) {
    SetVector(PropertyNames().Intern(name), value);
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const glm::mat4& value) {
    m_values.Put(PropertyNames().Intern(name), PropertyType::Matrix).matrix = value;
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Shared<Texture>& texture) {
    m_values.Put(PropertyNames().Intern(name), PropertyType::Texture).texture = texture;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}
// There is no shader to ask here, so an unset value reads as zero, even for a name ending in
// "_ST".
glm::vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    int id = PropertyNames().Find(name);
    const PropertyValue* v = id ? m_values.Find(id) : nullptr;
    return v ? v->vector : glm::vec4(0.0f);
}
// Null comes back both for a texture never set and for one set to null; isEmpty() can still
// differ, as the setter puts an entry either way.
Shared<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    int id = PropertyNames().Find(name);
    const PropertyValue* v = id ? m_values.Find(id) : nullptr;
    return v ? v->texture : nullptr;
}

}  // namespace Orrin
