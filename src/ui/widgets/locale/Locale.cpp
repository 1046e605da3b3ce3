/*
 * Keeps the tables of all languages in one shared state object and answers lookups through a
 * handle to the current table. Load gathers files into a fresh table and passes it to Set, which
 * files it by language, while setLanguage points the current handle at a table filed earlier. A
 * language may be chosen before its table exists, since Set then makes the table current on
 * arrival. Handles are shared, so edits made through one show in later lookups without raising an
 * event.
 */
#include "ui/widgets/locale/Locale.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/text/CompositeFormat.h"
#include "core/assets/Assets.h"
#include "host/assets/TextAsset.h"
#include "ui/widgets/locale/Localizable.h"

#include <string_view>
#include <unordered_map>

namespace Dorva {

namespace {

struct LocaleState {
    Orrin::Event<Orrin::Action> onLocalized;
    Orrin::Event<Orrin::Action> onInternalLocalized;
    Locale::Name m_Language;
    std::unordered_map<std::string, Locale::TableHandle> m_LangDict;
    // Never null: it starts as an empty table, and Set replaces a null handle before filing it.
    // GetText relies on this.
    Locale::TableHandle m_LangKeyDict = std::make_shared<Locale::Table>();
};

LocaleState& State() {
    return Orrin::Services::Get<LocaleState>();
}

void RaiseChanged() {
    LocaleState& state = State();
    state.onInternalLocalized.Raise();
    state.onLocalized.Raise();
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Lines of "key=value": keys and values keep their blanks, and a carriage return before the line
// feed stays at the end of the value.
void ReadTextTable(std::string_view text, Locale::Table& into) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (std::size_t equals = line.find('=');
            !line.empty() && equals != std::string_view::npos) {
            // Only the first "=" splits, so "a=b=c" stores "b=c" under "a", and "a=" stores an
            // empty text.
            into.Set(std::string(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
        }
        // After the last line this becomes the size plus 1 and ends the loop; a final line feed
        // costs one empty pass, which stores nothing.
        start = end + 1;
    }
}

}  // namespace

const Locale::Name& Locale::language() {
    return State().m_Language;
}

void Locale::setLanguage(const Name& language) {
    LocaleState& state = State();
    if (language == state.m_Language) {
        return;
    }
    // Language and table are switched before the events, so listeners calling GetText read the new
    // state.
    state.m_Language = language;
    // Choosing no language keeps the current table but still raises the events.
    if (language) {
        if (auto it = state.m_LangDict.find(*language); it != state.m_LangDict.end()) {
            state.m_LangKeyDict = it->second;
        }
    }
    RaiseChanged();
}

void Locale::Load(const Name& language, std::span<const std::string> files) {
    auto table = std::make_shared<Table>();
    for (const std::string& file : files) {
        if (EndsWith(file, ".lang.asset")) {
            if (auto* asset = Assets::LoadAsset<Localizable>(file)) {
                for (const Localizable::KeyValue& entry : asset->strings) {
                    table->Set(entry.key, entry.value);
                }
            }
        } else if (auto* asset = Assets::LoadAsset<Orrin::TextAsset>(file)) {
            ReadTextTable(asset->text(), *table);
        }
    }
    Set(language, std::move(table));
}

void Locale::Set(const Name& language, TableHandle data) {
    if (!language) {
        Orrin::ThrowArgumentNull("language");
    }
    if (!data) {
        data = std::make_shared<Table>();
    }
    LocaleState& state = State();
    // Copies the handle, as data is needed again below; both handles then share one table.
    state.m_LangDict[*language] = data;
    // The language is present here, so nothing matches while no current language is set.
    if (language == state.m_Language) {
        state.m_LangKeyDict = std::move(data);
        RaiseChanged();
    }
}

std::string Locale::GetText(const std::string& key, std::span<const Orrin::Value> args) {
    const std::string* text = State().m_LangKeyDict->Find(key);
    if (text == nullptr) {
        return key;
    }
    // Without arguments the text skips formatting, so any placeholders come back as written.
    return args.empty() ? *text : Orrin::FormatText(*text, args);
}

Orrin::Event<Orrin::Action>& Locale::onLocalized() {
    return State().onLocalized;
}

Orrin::Event<Orrin::Action>& Locale::onInternalLocalized() {
    return State().onInternalLocalized;
}

Locale::TableHandle Locale::TableOf(const std::string& language) {
    auto& tables = State().m_LangDict;
    auto it = tables.find(language);
    // Null means no table was ever set for the language; one set with absent data gives an empty
    // table instead.
    return it == tables.end() ? nullptr : it->second;
}

const Locale::TableHandle& Locale::current() {
    return State().m_LangKeyDict;
}

}  // namespace Dorva
