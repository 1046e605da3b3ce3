#pragma once
// Typed text: the end text appears character by character over the start text. A character
// is a whole code point; with rich text on, a markup tag ("<b>", "</color>") appears whole and
// takes no time.
#include "host/tween/ValueTween.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Orrin {

class TextTween final : public ValueTween<std::string> {
public:
    void SetRichText(bool richText) { m_richText = richText; }

    /// Byte offsets just past each shown character of `text`; the last one is its length.
    static void Cuts(const std::string& text, bool richText, std::vector<std::size_t>& cuts);

protected:
    void Startup() override;
    void Render(float eased, std::int64_t loop, bool loopChanged, bool) override;
    bool ApplyFrom(bool relative) override;
    float SpeedDistance() const override { return static_cast<float>(m_endCuts.size()); }
    void ResetKind() override;

private:
    void Prepare();

    bool m_richText = true;
    bool m_fromApplied = false;
    std::size_t m_shown = static_cast<std::size_t>(-1);
    std::vector<std::size_t> m_endCuts;
    std::vector<std::size_t> m_startCuts;
};

}  // namespace Orrin
