/*
 * MakeMovie opens a container, adds up to two tracks through Open, and then creates pictures and
 * pieces of sound in order of time, passing each one through Send to its encoder and on to the
 * file. The order of the steps matters: tracks before the header, the header before any packet,
 * and both encoders drained before the trailer. Errors reported through Check become exceptions.
 */
#pragma once
// Writes small movies at run time with the encoders of the decoding library: MPEG-4 pictures of
// solid colours and 16-bit stereo sine tones, in a Matroska file.
#include "base/math/Color32.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Orrin::Testing {

// The picture count is seconds times fps, rounded, so the defaults give 30. Designated
// initialisers must name the fields in the order they have here.
struct MovieSpec {
    int width = 64;
    int height = 48;
    int fps = 30;
    double seconds = 1.0;
    /// The colour of each frame by its index.
    std::function<Color32(int frame)> colour = [](int) { return Color32{255, 0, 0, 255}; };
    bool video = true;
    /// Hz; 0 for no sound.
    double tone = 440;
};

namespace Detail {

inline void Check(int code, const char* what) {
    // The library reports errors as negative numbers; zero and positive results count as success.
    if (code < 0) {
        throw std::runtime_error(std::string("making a movie: ") + what);
    }
}

// A null codec means that the movie does not have this track. The codec is freed at the end of
// MakeMovie, while the stream belongs to the container and goes with it.
struct Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
};

// A null frame tells the encoder that no more input follows and brings out what it still holds.
inline void Send(AVFormatContext* file, Track& track, AVFrame* frame) {
    Check(avcodec_send_frame(track.codec, frame), "encode");
    AVPacket* packet = av_packet_alloc();
    // One frame can yield no packet or several, so this takes packets until the encoder has none
    // ready.
    while (avcodec_receive_packet(track.codec, packet) == 0) {
        // Writing the header may change the stream's time base, so timestamps are converted here.
        // With a stream base of 1/1000, picture 15 at 30 fps becomes 500.
        av_packet_rescale_ts(packet, track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // The call takes over the packet's data and leaves it blank, so the same packet can be
        // filled again.
        Check(av_interleaved_write_frame(file, packet), "write");
    }
    av_packet_free(&packet);
}

inline Track Open(AVFormatContext* file, AVCodecID id,
                  const std::function<void(AVCodecContext*)>& set) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    Track track;
    track.stream = avformat_new_stream(file, nullptr);
    track.codec = avcodec_alloc_context3(encoder);
    set(track.codec);
    // Such a container keeps the codec's setup data in its own header, not in the packets. The
    // flag has to be set before the encoder is opened.
    if (file->oformat->flags & AVFMT_GLOBALHEADER) {
        track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    Check(avcodec_open2(track.codec, encoder, nullptr), "open an encoder");
    // Copied after opening, because the encoder creates its setup data while it opens.
    Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec), "parameters");
    track.stream->time_base = track.codec->time_base;
    return track;
}

}  // namespace Detail

