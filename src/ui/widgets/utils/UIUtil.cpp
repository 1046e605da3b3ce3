/*
 * Collects small helpers for UI code: toggle and slider listeners, bulk lookup of children, images
 * of a running banner, conversion of pointer and world positions, and drag gestures. The helpers
 * keep no state between calls; what lasts is written to the objects passed in. Most treat a null
 * object as nothing to do and give back an empty or zero result, while GetRunningTipsImg and
 * GetScreenRadians throw when an argument they need is null.
 */
#include "ui/widgets/utils/UIUtil.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "base/text/NumberText.h"
#include "core/framework/Util.h"
#include "host/object/LayerMask.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/TypeInfo.h"
#include "host/physics/Physics.h"
#include "host/platform/Input.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "ui/widgets/text/UIImage.h"

#include <charconv>
#include <cmath>

namespace {

Orrin::Vector2 PointerPosition() {
    Orrin::Vector3 mouse = Orrin::Input::mousePosition();
    return {mouse.x, mouse.y};
}

// Null comes back for a value that is no object, a reference that yields nothing and an object of
// another type, so callers need one check to skip all three.
template <class T>
T* ObjectOf(const Orrin::Value& value) {
    if (value.kind() != Orrin::ValueKind::Object) {
        return nullptr;
    }
    return dynamic_cast<T*>(value.AsObject().TryGet());
}

/// Places the banner and returns the colour its parts take.
Orrin::Color PlaceBanner(Orrin::Transform& t, const Orrin::Image& source, float initX,
                         float initY) {
    // The offsets are added to the source's local position and z is set to 0 whatever the source
    // has. A source at (100, 20, 5) with offsets 10 and -4 puts the banner at (110, 16, 0).
    Orrin::Vector3 at = source.transform().localPosition();
    t.setLocalPosition({at.x + initX, at.y + initY, 0});
    t.setLocalScale(source.transform().localScale());
    // White with the source's alpha, so the parts take on its transparency but not its tint.
    return {1, 1, 1, source.color().a};
}

// A string must be a number from its first character to its last: "12.5" gives 12.5, while "12px",
// " 12" and an empty string fail. Use out only when the result is true, since it may have been
// written before a failure.
bool NumberOf(const Orrin::Value& value, float& out) {
    if (value.kind() == Orrin::ValueKind::String) {
        const std::string& text = value.AsString();
        auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    }
    if (value.isNumber()) {
        out = static_cast<float>(value.AsNumber());
        return std::isfinite(out);
    }
    return false;
}

}  // namespace

// Adds to the listeners already there, so calling this twice makes both callbacks run on each
// change. Call ClearToggleListeners first to replace one.
void UIUtil::SetToggle(Orrin::Toggle* toggle, ToggleCallback callback) {
    if (toggle == nullptr) {
        return;
    }
    toggle->onValueChanged().AddListener(
        Orrin::EventListener<bool>([callback](bool on) { callback(on); }));
}

// Clears the whole event, not just what SetToggle added.
void UIUtil::ClearToggleListeners(Orrin::Toggle* toggle) {
    if (toggle != nullptr) {
        toggle->onValueChanged().RemoveAllListeners();
    }
}

// Listeners add up here as they do in SetToggle, so clear them before binding a reused slider
// again.
void UIUtil::SetSlider(Orrin::Slider* slider, SliderCallback callback) {
    if (slider == nullptr) {
        return;
    }
    slider->onValueChanged().AddListener(
        Orrin::EventListener<float>([callback](float value) { callback(value); }));
}

void UIUtil::ClearSliderListeners(Orrin::Slider* slider) {
    if (slider != nullptr) {
        slider->onValueChanged().RemoveAllListeners();
    }
}

// Reads the table as pairs of child path and component type name. Each full pair gives exactly one
// entry, null when the lookup fails, so the results line up with the pairs by index.
std::vector<Orrin::Component*> UIUtil::FindObjectsInTable(Orrin::Transform* root,
                                                          const std::vector<Orrin::Value>& table) {
    std::vector<Orrin::Component*> found;
    if (root == nullptr) {
        return found;
    }
    // An odd last value is ignored: five values give two pairs, at i = 0 and i = 2. Adding 1 to i,
    // where subtracting 1 from the size would wrap around, keeps an empty table from entering the
    // loop.
    for (std::size_t i = 0; i + 1 < table.size(); i += 2) {
        Orrin::Transform* child = nullptr;
        if (table[i].kind() == Orrin::ValueKind::String) {
            child = root->Find(table[i].AsString());
        }
        const Orrin::Value& typeName = table[i + 1];
        // Without a type name the child's transform itself is the result; the same push stores
        // null when the child was not found.
        if (child == nullptr || typeName.kind() != Orrin::ValueKind::String ||
            typeName.AsString().empty()) {
            found.push_back(child);
            continue;
        }
        const Orrin::TypeInfo* type = Orrin::Types::Find(typeName.AsString());
        found.push_back(type != nullptr ? child->sceneObject().GetComponent(*type) : nullptr);
    }
    return found;
}

