#pragma once
// The font size a label takes in one language, kept in lists by `LocalizeFont`.
#include "ui/widgets/locale/Localization.h"

#include "base/Handle.h"

#include <cstdint>

namespace Orrin {
class Texture;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

struct FontData {
    static void Describe(Orrin::Fields<FontData>& fields);

    Localization::Language language = Localization::Language::English;
    std::int32_t size = 24;
};

/// A texture for one language; no component reads it.
struct LocalizeEffectData {
    static void Describe(Orrin::Fields<LocalizeEffectData>& fields);

    Localization::Language language = Localization::Language::English;
    Orrin::Shared<Orrin::Texture> tex;
};

}  // namespace Dorva
