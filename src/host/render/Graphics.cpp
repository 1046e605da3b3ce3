/*
 * Turns draw, blit, clear and read requests into GL calls and skips state changes that are already
 * in place. Device() makes the context at first need and resets the cached state when the
 * context's generation changes; the Forget functions instead use that state only if it exists. A
 * draw binds the mesh, picks a program for each pass and hands over to DrawPass, which sets render
 * state, property values, frame values and object matrices in turn. DeviceState mirrors what GL
 * holds, so code here that changes GL directly must update the mirror or mark it unknown. Binding
 * a target resets the viewport, so a smaller viewport is set after the target.
 */
#include "host/render/Graphics.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Window.h"
#include "host/render/GLNames.h"
#include "host/render/GpuNameCount.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/NameTable.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/render/ShaderGlobals.h"
#include "host/render/ShaderProgram.h"
#include "host/render/Texture2D.h"
#include "host/render/Texture3D.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace Orrin {

namespace {

using GLNames::CompareOf;
using GLNames::FactorOf;
using GLNames::OpOf;
using GLNames::StencilOpOf;

// A cached framebuffer object with what it was built from. The texture pointers serve as identity
// and own nothing; the GL names are those at creation, so a texture whose GPU object was made anew
// no longer matches its old entry.
struct Framebuffer {
    RenderTexture* color = nullptr;
    RenderTexture* depth = nullptr;
    unsigned colorName = 0;
    unsigned depthName = 0;
    GpuName framebuffer;
};

// Identifies the property values last uploaded. A draw with an equal key skips ApplyValues, which
// holds only while each change to a sheet or texture moves its version or epoch. The material
// itself is not part of the key, so two materials count as different here by their versions alone.
struct AppliedValues {
    const ShaderProgram* program = nullptr;
    std::uint64_t material = 0;
    std::uint64_t block = 0;
    std::uint64_t globals = 0;
    std::uint64_t textures = 0;
    friend bool operator==(const AppliedValues&, const AppliedValues&) = default;
};

struct DeviceState;
// Set by the constructor and cleared by the destructor of DeviceState. The Forget functions read
// it directly, so that freeing a resource does not create a device or a context.
DeviceState* s_device = nullptr;

struct DeviceState {
    std::uint32_t generation = 0;
    RenderStats stats;

    // The state last sent to GL. ApplyState compares against it, and it means nothing while
    // stateKnown is false.
    RenderState state;
    bool stateKnown = false;
    bool invertCulling = false;
    bool stencilOverride = false;
    StencilState overrideStencil;
    std::uint8_t overrideColorMask = WriteAll;
    // The GL name of the program in use, 0 for none.
    unsigned program = 0;
    AppliedValues applied;

    // Frame values and the stamp that tells programs they changed.
    std::uint64_t frameStamp = 1;
    // These values live in each program's uniforms, so a change here reaches a program when
    // DrawPass finds its stamp different from frameStamp. Code that changes one of them must also
    // advance frameStamp.
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec4 cameraPosition{0, 0, 0, 1};
    // Near clip, far clip and their reciprocals, in that order; currentView reads the first two
    // back.
    glm::vec4 depthParams{0.3f, 1000.0f, 1 / 0.3f, 1 / 1000.0f};
    glm::vec4 time{0.0f};

    std::vector<Framebuffer> framebuffers;
    // Both targets are null while drawing goes to the screen, including when a surface stands in
    // for it.
    RenderTexture* colorTarget = nullptr;
    RenderTexture* depthTarget = nullptr;
    // Name 0 is the context's own framebuffer, that is the window.
    unsigned boundFramebuffer = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool screenOverride = false;    // set by SetScreenSize; else the window's size
    Shared<RenderTexture> surface;  // stands in for the window when set
    // Left, bottom, width and height in pixels, as last given to glViewport; Clear compares them
    // with the target size.
    int viewport[4] = {0, 0, 0, 0};

    // Made at first use by DefaultTextureOf and indexed by the DefaultTexture value.
    std::array<Shared<Texture2D>, 4> defaults;
    Shared<Texture3D> defaultVolume;
    Shared<Mesh> blitQuad;
    Shared<Material> blitMaterial;
    Shared<Material> errorMaterial;
    int mainTexId = 0;
    // Compared by address and version and never dereferenced, so it may outlive the mesh.
    const Mesh* boundMesh = nullptr;
    std::uint64_t boundMeshVersion = 0;

