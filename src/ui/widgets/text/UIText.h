#pragma once
// A label that understands link, underline and inline-sprite tags on top of the toolkit's own
// rich-text tags. Setting its text parses the tags: the toolkit's tags stay in the shown text
// for the generator, the label's own are cut out (an inline sprite leaves a "<quad />"
// placeholder) and each becomes a mesh effect component over a range of shown characters. A
// text whose tags do not nest is shown exactly as written, with rich text off.
//
// Positions count 16-bit units of the shown text, the unit in which the generator lays out
// characters (four vertices each). Effects are pooled per label and reused by type.
#include "base/Callback.h"
#include "base/EngineEvent.h"
#include "base/Handle.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/IResettable.h"

#include <memory>
#include <string>
#include <vector>

namespace Orrin {
class Sprite;
}

namespace Dorva {

class BaseTextMeshEffect;

/// Raised with a link's parameter when it is clicked.
using TextLinkEvent = Orrin::EngineEvent<std::string>;

class UIText : public Orrin::Text, public IResettable {
    ORRIN_OBJECT(UIText, Orrin::Text)
public:
    class TagParser;
    /// Supplies the sprite of an inline sprite tag by name.
    struct SpriteProvider
        : Orrin::Callback<SpriteProvider, Orrin::Shared<Orrin::Sprite>(std::string name)> {
        using Callback::Callback;
    };

    UIText();
    ~UIText() override;

    /// The source text with its tags; the shown text while the mesh is being made.
    const std::string& text() const override;
    void setText(const std::string& text) override;
    const std::string& shownText() const override { return m_text; }
    /// The shown text in 16-bit units, kept only for a text that has tags.
    const std::u16string& shownUnits() const { return m_shownUnits; }

    /// The event raised by this label's links. Every label given an event holds it, so it lives
    /// while any of them raises it; clearing or replacing one label's event leaves the others'.
    TextLinkEvent& onLink();
    /// Raises `event` from now on; none gives the label a fresh event without listeners. An
    /// event another object owns is not kept alive by the label: once it goes, the label gets
    /// a fresh one.
    void setOnLink(TextLinkEvent* event);
    /// A counted hold on `event` when labels made it (and share it), else none: what a raise
    /// keeps alive while listeners may replace the label's event.
    static Orrin::Shared<TextLinkEvent> HoldLink(TextLinkEvent& event);
    /// The provider's sprite for an inline sprite tag; none without a provider.
    Orrin::Shared<Orrin::Sprite> GetSprite(const std::string& spriteName) const;
    /// Takes a pooled effect of exactly that type (or adds one) and sets its range.
    BaseTextMeshEffect& AddEffect(const Orrin::TypeInfo& type, int begin, int end,
                                  const std::string& param, int priority);
    const std::vector<Orrin::Ref<BaseTextMeshEffect>>& usedEffects() const { return m_UsedEffects; }
    void Reset() override {}

    SpriteProvider onSpriteCreate;

protected:
    void OnPopulateMesh(Orrin::VertexHelper& helper) override;
    void OnMeshGenerated(Orrin::VertexHelper& helper) override;

private:
    void UpdateText();

    std::string m_Content;
    std::u16string m_shownUnits;
    std::vector<Orrin::Ref<BaseTextMeshEffect>> m_UsedEffects;
    std::vector<Orrin::Ref<BaseTextMeshEffect>> m_UnusedEffects;
    Orrin::Ref<TextLinkEvent> m_OnLink;
    Orrin::Shared<TextLinkEvent> m_heldLink;  // m_OnLink when labels made it, else none
    bool m_GeometryUpdating = false;
};

/// Reads the label's tags; shared by every label, one parse at a time.
class UIText::TagParser {
public:
    struct Result {
        bool balanced = true;
        std::u16string shown;
        struct Range {
            const Orrin::TypeInfo* type;
            int begin;
            int end;
            std::u16string param;
        };
        std::vector<Range> ranges;  // in the order they were recorded
    };
    /// The shown text and the effect ranges of `source`; unbalanced tags give the source
    /// itself with `balanced` false and no range.
    static Result ParseText(std::u16string_view source);
};

}  // namespace Dorva
