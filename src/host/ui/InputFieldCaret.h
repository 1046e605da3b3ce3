#pragma once
// Draws an input field's caret, or its selection, over the field's label. Made by the field as a
// child beside its label; internal to the toolkit.
#include "host/ui/MaskableGraphic.h"

namespace Orrin {

class InputField;

class InputFieldCaret final : public MaskableGraphic {
    ORRIN_OBJECT(InputFieldCaret, MaskableGraphic)
public:
    InputFieldCaret() = default;
    void Bind(InputField& field);
    /// Shown or hidden by the blink; regenerates only on a change.
    void SetVisible(bool visible);

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Ref<InputField> m_field;
    bool m_visible = true;
};

}  // namespace Orrin
