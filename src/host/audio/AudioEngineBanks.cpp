// Loading and unloading banks, and the pool their media are charged to.
#include "base/Error.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/AudioEngineState.h"
#include "host/audio/SoundBankReader.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_set>

namespace Orrin {

namespace {

constexpr std::string_view kExtension = ".bnk";
// Upper bound for a bank file, 1,073,741,824 bytes. ReadAll compares the size with it before it
// allocates the buffer.
constexpr std::uintmax_t kMaxBankBytes = std::uintmax_t{1} << 30;

// Strips one extension at most and matches case exactly: "Combat.bnk" becomes "Combat",
// "a.bnk.bnk" becomes "a.bnk", and a bare ".bnk" stays whole. The result is a view into the
// caller's text, so it must be copied before it is kept.
std::string_view BankKey(std::string_view name) {
    if (name.size() > kExtension.size() && name.ends_with(kExtension)) {
        name.remove_suffix(kExtension.size());
    }
    return name;
}

/// A bank name is a file name: it cannot reach outside the base paths.
bool ValidName(std::string_view key) {
    return !key.empty() && key != "." && key != ".." &&
           key.find_first_of("/\\") == std::string_view::npos &&
           key.find('\0') == std::string_view::npos;
}

// 32-bit FNV-1a over the key without its extension, so "Combat" and "Combat.bnk" give the same id.
// The loop takes unsigned char because a negative char would flip the upper bits of the hash; the
// multiplication wraps modulo 2^32.
std::uint32_t BankId(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : key) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        Throw(ErrorKind::IO, fmt::format("{}: {}", path.string(), error.message()));
    }
    if (size > kMaxBankBytes) {
        Throw(ErrorKind::Format, fmt::format("{}: {} bytes is too large", path.string(), size));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened and one that yields fewer bytes than its reported size both end
    // here. An empty file passes and gives an empty vector.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Throw(ErrorKind::IO, fmt::format("{}: cannot be read", path.string()));
    }
    return bytes;
}

}  // namespace

AudioResult AudioEngine::LoadBank(std::string_view name, std::uint32_t& bankId,
                                  std::int32_t poolId) {
    // Cleared first, so that every failing return leaves the caller with id 0.
    bankId = 0;
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    std::string_view key = BankKey(name);
    if (!ValidName(key) || poolId != -1) {
        Log::Error(
            fmt::format("Sound bank \"{}\" (pool {}) cannot be loaded: a bank is a file "
                        "name in the default pool",
                        name, poolId));
        return AudioResult::InvalidParameter;
    }
    if (auto it = m_state->banks.find(key); it != m_state->banks.end()) {
        bankId = it->second->id;
        return AudioResult::BankAlreadyLoaded;
    }
    // Repeats the remembered reason without searching the disk or logging again, until
    // ResetBankBookkeeping clears it.
    if (auto it = m_state->failed.find(key); it != m_state->failed.end()) {
        return it->second;
    }

    std::string fileName = std::string(key) + std::string(kExtension);
    std::vector<std::string> folders = m_state->basePaths;
    if (!m_settings.basePath.empty()) {
        folders.push_back(m_settings.basePath);
    }
    std::filesystem::path found;
    // The locator is asked with the extension added, whichever form the caller used. An empty
    // answer, or a path that is no regular file, falls through to the folders.
    if (m_state->locator) {
        std::error_code error;
        if (std::string located = m_state->locator(fileName);
            !located.empty() && std::filesystem::is_regular_file(located, error)) {
            found = located;
        }
    }
    // The test on `found` skips the folders altogether when the locator has already supplied a
    // file.
    for (std::size_t i = 0; i < folders.size() && found.empty(); ++i) {
        const std::string& folder = folders[i];
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        std::error_code error;
        // The error_code overload makes a folder that is missing or cannot be read count as "not
        // here" instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) {
            found = candidate;
            break;
        }
    }
    if (found.empty()) {
        Log::Error(
            fmt::format("Sound bank {} is in none of the {} base paths", fileName, folders.size()));
        m_state->failed.emplace(std::string(key), AudioResult::FileNotFound);
        return AudioResult::FileNotFound;
    }

    auto bank = std::make_shared<LoadedBank>();
    std::size_t embedded = 0;
    std::size_t fileSize = 0;
    try {
        std::vector<std::uint8_t> bytes = ReadAll(found);
        fileSize = bytes.size();
        bank->data = SoundBankReader::Read(bytes);
    } catch (const Error& error) {
        Log::Error(
            fmt::format("Sound bank {} cannot be read: {}", found.string(), error.message()));
        m_state->failed.emplace(std::string(key), AudioResult::InvalidFile);
        return AudioResult::InvalidFile;
    }
    // Taken from the file actually opened, so PostEvent looks for streamed sounds beside that copy
    // of the bank.
    bank->folder = found.parent_path().string();
    bank->id = BankId(key);
    // Only the relative order matters. A load that fails for lack of memory further down leaves a
    // gap in the numbers, which does no harm.
    bank->order = ++m_state->banksLoaded;

    // Decode first and charge the pool with what stays in memory: the samples and the tables.
    std::vector<DecodedAudio> decoded(bank->data.media.size());
    std::size_t charge = 0;
    for (std::size_t i = 0; i < bank->data.media.size(); ++i) {
        const SoundMediaEntry& media = bank->data.media[i];
        embedded += media.bytes.size();
        if (media.streamed) {
            continue;
        }
        // One bad sound does not fail the bank: its slot stays empty, adds nothing to the charge,
        // and the others load.
        try {
            decoded[i] =
                AudioDecoder::Decode(media.bytes, fmt::format("{}/{}", fileName, media.name));
            charge += decoded[i].samples.size() * sizeof(std::int16_t);
        } catch (const Error& error) {
            Log::Error(fmt::format("Sound {} stays silent: {}", media.name, error.message()));
        }
    }
    // The embedded sound files are released below, so only the rest of the file is charged. A
    // 100,000-byte bank holding 90,000 bytes of sound files that decode to 200,000 samples is
    // charged 400,000 + 10,000 = 410,000 bytes.
    charge += fileSize - embedded;
    // The setting is in KB: 2048 gives 2,097,152 bytes. The clamp comes before the cast, since a
    // negative value would turn into a huge unsigned size.
    std::size_t pool = static_cast<std::size_t>(std::max(m_settings.defaultPoolSize, 0)) * 1024;
    // No buffer, event or bank has been stored yet, so there is nothing to undo. The result is not
    // put in `failed`, so the same bank can be tried again once another is unloaded. A charge that
    // fills the pool exactly is accepted.
    if (m_state->poolUsed + charge > pool) {
        return AudioResult::InsufficientMemory;
    }

    AudioMixer& mixer = AudioMixer::Current();
    // Runs parallel to `data.media`: PostEvent uses one index for both.
    bank->media.resize(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        DecodedAudio& audio = decoded[i];
        LoadedMedia& media = bank->media[i];
        media.generation = mixer.generation();
        media.bytes = audio.samples.size() * sizeof(std::int16_t);
        media.buffer =
            mixer.NewBuffer(audio.channels, audio.sampleRate, audio.samples.data(), audio.frames());
        // The embedded file is no longer needed once it is a buffer.
        std::vector<std::uint8_t>().swap(bank->data.media[i].bytes);
    }
    bank->charge = charge;
    m_state->poolUsed += charge;
    for (const SoundEventData& event : bank->data.events) {
        // try_emplace leaves an event with the bank that brought it first. The raw pointer goes
        // into `bank->data.events`, so that vector must not change while the bank is loaded; the
        // shared pointer beside it keeps it alive.
        m_state->events.try_emplace(event.name, State::EventRef{bank, &event});
    }
    m_state->banks.emplace(std::string(key), bank);
    bankId = bank->id;
    if (m_settings.logging) {
        Log::Info(fmt::format("Sound bank {} loaded: {} events, {} KB", fileName,
                              bank->data.events.size(), charge / 1024));
    }
    return AudioResult::Success;
}

