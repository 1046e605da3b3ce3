/*
 * Keeps the size and sampling state of a texture and runs the shared path to a usable GL name.
 * PrepareGpu drops a name left from a lost context, lets the subclass upload through UploadGpu,
 * then writes filter and wrap if they are still pending. The filter and wrap setters only raise
 * m_samplerDirty, so they make no GL calls themselves.
 */
#include "host/render/Texture.h"

#include <GLES3/gl3.h>
#include "host/object/Fields.h"
#include "host/render/GpuNameCount.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Texture, "Orrin.Texture")

namespace {

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat:
            return GL_REPEAT;
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

}  // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height) {
    CheckTextureSize(width, height);
}

Texture::~Texture() {
    Texture::ReleaseGpu();
}

glm::vec4 Texture::texelSize() const {
    return {1.0f / static_cast<float>(m_width), 1.0f / static_cast<float>(m_height),
            static_cast<float>(m_width), static_cast<float>(m_height)};
}

void Texture::SetSize(int width, int height) {
    CheckTextureSize(width, height);
    m_width = width;
    m_height = height;
}

void Texture::setFilterMode(FilterMode mode) {
    m_filter = mode;
    m_samplerDirty = true;
}

void Texture::setWrapModeW(TextureWrapMode mode) {
    m_wrapW = mode;
    m_samplerDirty = true;
}

void Texture::setWrapMode(TextureWrapMode mode) {
    m_wrapU = m_wrapV = m_wrapW = mode;
    m_samplerDirty = true;
}

void Texture::setWrapModeU(TextureWrapMode mode) {
    m_wrapU = mode;
    m_samplerDirty = true;
}

void Texture::setWrapModeV(TextureWrapMode mode) {
    m_wrapV = mode;
    m_samplerDirty = true;
}

unsigned Texture::PrepareGpu() {
    if (!alive()) {
        return 0;
    }
    GpuContext::Require();
    // Clearing the name is enough to force a new upload: UploadGpu in the subclasses skips its
    // work only while it holds a name.
    if (m_texture && !GpuContext::Owns(m_texture)) {
        m_texture = {};  // its context is gone; the name died with it
    }
    unsigned name = UploadGpu();
    // An upload already calls ApplySampler and clears the flag, so this runs when only filter or
    // wrap changed.
    if (name && m_samplerDirty) {
        glBindTexture(dimension() == 3 ? GL_TEXTURE_3D : GL_TEXTURE_2D, name);
        ApplySampler(mipmapCount() > 1);
    }
    return name;
}

void Texture::ApplySampler(bool hasMips) {
    GLint mag = m_filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Magnification never uses mip levels, so just the minifying filter gets the mipmap variants.
    GLint min = mag;
    if (hasMips) {
        min = m_filter == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
              : m_filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                 : GL_LINEAR_MIPMAP_LINEAR;
    }
    GLenum target = dimension() == 3 ? GL_TEXTURE_3D : GL_TEXTURE_2D;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, WrapOf(m_wrapU));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, WrapOf(m_wrapV));
    if (target == GL_TEXTURE_3D) {
        glTexParameteri(target, GL_TEXTURE_WRAP_R, WrapOf(m_wrapW));
    }
    m_samplerDirty = false;
}

// Deletes only a name the current context owns, since the same number could belong to another
// texture in a newer one. Sampler state goes with the name, hence the raised flag.
void Texture::ReleaseGpu() {
    if (GpuContext::Owns(m_texture)) {
        glDeleteTextures(1, &m_texture.id);
        GpuNameCount::Freed();
    }
    m_texture = {};
    m_samplerDirty = true;
}

}  // namespace Orrin
