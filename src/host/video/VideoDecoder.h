#pragma once
// Reads a movie, from a local file or over http or https, as pictures (RGBA, top row first) and
// sound (interleaved 16-bit stereo at the rate asked for), each in the order it plays.
//
// Pictures and sound come from one stream of packets: reading one of them decodes the other
// along the way and keeps it until asked, within bounds (`kMaxQueuedPictures`, `kMaxQueuedSeconds`
// of sound), past which the oldest is dropped. Main thread only; not copyable.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

struct VideoPicture {
    int width = 0;
    int height = 0;
    /// Seconds from the start of the movie.
    double time = 0;
    std::vector<std::uint8_t> rgba;
};

class VideoDecoder {
public:
    /// True for a local path and for http and https addresses; any other scheme is refused.
    static bool IsAllowedSource(std::string_view source);

    /// Opens the movie. Throws `Argument` for a source of another scheme, `IO` when it cannot be
    /// opened, `Format` when it holds neither picture nor sound that can be decoded, or a picture
    /// larger than `kMaxSide` on a side.
    VideoDecoder(const std::string& source, int audioRate);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool hasVideo() const;
    bool hasAudio() const;
    int width() const;
    int height() const;
    /// Seconds; 0 when the container does not say.
    double duration() const;

    /// The next picture; false once there are no more. A corrupt packet is skipped.
    bool ReadPicture(VideoPicture& out);
    /// Appends up to `frames` frames of sound to `out` and returns how many; fewer only at the end.
    std::size_t ReadAudio(std::vector<std::int16_t>& out, std::size_t frames);
    /// Every packet was read and every decoder drained.
    bool exhausted() const;

    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxQueuedPictures = 32;
    static constexpr double kMaxQueuedSeconds = 10;

private:
    struct State;
    /// Reads and decodes one packet; false once the source is exhausted.
    bool Pump();

    std::unique_ptr<State> m_state;
};

}  // namespace Orrin
