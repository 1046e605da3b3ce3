/*
 * Drives the game camera by looking up its parts once at wake and then steering them through
 * stored references, each tested before use. Attaching a player stores `playerSelfTran`, which the
 * heading easing in `Update` and the self-hide test read afterwards. `Update` turns the orbit and
 * hides what blocks the view, and `LateUpdate` then moves the UI markers. The effect chain is
 * decided in one place, `SetShow`, which wake and a render screen rebuild also go through. The
 * projector shadow and the stored light look stand apart from this frame loop and act only when
 * called.
 */
#include "world/camera/CameraHelp.h"

#include "base/Error.h"
#include "base/math/Mathf.h"
#include "core/assets/ResMgr.h"
#include "core/framework/GameRunning.h"
#include "host/animation/Animator.h"
#include "host/cameras/CameraBrain.h"
#include "host/cameras/FreeLook.h"
#include "host/cameras/OrbitalTransposer.h"
#include "host/cameras/VirtualCamera.h"
#include "host/object/Fields.h"
#include "host/object/LayerMask.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "presentation/audio/SoundListener.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/CopyFromRenderScreen.h"
#include "presentation/imageeffects/EdgeDetection.h"
#include "presentation/imageeffects/GetCamToWorldMatrix.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/ProjectorShadow.h"
#include "presentation/imageeffects/VQFXAA.h"

#include <algorithm>
#include <cmath>

