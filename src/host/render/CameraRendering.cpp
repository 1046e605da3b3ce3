// How a camera draws: hooks, culling, sorting, drawing, image effects.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/CameraState.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/Mesh.h"
#include "host/render/Primitives.h"
#include "host/render/Projector.h"
#include "host/render/RenderSettings.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace Orrin {

using CameraDetail::State;

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

// Six planes of a view-projection matrix, pointing inward, for rejecting boxes that cannot be
// visible. `Cull` uses it for the camera and `DrawProjections` for each projector.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the w row plus or
    // minus another row. For example row[3] + row[0] is x + w >= 0, the left side. GLM stores
    // columns first, so m[0][i] to m[3][i] gather row i.
    explicit Frustum(const glm::mat4& m) {
        glm::vec4 row[4];
        for (int i = 0; i < 4; ++i) {
            row[i] = {m[0][i], m[1][i], m[2][i], m[3][i]};
        }
        planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                  row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    }

    // For each plane, `reach` is the farthest the box extends along the plane's normal from its
    // centre. A box is rejected only when even its nearest corner lies behind a plane: side -3
    // with reach 2 is out, with reach 4 it is kept. The planes need no normalizing because only
    // the sign counts. A large box near a frustum edge can pass while being outside, which costs a
    // draw but loses nothing.
    bool Sees(const Bounds& box) const {
        for (const glm::vec4& p : planes) {
            float reach = std::abs(p.x) * box.extents.x + std::abs(p.y) * box.extents.y +
                          std::abs(p.z) * box.extents.z;
            float side = p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w;
            if (side + reach < 0) {
                return false;
            }
        }
        return true;
    }
};

// Puts back the drawing target, the view and the current camera when a camera is done,
// so that a camera can draw inside another's drawing.
class DrawingScope {
public:
    // The initializers read the old state before the body replaces the current camera, so nested
    // scopes unwind to the camera that was drawing outside. Copying is deleted because a second
    // copy would restore the state twice.
    explicit DrawingScope(Camera* camera)
        : m_color(Graphics::activeColorTarget()),
          m_depth(Graphics::activeDepthTarget()),
          m_view(Graphics::currentView()),
          m_camera(State().current) {
        State().current = camera;
    }
    ~DrawingScope() {
        Graphics::SetRenderTarget(RenderBuffer{m_color, false}, RenderBuffer{m_depth, true});
        Graphics::SetView(m_view);
        State().current = m_camera;
    }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    RenderTexture* m_color;
    RenderTexture* m_depth;
    Graphics::View m_view;
    Camera* m_camera;
};

}  // namespace

// Hooks are found by a cast across to `CameraHooks`, since that interface is not a `Component`. A
// component that is also a `Behaviour` must be active and enabled; one that is not needs only to
// be alive. The size is read again on each pass, so components appended by a hook are called too.
template <class F>
void Camera::ForEachHook(F&& call) {
    // By index: a hook may add components to this object.
    const auto& components = sceneObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        auto* hooks = dynamic_cast<CameraHooks*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (hooks && component->alive() && (!behaviour || behaviour->isActiveAndEnabled())) {
            World::Current().Guard(component, [&] { call(*hooks); });
        }
    }
}

// Refills the list in component order, which becomes the order in which the effects are chained.
// No hook runs inside the loop, so plain iteration is enough here, unlike in `ForEachHook`.
void Camera::CollectEffects(std::vector<ImageEffect*>& out) const {
    out.clear();
    for (Component* component : sceneObject().components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (effect && component->alive() && (!behaviour || behaviour->isActiveAndEnabled())) {
            out.push_back(effect);
        }
    }
}

void Camera::Render() {
    RenderNow(m_replacement.TryGet(), m_replacementTag);
}

void Camera::RenderWithShader(const Shared<Shader>& shader, const std::string& tag) {
    RenderNow(shader.TryGet(), tag);
}

