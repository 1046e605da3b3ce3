/*
 * Holds an image and its mip chain as one byte array in the texture's own format and copies it to
 * a GL texture when needed. Pixel edits change m_pixels and raise m_dirty; the next PrepareGpu, or
 * Apply at once, reaches UploadGpu, which sends every level. Smaller levels follow an edit of
 * level 0 only when BuildMipmaps runs. Once Apply gives up the CPU copy, m_readable is false and
 * the GL texture is the sole holder of the image until Reinitialize allocates new pixels.
 */
#include "host/render/Texture2D.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/render/GpuNameCount.h"
#include "host/render/ImageCodec.h"
#include "host/render/RenderCounters.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orrin {

ORRIN_DEFINE_TYPE(Texture2D, "Orrin.Texture2D")

namespace {

struct GlFormat {
    GLint internal;
    GLenum format;
    GLenum type;
    GLint swizzle[4];
};

constexpr GLint kR = GL_RED, kG = GL_GREEN, kB = GL_BLUE, kA = GL_ALPHA, k1 = GL_ONE, k0 = GL_ZERO;

// Format and type stay 0 for the compressed formats because glCompressedTexImage2D takes neither.
// The swizzle decides what shaders read: Alpha8 is stored in the red channel, so r, g and b read
// as one and alpha reads red, matching ReadColor.
GlFormat GlFormatOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {k1, k1, k1, kR}};
        case TextureFormat::R8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {kR, k0, k0, k1}};
        case TextureFormat::RG16:
            return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, {kR, kG, k0, k1}};
        case TextureFormat::RGB24:
            return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, {kR, kG, kB, k1}};
        case TextureFormat::RGBA32:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, {kR, kG, kB, kA}};
        // Bytes A, R, G, B land in the channels r, g, b, a; the swizzle puts them back.
        case TextureFormat::ARGB32:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, {kG, kB, kA, kR}};
        case TextureFormat::RFloat:
            return {GL_R32F, GL_RED, GL_FLOAT, {kR, k0, k0, k1}};
        case TextureFormat::RGBAFloat:
            return {GL_RGBA32F, GL_RGBA, GL_FLOAT, {kR, kG, kB, kA}};
        case TextureFormat::ETC2_RGB:
            return {GL_COMPRESSED_RGB8_ETC2, 0, 0, {kR, kG, kB, k1}};
        case TextureFormat::ETC2_RGBA8:
            return {GL_COMPRESSED_RGBA8_ETC2_EAC, 0, 0, {kR, kG, kB, kA}};
    }
    return {};
}

// Rounds to nearest, so 0.5 gives 127.5 and then 128, and a byte passed through FromByte comes
// back unchanged. Without the clamp, 2.0 would give 510 and wrap to 254.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float FromByte(std::uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

// Channels the format lacks get the same constants as the swizzles in GlFormatOf, so CPU reads and
// shaders agree. The byte order has to stay in step with WriteColor.
Color ReadColor(TextureFormat format, const std::uint8_t* p) {
    switch (format) {
        case TextureFormat::Alpha8:
            return {1, 1, 1, FromByte(p[0])};
        case TextureFormat::R8:
            return {FromByte(p[0]), 0, 0, 1};
        case TextureFormat::RG16:
            return {FromByte(p[0]), FromByte(p[1]), 0, 1};
        case TextureFormat::RGB24:
            return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), 1};
        case TextureFormat::RGBA32:
            return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
        case TextureFormat::ARGB32:
            return {FromByte(p[1]), FromByte(p[2]), FromByte(p[3]), FromByte(p[0])};
        case TextureFormat::RFloat: {
            float r;
            std::memcpy(&r, p, 4);
            return {r, 0, 0, 1};
        }
        case TextureFormat::RGBAFloat: {
            Color c;
            std::memcpy(&c, p, 16);
            return c;
        }
        default:
            return {};
    }
}

// Channels the format has no room for are dropped: writing (1, 0.5, 0, 0.2) to RG16 stores 255 and
// 128 and loses the rest. The float formats skip ToByte and keep values beyond 0 to 1.
void WriteColor(TextureFormat format, std::uint8_t* p, Color c) {
    switch (format) {
        case TextureFormat::Alpha8:
            p[0] = ToByte(c.a);
            break;
        case TextureFormat::R8:
            p[0] = ToByte(c.r);
            break;
        case TextureFormat::RG16:
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            break;
        case TextureFormat::RGB24:
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            break;
        case TextureFormat::RGBA32:
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
            break;
        case TextureFormat::ARGB32:
            p[0] = ToByte(c.a);
            p[1] = ToByte(c.r);
            p[2] = ToByte(c.g);
            p[3] = ToByte(c.b);
            break;
        case TextureFormat::RFloat:
            std::memcpy(p, &c.r, 4);
            break;
        case TextureFormat::RGBAFloat:
            std::memcpy(p, &c, 16);
            break;
        default:
            break;
    }
}

