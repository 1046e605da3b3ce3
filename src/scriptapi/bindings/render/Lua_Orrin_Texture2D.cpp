/*
 * Binds two-dimensional textures: creating them, reading and writing pixels, loading and encoding
 * images, and copying from a rectangle given by the script. The host methods do the work; the
 * lambdas here supply shorter argument lists, a return value for image loading, and the rounding
 * of rectangles to whole pixels.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Texture2D.h"

#include "host/render/Texture2D.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_Texture2D::reg(lua_State* state) {
    using Bytes = std::vector<std::uint8_t>;
    using Orrin::Color;
    using Orrin::Texture2D;
    using Orrin::TextureFormat;
    // A function's address carries no default arguments, so each shorter form needs its own
    // lambda. Where the plain address is bound under the same name, as with `GetPixel` and
    // `Apply`, it is the form taking every argument.
    Lua::Class<Texture2D, Orrin::Texture>(state, "Orrin.Texture2D")
        .Constructor(+[](int width, int height) { return Texture2D::Create(width, height); })
        .Constructor(+[](int width, int height, TextureFormat format, bool mipChain) {
            // Format and mipmaps are given together or not at all; no constructor takes the format
            // alone.
            return Texture2D::Create(width, height, format, mipChain);
        })
        .Property("format", &Texture2D::format)
        .Property("isReadable", &Texture2D::isReadable)
        .Method("Reinitialize", &Texture2D::Reinitialize)
        .Method(
            "GetPixel", +[](Texture2D& t, int x, int y) { return t.GetPixel(x, y); })
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method(
            "SetPixel", +[](Texture2D& t, int x, int y, Color c) { t.SetPixel(x, y, c); })
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
        .Method(
            "GetPixels", +[](Texture2D& t) { return t.GetPixels(); })
        .Method(
            "GetPixels", +[](Texture2D& t, int level) { return t.GetPixels(level); })
        .Method(
            "SetPixels", +[](Texture2D& t, const std::vector<Color>& c) { t.SetPixels(c); })
        .Method(
            "SetPixels",
            +[](Texture2D& t, const std::vector<Color>& c, int level) { t.SetPixels(c, level); })
        .Method(
            "Apply", +[](Texture2D& t) { t.Apply(); })
        .Method(
            "Apply", +[](Texture2D& t, bool mipmaps) { t.Apply(mipmaps); })
        .Method("Apply", &Texture2D::Apply)
        .Method("GetRawTextureData", &Texture2D::GetRawTextureData)
        .Method(
            "LoadRawTextureData",
            +[](Texture2D& t, const Bytes& bytes) { t.LoadRawTextureData(bytes); })
        // A corrupt image raises a script error; the texture then stays as it was.
        .Method(
            "LoadImage",
            +[](Texture2D& t, const Bytes& bytes) {
                // The flag for dropping readability is left to the host here and passed by the
                // form below.
                t.LoadImage(bytes);
                // Reached only when the load did not throw, so a script gets true or an error and
                // never false.
                return true;
            })
        .Method(
            "LoadImage",
            +[](Texture2D& t, const Bytes& bytes, bool markNonReadable) {
                // Also reports failure by throwing, not through the result.
                t.LoadImage(bytes, markNonReadable);
                return true;
            })
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Method(
            "EncodeToJPG", +[](Texture2D& t) { return t.EncodeToJPG(); })
        .Method("EncodeToJPG", &Texture2D::EncodeToJPG)
        .Method(
            "ReadPixels",
            +[](Texture2D& t, const Orrin::Rect& source, int x, int y) {
                // Each field is rounded by itself, halves away from zero: x 0.5 and width 10.5
                // become 1 and 11, which puts the right edge at 12 rather than 11. NaN becomes 0,
                // and a huge value such as 1e12 is held at 1073741824 so that the conversion to
                // int cannot overflow.
                t.ReadPixels(ToPixel(source.x), ToPixel(source.y), ToPixel(source.width),
                             ToPixel(source.height), x, y);
            })
        .Method(
            "ReadPixels",
            +[](Texture2D& t, const Orrin::Rect& source, int x, int y, bool recalculateMipmaps) {
                // Must round the rectangle exactly as the shorter form does, or the two would read
                // different pixels for the same arguments.
                t.ReadPixels(ToPixel(source.x), ToPixel(source.y), ToPixel(source.width),
                             ToPixel(source.height), x, y, recalculateMipmaps);
            });
}

}  // namespace Dorva
