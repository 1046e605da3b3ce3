#pragma once
// Decodes WAV and Ogg sound files to 16-bit samples, whole from memory or piece by piece from a
// file for streamed music.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Orrin {

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

class AudioDecoder {
public:
    /// The whole sound in `bytes`. `what` names it in errors. Throws `Format` for data that is not
    /// a sound file, has other than one or two channels, an odd rate, or runs past `kMaxSeconds`.
    static DecodedAudio Decode(std::span<const std::uint8_t> bytes, const std::string& what);

    static constexpr double kMaxSeconds = 30 * 60;
};

/// A sound file read a piece at a time. Throws `IO` when the file cannot be opened and `Format`
/// when it is not a sound file with one or two channels.
class AudioFileStream {
public:
    explicit AudioFileStream(const std::string& path);
    ~AudioFileStream();
    AudioFileStream(const AudioFileStream&) = delete;
    AudioFileStream& operator=(const AudioFileStream&) = delete;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    /// Fills up to `frames` frames; fewer at the end of the file. A read error ends the file.
    std::size_t Read(std::vector<std::int16_t>& out, std::size_t frames);
    /// Back to the first frame, for loops; false when the file cannot seek.
    bool Rewind();

private:
    void* m_file = nullptr;
    int m_channels = 0;
    int m_sampleRate = 0;
};

}  // namespace Orrin
