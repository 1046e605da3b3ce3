#pragma once
// The main game camera's controller. It binds the camera to a free-look rig that orbits the
// local player, turns script input into orbit heading, radius, height, lens and priority, eases
// the heading towards the player's facing when asked, hides characters between the camera and
// the player and the player's own model when the camera comes too close, keeps UI markers over
// world objects, and points the sound listener at the player.
//
// The camera's object is expected to carry the camera, the brain and the sound listener, the
// render screen with its copy pass, the edge detection, anti-aliasing, depth-of-field and bloom
// passes (in that order), a direct child "cmPlayer" (the point the rig follows and looks at)
// and, below it, one free-look rig. Parts that are missing are skipped.
#include "base/Handle.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "base/math/Ray.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "world/camera/UIfollowCameraData.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orrin {
class Camera;
class CameraBrain;
class BlendSettings;
class FreeLook;
class OrbitalTransposer;
class Renderer;
class RectTransform;
class SceneObject;
class Transform;
class VirtualCamera;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class BloomOptimized;
class CopyFromRenderScreen;
class EdgeDetection;
class MP_DOF;
class ProjectorShadow;
class VQFXAA;

class CameraHelp : public Orrin::Behaviour, public RenderScreenUser {
    ORRIN_OBJECT(CameraHelp, Orrin::Behaviour)
public:
    CameraHelp() = default;
    static void Describe(Orrin::Fields<CameraHelp>& fields);

    // Player and orbit.
    /// Attaches the follow point and the sound listener to the player, and snaps the camera
    /// onto the orbit. Without a player only the listener is re-targeted (to nothing).
    void SetCmPlayerParant(Orrin::Transform* parant);
    /// Sets the orbit heading; `curAngle` keeps it in [0, 360), the rig takes it as given.
    /// Throws `ArgumentRange` for an angle that is not finite.
    void InputAxisValue(float angle);
    void InputZoomValue(float radius, float height);
    void SetCmPlayerHeight(float y);
    void SetFieldOfView(float fov);
    void SetPriority(int priority);
    void SetBlend(bool active);
    void UseVirtualCamera(bool use);
    void SetFollowFlag(bool follow) { followFlag = follow; }
    float GetCurAngle() const { return curAngle; }
    /// The heading of a direction: degrees clockwise from world +Z seen from above.
    static float GetVirtualCameraAngle(Orrin::Vector3 dir);
    /// The heading from the player to the target on the ground plane; 0 when either is missing.
    float GetAngle(Orrin::Transform* playerTran, Orrin::Transform* targetTran);
    /// The smaller difference of two headings.
    static float GetDiff(float curAngle, float targetAngle);
    float GetDistanceByAngle(float angle) const;
    float GetAngleByDistance(float distance) const;
    float GetFovByAngle(float angle) const;
    void SetPlayerAndTarget(Orrin::Transform* playerTran, Orrin::Transform* targetTran);

    // Scene and markers.
    /// One occluder test, then the player's self-hide test.
    void CheckCameraBlock();
    void ShowLayer(int layer);
    void HideLayer(int layer);
    /// True when the camera moved since the last call.
    bool IsChange();
    void SetUICamera(Orrin::Camera* uiCamera);
    void AddFollowUI(Orrin::RectTransform* ui, Orrin::Transform* follow, float height, int guid);
    void RemoveFollowUI(int guid) { m_uiDatas.erase(guid); }
    void ClearFollowUI() { m_uiDatas.clear(); }
    /// Refreshes the marker this frame even if the camera does not move.
    void ProFollowUI(int guid);
    void ModifyFollowHeight(int guid, float height);

    // The image-effect chain. While the camera draws into the render screen, the first enabled
    // pass reads the render screen's colour texture and the others the image the host hands
    // on; with no pass enabled the copy pass shows the texture.
    void SetShow(bool showEdge, bool showVignette, bool showBloom, bool depth, bool showAnti);
    /// The chain again with the passes' current states, after the render screen rebuilt.
    void ReserEffect() override;
    /// Lets go of the render screen's texture, before the render screen rebuilds it.
    void clearRenderTexture() override;
    /// The copy pass's texture, or null.
    Orrin::RenderTexture* GetCopyRenderTexture() const;
    void SetEdgeThreshold(float val);
    void SetAntiLowQuality(bool lowQuality);
    /// Kept for scripts; there is nothing to clear.
    void ClearEffectTexture() {}

    // The projector shadow that follows the camera's view; every operation but the first does
    // nothing before `InitProjectorShadow` succeeded.
    /// Makes the shadow from the template "Prefab/Camera/Projector": it draws only the layer
    /// "MajorPlayer" and falls only on the layer "Shadow". It follows an object that the camera
    /// carries twenty units ahead of it. Each call makes another.
    void InitProjectorShadow();
    ProjectorShadow* GetProjectorShadow() const;
    void SetProjectorShadow(bool active);
    void SetShadowColor(Orrin::Color c);
    /// `layer` is the mask itself (a set of bits), not a layer number; so is the next one's.
    void SetCasterShadowLayer(int layer);
    void SetIgnoreShadowLayer(int layer);
    /// Lights the shadow by `obj`'s light; objects without one are ignored.
    void SetLightObj(Orrin::SceneObject* obj);

