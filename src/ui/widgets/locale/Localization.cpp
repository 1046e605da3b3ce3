/*
 * Resolves text keys through two tables: a multi-language one with a column per language, and a
 * single-language one. `mLanguageIndex` tells them apart: -1 means that only the single table
 * answers, any other value is the column to read first. A lookup goes through `Ensure`, which may
 * lead to `setLanguage`, `LoadAndSelect` and `LoadDictionary`; these end either in `Set`, which
 * fills the single table, or in `SelectLanguage`, which picks a column. Both endings also write
 * the chosen name to the settings. All methods share one state object.
 */
#include "ui/widgets/locale/Localization.h"

#include "base/Services.h"
#include "base/text/CompositeFormat.h"
#include "core/assets/Assets.h"
#include "core/script/LuaManager.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/platform/Log.h"
#include "host/platform/Settings.h"
#include "ui/widgets/locale/ByteReader.h"
#include "ui/widgets/locale/Language.h"

#include <string_view>

namespace Dorva {

namespace {

constexpr std::string_view kLanguageKey = "Language";

// `mOldDictionary` is never null: it starts as an empty table and `Set` replaces an absent one by
// an empty one, so the lookups use it unchecked.
struct LocalizationState {
    Localization::LoadFunction loadFunction;
    bool localizationHasBeenSet = false;
    std::optional<std::vector<std::string>> mLanguages;
    Localization::TableHandle mOldDictionary = std::make_shared<Localization::Table>();
    Localization::MultiTable mDictionary;
    int mLanguageIndex = -1;
    Localization::Name mLanguage;
};

LocalizationState& State() {
    return Orrin::Services::Get<LocalizationState>();
}

// Continues after the inserted text, so a replacement that contains `from` is not replaced again.
// `from` must not be empty, since an empty match would be found without end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

std::string StoredLanguage(std::string_view fallback) {
    return Orrin::Settings::GetString(kLanguageKey, fallback);
}

// `Set` leaves the flag false, yet its table survives the next call here: the stored name then
// equals `mLanguage`, so `setLanguage` returns before loading anything.
void Ensure(std::string_view fallback) {
    if (!State().localizationHasBeenSet) {
        Localization::setLanguage(StoredLanguage(fallback));
    }
}

// The text at the selected column, if the key has one there.
const std::string* AtColumn(const Localization::MultiTable& table, const std::string& key,
                            int column, bool& hasKey) {
    // `hasKey` separates a key that is absent from one whose row is too short for the column; both
    // return null, but `Get` treats them differently.
    const std::vector<std::string>* texts = table.Find(key);
    hasKey = texts != nullptr;
    if (texts == nullptr || column < 0 || static_cast<std::size_t>(column) >= texts->size()) {
        return nullptr;
    }
    return &(*texts)[static_cast<std::size_t>(column)];
}

}  // namespace

std::string Localization::GetLangByEnum(Language lang) {
    switch (lang) {
        case Language::ChineseSimplified:
            return std::string(Dorva::Language::ChineseSimplified);
        case Language::ChineseTraditional:
            return std::string(Dorva::Language::ChineseTraditional);
        // Numbers cast from the int overload that match no enumerator end here too, so 7 gives
        // English.
        default:
            return std::string(Dorva::Language::English);
    }
}

std::string Localization::GetLangByFile(const Name& file) {
    if (!file || file->empty()) {
        return {};
    }
    return ReplaceAll(ReplaceAll(*file, "Local/", ""), ".txt", "");
}

bool Localization::IsSameLanguage(Language lang, const Name& file) {
    return GetLangByEnum(lang) == GetLangByFile(file);
}

std::string Localization::GetLangName() {
    return GetLangByFile(State().mLanguage);
}

const Localization::MultiTable& Localization::dictionary() {
    Ensure("English");
    return State().mDictionary;
}

// An absent table also clears the flag, so the next lookup may load again. The selected column is
// not touched; `SelectLanguage` sets it from the table's "KEY" row.
void Localization::setDictionary(std::optional<MultiTable> table) {
    LocalizationState& state = State();
    state.localizationHasBeenSet = table.has_value();
    state.mDictionary = table ? std::move(*table) : MultiTable();
}

const std::optional<std::vector<std::string>>& Localization::knownLanguages() {
    LocalizationState& state = State();
    if (!state.localizationHasBeenSet) {
        LoadDictionary(StoredLanguage("English"));
    }
    return state.mLanguages;
}

const Localization::Name& Localization::language() {
    LocalizationState& state = State();
    if (!state.mLanguage || state.mLanguage->empty()) {
        const auto& known = knownLanguages();
        // An empty list names no language: it stands for no list.
        std::string fallback = known && !known->empty() ? known->front() : "English";
        // `fallback` is a copy because loading may replace the list it came from. It counts only
        // when no language is stored.
        state.mLanguage = StoredLanguage(fallback);
        LoadAndSelect(*state.mLanguage);
    }
    return state.mLanguage;
}

void Localization::setLanguage(const Name& language) {
    LocalizationState& state = State();
    if (language == state.mLanguage) {
        return;
    }
    // The name is recorded before loading and stays even if the load fails, so asking for the same
    // language again does not retry. No name is loaded as the empty one.
    state.mLanguage = language;
    LoadAndSelect(language.value_or(std::string()));
}

bool Localization::localizationHasBeenSet() {
    return State().localizationHasBeenSet;
}

void Localization::setLocalizationHasBeenSet(bool set) {
    State().localizationHasBeenSet = set;
}

const Localization::LoadFunction& Localization::loadFunction() {
    return State().loadFunction;
}

void Localization::setLoadFunction(LoadFunction function) {
    State().loadFunction = std::move(function);
}

void Localization::Load(const Orrin::TextAsset* asset) {
    if (asset != nullptr) {
        Set(asset->name(), asset->bytes());
    }
}

void Localization::Set(const std::string& languageName, std::span<const std::uint8_t> bytes) {
    Set(languageName, std::make_shared<Table>(ByteReader(bytes).ReadDictionary()));
}

void Localization::Set(const std::string& languageName, TableHandle table) {
    LocalizationState& state = State();
    state.mLanguage = languageName;
    Orrin::Settings::SetString(kLanguageKey, languageName);
    // The handle is swapped, not filled, so holders of the former table keep it unchanged. Index
    // -1 below makes `Get` pass over the multi-language table, which keeps its rows.
    state.mOldDictionary = table ? std::move(table) : std::make_shared<Table>();
    state.localizationHasBeenSet = false;
    state.mLanguageIndex = -1;
    state.mLanguages = std::vector<std::string>{languageName};
}

bool Localization::LoadCSV(const Orrin::TextAsset* asset) {
    return asset != nullptr && LoadCSV(asset->bytes());
}

bool Localization::LoadCSV(const std::optional<Bytes>& bytes) {
    if (!bytes) {
        return false;
    }
    ByteReader reader(*bytes);
    std::optional<std::vector<std::string>> header = reader.ReadCSV();
    if (!header || header->size() < 2) {
        return false;
    }
    (*header)[0] = "KEY";
    LocalizationState& state = State();
    // The first cell heads the key column, so a header of three cells gives two languages. A
    // header of fewer than two cells was refused above, before any state changed.
    state.mLanguages = std::vector<std::string>(header->begin() + 1, header->end());
    state.mDictionary.Clear();
    return true;
}

// Tries the " Mobile" variant of the key before the key itself, and for each the selected column
// before the single table. With column 1 and the key "Play", the order is "Play Mobile" at index
// 1, "Play Mobile" in the single table, "Play" at index 1, "Play" in the single table, then "Play"
// itself.
std::string Localization::Get(const std::string& key) {
    Ensure("");
    LocalizationState& state = State();
    const std::string mobile = key + " Mobile";
    const int column = state.mLanguageIndex;
    bool hasKey = false;
    if (column != -1) {
        if (const std::string* text = AtColumn(state.mDictionary, mobile, column, hasKey)) {
            return *text;
        }
    }
    // A variant that has a row but no text in this column skips the single table and falls through
    // to the plain key.
    if (column == -1 || !hasKey) {
        if (const std::string* text = state.mOldDictionary->Find(mobile)) {
            return *text;
        }
    }
    if (column != -1) {
        if (const std::string* text = AtColumn(state.mDictionary, key, column, hasKey)) {
            return *text;
        }
        // The row exists but is too short for the column: the key is shown and the single table is
        // not asked.
        if (hasKey) {
            return key;
        }
    }
    if (const std::string* text = state.mOldDictionary->Find(key)) {
        return *text;
    }
    return key;
}

std::string Localization::Format(const std::string& key, std::span<const Orrin::Value> parameters) {
    return Orrin::FormatText(Get(key), parameters);
}

// Looks at rows, not columns, so a key without a text in the selected language still exists here
// while `Get` returns the key itself.
bool Localization::Exists(const std::string& key) {
    Ensure("English");
    LocalizationState& state = State();
    const std::string mobile = key + " Mobile";
    return state.mDictionary.ContainsKey(mobile) || state.mOldDictionary->ContainsKey(mobile) ||
           state.mDictionary.ContainsKey(key) || state.mOldDictionary->ContainsKey(key);
}

bool Localization::LoadDictionary(const std::string& value) {
    LocalizationState& state = State();
    std::optional<Bytes> bytes;
    if (!state.localizationHasBeenSet) {
        if (state.loadFunction) {
            Bytes loaded = state.loadFunction("Localization");
            if (!loaded.empty()) {
                bytes = std::move(loaded);
            }
        } else if (auto* asset = Orrin::Resources::Load<Orrin::TextAsset>("Localization")) {
            bytes = asset->bytes();
        }
        // Set even when nothing was found, so the shared table is not requested again until the
        // flag is cleared, as `Set` does.
        state.localizationHasBeenSet = true;
    }
    if (LoadCSV(bytes)) {
        return true;
    }
    if (value.empty()) {
        return false;
    }
    if (state.loadFunction) {
        Bytes loaded = state.loadFunction(value);
        // An empty result leaves in `bytes` whatever the function gave for "Localization", and
        // that is then parsed as key/value text.
        if (!loaded.empty()) {
            bytes = std::move(loaded);
        }
    } else {
        bytes = LoadBytes(value);
    }
    if (!bytes) {
        return false;
    }
    Set(value, *bytes);
    return true;
}

std::optional<Localization::Bytes> Localization::LoadBytes(const std::string& path) {
    const std::string name = "Lua/Data/" + ReplaceAll(path, ".txt", ".lua") + ".bytes";
    std::optional<Bytes> bytes = Assets::LoadBytes(name);
    if (!bytes) {
        Orrin::Log::Info("LoadLanguageText error: " + name);
        return std::nullopt;
    }
    Orrin::Log::Info("LoadLanguageText ok:" + name);
    return DecryptData(*bytes);
}

std::optional<Localization::Bytes> Localization::DecryptData(const Bytes& bytes) {
    return LuaManager::DecryptData(bytes);
}

// A per-language file normally succeeds through the second test: `LoadDictionary` fills the single
// table, `SelectLanguage` finds no "KEY" row, and the non-empty single table makes the result
// true.
bool Localization::LoadAndSelect(const std::string& value) {
    LocalizationState& state = State();
    if (!value.empty()) {
        // A failed load returns before anything is cleared, so the former texts keep answering.
        if (state.mDictionary.Count() == 0 && !LoadDictionary(value)) {
            return false;
        }
        if (SelectLanguage(value)) {
            return true;
        }
    }
    if (state.mOldDictionary->Count() > 0) {
        return true;
    }
    state.mOldDictionary->Clear();
    state.mDictionary.Clear();
    if (value.empty()) {
        Orrin::Settings::DeleteKey(kLanguageKey);
    }
    return false;
}

// The "KEY" row lists the languages in column order, without a cell for the key. If it holds
// "English" and "French", choosing "French" gives index 1, and `Get` reads element 1 of each row.
// The index is reset first, so a failed search leaves the single table in charge.
bool Localization::SelectLanguage(const std::string& language) {
    LocalizationState& state = State();
    state.mLanguageIndex = -1;
    const std::vector<std::string>* header = state.mDictionary.Find("KEY");
    if (header == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < header->size(); ++i) {
        if ((*header)[i] == language) {
            // Empties the table in place, so anyone who shares the handle given to `Set` sees it
            // emptied too.
            state.mOldDictionary->Clear();
            state.mLanguageIndex = static_cast<int>(i);
            state.mLanguage = language;
            Orrin::Settings::SetString(kLanguageKey, language);
            return true;
        }
    }
    return false;
}

const Localization::TableHandle& Localization::oldDictionary() {
    return State().mOldDictionary;
}

int Localization::languageIndex() {
    return State().mLanguageIndex;
}

}  // namespace Dorva
