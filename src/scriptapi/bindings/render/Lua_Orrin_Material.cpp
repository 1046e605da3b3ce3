/*
 * Registers the host material with Lua as an `Orrin::Object` subclass, built either from a shader
 * or from another material. Shader values are set through overloads that take an integer id or a
 * property name, and each lambda's parameter types pick the matching C++ call. Vectors and
 * matrices are converted with `ToGlm` on the way in and `FromGlm` on the way out, while colours,
 * two-part vectors and textures pass without conversion.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Material.h"

#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_Material::reg(lua_State* state) {
    using Orrin::Color;
    using Orrin::Material;
    using Orrin::Shader;
    using Orrin::Shared;
    using Orrin::Texture;
    using Orrin::Vector2;
    using Orrin::Vector4;
    using Name = const std::string&;
    // The setters for floats, ints, colours, vectors, matrices and textures come in both id and
    // name forms, as does `HasProperty`. The value getters and the texture offset and scale calls
    // take a name only, so a script holding just an id can write a value but not read it back.
    // `passCount` and `shaderKeywords` have no setter; keywords are switched one at a time with
    // `EnableKeyword` and `DisableKeyword`. When adding an overload, register it under the same
    // script name with its own exact parameter types, as a bare pointer to an overloaded member
    // would be ambiguous.
    Lua::Class<Material, Orrin::Object>(state, "Orrin.Material")
        .Constructor(+[](const Shared<Shader>& shader) { return Material::Create(shader); })
        .Constructor(+[](const Material& source) { return Material::Create(source); })
        .Property("shader", &Material::shader, &Material::setShader)
        .Property("color", &Material::color, &Material::setColor)
        .Property("mainTexture", &Material::mainTexture, &Material::setMainTexture)
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::setMainTextureOffset)
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::setMainTextureScale)
        .Property("renderQueue", &Material::renderQueue, &Material::setRenderQueue)
        .Property("passCount", &Material::passCount)
        .Property("shaderKeywords", &Material::shaderKeywords)
        .Method(
            "SetFloat", +[](Material& m, int id, float v) { m.SetFloat(id, v); })
        .Method(
            "SetFloat", +[](Material& m, Name name, float v) { m.SetFloat(name, v); })
        .Method(
            "SetInt", +[](Material& m, int id, int v) { m.SetInt(id, v); })
        .Method(
            "SetInt", +[](Material& m, Name name, int v) { m.SetInt(name, v); })
        .Method(
            "SetColor", +[](Material& m, int id, Color v) { m.SetColor(id, v); })
        .Method(
            "SetColor", +[](Material& m, Name name, Color v) { m.SetColor(name, v); })
        .Method(
            "SetVector", +[](Material& m, int id, Vector4 v) { m.SetVector(id, ToGlm(v)); })
        .Method(
            "SetVector", +[](Material& m, Name name, Vector4 v) { m.SetVector(name, ToGlm(v)); })
        .Method(
            "SetMatrix",
            +[](Material& m, int id, const Orrin::Matrix4x4& v) { m.SetMatrix(id, ToGlm(v)); })
        .Method(
            "SetMatrix",
            +[](Material& m, Name name, const Orrin::Matrix4x4& v) { m.SetMatrix(name, ToGlm(v)); })
        .Method(
            "GetMatrix", +[](Material& m, Name name) { return FromGlm(m.GetMatrix(name)); })
        .Method(
            "SetTexture",
            +[](Material& m, int id, const Shared<Texture>& t) { m.SetTexture(id, t); })
        .Method(
            "SetTexture",
            +[](Material& m, Name name, const Shared<Texture>& t) { m.SetTexture(name, t); })
        .Method(
            "GetFloat", +[](Material& m, Name name) { return m.GetFloat(name); })
        .Method(
            "GetInt", +[](Material& m, Name name) { return m.GetInt(name); })
        .Method(
            "GetColor", +[](Material& m, Name name) { return m.GetColor(name); })
        .Method(
            "GetVector", +[](Material& m, Name name) { return FromGlm(m.GetVector(name)); })
        .Method(
            "GetTexture", +[](Material& m, Name name) { return m.GetTexture(name); })
        .Method(
            "HasProperty", +[](Material& m, int id) { return m.HasProperty(id); })
        .Method(
            "HasProperty", +[](Material& m, Name name) { return m.HasProperty(name); })
        .Method(
            "GetTextureOffset", +[](Material& m, Name name) { return m.GetTextureOffset(name); })
        .Method(
            "GetTextureScale", +[](Material& m, Name name) { return m.GetTextureScale(name); })
        .Method(
            "SetTextureOffset",
            +[](Material& m, Name name, Vector2 v) { m.SetTextureOffset(name, v); })
        .Method(
            "SetTextureScale",
            +[](Material& m, Name name, Vector2 v) { m.SetTextureScale(name, v); })
        .Method(
            "EnableKeyword", +[](Material& m, Name keyword) { m.EnableKeyword(keyword); })
        .Method(
            "DisableKeyword", +[](Material& m, Name keyword) { m.DisableKeyword(keyword); })
        .Method(
            "IsKeywordEnabled",
            +[](Material& m, Name keyword) { return m.IsKeywordEnabled(keyword); })
        .Method("Lerp", &Material::Lerp)
        .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial);
}

}  // namespace Dorva
