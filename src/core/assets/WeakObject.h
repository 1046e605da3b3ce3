#pragma once
// A weak reference to a loaded object that never keeps it alive. A handle to an object of a
// template would keep the whole template loaded, so for such an object the reference watches
// the template instead: the object counts as alive while its template is.
#include "host/object/Object.h"

namespace Dorva {

class WeakObject {
public:
    WeakObject() = default;
    explicit WeakObject(Orrin::Object* object) { Set(object); }

    void Set(Orrin::Object* object);
    void Clear() { *this = WeakObject(); }
    /// The object while it (or the template it belongs to) lives; else null.
    Orrin::Object* Get() const;
    bool alive() const { return Get() != nullptr; }

private:
    Orrin::Ref<Orrin::Mortal> m_watched;
    Orrin::Object* m_object = nullptr;
    bool m_throughAnchor = false;
};

}  // namespace Dorva
