#pragma once
// The components a template exposes to scripts, in the order the scripts index them.
#include "base/Error.h"
#include "host/object/Component.h"

#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UIComponentCollection final : public Orrin::Component {
    ORRIN_OBJECT(UIComponentCollection, Orrin::Component)
public:
    static void Describe(Orrin::Fields<UIComponentCollection>& fields);
    UIComponentCollection() = default;

    std::vector<Orrin::Ref<Orrin::Component>> components;

    /// The list itself, not a copy.
    std::vector<Orrin::Ref<Orrin::Component>>& GetComponentList() { return components; }
    /// The component at `index` as T: null for an empty slot; `InvalidCast` for another kind;
    /// `IndexRange` outside the list.
    template <class T>
    T* Get(int index) const {
        Orrin::Component* at = At(index);
        if (at == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(at);
        if (typed == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::InvalidCast, "the component is of another type");
        }
        return typed;
    }
    /// The component at `index`, or null for an empty slot; `IndexRange` outside the list.
    Orrin::Component* At(int index) const;
};

}  // namespace Dorva
