/*
 * Keeps a map of typed values in memory and reads and writes it as one JSON file. Nearly every
 * public method reaches the map through State, which loads the file at first use unless Open did
 * so before. Setters and deletes change only the map and mark it dirty; Save turns it into JSON,
 * writes a temporary file and renames that over the old one. Getters look a key up by type and
 * fall back when it is missing or of another type.
 */
#include "host/platform/Settings.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"

#include <fcntl.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

namespace Orrin {

namespace {

using Json = nlohmann::json;
using Stored = std::variant<int, float, std::string>;

struct SettingsState {
    bool opened = false;
    std::string path;
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::map<std::string, Stored, std::less<>> values;
    bool dirty = false;
};

// Why a file is not a store, or nothing when it is one.
std::optional<std::string> Parse(const std::string& text,
                                 std::map<std::string, Stored, std::less<>>& out) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value to test
    // for.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::string("not valid JSON");
    }
    if (!json.is_object()) {
        return std::string("not a JSON object");
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Read in a wider type first, so that a number such as 3000000000 is refused instead
            // of being cut down to fit an int.
            long long number = value.get<long long>();
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max()) {
                return "'" + key + "' is too large for a whole number";
            }
            out[key] = static_cast<int>(number);
        } else if (value.is_number_float()) {
            double number = value.get<double>();
            // Keeps a value such as 1e39 from reaching the cast below, since a float cannot hold
            // it.
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
                return "'" + key + "' is too large for a number";
            }
            out[key] = static_cast<float>(number);
        } else {
            return "'" + key + "' is neither a number nor a text";
        }
    }
    return std::nullopt;
}

void Load(SettingsState& state) {
    state.values.clear();
    state.dirty = false;
    if (state.path.empty()) {
        return;
    }
    std::error_code ignored;
    // A save that was cut short can leave its temporary file behind. It was never renamed into
    // place, so it is dropped, and failing to remove it does not matter.
    std::filesystem::remove(state.path + ".tmp", ignored);
    std::ifstream file(state.path, std::ios::binary);
    // On a first run there is no file yet; the store stays empty and nothing is logged.
    if (!file) {
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Parse may fill part of the map before it meets a bad entry, so it works on a local one that
    // is taken over only on success.
    std::map<std::string, Stored, std::less<>> values;
    std::optional<std::string> problem = Parse(text.str(), values);
    if (!problem) {
        state.values = std::move(values);
        return;
    }
    file.close();
    std::string kept = state.path + ".bad";
    std::error_code error;
    // Moved aside because the next Save would otherwise replace it and lose its contents.
    std::filesystem::rename(state.path, kept, error);
    Log::Error(
        "settings: " + state.path + " is unreadable (" + *problem + "); started empty" +
        (error ? ", and could not keep it aside: " + error.message() : ", kept it as " + kept));
}

SettingsState& State() {
    SettingsState& state = Services::Get<SettingsState>();
    if (!state.opened) {
        // Set before Load, which may log an error: a log listener that reads a setting then comes
        // back here and finds the empty store instead of starting a second load.
        state.opened = true;
        std::string folder = Application::persistentDataPath();
        state.path = folder.empty()
                         ? std::string()
                         : (std::filesystem::path(folder) / Settings::kFileName).string();
        Load(state);
    }
    return state;
}

// Dumping the text makes the JSON library check its UTF-8, which it reports by a type_error.
// Checking when a value is set puts the error at the call that caused it; otherwise the later dump
// in Save would throw and nothing could be written.
std::string CheckText(std::string_view what, std::string_view text) {
    std::string copy(text);
    try {
        (void)Json(copy).dump();
    } catch (const Json::type_error&) {
        ThrowArgument(what, "must be valid UTF-8 text");
    }
    return copy;
}

// Null both for a missing key and for a value of another type: after SetFloat("x", 2.0f),
// GetInt("x") gives its fallback. The pointer leads into the map, so the getters copy the value at
// once.
template <class T>
const T* Lookup(std::string_view key) {
    SettingsState& state = State();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Stored value) {
    SettingsState& state = State();
    // CheckText throws before the map is touched, so a bad key leaves no empty entry behind.
    state.values[CheckText("key", key)] = std::move(value);
    state.dirty = true;
}

// The float's shortest decimal form, so that the file shows 0.1 rather than 0.100000001.
double Shortest(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

void WriteAll(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Throw(ErrorKind::IO, "settings: cannot write " + path + ": " + std::strerror(errno));
    }
    std::size_t done = 0;
    // One write may take only part of the text: if 60 of 100 bytes went out, the next call starts
    // at byte 60 and asks for 40. A call interrupted by a signal is simply repeated.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Saved first, because close may change errno.
            int code = errno;
            ::close(fd);
            Throw(ErrorKind::IO, "settings: cannot write " + path + ": " + std::strerror(code));
        }
        done += static_cast<std::size_t>(n);
    }
    // On disk before the rename, or a crash could leave the new name on an empty file.
    bool synced = ::fsync(fd) == 0;
    int code = errno;
    // The close stands first in the condition so that the descriptor is released even when the
    // sync failed.
    if (::close(fd) != 0 || !synced) {
        Throw(ErrorKind::IO, "settings: cannot write " + path + ": " + std::strerror(code));
    }
}

}  // namespace