namespace Dorva {

using Orrin::Ref;
using Orrin::Transform;
using Orrin::Vector3;

bool CameraHelp::OpenBlurWater = false;

ORRIN_DEFINE_TYPE(CameraHelp, "CameraHelp")

void CameraHelp::Describe(Orrin::Fields<CameraHelp>& fields) {
    fields.Add("angleCurve", &CameraHelp::angleCurve);
    fields.Add("distanceCurve", &CameraHelp::distanceCurve);
    fields.Add("fovCurve", &CameraHelp::fovCurve);
    fields.Add("layerMask", &CameraHelp::layerMask);
    fields.Add("checkDistance", &CameraHelp::checkDistance);
    fields.Add("backDistance", &CameraHelp::backDistance);
    fields.Add("checkCameraBlockFlag", &CameraHelp::checkCameraBlockFlag);
    fields.Add("selfHideSqrDistance", &CameraHelp::selfHideSqrDistance);
    fields.Add("followSpeed", &CameraHelp::followSpeed);
}

Transform& CameraHelp::self() const {
    return transform();
}

// Fills the references that the other methods test with `TryGet`. The sound listener, the light
// globals and the bloom of the light look are not taken from here but looked up at each call.
void CameraHelp::Awake() {
    Orrin::SceneObject& object = sceneObject();
    mCamera = Ref<Orrin::Camera>(object.GetComponent<Orrin::Camera>());
    renderScreen = Ref<RenderScreen>(object.GetComponent<RenderScreen>());
    copyRenderScreen = Ref<CopyFromRenderScreen>(object.GetComponent<CopyFromRenderScreen>());
    edge = Ref<EdgeDetection>(object.GetComponent<EdgeDetection>());
    vignett = Ref<MP_DOF>(object.GetComponent<MP_DOF>());
    bloom = Ref<BloomOptimized>(object.GetComponent<BloomOptimized>());
    fxaa = Ref<VQFXAA>(object.GetComponent<VQFXAA>());
    Transform* point = nullptr;
    // Only direct children are searched and the first match wins. Without a match `cmPlayer` stays
    // empty, attaching a player then places nothing, and the occluder test casts no ray.
    for (Transform* child : transform().children()) {
        if (child->name() == "cmPlayer") {
            point = child;
            break;
        }
    }
    cmPlayer = Ref<Transform>(point);
    auto* look = static_cast<Orrin::FreeLook*>(
        object.GetComponentInChildren(Orrin::FreeLook::StaticType(), true));
    freeLock = Ref<Orrin::FreeLook>(look);
    for (int i = 0; i < 3; ++i) {
        rig[i] = Ref<Orrin::VirtualCamera>(look ? look->GetRig(i) : nullptr);
        cot[i] = Ref<Orrin::OrbitalTransposer>(look ? look->GetOrbit(i) : nullptr);
    }
    cameraBrain = Ref<Orrin::CameraBrain>(object.GetComponent<Orrin::CameraBrain>());
    thisTransform = Ref<Transform>(&transform());
    // The camera waits far outside the world until a script attaches it to a player.
    if (GameRunning::value()) {
        // The brain is switched off before the camera is moved, since an enabled brain places the
        // camera itself. `SetCmPlayerParant` switches it on again.
        if (Orrin::CameraBrain* brain = cameraBrain.TryGet()) {
            brain->setEnabled(false);
        }
        transform().setPosition({-10000, 0, 0});
    }
    // Kept because `SetBlend(false)` takes the blends off the brain, and this reference is what
    // `SetBlend(true)` puts back.
    if (Orrin::CameraBrain* brain = cameraBrain.TryGet()) {
        cbs = brain->customBlends();
    }
    for (const char* name : {"Enemy", "Player", "NPC"}) {
        int layer = Orrin::LayerMask::NameToLayer(name);
        // Adds to the mask set in the template instead of replacing it: layer 8 adds 256. The `&
        // 31` holds the shift count in 0 to 31, outside of which the shift would be undefined.
        layerMask |= static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
    }
    // Has to come after the lookups, as it reaches the passes through the references filled above.
    // The camera thus starts with each pass off and no render screen.
    SetShow(false, false, false, false, false);
    playerSelfTran = nullptr;
}

// Moves the follow point first and the camera second. The camera position comes from the first
// orbit: with heading 0, radius 5 and height offset 2 it lands at the player's position plus (0,
// 3, -5), looking at the player's origin.
void CameraHelp::SetCmPlayerParant(Transform* parant) {
    // Without a parent there is nothing to place; the listener still follows (to nothing).
    if (Transform* point = cmPlayer.TryGet(); point && parant) {
        playerSelfTran = Ref<Transform>(parant);
        point->SetParent(parant, false);
        // The local values are written after the new parent is set, so the point ends one unit
        // above the player's origin wherever it was before.
        point->setLocalPosition({0, 1, 0});
        point->setLocalRotation(Orrin::Quaternion::Identity());
        point->setLocalScale({1, 1, 1});
        Vector3 p = parant->position();
        Orrin::OrbitalTransposer* first = cot[0].TryGet();
        Orrin::FreeLook* look = freeLock.TryGet();
        if (first) {
            Orrin::CameraBrain* brain = cameraBrain.TryGet();
            // Off while the camera is placed by hand, on again once it stands on the orbit. This
            // also ends the waiting state from `Awake`; without a first orbit the brain stays as
            // it was.
            if (brain) {
                brain->setEnabled(false);
            }
            float heading = look ? look->horizontalAxisValue() : 0.0f;
            Vector3 offset = Orrin::Quaternion::AngleAxis(heading, Vector3::Up()) *
                             Vector3{0, 0, -1} * first->radius();
            // The extra 1 matches the local height given to the follow point above.
            transform().setPosition(p + offset + Vector3{0, first->heightOffset() + 1, 0});
            transform().LookAt(p);
            if (brain) {
                brain->setEnabled(true);
            }
        }
    }
    if (auto* listener = sceneObject().GetComponent<SoundListener>()) {
        listener->SetTarget(parant);
    } else {
        Orrin::Log::Error("[Sound] 找不到音效的Listener！");
    }
}

void CameraHelp::InputAxisValue(float angle) {
    if (!std::isfinite(angle)) {
        Orrin::ThrowArgumentRange("angle", "must be a finite number of degrees");
    }
    Orrin::FreeLook* look = freeLock.TryGet();
    // Changes of up to 0.001 degrees are dropped. Without a rig nothing is stored either, so
    // `curAngle` does not run ahead of a heading that was never applied.
    if (std::fabs(curAngle - angle) > 0.001f && look) {
        // Wrapped fully: an angle below -360 still lands in [0, 360).
        float wrapped = std::fmod(angle, 360.0f);
        // `fmod` keeps the sign of its first argument: -450 gives -90, which becomes 270 here.
        if (wrapped < 0) {
            wrapped += 360.0f;
        }
        // A tiny negative remainder plus 360 can round to exactly 360 in a float; the test turns
        // that into 0 and keeps the range half open.
        curAngle = wrapped >= 360.0f ? 0.0f : wrapped;
        look->setHorizontalAxisValue(angle);
    }
}

// Writes the same radius and height to the three orbits, so the distance does not depend on which
// of them is in use. Damping goes to zero along with them, so that no orbit lags behind the new
// values.
void CameraHelp::InputZoomValue(float radius, float height) {
    for (const Ref<Orrin::OrbitalTransposer>& ref : cot) {
        if (Orrin::OrbitalTransposer* orbit = ref.TryGet()) {
            orbit->setRadius(radius);
            orbit->setHeightOffset(height);
            orbit->setXDamping(0);
            orbit->setYDamping(0);
            orbit->setZDamping(0);
        }
    }
}

// Replaces the height of 1 that attaching a player sets, and attaching again brings that 1 back.
// The x and z offsets return to 0.
void CameraHelp::SetCmPlayerHeight(float y) {
    if (Transform* point = cmPlayer.TryGet()) {
        point->setLocalPosition({0, y, 0});
    }
}

void CameraHelp::SetFieldOfView(float fov) {
    if (Orrin::FreeLook* look = freeLock.TryGet()) {
        look->setFieldOfView(fov);
    }
}

void CameraHelp::SetPriority(int priority) {
    if (Orrin::FreeLook* look = freeLock.TryGet()) {
        look->setPriority(priority);
    }
}

void CameraHelp::SetBlend(bool active) {
    if (Orrin::CameraBrain* brain = cameraBrain.TryGet()) {
        brain->setCustomBlends(active ? cbs : nullptr);
    }
}

void CameraHelp::UseVirtualCamera(bool use) {
    Orrin::CameraBrain* brain = cameraBrain.TryGet();
    if (!brain) {
        return;
    }
    brain->setEnabled(use);
    // With the brain off nothing here places the camera any more, so it is put at its parent's
    // origin without rotation, and the parent alone decides the view. Switching back on needs no
    // such step.
    if (!use) {
        Transform& eye = mCamera ? mCamera->transform() : transform();
        eye.setLocalPosition(Vector3::Zero());
        eye.setLocalRotation(Orrin::Quaternion::Identity());
        eye.setLocalScale(Vector3::One());
    }
}

// `Angle` is unsigned, so the sign of z picks the half circle and `a` becomes the counterclockwise
// angle from +X. 450 - a then turns it into a heading: +Z has a = 90 and gives 0, +X gives 90, -Z
// gives 180, -X gives 270. Using 450 and not 90 keeps the argument of `fmod` positive. The
// direction should be level, since (1, 1, 0) gives 45 where (1, 0, 0) gives 90.
float CameraHelp::GetVirtualCameraAngle(Vector3 dir) {
    float a = Vector3::Angle(Vector3::Right(), dir);
    if (dir.z < 0) {
        a = 360 - a;
    }
    return std::fmod(450 - a, 360.0f);
}

float CameraHelp::GetAngle(Transform* player, Transform* target) {
    if (!player || !target) {
        return 0;
    }
    // Both heights are zeroed before the subtraction, because a y part would change the angle
    // measured in `GetVirtualCameraAngle`. The results stay in the members until the next call.
    p1 = target->position();
    p1.y = 0;
    p2 = player->position();
    p2.y = 0;
    pDir = p1 - p2;
    return GetVirtualCameraAngle(pDir);
}

// Expects both headings in [0, 360) and compares the direct way with the way across 0. For 350 and
// 10 the direct difference is 340, and |350 - 370| = 20 is returned.
float CameraHelp::GetDiff(float cur, float target) {
    if (cur < target) {
        return std::min(std::fabs(cur - target), std::fabs(cur + 360 - target));
    }
    return std::min(std::fabs(cur - target), std::fabs(cur - (target + 360)));
}

// Each curve is named after its input: `angleCurve` turns an angle into a distance,
// `distanceCurve` a distance into an angle. A curve that is not set yields 1.
float CameraHelp::GetDistanceByAngle(float angle) const {
    return angleCurve ? angleCurve->Evaluate(angle) : 1.0f;
}
float CameraHelp::GetAngleByDistance(float distance) const {
    return distanceCurve ? distanceCurve->Evaluate(distance) : 1.0f;
}
float CameraHelp::GetFovByAngle(float angle) const {
    return fovCurve ? fovCurve->Evaluate(angle) : 1.0f;
}

// Without a target the player is dropped too, so the pair is never half set from the player's
// side. This is separate from `playerSelfTran`, which following and self-hiding use.
void CameraHelp::SetPlayerAndTarget(Transform* player, Transform* target) {
    targetTran = Ref<Transform>(target);
    playerTran = Ref<Transform>(target ? player : nullptr);
}

void CameraHelp::Update() {
    Transform* player = playerSelfTran.TryGet();
    if (followFlag && player) {
        float target = GetVirtualCameraAngle(player->forward());
        // `followSpeed` is in degrees per second: 15 at a frame time of 0.02 s gives a step of 0.3
        // degrees. A heading closer to the target than one step is left alone, so it does not
        // twitch around the goal.
        float step = static_cast<float>(Orrin::World::Current().times().deltaTime) * followSpeed;
        // The plain difference, not the wrapped one, as the heading was always compared.
        if (std::fabs(curAngle - target) >= step) {
            InputAxisValue(Orrin::Mathf::MoveTowardsAngle(curAngle, target, step));
        }
    }
    if (checkCameraBlockFlag) {
        CheckCameraBlock();
    }
}

// `out` is emptied even when false is returned. Both callers pass `m_scratch`, so its content has
// to be used up before the next call overwrites it.
bool CameraHelp::AnimatedRenderers(Orrin::SceneObject& root, std::vector<Orrin::Renderer*>& out) {
    out.clear();
    auto* animator = root.GetComponentInChildren(Orrin::Animator::StaticType());
    if (!animator) {
        return false;
    }
    animator->sceneObject().GetComponentsInChildren(out);
    return true;
}

// Works by comparing two tests: what the ray hits now is hidden, and what was hidden last time but
// is not hit now is shown again.
void CameraHelp::CheckCameraBlock() {
    Transform& eye = self();
    if (Transform* point = cmPlayer.TryGet()) {
        Vector3 d = (point->position() - eye.position()).normalized();
        // The ray starts behind the camera, so a collider around the camera is entered from
        // outside. `checkDistance` counts from that start: with the defaults 10 and 12 the ray
        // ends 2 units in front of the camera.
        ray = Orrin::Ray(eye.position() - d * backDistance, d);
    }
    // The last test's hits become the previous list and the older list's storage is reused.
    // Clearing `hitList` before the swap would lose the renderers that still have to be shown
    // again.
    std::swap(preHitList, hitList);
    hitList.clear();
    dic.clear();
    // Without a follow point nothing is cast and the new list stays empty, so the loop below shows
    // everything that was hidden before.
    if (cmPlayer) {
        for (const Orrin::RaycastHit& hit :
             Orrin::Physics::RaycastAll(ray.origin(), ray.direction(), checkDistance, layerMask)) {
            Orrin::Collider* collider = hit.collider();
            if (!collider || !AnimatedRenderers(collider->sceneObject(), m_scratch)) {
                continue;
            }
            for (Orrin::Renderer* renderer : m_scratch) {
                hitList.emplace_back(renderer);
                // Serves as a set; the 0 is not read. A renderer reached through two colliders is
                // in `hitList` twice but here once. The set must be complete before the restoring
                // loop asks it.
                dic.emplace(renderer, 0);
                renderer->setEnabled(false);
            }
        }
    }
    for (const Ref<Orrin::Renderer>& ref : preHitList) {
        Orrin::Renderer* renderer = ref.TryGet();
        if (renderer && !dic.contains(renderer)) {
            renderer->setEnabled(true);
        }
    }
    SelfHide();
}

// Acts only when the player crosses the limit, not on each test. The limit is a squared distance,
// 5.76 being 2.4 squared: a camera 2 units away (4) hides the model, one 3 units away (9) shows
// it.
void CameraHelp::SelfHide() {
    Transform* player = playerSelfTran.TryGet();
    if (!player) {
        return;
    }
    Vector3 p = player->position();
    distanceForPlayerSelf = p - self().position();
    // Written before the early returns below, so shaders get the current position even when the
    // visibility does not change.
    Orrin::Shader::SetGlobalVector("_PlayerPosition", {p.x, p.y, p.z, 0});
    bool near = distanceForPlayerSelf.sqrMagnitude() < selfHideSqrDistance;
    if (near == !playerselfShow) {
        return;
    }
    // Returns before `playerselfShow` changes, so a model without an animator yet is tried again
    // at the next test.
    if (!AnimatedRenderers(player->sceneObject(), m_scratch)) {
        return;
    }
    playerselfShow = !near;
    for (Orrin::Renderer* renderer : m_scratch) {
        renderer->setEnabled(playerselfShow);
    }
}

// Takes a layer number, unlike the shadow setters, which take masks: layer 3 switches on the bit
// of value 8 and leaves the other layers as they are.
void CameraHelp::ShowLayer(int layer) {
    if (Orrin::Camera* camera = mCamera.TryGet()) {
        camera->setCullingMask(camera->cullingMask() |
                               static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)));
    }
}

