#pragma once
// Keeps at most one of its toggles on. Without `allowSwitchOff` one always stays on: switching
// the last one off is refused, and enabling the group turns the first on when none is.
#include "host/ui/UIBehaviour.h"

#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Toggle;

class ToggleGroup final : public UIBehaviour {
    ORRIN_OBJECT(ToggleGroup, UIBehaviour)
public:
    static void Describe(Fields<ToggleGroup>& fields);
    ToggleGroup() = default;
    ~ToggleGroup() override;

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

}  // namespace Orrin