std::size_t PixelSize(TextureFormat format) {
    return LevelSize(format, 1, 1);
}

int FullChain(int width, int height) {
    int levels = 1;
    // Halves the longer side until it reaches 1: 8 x 2 passes 8, 4, 2, 1 and gives 4 levels.
    for (int size = std::max(width, height); size > 1; size /= 2) {
        ++levels;
    }
    return levels;
}

}  // namespace

Shared<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return Shared<Texture2D>(new Texture2D(width, height, format, mipChain));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), m_format(format), m_mipChain(mipChain) {
    Allocate();
}

// The call is made here because the base destructor can no longer reach this override, and the
// change would go uncounted.
Texture2D::~Texture2D() {
    Texture2D::ReleaseGpu();
}

void Texture2D::ReleaseGpu() {
    if (m_texture) {
        RenderCounters::TextureChanged();
    }
    Texture::ReleaseGpu();
    // Makes the next prepare upload again; a texture whose pixels were given up has nothing to
    // send and then yields 0.
    m_dirty = true;
}

void Texture2D::Allocate() {
    m_mipCount = m_mipChain ? FullChain(width(), height()) : 1;
    // The offset one past the last level is the size of the whole chain: 4 x 4 RGBA32 with mips
    // takes 64 + 16 + 4 = 84 bytes.
    m_pixels.assign(LevelOffset(m_mipCount), 0);
    m_readable = true;
    m_dirty = true;
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // SetSize comes first since it checks the size before format or pixels change; Allocate then
    // needs the new size and format to measure the chain.
    SetSize(width, height);
    m_format = format;
    m_mipChain = mipChain;
    Allocate();
}

int Texture2D::LevelWidth(int level) const {
    return std::max(1, width() >> level);
}
int Texture2D::LevelHeight(int level) const {
    return std::max(1, height() >> level);
}

std::size_t Texture2D::LevelOffset(int level) const {
    std::size_t offset = 0;
    for (int i = 0; i < level; ++i) {
        offset += LevelSize(m_format, LevelWidth(i), LevelHeight(i));
    }
    return offset;
}

void Texture2D::CheckLevel(int level) const {
    if (level < 0 || level >= m_mipCount) {
        ThrowIndex(level, m_mipCount);
    }
}

void Texture2D::CheckReadable() const {
    // Compression is tested first so the message points to the raw data. Functions that handle
    // whole bytes test m_readable themselves and so still take compressed textures.
    if (IsCompressed(m_format)) {
        Throw(ErrorKind::NotSupported,
              fmt::format("the pixels of a {} texture cannot be read one by one; use its raw data",
                          FormatName(m_format)));
    }
    if (!m_readable) {
        Throw(
            ErrorKind::InvalidOperation,
            fmt::format("the texture '{}' is not readable: it was applied as unreadable", name()));
    }
}

Color Texture2D::GetPixel(int x, int y, int mipLevel) const {
    CheckReadable();
    CheckLevel(mipLevel);
    int w = LevelWidth(mipLevel);
    int h = LevelHeight(mipLevel);
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // Rows are packed without padding, and y is widened before the multiplication to keep it out
    // of int range limits. In a 4 pixel wide RGBA32 level, (1, 2) is (2 * 4 + 1) * 4 = 36 bytes
    // in.
    std::size_t at =
        LevelOffset(mipLevel) + (static_cast<std::size_t>(y) * w + x) * PixelSize(m_format);
    return ReadColor(m_format, m_pixels.data() + at);
}

