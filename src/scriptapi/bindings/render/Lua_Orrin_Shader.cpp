/*
 * Binds shaders to scripts: lookup by name, read-only facts about one shader, and the global
 * values and keywords that belong to no single shader. Global values are set and read through
 * static functions, so a script needs no shader object for them. Vectors and matrices are
 * converted to and from the GL types on the way; colours and textures pass through as they are.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Shader.h"

#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

// The string alias is a reference, so names are borrowed for the length of a call. Each lambda
// spells out its argument types, which settles both what a script may pass and which host function
// is called.
void Lua_Orrin_Shader::reg(lua_State* state) {
    using Orrin::Color;
    using Orrin::Shader;
    using Orrin::Shared;
    using Orrin::Texture;
    using Orrin::Vector4;
    using Name = const std::string&;
    // Float, colour, vector and texture can be set by name or by integer id; a script can call
    // `PropertyToID` once and then pass the number in place of the name. Int and matrix are set by
    // name only, and so are all the global getters, so a value set by id is read back with its
    // name. A new id form needs its own entry beside the one taking a name.
    Lua::Class<Shader, Orrin::Object>(state, "Orrin.Shader")
        .Static(
            "Find", +[](Name name) { return Shader::Find(name); })
        .Static(
            "PropertyToID", +[](Name name) { return Shader::PropertyToID(name); })
        .Property("renderQueue", &Shader::renderQueue)
        .Property("passCount", &Shader::passCount)
        .Property("isSupported", &Shader::isSupported)
        .Method(
            "FindPass", +[](Shader& s, Name name) { return s.FindPass(name); })
        .Static(
            "SetGlobalFloat", +[](int id, float v) { Shader::SetGlobalFloat(id, v); })
        .Static(
            "SetGlobalFloat", +[](Name name, float v) { Shader::SetGlobalFloat(name, v); })
        .Static(
            "SetGlobalInt", +[](Name name, int v) { Shader::SetGlobalInt(name, v); })
        .Static(
            "SetGlobalColor", +[](int id, Color v) { Shader::SetGlobalColor(id, v); })
        .Static(
            "SetGlobalColor", +[](Name name, Color v) { Shader::SetGlobalColor(name, v); })
        .Static(
            "SetGlobalVector", +[](int id, Vector4 v) { Shader::SetGlobalVector(id, ToGlm(v)); })
        .Static(
            "SetGlobalVector",
            +[](Name name, Vector4 v) { Shader::SetGlobalVector(name, ToGlm(v)); })
        .Static(
            "SetGlobalMatrix",
            +[](Name name, const Orrin::Matrix4x4& m) { Shader::SetGlobalMatrix(name, ToGlm(m)); })
        .Static(
            "SetGlobalTexture",
            +[](int id, const Shared<Texture>& t) { Shader::SetGlobalTexture(id, t); })
        .Static(
            "SetGlobalTexture",
            +[](Name name, const Shared<Texture>& t) { Shader::SetGlobalTexture(name, t); })
        .Static(
            "GetGlobalFloat", +[](Name name) { return Shader::GetGlobalFloat(name); })
        .Static(
            "GetGlobalVector", +[](Name name) { return FromGlm(Shader::GetGlobalVector(name)); })
        .Static(
            "GetGlobalColor", +[](Name name) { return Shader::GetGlobalColor(name); })
        .Static(
            "GetGlobalTexture", +[](Name name) { return Shader::GetGlobalTexture(name); })
        .Static(
            "EnableKeyword", +[](Name keyword) { Shader::EnableKeyword(keyword); })
        .Static(
            "DisableKeyword", +[](Name keyword) { Shader::DisableKeyword(keyword); })
        .Static(
            "IsKeywordEnabled", +[](Name keyword) { return Shader::IsKeywordEnabled(keyword); });
}

}  // namespace Dorva