AudioResult AudioEngine::UnloadBank(std::string_view name) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    auto it = m_state->banks.find(BankKey(name));
    if (it == m_state->banks.end()) {
        return AudioResult::InvalidParameter;
    }
    // This reference keeps the bank alive after the map, the voices and the events have dropped
    // theirs; its media and charge are still needed below.
    std::shared_ptr<LoadedBank> bank = it->second;
    m_state->banks.erase(it);
    // Its sounds stop before its buffers go: a playing buffer cannot be freed.
    std::erase_if(m_state->voices,
                  [&](const std::unique_ptr<VoiceState>& voice) { return voice->bank == bank; });
    std::unordered_set<std::string> orphaned;
    for (auto event = m_state->events.begin(); event != m_state->events.end();) {
        if (event->second.bank == bank) {
            // The name is copied before the erase, which destroys the key.
            orphaned.insert(event->first);
            event = m_state->events.erase(event);
        } else {
            ++event;
        }
    }
    // An event that another loaded bank also holds stays playable from the earliest of them.
    if (!orphaned.empty()) {
        std::vector<std::shared_ptr<LoadedBank>> others;
        for (const auto& entry : m_state->banks) {
            others.push_back(entry.second);
        }
        // The map has no useful order, so the banks are sorted by load order and try_emplace lets
        // the first one win. If banks 1, 2 and 3 share an event and bank 1 goes, bank 2 takes it
        // over.
        std::sort(others.begin(), others.end(),
                  [](const auto& a, const auto& b) { return a->order < b->order; });
        for (const std::shared_ptr<LoadedBank>& other : others) {
            for (const SoundEventData& event : other->data.events) {
                if (orphaned.contains(event.name)) {
                    m_state->events.try_emplace(event.name, State::EventRef{other, &event});
                }
            }
        }
    }
    AudioMixer& mixer = AudioMixer::Current();
    for (LoadedMedia& media : bank->media) {
        mixer.FreeBuffer(media.buffer, media.generation);
        media.buffer = 0;
    }
    // Gives back exactly the amount LoadBank added, so the stored charge must not change in
    // between.
    m_state->poolUsed -= bank->charge;
    return AudioResult::Success;
}

void AudioEngine::UnloadAllBanks() {
    // The names are copied because UnloadBank erases from the map being walked. UnloadBank refuses
    // when the engine is not initialized, so this has an effect only while `m_initialized` is
    // still true.
    std::vector<std::string> names;
    for (const auto& entry : m_state->banks) {
        names.push_back(entry.first);
    }
    for (const std::string& name : names) {
        UnloadBank(name);
    }
}

void AudioEngine::ResetBankBookkeeping() {
    m_state->failed.clear();
}

bool AudioEngine::IsBankLoaded(std::string_view name) const {
    return m_state->banks.find(BankKey(name)) != m_state->banks.end();
}

std::size_t AudioEngine::poolUsed() const {
    return m_state->poolUsed;
}

}  // namespace Orrin
