/*
 * Holds the records in memory together with three key lists that say how memory and disk differ:
 * keys to write, keys to remove and keys to read again. `Set` and `Delete` move a key between
 * these lists, and `Save` works off the deletions and then the writes. `Get`, `Set`, `Delete` and
 * `Save` reach the data through `State()`, which scans the record folder on first use. `FileOf`
 * maps a key to its file and rejects unsuitable keys before `Get`, `Set` or `Delete` touch the
 * state.
 */
#include "core/storage/RecordUtil.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/storage/DataFolders.h"
#include "core/storage/FileHelper.h"
#include "host/platform/Log.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Dorva {

namespace fs = std::filesystem;

namespace {

/// Keys in order of first change, each once.
class KeyList {
public:
    bool Contains(const std::string& key) const {
        return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end();
    }
    void Add(const std::string& key) {
        if (!Contains(key)) {
            m_keys.push_back(key);
        }
    }
    void Remove(const std::string& key) { std::erase(m_keys, key); }
    // Empties the list before the caller walks the result, so `Save` can put failed keys back
    // while it is still looping.
    std::vector<std::string> Take() { return std::exchange(m_keys, {}); }

private:
    std::vector<std::string> m_keys;
};

struct RecordState {
    bool loaded = false;
    // A key with a null value is a known record without text: `Get` returns null for it, not the
    // default.
    std::unordered_map<std::string, std::optional<std::string>> records;
    KeyList recordDirty;
    KeyList deleteDirty;
    KeyList readDirty;
};

// A zero byte is refused because it would end the name early in a system call.
fs::path FileOf(std::string_view key) {
    if (key.empty() || key.find('\0') != std::string_view::npos) {
        Orrin::ThrowArgument("key", "is not a record name");
    }
    // Normalising moves any surplus ".." to the front, so checking the first part is enough:
    // "bag/../../x" becomes "../x.record" and is refused, while "bag/slot1" stays inside.
    fs::path relative = fs::path(std::string(key) + ".record").lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory() ||
        relative.empty() || *relative.begin() == "..") {
        Orrin::ThrowArgument("key", "leaves the record folder");
    }
    return RecordUtil::RecordRootPath() / relative;
}

void ReadBack(RecordState& state, const std::string& key) {
    // Taken off the list before reading, so a file that cannot be read is not tried again at each
    // `Get`; the value in memory then stays as it was.
    state.readDirty.Remove(key);
    try {
        if (auto text = FileHelper::ReadString(FileOf(key))) {
            state.records[key] = std::move(*text);
        } else {
            state.records[key] = std::nullopt;
        }
    } catch (const Orrin::Error& error) {
        Orrin::Log::Error(error.message());
    }
}

RecordState& State() {
    auto& state = Orrin::Services::Get<RecordState>();
    if (!state.loaded) {
        state.loaded = true;
        std::error_code error;
        // With the error code, a record folder that does not exist yet gives an empty loop instead
        // of an exception.
        for (const auto& entry : fs::directory_iterator(RecordUtil::RecordRootPath(), error)) {
            if (entry.path().extension() == ".record" && entry.is_regular_file(error)) {
                // Only the last suffix is dropped: "a.b.record" gives the key "a.b".
                std::string key = entry.path().stem().string();
                if (!state.readDirty.Contains(key)) {
                    ReadBack(state, key);
                }
            }
        }
    }
    return state;
}

}  // namespace

fs::path RecordUtil::RecordRootPath() {
    return DataFolders::PersistentDataPath() / "Record/";
}

std::optional<std::string> RecordUtil::Get(std::string_view key,
                                           std::optional<std::string> defaultValue) {
    // Called for its checks alone; an unsuitable key throws here and the path is not used.
    FileOf(key);
    auto& state = State();
    std::string name(key);
    // `Save` listed this key after writing it, so its file is read once more before the value is
    // returned.
    if (state.readDirty.Contains(name)) {
        ReadBack(state, name);
    }
    auto it = state.records.find(name);
    return it != state.records.end() ? it->second : defaultValue;
}

void RecordUtil::Set(std::string_view key, std::optional<std::string> value) {
    FileOf(key);
    auto& state = State();
    std::string name(key);
    state.records[name] = std::move(value);
    // The value in memory is now newer than the file and than any pending deletion.
    state.readDirty.Remove(name);
    state.deleteDirty.Remove(name);
    state.recordDirty.Add(name);
}

// Forgets the value at once, so `Get` returns the default again, but the file stays until `Save`.
// Deleting an unknown key is harmless, since removing a missing file is not an error.
void RecordUtil::Delete(std::string_view key) {
    FileOf(key);
    auto& state = State();
    std::string name(key);
    state.records.erase(name);
    state.readDirty.Remove(name);
    state.recordDirty.Remove(name);
    state.deleteDirty.Add(name);
}

void RecordUtil::Save() {
    auto& state = State();
    for (const std::string& key : state.deleteDirty.Take()) {
        state.recordDirty.Remove(key);
        std::error_code error;
        fs::path file = FileOf(key);
        if (fs::remove(file, error); error) {
            // The file still holds the value: remove it again at the next save, or it comes
            // back at the next start.
            Orrin::Log::Error(file.string() + ": " + error.message());
            state.deleteDirty.Add(key);
        }
    }
    for (const std::string& key : state.recordDirty.Take()) {
        auto it = state.records.find(key);
        if (it == state.records.end()) {
            continue;
        }
        try {
            // A null value is stored as an empty file, so once it is read back it is empty text
            // rather than null.
            FileHelper::WriteString(FileOf(key), it->second.value_or(""));
            // Reached only after a successful write, so a value that failed to reach the disk is
            // not replaced by older file content.
            state.readDirty.Add(key);
        } catch (const Orrin::Error& error) {
            // The file still holds the old value or none: keep the new one in memory and
            // write it again at the next save instead of reading the file back over it.
            Orrin::Log::Error(error.message());
            state.recordDirty.Add(key);
        }
    }
}

}  // namespace Dorva