    DeviceState() { s_device = this; }
    ~DeviceState() {
        // Framebuffers die with their context. When the context is gone or replaced, the
        // generations differ and the names are dropped without a GL call, since the same numbers
        // could name objects of another context.
        if (GpuContext::generation() == generation) {
            for (auto& fb : framebuffers) {
                if (GpuContext::Owns(fb.framebuffer)) {
                    glDeleteFramebuffers(1, &fb.framebuffer.id);
                    GpuNameCount::Freed();
                }
            }
        }
        // A newer device may have registered itself already; its pointer is left alone.
        if (s_device == this) {
            s_device = nullptr;
        }
    }
};

// The screen is the window's drawable unless someone set another size.
void RefreshScreen(DeviceState& d) {
    // The order matters: a surface wins over a size from SetScreenSize, and that size wins over
    // the window's. With none of the three, the last known size stays.
    if (RenderTexture* surface = d.surface.TryGet()) {
        d.screenWidth = surface->width();
        d.screenHeight = surface->height();
    } else if (!d.screenOverride && Window::HasContext()) {
        d.screenWidth = Window::width();
        d.screenHeight = Window::height();
    }
}

// Brings the mirror in line with a fresh context, in which no earlier GL name or setting holds.
// The framebuffer entries are cleared without deleting them, because their names went with the old
// context.
void ResetContextState(DeviceState& d) {
    d.generation = GpuContext::generation();
    // Makes the next ApplyState send everything instead of only the differences.
    d.stateKnown = false;
    d.program = 0;
    d.applied = {};
    d.framebuffers.clear();
    d.boundFramebuffer = 0;
    d.boundMesh = nullptr;
    // Clockwise triangles face the viewer, as in the left-handed world space.
    glFrontFace(GL_CW);
    // Attributes a mesh does not have read these constants.
    glVertexAttrib4f(1, 0, 0, -1, 0);
    glVertexAttrib4f(2, 1, 0, 0, 1);
    glVertexAttrib4f(3, 1, 1, 1, 1);
    glVertexAttrib4f(4, 0, 0, 0, 1);
    glVertexAttrib4f(5, 0, 0, 0, 1);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // GL sets a new context's viewport to the size of its window, which gives a screen size when
    // neither the window nor a caller has supplied one. RefreshScreen may still replace it below.
    if (d.screenWidth == 0) {
        d.screenWidth = viewport[2];
        d.screenHeight = viewport[3];
    }
    RefreshScreen(d);
    d.targetWidth = d.screenWidth;
    d.targetHeight = d.screenHeight;
    d.viewport[2] = d.targetWidth;
    d.viewport[3] = d.targetHeight;
}

// Returns the device with a current context behind it. A new DeviceState has generation 0 while a
// live context has at least 1, so the first call runs ResetContextState, as does the first call
// after GpuContext::Lost.
DeviceState& Device() {
    if (s_device == nullptr || !GpuContext::Ready()) {
        // The context comes before the device state: services made later are torn down earlier,
        // which lets the destructor of DeviceState still find its context and free the
        // framebuffers.
        GpuContext::Require();
        if (s_device == nullptr) {
            Services::Get<DeviceState>();
        }
    }
    DeviceState& d = *s_device;
    if (d.generation != GpuContext::generation()) {
        ResetContextState(d);
    }
    return d;
}

void Enable(GLenum cap, bool on) {
    on ? glEnable(cap) : glDisable(cap);
}

// Sends the difference between the wanted state and the one last sent, or everything when the last
// one is unknown. Each group of settings is compared on its own, so two passes that differ in cull
// mode cost only the culling calls.
void ApplyState(DeviceState& d, const RenderState& s) {
    const RenderState& old = d.state;
    bool all = !d.stateKnown;
    if (all || s.blend != old.blend) {
        Enable(GL_BLEND, s.blend);
    }
    // Factors are not sent while blending is off, yet d.state still records them. Hence the test
    // of old.blend: after a draw without blending, equal recorded factors do not prove that GL has
    // them.
    if (s.blend &&
        (all || !old.blend || s.sourceColor != old.sourceColor ||
         s.destinationColor != old.destinationColor || s.sourceAlpha != old.sourceAlpha ||
         s.destinationAlpha != old.destinationAlpha || s.blendOp != old.blendOp)) {
        glBlendFuncSeparate(FactorOf(s.sourceColor), FactorOf(s.destinationColor),
                            FactorOf(s.sourceAlpha), FactorOf(s.destinationAlpha));
        glBlendEquation(OpOf(s.blendOp));
    }
    if (all || s.depthWrite != old.depthWrite) {
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    }
    // GL writes no depth while the depth test is disabled. A pass that compares with Always but
    // writes depth therefore keeps the test enabled; only Always without writes turns it off.
    bool depthTest = s.depthTest != CompareFunction::Always || s.depthWrite;
    bool oldDepthTest = old.depthTest != CompareFunction::Always || old.depthWrite;
    if (all || depthTest != oldDepthTest) {
        Enable(GL_DEPTH_TEST, depthTest);
    }
    if (all || s.depthTest != old.depthTest) {
        glDepthFunc(CompareOf(s.depthTest));
    }
    if (all || s.cull != old.cull) {
        Enable(GL_CULL_FACE, s.cull != CullMode::Off);
        if (s.cull != CullMode::Off) {
            glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    if (all || s.colorMask != old.colorMask) {
        glColorMask((s.colorMask & WriteR) != 0, (s.colorMask & WriteG) != 0,
                    (s.colorMask & WriteB) != 0, (s.colorMask & WriteA) != 0);
    }
    if (all || !(s.stencil == old.stencil)) {
        Enable(GL_STENCIL_TEST, s.stencil.enabled);
        if (s.stencil.enabled) {
            glStencilFunc(CompareOf(s.stencil.compare), s.stencil.reference, s.stencil.readMask);
            glStencilMask(s.stencil.writeMask);
            glStencilOp(StencilOpOf(s.stencil.fail), StencilOpOf(s.stencil.depthFail),
                        StencilOpOf(s.stencil.pass));
        } else {
            // The write mask is opened again when stencil is off, so a narrow mask from an earlier
            // pass does not linger in GL.
            glStencilMask(0xFF);
        }
    }
    if (all || s.offsetFactor != old.offsetFactor || s.offsetUnits != old.offsetUnits) {
        // Offset is enabled when either value is nonzero: factor 0 with units 1 still shifts
        // depth.
        Enable(GL_POLYGON_OFFSET_FILL, s.offsetFactor != 0 || s.offsetUnits != 0);
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
    }
    d.state = s;
    d.stateKnown = true;
}

// The texture a sampler reads when no usable one is set. It is made once per device and slot, and
// the colors below must stay in the order of the DefaultTexture values, since the value indexes
// them.
Texture2D& DefaultTextureOf(DeviceState& d, DefaultTexture which) {
    auto& slot = d.defaults[static_cast<std::size_t>(which)];
    if (!slot) {
        static constexpr Color kColors[] = {
            {1, 1, 1, 1}, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 1, 1}};
        slot = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
        // Sixteen pixels fill the 4 x 4 texture; ApplyValues relies on that size in its fallback
        // texel size.
        std::vector<Color> pixels(16, kColors[static_cast<int>(which)]);
        slot->SetPixels(pixels);
        slot->Apply(false);
    }
    return *slot;
}

Texture3D& DefaultVolume(DeviceState& d) {
    if (!d.defaultVolume) {
        d.defaultVolume = Texture3D::Create(1, 1, 1);
        const Color white[] = {Color::White()};
        d.defaultVolume->SetPixels(white);
        d.defaultVolume->Apply();
    }
    return *d.defaultVolume;
}

// Looks a property up in the block, then the material, then the globals, and returns null when
// none has it. The first hit wins whatever its type: a float in the block hides a texture of the
// same id in the material, and the sampler then gets its default texture.
const PropertyValue* Resolve(int id, const PropertySheet* block, const PropertySheet& material,
                             const PropertySheet& globals) {
    const PropertyValue* v = block ? block->Find(id) : nullptr;
    if (!v) {
        v = material.Find(id);
    }
    if (!v) {
        v = globals.Find(id);
    }
    return v;
}

// Feeds every uniform in the program's list from the three sheets. The program must already be in
// use, because glUniform calls write to the current one.
void ApplyValues(DeviceState& d, ShaderProgram& program, const PropertySheet* block,
                 const PropertySheet& material, const PropertySheet& globals) {
    for (const UniformBinding& u : program.uniforms) {
        // A unit of 0 or more marks a sampler, which is fed by binding a texture to that unit; all
        // other uniforms have a negative unit.
        if (u.unit >= 0) {
            const PropertyValue* v = Resolve(u.id, block, material, globals);
            Texture* texture =
                v && v->type == PropertyType::Texture ? v->texture.TryGet() : nullptr;
            bool volume = u.type == GL_SAMPLER_3D;
            if (texture && (texture->dimension() == 3) != volume) {
                texture = nullptr;  // a flat texture for a volume sampler, or the reverse
            }
            unsigned name = texture ? texture->PrepareGpu() : 0;
            // Reached when no texture is set, when its kind does not fit the sampler, and when
            // PrepareGpu yields no name, so the unit never keeps a texture left by an earlier
            // draw.
            if (name == 0) {
                name = volume ? DefaultVolume(d).PrepareGpu()
                              : DefaultTextureOf(d, u.defaultTexture).PrepareGpu();
            }
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
            glBindTexture(volume ? GL_TEXTURE_3D : GL_TEXTURE_2D, name);
            continue;
        }
        glm::vec4 value = u.fallback;
        const PropertyValue* v = nullptr;
        if (u.textureOf) {
            v = Resolve(u.textureOf, block, material, globals);
            Texture* texture =
                v && v->type == PropertyType::Texture ? v->texture.TryGet() : nullptr;
            // The fallback describes the 4 x 4 default texture: 1/4, 1/4, 4, 4.
            value = texture ? texture->texelSize() : glm::vec4(0.25f, 0.25f, 4, 4);
            v = nullptr;
        } else {
            v = Resolve(u.id, block, material, globals);
            // A texture or matrix found under the id of a plain uniform leaves the fallback in
            // place. The pointer v is kept for the matrix case below, which reads it again.
            if (v && v->type != PropertyType::Texture && v->type != PropertyType::Matrix) {
                value = v->vector;
            }
        }
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, value.x, value.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, value.x, value.y, value.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(u.location, 1, glm::value_ptr(value));
                break;
            case GL_INT:
            case GL_BOOL:
                // The cast drops the fraction, so 2.9 arrives as 2.
                glUniform1i(u.location, static_cast<GLint>(value.x));
                break;
            case GL_FLOAT_MAT4: {
                // A matrix uniform without a matrix value gets the identity, not the uniform's
                // fallback vector.
                glm::mat4 m = v && v->type == PropertyType::Matrix ? v->matrix : glm::mat4(1.0f);
                glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(m));
                break;
            }
            default:
                break;  // types the renderer does not feed keep their zero
        }
    }
}