    // The scene's light look: the light-globals component's light and rim, and the bloom's
    // parameters. Either part is skipped when the camera's object lacks it.
    /// Stores the current look.
    void SaveLightParam();
    /// Applies a look; the rim colour comes in 0 to 255 a channel, alpha included.
    void SetLightParam(Orrin::Vector3 lightDirection, Orrin::Vector3 rimDirection,
                       Orrin::Color rimColor, float threshold, float intensity, float blurSize,
                       int blurIterations, float moreBloom);
    /// Applies the stored look (its rim colour is already 0 to 1).
    void ResetLightParam();

    // The host's hooks, also reachable from scripts.
    void Awake() override;
    /// Heading easing, then the occluder test.
    void Update() override;
    /// The marker refresh, after every update and the brain's placement.
    void LateUpdate() override;
    void OnDestroy() override;

    // Script-visible settings.
    std::shared_ptr<Orrin::AnimationCurve> angleCurve;
    std::shared_ptr<Orrin::AnimationCurve> distanceCurve;
    std::shared_ptr<Orrin::AnimationCurve> fovCurve;
    float checkDistance = 12;
    float backDistance = 10;
    bool checkCameraBlockFlag = true;
    float selfHideSqrDistance = 5.76f;
    float curAngle = 0;
    float followSpeed = 15;
    static bool OpenBlurWater;

    // Found at wake.
    Orrin::Ref<Orrin::Camera> mCamera;
    Orrin::Ref<RenderScreen> renderScreen;
    Orrin::Ref<CopyFromRenderScreen> copyRenderScreen;
    Orrin::Ref<EdgeDetection> edge;
    Orrin::Ref<MP_DOF> vignett;
    Orrin::Ref<BloomOptimized> bloom;
    Orrin::Ref<VQFXAA> fxaa;
    Orrin::Ref<Orrin::Transform> cmPlayer;
    Orrin::Ref<Orrin::FreeLook> freeLock;
    std::array<Orrin::Ref<Orrin::VirtualCamera>, 3> rig;
    std::array<Orrin::Ref<Orrin::OrbitalTransposer>, 3> cot;
    Orrin::Ref<Orrin::CameraBrain> cameraBrain;
    std::shared_ptr<Orrin::BlendSettings> cbs;
    /// Layers the occluder ray hits; "Enemy", "Player" and "NPC" are added at wake.
    int layerMask = 0;
    Orrin::Ref<Orrin::Transform> thisTransform;

    // State.
    Orrin::Ref<Orrin::Transform> playerSelfTran;
    Orrin::Ref<Orrin::SceneObject> projectorObj;
    Orrin::Ref<ProjectorShadow> projectorShadow;
    Orrin::Ref<Orrin::SceneObject> shadowFollowObj;
    Orrin::Ref<Orrin::Transform> shadowFollowTran;
    /// Whether the camera draws into the render screen.
    bool depthOpen = false;
    bool followFlag = false;
    bool playerselfShow = true;
    Orrin::Vector3 distanceForPlayerSelf;
    Orrin::Ref<Orrin::Transform> playerTran;
    Orrin::Ref<Orrin::Transform> targetTran;
    Orrin::Vector3 p1, p2, pDir;
    Orrin::Ray ray;
    /// Renderers hidden by this and the previous occluder test, and this test's set.
    std::vector<Orrin::Ref<Orrin::Renderer>> hitList;
    std::vector<Orrin::Ref<Orrin::Renderer>> preHitList;
    std::unordered_map<const Orrin::Renderer*, int> dic;

    // The stored light look.
    Orrin::Vector3 LightDirection{0, 0, 1};
    Orrin::Vector3 RimDirection{0, 0, 1};
    Orrin::Color RimColor{0, 0, 0, 1};
    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1;
    int blurIterations = 1;
    float moreBloom = 1;

    std::size_t markerCount() const { return m_uiDatas.size(); }

private:
    void SelfHide();
    void ApplyLight(Orrin::Vector3 lightDirection, Orrin::Vector3 rimDirection,
                    Orrin::Color rimColor, float threshold, float intensity, float blurSize,
                    int blurIterations, float moreBloom);
    /// The renderers on the first animator's object at or below `root`, and below; false when
    /// there is no animator.
    static bool AnimatedRenderers(Orrin::SceneObject& root, std::vector<Orrin::Renderer*>& out);
    Orrin::Transform& self() const;

    std::vector<Orrin::Renderer*> m_scratch;
    Orrin::Vector3 m_lastPosition;
    std::map<int, UIfollowCameraData> m_uiDatas;
    std::vector<int> m_curFramsProUi;
    Orrin::Ref<Orrin::Camera> m_uiCamera;
};

}  // namespace Dorva