void CameraHelp::HideLayer(int layer) {
    if (Orrin::Camera* camera = mCamera.TryGet()) {
        camera->setCullingMask(camera->cullingMask() &
                               ~static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)));
    }
}

// Each call stores the position and so uses up the change: a second call in the same frame returns
// false, also for `LateUpdate`. Only the position counts, not a turn on the spot.
bool CameraHelp::IsChange() {
    Vector3 now = self().position();
    if (now == m_lastPosition) {
        return false;
    }
    m_lastPosition = now;
    return true;
}

void CameraHelp::SetUICamera(Orrin::Camera* uiCamera) {
    m_uiCamera = Ref<Orrin::Camera>(uiCamera);
}

// A guid already in use gets its marker data overwritten. `LateUpdate` refreshes the entry once
// the camera moves; `ProFollowUI` asks for it sooner.
void CameraHelp::AddFollowUI(Orrin::RectTransform* ui, Transform* follow, float height, int guid) {
    m_uiDatas[guid].SetData(ui, follow, height);
}

// An unknown guid is ignored, so the marker has to be added first. Asking twice in a frame leaves
// one entry.
void CameraHelp::ProFollowUI(int guid) {
    if (m_uiDatas.contains(guid) &&
        std::find(m_curFramsProUi.begin(), m_curFramsProUi.end(), guid) == m_curFramsProUi.end()) {
        m_curFramsProUi.push_back(guid);
    }
}

