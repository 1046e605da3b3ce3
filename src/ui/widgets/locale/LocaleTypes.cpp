/*
 * Makes the localisation types known to the host's type registry and supplies the reader that
 * turns raw asset bytes into a `Localizable`. All types are registered first, then one reader is
 * filled in and handed over under the name of the key/value type. From then on it is the reader's
 * callback that does the work, with nothing kept here.
 */
#include "ui/widgets/locale/LocaleTypes.h"

#include "host/assets/AssetReaders.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/locale/Localizable.h"
#include "ui/widgets/locale/LocalizationLabel.h"
#include "ui/widgets/locale/LocalizeButton.h"
#include "ui/widgets/locale/LocalizeEffect.h"
#include "ui/widgets/locale/LocalizeFont.h"
#include "ui/widgets/locale/LocalizeImage.h"
#include "ui/widgets/locale/LocalizeRawImage.h"
#include "ui/widgets/locale/LocalizeText.h"
#include "ui/widgets/locale/LocalizeTextMesh.h"
#include "ui/widgets/locale/LocalizeUIImage.h"
#include "ui/widgets/locale/UIImageFont.h"
#include "ui/widgets/text/TextTypes.h"

#include <string>
#include <string_view>

namespace Dorva {

void RegisterLocaleTypes() {
    Orrin::Types::Register<Localizable>();
    RegisterTextTypes();
    Orrin::Types::Register<LocalizationLabel>();
    Orrin::Types::Register<LocalizeText>();
    Orrin::Types::Register<LocalizeTextMesh>();
    Orrin::Types::Register<LocalizeImage>();
    Orrin::Types::Register<LocalizeButton>();
    Orrin::Types::Register<LocalizeEffect>();
    Orrin::Types::Register<LocalizeRawImage>();
    Orrin::Types::Register<LocalizeRawImageEffect>();
    Orrin::Types::Register<LocalizeUIImage>();
    Orrin::Types::Register<LocalizeFont>();
    Orrin::Types::Register<UIImageFont>();
    // Key/value assets are data-asset files in the bundles.
    Orrin::AssetReader reader;
    // The view borrows the source's bytes without copying them, so it is valid only while those
    // bytes live. The asset name is copied into a string of its own.
    reader.read = [](const Orrin::AssetSource& source) -> Orrin::Shared<Orrin::Object> {
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        Orrin::Shared<Orrin::DataAsset> asset =
            Orrin::DataAsset::Read(text, std::string(source.name), source.lookup);
        return Orrin::Shared<Orrin::Object>(asset.TryGet());
    };
    // Taking the name from the static type keeps the reader's key in step with the type
    // definition.
    Orrin::AssetReaders::Register(std::string(Localizable::StaticType().name()), std::move(reader));
}

}  // namespace Dorva
