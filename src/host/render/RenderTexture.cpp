/*
 * Makes, frees and pools textures that can be drawn into. The GL storage is separate from the
 * object: UploadGpu allocates it from the size, format and depth bits set beforehand, and
 * ReleaseGpu drops it while the object stays usable. GetTemporary looks for a free pool entry that
 * matches exactly and creates a texture only when there is none. ReleaseTemporary just marks the
 * entry free; ReleaseUnusedTemporaries later drops those that stay idle.
 */
#include "host/render/RenderTexture.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/render/GpuNameCount.h"
#include "host/render/Graphics.h"
#include "host/render/RenderCounters.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Orrin {

ORRIN_DEFINE_TYPE(RenderTexture, "Orrin.RenderTexture")

namespace {

void CheckDepthBits(int bits) {
    if (bits != 0 && bits != 16 && bits != 24 && bits != 32) {
        ThrowArgumentRange("depth", fmt::format("{} bits of depth: take 0, 16 or 24", bits));
    }
}

// The counted handle keeps a pooled texture's memory between uses, even when the caller has
// dropped its own handle.
struct PooledTexture {
    Shared<RenderTexture> texture;
    bool inUse = false;
    int idleFrames = 0;
};

struct TemporaryPool {
    std::vector<PooledTexture> entries;
};

}  // namespace

Shared<RenderTexture> RenderTexture::Create(int width, int height, int depthBits,
                                            RenderTextureFormat format) {
    return Shared<RenderTexture>(new RenderTexture(width, height, depthBits, format));
}

// The stored depth is normalised: 32 becomes 24, and the Depth format turns 0 into 24 because its
// depth buffer is the texture itself. GetTemporary repeats these steps and must stay in line with
// them.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), m_format(format), m_depthBits(depthBits == 32 ? 24 : depthBits) {
    CheckDepthBits(depthBits);
    if (format == RenderTextureFormat::Depth && m_depthBits == 0) {
        m_depthBits = 24;
    }
    setWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::~RenderTexture() {
    // The qualified name states which version runs, since virtual calls in a destructor do not
    // reach further derived classes.
    RenderTexture::ReleaseGpu();
}

void RenderTexture::setAntiAliasing(int samples) {
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        ThrowArgumentRange("antiAliasing", fmt::format("{} samples: take 1, 2, 4 or 8", samples));
    }
    m_antiAliasing = samples;
}

void RenderTexture::setWidth(int width) {
    // The storage is allocated at the size held when UploadGpu runs, so a later change would leave
    // width() and height() at odds with the GL texture.
    if (IsCreated()) {
        Throw(ErrorKind::InvalidOperation, "a created render texture cannot change its size");
    }
    SetSize(width, height());
}

void RenderTexture::setHeight(int height) {
    if (IsCreated()) {
        Throw(ErrorKind::InvalidOperation, "a created render texture cannot change its size");
    }
    SetSize(width(), height);
}

bool RenderTexture::Create() {
    return PrepareGpu() != 0;
}

bool RenderTexture::IsCreated() const {
    return GpuContext::Owns(m_texture);
}

void RenderTexture::Release() {
    ReleaseGpu();
}

unsigned RenderTexture::colorName() {
    if (m_format == RenderTextureFormat::Depth) {
        return 0;
    }
    return PrepareGpu();
}

unsigned RenderTexture::depthName() {
    // This has to come before m_depth is read, because the renderbuffer is made together with the
    // texture. Without depth bits m_depth.id stays 0.
    unsigned texture = PrepareGpu();
    if (m_format == RenderTextureFormat::Depth) {
        return texture;
    }
    return m_depth.id;
}

