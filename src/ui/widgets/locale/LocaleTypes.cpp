#include "ui/widgets/locale/LocaleTypes.h"

#include "host/assets/AssetReaders.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/locale/Localizable.h"
#include "ui/widgets/locale/LocalizationLabel.h"

#include <string>
#include <string_view>

namespace Dorva {

void RegisterLocaleTypes() {
    Orrin::Types::Register<Localizable>();
    Orrin::Types::Register<LocalizationLabel>();
    // Key/value assets are data-asset files in the bundles.
    Orrin::AssetReader reader;
    reader.read = [](const Orrin::AssetSource& source) -> Orrin::Shared<Orrin::Object> {
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        Orrin::Shared<Orrin::DataAsset> asset =
            Orrin::DataAsset::Read(text, std::string(source.name), source.lookup);
        return Orrin::Shared<Orrin::Object>(asset.TryGet());
    };
    Orrin::AssetReaders::Register(std::string(Localizable::StaticType().name()), std::move(reader));
}

}  // namespace Dorva
