#pragma once
// The on-screen movement joystick. A drag on its area becomes a direction that scripts get every
// frame: the ring (a `ScrollCircle`) jumps to where the finger lands, follows a finger that runs
// past its rim, and returns to its resting place on release. It also watches the whole screen
// for taps that did not land on UI (on phones, short unmoved touches; on desktop hosts, left
// button releases), casts a ray from the main camera through the tap and reports the player,
// NPC or decoration objects hit. And it hands every physics step to scripts.
//
// The joystick's area receives the press, release and drag events; it passes the drags on to
// the ring, whose knob they move.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/math/Vector3.h"
#include "core/framework/IControl.h"
#include "host/object/Component.h"
#include "host/platform/DeviceDescription.h"
#include "host/ui/EventHandlers.h"

#include <vector>

namespace Orrin {
class Camera;
class SceneObject;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class ScrollCircle;

class PlayerJoystick : public Orrin::Behaviour,
                       public Orrin::IPointerDownHandler,
                       public Orrin::IPointerUpHandler,
                       public Orrin::IBeginDragHandler,
                       public Orrin::IDragHandler,
                       public Orrin::IEndDragHandler,
                       public IControl {
    ORRIN_OBJECT(PlayerJoystick, Orrin::Behaviour)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void()> {
        using Callback::Callback;
    };
    struct VoidDragDelegate : Orrin::Callback<VoidDragDelegate, void(Orrin::Vector3 normalized)> {
        using Callback::Callback;
    };
    struct TouchDelegate : Orrin::Callback<TouchDelegate, void(Orrin::SceneObject* go)> {
        using Callback::Callback;
    };
    struct MultiTouchDelegate
        : Orrin::Callback<MultiTouchDelegate, void(const std::vector<Orrin::SceneObject*>& go)> {
        using Callback::Callback;
    };
    struct PointDownDelegate : Orrin::Callback<PointDownDelegate, void(Orrin::SceneObject* go)> {
        using Callback::Callback;
    };

    PlayerJoystick() = default;
    static void Describe(Orrin::Fields<PlayerJoystick>& fields);

    static constexpr float CLICK_TIME = 0.3f;

    Orrin::Event<VoidDelegate> OnJoystickBeginDrag;
    Orrin::Event<VoidDelegate> OnJoystickEndDrag;
    Orrin::Event<VoidDragDelegate> OnJoystickDrag;
    Orrin::Event<VoidDelegate> OnJoystickFixedUpdate;
    Orrin::Event<TouchDelegate> OnTouch;
    Orrin::Event<MultiTouchDelegate> OnMultiTouch;
    Orrin::Event<PointDownDelegate> OnPointDown;

    ScrollCircle* content() const;
    void setContent(ScrollCircle* ring);
    bool isDraging = false;
    /// Kept for scripts; the joystick does not read it.
    bool enableKeyBoard = true;
    /// The ring never moves: no jump on press, no follow, no return.
    bool isFixedMode = false;
    bool isFollowContent = true;
    bool isPressed = false;
    bool isValid = true;
    /// Kept for scripts; the joystick does not read it.
    int showLayer = 5;
    /// Length of the pick ray in world units.
    float rayCastDistance = 100;

    /// Ends any drag, clears the press and returns the ring.
    void Reset();
    void SetValid(bool valid);
    void SetScreenOffset(float offset, bool isUpdateContent);
    void SetScreenScale(float scale) { m_ScreenScale = scale; }
    /// Puts the ring at local zero under its parent and takes that as its resting place.
    void UpdateContentOrigPos();
    void SetFollowMaxOffset(float offsetX, float offsetY);
    void SetMinPos(float minPos) { m_minPos = minPos; }

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    /// Picks at the event's screen position; the event system never calls it, scripts may.
    void OnPointerClick(Orrin::PointerEventData& eventData);

    /// Casts the pick ray through a screen point and reports what it hit.
    void Pick(Orrin::Vector2 screenPoint);
    Orrin::Platform platform() const { return m_platform; }
    Orrin::Vector3 restingPosition() const { return m_contentOrigPos; }
    int maskLayer() const { return m_maskLayer; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static int PickMask();
    void ReturnContent();
    void WatchTaps();
    void WatchTouches();
    /// Whether the mouse is over a UI object, asked of every raycaster now.
    static bool MouseOverUI();

    Orrin::Ref<ScrollCircle> m_content;
    Orrin::Vector3 m_contentOrigPos;
    float m_minPos = 106;
    float m_screenOffset = 0;
    float m_ScreenScale = 1;
    float m_followMaxOffsetX = 500;
    float m_followMaxOffsetY = 500;
    int m_maskLayer = 0;
    int m_lastTouchId = -1;
    float m_presstime = 0;
    bool m_isWaitClickState = false;
    bool m_isPressUIState = false;
    Orrin::Ref<Orrin::Camera> m_uiCamera;
    Orrin::Platform m_platform = Orrin::Platform::WindowsEditor;
    std::vector<Orrin::SceneObject*> m_picked;
};

}  // namespace Dorva
