/*
 * Checks textures, render targets, sprites and volumes both through their pixel access and through
 * what they draw. Many tests start from a 2 x 2 checker with a different colour in each corner, so
 * a flipped row or a swapped channel shows up at once. Show stretches a texture over a fresh 16 x
 * 16 target and leaves it bound for PixelAt, which reads whatever target is current. Other tests
 * follow the lifetime of GPU names, the pool of temporary targets and the errors for bad sizes or
 * data.
 */
#include "DrawHelpers.h"
#include "RenderFixture.h"

#include "base/Error.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "host/render/Texture3D.h"

#include <GLES3/gl3.h>

using namespace Orrin;

namespace {

class TextureTest : public RenderTest {
protected:
    // Draws a texture over a 16 x 16 target and leaves that target current.
    void Show(const Shared<Texture>& texture) {
        // The target is kept in the member because PixelAt reads it after this function has
        // returned; a local one would be gone by then.
        target = RenderTexture::Create(16, 16, 0);
        Graphics::SetRenderTarget(target.Get());
        Graphics::Clear(false, true, Color::Clear());
        Graphics::Blit(texture.Get(), target.Get());
    }

    Shared<RenderTexture> target;
};

Shared<Texture2D> Checker(TextureFormat format) {
    // Lower-left red, lower-right green, upper-left blue, upper-right white.
    auto texture = Texture2D::Create(2, 2, format, false);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 1});
    // Point filtering keeps each magnified texel one flat colour. With smoothing, samples near the
    // middle would mix neighbours.
    texture->setFilterMode(FilterMode::Point);
    // Must follow the SetPixel calls, since it passes the edited pixels on to the texture that is
    // drawn.
    texture->Apply();
    return texture;
}

}  // namespace

TEST_F(TextureTest, PixelsDrawWithRowsFromTheBottomInEveryFormat) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::ARGB32, TextureFormat::RGB24,
                                 TextureFormat::RGBAFloat}) {
        // Each texel covers 8 x 8 pixels of the target, so columns and rows 2 and 13 lie well
        // inside their quadrants. The formats store channels in different orders and sizes, yet
        // the picture has to be the same.
        Show(Checker(format));
        EXPECT_TRUE(Near(PixelAt(2, 2), {255, 0, 0, 255})) << FormatName(format);
        EXPECT_TRUE(Near(PixelAt(13, 2), {0, 255, 0, 255})) << FormatName(format);
        EXPECT_TRUE(Near(PixelAt(2, 13), {0, 0, 255, 255})) << FormatName(format);
        EXPECT_TRUE(Near(PixelAt(13, 13), {255, 255, 255, 255})) << FormatName(format);
    }
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndJpegComesClose) {
    auto source = Checker(TextureFormat::RGBA32);
    // A half-transparent corner makes the round trip prove that alpha is kept too.
    source->SetPixel(1, 1, {1, 1, 1, 0.5f});
    auto png = source->EncodeToPNG();
    auto loaded = Texture2D::Create(1, 1);
    // Loading replaces size and format as well as pixels: the 1 x 1 texture becomes 2 x 2.
    loaded->LoadImage(png);
    EXPECT_EQ(loaded->width(), 2);
    EXPECT_EQ(loaded->format(), TextureFormat::RGBA32);
    // PNG is lossless, so the comparison is exact; the JPEG below gets a tolerance.
    EXPECT_EQ(loaded->GetPixels32(), source->GetPixels32());

    auto big = Texture2D::Create(16, 16, TextureFormat::RGB24, false);
    std::vector<Color> orange(256, Color{1, 0.5f, 0, 1});
    big->SetPixels(orange);
    auto jpeg = big->EncodeToJPG(90);
    auto fromJpeg = Texture2D::Create(1, 1);
    fromJpeg->LoadImage(jpeg);
    // JPEG has no alpha channel, hence the three-channel format. All 256 pixels are the same
    // orange, so index 100 is as good as any other.
    EXPECT_EQ(fromJpeg->format(), TextureFormat::RGB24);
    EXPECT_TRUE(Near(fromJpeg->GetPixels32()[100], {255, 128, 0, 255}));
}

