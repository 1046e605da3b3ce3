/*
 * Checks how the application, screen and input answer to notifications and window events. State
 * changes go in through the Notify calls or as SDL events, and come out as listener calls or as
 * values read back. For SDL events the order matters: they are pushed to the queue,
 * EventPump::Pump takes them from there, and Input::BeginFrame makes them readable as the frame's
 * input.
 */
#include "host/platform/Application.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/EventPump.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Orrin;

namespace {

// The scope is built from services and so must be declared after it; members are destroyed in
// reverse order, which ends the scope while its services still exist.
class ApplicationTest : public testing::Test {
protected:
    Services services;
    Services::Scope scope{services};
};

// SDL_PushEvent copies the event into the queue, so the local may go. It returns 1 when queued and
// 0 when a filter dropped it, hence the exact comparison.
void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

}  // namespace

TEST_F(ApplicationTest, PauseFocusAndQuitAreRaisedOnlyOnChange) {
    std::vector<bool> pauses;
    std::vector<bool> focus;
    int quitting = 0;
    Application::pauseChanged().Add([&](bool paused) { pauses.push_back(paused); });
    Application::focusChanged().Add([&](bool focused) { focus.push_back(focused); });
    Application::quitting().Add([&] { ++quitting; });

    // The application starts out running and focused, so telling it that it is not paused, and
    // later that it has focus, raises nothing.
    Application::NotifyPause(false);
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    Input::PressKey(KeyCode::Space);
    Application::NotifyFocus(false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // its release would never arrive
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, (std::vector<bool>{false}));

    EXPECT_FALSE(Application::isQuitting());
    // Quit records the wish and the first code; the later 9 is ignored. Listeners hear nothing
    // until NotifyQuitting, and then just once.
    Application::Quit(4);
    Application::Quit(9);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(Application::exitCode(), 4);
    EXPECT_EQ(quitting, 0);
    Application::NotifyQuitting();
    Application::NotifyQuitting();
    EXPECT_EQ(quitting, 1);
}

TEST_F(ApplicationTest, LogMessagesReachTheApplicationsListeners) {
    // Listeners still have to hear messages with the echo switched off.
    Log::SetEcho(false);
    std::vector<LogType> heard;
    Application::logMessageReceived().Add(
        [&](const std::string& text, const std::string&, LogType type) { heard.push_back(type); });
    Log::Info("hello");
    Log::Error("broken");
    EXPECT_EQ(heard, (std::vector<LogType>{LogType::Log, LogType::Error}));
}

TEST_F(ApplicationTest, TheScreenRendersAtARequestedSizeApartFromTheWindow) {
    Window::Open({.width = 200, .height = 100, .headless = true});
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 200, 100}));
    // A taller than wide render size makes the screen portrait, while the window keeps its 200
    // pixels of width.
    Screen::SetResolution(50, 80, true);
    EXPECT_TRUE(Screen::hasRenderSize());
    EXPECT_EQ(Screen::width(), 50);
    EXPECT_EQ(Screen::height(), 80);
    EXPECT_EQ(Window::width(), 200);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // A width of 0 is refused with an error.
    EXPECT_THROW(Screen::SetResolution(0, 80, true), Error);
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(ApplicationTest, WindowEventsBecomeAFingerTheBackKeyAndQuit) {
    Window::Open({.width = 100, .height = 50, .headless = true});
    auto* window = static_cast<SDL_Window*>(Window::nativeHandle());
    SDL_Event press{};
    // Filled by position in the order of SDL's button event: type, time, window, device, button,
    // state, clicks, padding, x, y. The last two put the press at (10, 5).
    press.button = {SDL_MOUSEBUTTONDOWN,
                    0,
                    SDL_GetWindowID(window),
                    0,
                    SDL_BUTTON_LEFT,
                    SDL_PRESSED,
                    1,
                    0,
                    10,
                    5};
    Push(press);
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(window);
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    EventPump::Pump();
    Input::BeginFrame(0.1);

    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL counts y from the top, so 5 in a window 50 high becomes 50 - 5 = 45.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 45}));  // from the bottom left
    // The same press is read both as a finger and as mouse button 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // A copy of the press keeps its window, button and place, so only type and state have to
    // change.
    SDL_Event release = press;
    release.button.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    Push(release);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EventPump::Pump();
    Input::BeginFrame(0.2);
    // The lifted finger can still be read in the frame in which it ends.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Application::isQuitting());
}
