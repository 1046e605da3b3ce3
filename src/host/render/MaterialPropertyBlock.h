#pragma once
// Values that override a material's for one draw, as a renderer's own values.
#include "base/math/Color.h"
#include "host/render/PropertySheet.h"

#include <glm/mat4x4.hpp>

#include <string_view>

namespace Orrin {

/// Values that override a material's for one draw, without copying the material.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetVector(int id, glm::vec4 value);
    void SetMatrix(std::string_view name, const glm::mat4& value);
    void SetTexture(std::string_view name, const Shared<Texture>& texture);
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    Shared<Texture> GetTexture(std::string_view name) const;
    void Clear() { m_values.Clear(); }
    bool isEmpty() const { return m_values.empty(); }
    const PropertySheet& values() const { return m_values; }

private:
    PropertySheet m_values;
};

}  // namespace Orrin