// The order is pre-cull hooks, culling, pre-render hooks, target set-up, clearing, drawing,
// post-render hooks, image effects. A pre-cull hook can therefore still move the camera for
// culling, whereas a change made in a pre-render hook reaches the drawn view but not the list of
// culled items.
void Camera::RenderNow(Shader* replacement, const std::string& tag) {
    // Items, placements, layered draws and effects are members, so a nested drawing of the same
    // camera would overwrite lists that the outer one is still walking. Another camera has lists
    // of its own and may draw in between.
    if (m_rendering) {
        Log::Error(fmt::format("the camera '{}' was asked to draw while it is drawing", name()));
        return;
    }
    m_rendering = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_rendering};
    // Objects destroyed by the hooks below keep their memory until the drawing is done.
    World::HookScope hooks(World::Current());
    DrawingScope scope(this);

    onPreCull().Raise(*this);
    ForEachHook([](CameraHooks& hooks) { hooks.OnPreCull(); });
    Cull(replacement, tag);
    onPreRender().Raise(*this);
    ForEachHook([](CameraHooks& hooks) { hooks.OnPreRender(); });

    // Image effects take the drawn image from a temporary; with buffers redirected the
    // redirected colour buffer is their source and the screen their last destination.
    CollectEffects(m_effects);
    // A target texture takes precedence: separate buffers count as redirection only while no
    // target texture is set.
    bool redirected = !m_target && (m_colorBuffer || m_depthBuffer);
    RenderTexture* color = colorTarget();
    RenderTexture* depth = depthTarget();
    RenderTexture* finalTarget = redirected ? nullptr : m_target.TryGet();
    Shared<RenderTexture> sceneColor;
    Shared<RenderTexture> sceneDepth;
    Rect pixels = pixelRect();
    int width = std::max(1, static_cast<int>(pixels.width));
    int height = std::max(1, static_cast<int>(pixels.height));
    // Cleared when colour goes to a temporary. That texture is only as large as the camera's
    // rectangle, so the rectangle's offset must not apply: for the right half of an 800 by 600
    // target the temporary is 400 by 600, and a viewport starting at x = 400 would miss it
    // entirely.
    bool ownViewport = true;
    // A temporary is needed either for effects to read from or to obtain a depth texture. With a
    // redirected colour buffer present, the depth mode swaps only the depth side and colour still
    // goes straight to that buffer.
    if ((!m_effects.empty() && !redirected) || m_depthMode == DepthTextureMode::Depth) {
        if (!redirected || !color) {
            sceneColor = RenderTexture::GetTemporary(width, height, 0, RenderTextureFormat::ARGB32,
                                                     "Camera Target");
            color = sceneColor.Get();
            ownViewport = false;
        }
        if (m_depthMode == DepthTextureMode::Depth) {
            sceneDepth = RenderTexture::GetTemporary(width, height, 24, RenderTextureFormat::Depth,
                                                     "Camera Depth");
            // The second case gives an ordinary depth buffer to a temporary colour image whose
            // depth nobody asked to read; it is not published below.
            depth = sceneDepth.Get();
        } else if (sceneColor) {
            sceneDepth = RenderTexture::GetTemporary(width, height, 24, RenderTextureFormat::ARGB32,
                                                     "Camera Depth");
            depth = sceneDepth.Get();
        }
    }
    Graphics::SetRenderTarget(RenderBuffer{color, false}, RenderBuffer{depth, true});
    if (ownViewport) {
        Graphics::SetViewport(pixels);
    }

    Light::PublishFor(m_cullingMask);
    // Computed afresh rather than kept from `Cull`, since the pre-render hooks ran in between.
    glm::mat4 view = worldToCameraMatrix();
    glm::mat4 projection = projectionMatrix();
    Graphics::SetView(view, projection, ToGlm(transform().position()), m_near, m_far);
    switch (m_clearFlags) {
        case CameraClearFlags::Skybox:
            Graphics::Clear(true, true, m_background);
            DrawSky();
            break;
        case CameraClearFlags::SolidColor:
            Graphics::Clear(true, true, m_background);
            break;
        // Keeps the colour already in the target and resets only depth, so this camera's renderers
        // appear over what cameras of lower depth drew there.
        case CameraClearFlags::Depth:
            Graphics::Clear(true, false, m_background);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    DrawItems(replacement);
    // Projections draw with the projectors' own materials, which a replacement shader does not
    // cover, so they are left out then.
    if (!replacement) {
        DrawProjections();
    }
    // Published after the scene is drawn but before the post-render hooks and image effects, so
    // both can sample this camera's depth. An id of 0 means the name has not been looked up yet.
    if (m_depthMode == DepthTextureMode::Depth && depth) {
        auto& state = State();
        if (state.depthTextureId == 0) {
            state.depthTextureId = Shader::PropertyToID("_OrrinCameraDepth");
        }
        Shader::SetGlobalTexture(state.depthTextureId, Shared<Texture>(depth));
    }

    onPostRender().Raise(*this);
    ForEachHook([](CameraHooks& hooks) { hooks.OnPostRender(); });

    if (!m_effects.empty()) {
        RunImageEffects(redirected ? colorTarget() : color, finalTarget, m_effects);
    } else if (sceneColor) {
        // Drawn aside only for the depth texture: hand the image on.
        Graphics::Blit(sceneColor.Get(), finalTarget);
    }
    RenderTexture::ReleaseTemporary(sceneColor);
    // The published depth texture goes back to the pool too: it holds this camera's depth until
    // the pool hands it out again, which is later in the frame at the earliest.
    RenderTexture::ReleaseTemporary(sceneDepth);
}

