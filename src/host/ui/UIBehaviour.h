#pragma once
// The base of the toolkit's components: a behaviour that hears when its canvas hierarchy or its
// canvas groups change, and reaches its rect transform.
#include "host/object/Component.h"

namespace Orrin {

class RectTransform;

class UIBehaviour : public Behaviour {
    ORRIN_OBJECT(UIBehaviour, Behaviour)
public:
    /// Enabled and on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    bool IsDestroyed() const { return !alive(); }

    /// The object's rect transform; a plain transform is turned into one first.
    RectTransform& rectTransform() const;

    /// A canvas group above this object changed its alpha or flags.
    virtual void OnCanvasGroupChanged() {}
    /// A canvas above this object was switched on or off or moved.
    virtual void OnCanvasHierarchyChanged() {}

protected:
    UIBehaviour() = default;
};

}  // namespace Orrin