void CameraHelp::ModifyFollowHeight(int guid, float height) {
    if (auto it = m_uiDatas.find(guid); it != m_uiDatas.end()) {
        it->second.m_height = height;
    }
}

void CameraHelp::LateUpdate() {
    Orrin::Camera* main = mCamera.TryGet();
    Orrin::Camera* ui = m_uiCamera.TryGet();
    // A moved camera refreshes every marker, which covers the requested ones too; otherwise only
    // the requested ones are done. Each guid is looked up again because its marker may have been
    // removed since the request.
    if (IsChange()) {
        for (auto& [guid, data] : m_uiDatas) {
            data.ProPosition(main, ui);
        }
    } else {
        for (std::size_t i = 0; i < m_curFramsProUi.size(); ++i) {
            if (auto it = m_uiDatas.find(m_curFramsProUi[i]); it != m_uiDatas.end()) {
                it->second.ProPosition(main, ui);
            }
        }
    }
    // Cleared on both paths, so a request holds for one frame only.
    m_curFramsProUi.clear();
}

namespace {
/// A pass of the chain: switched on or off, reading the render screen's texture or the host's
/// image.
template <class Pass>
void Show(const Ref<Pass>& ref, bool on, Orrin::RenderTexture* texture) {
    // The texture is written even when the pass goes off, so a pass that is switched off keeps no
    // earlier texture.
    if (Pass* pass = ref.TryGet()) {
        pass->setEnabled(on);
        pass->renderScreenTexture = Ref<Orrin::RenderTexture>(texture);
    }
}
template <class Pass>
bool Enabled(const Ref<Pass>& ref) {
    Pass* pass = ref.TryGet();
    return pass && pass->enabled();
}
}  // namespace

