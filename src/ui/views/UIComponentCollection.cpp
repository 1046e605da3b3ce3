/*
 * Registers the component list as a field and gives range-checked access to it.
 */
#include "ui/views/UIComponentCollection.h"

#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(Dorva::UIComponentCollection, "Dorva.UIComponentCollection")

namespace Dorva {

void UIComponentCollection::Describe(Orrin::Fields<UIComponentCollection>& fields) {
    fields.Add("components", &UIComponentCollection::components);
}

Orrin::Component* UIComponentCollection::At(int index) const {
    // With three components 0 to 2 pass, while -1 and 3 throw; an empty list rejects every index.
    if (index < 0 || static_cast<std::size_t>(index) >= components.size()) {
        Orrin::ThrowIndex(index, components.size());
    }
    return components[static_cast<std::size_t>(index)].TryGet();
}

}  // namespace Dorva