TEST_F(TextureTest, CorruptImagesAndBadSizesGiveClearErrorsAndChangeNothing) {
    auto texture = Checker(TextureFormat::RGBA32);
    auto png = texture->EncodeToPNG();
    // Half a PNG still begins with a valid signature, so this input gets past a check of the first
    // bytes and has to fail in decoding.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<std::uint8_t> garbage(64, 0x5a);
    for (const auto& bytes : {truncated, garbage, std::vector<std::uint8_t>{}}) {
        try {
            texture->LoadImage(bytes);
            ADD_FAILURE() << "loaded " << bytes.size() << " bad bytes";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Format);
            EXPECT_NE(e.message().find("image"), std::string::npos) << e.message();
        }
        // Checked after each bad input: a failed load must leave both the old size and the old
        // pixels.
        EXPECT_EQ(texture->width(), 2);
        EXPECT_TRUE(Near(texture->GetPixels32()[0], {255, 0, 0, 255}));
    }
    // The GPU side must be unharmed as well, so the texture is drawn once more.
    Show(texture);
    EXPECT_TRUE(Near(PixelAt(2, 2), {255, 0, 0, 255}));

    // Zero and negative values are tried on each axis, and the last entry is one above the largest
    // permitted width. Every call below that takes a size has to refuse them.
    const int sizes[][2] = {{0, 4}, {4, 0}, {-1, 4}, {4, -8}, {kMaxTextureSize + 1, 4}};
    for (const auto& size : sizes) {
        EXPECT_THROW(Texture2D::Create(size[0], size[1]), Error) << size[0] << " x " << size[1];
        EXPECT_THROW(RenderTexture::Create(size[0], size[1]), Error);
        EXPECT_THROW(RenderTexture::GetTemporary(size[0], size[1]), Error);
        EXPECT_THROW(texture->Reinitialize(size[0], size[1], TextureFormat::RGBA32, false), Error);
        EXPECT_THROW(texture->ReadPixels(0, 0, size[0], size[1], 0, 0), Error);
    }
    EXPECT_EQ(texture->width(), 2);
}

TEST_F(TextureTest, RawDataHoldsEveryMipLevel) {
    auto texture = Texture2D::Create(4, 2, TextureFormat::RGBA32, true);
    EXPECT_EQ(texture->mipmapCount(), 3);  // 4x2, 2x1, 1x1
    std::vector<Color> white(8, Color::White());
    texture->SetPixels(white);
    texture->Apply(true);
    auto raw = texture->GetRawTextureData();
    // The levels hold 8, 2 and 1 texels of four bytes, 44 bytes in all.
    EXPECT_EQ(raw.size(), (8u + 2u + 1u) * 4u);
    // Only the top level was filled by hand. The 1 x 1 level is white because Apply(true) rebuilt
    // the smaller levels from it.
    EXPECT_EQ(texture->GetPixel(0, 0, 2), Color::White());

    raw.assign(raw.size(), 0);
    texture->LoadRawTextureData(raw);
    EXPECT_EQ(texture->GetPixel(3, 1), Color::Clear());
    // With 43 bytes the last texel would be incomplete, so the load is refused.
    raw.pop_back();
    EXPECT_THROW(texture->LoadRawTextureData(raw), Error);

    auto etc = Texture2D::Create(8, 8, TextureFormat::ETC2_RGB, false);
    // ETC2 packs 4 x 4 texels into a block of 8 bytes; 8 x 8 texels make four blocks, or 32 bytes.
    // Single texels cannot be picked out of a block, so GetPixel throws.
    EXPECT_EQ(etc->GetRawTextureData().size(), 4u * 8u);
    EXPECT_THROW(etc->GetPixel(0, 0), Error);
}

TEST_F(TextureTest, UnreadableTexturesStillDrawButRefusePixelAccess) {
    auto texture = Checker(TextureFormat::RGBA32);
    // The second argument gives up pixel access for good; drawing has to work from the GPU copy
    // alone.
    texture->Apply(false, true);
    EXPECT_FALSE(texture->isReadable());
    EXPECT_THROW(texture->GetPixel(0, 0), Error);
    Show(texture);
    EXPECT_TRUE(Near(PixelAt(13, 2), {0, 255, 0, 255}));
}

