#pragma once
// The key-value store scripts keep small settings in: whole numbers, numbers and texts by key.
//
// Values are held in memory and written by `Save` to "settings.json" in the data folder: to a
// temporary file first, which then replaces the old one, so a run killed while saving leaves the
// previous file whole. The store is read when opened (by the host at start-up, else at first use
// from `Application::persistentDataPath()`). A file that cannot be read as a store is logged as
// an error, kept beside as "settings.json.bad", and the store starts empty.
//
// A getter answers its default when the key is missing or holds a value of another kind.
// Keys and texts must be valid UTF-8 (`Argument` otherwise). `Save` throws `Error(IO)` when the
// file cannot be written and `InvalidOperation` when there is no data folder; the values stay.
#include <string>
#include <string_view>

namespace Orrin {

class Settings {
public:
    /// Reads the store of `folder`, dropping what was held and not saved.
    static void Open(const std::string& folder);
    /// The file of the store; empty when there is no data folder.
    static std::string path();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store when it changed since it was read or saved.
    static void Save();

    static constexpr std::string_view kFileName = "settings.json";
};

}  // namespace Orrin
