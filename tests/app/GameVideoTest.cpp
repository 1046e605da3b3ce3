/*
 * Writes a half-second movie where the client looks for its trailer, then calls PlayVideo at the
 * start, in mid-play and after the end. Current() must give the same movie object each time, so a
 * repeated call neither restarts nor replaces it.
 */
#include "app/Game.h"
#include "host/video/FullScreenMovie.h"
#include "host/video/MovieMaker.h"
#include "support/ClientFixture.h"

#include <filesystem>

using namespace Dorva;

namespace {

class GameVideoTest : public Testing::ClientFixture {};

TEST_F(GameVideoTest, TheTrailerPlaysOnceWhateverTheCalls) {
    auto movie = gameFolder / "StreamingAssets" / "Movie" / "trailer01.mp4";
    std::filesystem::create_directories(movie.parent_path());
    Orrin::Testing::MakeMovie(movie.string(), {.seconds = 0.5});
    Boot();
    Frames(1);
    ASSERT_NE(Game::Instance(), nullptr);
    Game::Instance()->PlayVideo();
    Orrin::FullScreenMovie* trailer = Orrin::FullScreenMovie::Current();
    ASSERT_NE(trailer, nullptr);
    Frames(5);
    Game::Instance()->PlayVideo();
    EXPECT_EQ(Orrin::FullScreenMovie::Current(), trailer);
    EXPECT_GT(trailer->time(), 0.1);
    Frames(20);
    EXPECT_TRUE(trailer->isDone());
    EXPECT_FALSE(trailer->cancelled());
    Game::Instance()->PlayVideo();
    // The finished movie stays current, so even a late call starts nothing new.
    EXPECT_EQ(Orrin::FullScreenMovie::Current(), trailer);
}

}  // namespace
