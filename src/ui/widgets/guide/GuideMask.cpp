#include "ui/widgets/guide/GuideMask.h"

#include "base/Error.h"
#include "base/Value.h"
#include "base/math/Mathf.h"
#include "core/framework/DorvaEventListener.h"
#include "core/framework/Util.h"
#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Selectable.h"
#include "lua/Runtime.h"
#include "lua/Stack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

ORRIN_DEFINE_TYPE(GuideMask, "GuideMask")

namespace {

constexpr float kSmoothSeconds = 0.3f;
constexpr std::string_view kGuideManager = "AllMgr.GuideMgr";

// The script table at a dotted path of globals, or nothing when a step is missing or is not a
// table.
Lua::Table FindTable(std::string_view path) {
    lua_State* L = Dorva::DorvaLua::G();
    if (L == nullptr) {
        return {};
    }
    int top = lua_gettop(L);
    lua_pushglobaltable(L);
    Lua::Table found;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        std::string_view part =
            path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        try {
            Lua::GetField(L, -1, part);
        } catch (const Orrin::Error&) {
            lua_settop(L, top);
            throw;
        }
        if (!lua_istable(L, -1)) {
            break;
        }
        if (dot == std::string_view::npos) {
            found = Lua::Convert<Lua::Table>::Check(L, -1);
            break;
        }
        start = dot + 1;
    }
    lua_settop(L, top);
    return found;
}

}  // namespace

void GuideMask::Describe(Orrin::Fields<GuideMask>& fields) {
    fields.Add("target", &GuideMask::target)
        .Add("targetArea", &GuideMask::targetArea)
        .Add("maxRadius", &GuideMask::maxRadius)
        .Add("minValidDis", &GuideMask::minValidDis)
        .Add("but", &GuideMask::but)
        .Add("maxClickCount", &GuideMask::maxClickCount);
}

GuideMask::GuideMask() = default;
GuideMask::~GuideMask() = default;

void GuideMask::Awake() {
    Orrin::Ref<GuideMask> self(this);
    Dorva::DorvaEventListener::Get(sceneObject()).onClick.Set([self](Orrin::SceneObject&) {
        if (GuideMask* live = self.TryGet()) {
            live->StrayClick();
        }
    });
    if (Orrin::SceneObject* holder = Orrin::SceneObject::Find("Canvas")) {
        canvas = Orrin::Ref<Orrin::Canvas>(holder->GetComponent<Orrin::Canvas>());
    }
}

Orrin::Canvas& GuideMask::RequireCanvas() {
    if (!canvas) {
        // The canvas may have been made after the mask woke.
        if (Orrin::SceneObject* holder = Orrin::SceneObject::Find("Canvas")) {
            canvas = Orrin::Ref<Orrin::Canvas>(holder->GetComponent<Orrin::Canvas>());
        }
    }
    Orrin::Canvas* found = canvas.TryGet();
    if (found == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     "GuideMask needs a canvas on the scene object named \"Canvas\"");
    }
    return *found;
}

Orrin::Vector2 GuideMask::ToCanvas(Orrin::Vector3 world) {
    // The world point's place on the canvas's plane, in the canvas's units: for an overlay
    // canvas, whose world space is the screen, the screen point's place in it.
    const auto& rect = static_cast<const Orrin::RectTransform&>(RequireCanvas().transform());
    return Orrin::RectTransformUtility::WorldToLocalInRectangle(rect, world);
}

void GuideMask::SetRadius(float value) {
    if (material) {
        material->SetFloat("_Silder", value);
    }
}

void GuideMask::SetTarget(Orrin::RectTransform* targetGraphic, VoidDelegate callback) {
    if (targetGraphic != nullptr) {
        // Checked first, so a mask that cannot show the step leaves the current one as it was.
        RequireCanvas();
        if (sceneObject().GetComponent<Orrin::Image>() == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                         "GuideMask needs an image on its own object");
        }
    }
    target = Orrin::Ref<Orrin::RectTransform>(targetGraphic);
    clickCount = 0;
    if (targetGraphic == nullptr) {
        return;
    }
    CenterHole();
    currentRadius = maxRadius;
    SetRadius(maxRadius);
    PlaceTargetArea();
    OnTargetClick.Set(callback);
}