// Fills `m_items` with one entry for each material of each visible renderer, adds the layered
// draws and sorts the lot. `DrawItems` and `DrawProjections` both walk this list, so the three
// vectors must stay untouched until they are done.
void Camera::Cull(Shader* replacement, const std::string& tag) {
    m_items.clear();
    m_placements.clear();
    Frustum frustum(projectionMatrix() * worldToCameraMatrix());
    Vector3 eye = transform().position();
    std::uint64_t frame = World::Current().frameCount();
    std::uint32_t order = 0;
    const auto& renderers = Renderer::All();
    // By index: a hook below may switch renderers on or off.
    for (std::size_t r = 0; r < renderers.size(); ++r) {
        Renderer* renderer = renderers[r];
        // A layer is a bit of the mask: layer 5 tests bit value 32. The `& 31` keeps the shift
        // within the width of an int.
        if (!renderer->isActiveAndEnabled() ||
            !(m_cullingMask & (1 << (renderer->sceneObject().layer() & 31)))) {
            continue;
        }
        Mesh* mesh = renderer->DrawnMesh();
        if (mesh == nullptr || !mesh->alive()) {
            continue;
        }
        Bounds box = renderer->bounds();
        if (!frustum.Sees(box)) {
            continue;
        }
        // Records the frame number that `RenderAll` later hands to `SettleVisibility`, so being
        // seen by one camera is enough for the whole frame.
        renderer->MarkSeen(frame);
        // These hooks run after the bounds test and before the matrix is taken. A hook that moves
        // its object changes where it is drawn, but the culling result and sorting distance still
        // come from the earlier box.
        if (renderer->HasWillRenderHooks()) {
            const auto& components = renderer->sceneObject().components();
            for (std::size_t c = 0; c < components.size(); ++c) {
                Component* component = components[c];
                auto* hook = dynamic_cast<WillRenderHook*>(component);
                if (hook && component->alive()) {
                    World::Current().Guard(component, [&] { hook->OnWillRenderObject(); });
                }
            }
        }
        // All items of one renderer share this index. It is an index and not a pointer because
        // `m_placements` can reallocate as it grows.
        auto placement = static_cast<std::uint32_t>(m_placements.size());
        m_placements.push_back(renderer->DrawnMatrix());
        // The squared distance orders the same way as the distance and needs no root;
        // `LayeredDraw::distance` is squared as well, so the two compare directly.
        Vector3 d = box.center - eye;
        float distance = Vector3::Dot(d, d);
        const auto& materials = renderer->sharedMaterials();
        int subMeshes = mesh->subMeshCount();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            Material* material = materials[i].TryGet();
            if (material == nullptr) {
                continue;
            }
            // Both shaders must give the tag the same value. A material whose shader lacks the tag
            // is skipped even when the replacement lacks it too.
            if (replacement && !tag.empty()) {
                std::string_view wanted = replacement->GetTag(tag);
                std::string_view has = material->shader()->GetTag(tag);
                if (has.empty() || has != wanted) {
                    continue;
                }
            }
            // Materials beyond the last submesh draw that submesh again: three materials on a mesh
            // of two submeshes give submeshes 0, 1 and 1.
            int sub = std::min(static_cast<int>(i), subMeshes - 1);
            // A replacement gives every item its own queue, so within a sorting layer and order
            // the distance decides next.
            int queue = replacement ? replacement->renderQueue() : material->renderQueue();
            m_items.push_back({renderer, material, mesh, placement, sub, queue, distance, order++,
                               renderer->sortingLayerValue(), renderer->sortingOrder(), -1});
        }
    }
    m_layered.clear();
    if (!replacement) {
        State().layeredSources.Raise(*this, m_layered);
        for (std::size_t i = 0; i < m_layered.size(); ++i) {
            const LayeredDraw& d = m_layered[i];
            // Layered items carry no renderer, material or mesh, only their index in `m_layered`.
            // Queue 3000 puts them in the far-to-near half of the sort.
            m_items.push_back({nullptr, nullptr, nullptr, 0, 0, 3000, d.distance, order++,
                               d.sortingLayerValue, d.sortingOrder, static_cast<int>(i)});
        }
    }
    // Example: in queue 2000, squared distances 4 and 9 draw as 4, 9, so near surfaces hide far
    // ones early; in queue 3000 they draw as 9, 4, so blending builds up from the back. `order` is
    // unique per item, which makes the result repeatable although `std::sort` is not stable.
    std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayerValue != b.sortingLayerValue) {
            return a.sortingLayerValue < b.sortingLayerValue;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        if (a.distance != b.distance) {
            return a.queue <= 2500 ? a.distance < b.distance : a.distance > b.distance;
        }
        if (a.material != b.material) {
            return a.material < b.material;  // keeps one material's draws together
        }
        return a.order < b.order;
    });
}