unsigned RenderTexture::UploadGpu() {
    // A texture that already has its storage returns its name, so repeated calls allocate nothing.
    if (GpuContext::Owns(m_texture)) {
        return m_texture.id;
    }
    auto& stats = RenderCounters::stats();
    std::uint32_t generation = GpuContext::generation();
    glGenTextures(1, &m_texture.id);
    m_texture.generation = generation;
    ++stats.gpuObjectsCreated;
    GpuNameCount::Made();
    glBindTexture(GL_TEXTURE_2D, m_texture.id);
    switch (m_format) {
        case RenderTextureFormat::ARGB32:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            break;
        case RenderTextureFormat::R8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width(), height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         nullptr);
            break;
        case RenderTextureFormat::Depth:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width(), height(), 0,
                         GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
            break;
    }
    // Only level 0 has storage. Limiting the chain to it keeps the texture complete even under a
    // mipmapped filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    ApplySampler(false);
    // The Depth format needs no renderbuffer. For the others, 24 bits bring stencil along and 16
    // bits are depth alone.
    if (m_format != RenderTextureFormat::Depth && m_depthBits > 0) {
        glGenRenderbuffers(1, &m_depth.id);
        m_depth.generation = generation;
        ++stats.gpuObjectsCreated;
        GpuNameCount::Made();
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.id);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              m_depthBits >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                              width(), height());
    }
    // Making the texture also changed the GL binding, so draw calls must not rely on the bindings
    // they remember.
    RenderCounters::TextureChanged();
    return m_texture.id;
}

void RenderTexture::ReleaseGpu() {
    if (GpuContext::Owns(m_texture)) {
        // Graphics is told while the name still exists, before the base class call below frees the
        // texture.
        Graphics::ForgetTarget(this);
        RenderCounters::TextureChanged();
    }
    if (GpuContext::Owns(m_depth)) {
        glDeleteRenderbuffers(1, &m_depth.id);
        GpuNameCount::Freed();
    }
    // Cleared even when the context no longer owns the name: a stale name is forgotten without
    // being deleted.
    m_depth = {};
    Texture::ReleaseGpu();
}

Shared<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                  RenderTextureFormat format,
                                                  std::string_view name) {
    CheckTextureSize(width, height);
    CheckDepthBits(depthBits);
    // The request is normalised as in the constructor, since the search compares it with stored
    // depths. A Depth request for 0 bits must look for 24; otherwise it would match no entry and
    // add a new texture on each call.
    int bits = depthBits == 32 ? 24 : depthBits;
    if (format == RenderTextureFormat::Depth && bits == 0) {
        bits = 24;
    }
    auto& pool = Services::Get<TemporaryPool>();
    Shared<RenderTexture> found;
    for (auto& entry : pool.entries) {
        RenderTexture* t = entry.texture.TryGet();
        if (!entry.inUse && t && t->width() == width && t->height() == height &&
            t->depth() == bits && t->format() == format) {
            entry.inUse = true;
            entry.idleFrames = 0;
            found = entry.texture;
            break;
        }
    }
    if (!found) {
        found = Create(width, height, bits, format);
        pool.entries.push_back({found, true, 0});
    }
    // The previous user may have changed the name, filter and wrap mode, so they are set again for
    // reused and new textures alike.
    found->setName(std::string(name));
    found->setFilterMode(FilterMode::Bilinear);
    found->setWrapMode(TextureWrapMode::Clamp);
    Graphics::ClearTarget(found.Get());
    return found;
}

void RenderTexture::ReleaseTemporary(const Shared<RenderTexture>& texture) {
    ReleaseTemporary(texture.TryGet());
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    auto* pool = Services::Find<TemporaryPool>();
    if (texture == nullptr || pool == nullptr) {
        return;
    }
    for (auto& entry : pool->entries) {
        if (entry.texture.TryGet() == texture) {
            // From here on the next matching GetTemporary may hand out the same texture and clear
            // it, so the caller must be done with its contents.
            entry.inUse = false;
            entry.idleFrames = 0;
        }
    }
}

void RenderTexture::ReleaseUnusedTemporaries(int frames) {
    auto* pool = Services::Find<TemporaryPool>();
    if (pool == nullptr) {
        return;
    }
    std::erase_if(pool->entries, [frames](PooledTexture& entry) {
        if (!entry.texture) {
            return true;
        }
        // The count goes up only for free entries, because the test stops at inUse. With frames at
        // 2, an entry survives two calls and is dropped on the third.
        return !entry.inUse && ++entry.idleFrames > frames;
    });
}

int RenderTexture::temporariesInUse() {
    auto* pool = Services::Find<TemporaryPool>();
    if (pool == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(pool->entries.begin(), pool->entries.end(),
                                          [](const PooledTexture& e) { return e.inUse; }));
}

}  // namespace Orrin
