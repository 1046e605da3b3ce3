/*
 * Creates layer objects and keeps each one directly below the view it serves. `Show` remembers the
 * entity weakly, so a layer does not keep it alive, and `Hide` forgets it.
 */
#include "ui/views/Layer.h"

#include "host/object/Fields.h"
#include "ui/views/LayerUtil.h"
#include "ui/views/UIView.h"

ORRIN_DEFINE_TYPE(Dorva::Layer, "Dorva.UIViewRoot.Layer")

namespace Dorva {

Layer& Layer::Create(Orrin::Transform& parent, const Orrin::TypeInfo& type) {
    auto* object = new Orrin::SceneObject("Layer");
    auto& rect = static_cast<Orrin::RectTransform&>(
        object->ReplaceTransform(Orrin::RectTransform::StaticType()));
    rect.SetParent(&parent, false);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    object->setLayer(parent.sceneObject().layer());
    return static_cast<Layer&>(object->AddComponent(type));
}

void Layer::Show(const UIViewRoot::EntityPtr& entity) {
    m_entity = entity;
    Orrin::SceneObject* viewObject = entity && entity->view ? entity->view->gameObject() : nullptr;
    sceneObject().SetActive(viewObject && !LayerUtil::IsUIHide(viewObject));
    // Sibling positions compare only under one parent, so a view elsewhere leaves the order as it
    // is.
    if (viewObject == nullptr || viewObject->transform().parent() != transform().parent()) {
        return;
    }
    int v = viewObject->transform().GetSiblingIndex();
    int c = transform().GetSiblingIndex();
    if (c == v - 1) {
        return;
    }
    // Taking the layer out shifts later siblings down by one: with c = 1 and v = 4 the view drops
    // to 3, so index 3 puts the layer just below it. With c = 5 and v = 2, index 2 pushes the view
    // to 3.
    transform().SetSiblingIndex(v > c ? v - 1 : v);
}

void Layer::Hide() {
    m_entity.reset();
    sceneObject().SetActive(false);
}

}  // namespace Dorva
