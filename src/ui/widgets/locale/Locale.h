#pragma once
// `Locale`: the framework's keyed text tables, one per language, with a current language.
//
// Scripts fill the tables (`Set` with a map they keep sharing, or `Load` from key/value assets
// and "key=value" text files of the catalogue), switch `language` and read texts. Every change
// of the current table raises `onInternalLocalized` (the localised components, open views) and
// then `onLocalized` (the scripts), inside the call that made it.
//
// An absent language differs from the empty one. Nothing here reports missing data: files that
// load nothing are skipped and unknown keys come back as themselves. `GetText` throws `Format`
// when a text's placeholders do not match its arguments.
#include <optional>
#include "base/Callback.h"
#include "base/Dictionary.h"
#include "base/Value.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Dorva {

class Locale {
public:
    using Table = Orrin::Dictionary<std::string, std::string>;
    using TableHandle = std::shared_ptr<Table>;
    /// A language name; none differs from the empty name.
    using Name = std::optional<std::string>;

    static const Name& language();
    /// Switches the current language; a language without a table keeps answering from the
    /// previous table until one is installed. Raises both events unless nothing changed.
    static void setLanguage(const Name& language);

    /// Builds one table from the listed files, later entries replacing earlier ones, and
    /// installs it with `Set`.
    static void Load(const Name& language, std::span<const std::string> files);
    /// Installs `data` (not a copy; absent stands for an empty table) as the table of
    /// `language`; raises both events when it is the current language. Throws `ArgumentNull`
    /// for an absent language.
    static void Set(const Name& language, TableHandle data);
    /// The current text of `key`, formatted with `args` when there are any; the key itself,
    /// unformatted, when the current table lacks it.
    static std::string GetText(const std::string& key, std::span<const Orrin::Value> args = {});

    /// Raised after every change, for scripts.
    static Orrin::Event<Orrin::Action>& onLocalized();
    /// Raised after every change, before `onLocalized`.
    static Orrin::Event<Orrin::Action>& onInternalLocalized();

    /// The tables by language and the one lookups use, for inspection.
    static TableHandle TableOf(const std::string& language);
    static const TableHandle& current();
};

}  // namespace Dorva