void Camera::DrawItems(Shader* replacement) {
    for (const DrawItem& item : m_items) {
        if (item.layered >= 0) {
            const LayeredDraw& d = m_layered[static_cast<std::size_t>(item.layered)];
            // The owner is looked up at the moment of drawing, since an earlier hook or draw may
            // have destroyed it after culling.
            if (Component* owner = d.owner.TryGet(); owner && d.draw) {
                World::Current().Guard(owner, [&] { d.draw(*owner); });
            }
            continue;
        }
        Renderer* renderer = item.renderer;
        // A hook run since culling may have destroyed any of them.
        if (!renderer->alive() || !item.material->alive() || !item.mesh->alive()) {
            continue;
        }
        const glm::mat4& matrix = m_placements[item.placement];
        if (replacement) {
            Graphics::DrawMeshWithShader(*item.mesh, matrix, *item.material, *replacement,
                                         item.subMesh, -1, renderer->DrawnBlock());
        } else {
            Graphics::DrawMesh(*item.mesh, matrix, *item.material, item.subMesh, -1,
                               renderer->DrawnBlock());
        }
    }
}

// Runs right after the clear and before the items. Without a sky material the background colour
// just cleared remains. The cube is made on first use and then shared by all cameras through the
// state.
void Camera::DrawSky() {
    Material* sky = RenderSettings::skybox().TryGet();
    if (sky == nullptr) {
        return;
    }
    auto& state = State();
    if (!state.skyCube) {
        state.skyCube = Primitives::Create(PrimitiveType::Cube);
    }
    // A cube around the camera, its corners inside the far plane.
    glm::mat4 placement = glm::scale(glm::translate(glm::mat4(1.0f), ToGlm(transform().position())),
                                     glm::vec3(m_far));
    Graphics::DrawMesh(*state.skyCube, placement, *sky);
}

// Draws the meshes of already culled renderers a second time with each projector's material. It
// must follow `DrawItems`, so that the projection lands on surfaces that are already there.
void Camera::DrawProjections() {
    const auto& projectors = Projector::All();
    if (projectors.empty()) {
        return;
    }
    auto& state = State();
    if (state.projectorId == 0) {
        state.projectorId = Shader::PropertyToID("_OrrinProjector");
    }
    // Clip space to texture space: -1..1 becomes 0..1 on every axis.
    const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
    for (std::size_t p = 0; p < projectors.size(); ++p) {
        Projector* projector = projectors[p];
        Material* material = projector->material().TryGet();
        if (material == nullptr || !projector->isActiveAndEnabled() ||
            !(m_cullingMask & (1 << (projector->sceneObject().layer() & 31)))) {
            continue;
        }
        glm::mat4 viewProjection = projector->viewProjection();
        // Written per projector just before its draws, because the matrix lives in the material
        // and projectors may share one.
        material->SetMatrix(state.projectorId, toTexture * viewProjection);
        Frustum frustum(viewProjection);
        const Renderer* last = nullptr;
        for (const DrawItem& item : m_items) {
            Renderer* renderer = item.renderer;
            // A renderer whose materials sort next to each other is projected on once.
            if (renderer == nullptr || renderer == last || !renderer->alive()) {
                continue;
            }
            last = renderer;
            if (projector->ignoreLayers() & (1 << (renderer->sceneObject().layer() & 31))) {
                continue;
            }
            Mesh* mesh = renderer->DrawnMesh();
            if (mesh == nullptr || !frustum.Sees(renderer->bounds())) {
                continue;
            }
            glm::mat4 matrix = renderer->DrawnMatrix();
            for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
                Graphics::DrawMesh(*mesh, matrix, *material, sub);
            }
        }
    }
}

