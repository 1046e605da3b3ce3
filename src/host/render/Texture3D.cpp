/*
 * Stores a volume as one array of 8-bit RGBA texels and uploads it as a single-level 3D texture.
 * SetPixels replaces the entire array and raises m_dirty; Apply uploads at once, and otherwise the
 * next PrepareGpu does. The texels stay in memory after an upload, so the volume can be sent again
 * after a release or a lost context.
 */
#include "host/render/Texture3D.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/render/GpuNameCount.h"
#include "host/render/RenderCounters.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Texture3D, "Orrin.Texture3D")

namespace {

void CheckVolume(int width, int height, int depth) {
    for (int side : {width, height, depth}) {
        if (side < 1 || side > kMaxVolumeSize) {
            ThrowArgumentRange("size",
                               fmt::format("a volume of {} x {} x {}: each side must be from "
                                           "1 to {}",
                                           width, height, depth, kMaxVolumeSize));
        }
    }
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The volume's sides are checked before the flat base sees them.
int Checked(int width, int height, int depth) {
    // Runs inside the base class initialiser, so all three sides are checked before m_texels is
    // sized; there a depth of -1 would turn into an enormous count.
    CheckVolume(width, height, depth);
    return width;
}

}  // namespace

Shared<Texture3D> Texture3D::Create(int width, int height, int depth) {
    return Shared<Texture3D>(new Texture3D(width, height, depth));
}

Texture3D::Texture3D(int width, int height, int depth)
    : Texture(Checked(width, height, depth), height),
      m_depth(depth),
      m_texels(static_cast<std::size_t>(width) * height * depth) {}

Texture3D::~Texture3D() {
    Texture3D::ReleaseGpu();
}

void Texture3D::ReleaseGpu() {
    if (m_texture) {
        RenderCounters::TextureChanged();
    }
    Texture::ReleaseGpu();
    m_dirty = true;
}

std::vector<Color> Texture3D::GetPixels() const {
    std::vector<Color> out(m_texels.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Color32& t = m_texels[i];
        out[i] = {t.r / 255.0f, t.g / 255.0f, t.b / 255.0f, t.a / 255.0f};
    }
    return out;
}

// Needs a colour for every texel, x fastest, then y, then z, the order glTexImage3D reads. Values
// are cut to 8 bits: 2.0 comes back from GetPixels as 1, and 0.5 as 128 / 255.
void Texture3D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != m_texels.size()) {
        ThrowArgument("colors", fmt::format("{} colours given for a volume of {} texels",
                                            colors.size(), m_texels.size()));
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        m_texels[i] = {ToByte(colors[i].r), ToByte(colors[i].g), ToByte(colors[i].b),
                       ToByte(colors[i].a)};
    }
    m_dirty = true;
}

void Texture3D::Apply() {
    m_dirty = true;
    PrepareGpu();
}

unsigned Texture3D::UploadGpu() {
    if (!m_dirty && m_texture) {
        return m_texture.id;
    }
    if (!m_texture) {
        glGenTextures(1, &m_texture.id);
        m_texture.generation = GpuContext::generation();
        GpuNameCount::Made();
        MarkSamplerDirty();
    }
    glBindTexture(GL_TEXTURE_3D, m_texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, width(), height(), m_depth, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, m_texels.data());
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAX_LEVEL, 0);
    // Passes false because there is one level, with nothing smaller for a mipmap filter to read.
    // The target is picked from dimension(), which has to be 3 to match the bound texture.
    ApplySampler(false);
    m_dirty = false;
    RenderCounters::TextureChanged();
    return m_texture.id;
}

}  // namespace Orrin
