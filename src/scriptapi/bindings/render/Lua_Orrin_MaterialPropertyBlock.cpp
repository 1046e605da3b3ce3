/*
 * Registers `MaterialPropertyBlock` with Lua as a default-constructible class that scripts fill,
 * query and clear. Values travel as they do for a material: vectors and matrices are converted to
 * and from the glm types, the rest pass as they are.
 */
#include "scriptapi/bindings/render/Lua_Orrin_MaterialPropertyBlock.h"

#include "host/render/Texture.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_MaterialPropertyBlock::reg(lua_State* state) {
    using Block = Orrin::MaterialPropertyBlock;
    using Orrin::Color;
    using Orrin::Shared;
    using Orrin::Texture;
    using Orrin::Vector4;
    // Only `SetFloat` and `SetVector` accept an integer id as well as a name; the other setters
    // and the getters need the name. Colours and matrices can be set but have no getter here, and
    // `isEmpty` is read-only.
    Lua::Class<Block>(state, "Orrin.MaterialPropertyBlock")
        .Constructor<>()
        .Method(
            "SetFloat", +[](Block& b, int id, float v) { b.SetFloat(id, v); })
        .Method(
            "SetFloat", +[](Block& b, const std::string& name, float v) { b.SetFloat(name, v); })
        .Method(
            "SetColor", +[](Block& b, const std::string& name, Color v) { b.SetColor(name, v); })
        .Method(
            "SetVector", +[](Block& b, int id, Vector4 v) { b.SetVector(id, ToGlm(v)); })
        .Method(
            "SetVector",
            +[](Block& b, const std::string& name, Vector4 v) { b.SetVector(name, ToGlm(v)); })
        .Method(
            "SetMatrix", +[](Block& b, const std::string& name,
                             const Orrin::Matrix4x4& m) { b.SetMatrix(name, ToGlm(m)); })
        .Method(
            "SetTexture", +[](Block& b, const std::string& name,
                              const Shared<Texture>& t) { b.SetTexture(name, t); })
        .Method(
            "GetFloat", +[](Block& b, const std::string& name) { return b.GetFloat(name); })
        .Method(
            "GetVector",
            +[](Block& b, const std::string& name) { return FromGlm(b.GetVector(name)); })
        .Method(
            "GetTexture", +[](Block& b, const std::string& name) { return b.GetTexture(name); })
        .Method("Clear", &Block::Clear)
        .Property("isEmpty", &Block::isEmpty);
}

}  // namespace Dorva
