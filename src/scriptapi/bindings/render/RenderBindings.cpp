/*
 * Gathers the registration functions of the rendering classes and enums into one ordered list.
 * Nothing is registered here: the caller gets plain function pointers and runs each with its Lua
 * state. The list keeps no state of its own, so the order written below is the only thing that
 * decides when a class is registered.
 */
#include "scriptapi/bindings/render/RenderBindings.h"

#include "scriptapi/bindings/render/Lua_Orrin_BoneWeight.h"
#include "scriptapi/bindings/render/Lua_Orrin_Camera.h"
#include "scriptapi/bindings/render/Lua_Orrin_CameraClearFlags.h"
#include "scriptapi/bindings/render/Lua_Orrin_ColorUtility.h"
#include "scriptapi/bindings/render/Lua_Orrin_DepthTextureMode.h"
#include "scriptapi/bindings/render/Lua_Orrin_FilterMode.h"
#include "scriptapi/bindings/render/Lua_Orrin_Graphics.h"
#include "scriptapi/bindings/render/Lua_Orrin_IndexFormat.h"
#include "scriptapi/bindings/render/Lua_Orrin_Light.h"
#include "scriptapi/bindings/render/Lua_Orrin_LightShadows.h"
#include "scriptapi/bindings/render/Lua_Orrin_LightType.h"
#include "scriptapi/bindings/render/Lua_Orrin_Material.h"
#include "scriptapi/bindings/render/Lua_Orrin_MaterialPropertyBlock.h"
#include "scriptapi/bindings/render/Lua_Orrin_Mesh.h"
#include "scriptapi/bindings/render/Lua_Orrin_MeshFilter.h"
#include "scriptapi/bindings/render/Lua_Orrin_MeshRenderer.h"
#include "scriptapi/bindings/render/Lua_Orrin_MeshTopology.h"
#include "scriptapi/bindings/render/Lua_Orrin_PrimitiveType.h"
#include "scriptapi/bindings/render/Lua_Orrin_Primitives.h"
#include "scriptapi/bindings/render/Lua_Orrin_QualitySettings.h"
#include "scriptapi/bindings/render/Lua_Orrin_RenderBuffer.h"
#include "scriptapi/bindings/render/Lua_Orrin_RenderSettings.h"
#include "scriptapi/bindings/render/Lua_Orrin_RenderTexture.h"
#include "scriptapi/bindings/render/Lua_Orrin_RenderTextureFormat.h"
#include "scriptapi/bindings/render/Lua_Orrin_Renderer.h"
#include "scriptapi/bindings/render/Lua_Orrin_Shader.h"
#include "scriptapi/bindings/render/Lua_Orrin_SkinnedMeshRenderer.h"
#include "scriptapi/bindings/render/Lua_Orrin_Sprite.h"
#include "scriptapi/bindings/render/Lua_Orrin_SpriteRenderer.h"
#include "scriptapi/bindings/render/Lua_Orrin_TextAsset.h"
#include "scriptapi/bindings/render/Lua_Orrin_Texture.h"
#include "scriptapi/bindings/render/Lua_Orrin_Texture2D.h"
#include "scriptapi/bindings/render/Lua_Orrin_TextureFormat.h"
#include "scriptapi/bindings/render/Lua_Orrin_TextureWrapMode.h"

namespace Dorva {

// Returned by value, so a caller may change its copy without affecting later calls. Adding a class
// takes both an include above and an entry below; with the include alone the code still compiles,
// but the class is not registered through this list.
std::vector<void (*)(lua_State*)> RenderBindList() {
    // Place a new entry after its base: the renderer precedes the skinned, mesh and sprite
    // renderers, and the texture precedes `Texture2D` and the render texture. Types that appear
    // only as arguments or results do not follow this rule. The sprite comes before the texture
    // that its `Create` takes, and the render texture before the buffer type it returns. The
    // includes are alphabetical and say nothing about the order.
    return {
        &Lua_Orrin_Camera::reg,
        &Lua_Orrin_CameraClearFlags::reg,
        &Lua_Orrin_DepthTextureMode::reg,
        &Lua_Orrin_ColorUtility::reg,
        &Lua_Orrin_RenderSettings::reg,
        &Lua_Orrin_QualitySettings::reg,
        &Lua_Orrin_Renderer::reg,
        &Lua_Orrin_SkinnedMeshRenderer::reg,
        &Lua_Orrin_MaterialPropertyBlock::reg,
        &Lua_Orrin_Shader::reg,
        &Lua_Orrin_Material::reg,
        &Lua_Orrin_Sprite::reg,
        &Lua_Orrin_TextAsset::reg,
        &Lua_Orrin_Texture::reg,
        &Lua_Orrin_FilterMode::reg,
        &Lua_Orrin_TextureWrapMode::reg,
        &Lua_Orrin_TextureFormat::reg,
        &Lua_Orrin_Texture2D::reg,
        &Lua_Orrin_RenderTextureFormat::reg,
        &Lua_Orrin_RenderTexture::reg,
        &Lua_Orrin_RenderBuffer::reg,
        &Lua_Orrin_Mesh::reg,
        &Lua_Orrin_MeshTopology::reg,
        &Lua_Orrin_IndexFormat::reg,
        &Lua_Orrin_MeshFilter::reg,
        &Lua_Orrin_MeshRenderer::reg,
        &Lua_Orrin_SpriteRenderer::reg,
        &Lua_Orrin_BoneWeight::reg,
        &Lua_Orrin_Light::reg,
        &Lua_Orrin_LightType::reg,
        &Lua_Orrin_LightShadows::reg,
        &Lua_Orrin_PrimitiveType::reg,
        &Lua_Orrin_Primitives::reg,
        &Lua_Orrin_Graphics::reg,
    };
}

}  // namespace Dorva
