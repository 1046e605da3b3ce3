/*
 * Opens a movie with FFmpeg and turns its packets into two queues, RGBA pictures and interleaved
 * stereo samples. The constructor picks at most one picture stream and one sound stream and opens
 * a decoder for each. After that nothing is decoded until a read finds its queue too short; it
 * then calls `Pump` repeatedly, and each packet goes through `Drain` to `TakePicture` or
 * `TakeSound`. Both reads share the one position in the source, so a packet taken for one of them
 * is never read again for the other.
 */
#include "host/video/VideoDecoder.h"

#include "base/Error.h"

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>

namespace Orrin {

namespace {

std::string AvText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// The characters pass through unsigned char because `std::tolower` is undefined for negative
// values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// The scheme of an address ("http" of "http://..."), or empty for a plain path.
std::string SchemeOf(std::string_view source) {
    std::size_t colon = source.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string_view scheme = source.substr(0, colon);
    bool word = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    return word ? Lower(scheme) : std::string();
}

// FFmpeg's free functions take the address of a pointer and null it. Here that is the deleter's
// own copy, so the owner must be a `unique_ptr` that drops its pointer too.
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;

// Null on any failure, which the constructor treats as a stream that cannot be used. The context
// is owned from its allocation on, so the early return frees a half-opened one.
CodecPtr OpenCodec(AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        return nullptr;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return context;
}

}  // namespace

// Everything FFmpeg allocates for one movie, plus the decoded output waiting to be read. Because
// it is a complete member before the decoder's constructor body runs, a throw from there still
// destroys it and closes the source.
struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    CodecPtr video;
    CodecPtr audio;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    std::unique_ptr<AVFrame, FrameDeleter> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketDeleter> packet{av_packet_alloc()};
    int audioRate = 44100;
    // The end comes in two steps: `readAll` means no packets are left to read, `exhausted` that
    // the decoders have given up what they held as well.
    bool readAll = false;
    bool exhausted = false;
    std::deque<VideoPicture> pictures;
    std::deque<std::int16_t> sound;  // interleaved stereo

    // All three calls accept null, so a movie that failed to open, or never needed a scaler or
    // resampler, is released the same way.
    ~State() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        avformat_close_input(&format);
    }

    double Seconds(const AVFrame& decoded, const AVStream& stream) const {
        std::int64_t pts = decoded.best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) {
            return pictures.empty() ? 0.0 : pictures.back().time;
        }
        // Timestamps count in units of the stream's time base and need not begin at zero. With a
        // base of 1/90000, a start of 3600 and a timestamp of 93600, the picture is at 1.0 second.
        double start = stream.start_time == AV_NOPTS_VALUE ? 0.0 : double(stream.start_time);
        return (double(pts) - start) * av_q2d(stream.time_base);
    }

    // The size is checked again for every frame, since a stream may change its resolution after
    // the constructor accepted it.
    void TakePicture(const AVFrame& decoded) {
        if (decoded.width <= 0 || decoded.height <= 0 || decoded.width > kMaxSide ||
            decoded.height > kMaxSide) {
            return;
        }
        // Returns the same context while size and format stay the same, and otherwise frees the
        // old one and makes another. The result must therefore always replace `scaler`.
        scaler = sws_getCachedContext(scaler, decoded.width, decoded.height,
                                      static_cast<AVPixelFormat>(decoded.format), decoded.width,
                                      decoded.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                      nullptr, nullptr);
        if (scaler == nullptr) {
            return;
        }
        VideoPicture picture;
        picture.width = decoded.width;
        picture.height = decoded.height;
        picture.time = Seconds(decoded, *format->streams[videoIndex]);
        picture.rgba.resize(std::size_t(decoded.width) * decoded.height * 4);
        // RGBA is a packed format: one plane, with rows of width * 4 bytes and no padding between
        // them.
        std::uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {decoded.width * 4, 0, 0, 0};
        // The return value is the number of rows written; a picture with fewer is dropped rather
        // than queued half filled.
        if (sws_scale(scaler, decoded.data, decoded.linesize, 0, decoded.height, planes, strides) !=
            decoded.height) {
            return;
        }
        // The bound matters for memory: a 1920x1080 picture takes 8,294,400 bytes, so 32 of them
        // take about 265 MB.
        if (pictures.size() >= kMaxQueuedPictures) {
            pictures.pop_front();
        }
        pictures.push_back(std::move(picture));
    }

    // Converts one decoded frame to 16-bit stereo at `audioRate` and queues it. Null asks the
    // resampler for the samples it still holds back, and is passed only once the resampler exists.
    void TakeSound(const AVFrame* decoded) {
        if (resampler == nullptr) {
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, audioRate,
                                    &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(resampler) < 0) {
                // Sound is given up for good: with the index cleared, `hasAudio` turns false,
                // `ReadAudio` stops pumping and later sound packets are ignored, while the
                // pictures go on.
                swr_free(&resampler);
                audioIndex = -1;
                return;
            }
        }
        int inFrames = decoded ? decoded->nb_samples : 0;
        // An upper bound that includes samples held from earlier calls. From 48000 to 44100 Hz,
        // 1024 frames become about 941, and `made` below tells how many really came out.
        int room = swr_get_out_samples(resampler, inFrames);
        if (room <= 0) {
            return;
        }
        std::vector<std::int16_t> out(std::size_t(room) * 2);
        std::uint8_t* outPlanes[1] = {reinterpret_cast<std::uint8_t*>(out.data())};
        int made = swr_convert(
            resampler, outPlanes, room,
            decoded ? const_cast<const std::uint8_t**>(decoded->extended_data) : nullptr, inFrames);
        if (made <= 0) {
            return;
        }
        sound.insert(sound.end(), out.begin(), out.begin() + std::ptrdiff_t(made) * 2);
        // Counted in samples, two per frame: 10 seconds at 44100 Hz is 882,000. Limit and queue
        // size are both even, so trimming removes whole frames and left and right never swap.
        auto limit = static_cast<std::size_t>(kMaxQueuedSeconds * audioRate) * 2;
        if (sound.size() > limit) {
            sound.erase(sound.begin(), sound.begin() + std::ptrdiff_t(sound.size() - limit));
        }
    }

    /// Receives every frame the decoder has ready.
    void Drain(AVCodecContext* codec, bool isVideo) {
        // Any nonzero result ends the loop, whether the decoder wants more input, is at its end or
        // failed. `audioIndex` is tested for each frame because `TakeSound` may clear it midway.
        while (avcodec_receive_frame(codec, frame.get()) == 0) {
            if (isVideo) {
                TakePicture(*frame);
            } else if (audioIndex >= 0) {
                TakeSound(frame.get());
            }
            av_frame_unref(frame.get());
        }
    }
};