// Converts the current pointer position to the local space of the canvas rectangle. A null canvas
// and a failed conversion both give (0, 0), which is also a valid point.
Orrin::Vector2 UIUtil::ScreenPointToLocalPointInRect(Orrin::Canvas* canvas) {
    Orrin::Vector2 local{0, 0};
    if (canvas == nullptr) {
        return local;
    }
    auto& rect = static_cast<const Orrin::RectTransform&>(canvas->transform());
    if (!Orrin::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rect, PointerPosition(), canvas->worldCamera(), local)) {
        // Returns a fresh zero, so the result does not depend on what the failed call left in
        // local.
        return {0, 0};
    }
    return local;
}

// Takes the same steps as the local version, but the point is in world space and lies on the plane
// of the canvas.
Orrin::Vector3 UIUtil::ScreenPointToWorldPointInRect(Orrin::Canvas* canvas) {
    Orrin::Vector3 world{0, 0, 0};
    if (canvas == nullptr) {
        return world;
    }
    auto& rect = static_cast<const Orrin::RectTransform&>(canvas->transform());
    if (!Orrin::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            rect, PointerPosition(), canvas->worldCamera(), world)) {
        return {0, 0, 0};
    }
    return world;
}

// The banner is placed even when the list is empty. The images take only the colour here;
// UpdateRunningTipsPos sets where they stand.
void UIUtil::UpdateRunningTips(Orrin::Transform* t, const std::vector<Orrin::Value>& images,
                               Orrin::Image* source, float initX, float initY) {
    if (t == nullptr || source == nullptr) {
        return;
    }
    Orrin::Color colour = PlaceBanner(*t, *source, initX, initY);
    for (const Orrin::Value& value : images) {
        if (auto* image = ObjectOf<Orrin::Image>(value)) {
            image->setColor(colour);
        }
    }
}

void UIUtil::UpdateWithTextRunningTips(Orrin::Transform* t, Orrin::Text* text, Orrin::Image* source,
                                       float initX, float initY) {
    if (t == nullptr || text == nullptr || source == nullptr) {
        return;
    }
    text->setColor(PlaceBanner(*t, *source, initX, initY));
}

// Pairs images with positions by index and stops at the shorter list: three images and two
// positions move at most two. A pair with no usable image or number is skipped without shifting
// the others.
void UIUtil::UpdateRunningTipsPos(const std::vector<Orrin::Value>& images,
                                  const std::vector<Orrin::Value>& xs) {
    for (std::size_t i = 0; i < images.size() && i < xs.size(); ++i) {
        auto* image = ObjectOf<Orrin::Image>(images[i]);
        float x = 0;
        if (image == nullptr || !NumberOf(xs[i], x)) {
            continue;
        }
        Orrin::Vector3 at = image->transform().localPosition();
        // Writes only when x or y differs, which spares the transform a needless change on
        // repeated calls. The image's y goes to 0 and its z is kept.
        if (at.x != x || at.y != 0) {
            image->transform().setLocalPosition({x, 0, at.z});
        }
    }
}

// Makes a new image under parent, or renames and enables the old one; both ways end in the same
// layout settings. Creating ignores old, and reusing ignores parent, so a reused image stays where
// it is in the hierarchy.
Dorva::UIImage* UIUtil::GetRunningTipsImg(bool isCreate, const std::string& name,
                                          Dorva::UIImage* old, Orrin::Transform* parent,
                                          float posX) {
    Dorva::UIImage* image = old;
    if (isCreate) {
        auto* object = new Orrin::SceneObject(name);
        // The cast to RectTransform further down is unchecked and relies on this replacement; a
        // reused image must have a RectTransform too.
        object->ReplaceTransform(Orrin::RectTransform::StaticType());
        image = &object->AddComponent<Dorva::UIImage>();
        Dorva::Util::SetParent(&object->transform(), parent, true);
    } else {
        if (image == nullptr) {
            Orrin::ThrowArgumentNull("old");
        }
        image->sceneObject().setName(name);
        image->setEnabled(true);
    }
    auto& rect = static_cast<Orrin::RectTransform&>(image->transform());
    // The pivot is the middle of the left edge, so posX says where the image begins, whatever its
    // width.
    rect.setPivot({0, 0.5f});
    rect.setLocalPosition({posX, 0, 0});
    // Keeps the moving image from catching pointer input.
    image->setRaycastTarget(false);
    return image;
}