void CameraHelp::SetShow(bool showEdge, bool showVignette, bool showBloom, bool depth,
                         bool showAnti) {
    depthOpen = depth;
    RenderScreen* screen = renderScreen.TryGet();
    // Without the render screen the camera's target is reset to null, and anti-aliasing and bloom
    // run as asked with no texture of their own.
    if (!depth) {
        if (screen) {
            screen->Clear();
            screen->setEnabled(false);
        }
        if (Orrin::Camera* camera = mCamera.TryGet()) {
            camera->setTargetTexture(nullptr);
        }
        // Edge detection and depth of field never run without the render screen.
        Show(copyRenderScreen, false, nullptr);
        Show(edge, false, nullptr);
        Show(fxaa, showAnti, nullptr);
        Show(vignett, false, nullptr);
        Show(bloom, showBloom, nullptr);
        return;
    }
    Orrin::RenderTexture* color = nullptr;
    if (screen) {
        screen->setEnabled(true);
        // Must run before `colorTexture` is read, so that the passes get the texture that exists
        // after this call.
        screen->CreatRenderTexture();
        color = screen->colorTexture.TryGet();
    }
    // The first pass that runs reads the render screen; the later ones read what it hands on.
    bool given = false;
    // Remembers across calls whether the texture was given out, so it must be called in the order
    // of the chain. With only vignette and bloom on, edge and anti-aliasing get null, vignette
    // gets the texture, bloom gets null and the copy pass stays off.
    auto next = [&](bool on) {
        bool takes = on && !given;
        given |= on;
        return takes ? color : nullptr;
    };
    Show(edge, showEdge, next(showEdge));
    Show(fxaa, showAnti, next(showAnti));
    Show(vignett, showVignette, next(showVignette));
    Show(bloom, showBloom, next(showBloom));
    Show(copyRenderScreen, !given, given ? nullptr : color);
}