// An embedded zero byte is refused because the library receives a C string and would open only the
// part before it.
bool VideoDecoder::IsAllowedSource(std::string_view source) {
    if (source.empty() || source.find('\0') != std::string_view::npos) {
        return false;
    }
    std::string scheme = SchemeOf(source);
    return scheme.empty() || scheme == "http" || scheme == "https";
}

VideoDecoder::VideoDecoder(const std::string& source, int audioRate)
    : m_state(std::make_unique<State>()) {
    if (!IsAllowedSource(source)) {
        ThrowArgument("source", "only local files and http or https addresses can be played");
    }
    if (audioRate < 8000 || audioRate > 192000) {
        ThrowArgumentRange("audioRate", "8000 to 192000");
    }
    // Failures reach the caller as errors with their reason; the library's own lines would only
    // repeat them on the standard error stream.
    av_log_set_level(AV_LOG_QUIET);
    // From here on each resource is stored in the state as soon as it exists, so the throws below
    // need no cleanup of their own.
    State& s = *m_state;
    s.audioRate = audioRate;
    bool remote = !SchemeOf(source).empty();
    // A plain path is always a file: "file:" keeps a name such as "concat:a|b" from choosing a
    // protocol, and the list holds every nested open (a playlist's entries) to the same rule.
    std::string url = remote ? source : "file:" + source;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", remote ? "http,https,tcp,tls" : "file", 0);
    if (remote) {
        // The value is in microseconds: 15 seconds for a network read or write.
        av_dict_set(&options, "rw_timeout", "15000000", 0);
    }
    int opened = avformat_open_input(&s.format, url.c_str(), nullptr, &options);
    // The open call leaves the entries it did not use in the dictionary, so it is freed on success
    // and failure alike, before the result is checked.
    av_dict_free(&options);
    if (opened < 0) {
        Throw(ErrorKind::IO, fmt::format("{}: {}", source, AvText(opened)));
    }
    if (int found = avformat_find_stream_info(s.format, nullptr); found < 0) {
        Throw(ErrorKind::Format, fmt::format("{}: {}", source, AvText(found)));
    }
    s.videoIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    s.audioIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // A picture stream that cannot be decoded or is too large is not an error by itself; it is
    // dropped and the movie plays as sound only. The sound stream is treated likewise, and only
    // losing both throws.
    if (s.videoIndex >= 0) {
        s.video = OpenCodec(s.format->streams[s.videoIndex]);
        if (!s.video || s.video->width <= 0 || s.video->height <= 0 || s.video->width > kMaxSide ||
            s.video->height > kMaxSide) {
            s.video.reset();
            s.videoIndex = -1;
        }
    }
    if (s.audioIndex >= 0) {
        s.audio = OpenCodec(s.format->streams[s.audioIndex]);
        if (!s.audio || s.audio->sample_rate <= 0 || s.audio->ch_layout.nb_channels <= 0) {
            s.audio.reset();
            s.audioIndex = -1;
        }
    }
    if (s.videoIndex < 0 && s.audioIndex < 0) {
        Throw(ErrorKind::Format,
              fmt::format("{}: no picture or sound that can be decoded", source));
    }
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::hasVideo() const {
    return m_state->videoIndex >= 0;
}
bool VideoDecoder::hasAudio() const {
    return m_state->audioIndex >= 0;
}
int VideoDecoder::width() const {
    return m_state->video ? m_state->video->width : 0;
}
int VideoDecoder::height() const {
    return m_state->video ? m_state->video->height : 0;
}
// The container counts in units of AV_TIME_BASE, so 90,500,000 is 90.5 seconds. An unknown
// duration is a negative value and falls to 0.
double VideoDecoder::duration() const {
    std::int64_t d = m_state->format->duration;
    return d > 0 ? double(d) / AV_TIME_BASE : 0.0;
}

bool VideoDecoder::exhausted() const {
    return m_state->exhausted;
}

// One step of decoding. True means only that it is worth calling again: the packet may belong to
// another stream or yield no output yet, so callers loop on their own queue.
bool VideoDecoder::Pump() {
    State& s = *m_state;
    if (s.exhausted) {
        return false;
    }
    if (s.readAll) {
        // Flush: whatever the decoders still hold.
        if (s.video) {
            // A null packet puts the decoder into draining mode, in which it hands out the frames
            // it kept back for reordering.
            avcodec_send_packet(s.video.get(), nullptr);
            s.Drain(s.video.get(), true);
        }
        if (s.audio && s.audioIndex >= 0) {
            avcodec_send_packet(s.audio.get(), nullptr);
            s.Drain(s.audio.get(), false);
            // This must follow the sound decoder's last frames, since they pass through the
            // resampler too and add to what it holds.
            if (s.resampler) {
                s.TakeSound(nullptr);
            }
        }
        s.exhausted = true;
        return false;
    }
    int read = av_read_frame(s.format, s.packet.get());
    // A read error is handled like the end of the file: what was decoded so far still plays.
    // Returning true lets the next call do the flush.
    if (read < 0) {
        s.readAll = true;
        return true;
    }
    AVPacket* packet = s.packet.get();
    if (s.video && packet->stream_index == s.videoIndex) {
        // A packet the decoder refuses is skipped: the next key frame recovers.
        avcodec_send_packet(s.video.get(), packet);
        s.Drain(s.video.get(), true);
    } else if (s.audio && s.audioIndex >= 0 && packet->stream_index == s.audioIndex) {
        avcodec_send_packet(s.audio.get(), packet);
        s.Drain(s.audio.get(), false);
    }
    // Needed for packets of ignored streams as well; it releases the data before the packet is
    // reused for the next read.
    av_packet_unref(packet);
    return true;
}

bool VideoDecoder::ReadPicture(VideoPicture& out) {
    State& s = *m_state;
    while (s.pictures.empty() && s.video && Pump()) {
    }
    // The queue decides, not the result of `Pump`: the flushing call returns false yet may have
    // queued the last pictures.
    if (s.pictures.empty()) {
        return false;
    }
    out = std::move(s.pictures.front());
    s.pictures.pop_front();
    return true;
}

// Asking for 1024 frames needs 2048 samples. If the source ends with 1500 queued, all are appended
// and 750 is returned. Without a sound stream nothing is pumped, so pictures are not used up in
// vain.
std::size_t VideoDecoder::ReadAudio(std::vector<std::int16_t>& out, std::size_t frames) {
    State& s = *m_state;
    while (s.sound.size() < frames * 2 && s.audioIndex >= 0 && Pump()) {
    }
    std::size_t taken = std::min(frames * 2, s.sound.size());
    out.insert(out.end(), s.sound.begin(), s.sound.begin() + std::ptrdiff_t(taken));
    s.sound.erase(s.sound.begin(), s.sound.begin() + std::ptrdiff_t(taken));
    return taken / 2;
}

}  // namespace Orrin
