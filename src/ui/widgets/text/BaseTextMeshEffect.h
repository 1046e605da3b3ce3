#pragma once
// The base of the effects a tagged label makes for its link, underline and inline-sprite tags.
// Each covers a range of shown characters (first and last position, inclusive) and, whenever
// the label's mesh is made, works on the characters of the range line by line: blanks and
// zero-width characters at either end of a line's part are left out. Ranges beyond the
// generated characters, and vertices the mesh does not have, are ignored.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "host/text/TextGenerator.h"
#include "host/ui/UIBehaviour.h"
#include "host/ui/VertexHelper.h"

#include <string>
#include <vector>

namespace Dorva {

class UIText;

class BaseTextMeshEffect : public Orrin::UIBehaviour {
    ORRIN_OBJECT(BaseTextMeshEffect, Orrin::UIBehaviour)
public:
    /// Takes a range and its tag's parameter; the label's alpha now is remembered.
    void Set(int begin, int end, const std::string& parameter, int priority);
    int CompareTo(const BaseTextMeshEffect& other) const;

    virtual int beginIndex() const { return m_BeginIndex; }
    virtual int endIndex() const { return m_EndIndex; }
    virtual const std::string& parameter() const { return m_Parameter; }
    virtual int priority() const { return m_Priority; }
    virtual void setPriority(int priority) { m_Priority = priority; }
    void setBeginIndex(int index) { m_BeginIndex = index; }
    void setEndIndex(int index) { m_EndIndex = index; }
    void setParameter(const std::string& parameter) { m_Parameter = parameter; }

    /// The label on the same object, found on first use; null without one.
    UIText* richText();
    virtual void ModifyMesh(Orrin::VertexHelper& mesh);
    /// Asks the label's font for the glyphs the effect draws with, before the label's own glyph
    /// corners are taken: a request may rebuild the atlas and move them.
    virtual void PrepareGlyphs() {}

    /// Up to `maxCount` colours of a comma list, each times the remembered alpha; stops at the
    /// first part that is no colour. None when the alpha is 0.
    std::vector<Orrin::Color> ParseColors(const std::string& param, int maxCount) const;

protected:
    BaseTextMeshEffect() = default;
    virtual void OnParameterRebuild() {}
    virtual void ProcessCharactersAtLine(Orrin::VertexHelper& mesh, int lineIndex, int startCharIdx,
                                         int endCharIdx,
                                         const std::vector<Orrin::UILineInfo>& lines,
                                         const std::vector<Orrin::UICharInfo>& chars) {}
    /// Generator pixels per local unit of the label.
    float PixelsPerUnit();

    int m_BeginIndex = 0;
    int m_EndIndex = 0;
    std::string m_Parameter;
    int m_Priority = 0;
    float m_Alpha = 1.0f;
    Orrin::Ref<UIText> m_RichText;
    bool m_ParameterDirty = false;
};

}  // namespace Dorva
