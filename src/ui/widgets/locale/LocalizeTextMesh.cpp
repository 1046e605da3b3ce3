/*
 * Gives a text mesh its replacement font and then its looked-up text. LocalizeOf finds the mesh
 * and checks it before it calls OnLocalized, which therefore uses target() unchecked.
 */
#include "ui/widgets/locale/LocalizeTextMesh.h"

#include "host/object/Fields.h"
#include "ui/widgets/locale/Locale.h"
#include "ui/widgets/text/UIFont.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(LocalizeTextMesh, "Dorva.LocalizeTextMesh")

void LocalizeTextMesh::Describe(Orrin::Fields<LocalizeTextMesh>& fields) {
    fields.Add<std::string>("m_Key", &LocalizeTextMesh::m_Key)
        .Add("m_Font", &LocalizeTextMesh::m_Font);
}

void LocalizeTextMesh::OnLocalized(const std::string& key) {
    if (UIFont* font = m_Font.TryGet()) {
        target()->setFont(font->replacement);
    }
    // Without a key the mesh keeps its present text.
    if (!key.empty()) {
        target()->setText(Locale::GetText(key));
    }
}
}  // namespace Dorva