void UploadMatrix(int location, const glm::mat4& m) {
    // GL reports location -1 for a uniform that the linked program does not use; such a value is
    // skipped.
    if (location >= 0) {
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
    }
}

void UploadVector(int location, const glm::vec4& v) {
    if (location >= 0) {
        glUniform4fv(location, 1, glm::value_ptr(v));
    }
}

// Draws one sub-mesh with one program. The caller has bound the mesh and ruled out a failed
// program. The program goes first because the uniform uploads below write to whichever program is
// in use.
void DrawPass(DeviceState& d, Mesh& mesh, int subMesh, const glm::mat4& model,
              ShaderProgram& program, const PropertySheet* block, const PropertySheet& values,
              std::uint64_t materialVersion) {
    if (program.program.id != d.program) {
        glUseProgram(program.program.id);
        d.program = program.program.id;
        ++d.stats.programSwitches;
    }
    // A copy, so that the overrides below change this draw and not the program's own state.
    RenderState state = program.state;
    if (d.invertCulling && state.cull != CullMode::Off) {
        state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
    }
    // The override replaces the pass's whole stencil state but can only narrow its color mask: a
    // pass that writes R and G under an override that allows G and B writes G alone.
    if (d.stencilOverride) {
        state.stencil = d.overrideStencil;
        state.colorMask &= d.overrideColorMask;
    }
    ApplyState(d, state);

    auto& globals = ShaderGlobals::Get();
    // There is one key for the device, not one per program, because programs share the texture
    // units. Drawing with programs A, B and A again therefore uploads values three times, while
    // repeated draws with A and unchanged values upload once. A missing block counts as version 0.
    AppliedValues key{&program, materialVersion, block ? block->version() : 0,
                      globals.values.version(), RenderCounters::textureEpoch()};
    if (!(key == d.applied)) {
        ApplyValues(d, program, block, values, globals.values);
        // Uploading a texture may have made new versions; remember the state after it.
        key.textures = RenderCounters::textureEpoch();
        d.applied = key;
    }

    const int* b = program.builtins;
    // Uniforms keep their values inside a program, so each program takes the frame values once
    // after a change. Ten draws with one program and one view upload them a single time.
    if (program.frameStamp != d.frameStamp) {
        UploadMatrix(b[static_cast<int>(Builtin::MatrixV)], d.view);
        UploadMatrix(b[static_cast<int>(Builtin::MatrixP)], d.projection);
        UploadMatrix(b[static_cast<int>(Builtin::MatrixVP)], d.viewProjection);
        UploadVector(b[static_cast<int>(Builtin::Time)], d.time);
        UploadVector(b[static_cast<int>(Builtin::CameraPosition)], d.cameraPosition);
        UploadVector(b[static_cast<int>(Builtin::DepthParams)], d.depthParams);
        // Width, height and their reciprocals; a 1280 x 720 target gives 1280, 720, 1/1280, 1/720.
        // The lower bound of 1 avoids a division by zero.
        UploadVector(b[static_cast<int>(Builtin::ScreenSize)],
                     {static_cast<float>(d.targetWidth), static_cast<float>(d.targetHeight),
                      1.0f / static_cast<float>(std::max(d.targetWidth, 1)),
                      1.0f / static_cast<float>(std::max(d.targetHeight, 1))});
        program.frameStamp = d.frameStamp;
    }
    UploadMatrix(b[static_cast<int>(Builtin::ObjectToWorld)], model);
    // The inverse is computed only for programs that use it, since this runs for each draw.
    if (b[static_cast<int>(Builtin::WorldToObject)] >= 0) {
        UploadMatrix(b[static_cast<int>(Builtin::WorldToObject)], glm::inverse(model));
    }
    if (b[static_cast<int>(Builtin::MatrixMVP)] >= 0) {
        UploadMatrix(b[static_cast<int>(Builtin::MatrixMVP)], d.viewProjection * model);
    }
    mesh.DrawSubMesh(subMesh);
}

