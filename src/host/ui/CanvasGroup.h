#pragma once
// Fades, silences and disables a whole subtree of the user interface at once: its alpha
// multiplies every graphic below; with `interactable` false the controls below do not respond;
// with `blocksRaycasts` false pointers pass through the graphics below. A group that ignores
// parent groups starts afresh.
#include "host/ui/Graphic.h"

namespace Orrin {

template <class T>
class Fields;

class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter {
    ORRIN_OBJECT(CanvasGroup, UIBehaviour)
public:
    static void Describe(Fields<CanvasGroup>& fields);
    CanvasGroup() = default;

    float alpha() const { return m_alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore);

    bool IsRaycastLocationValid(Vector2, const Camera*) override { return m_blocksRaycasts; }

    /// Whether the groups above `object` (itself included) let its controls respond.
    static bool AllowsInteraction(const SceneObject& object);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Orrin
