// Any language file must read without a crash: as a key/value table installed and looked up,
// and as the header row of a table of languages.
#include "base/Services.h"
#include "ui/widgets/locale/ByteReader.h"
#include "ui/widgets/locale/Localization.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orrin::Services services;
    Orrin::Services::Scope scope(services);
    std::span<const std::uint8_t> bytes(data, size);
    Dorva::ByteReader(bytes).ReadCSV();
    auto table = Dorva::ByteReader(bytes).ReadDictionary();
    Dorva::Localization::Set("Local/en.txt", bytes);
    for (const auto& [key, value] : table.entries()) {
        Dorva::Localization::Get(key);
    }
    Dorva::Localization::LoadCSV(std::optional<Dorva::Localization::Bytes>(
        Dorva::Localization::Bytes(bytes.begin(), bytes.end())));
    Dorva::Localization::Exists("a");
    services.Shutdown();
    return 0;
}