inline void MakeMovie(const std::string& path, const MovieSpec& spec) {
    using namespace Detail;
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "matroska", path.c_str()), "container");
    Track video, audio;
    if (spec.video) {
        video = Open(file, AV_CODEC_ID_MPEG4, [&](AVCodecContext* c) {
            c->width = spec.width;
            c->height = spec.height;
            // One tick is one picture, so a picture's index serves as its timestamp. The sound
            // track likewise counts in samples.
            c->time_base = {1, spec.fps};
            c->framerate = {spec.fps, 1};
            c->pix_fmt = AV_PIX_FMT_YUV420P;
            c->gop_size = 10;
            c->bit_rate = 800000;
        });
    }
    const int rate = 44100;
    if (spec.tone > 0) {
        audio = Open(file, AV_CODEC_ID_PCM_S16LE, [&](AVCodecContext* c) {
            c->sample_fmt = AV_SAMPLE_FMT_S16;
            c->sample_rate = rate;
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            av_channel_layout_copy(&c->ch_layout, &stereo);
            c->time_base = {1, rate};
        });
    }
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "open the file");
    Check(avformat_write_header(file, nullptr), "header");

    const int pictures = spec.video ? int(std::lround(spec.seconds * spec.fps)) : 0;
    const int piece = 1024;
    // Rounded up, so the sound can outlast the pictures: 44100 / 1024 is 43.07, which gives 44
    // pieces or about 1.02 s.
    const int pieces = spec.tone > 0 ? int(std::ceil(spec.seconds * rate / piece)) : 0;
    AVFrame* frame = av_frame_alloc();
    int picture = 0;
    int chunk = 0;
    while (picture < pictures || chunk < pieces) {
        // A finished track gets a time far beyond the other's, so the rest of the other track is
        // written. On a tie the picture goes first: picture 0, pieces 0 and 1, picture 1 at 0.033
        // s, then piece 2 at 0.046 s.
        double pictureTime = picture < pictures ? double(picture) / spec.fps : 1e9;
        double chunkTime = chunk < pieces ? double(chunk) * piece / rate : 1e9;
        // Lets go of the last buffer and clears the fields, which is why format and size are set
        // anew below. An encoder that still needs the data holds its own reference.
        av_frame_unref(frame);
        if (pictureTime <= chunkTime) {
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = spec.width;
            frame->height = spec.height;
            Check(av_frame_get_buffer(frame, 0), "picture");
            Color32 c = spec.colour(picture);
            double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
            // BT.601 in limited range, where luma runs from 16 to 235. Pure red gives y 81, u 90
            // and v 240.
            auto y = std::uint8_t(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b));
            auto u = std::uint8_t(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b));
            auto v = std::uint8_t(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b));
            for (int row = 0; row < spec.height; ++row) {
                // Rows are stepped by linesize, which may be larger than the width because of
                // padding.
                std::fill_n(frame->data[0] + row * frame->linesize[0], spec.width, y);
            }
            // The colour planes have half the size in both directions, rounded up so that an odd
            // last row or column is covered.
            for (int row = 0; row < (spec.height + 1) / 2; ++row) {
                std::fill_n(frame->data[1] + row * frame->linesize[1], (spec.width + 1) / 2, u);
                std::fill_n(frame->data[2] + row * frame->linesize[2], (spec.width + 1) / 2, v);
            }
            frame->pts = picture++;
            Send(file, video, frame);
        } else {
            frame->format = AV_SAMPLE_FMT_S16;
            frame->sample_rate = rate;
            frame->nb_samples = piece;
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            av_channel_layout_copy(&frame->ch_layout, &stereo);
            Check(av_frame_get_buffer(frame, 0), "sound");
            auto* samples = reinterpret_cast<std::int16_t*>(frame->data[0]);
            for (int i = 0; i < piece; ++i) {
                // Time is taken from the start of the movie, not of the piece, so the sine runs on
                // without a click between pieces.
                double t = double(chunk * piece + i) / rate;
                // The peak of 16000 is about half of the 16-bit range, so the cast cannot
                // overflow.
                auto s = std::int16_t(16000 * std::sin(2 * std::numbers::pi * spec.tone * t));
                samples[2 * i] = samples[2 * i + 1] = s;
            }
            frame->pts = std::int64_t(chunk++) * piece;
            Send(file, audio, frame);
        }
    }
    av_frame_free(&frame);
    for (Track* track : {&video, &audio}) {
        // Skips a track that was never opened; the others are drained so that their last packets
        // are in the file before the trailer.
        if (track->codec) {
            Send(file, *track, nullptr);
            avcodec_free_context(&track->codec);
        }
    }
    Check(av_write_trailer(file), "trailer");
    avio_closep(&file->pb);
    avformat_free_context(file);
}

}  // namespace Orrin::Testing
