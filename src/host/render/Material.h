#pragma once
// A shader with values for its properties, keywords and a render queue.
//
// A value that a material leaves unset comes from the globals, then from the shader's default;
// an unset texture binds a default texture. Swapping the shader keeps every value. Getters of an
// unset property return what the shader declares as its default (zero for undeclared ones).
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/PropertySheet.h"
#include "host/render/RenderAsset.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orrin {

class Shader;
class Texture;
struct ShaderProgram;

class Material final : public RenderAsset {
    ORRIN_OBJECT(Material, RenderAsset)

public:
    /// A null shader takes the error shader, which draws in the error colour.
    static Shared<Material> Create(const Shared<Shader>& shader);
    /// A copy with the same shader, values, keywords and queue.
    static Shared<Material> Create(const Material& source);
    ~Material() override;

    const Shared<Shader>& shader() const { return m_shader; }
    void setShader(const Shared<Shader>& shader);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetInt(int id, int value);
    void SetInt(std::string_view name, int value);
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value);
    void SetVector(int id, glm::vec4 value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetMatrix(int id, const glm::mat4& value);
    void SetMatrix(std::string_view name, const glm::mat4& value);
    void SetTexture(int id, const Shared<Texture>& texture);
    void SetTexture(std::string_view name, const Shared<Texture>& texture);

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    glm::mat4 GetMatrix(std::string_view name) const;
    Shared<Texture> GetTexture(std::string_view name) const;
    /// Whether the shader declares the property.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    Color color() const { return GetColor("_Color"); }
    void setColor(Color value) { SetColor("_Color", value); }
    Shared<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(const Shared<Texture>& texture) { SetTexture("_MainTex", texture); }

    /// Offset and scale of a texture, kept as the vector "<name>_ST" (scale xy, offset zw).
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;
    /// The enabled keywords' numbers, sorted.
    const std::vector<int>& keywords() const { return m_keywords; }

    /// The queue set on the material, or the shader's when none was set (-1).
    int renderQueue() const;
    void setRenderQueue(int queue);

    int passCount() const;
    /// Sets every number, colour and vector that both materials have to the mix of theirs at
    /// `t` (0 gives `from`, 1 gives `to`, clamped); other values stay.
    void Lerp(const Material& from, const Material& to, float t);
    /// Takes the values, keywords and queue of another material; keeps this material's shader.
    void CopyPropertiesFromMaterial(const Material& source);

    const PropertySheet& values() const { return m_values; }
    /// Changes with every value, keyword or shader change; unique across materials.
    std::uint64_t version() const { return m_values.version(); }
    /// The program of a pass for the material's and the globals' keywords. For the draw path.
    ShaderProgram& PassProgram(int pass);

protected:
    /// A copy for `Object::Instantiate`, held by nobody yet: wrap it in `Shared`.
    Object* Clone() const override;

private:
    explicit Material(const Shared<Shader>& shader);
    const PropertyValue* Lookup(std::string_view name) const;
    void KeywordsChanged();

    Shared<Shader> m_shader;
    PropertySheet m_values;
    std::vector<int> m_keywords;  // sorted keyword numbers
    int m_renderQueue = -1;
    std::uint64_t m_keywordVersion = 1;

    // The programs last chosen, valid while these stamps hold.
    std::vector<ShaderProgram*> m_programs;
    std::uint64_t m_programsFor[3] = {0, 0, 0};  // shader version, keywords, global keywords
};

}  // namespace Orrin
