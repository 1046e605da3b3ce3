#pragma once
// A host with tweens and the scheduler running, a 100 x 100 viewport whose screen points are
// its local points, and cell templates of given sizes.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"
#include "host/tween/Tweens.h"
#include "host/ui/PointerEventData.h"
#include "support/HostFixture.h"
#include "ui/widgets/lists/UITableView.h"

#include <string>

namespace Testing {

class ListFixture : public Orrin::Testing::HostFixture {
protected:
    ListFixture() {
        world().Install(Orrin::Phase::Update, -100, [] {
            Orrin::Tweens::Update(Orrin::UpdateType::Normal, 1.0f / 30, 1.0f / 30);
        });
    }

    /// Frames of 1/30 s on the world's and the platform's clocks alike.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Orrin::Time::SetStepped(1.0 / 30.0);
            Orrin::Time::BeginFrame();
            HostFixture::Frames(1);
        }
    }

    static Orrin::RectTransform& RectOf(Orrin::SceneObject& object) {
        return static_cast<Orrin::RectTransform&>(
            object.ReplaceTransform(Orrin::RectTransform::StaticType()));
    }

    /// A viewport of `size` with its pivot at the bottom left.
    Orrin::SceneObject& Viewport(Orrin::Vector2 size = {100, 100}, Orrin::Vector2 pivot = {0, 0}) {
        auto* view = new Orrin::SceneObject("View");
        view->SetActive(false);
        Orrin::RectTransform& v = RectOf(*view);
        v.setPivot(pivot);
        v.setSizeDelta(size);
        return *view;
    }

    /// An inactive template of `size`, pivot at its top left, anchored at the top left.
    template <class Cell>
    Cell& Template(Orrin::SceneObject& parent, const std::string& id, Orrin::Vector2 size) {
        auto* object = new Orrin::SceneObject("Cell-" + id);
        Orrin::RectTransform& r = RectOf(*object);
        r.SetParent(&parent.transform(), false);
        r.setAnchorMin({0, 1});
        r.setAnchorMax({0, 1});
        r.setPivot({0, 1});
        r.setSizeDelta(size);
        object->SetActive(false);
        auto& cell = object->AddComponent<Cell>();
        cell.identifier = id;
        return cell;
    }

    static void Drag(Dorva::UIScroller& s, Orrin::Vector2 from, Orrin::Vector2 to) {
        Orrin::PointerEventData e;
        e.position = from;
        s.OnInitializePotentialDrag(e);
        e.delta = to - from;
        s.OnBeginDrag(e);
        e.position = to;
        s.OnDrag(e);
    }
    static void Release(Dorva::UIScroller& s, Orrin::Vector2 at) {
        Orrin::PointerEventData e;
        e.position = at;
        s.OnEndDrag(e);
    }
};

}  // namespace Testing
