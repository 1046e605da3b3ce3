#pragma once
// Types a text into the label of its object, `speed` characters a second from the first frame
// after `SetText`. Characters are counted in 16-bit units, and a character made of a pair of
// them appears whole, never half.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
class Text;
}  // namespace Orrin

class GradualText : public Orrin::ScriptComponent {
    ORRIN_OBJECT(GradualText, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<GradualText>& fields);
    GradualText();
    ~GradualText() override;

    Orrin::Ref<Orrin::Text> uiText;
    std::string words;
    float timer = 0;
    float speed = 0;

    /// Starts typing `text` from nothing.
    void SetText(const std::string& text);

protected:
    void Start() override;
    void Update() override;

private:
    bool m_hasText = false;
    std::size_t m_length16 = 0;
};