void Settings::Open(const std::string& folder) {
    SettingsState& state = Services::Get<SettingsState>();
    // Marks the store as opened, so that State does not load it again from the application's data
    // path.
    state.opened = true;
    state.path =
        folder.empty() ? std::string() : (std::filesystem::path(folder) / kFileName).string();
    Load(state);
}

std::string Settings::path() {
    return State().path;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Lookup<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = Lookup<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void Settings::SetFloat(std::string_view key, float value) {
    // The file could not hold it, and would be unreadable as a whole next time.
    if (!std::isfinite(value)) {
        ThrowArgumentRange("value", "a stored number must be finite");
    }
    Store(key, value);
}
void Settings::SetString(std::string_view key, std::string_view value) {
    Store(key, CheckText("value", value));
}

bool Settings::HasKey(std::string_view key) {
    return State().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    SettingsState& state = State();
    auto it = state.values.find(key);
    if (it != state.values.end()) {
        state.values.erase(it);
        // Set only when something was removed, so deleting an unknown key does not cause a write.
        state.dirty = true;
    }
}

void Settings::DeleteAll() {
    SettingsState& state = State();
    if (!state.values.empty()) {
        state.values.clear();
        state.dirty = true;
    }
}

void Settings::Save() {
    SettingsState& state = State();
    // Tested before the path, so an unchanged store can be saved without a data folder and does
    // not throw.
    if (!state.dirty) {
        return;
    }
    if (state.path.empty()) {
        Throw(ErrorKind::InvalidOperation, "settings: there is no data folder to save to");
    }
    // Must start as an object: a default Json is null, which Parse would refuse at the next load.
    // An emptied store is written as {}.
    Json json = Json::object();
    for (const auto& [key, value] : state.values) {
        if (const int* i = std::get_if<int>(&value)) {
            json[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Stored as a floating-point number, so 2 is written as 2.0 and loads as a float
            // again, not as an int.
            json[key] = Shortest(*f);
        } else {
            json[key] = std::get<std::string>(value);
        }
    }
    std::filesystem::path target(state.path);
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the temporary file
    // in WriteAll fails and reports it.
    std::filesystem::create_directories(target.parent_path(), error);
    std::string temporary = state.path + ".tmp";
    WriteAll(temporary, json.dump(2) + "\n");
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Throw(ErrorKind::IO, "settings: cannot replace " + state.path + ": " + error.message());
    }
    // Cleared last, so that after a failure in any step above the store still counts as changed
    // and the next Save tries again.
    state.dirty = false;
}

}  // namespace Orrin