// The vertex array stays bound between draws of one mesh.
void BindMesh(DeviceState& d, Mesh& mesh) {
    // The address alone is not enough: a mesh whose GPU data was made anew keeps its address but
    // has another version. The version is stored after Bind, so one that changes during Bind is
    // the one remembered.
    if (d.boundMesh != &mesh || d.boundMeshVersion != mesh.gpuVersion()) {
        mesh.Bind();
        d.boundMesh = &mesh;
        d.boundMeshVersion = mesh.gpuVersion();
    }
}

// Stands in for a material without a live shader and for a pass whose program failed.
Material& ErrorMaterial(DeviceState& d) {
    if (!d.errorMaterial) {
        d.errorMaterial = Material::Create(Shader::Find("Orrin/Error"));
    }
    return *d.errorMaterial;
}

// Finds or builds the framebuffer for a pair of attachments, either of which may be null. The
// reference points into d.framebuffers and holds only until that vector next changes.
Framebuffer& FramebufferFor(DeviceState& d, RenderTexture* color, RenderTexture* depth) {
    unsigned colorName = color ? color->colorName() : 0;
    unsigned depthName = depth ? depth->depthName() : 0;
    for (auto& fb : d.framebuffers) {
        if (fb.color == color && fb.depth == depth && fb.colorName == colorName &&
            fb.depthName == depthName && GpuContext::Owns(fb.framebuffer)) {
            return fb;
        }
    }
    Framebuffer fb{color, depth, colorName, depthName, {}};
    glGenFramebuffers(1, &fb.framebuffer.id);
    fb.framebuffer.generation = GpuContext::generation();
    ++d.stats.gpuObjectsCreated;
    GpuNameCount::Made();
    glBindFramebuffer(GL_FRAMEBUFFER, fb.framebuffer.id);
    // Building binds the framebuffer, and recording that here spares BindTarget a second bind.
    d.boundFramebuffer = fb.framebuffer.id;
    if (colorName) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorName, 0);
    } else {
        // With no color attachment there is nothing to write colors to or read them from. The
        // setting belongs to the framebuffer object, so it is made once, at creation.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    if (depth && depthName) {
        // A depth format that carries stencil must be attached to both points, or stencil tests
        // would have no buffer to work on.
        GLenum attachment = depth->hasStencil() ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        if (depth->depthIsTexture()) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, depthName, 0);
        } else {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthName);
        }
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // A failed framebuffer is deleted and never cached, so a later attempt builds it again.
    // Binding 0 keeps GL and boundFramebuffer in agreement before the throw.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &fb.framebuffer.id);
        GpuNameCount::Freed();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        d.boundFramebuffer = 0;
        Throw(ErrorKind::InvalidOperation,
              fmt::format("the render target cannot be drawn into (framebuffer status {:#x})",
                          status));
    }
    d.framebuffers.push_back(fb);
    return d.framebuffers.back();
}