void GuideMask::CenterHole() {
    Orrin::RectTransform* t = target.TryGet();
    auto* image = sceneObject().GetComponent<Orrin::Image>();
    if (t == nullptr || image == nullptr) {
        return;
    }
    corners = t->GetWorldCorners();
    Orrin::Vector2 bottomLeft = ToCanvas(corners[0]);
    Orrin::Vector2 topRight = ToCanvas(corners[2]);
    radius = (topRight - bottomLeft).magnitude() / 2;
    Orrin::Vector3 middle{corners[0].x + (corners[3].x - corners[0].x) / 2,
                          corners[0].y + (corners[1].y - corners[0].y) / 2, corners[0].z};
    Orrin::Vector2 local = ToCanvas(middle);
    targetCenter = {local.x, local.y, 0, 0};
    material = image->material();
    material->SetVector("_Center", {targetCenter.x, targetCenter.y, 0, 0});
    // While the hint closes in, a target that moves takes the closing hole along instead of
    // opening it for that frame.
    SetRadius(checkRadius ? currentRadius : maxRadius);
}

void GuideMask::PlaceTargetArea() {
    Orrin::Graphic* area = targetArea.TryGet();
    Orrin::RectTransform* t = target.TryGet();
    if (area == nullptr || t == nullptr) {
        return;
    }
    Orrin::Transform& placed = area->transform();
    Orrin::Transform* former = placed.parent();
    Dorva::Util::SetParent(&placed, t, true);
    Dorva::Util::SetParent(&placed, former, false);
    if (auto* rect = dynamic_cast<Orrin::RectTransform*>(&placed)) {
        rect->setSizeDelta(t->sizeDelta());
    }
}

void GuideMask::StrayClick() {
    clickCount += 1;
    if (clickCount > maxClickCount) {
        TargetClicked(false);
        return;
    }
    if (clickCount == maxClickCount) {
        OfferSkipping();
        return;
    }
    if (checkRadius || !target) {
        return;
    }
    const auto& rect = static_cast<const Orrin::RectTransform&>(RequireCanvas().transform());
    Orrin::Rect area = rect.rect();
    Orrin::Vector2 center{targetCenter.x, targetCenter.y};
    const Orrin::Vector2 canvasCorners[4] = {{area.xMin(), area.yMin()},
                                             {area.xMin(), area.yMax()},
                                             {area.xMax(), area.yMax()},
                                             {area.xMax(), area.yMin()}};
    float farthest = 0;
    for (Orrin::Vector2 corner : canvasCorners) {
        farthest = std::max(farthest, (corner - center).magnitude());
    }
    currentRadius = farthest;
    checkRadius = true;
}

void GuideMask::OfferSkipping() {
    Lua::Table manager = FindTable(kGuideManager);
    if (!manager) {
        return;
    }
    Dorva::DorvaLua::CallMethod(manager, "ShowSkipGuideMsg",
                                {Orrin::Value(std::shared_ptr<Orrin::ScriptHandle>(manager.ref))});
}

void GuideMask::TargetClicked(bool isOk) {
    if (OnTargetClick.empty()) {
        return;
    }
    // Taken before the call: the callback may start the next step with a callback of its own.
    Orrin::Event<VoidDelegate> step = OnTargetClick;
    OnTargetClick.Clear();
    step.Raise(isOk);
}

void GuideMask::Update() {
    Orrin::RectTransform* t = target.TryGet();
    if (t == nullptr) {
        return;
    }
    if (checkRadius) {
        float next = Orrin::Mathf::SmoothDamp(currentRadius, radius, yVelocity, kSmoothSeconds,
                                              std::numeric_limits<float>::infinity(),
                                              Orrin::Time::deltaTime());
        if (std::fabs(currentRadius - next) > minValidDis) {
            currentRadius = next;
            SetRadius(next);
        } else {
            currentRadius = maxRadius;
            SetRadius(maxRadius);
            checkRadius = false;
        }
    }
    Orrin::Graphic* area = targetArea.TryGet();
    if (area == nullptr || !canvas) {
        return;
    }
    Orrin::Vector3 areaAt = area->transform().position();
    Orrin::Vector3 targetAt = t->position();
    if (areaAt.x != targetAt.x || areaAt.y != targetAt.y) {
        PlaceTargetArea();
        CenterHole();
    }
}

void GuideMask::OnDestroy() {
    SetRadius(maxRadius);
}
