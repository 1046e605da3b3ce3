#pragma once
// A helper layer of a view root: an object of its own under the root that fills it and sits
// just below the view it serves.
#include "host/object/Component.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "ui/views/UIViewRoot.h"

#include <memory>

namespace Dorva {

class Layer : public Orrin::Behaviour {
    ORRIN_OBJECT(Layer, Orrin::Behaviour)
public:
    /// The entity served, or null.
    UIViewRoot::EntityPtr entity() const { return m_entity.lock(); }

    /// Serves `entity`: shown unless its view is hidden by layer, placed just below the view.
    virtual void Show(const UIViewRoot::EntityPtr& entity);
    virtual void Hide();

    /// A new layer object of kind T under `parent`, filling it, on the parent's layer.
    template <class T>
    static T& Create(Orrin::Transform& parent) {
        return static_cast<T&>(Create(parent, T::StaticType()));
    }
    static Layer& Create(Orrin::Transform& parent, const Orrin::TypeInfo& type);

protected:
    Layer() = default;

private:
    std::weak_ptr<UIViewRoot::Entity> m_entity;
};

}  // namespace Dorva
