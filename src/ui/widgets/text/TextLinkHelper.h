#pragma once
// Reports every click on a text-library label with the link under the pointer (an empty link
// record when the click is beside every link) and the pointer's screen position.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/object/ScriptComponent.h"
#include "host/text/LinkMarkup.h"
#include "host/ui/EventHandlers.h"

namespace Orrin {
class Canvas;
class TextLabel;
}  // namespace Orrin

namespace Dorva {

class TextLinkHelper : public Orrin::ScriptComponent,
                       public Orrin::IPointerClickHandler,
                       public Orrin::IPointerDownHandler {
    ORRIN_OBJECT(TextLinkHelper, Orrin::ScriptComponent)
public:
    struct OnTextLink
        : Orrin::Callback<OnTextLink, void(Orrin::TextLabel* text, Orrin::LinkInfo link,
                                           Orrin::Vector2 position)> {
        using Callback::Callback;
    };

    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData&) override {}

    OnTextLink onLink;

protected:
    void Start() override;

private:
    Orrin::Ref<Orrin::Canvas> m_Canvas;
    Orrin::Ref<Orrin::TextLabel> m_Text;
};

}  // namespace Dorva