void CameraHelp::ReserEffect() {
    // The states are read as arguments, before `SetShow` starts changing them. Depth comes fourth
    // and anti-aliasing last, which differs from the order of the chain.
    SetShow(Enabled(edge), Enabled(vignett), Enabled(bloom), depthOpen, Enabled(fxaa));
}

void CameraHelp::clearRenderTexture() {
    if (CopyFromRenderScreen* copy = copyRenderScreen.TryGet()) {
        copy->renderScreenTexture = nullptr;
    }
    if (EdgeDetection* pass = edge.TryGet()) {
        pass->renderScreenTexture = nullptr;
    }
}

Orrin::RenderTexture* CameraHelp::GetCopyRenderTexture() const {
    CopyFromRenderScreen* copy = copyRenderScreen.TryGet();
    return copy ? copy->renderScreenTexture.TryGet() : nullptr;
}

void CameraHelp::SetEdgeThreshold(float val) {
    if (EdgeDetection* pass = edge.TryGet()) {
        pass->EdgeThreshold = val;
    }
}

void CameraHelp::SetAntiLowQuality(bool lowQuality) {
    if (VQFXAA* pass = fxaa.TryGet()) {
        pass->SetQuality(lowQuality);
    }
}

void CameraHelp::InitProjectorShadow() {
    Orrin::SceneObject* made = ResMgr::InstantiatePrefab("Prefab/Camera/Projector");
    // Stored before the null check, so after a failed load the later calls find an empty reference
    // and do nothing.
    projectorObj = Ref<Orrin::SceneObject>(made);
    if (made == nullptr) {
        Orrin::Log::Error("Prefab/Camera/Projector is null");
        return;
    }
    auto* shadow = made->GetComponent<ProjectorShadow>();
    projectorShadow = Ref<ProjectorShadow>(shadow);
    if (shadow == nullptr) {
        return;
    }
    // Created here and not part of the template, so `OnDestroy` has to destroy it.
    auto* follow = new Orrin::SceneObject("shadowFollowObj");
    shadowFollowObj = Ref<Orrin::SceneObject>(follow);
    shadowFollowTran = Ref<Transform>(&follow->transform());
    shadow->SetFollowTarget(follow);
    Transform& eye = mCamera ? mCamera->transform() : transform();
    // Placed in the world first and then parented with its world position kept. For a camera at
    // the origin facing +Z it stands at (0, 0, 20).
    follow->transform().setPosition(eye.position() + eye.forward() * 20);
    // Carried by the camera from there on, so that the shadow keeps to what the camera sees
    // wherever the player walks.
    follow->transform().SetParent(&eye, true);
    auto bit = [](int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); };
    shadow->SetCasterShadowLayer(
        static_cast<int>(bit(Orrin::LayerMask::NameToLayer("MajorPlayer"))));
    int receiver = Orrin::LayerMask::NameToLayer("Shadow");
    // Starts with all layers ignored and frees only the receiver's bit: layer 9 gives 0xFFFFFDFF.
    // If the layer name is unknown the mask stays full and the shadow falls on nothing.
    unsigned ignored = ~0u;
    if (receiver >= 0) {
        ignored &= ~bit(receiver);
    }
    shadow->SetIgnoreShadowLayer(static_cast<int>(ignored));
}

