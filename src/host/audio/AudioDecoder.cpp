/*
 * Turns sound files into 16-bit samples through libsndfile. Decode reads a whole sound from
 * memory, using callbacks that present a byte span as a file, while AudioFileStream keeps a file
 * open and reads it in portions. Both pass the header through CheckShape before they read samples,
 * so later code can count on one or two channels.
 */
#include "host/audio/AudioDecoder.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <sndfile.h>
#include <algorithm>
#include <cstring>

namespace Orrin {

namespace {

// Borrows the bytes. Seek and ReadBytes keep at between 0 and the size, so the bytes left are
// never negative.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(file->bytes.size());
    sf_count_t base = whence == SEEK_CUR ? file->at : whence == SEEK_END ? size : 0;
    sf_count_t target = base + offset;
    // In 100 bytes, -10 from the end lands on 90, while +1 from the end is refused and leaves the
    // position alone.
    if (target < 0 || target > size) {
        return -1;
    }
    file->at = target;
    return file->at;
}

sf_count_t ReadBytes(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t available = static_cast<sf_count_t>(file->bytes.size()) - file->at;
    // Reads come up short at the end: at 90 of 100, a request for 16 gets 10 and the next gets 0.
    sf_count_t take = std::clamp<sf_count_t>(count, 0, available);
    if (take > 0) {
        std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(take));
    }
    file->at += take;
    return take;
}

// Fills the write slot of the callback table; Decode opens the sound for reading only.
sf_count_t WriteBytes(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}

void CheckShape(const SF_INFO& info, const std::string& what) {
    if (info.channels < 1 || info.channels > 2) {
        Throw(ErrorKind::Format,
              fmt::format("{}: {} channels; sounds are mono or stereo", what, info.channels));
    }
    if (info.samplerate < 1000 || info.samplerate > 192000) {
        Throw(ErrorKind::Format, fmt::format("{}: sample rate {}", what, info.samplerate));
    }
}

}  // namespace

DecodedAudio AudioDecoder::Decode(std::span<const std::uint8_t> bytes, const std::string& what) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{&Length, &Seek, &ReadBytes, &WriteBytes, &Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (file == nullptr) {
        Throw(ErrorKind::Format,
              fmt::format("{}: not a sound file ({})", what, sf_strerror(nullptr)));
    }
    // Closes the handle on every way out, including the throws below.
    struct Closer {
        SNDFILE* file;
        ~Closer() { sf_close(file); }
    } closer{file};
    CheckShape(info, what);
    DecodedAudio out;
    out.channels = info.channels;
    out.sampleRate = info.samplerate;
    // At 44100 Hz this is 1800 * 44100 = 79,380,000 frames. The test follows each piece, so memory
    // runs past the limit by one piece at most.
    const std::size_t maxFrames = static_cast<std::size_t>(kMaxSeconds * info.samplerate);
    // The header's frame count is a claim, not a promise: read in pieces until the data ends.
    constexpr std::size_t kPiece = 16384;
    std::vector<std::int16_t> piece(kPiece * static_cast<std::size_t>(info.channels));
    for (;;) {
        // Counts frames, not samples: a full stereo piece is 16384 frames and 32768 values, hence
        // the multiplication below.
        sf_count_t got = sf_readf_short(file, piece.data(), static_cast<sf_count_t>(kPiece));
        if (got <= 0) {
            break;
        }
        out.samples.insert(out.samples.end(), piece.begin(), piece.begin() + got * info.channels);
        if (out.frames() > maxFrames) {
            Throw(ErrorKind::Format, fmt::format("{}: longer than {} seconds", what, kMaxSeconds));
        }
    }
    // The loop ends the same way at the end of the data and on an error; only this check tells
    // them apart.
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        Throw(ErrorKind::Format, fmt::format("{}: {}", what, sf_strerror(file)));
    }
    if (out.samples.empty()) {
        Throw(ErrorKind::Format, fmt::format("{}: no samples", what));
    }
    return out;
}

AudioFileStream::AudioFileStream(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        Throw(ErrorKind::IO, fmt::format("{}: {}", path, sf_strerror(nullptr)));
    }
    // A constructor that throws gets no destructor call, so the handle must be closed here.
    try {
        CheckShape(info, path);
    } catch (...) {
        sf_close(file);
        throw;
    }
    m_file = file;
    m_channels = info.channels;
    m_sampleRate = info.samplerate;
}

AudioFileStream::~AudioFileStream() {
    sf_close(static_cast<SNDFILE*>(m_file));
}

std::size_t AudioFileStream::Read(std::vector<std::int16_t>& out, std::size_t frames) {
    // Makes room for the full request, then cuts out to what arrived, so its earlier contents are
    // lost and its size always matches the returned frame count.
    out.resize(frames * static_cast<std::size_t>(m_channels));
    sf_count_t got =
        sf_readf_short(static_cast<SNDFILE*>(m_file), out.data(), static_cast<sf_count_t>(frames));
    std::size_t read = got > 0 ? static_cast<std::size_t>(got) : 0;
    out.resize(read * static_cast<std::size_t>(m_channels));
    return read;
}

bool AudioFileStream::Rewind() {
    // sf_seek returns the new position, or -1 on failure, so only 0 means success.
    return sf_seek(static_cast<SNDFILE*>(m_file), 0, SEEK_SET) == 0;
}

}  // namespace Orrin