// Makes a pair of attachments the target, with both null meaning the screen. Every switch of
// target ends here, so size, viewport and frame stamp change together.
void BindTarget(DeviceState& d, RenderTexture* color, RenderTexture* depth) {
    unsigned framebuffer = 0;
    RefreshScreen(d);
    int width = d.screenWidth;
    int height = d.screenHeight;
    bool toSurface = !color && !depth && d.surface;
    if (toSurface) {
        // The surface serves as both attachments; one without depth has a depth name of 0, and
        // FramebufferFor then attaches none.
        color = depth = d.surface.Get();
    }
    if (color || depth) {
        framebuffer = FramebufferFor(d, color, depth).framebuffer.id;
        // The color texture decides the size when both are given.
        RenderTexture* sized = color ? color : depth;
        width = sized->width();
        height = sized->height();
    }
    if (framebuffer != d.boundFramebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        d.boundFramebuffer = framebuffer;
    }
    // The surface is the screen: callers see no texture as their target.
    d.colorTarget = toSurface ? nullptr : color;
    d.depthTarget = toSurface ? nullptr : depth;
    if (width != d.targetWidth || height != d.targetHeight) {
        ++d.frameStamp;  // the screen size value changes
    }
    d.targetWidth = width;
    d.targetHeight = height;
    d.viewport[0] = d.viewport[1] = 0;
    d.viewport[2] = width;
    d.viewport[3] = height;
    glViewport(0, 0, width, height);
}

}  // namespace

// Splits one texture into attachments. A depth texture has no color part and is bound as depth
// alone; a color texture brings its own depth only if it has any. Null selects the screen.
void Graphics::SetRenderTarget(RenderTexture* target) {
    DeviceState& d = Device();
    bool hasDepth = target && (target->depth() > 0);
    BindTarget(d, target && !target->depthIsTexture() ? target : nullptr,
               hasDepth ? target : nullptr);
}

