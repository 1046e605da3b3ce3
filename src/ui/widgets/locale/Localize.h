#pragma once
// The base of the components that show a text, font, sprite or button art chosen by a key of
// the `Locale` tables, templates name it "Dorva.Localize".
//
// Every one that has woken is listed; on each change of the tables, the enabled ones apply at
// once and the others are marked, so a component switched off through several changes applies
// once, when it is next enabled, with the texts current then.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class Localize : public Orrin::ScriptComponent {
    ORRIN_OBJECT(Localize, Orrin::ScriptComponent)
public:
    bool isDirty() const { return m_IsDirty; }

protected:
    Localize() = default;
    virtual void OnAwake() {}
    virtual void OnLocalizeChanged() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void OnLocaleChanged();

    bool m_IsDirty = false;
    bool m_IsActive = false;
};

}  // namespace Dorva
