#pragma once
// An inline sprite: hides the placeholder glyph and shows the label's sprite of that name in an
// icon image over it, a square as wide as the placeholder with its lower-left corner 2 units
// below the placeholder's. Icon sizes are applied once per canvas render for every inline
// sprite together. Its priority is offset by 50000: it changes the mesh last.
#include "base/Handle.h"
#include "ui/widgets/text/BaseTextMeshEffect.h"

namespace Orrin {
class Image;
}

namespace Dorva {

class Emoji : public BaseTextMeshEffect {
    ORRIN_OBJECT(Emoji, BaseTextMeshEffect)
public:
    static constexpr int kPriorityOffset = 50000;
    int priority() const override { return m_Priority; }
    void setPriority(int priority) override { m_Priority = priority + kPriorityOffset; }
    Orrin::Image* icon() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                 int endCharIdx, const std::vector<Orrin::UILineInfo>& lines,
                                 const std::vector<Orrin::UICharInfo>& chars) override;

private:
    static void FlushQueue();
    void Rebuild(float size);

    Orrin::Ref<Orrin::Image> m_Icon;
};

}  // namespace Dorva