TEST_F(TextureTest, GpuTexturesGoWithTheirAsset) {
    auto texture = Checker(TextureFormat::RGBA32);
    unsigned name = texture->PrepareGpu();
    // Checked first, since the later check proves nothing unless the name was a live texture
    // before.
    ASSERT_TRUE(glIsTexture(name));
    Object::DestroyImmediate(texture.Get());
    EXPECT_FALSE(glIsTexture(name));
    // The handle is still held, but it tests false once its object has been destroyed.
    EXPECT_FALSE(texture);

    unsigned renderName = 0;
    {
        auto rt = RenderTexture::Create(8, 8, 24);
        // The name is copied out of the block so that it can be checked after the last handle to
        // the render texture is gone. No explicit destroy is needed here.
        renderName = rt->colorName();
        ASSERT_TRUE(glIsTexture(renderName));
    }
    EXPECT_FALSE(glIsTexture(renderName));
}

TEST_F(TextureTest, DestroyedTexturesDrawTheDefaultInstead) {
    auto texture = Checker(TextureFormat::RGBA32);
    auto material = Material::Create(Shader::Find("Orrin/Unlit"));
    material->setMainTexture(texture);
    // The material keeps pointing at the destroyed texture. Drawing must fall back to white, where
    // the checker would have shown red at this corner.
    Object::DestroyImmediate(texture.Get());
    target = RenderTexture::Create(16, 16, 0);
    Graphics::SetRenderTarget(target.Get());
    Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), {}, 0.3f, 1000.0f);
    Graphics::Clear(false, true, Color::Clear());
    auto quad = ClipQuad(-1, -1, 1, 1);
    Graphics::DrawMesh(*quad, glm::mat4(1.0f), *material);
    EXPECT_TRUE(Near(PixelAt(2, 2), {255, 255, 255, 255}));
}

TEST_F(TextureTest, TemporaryTargetsAreReusedAndClearedWhenHandedOut) {
    auto first = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::ARGB32, "a");
    Graphics::SetRenderTarget(first.Get());
    Graphics::Clear(false, true, Color{1, 0, 0, 1});
    RenderTexture* seen = first.Get();
    // The pool keeps the object after its release, so dropping the handle does not destroy it and
    // the next matching request can get it back.
    RenderTexture::ReleaseTemporary(first);
    first = nullptr;

    auto again = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::ARGB32, "b");
    // Size, depth and format match the released target, so the same object returns. The name plays
    // no part in the match and is simply replaced.
    EXPECT_EQ(again.Get(), seen);
    EXPECT_EQ(again->name(), "b");
    auto other = RenderTexture::GetTemporary(8, 8);
    EXPECT_NE(other.Get(), seen) << "one in use is never handed out twice";
    EXPECT_EQ(RenderTexture::temporariesInUse(), 2);
    Graphics::SetRenderTarget(again.Get());
    // The target was red when it was released; the next user must not see those pixels.
    EXPECT_TRUE(Near(PixelAt(4, 4), {0, 0, 0, 0}));

    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(other);
    RenderTexture::ReleaseUnusedTemporaries(0);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(TextureTest, ColourAndDepthCanComeFromTwoTextures) {
    auto color = RenderTexture::Create(8, 8, 0);
    auto depth = RenderTexture::Create(8, 8, 24, RenderTextureFormat::Depth);
    // The colour texture was made without depth, so the far green quad can be rejected only by the
    // second texture's depth.
    Graphics::SetRenderTarget(color->colorBuffer(), depth->depthBuffer());
    Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), {}, 0.3f, 1000.0f);
    Graphics::Clear(true, true, Color::Black());
    auto red = Material::Create(Shader::Find("Orrin/Unlit"));
    red->setColor({1, 0, 0, 1});
    auto green = Material::Create(Shader::Find("Orrin/Unlit"));
    green->setColor({0, 1, 0, 1});
    auto nearQuad = ClipQuad(-1, -1, 1, 1, -0.5f);
    auto farQuad = ClipQuad(-1, -1, 1, 1, 0.5f);
    Graphics::DrawMesh(*nearQuad, glm::mat4(1.0f), *red);
    Graphics::DrawMesh(*farQuad, glm::mat4(1.0f), *green);
    EXPECT_TRUE(Near(PixelAt(4, 4), {255, 0, 0, 255}));

    // The depth texture holds the near quad's depth: 0.25 in window coordinates.
    auto material = Material::Create(
        Shader::Create(FlatShader("property _Depth texture\npass", "uniform sampler2D _Depth;",
                                  "color = vec4(texture(_Depth, uv).r);"),
                       "depth.shader"));
    material->SetTexture("_Depth", depth);
    auto shown = RenderTexture::Create(8, 8, 0);
    Graphics::Blit(nullptr, shown.Get(), material.Get());
    Graphics::SetRenderTarget(shown.Get());
    // A clip z of -0.5 becomes 0.5 * -0.5 + 0.5 = 0.25, which is 64. The shader spreads this one
    // value over all four channels, alpha included.
    EXPECT_TRUE(Near(PixelAt(4, 4), {64, 64, 64, 64}));
}

