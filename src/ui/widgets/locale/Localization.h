#pragma once
// `Localization`: the language-file table that native texts (the exit dialog, durations, UI
// state texts, the art-text atlas name) and scripts read.
//
// The language is a text kept in the stored setting "Language", in practice the path of a
// per-language file ("Local/zh-TW.txt"). Its table is read from the catalogue file
// "Lua/Data/Local/zh-TW.lua.bytes" (the script-data wrapper taken off), or from `loadFunction`
// when one is set. A comma-separated multi-language table from the built-in resource
// "Localization" is read for its header row only; its rows come from scripts through
// `dictionary`. Nothing is loaded until the first use, and nothing is raised on a change: the
// caller refreshes the components it wants refreshed.
//
// No operation throws on missing data: missing files fail quietly (one info line), missing keys
// come back as themselves. `Format` throws `Format` when placeholders and arguments disagree.
#include <optional>
#include "base/Callback.h"
#include "base/Dictionary.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Orrin {
class TextAsset;
}

namespace Dorva {

class Localization {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Table = Orrin::Dictionary<std::string, std::string>;
    using TableHandle = std::shared_ptr<Table>;
    /// Key to one text per language column.
    /// A language or file name; none differs from the empty name.
    using Name = std::optional<std::string>;
    using MultiTable = Orrin::Dictionary<std::string, std::vector<std::string>>;
    /// Reads a language file by path; empty bytes mean none.
    struct LoadFunction : Orrin::Callback<LoadFunction, Bytes(std::string path)> {
        using Callback::Callback;
    };
    enum class Language { English = 0, ChineseSimplified = 1, ChineseTraditional = 2 };

    static std::string GetLangByEnum(Language lang);
    static std::string GetLangByEnum(int lang) {
        return GetLangByEnum(static_cast<Language>(lang));
    }
    /// The code in a language file's path: "Local/" and ".txt" taken out.
    static std::string GetLangByFile(const Name& file);
    static bool IsSameLanguage(Language lang, const Name& file);
    /// The code of the current language as it stands; loads nothing.
    static std::string GetLangName();

    /// The multi-language table, after a first load was attempted.
    static const MultiTable& dictionary();
    /// Replaces the multi-language table; absent stands for an empty one.
    static void setDictionary(std::optional<MultiTable> table);
    static const std::optional<std::vector<std::string>>& knownLanguages();
    static const Name& language();
    static void setLanguage(const Name& language);
    static bool localizationHasBeenSet();
    static void setLocalizationHasBeenSet(bool set);
    static const LoadFunction& loadFunction();
    static void setLoadFunction(LoadFunction function);

    /// Installs a text asset's key/value text as the table named after the asset.
    static void Load(const Orrin::TextAsset* asset);
    static void Set(const std::string& languageName, std::span<const std::uint8_t> bytes);
    /// Installs `table` itself (not a copy) as the single-language table.
    static void Set(const std::string& languageName, TableHandle table);
    static bool LoadCSV(const Orrin::TextAsset* asset);
    static bool LoadCSV(const std::optional<Bytes>& bytes);

    static std::string Get(const std::string& key);
    static std::string Format(const std::string& key, std::span<const Orrin::Value> parameters);
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Exists(const std::string& key);
    static std::string GetFontAtlas() { return Get("fontImageAtlas"); }
    static bool isActive() { return true; }

    // The steps of loading, reachable for the tests and the tools.
    static bool LoadDictionary(const std::string& value);
    /// The catalogue's language file for a path, unwrapped; none when missing or too short.
    static std::optional<Bytes> LoadBytes(const std::string& path);
    static std::optional<Bytes> DecryptData(const Bytes& bytes);
    static bool LoadAndSelect(const std::string& value);
    static bool SelectLanguage(const std::string& language);

    /// The single-language table and the selected column, for inspection.
    static const TableHandle& oldDictionary();
    static int languageIndex();
};

}  // namespace Dorva
