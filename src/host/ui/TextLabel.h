#pragma once
// The text-rendering library's UI text label: a label drawn with a font asset (and its chain of
// fallbacks) that reads link tags, keeps their records, and finds the link under a pointer.
#include "host/text/FontAsset.h"
#include "host/text/LinkMarkup.h"
#include "host/ui/Text.h"
#include "host/ui/TextInfo.h"

#include <vector>

namespace Orrin {

class Camera;

class TextLabel : public Text {
    ORRIN_OBJECT(TextLabel, Text)
public:
    static void Describe(Fields<TextLabel>& fields);
    TextLabel() = default;

    void setText(const std::string& text) override;
    const Shared<FontAsset>& fontAsset() const { return m_fontAsset; }
    void setFontAsset(const Shared<FontAsset>& asset);
    /// The text without its link tags, as drawn.
    const std::string& shownText() const override { return m_shown; }
    /// The links of the current text, in order of their opening tags.
    const std::vector<LinkInfo>& linkInfo() const { return m_links; }
    int linkCount() const { return static_cast<int>(m_links.size()); }

    /// The layout of the shown text as it is drawn now (laid out first when it changed).
    TextInfo textInfo();

    /// The index of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPosition, const Camera* camera);
    void OnAfterRead() override;

private:
    void Reparse();
    /// Brings the layout up to date; false when the current text has none.
    bool LaidOut();
    Shared<FontAsset> m_fontAsset;
    std::string m_shown;
    std::vector<LinkInfo> m_links;
};

}  // namespace Orrin
