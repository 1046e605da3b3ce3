#pragma once
// A movie played over the whole screen: the picture scaled to fit with its aspect kept on a
// background colour, the sound on the host's mixer, the picture following the sound's clock,
// and, when asked, ended by a touch or a key.
//
// One plays at a time; starting another ends the first. The running host owns it: `Play` returns
// a movie that lives until the next one starts or the host shuts down, and that a routine can
// wait for (`co_await Orrin::Until(movie)`). Headless runs decode and mix as a windowed run does;
// only the drawing needs an open window. A source that cannot be played is logged as an error
// and gives a movie that is already over and shows nothing.
#include "base/math/Color.h"
#include "host/object/Routine.h"
#include "host/video/VideoDecoder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Orrin {

class AudioVoice;

class FullScreenMovie final : public Waitable {
public:
    struct Options {
        Color background{0, 0, 0, 1};
        /// A touch that begins or a key or button that goes down ends the movie.
        bool cancelOnInput = true;
    };

    ~FullScreenMovie() override;

    static FullScreenMovie& Play(const std::string& source, Options options);
    static FullScreenMovie& Play(const std::string& source) { return Play(source, Options{}); }
    /// The movie that plays or played last, or null.
    static FullScreenMovie* Current();

    bool isDone() const override { return m_done; }
    /// Ends it now; nothing once it is over.
    void Stop();
    bool cancelled() const { return m_cancelled; }
    /// Seconds of the movie played so far.
    double time() const { return m_clock; }
    /// The picture on screen, or null before the first and for a movie without picture.
    const VideoPicture* picture() const { return m_hasPicture ? &m_shown : nullptr; }
    const Options& options() const { return m_options; }

    /// Where a picture of that size is drawn on a screen of that size: centred, as large as
    /// fits, its aspect kept. {x, y, width, height} in pixels.
    static std::array<int, 4> FitRect(int pictureWidth, int pictureHeight, int screenWidth,
                                      int screenHeight);

private:
    FullScreenMovie(std::string source, Options options);
    /// One frame: input, sound, clock, picture.
    void Advance(double seconds);
    void FeedSound();
    void Finish();
    friend struct MovieStage;

    std::string m_source;
    Options m_options;
    std::unique_ptr<VideoDecoder> m_decoder;
    std::unique_ptr<AudioVoice> m_voice;
    std::vector<unsigned> m_buffers;          // queued on the voice, oldest first
    std::vector<std::size_t> m_bufferFrames;  // frames of each
    std::uint32_t m_generation = 0;
    double m_played = 0;  // seconds of sound in buffers already played
    double m_clock = 0;
    bool m_soundOver = true;
    VideoPicture m_shown;
    VideoPicture m_next;
    bool m_hasPicture = false;
    bool m_hasNext = false;
    bool m_pictureOver = true;
    bool m_done = false;
    bool m_cancelled = false;
};

}  // namespace Orrin