ProjectorShadow* CameraHelp::GetProjectorShadow() const {
    return projectorShadow.TryGet();
}

void CameraHelp::SetProjectorShadow(bool active) {
    if (Orrin::SceneObject* object = projectorObj.TryGet()) {
        object->SetActive(active);
    }
}

void CameraHelp::SetShadowColor(Orrin::Color c) {
    if (ProjectorShadow* shadow = projectorShadow.TryGet()) {
        shadow->SetShadowColor(c);
    }
}

void CameraHelp::SetCasterShadowLayer(int layer) {
    if (ProjectorShadow* shadow = projectorShadow.TryGet()) {
        shadow->SetCasterShadowLayer(layer);
    }
}

void CameraHelp::SetIgnoreShadowLayer(int layer) {
    if (ProjectorShadow* shadow = projectorShadow.TryGet()) {
        shadow->SetIgnoreShadowLayer(layer);
    }
}

void CameraHelp::SetLightObj(Orrin::SceneObject* obj) {
    ProjectorShadow* shadow = projectorShadow.TryGet();
    if (obj == nullptr || shadow == nullptr) {
        return;
    }
    if (auto* light = obj->GetComponent<Orrin::Light>()) {
        shadow->SetLight(light, true);
    }
}

// The light globals may sit on a child, while the bloom is looked for on the camera's own object.
// A part that is not found leaves its stored values as they were.
void CameraHelp::SaveLightParam() {
    if (auto* light = static_cast<GetCamToWorldMatrix*>(
            sceneObject().GetComponentInChildren(GetCamToWorldMatrix::StaticType()))) {
        LightDirection = light->LightDirection;
        RimDirection = light->RimDirection;
        RimColor = light->RimColor;
    }
    if (BloomOptimized* pass = sceneObject().GetComponent<BloomOptimized>()) {
        threshold = pass->threshold;
        intensity = pass->intensity;
        blurSize = pass->blurSize;
        blurIterations = pass->blurIterations;
        moreBloom = pass->moreBloom;
    }
}

void CameraHelp::SetLightParam(Vector3 lightDirection, Vector3 rimDirection, Orrin::Color rimColor,
                               float threshold_, float intensity_, float blurSize_,
                               int blurIterations_, float moreBloom_) {
    // Brings the channels to the 0 to 1 that `ApplyLight` expects: 255 becomes 1 and 51 becomes
    // 0.2. The stored look is not touched, so `ResetLightParam` can still return to it.
    Orrin::Color unit(rimColor.r / 255, rimColor.g / 255, rimColor.b / 255, rimColor.a / 255);
    ApplyLight(lightDirection, rimDirection, unit, threshold_, intensity_, blurSize_,
               blurIterations_, moreBloom_);
}

// Before any `SaveLightParam` this applies the members' initial values.
void CameraHelp::ResetLightParam() {
    ApplyLight(LightDirection, RimDirection, RimColor, threshold, intensity, blurSize,
               blurIterations, moreBloom);
}

void CameraHelp::ApplyLight(Vector3 lightDirection, Vector3 rimDirection, Orrin::Color rimColor,
                            float threshold_, float intensity_, float blurSize_,
                            int blurIterations_, float moreBloom_) {
    if (auto* light = static_cast<GetCamToWorldMatrix*>(
            sceneObject().GetComponentInChildren(GetCamToWorldMatrix::StaticType()))) {
        light->LightDirection = lightDirection;
        light->RimDirection = rimDirection;
        light->RimColor = rimColor;
        // Called after the three fields are set, so that it works with the new rim colour.
        light->UpdateRimColorToShader();
    }
    if (BloomOptimized* pass = sceneObject().GetComponent<BloomOptimized>()) {
        pass->threshold = threshold_;
        pass->intensity = intensity_;
        pass->blurSize = blurSize_;
        pass->blurIterations = blurIterations_;
        pass->moreBloom = moreBloom_;
    }
}

void CameraHelp::OnDestroy() {
    if (Orrin::SceneObject* follow = shadowFollowObj.TryGet()) {
        Orrin::Object::Destroy(follow);
    }
}

}  // namespace Dorva
