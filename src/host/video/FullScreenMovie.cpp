/*
 * Plays one movie at a time over the whole screen. `Play` stops the previous movie, opens the
 * decoder, reads the first picture and queues the first sound; two callbacks, installed once, then
 * advance the movie in the update phase and draw its picture in the render phase. `Advance`
 * refills the sound queue, takes the time from the sound while there is any, and picks the picture
 * that is due. The stage owns the movie, so a reference returned by `Play` is valid only until the
 * next `Play`.
 */
#include "host/video/FullScreenMovie.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioVoice.h"
#include "host/object/World.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"
#include "host/video/MovieScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

// Sound is kept this far ahead of the mixer, in pieces of this size.
constexpr std::size_t kPieceFrames = 2048;
// 6 pieces of 2048 frames are 12288 frames, about 0.26 seconds at 48000 Hz: a longer gap between
// two frames lets the sound run dry.
constexpr std::size_t kQueuedPieces = 6;

bool InputBegan() {
    if (Input::anyKeyDown()) {
        return true;
    }
    const std::vector<Touch>& touches = Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

/// The per-frame work of the movies of the running host.
struct MovieStage {
    std::unique_ptr<FullScreenMovie> movie;
    bool installed = false;

    static MovieStage& Get() { return Services::Get<MovieStage>(); }

    void Install() {
        // Without this check each `Play` would add another pair of callbacks, and the movie would
        // advance several times a frame.
        if (installed) {
            return;
        }
        installed = true;
        AudioMixer::Install();
        // Before the mixer mixes the frame (Render, 1000), so that the sound queued this frame
        // is heard this frame.
        World::Current().Install(Phase::Update, 1000, [] {
            MovieStage& stage = Get();
            if (stage.movie && !stage.movie->isDone()) {
                stage.movie->Advance(World::Current().times().unscaledDeltaTime);
            }
        });
        World::Current().Install(Phase::Render, 2000, [] {
            MovieStage& stage = Get();
            if (stage.movie && !stage.movie->isDone()) {
                MovieScreen::Draw(stage.movie->picture(), stage.movie->options().background);
            }
        });
    }
};

FullScreenMovie::FullScreenMovie(std::string source, Options options)
    : m_source(std::move(source)), m_options(options) {}

FullScreenMovie::~FullScreenMovie() {
    // Does nothing more after an earlier `Finish`, as the voice, buffers and decoder are already
    // gone.
    Finish();
}

FullScreenMovie* FullScreenMovie::Current() {
    return MovieStage::Get().movie.get();
}

FullScreenMovie& FullScreenMovie::Play(const std::string& source, Options options) {
    MovieStage& stage = MovieStage::Get();
    stage.Install();
    if (stage.movie) {
        stage.movie->Stop();
    }
    AudioMixer& mixer = AudioMixer::Current();
    mixer.Open();
    stage.movie.reset(new FullScreenMovie(source, options));
    FullScreenMovie& movie = *stage.movie;
    try {
        movie.m_decoder = std::make_unique<VideoDecoder>(source, mixer.sampleRate());
    } catch (const Error& error) {
        Log::Error(fmt::format("Movie {} cannot be played: {}", source, error.message()));
        // The failed movie is still returned, already done, so callers get a valid object and can
        // ask it at once.
        movie.m_done = true;
        return movie;
    }
    movie.m_pictureOver = !movie.m_decoder->hasVideo();
    if (!movie.m_pictureOver) {
        // One picture is read ahead, which also shows whether the video track decodes at all.
        movie.m_hasNext = movie.m_decoder->ReadPicture(movie.m_next);
        movie.m_pictureOver = !movie.m_hasNext;
    }
    if (movie.m_decoder->hasAudio()) {
        movie.m_voice = std::make_unique<AudioVoice>();
        if (movie.m_voice->Acquire()) {
            movie.m_generation = mixer.generation();
            movie.m_voice->SetSpatial(false, 1, 500);
            movie.m_soundOver = false;
            movie.FeedSound();
        } else {
            // Without a free voice the movie plays silently, on frame time.
            movie.m_voice.reset();
        }
    }
    if (movie.m_pictureOver && movie.m_soundOver) {
        Log::Error(fmt::format("Movie {} cannot be played: nothing in it decodes", source));
        // `Finish` rather than `Stop`, so the movie counts as done but not as cancelled.
        movie.Finish();
    }
    return movie;
}

void FullScreenMovie::Stop() {
    if (!m_done) {
        m_cancelled = true;
        Finish();
    }
}

void FullScreenMovie::Finish() {
    m_done = true;
    // The voice goes first, since its queue still refers to the buffers freed below.
    if (m_voice) {
        m_voice->Release();
        m_voice.reset();
    }
    if (AudioMixer* mixer = AudioMixer::Find()) {
        for (unsigned buffer : m_buffers) {
            mixer->FreeBuffer(buffer, m_generation);
        }
    }
    m_buffers.clear();
    m_bufferFrames.clear();
    m_decoder.reset();
}

void FullScreenMovie::FeedSound() {
    AudioMixer* mixer = AudioMixer::Find();
    if (!m_voice || !m_voice->valid() || mixer == nullptr) {
        m_soundOver = true;
        return;
    }
    for (unsigned played = m_voice->Unqueue(); played != 0; played = m_voice->Unqueue()) {
        // The queue is first in, first out, so the piece just played is at the front of both
        // lists. Each full piece adds 2048 / 48000, about 0.043 seconds, at 48000 Hz.
        m_played += double(m_bufferFrames.front()) / mixer->sampleRate();
        mixer->FreeBuffer(m_buffers.front(), m_generation);
        m_buffers.erase(m_buffers.begin());
        m_bufferFrames.erase(m_bufferFrames.begin());
    }
    std::vector<std::int16_t> samples;
    while (m_buffers.size() < kQueuedPieces) {
        samples.clear();
        std::size_t frames = m_decoder->ReadAudio(samples, kPieceFrames);
        // The track has ended; pieces already queued still play out, and the sound is over only
        // once `m_buffers` is empty.
        if (frames == 0) {
            break;
        }
        unsigned buffer = mixer->NewBuffer(2, mixer->sampleRate(), samples.data(), frames);
        if (buffer == 0) {
            break;
        }
        m_voice->Queue(buffer);
        m_buffers.push_back(buffer);
        m_bufferFrames.push_back(frames);
    }
    if (m_buffers.empty()) {
        m_soundOver = true;
    } else if (!m_voice->playing()) {
        // Starting, or starved for a moment: play on from what is queued.
        m_voice->Play();
    }
}

void FullScreenMovie::Advance(double seconds) {
    if (m_options.cancelOnInput && InputBegan()) {
        Stop();
        return;
    }
    if (!m_soundOver) {
        FeedSound();
    }
    // Asked again because `FeedSound` may just have ended the sound.
    if (!m_soundOver && m_voice) {
        // The sound's clock leads: the picture follows what has been heard.
        m_clock = std::max(m_clock, m_played + double(m_voice->offsetSeconds()));
    } else {
        // Without sound the clock goes on from where it stands, so a video track longer than its
        // sound continues smoothly.
        m_clock += std::max(0.0, seconds);
    }
    // Skips to the latest picture due: with pictures at 0.03, 0.07 and 0.10 and the clock at 0.10,
    // the last one is shown. The small margin absorbs rounding.
    while (m_hasNext && m_next.time <= m_clock + 1e-6) {
        std::swap(m_shown, m_next);
        m_hasPicture = true;
        m_hasNext = m_decoder->ReadPicture(m_next);
    }
    m_pictureOver = !m_hasNext;
    // The last picture stays for a thirtieth of a second before it counts as over; the movie ends
    // only when the sound is over too.
    bool pictureTimeOver =
        m_pictureOver && (!m_hasPicture || m_clock >= m_shown.time + 1.0 / 30.0 - 1e-6);
    if (pictureTimeOver && m_soundOver) {
        Finish();
    }
}

std::array<int, 4> FullScreenMovie::FitRect(int pictureWidth, int pictureHeight, int screenWidth,
                                            int screenHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        return {0, 0, std::max(screenWidth, 0), std::max(screenHeight, 0)};
    }
    // The smaller ratio shows the whole picture: 1920 by 1080 on a 1024 by 768 screen becomes 1024
    // by 576, placed at 0, 96.
    double scale =
        std::min(double(screenWidth) / pictureWidth, double(screenHeight) / pictureHeight);
    // Rounding may not exceed the screen, nor make a very flat or narrow picture vanish: both
    // sides are at least 1.
    int width = std::clamp(int(std::lround(pictureWidth * scale)), 1, screenWidth);
    int height = std::clamp(int(std::lround(pictureHeight * scale)), 1, screenHeight);
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

}  // namespace Orrin
