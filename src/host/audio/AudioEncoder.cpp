/*
 * Encodes samples as a WAV or Ogg Vorbis file held in memory. Encode opens libsndfile over a
 * GrowingFile, writes all frames in one call and closes the handle before it takes the bytes. The
 * callbacks share the bytes and one position, so the library can go back and fill in a header
 * after the data.
 */
#include "host/audio/AudioEncoder.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <sndfile.h>
#include <cstring>

namespace Orrin {

namespace {

struct GrowingFile {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<GrowingFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<GrowingFile*>(user);
    sf_count_t base = whence == SEEK_CUR   ? file->at
                      : whence == SEEK_END ? static_cast<sf_count_t>(file->bytes.size())
                                           : 0;
    // Positions past the end are allowed. With 10 bytes, a seek to 20 and a write of 4 give 24
    // bytes, and the gap from 10 to 19 is zeros.
    if (base + offset < 0) {
        return -1;
    }
    file->at = base + offset;
    return file->at;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<GrowingFile*>(user);
    sf_count_t available = static_cast<sf_count_t>(file->bytes.size()) - file->at;
    // available is negative when the position lies past the end; the outer max turns that into an
    // empty read.
    sf_count_t take = std::max<sf_count_t>(0, std::min(count, available));
    if (take > 0) {
        std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(take));
    }
    file->at += take;
    return take;
}

sf_count_t Write(const void* in, sf_count_t count, void* user) {
    auto* file = static_cast<GrowingFile*>(user);
    std::size_t end = static_cast<std::size_t>(file->at + count);
    // Grows only when the write passes the end: 4 bytes written at 4 in a 44-byte file replace
    // what is there and keep the length.
    if (end > file->bytes.size()) {
        file->bytes.resize(end);
    }
    std::memcpy(file->bytes.data() + file->at, in, static_cast<std::size_t>(count));
    file->at += count;
    return count;
}

sf_count_t Tell(void* user) {
    return static_cast<GrowingFile*>(user)->at;
}

}  // namespace

std::vector<std::uint8_t> AudioEncoder::Encode(const DecodedAudio& audio, AudioFileFormat format) {
    if (audio.channels < 1 || audio.channels > 2 || audio.frames() == 0) {
        ThrowArgument("audio", "needs samples in one or two channels");
    }
    SF_INFO info{};
    info.channels = audio.channels;
    info.samplerate = audio.sampleRate;
    info.format = format == AudioFileFormat::Ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                                 : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    GrowingFile file;
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    SNDFILE* out = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (out == nullptr) {
        Throw(ErrorKind::Format, fmt::format("sound cannot be encoded: {}", sf_strerror(nullptr)));
    }
    sf_count_t frames = static_cast<sf_count_t>(audio.frames());
    sf_count_t written = sf_writef_short(out, audio.samples.data(), frames);
    // Closing writes out what the encoder still holds and completes the header, so the bytes are
    // not finished before it. It also comes before the check, so the handle is released when that
    // throws.
    sf_close(out);
    if (written != frames) {
        Throw(ErrorKind::Format, "sound cannot be encoded: the encoder stopped early");
    }
    // A member of a local is not moved on return by itself; without the move the whole file would
    // be copied.
    return std::move(file.bytes);
}

}  // namespace Orrin