bool UIUtil::IsBlockedFromCam(Orrin::Transform* t, Orrin::Transform* player) {
    if (t == nullptr || player == nullptr) {
        return false;
    }
    Orrin::Vector3 d = player->position() - t->position();
    float length = d.magnitude();
    // Nearer than 20 units counts as not blocked and no ray is cast; at exactly 20 the ray is
    // cast.
    if (length < 20) {
        return false;
    }
    int mask = Orrin::LayerMask::GetMask({"Game", "Scene"});
    // The ray ends at the player's position, so what stands beyond the player does not count. One
    // hit on either layer is enough.
    return !Orrin::Physics::RaycastAll(t->position(), d, length, mask).empty();
}

// Gives the offset of a world point from the middle of the camera's picture, as x and y joined by
// a semicolon. The values are pixels, not angles: with a picture of 1920 by 1080, a point in front
// of the camera that projects to (1000, 500) gives 40 and -40.
std::string UIUtil::GetScreenRadians(Orrin::Camera* camera, float x, float y, float z) {
    if (camera == nullptr) {
        Orrin::ThrowArgumentNull("camera");
    }
    Orrin::Vector3 p = camera->WorldToScreenPoint({x, y, z});
    if (p.z < 0) {
        p.x = -p.x;
        p.y = -p.y;
    }
    float sx = p.x - static_cast<float>(camera->pixelWidth() / 2);
    float sy = p.y - static_cast<float>(camera->pixelHeight() / 2);
    return Orrin::NumberText::ToString(sx) + ";" + Orrin::NumberText::ToString(sy);
}

// Turns the target by the angle the pointer swept around its screen position in this drag step.
// Both vectors start at that centre, the earlier one found by taking the delta back: cur (0, 10)
// with delta (-10, 10) gives prev (10, 0), a quarter turn about z.
void UIUtil::RotateByDrag(Orrin::PointerEventData* eventData, Orrin::Transform* target) {
    if (eventData == nullptr || target == nullptr) {
        return;
    }
    Orrin::Vector2 c = Orrin::RectTransformUtility::WorldToScreenPoint(
        eventData->pressEventCamera(), target->position());
    Orrin::Vector2 cur = eventData->position - c;
    Orrin::Vector2 prev = cur - eventData->delta;
    Orrin::Quaternion turn =
        Orrin::Quaternion::FromToRotation({prev.x, prev.y, 0}, {cur.x, cur.y, 0});
    target->setRotation(target->rotation() * turn);
}

// Divides the pointer's screen distance from the centre by the given distance, which must not be
// 0: 150 pixels against 100 give 1.5. A null argument gives 0, so check for it before using the
// result as a scale.
float UIUtil::GetScaleByDrag(Orrin::PointerEventData* eventData, Orrin::Transform* center,
                             float distance) {
    if (eventData == nullptr || center == nullptr) {
        return 0;
    }
    Orrin::Vector2 c = Orrin::RectTransformUtility::WorldToScreenPoint(
        eventData->pressEventCamera(), center->position());
    return (eventData->position - c).magnitude() / distance;
}

// Gives width, then height. A null image gives an empty vector and not two zeros, so check the
// size before indexing.
std::vector<float> UIUtil::GetRectByImage(Orrin::Image* image) {
    if (image == nullptr) {
        return {};
    }
    auto& rect = static_cast<const Orrin::RectTransform&>(image->transform());
    Orrin::Rect r = rect.rect();
    return {r.width, r.height};
}

// Tests the first touch alone. Without a touch the answer is false, even if a mouse is over an
// element, and the count is checked first because GetTouch(0) needs a touch to read.
bool UIUtil::IsPointerOverGameObject() {
    Orrin::EventSystem* events = Orrin::EventSystem::current();
    if (events == nullptr || Orrin::Input::touchCount() == 0) {
        return false;
    }
    return events->IsPointerOverGameObject(Orrin::Input::GetTouch(0).fingerId);
}

void UIUtil::ResetRectTransform(Orrin::RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    // Zero offsets make the rectangle as large as the area its anchors span. The local position is
    // written after them and so decides where the rectangle finally stands.
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    rect->setLocalPosition({0, 0, 0});
    rect->setLocalEulerAngles({0, 0, 0});
    rect->setLocalScale({1, 1, 1});
}