// Lets color and depth come from different textures. A buffer without the wanted part counts as
// null, and when both end up null the screen is bound.
void Graphics::SetRenderTarget(RenderBuffer color, RenderBuffer depth) {
    DeviceState& d = Device();
    RenderTexture* c = color.texture && !color.texture->depthIsTexture() ? color.texture : nullptr;
    RenderTexture* z = depth.texture && depth.texture->depth() > 0 ? depth.texture : nullptr;
    BindTarget(d, c, z);
}

RenderTexture* Graphics::activeDepthTarget() {
    return Device().depthTarget;
}
RenderTexture* Graphics::activeColorTarget() {
    return Device().colorTarget;
}
int Graphics::targetWidth() {
    return Device().targetWidth;
}
int Graphics::targetHeight() {
    return Device().targetHeight;
}

// The size holds from here on, because screenOverride stops RefreshScreen from asking the window.
// The target size follows at once only when the window's framebuffer is bound; a texture target
// keeps its own.
void Graphics::SetScreenSize(int width, int height) {
    DeviceState& d = Device();
    d.screenWidth = width;
    d.screenHeight = height;
    d.screenOverride = true;
    if (d.boundFramebuffer == 0) {
        d.targetWidth = width;
        d.targetHeight = height;
        ++d.frameStamp;
    }
}

// Changes the screen size at once but binds nothing: drawing goes to the surface from the next
// time the screen is set as the target. Null hands the screen back to the window.
void Graphics::SetScreenSurface(const Shared<RenderTexture>& surface) {
    DeviceState& d = Device();
    d.surface = surface;
    RefreshScreen(d);
}

RenderTexture* Graphics::screenSurface() {
    return Device().surface.TryGet();
}

void Graphics::PresentScreenSurface() {
    DeviceState& d = Device();
    Shared<RenderTexture> surface = d.surface;
    if (!surface) {
        return;
    }
    // While the surface is set, a null destination would lead back to the surface itself, which
    // Blit would then read and draw into at once. Its check for that compares the arguments and
    // would see only null. The local handle keeps the surface until it is put back.
    d.surface = nullptr;
    RefreshScreen(d);
    Blit(surface.Get(), nullptr);
    d.surface = surface;
    RefreshScreen(d);
}

int Graphics::screenWidth() {
    DeviceState& d = Device();
    RefreshScreen(d);
    return d.screenWidth;
}
int Graphics::screenHeight() {
    DeviceState& d = Device();
    RefreshScreen(d);
    return d.screenHeight;
}

// Fractions are dropped, so x 10.9 becomes 10. The rectangle lasts until a target is bound next.
void Graphics::SetViewport(const Rect& pixels) {
    DeviceState& d = Device();
    d.viewport[0] = static_cast<int>(pixels.x);
    d.viewport[1] = static_cast<int>(pixels.y);
    d.viewport[2] = static_cast<int>(pixels.width);
    d.viewport[3] = static_cast<int>(pixels.height);
    glViewport(d.viewport[0], d.viewport[1], d.viewport[2], d.viewport[3]);
}

// Clears the current target within the current viewport. Stencil goes to 0 together with depth,
// and with both flags false nothing happens.
void Graphics::Clear(bool clearDepth, bool clearColor, Color color, float depth) {
    DeviceState& d = Device();
    GLbitfield mask = 0;
    if (clearColor) {
        glClearColor(color.r, color.g, color.b, color.a);
        // glClear obeys the write masks, so a mask left closed by the last pass would keep old
        // contents in place.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth) {
        glClearDepthf(depth);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearStencil(0);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (mask) {
        // glClear ignores the viewport but obeys the scissor. With a 1280 x 720 target and a
        // viewport 640 wide, the scissor limits the clear to that half; a full viewport needs
        // none.
        bool part = d.viewport[0] != 0 || d.viewport[1] != 0 || d.viewport[2] != d.targetWidth ||
                    d.viewport[3] != d.targetHeight;
        if (part) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(d.viewport[0], d.viewport[1], d.viewport[2], d.viewport[3]);
        }
        glClear(mask);
        if (part) {
            glDisable(GL_SCISSOR_TEST);
        }
        d.stateKnown = false;  // masks were opened for the clear
    }
}

// The product applies the view first and the projection second. A clip distance of 0 gets a
// reciprocal of 0 instead of a division by zero; near 0.5 and far 100 give 0.5, 100, 2, 0.01.
void Graphics::SetView(const glm::mat4& worldToCamera, const glm::mat4& projection,
                       const glm::vec3& cameraPosition, float nearClip, float farClip) {
    DeviceState& d = Device();
    d.view = worldToCamera;
    d.projection = projection;
    d.viewProjection = projection * worldToCamera;
    d.cameraPosition = {cameraPosition, 1.0f};
    d.depthParams = {nearClip, farClip, nearClip != 0 ? 1.0f / nearClip : 0.0f,
                     farClip != 0 ? 1.0f / farClip : 0.0f};
    ++d.frameStamp;
}

