#include "core/assets/WeakObject.h"

namespace Dorva {

void WeakObject::Set(Orrin::Object* object) {
    m_object = object;
    Orrin::Mortal* anchor = object ? object->lifeBlock()->anchor : nullptr;
    m_throughAnchor = anchor != nullptr;
    m_watched = anchor ? Orrin::Ref<Orrin::Mortal>(anchor) : Orrin::Ref<Orrin::Mortal>(object);
}

Orrin::Object* WeakObject::Get() const {
    if (!m_watched) {
        return nullptr;
    }
    // Through an anchor: the template owns the object's memory for as long as it lives.
    return m_throughAnchor ? (m_object->alive() ? m_object : nullptr) : m_object;
}

}  // namespace Dorva
