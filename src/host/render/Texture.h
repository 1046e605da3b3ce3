#pragma once
// The base of textures that shaders sample: size, filtering and wrapping.
#include "host/render/GpuContext.h"
#include "host/render/RenderAsset.h"
#include "host/render/TextureFormat.h"

#include <glm/vec4.hpp>

namespace Orrin {

class Texture : public RenderAsset {
    ORRIN_OBJECT(Texture, RenderAsset)

public:
    ~Texture() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// (1 / width, 1 / height, width, height), as shaders receive it.
    glm::vec4 texelSize() const;

    FilterMode filterMode() const { return m_filter; }
    void setFilterMode(FilterMode mode);
    TextureWrapMode wrapModeU() const { return m_wrapU; }
    TextureWrapMode wrapModeV() const { return m_wrapV; }
    void setWrapMode(TextureWrapMode mode);
    void setWrapModeU(TextureWrapMode mode);
    void setWrapModeV(TextureWrapMode mode);
    TextureWrapMode wrapModeW() const { return m_wrapW; }
    void setWrapModeW(TextureWrapMode mode);
    int anisoLevel() const { return m_aniso; }
    void setAnisoLevel(int level) { m_aniso = level; }
    virtual int mipmapCount() const { return 1; }
    /// 2 for flat textures, 3 for volume textures.
    virtual int dimension() const { return 2; }

    /// The GL texture, made or brought up to date first; 0 when the texture has nothing to show.
    /// Requires the drawing context.
    unsigned PrepareGpu();

protected:
    Texture(int width, int height);
    void ReleaseGpu() override;
    /// Makes or refreshes the GL texture; returns its name.
    virtual unsigned UploadGpu() = 0;
    void SetSize(int width, int height);
    /// Writes filter and wrap to the bound texture.
    void ApplySampler(bool hasMips);
    void MarkSamplerDirty() { m_samplerDirty = true; }

    GpuName m_texture;

private:
    int m_width;
    int m_height;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrapMode m_wrapU = TextureWrapMode::Repeat;
    TextureWrapMode m_wrapV = TextureWrapMode::Repeat;
    TextureWrapMode m_wrapW = TextureWrapMode::Repeat;
    int m_aniso = 1;
    bool m_samplerDirty = true;
};

}  // namespace Orrin
