#include "host/ui/LayoutElement.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/LayoutRebuilder.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(LayoutElement, "Orrin.UI.LayoutElement")

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::m_ignore)
        .Add("minSize", &LayoutElement::m_min)
        .Add("preferredSize", &LayoutElement::m_preferred)
        .Add("flexibleSize", &LayoutElement::m_flexible)
        .Add("layoutPriority", &LayoutElement::m_priority);
}

void LayoutElement::Set(float& field, float value) {
    if (field != value) {
        field = value;
        Dirty();
    }
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    if (ignore != m_ignore) {
        m_ignore = ignore;
        Dirty();
    }
}

void LayoutElement::setLayoutPriority(int priority) {
    if (priority != m_priority) {
        m_priority = priority;
        Dirty();
    }
}

void LayoutElement::Dirty() {
    if (alive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

}  // namespace Orrin
