#pragma once
// Greys out the graphics below its object and locks its controls. Greying gives every active
// graphic below the grey material ("Mat/ClientMat/UIDefaultGray.mat", loaded when it wakes) and
// takes it away again; locking switches off the controls' interaction and the graphics' hits.
// `SetGray` and `IsGray` do both, so a grey subtree cannot be clicked; `SetGrayOnly` only greys.
//
// `disableSelect` passes its value to the lock as it stands: true makes the subtree
// clickable, false unclickable.
#include "base/Handle.h"
#include "core/framework/IControl.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class Material;
class SceneObject;
}  // namespace Orrin

class UIGray final : public Orrin::ScriptComponent, public Dorva::IControl {
    ORRIN_OBJECT(UIGray, Orrin::ScriptComponent)
public:
    static constexpr const char* MaterialPath = "Mat/ClientMat/UIDefaultGray.mat";

    /// The object's grey component, added when missing. Throws `ArgumentNull` without an
    /// object.
    static UIGray& Of(Orrin::SceneObject* object);
    static void SetGray(Orrin::SceneObject* object, bool isGray) { Of(object).SetGray(isGray); }
    static void SetGrayOnly(Orrin::SceneObject* object, bool isGray) {
        Of(object).SetGrayOnly(isGray);
    }

    void SetGray(bool isGray);
    void SetGrayOnly(bool isGray);
    /// Interaction and hits of everything active below, on or off.
    void SetDisable(bool enable);

    bool IsGray() const { return m_IsGray; }
    void setIsGray(bool isGray) { SetGray(isGray); }
    bool disableSelect() const { return m_disableSelect; }
    void setDisableSelect(bool value);

    const Orrin::Shared<Orrin::Material>& grayMaterial() const { return m_GrayMaterial; }

protected:
    void Awake() override;

private:
    Orrin::Shared<Orrin::Material> m_GrayMaterial;
    bool m_disableSelect = false;
    bool m_IsGray = false;
};