void Texture2D::SetPixel(int x, int y, Color color, int mipLevel) {
    CheckReadable();
    CheckLevel(mipLevel);
    int w = LevelWidth(mipLevel);
    int h = LevelHeight(mipLevel);
    // Dropped, not clamped as in GetPixel, which would pile outside writes onto the edge.
    // ReadPixels counts on this to crop a rectangle that hangs over the side.
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;  // outside the texture: nothing to write
    }
    std::size_t at =
        LevelOffset(mipLevel) + (static_cast<std::size_t>(y) * w + x) * PixelSize(m_format);
    WriteColor(m_format, m_pixels.data() + at, color);
    m_dirty = true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // A NaN would survive the clamp and reach the conversion to a pixel index.
    u = std::isnan(u) ? 0.0f : u;
    v = std::isnan(v) ? 0.0f : v;
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of columns 1 and 2; u = 0 gives -0.5, where GetPixel clamps column -1 to 0 and the
    // edge colour results.
    float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width()) - 0.5f;
    float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height()) - 0.5f;
    // A plain cast would truncate -0.5 to 0 and leave a negative weight.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = GetPixel(x0, y0) * (1 - tx) + GetPixel(x0 + 1, y0) * tx;
    Color b = GetPixel(x0, y0 + 1) * (1 - tx) + GetPixel(x0 + 1, y0 + 1) * tx;
    return a * (1 - ty) + b * ty;
}

std::vector<Color> Texture2D::GetPixels(int mipLevel) const {
    CheckReadable();
    CheckLevel(mipLevel);
    int w = LevelWidth(mipLevel);
    int h = LevelHeight(mipLevel);
    std::vector<Color> out(static_cast<std::size_t>(w) * h);
    const std::uint8_t* p = m_pixels.data() + LevelOffset(mipLevel);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = ReadColor(m_format, p + i * PixelSize(m_format));
    }
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors, int mipLevel) {
    CheckReadable();
    CheckLevel(mipLevel);
    std::size_t count = static_cast<std::size_t>(LevelWidth(mipLevel)) * LevelHeight(mipLevel);
    if (colors.size() != count) {
        ThrowArgument("colors", fmt::format("{} colours given for a level of {} pixels",
                                            colors.size(), count));
    }
    std::uint8_t* p = m_pixels.data() + LevelOffset(mipLevel);
    for (std::size_t i = 0; i < count; ++i) {
        WriteColor(m_format, p + i * PixelSize(m_format), colors[i]);
    }
    m_dirty = true;
}

// Goes through Color, so float formats are clamped here: 3.0 in an RFloat texture comes out as
// 255.
std::vector<Color32> Texture2D::GetPixels32(int mipLevel) const {
    auto colors = GetPixels(mipLevel);
    std::vector<Color32> out(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        out[i] = {ToByte(colors[i].r), ToByte(colors[i].g), ToByte(colors[i].b),
                  ToByte(colors[i].a)};
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors, int mipLevel) {
    std::vector<Color> converted(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        converted[i] = {FromByte(colors[i].r), FromByte(colors[i].g), FromByte(colors[i].b),
                        FromByte(colors[i].a)};
    }
    SetPixels(converted, mipLevel);
}

// Averages 2 x 2 blocks of the level before, largest first because each level reads the one just
// written. Compressed levels stay as loaded, since their bytes are not single pixels.
void Texture2D::BuildMipmaps() {
    if (IsCompressed(m_format)) {
        return;
    }
    for (int level = 1; level < m_mipCount; ++level) {
        int w = LevelWidth(level);
        int h = LevelHeight(level);
        int pw = LevelWidth(level - 1);
        int ph = LevelHeight(level - 1);
        const std::uint8_t* src = m_pixels.data() + LevelOffset(level - 1);
        std::uint8_t* dst = m_pixels.data() + LevelOffset(level);
        std::size_t px = PixelSize(m_format);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Color sum;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // Keeps the second sample inside when the source side is 1: from 4 x 1,
                        // both rows read row 0, so each pixel counts twice and dividing by 4 still
                        // holds.
                        int sx = std::min(x * 2 + dx, pw - 1);
                        int sy = std::min(y * 2 + dy, ph - 1);
                        sum = sum + ReadColor(m_format,
                                              src + (static_cast<std::size_t>(sy) * pw + sx) * px);
                    }
                }
                WriteColor(m_format, dst + (static_cast<std::size_t>(y) * w + x) * px, sum / 4.0f);
            }
        }
    }
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    // CheckReadable would refuse compressed textures, which may be applied.
    if (!m_readable) {
        Throw(
            ErrorKind::InvalidOperation,
            fmt::format("the texture '{}' is not readable: it was applied as unreadable", name()));
    }
    if (updateMipmaps && m_mipCount > 1) {
        BuildMipmaps();
    }
    m_dirty = true;
    // Must precede the clearing below, as the upload reads m_pixels.
    PrepareGpu();
    if (makeNoLongerReadable) {
        m_readable = false;
        m_pixels.clear();
        // clear alone keeps the capacity, so the memory would stay reserved.
        m_pixels.shrink_to_fit();
    }
}

