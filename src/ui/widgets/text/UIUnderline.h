#pragma once
// A thin image line under, through or over the text label on its object, as wide as the label
// plus `horExpand`. It is placed again when the label's text or this rectangle's size changes.
// The line is the label's child "underline" when it has one, else a child made for it.
// Without a label on the object, the frame update reports a `MissingObject` error once.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "host/ui/UIBehaviour.h"

#include <string>

namespace Orrin {
class Image;
class Text;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIUnderline : public Orrin::UIBehaviour {
    ORRIN_OBJECT(UIUnderline, Orrin::UIBehaviour)
public:
    enum class LineType { Upper = 0, Middle = 1, Under = 2 };
    static void Describe(Orrin::Fields<UIUnderline>& fields);

    /// Places and sizes the line. Throws `MissingObject` without a label on the object.
    void CreateUnderline();
    /// The line image, found or made on first use; takes `color` on every read.
    Orrin::Image& underlineImage();

    Orrin::Color color = Orrin::Color::Black();
    /// Stored and scripted as "type".
    LineType lineType = LineType::Under;
    int horExpand = 0;

protected:
    void Update() override;
    void OnRectTransformDimensionsChange() override;

private:
    Orrin::Text& label();

    Orrin::Ref<Orrin::Text> _uiText;
    Orrin::Ref<Orrin::Image> _uiUnderLineImage;
    std::string lastContent;
    bool m_reportedMissing = false;
};

}  // namespace Dorva
