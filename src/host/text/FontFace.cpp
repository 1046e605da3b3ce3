/*
 * Wraps one FreeType face: opens it from memory, tells which characters it has, and gives metrics
 * and grey bitmaps at a pixel size. Metrics and Render both set the size on the shared face before
 * reading from it, so although they are const they change it and must not run at the same time on
 * one face.
 */
#include "host/text/FontFace.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

// FreeType's library handle is made once per process; faces are per font.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Throw(ErrorKind::InvalidOperation, "the glyph library could not start");
        }
        return made;
    }();
    return library;
}

}  // namespace

struct FontFace::Impl {
    // FreeType makes no copy and reads from these bytes for as long as the face is open, so they
    // must stay in place until FT_Done_Face.
    std::vector<std::uint8_t> bytes;
    FT_Face face = nullptr;
    mutable int size = -1;

    void SetSize(int pixelSize) const {
        if (size != pixelSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            size = pixelSize;
        }
    }
};

FontFace::FontFace(std::vector<std::uint8_t> bytes, int faceIndex) : m_impl(new Impl) {
    m_impl->bytes = std::move(bytes);
    if (faceIndex < 0) {
        ThrowArgumentRange("faceIndex");
    }
    FT_Error error =
        FT_New_Memory_Face(Library(), m_impl->bytes.data(),
                           static_cast<FT_Long>(m_impl->bytes.size()), faceIndex, &m_impl->face);
    // A positive index past the last face in the file comes back as an invalid argument, which is
    // told apart here from bytes that are no font.
    if (error == FT_Err_Invalid_Argument && faceIndex > 0) {
        ThrowArgumentRange("faceIndex");
    }
    if (error != 0) {
        Throw(ErrorKind::Format, fmt::format("not a font file (error {})", error));
    }
    if (!FT_IS_SCALABLE(m_impl->face)) {
        // The destructor does not run when the constructor throws, so the face is closed here.
        FT_Done_Face(m_impl->face);
        m_impl->face = nullptr;
        Throw(ErrorKind::Format, "only scalable fonts are taken");
    }
    FT_Select_Charmap(m_impl->face, FT_ENCODING_UNICODE);
}

FontFace::~FontFace() {
    if (m_impl->face) {
        FT_Done_Face(m_impl->face);
    }
}

std::string FontFace::familyName() const {
    return m_impl->face->family_name ? m_impl->face->family_name : "";
}

bool FontFace::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(m_impl->face, c) != 0;
}

FaceMetrics FontFace::Metrics(int pixelSize) const {
    m_impl->SetSize(pixelSize);
    const FT_Size_Metrics& m = m_impl->face->size->metrics;
    FaceMetrics out;
    // FreeType gives these in 1/64 pixel, with the descender negative below the baseline: 960
    // becomes an ascent of 15, and -256 a descent of 4.
    out.ascent = static_cast<float>(m.ascender) / 64.0f;
    out.descent = -static_cast<float>(m.descender) / 64.0f;
    out.lineHeight = static_cast<float>(m.height) / 64.0f;
    return out;
}

GlyphBitmap FontFace::Render(char32_t c, int pixelSize, bool bold, bool italic) const {
    m_impl->SetSize(pixelSize);
    FT_Face face = m_impl->face;
    GlyphBitmap out;
    FT_UInt index = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) {
        return out;
    }
    FT_GlyphSlot slot = face->glyph;
    float extra = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (bold) {
            // One 24th of the em height, but at least half a pixel (32/64). At 48 pixels the em is
            // 3072 units, giving 128, or 2 pixels; at 8 pixels 512 / 24 = 21 is raised to 32. The
            // advance below is widened by the same amount.
            FT_Pos strength = std::max<FT_Pos>(
                FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24, 32);
            FT_Outline_Embolden(&slot->outline, strength);
            extra = static_cast<float>(strength) / 64.0f;
        }
        if (italic) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return out;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = std::round(static_cast<float>(slot->advance.x) / 64.0f + extra);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Source rows lie pitch bytes apart, which can be more than the width; the copy packs them
        // without gaps.
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

}  // namespace Orrin
