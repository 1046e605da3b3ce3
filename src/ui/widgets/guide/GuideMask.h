#pragma once
// One step of the tutorial: a full-screen image whose material darkens all but a round hole over
// the step's target control. `SetTarget` points the hole at a control and keeps a click area
// (a graphic with an `EventRelay`) over it, following it when it moves. A tap elsewhere lands on
// the mask: the darkness closes in on the target as a hint, and after `maxClickCount` such taps
// the script guide manager ("AllMgr.GuideMgr") is asked to offer skipping; one more reports the
// step as failed.
//
// The step's callback is called at most once, with true for a tap through the hole (or
// `TargetClicked(true)`), false otherwise. It is cleared before it runs, so a callback may start
// the next step with a callback of its own.
//
// The hole's material takes its centre as the vector "_Center" and its radius as the float
// "_Silder", both in the canvas's units. The mask needs an image on its object and a canvas on
// the scene object named "Canvas"; without them pointing it at a target throws.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "host/object/ScriptComponent.h"

#include <array>

namespace Orrin {
template <class T>
class Fields;
class Canvas;
class Graphic;
class Material;
class RectTransform;
class Selectable;
}  // namespace Orrin

class GuideMask : public Orrin::ScriptComponent {
    ORRIN_OBJECT(GuideMask, Orrin::ScriptComponent)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void(bool isOk)> {
        using Callback::Callback;
    };
    static void Describe(Orrin::Fields<GuideMask>& fields);
    GuideMask();
    ~GuideMask() override;

    Orrin::Ref<Orrin::RectTransform> target;
    Orrin::Ref<Orrin::Graphic> targetArea;
    Orrin::Event<VoidDelegate> OnTargetClick;
    Orrin::Vector4 targetCenter{0, 0, 0, 0};
    Orrin::Shared<Orrin::Material> material;
    float radius = 0;
    float currentRadius = 0;
    Orrin::Ref<Orrin::Canvas> canvas;
    bool checkRadius = false;
    float maxRadius = 100000;
    float minValidDis = 1;
    Orrin::Ref<Orrin::Selectable> but;
    std::array<Orrin::Vector3, 4> corners{};
    int clickCount = 0;
    int maxClickCount = 5;
    float yVelocity = 0;

    /// Starts a step on `targetGraphic`: the stray-tap count restarts, the hole opens fully over
    /// it and the click area moves onto it. Without a target only the count restarts and the
    /// earlier callback stays.
    void SetTarget(Orrin::RectTransform* targetGraphic, VoidDelegate callback);
    /// Ends the step with `isOk`: the callback, if any, is taken and called.
    void TargetClicked(bool isOk);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StrayClick();
    void CenterHole();
    void PlaceTargetArea();
    void SetRadius(float value);
    Orrin::Canvas& RequireCanvas();
    Orrin::Vector2 ToCanvas(Orrin::Vector3 world);
    void OfferSkipping();
};
