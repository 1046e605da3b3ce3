#pragma once
// Immediate drawing: choose a target, set the view, draw meshes with materials, blit, read back.
// Cameras build on this; tools and tests may call it directly. Everything needs the drawing
// context, which is made at first need.
//
// A destroyed mesh, material or shader draws nothing. A pass that failed to compile draws in the
// error colour.
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "host/render/RenderCounters.h"
#include "host/render/RenderState.h"
#include "host/render/RenderTexture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Orrin {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Shader;
class Texture;
struct RenderBuffer;

class Graphics {
public:
    /// Draws into a render texture, or into the screen when null.
    static void SetRenderTarget(RenderTexture* target);
    /// Colour from one render texture and depth from another (either may be null).
    static void SetRenderTarget(RenderBuffer color, RenderBuffer depth);
    static RenderTexture* activeColorTarget();
    static RenderTexture* activeDepthTarget();
    /// Size of the current target in pixels.
    static int targetWidth();
    static int targetHeight();
    /// The size of the screen's drawing surface: the window's, unless set here (for drawing at
    /// a render size apart from the window's).
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
    /// Makes "the screen" a render texture (a render size apart from the window's): drawing to
    /// the screen goes there, and the screen's size is its size. Null goes back to the window.
    static void SetScreenSurface(const Shared<RenderTexture>& surface);
    static RenderTexture* screenSurface();
    /// Stretches the screen surface over the window; nothing without a surface.
    static void PresentScreenSurface();
    /// Pixels of the current target, from its lower-left corner. The whole target by default.
    static void SetViewport(const Rect& pixels);

    /// Clears the current viewport of the target (stencil goes with depth).
    static void Clear(bool clearDepth, bool clearColor, Color color, float depth = 1.0f);

    /// The camera values shaders receive until the next call.
    static void SetView(const glm::mat4& worldToCamera, const glm::mat4& projection,
                        const glm::vec3& cameraPosition, float nearClip, float farClip);
    /// The values of the last `SetView`, for whoever must put them back after drawing.
    struct View {
        glm::mat4 worldToCamera;
        glm::mat4 projection;
        glm::vec3 cameraPosition;
        float nearClip;
        float farClip;
    };
    static View currentView();
    static void SetView(const View& view);
    /// Seconds since the start, as shaders receive them.
    static void SetTime(float seconds);
    /// Mirrors what counts as front-facing, for reflections.
    static void SetInvertCulling(bool invert);
    /// Every pass drawn until the next call tests and writes the stencil this way and writes
    /// only these colour channels, whatever its shader says; null goes back to the shaders'
    /// own. For masks, which nest to any depth and so cannot be written into shader files.
    static void SetStencilOverride(const StencilState* stencil, std::uint8_t colorMask = WriteAll);

    /// Draws one sub-mesh with one pass of a material (-1: every pass, in order).
    static void DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material,
                         int subMesh = 0, int pass = -1,
                         const MaterialPropertyBlock* block = nullptr);
    /// Draws with another shader's pass (-1: all) and the material's values and keywords, for
    /// rendering with a replacement shader.
    static void DrawMeshWithShader(Mesh& mesh, const glm::mat4& objectToWorld, Material& material,
                                   Shader& shader, int subMesh = 0, int pass = -1,
                                   const MaterialPropertyBlock* block = nullptr);
    /// Copies a texture into a target (null: the screen) through a material's pass (-1: all
    /// passes), or plainly without a material. The material receives the source as "_MainTex".
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = -1);

    /// Reads pixels of the current target, rows from the bottom.
    static std::vector<Color32> ReadPixels(int x, int y, int width, int height);

    /// Clears a render texture to transparent black, depth 1 and stencil 0, keeping the target.
    static void ClearTarget(RenderTexture* texture);
    /// Forgets what the draw path remembers of a program that is being deleted.
    static void ForgetProgram(unsigned program);
    /// Forgets the framebuffers made for a render texture that is being released.
    static void ForgetTarget(RenderTexture* texture);

    /// Figures of the running host's drawing.
    static RenderStats& stats();
};

}  // namespace Orrin
