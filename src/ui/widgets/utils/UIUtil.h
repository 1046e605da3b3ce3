#pragma once
// Small interface helpers that the scripts call. None keeps state; a missing object makes each
// one do nothing and return its empty result.
#include "base/Callback.h"
#include "base/Value.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"

#include <string>
#include <vector>

namespace Orrin {
class Camera;
class Canvas;
class Component;
class Image;
class PointerEventData;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace Orrin

namespace Dorva {
class UIImage;
}

class UIUtil {
public:
    struct ToggleCallback : Orrin::Callback<ToggleCallback, void(bool on)> {
        using Callback::Callback;
    };
    struct SliderCallback : Orrin::Callback<SliderCallback, void(float value)> {
        using Callback::Callback;
    };

    /// Listeners accumulate; `Clear…Listeners` removes every one added at run time.
    static void SetToggle(Orrin::Toggle* toggle, ToggleCallback callback);
    static void ClearToggleListeners(Orrin::Toggle* toggle);
    static void SetSlider(Orrin::Slider* slider, SliderCallback callback);
    static void ClearSliderListeners(Orrin::Slider* slider);

    /// The values taken in pairs (child path, component type name): per pair the component on
    /// the child, or the child's transform when the name is empty or not a text; none for a
    /// missing child or component. An odd last value is ignored; no root gives an empty list.
    static std::vector<Orrin::Component*> FindObjectsInTable(
        Orrin::Transform* root, const std::vector<Orrin::Value>& table);

    /// The pointer in the canvas rectangle's local coordinates, or on its plane in the world.
    static Orrin::Vector2 ScreenPointToLocalPointInRect(Orrin::Canvas* canvas);
    static Orrin::Vector3 ScreenPointToWorldPointInRect(Orrin::Canvas* canvas);

    /// Places the banner at the source's position plus (initX, initY) with the source's scale;
    /// the images (or label) take white with the source's alpha.
    static void UpdateRunningTips(Orrin::Transform* t, const std::vector<Orrin::Value>& images,
                                  Orrin::Image* source, float initX, float initY);
    static void UpdateWithTextRunningTips(Orrin::Transform* t, Orrin::Text* text,
                                          Orrin::Image* source, float initX, float initY);
    /// Image i goes to x position i; images past the positions, and positions that are not
    /// numbers, are left alone.
    static void UpdateRunningTipsPos(const std::vector<Orrin::Value>& images,
                                     const std::vector<Orrin::Value>& xs);
    /// A new banner image under `parent`, or the old one renamed and enabled; pivot (0, 0.5), at
    /// x `posX`, taking no pointer hits. Throws `ArgumentNull` when reusing without an image.
    static Dorva::UIImage* GetRunningTipsImg(bool isCreate, const std::string& name,
                                             Dorva::UIImage* old, Orrin::Transform* parent,
                                             float posX);

    /// Whether something on the layers "Game" or "Scene" lies between t and a player at least
    /// 20 units away.
    static bool IsBlockedFromCam(Orrin::Transform* t, Orrin::Transform* player);
    /// "x;y": the screen offset of the world point from the screen centre.
    static std::string GetScreenRadians(Orrin::Camera* camera, float x, float y, float z);
    static void RotateByDrag(Orrin::PointerEventData* eventData, Orrin::Transform* target);
    static float GetScaleByDrag(Orrin::PointerEventData* eventData, Orrin::Transform* center,
                                float distance);
    /// Width and height of the image's rectangle; empty without an image.
    static std::vector<float> GetRectByImage(Orrin::Image* image);
    /// False when no finger touches the screen.
    static bool IsPointerOverGameObject();
    static void ResetRectTransform(Orrin::RectTransform* rect);
};