// Holds everything SetView needs to restore the same frame values, which is how Blit puts the
// caller's view back.
Graphics::View Graphics::currentView() {
    DeviceState& d = Device();
    return {d.view, d.projection, glm::vec3(d.cameraPosition), d.depthParams.x, d.depthParams.y};
}

void Graphics::SetView(const View& view) {
    SetView(view.worldToCamera, view.projection, view.cameraPosition, view.nearClip, view.farClip);
}

void Graphics::SetTime(float seconds) {
    DeviceState& d = Device();
    // At 10 seconds the shader sees 0.5, 10, 20 and 30.
    d.time = {seconds / 20.0f, seconds, seconds * 2.0f, seconds * 3.0f};
    ++d.frameStamp;
}

// Swaps front and back culling in later draws and leaves passes without culling as they are.
// ApplyState compares the swapped state, so nothing needs marking as unknown.
void Graphics::SetInvertCulling(bool invert) {
    Device().invertCulling = invert;
}

// Copies the stencil state, so the pointer need not outlive the call. Null ends the override, and
// the color mask then has no effect.
void Graphics::SetStencilOverride(const StencilState* stencil, std::uint8_t colorMask) {
    DeviceState& d = Device();
    d.stencilOverride = stencil != nullptr;
    d.overrideStencil = stencil ? *stencil : StencilState{};
    d.overrideColorMask = colorMask;
}

// A negative pass draws all passes in order, any other just that one: with three passes, -1 runs 0
// to 2 and 1 runs 1 alone. Dead objects and indices out of range draw nothing and raise no error.
void Graphics::DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material, int subMesh,
                        int pass, const MaterialPropertyBlock* block) {
    if (!mesh.alive() || !material.alive() || subMesh < 0 || subMesh >= mesh.subMeshCount()) {
        return;
    }
    DeviceState& d = Device();
    Material* drawn = &material;
    if (!material.shader() || !material.shader()->alive()) {
        drawn = &ErrorMaterial(d);
    }
    int passes = drawn->passCount();
    if (pass >= passes) {
        return;
    }
    BindMesh(d, mesh);
    // An empty block is treated as none, so its draws share the key, and the uploaded values, of
    // draws without a block.
    const PropertySheet* blockValues = block && !block->isEmpty() ? &block->values() : nullptr;
    int first = pass < 0 ? 0 : pass;
    int last = pass < 0 ? passes - 1 : pass;
    for (int p = first; p <= last; ++p) {
        ShaderProgram* program = &drawn->PassProgram(p);
        Material* valuesOf = drawn;
        // A failed pass is drawn with the error material's first pass and that material's values,
        // so the fault shows on screen. If that program failed too, the remaining passes are given
        // up as well.
        if (program->failed) {
            valuesOf = &ErrorMaterial(d);
            program = &valuesOf->PassProgram(0);
            if (program->failed) {
                return;
            }
        }
        DrawPass(d, mesh, subMesh, objectToWorld, *program, blockValues, valuesOf->values(),
                 valuesOf->version());
    }
}

// Like DrawMesh, but the passes come from the given shader while the material supplies the values
// and the keywords that choose the variant. The material's own shader is not consulted.
void Graphics::DrawMeshWithShader(Mesh& mesh, const glm::mat4& objectToWorld, Material& material,
                                  Shader& shader, int subMesh, int pass,
                                  const MaterialPropertyBlock* block) {
    if (!mesh.alive() || !material.alive() || !shader.alive() || subMesh < 0 ||
        subMesh >= mesh.subMeshCount() || pass >= shader.passCount()) {
        return;
    }
    DeviceState& d = Device();
    BindMesh(d, mesh);
    const PropertySheet* blockValues = block && !block->isEmpty() ? &block->values() : nullptr;
    int first = pass < 0 ? 0 : pass;
    int last = pass < 0 ? shader.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        ShaderProgram* program = &shader.Variant(p, material.keywords());
        Material* valuesOf = &material;
        if (program->failed) {
            valuesOf = &ErrorMaterial(d);
            program = &valuesOf->PassProgram(0);
            if (program->failed) {
                return;
            }
        }
        DrawPass(d, mesh, subMesh, objectToWorld, *program, blockValues, valuesOf->values(),
                 valuesOf->version());
    }
}

