#pragma once
// The main game camera's controller. It binds the camera to a free-look rig that orbits the
// local player, turns script input into orbit heading, radius, height, lens and priority, eases
// the heading towards the player's facing when asked, hides characters between the camera and
// the player and the player's own model when the camera comes too close, keeps UI markers over
// world objects, and points the sound listener at the player.
//
// The camera's object is expected to carry the camera, the brain and the sound listener, a
// direct child "cmPlayer" (the point the rig follows and looks at) and, below it, one free-look
// rig. Parts that are missing are skipped.
#include "base/Handle.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Ray.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"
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

class CameraHelp : public Orrin::Behaviour {
    ORRIN_OBJECT(CameraHelp, Orrin::Behaviour)
public:
    CameraHelp() = default;
    static void Describe(Orrin::Fields<CameraHelp>& fields);

    // Player and orbit.
    /// Attaches the follow point and the sound listener to the player, and snaps the camera
    /// onto the orbit. Throws `ArgumentNull` without a player while the follow point exists.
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
    Orrin::Ref<Orrin::SceneObject> shadowFollowObj;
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

    std::size_t markerCount() const { return m_uiDatas.size(); }

private:
    void SelfHide();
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
