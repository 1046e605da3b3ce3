#pragma once
// A texture that cameras and blits draw into, with a depth buffer of 0, 16 or 24 bits (24 comes
// with 8 bits of stencil). The `Depth` format makes the depth buffer itself the sampled texture.
//
// GL objects are made at `Create()` or first use and freed by `Release()` or with the asset.
// Temporaries come from a pool of the running host, are cleared when handed out, and go back
// with `ReleaseTemporary`.
#include "host/render/Texture.h"

#include <string_view>

namespace Orrin {

class RenderTexture;

/// One buffer of a render texture, for drawing colour and depth into two different textures.
struct RenderBuffer {
    RenderTexture* texture = nullptr;
    bool depth = false;
};

class RenderTexture final : public Texture {
    ORRIN_OBJECT(RenderTexture, Texture)

public:
    static Shared<RenderTexture> Create(int width, int height, int depthBits = 24,
                                        RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    RenderTextureFormat format() const { return m_format; }
    int depth() const { return m_depthBits; }
    bool hasStencil() const { return m_depthBits >= 24; }
    /// Kept for the owner's choice of quality; drawing is single-sampled.
    int antiAliasing() const { return m_antiAliasing; }
    void setAntiAliasing(int samples);

    /// Makes the GL objects; true when they exist afterwards.
    bool Create();
    bool IsCreated() const;
    void Release();

    /// Size changes take effect once released; they throw `InvalidOperation` while created.
    void setWidth(int width);
    void setHeight(int height);

    RenderBuffer colorBuffer() { return {this, false}; }
    RenderBuffer depthBuffer() { return {this, true}; }

    /// The GL names, made first; 0 when the texture has no such buffer.
    unsigned colorName();
    /// The depth texture (format `Depth`) or renderbuffer (others).
    unsigned depthName();
    bool depthIsTexture() const { return m_format == RenderTextureFormat::Depth; }

    /// The pool of the running host. Sizes are checked as for any texture.
    static Shared<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0,
        RenderTextureFormat format = RenderTextureFormat::ARGB32, std::string_view name = {});
    /// Gives a temporary back; anything else, or null, is ignored.
    static void ReleaseTemporary(const Shared<RenderTexture>& texture);
    static void ReleaseTemporary(RenderTexture* texture);
    /// Frees pooled textures not handed out for `frames` calls of this function.
    static void ReleaseUnusedTemporaries(int frames);
    /// Temporaries handed out and not given back.
    static int temporariesInUse();

private:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);
    unsigned UploadGpu() override;
    void ReleaseGpu() override;

    RenderTextureFormat m_format;
    int m_depthBits;
    int m_antiAliasing = 1;
    GpuName m_depth;  // renderbuffer, or unused when the format is Depth
};

}  // namespace Orrin
