/*
 * Binds render textures: making them, reading and resizing them, choosing the active one and
 * borrowing temporary ones. Most entries forward to the host; lambdas stand in where a call has
 * optional arguments or a result must be wrapped. The two buffer properties hand out small records
 * that refer back to the texture.
 */
#include "scriptapi/bindings/render/Lua_Orrin_RenderTexture.h"

#include "host/render/Graphics.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_RenderTexture::reg(lua_State* state) {
    using Format = Orrin::RenderTextureFormat;
    using Orrin::RenderTexture;
    using Orrin::Shared;
    // The base has to be registered first. Width and height are bound again here because the base
    // texture offers them read-only, while these have setters.
    Lua::Class<RenderTexture, Orrin::Texture>(state, "Orrin.RenderTexture")
        .Constructor(+[](int width, int height, int depth) {
            // The format is left to the host; the next constructor passes the script's choice.
            return RenderTexture::Create(width, height, depth);
        })
        .Constructor(+[](int width, int height, int depth, Format format) {
            return RenderTexture::Create(width, height, depth, format);
        })
        .Property("width", &RenderTexture::width, &RenderTexture::setWidth)
        .Property("height", &RenderTexture::height, &RenderTexture::setHeight)
        .Property("depth", &RenderTexture::depth)
        .Property("format", &RenderTexture::format)
        .Property("antiAliasing", &RenderTexture::antiAliasing, &RenderTexture::setAntiAliasing)
        .Property(
            "colorBuffer",
            +[](RenderTexture& t) {
                // False selects the colour buffer. The record holds a checked handle, so a script
                // may keep it past the texture's destruction and gets `MissingObject` from `Get`
                // rather than a dangling pointer.
                return ScriptRenderBuffer{Orrin::Ref<RenderTexture>(&t), false};
            })
        .Property(
            "depthBuffer",
            +[](RenderTexture& t) {
                // Same handle as for the colour buffer; only the flag differs, and true selects
                // depth.
                return ScriptRenderBuffer{Orrin::Ref<RenderTexture>(&t), true};
            })
        .Method(
            "Create", +[](RenderTexture& t) { return t.Create(); })
        .Method("IsCreated", &RenderTexture::IsCreated)
        .Method("Release", &RenderTexture::Release)
        .StaticProperty(
            "active", +[] { return Orrin::Graphics::activeColorTarget(); },
            +[](RenderTexture* target) { Orrin::Graphics::SetRenderTarget(target); })
        .Static(
            "GetTemporary",
            +[](int width, int height) { return RenderTexture::GetTemporary(width, height); })
        .Static(
            "GetTemporary",
            +[](int width, int height, int depth) {
                return RenderTexture::GetTemporary(width, height, depth);
            })
        .Static(
            "GetTemporary",
            +[](int width, int height, int depth, Format format) {
                return RenderTexture::GetTemporary(width, height, depth, format);
            })
        .Static(
            "ReleaseTemporary", +[](RenderTexture* t) { RenderTexture::ReleaseTemporary(t); });
}

}  // namespace Dorva