// Chains the effects through temporaries: three effects run source to A, A to B, B to final
// target. The source belongs to the caller and is not released here; a null final target is the
// screen.
void Camera::RunImageEffects(RenderTexture* source, RenderTexture* finalTarget,
                             std::vector<ImageEffect*>& effects) {
    RenderTexture* from = source;
    Shared<RenderTexture> held;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        Shared<RenderTexture> next;
        RenderTexture* to = finalTarget;
        if (!last) {
            next = RenderTexture::GetTemporary(from->width(), from->height(), 0,
                                               RenderTextureFormat::ARGB32, "Image Effect");
            to = next.Get();
        }
        auto* component = dynamic_cast<Component*>(effects[i]);
        Graphics::SetRenderTarget(to);
        World::Current().Guard(component, [&] { effects[i]->OnRenderImage(from, to); });
        // `held` is the image the effect has just read, so it can go back only now. On the first
        // pass it is empty, as the input was the caller's source.
        RenderTexture::ReleaseTemporary(held);
        held = next;
        from = to;
    }
    RenderTexture::ReleaseTemporary(held);
}

namespace {

// With a render size apart from the window's, cameras that draw to the screen draw into a
// surface of that size, which is stretched over the window once they are done.
void SyncScreenSurface() {
    GpuContext::Require();
    if (!Window::HasContext()) {
        return;  // a context of another maker: its screen is its own
    }
    int width = Screen::width();
    int height = Screen::height();
    bool apart =
        Screen::hasRenderSize() && (width != Window::width() || height != Window::height());
    RenderTexture* surface = Graphics::screenSurface();
    if (!apart) {
        if (surface) {
            Graphics::SetScreenSurface(nullptr);
        }
        return;
    }
    // Made anew only when the size changes. It is cleared at once because cameras that clear only
    // depth, or nothing, would otherwise show undefined contents.
    if (!surface || surface->width() != width || surface->height() != height) {
        auto made = RenderTexture::Create(width, height, 24);
        Graphics::ClearTarget(made.Get());
        Graphics::SetScreenSurface(made);
    }
}

}  // namespace

void Camera::RenderAll() {
    auto& state = State();
    SyncScreenSurface();
    Graphics::SetTime(static_cast<float>(World::Current().times().time));
    // Works on a copy, because hooks can switch cameras on or off and so change `state.cameras`
    // during the loop. A camera switched on meanwhile is not in the copy and waits for the next
    // frame.
    state.byDepth = state.cameras;
    // Stable, and without the scratch memory of a library stable sort: a frame allocates nothing.
    for (std::size_t i = 1; i < state.byDepth.size(); ++i) {
        Camera* moving = state.byDepth[i];
        std::size_t j = i;
        // The strict comparison keeps cameras of equal depth in the order they were switched on:
        // depths 1, 0, 0 for A, B, C give B, C, A.
        for (; j > 0 && state.byDepth[j - 1]->m_depth > moving->m_depth; --j) {
            state.byDepth[j] = state.byDepth[j - 1];
        }
        state.byDepth[j] = moving;
    }
    for (std::size_t i = 0; i < state.byDepth.size(); ++i) {
        // This pointer may be stale, so it is looked up in the live list by value before anything
        // is read through it.
        Camera* camera = state.byDepth[i];
        // A camera switched off by an earlier one's hooks stays off this frame.
        if (std::find(state.cameras.begin(), state.cameras.end(), camera) == state.cameras.end() ||
            !camera->isActiveAndEnabled()) {
            continue;
        }
        World::Current().Guard(camera, [&] { camera->Render(); });
    }
    // Settled only after all cameras have drawn, since a later camera may still see a renderer
    // that earlier ones missed.
    std::uint64_t frame = World::Current().frameCount();
    const auto& renderers = Renderer::All();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        renderers[i]->SettleVisibility(frame);
    }
    Graphics::PresentScreenSurface();
    RenderTexture::ReleaseUnusedTemporaries(30);
}

}  // namespace Orrin
