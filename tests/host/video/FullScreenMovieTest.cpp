/*
 * Plays small generated movies through the decoder and the full-screen player, and checks
 * pictures, sound, timing, placement, cancelling and refused sources. Each test writes its files
 * into a folder of its own, then either pulls pictures and samples straight from a VideoDecoder or
 * starts a FullScreenMovie and advances it with Frames. The expected numbers follow from the movie
 * maker's defaults of 64 by 48 pixels, 30 pictures a second, one second and a 440 Hz tone, and
 * from host frames of a thirtieth of a second.
 */
#include "MovieMaker.h"

#include "host/audio/AudioMixer.h"
#include "host/audio/AudioTestKit.h"
#include "host/platform/Input.h"
#include "host/platform/Window.h"
#include "host/video/FullScreenMovie.h"
#include "host/video/VideoDecoder.h"
#include "support/HostFixture.h"
#include "support/LoopbackServer.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <fstream>

namespace Orrin::Testing {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

/// Red for the first half second, blue after.
Color32 RedThenBlue(int frame) {
    return frame < 15 ? kRed : kBlue;
}

// The wide tolerance allows for what lossy encoding and the conversion to YUV and back do to a
// colour. Alpha is not compared.
bool Near(Color32 colour, Color32 expected) {
    auto close = [](int a, int b) { return std::abs(a - b) < 40; };
    return close(colour.r, expected.r) && close(colour.g, expected.g) &&
           close(colour.b, expected.b);
}

Color32 Centre(const VideoPicture& picture) {
    // Rows are taken as packed, four bytes a pixel. For 64 by 48 the offset is (24 * 64 + 32) * 4
    // = 6272. The cast comes first so that the product is computed as size_t.
    std::size_t at = (std::size_t(picture.height / 2) * picture.width + picture.width / 2) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

class FullScreenMovieTest : public HostFixture {
protected:
    FullScreenMovieTest() {
        // Process id and test name together keep tests that run side by side out of each other's
        // folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("orrin-video-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    ~FullScreenMovieTest() override {
        // The host is shut down while the folder still exists, so a movie that is still playing
        // does not lose its file first.
        Shutdown();
        std::filesystem::remove_all(m_folder);
    }

    std::string Movie(const std::string& name, const MovieSpec& spec) {
        std::string path = (m_folder / name).string();
        MakeMovie(path, spec);
        return path;
    }
    std::string File(const std::string& name, const std::string& bytes) {
        std::string path = (m_folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// Frames until the movie is over, at most `limit`.
    int FramesUntilDone(const FullScreenMovie& movie, int limit = 120) {
        int frames = 0;
        // The limit turns a movie that never ends into a wrong count instead of a hanging test.
        while (!movie.isDone() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    std::filesystem::path m_folder;
};

TEST_F(FullScreenMovieTest, DecoderGivesPicturesInOrderAndSoundAtTheAskedRate) {
    std::string path = Movie("clip.mkv", {.colour = RedThenBlue});
    VideoDecoder decoder(path, 22050);
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 48);
    EXPECT_TRUE(decoder.hasAudio());

    VideoPicture picture;
    int count = 0;
    // Starts below zero so that a first picture at time 0 passes the strictly increasing check.
    double last = -1;
    while (decoder.ReadPicture(picture)) {
        EXPECT_GT(picture.time, last);
        last = picture.time;
        // Frame 14 is at 0.467 s and frame 15, the first blue one, at 0.5 s. The border lies
        // between them, so a slightly rounded timestamp cannot land on the wrong side.
        EXPECT_TRUE(Near(Centre(picture), picture.time < 0.49 ? kRed : kBlue)) << picture.time;
        ++count;
    }
    EXPECT_EQ(count, 30);
    std::vector<std::int16_t> sound;
    while (decoder.ReadAudio(sound, 4096) > 0) {
    }
    // A second of stereo at 22050, give or take the encoder's last piece.
    EXPECT_NEAR(double(sound.size()) / 2, 22050, 1100);
    EXPECT_TRUE(decoder.exhausted());
}

TEST_F(FullScreenMovieTest, AMovieComesOverHttpToo) {
    std::string bytes;
    {
        std::ifstream in(Movie("served.mkv", {.colour = RedThenBlue}), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ::Testing::HttpTestServer server([&](const ::Testing::HttpRequestSeen&) {
        return ::Testing::HttpTestServer::Response(200, "OK", bytes,
                                                   "Content-Type: video/x-matroska\r\n");
    });
    VideoDecoder decoder(server.Url("/movie.mkv"), 44100);
    VideoPicture picture;
    int count = 0;
    while (decoder.ReadPicture(picture)) {
        ++count;
    }
    EXPECT_EQ(count, 30);
    // This relies on the last, failing ReadPicture leaving the previous picture in place.
    EXPECT_TRUE(Near(Centre(picture), kBlue));
}

TEST_F(FullScreenMovieTest, HeadlessTheSoundIsMixedAndThePictureKeepsInStep) {
    std::string path = Movie("clip.mkv", {.colour = RedThenBlue});
    FullScreenMovie& movie = FullScreenMovie::Play(path);
    // Drops what was mixed before, so that the samples taken further down belong to the ten frames
    // of this movie.
    AudioMixer::Current().TakeSamples();
    Frames(10);
    ASSERT_NE(movie.picture(), nullptr);
    EXPECT_NEAR(movie.time(), 10 / 30.0, 0.05);
    // The picture shown may lag the clock by up to one picture length, plus a little for rounding.
    EXPECT_NEAR(movie.picture()->time, movie.time(), 1 / 30.0 + 1e-3);
    EXPECT_TRUE(Near(Centre(*movie.picture()), kRed));
    std::vector<float> heard = AudioMixer::Current().TakeSamples();
    EXPECT_GT(Measure(heard).both(), 0.2);
    EXPECT_NEAR(Frequency(heard), 440, 22);

    // Now 22 frames have run, about 0.73 s, which is past the change to blue at 0.5 s.
    Frames(12);
    EXPECT_TRUE(Near(Centre(*movie.picture()), kBlue));
    int more = FramesUntilDone(movie);
    EXPECT_TRUE(movie.isDone());
    EXPECT_FALSE(movie.cancelled());
    // A second in all, within the last piece of sound.
    EXPECT_NEAR(22 + more, 30, 3);
    Frames(1);
    // What was mixed up to the end is thrown away first, so the three frames after it must be
    // silent by themselves.
    AudioMixer::Current().TakeSamples();
    Frames(3);
    EXPECT_LT(Measure(AudioMixer::Current().TakeSamples()).both(), 1e-4);
}

TEST_F(FullScreenMovieTest, APictureWithoutSoundEndsAfterItsLength) {
    // A tone of 0 leaves out the sound track, so the end has to come from the length of the
    // pictures.
    std::string path = Movie("silent.mkv", {.tone = 0});
    FullScreenMovie& movie = FullScreenMovie::Play(path);
    EXPECT_NEAR(FramesUntilDone(movie), 30, 2);
}

TEST_F(FullScreenMovieTest, TheMovieFitsTheScreenWithItsAspectKept) {
    struct Case {
        int picture[2];
        int screen[2];
        std::array<int, 4> rect;
    } cases[] = {
        {{64, 64}, {320, 180}, {70, 0, 180, 180}},
        {{1920, 800}, {1280, 720}, {0, 93, 1280, 533}},
        {{640, 480}, {640, 480}, {0, 0, 640, 480}},
        {{0, 480}, {640, 480}, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullScreenMovie::FitRect(c.picture[0], c.picture[1], c.screen[0], c.screen[1]),
                  c.rect);
    }

    // The same screen size as in the first case, so the square should cover x from 70 up to 250.
    Window::Open({.width = 320, .height = 180, .headless = true});
    std::string path =
        Movie("square.mkv", {.width = 64, .height = 64, .colour = [](int) { return kGreen; }});
    FullScreenMovie::Play(path);
    Frames(2);
    auto pixel = [](int x, int y) {
        Color32 c;
        // Writes four bytes over the Color32, which therefore has to be laid out as r, g, b, a.
        // The origin is the bottom left.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
        return c;
    };
    EXPECT_TRUE(Near(pixel(160, 90), kGreen));
    // x 20 and x 300 fall in the bars on either side of the square.
    EXPECT_TRUE(Near(pixel(20, 90), Color32{0, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(300, 10), Color32{0, 0, 0, 255}));
}

TEST_F(FullScreenMovieTest, ATouchOrAKeyEndsItUnlessItIsToPlayOn) {
    // Three seconds is far more than the four frames of a round, so a movie that is done here was
    // ended by the input.
    std::string path = Movie("long.mkv", {.seconds = 3});
    struct Case {
        bool cancelOnInput;
        bool touch;
    } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        FullScreenMovie& movie = FullScreenMovie::Play(path, {.cancelOnInput = c.cancelOnInput});
        Frames(3);
        if (c.touch) {
            Input::PressTouch(0, {10, 10});
        } else {
            Input::PressKey(KeyCode::Space);
        }
        // Begins an input frame by hand, so that the press is current when the movie's next frame
        // looks for it.
        Input::BeginFrame(m_times.unscaledTime);
        Frames(1);
        EXPECT_EQ(movie.isDone(), c.cancelOnInput);
        EXPECT_EQ(movie.cancelled(), c.cancelOnInput);
        Input::ReleaseAll();
        // Two input frames pass with everything released, so that this round's press does not
        // reach the movie of the next one.
        Input::BeginFrame(m_times.unscaledTime);
        Input::BeginFrame(m_times.unscaledTime);
    }
}

TEST_F(FullScreenMovieTest, AMovieThatCannotPlayIsLoggedAndShowsNothing) {
    std::string whole;
    {
        std::ifstream in(Movie("good.mkv", {}), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // A fixed formula instead of random bytes, so every run feeds the decoder the same noise:
        // 13, then 151, and so on.
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    const std::string sources[] = {
        File("noise.mp4", noise),
        File("cut.mkv", whole.substr(0, 200)),
        (m_folder / "missing.mp4").string(),
        "concat:" + (m_folder / "good.mkv").string(),
        "ftp://example.com/movie.mp4",
        "",
    };
    for (const std::string& source : sources) {
        // The expectation is set before Play, which may log at once. Play still returns a movie
        // for a bad source: one that is done and has no picture.
        ExpectLogged("cannot be played");
        FullScreenMovie& movie = FullScreenMovie::Play(source);
        Frames(1);
        EXPECT_TRUE(movie.isDone()) << source;
        EXPECT_EQ(movie.picture(), nullptr) << source;
    }
    EXPECT_FALSE(VideoDecoder::IsAllowedSource("file:///etc/passwd"));
    // Capital letters in the scheme make no difference, and a plain relative path needs no scheme
    // at all.
    EXPECT_TRUE(VideoDecoder::IsAllowedSource("HTTPS://example.com/a.mp4"));
    EXPECT_TRUE(VideoDecoder::IsAllowedSource("Movie/trailer01.mp4"));
}

}  // namespace
}  // namespace Orrin::Testing