TEST_F(TextureTest, SpritesCheckTheirRectangleAndBorders) {
    auto texture = Texture2D::Create(64, 32);
    auto sprite = Sprite::Create(texture, {16, 0, 32, 32}, {0.5f, 0}, 32, {4, 4, 4, 4});
    // The 32-pixel square starts at 16 of 64, so u begins at 0.25 and spans 0.5. At 32 pixels per
    // unit it is one unit wide, and the pivot at the bottom centre puts its left edge at -0.5.
    EXPECT_EQ(sprite->uvRect(), (Rect{0.25f, 0, 0.5f, 1}));
    EXPECT_EQ(sprite->bounds(), (Rect{-0.5f, 0, 1, 1}));
    // Refused in turn: a rectangle that ends at 72 of 64 pixels, borders of 5 + 5 in a width of 8,
    // zero pixels per unit, and no texture.
    EXPECT_THROW(Sprite::Create(texture, {40, 0, 32, 32}), Error);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 8, 8}, {}, 100, {5, 0, 5, 0}), Error);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 8, 8}, {}, 0), Error);
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 8, 8}), Error);
}

TEST_F(TextureTest, VolumeTexturesAreSampledInThreeDimensions) {
    auto volume = Texture3D::Create(2, 2, 2);
    std::vector<Color> texels(8, Color::Black());
    // Texels run along x first, then y, then z, so this is index 5 of 8.
    texels[1 + 2 * (0 + 2 * 1)] = {1, 0.5f, 0, 1};  // texel (1, 0, 1)
    volume->SetPixels(texels);
    volume->setFilterMode(FilterMode::Point);
    volume->setWrapMode(TextureWrapMode::Clamp);
    volume->Apply();
    auto material = Material::Create(
        Shader::Create(FlatShader("property _Lut texture\npass", "uniform highp sampler3D _Lut;",
                                  "color = texture(_Lut, vec3(0.75, 0.25, 0.75));"),
                       "lut.shader"));
    material->SetTexture("_Lut", volume);
    target = RenderTexture::Create(4, 4, 0);
    Graphics::Blit(nullptr, target.Get(), material.Get());
    Graphics::SetRenderTarget(target.Get());
    EXPECT_TRUE(Near(PixelAt(1, 1), {255, 128, 0, 255}));
    EXPECT_THROW(Texture3D::Create(2, 0, 2), Error);
    EXPECT_THROW(Texture3D::Create(2, 2, kMaxVolumeSize + 1), Error);
    EXPECT_THROW(volume->SetPixels(std::vector<Color>(7)), Error);
}

TEST_F(TextureTest, BlittingATextureOntoItselfReadsWhatWasThere) {
    target = RenderTexture::Create(8, 8, 0);
    Graphics::SetRenderTarget(target.Get());
    Graphics::Clear(false, true, Color{0.5f, 0, 0, 1});
    auto doubled = Material::Create(
        Shader::Create(FlatShader("pass\nztest always\nzwrite off", "uniform sampler2D _MainTex;",
                                  "color = texture(_MainTex, uv) * 2.0;"),
                       "double.shader"));
    // Source and target are the same texture. Doubling 0.5 must give exactly full red, which needs
    // every read to see the value from before the blit.
    Graphics::Blit(target.Get(), target.Get(), doubled.Get());
    Graphics::SetRenderTarget(target.Get());
    EXPECT_TRUE(Near(PixelAt(4, 4), {255, 0, 0, 255}));
    // Any temporary copy taken for the blit must be back in the pool by now.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}
