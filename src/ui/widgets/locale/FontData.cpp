/*
 * Lists the fields of the two per-language records, a font size and a texture, under the names
 * they are described by.
 */
#include "ui/widgets/locale/FontData.h"

#include "host/object/Fields.h"
#include "host/render/Texture.h"

namespace Dorva {

void FontData::Describe(Orrin::Fields<FontData>& fields) {
    fields.Add("language", &FontData::language).Add("size", &FontData::size);
}

void LocalizeEffectData::Describe(Orrin::Fields<LocalizeEffectData>& fields) {
    fields.Add("language", &LocalizeEffectData::language).Add("tex", &LocalizeEffectData::tex);
}

}  // namespace Dorva