unsigned Texture2D::UploadGpu() {
    // A name dropped after a context loss fails this test even when the pixels are unchanged, and
    // so they are sent again.
    if (!m_dirty && m_texture) {
        return m_texture.id;
    }
    if (!m_readable && m_pixels.empty()) {
        return m_texture.id;  // its pixels live only on the GPU now
    }
    if (!m_texture) {
        glGenTextures(1, &m_texture.id);
        m_texture.generation = GpuContext::generation();
        GpuNameCount::Made();
        MarkSamplerDirty();
    }
    GlFormat gl = GlFormatOf(m_format);
    glBindTexture(GL_TEXTURE_2D, m_texture.id);
    // Rows carry no padding, but GL assumes multiples of 4 by default: an RGB24 row of 3 pixels is
    // 9 bytes and would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < m_mipCount; ++level) {
        const std::uint8_t* data = m_pixels.data() + LevelOffset(level);
        if (IsCompressed(m_format)) {
            auto size =
                static_cast<GLsizei>(LevelSize(m_format, LevelWidth(level), LevelHeight(level)));
            glCompressedTexImage2D(GL_TEXTURE_2D, level, static_cast<GLenum>(gl.internal),
                                   LevelWidth(level), LevelHeight(level), 0, size, data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, level, gl.internal, LevelWidth(level), LevelHeight(level),
                         0, gl.format, gl.type, data);
        }
    }
    // The name may be reused after Reinitialize with fewer levels; this limit keeps old ones out
    // of sampling. The swizzle is rewritten because the format may differ too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, m_mipCount - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, gl.swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, gl.swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, gl.swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, gl.swizzle[3]);
    // Needs the texture still bound; it also clears the sampler flag, so PrepareGpu does not write
    // the same state twice.
    ApplySampler(m_mipCount > 1);
    m_dirty = false;
    RenderCounters::TextureChanged();
    return m_texture.id;
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    if (!m_readable) {
        Throw(
            ErrorKind::InvalidOperation,
            fmt::format("the texture '{}' is not readable: it was applied as unreadable", name()));
    }
    return m_pixels;
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    // An unreadable texture has an empty m_pixels that an empty span would match, so the flag is
    // tested as well.
    if (bytes.size() != m_pixels.size() || !m_readable) {
        ThrowArgument("data", fmt::format("{} bytes given; a {} x {} {} texture with {} levels "
                                          "takes {}",
                                          bytes.size(), width(), height(), FormatName(m_format),
                                          m_mipCount, LevelOffset(m_mipCount)));
    }
    std::copy(bytes.begin(), bytes.end(), m_pixels.begin());
    m_dirty = true;
}

void Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
    // Decoding must finish before Reinitialize wipes the old pixels. Reinitialize also makes an
    // unreadable texture readable again, which the Apply below needs.
    DecodedImage image = DecodeImage(bytes);
    Reinitialize(image.width, image.height,
                 image.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24, m_mipChain);
    std::copy(image.pixels.begin(), image.pixels.end(), m_pixels.begin());
    Apply(true, markNonReadable);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    auto pixels = GetPixels32();
    // Relies on Color32 being four packed bytes in the order r, g, b, a. Only level 0 is saved.
    return EncodePng(reinterpret_cast<const std::uint8_t*>(pixels.data()), width(), height(), 4);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    auto pixels = GetPixels32();
    std::vector<std::uint8_t> rgb(pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgb[i * 3] = pixels[i].r;
        rgb[i * 3 + 1] = pixels[i].g;
        rgb[i * 3 + 2] = pixels[i].b;
    }
    return EncodeJpeg(rgb.data(), width(), height(), 3, quality);
}

// Reads into a temporary RGBA buffer, then lets SetPixel convert to the texture's format, level 0
// only. The GPU copy changes at the next prepare or Apply, not here.
void Texture2D::ReadPixels(int sourceX, int sourceY, int w, int h, int x, int y,
                           bool recalculateMipmaps) {
    CheckReadable();
    // No target is larger than the largest texture; a larger read would only be a huge buffer.
    if (w < 1 || h < 1 || w > kMaxTextureSize || h > kMaxTextureSize) {
        ThrowArgumentRange("size", fmt::format("a read of {} x {} pixels", w, h));
    }
    GpuContext::Require();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    // Makes GL write rows back to back, as the loop below indexes them.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sourceX, sourceY, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(row) * w + column) * 4;
            SetPixel(x + column, y + row,
                     {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])});
        }
    }
    if (recalculateMipmaps && m_mipCount > 1) {
        BuildMipmaps();
    }
}

}  // namespace Orrin