// Draws source over the whole destination, or over the screen when destination is null, then puts
// back the target and view it found. A viewport smaller than the target is not put back, since
// binding a target resets it.
void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    DeviceState& d = Device();
    if (!d.blitQuad) {
        d.blitQuad = Mesh::Create();
        const Vector3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        const Vector2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Both triangles run clockwise, which ResetContextState makes the front side. The corners
        // are already in clip space, so identity matrices make the quad fill the target.
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        d.blitQuad->setVertices(corners);
        d.blitQuad->setUv(uv);
        d.blitQuad->setTriangles(std::span<const std::uint32_t>(indices));
        d.blitMaterial = Material::Create(Shader::Find("Orrin/Blit"));
        d.mainTexId = PropertyNames().Intern("_MainTex");
    }
    Material& used = material ? *material : *d.blitMaterial;
    Shared<RenderTexture> copy;
    if (source && source == destination) {
        // Reading the texture being drawn into gives undefined pixels: read a copy instead.
        copy = RenderTexture::GetTemporary(destination->width(), destination->height(), 0,
                                           destination->format(), "Blit Copy");
        // The copy is a different texture from the source, so this inner call does not recurse
        // again. It restores target and view before the outer call saves them.
        Blit(source, copy.Get());
        source = copy.Get();
    }
    // This changes the material passed in: a caller's own material gets the source as its
    // _MainTex.
    used.SetTexture(d.mainTexId, source ? Shared<Texture>(source) : Shared<Texture>());

    RenderTexture* previousColor = d.colorTarget;
    RenderTexture* previousDepth = d.depthTarget;
    View saved = currentView();

    Graphics::SetRenderTarget(destination);
    // The clip distances are carried over, so a blit shader that reads the depth values still sees
    // those of the caller's camera.
    Graphics::SetView(glm::mat4(1.0f), glm::mat4(1.0f), glm::vec3(0.0f), saved.nearClip,
                      saved.farClip);
    bool inverted = d.invertCulling;
    // With culling inverted, a material that culls back faces would drop the quad.
    d.invertCulling = false;
    DrawMesh(*d.blitQuad, glm::mat4(1.0f), used, 0, pass);
    d.invertCulling = inverted;
    Graphics::SetRenderTarget(RenderBuffer{previousColor, false},
                              RenderBuffer{previousDepth, true});
    Graphics::SetView(saved);
    RenderTexture::ReleaseTemporary(copy);
}

// Reads from the bound framebuffer; GL counts y from the bottom, so the first row returned is the
// lowest.
std::vector<Color32> Graphics::ReadPixels(int x, int y, int width, int height) {
    Device();
    // Checked before the allocation, so a negative size cannot turn into a huge count.
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        ThrowArgumentRange("size", fmt::format("a read of {} x {} pixels", width, height));
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    // Rows are packed without gaps, matching the layout of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Clears the parts the texture has and returns to the target set before. The texture must not be
// null. Setting it as target resets the viewport, so the clear covers it fully.
void Graphics::ClearTarget(RenderTexture* texture) {
    DeviceState& d = Device();
    RenderTexture* previousColor = d.colorTarget;
    RenderTexture* previousDepth = d.depthTarget;
    SetRenderTarget(texture);
    Clear(texture->depth() > 0, !texture->depthIsTexture(), Color::Clear());
    SetRenderTarget(RenderBuffer{previousColor, false}, RenderBuffer{previousDepth, true});
}

void Graphics::ForgetProgram(unsigned program) {
    if (s_device == nullptr) {
        return;
    }
    // GL may hand the name out again at once; never take a new program for the old one.
    if (s_device->program == program) {
        glUseProgram(0);
        s_device->program = 0;
    }
    // The key holds the program's address, which a new program may get again; with equal versions
    // it would pass for the old one and miss its values.
    s_device->applied = {};
}

// Drops each framebuffer that uses the texture as color or depth, so that a later texture at the
// same address finds no entry of the old one.
void Graphics::ForgetTarget(RenderTexture* texture) {
    if (s_device == nullptr) {
        return;
    }
    DeviceState& d = *s_device;
    std::erase_if(d.framebuffers, [&](Framebuffer& fb) {
        if (fb.color != texture && fb.depth != texture) {
            return false;
        }
        // A name from a lost context is dropped without a GL call.
        if (GpuContext::Owns(fb.framebuffer)) {
            if (d.boundFramebuffer == fb.framebuffer.id) {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                d.boundFramebuffer = 0;
            }
            glDeleteFramebuffers(1, &fb.framebuffer.id);
            GpuNameCount::Freed();
        }
        return true;
    });
    // If the texture was either half of the target, both halves are given up and the screen
    // becomes the target.
    if (d.colorTarget == texture || d.depthTarget == texture) {
        d.colorTarget = d.depthTarget = nullptr;
        d.targetWidth = d.screenWidth;
        d.targetHeight = d.screenHeight;
    }
}

// The reference points into DeviceState, so it must not be kept past the host's shutdown.
RenderStats& Graphics::stats() {
    return Device().stats;
}

}  // namespace Orrin
