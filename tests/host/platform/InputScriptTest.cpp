/*
 * Parses short input scripts and checks both that each action reaches Input and Application on the
 * frame its line names and that a malformed line is refused with an exact message. The playing
 * test follows a frame loop: the script plays a frame, Input begins that frame, and only then is
 * the state read. Each test has its own Services, so no key, touch or quit request carries over to
 * the next.
 */
#include "host/platform/InputScript.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orrin;

namespace {

class InputScriptTest : public testing::Test {
protected:
    // Must stay declared ahead of the scope: members are destroyed in reverse order, so the scope
    // ends while the services it refers to still exist.
    Services services;
    Services::Scope scope{services};
};

// Returns the message instead of letting the error out, so a case that parses by mistake shows up
// as "(no error)" against the expected text. An Error of another kind fails the check but still
// yields its message.
std::string ErrorOf(std::string_view text) {
    try {
        InputScript::Parse(text, "taps.txt");
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Format);
        return error.message();
    }
    return "(no error)";
}

}  // namespace

TEST_F(InputScriptTest, PlaysTouchesKeysPauseFocusAndQuitOnTheirFrames) {
    InputScript script = InputScript::Parse(R"(# a tap, the back key, a trip to the background
1 touch down 0 100 200
2 touch move 0 110.5 200
3 touch up 0 110.5 200   # lifted
3 key down Escape
4 key up escape
5 pause
6 resume
7 focus lost
8 focus gained
8 text 你好  Dorva
8 screenshot lobby-1.png
9 quit 3
)",
                                            "taps.txt");
    // Comments yield no action: three touch lines, two key lines, pause, resume, two focus lines,
    // text, screenshot and quit make twelve.
    ASSERT_EQ(script.actions().size(), 12u);
    EXPECT_EQ(script.lastFrame(), 9);

    std::vector<bool> pauses;
    std::vector<bool> focus;
    Application::pauseChanged().Add([&](bool paused) { pauses.push_back(paused); });
    Application::focusChanged().Add([&](bool focused) { focus.push_back(focused); });

    std::vector<TouchPhase> phases;
    bool backDown = false;
    bool backUp = false;
    for (int frame = 1; frame <= 9; ++frame) {
        // Play has to come before BeginFrame, since BeginFrame publishes the input queued so far.
        // The other way round, each touch and key would show up one frame late.
        script.Play(frame);
        Input::BeginFrame(frame / 30.0);
        if (Input::touchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
        }
        backDown = backDown || (frame == 3 && Input::GetKeyDown(KeyCode::Escape));
        backUp = backUp || (frame == 4 && Input::GetKeyUp(KeyCode::Escape));
        EXPECT_EQ(Application::isQuitting(), frame == 9);
        // The script has two spaces between the words and the typed text has one, so a run of
        // blanks is joined into a single space.
        EXPECT_EQ(Input::inputString(), frame == 8 ? "你好 Dorva" : "");
        // Taking the names also empties the list: the screenshot asked for on frame 8 is not
        // handed out again on frame 9.
        EXPECT_EQ(script.TakeScreenshots(), frame == 8 ? std::vector<std::string>{"lobby-1.png"}
                                                       : std::vector<std::string>{});
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(backDown);
    EXPECT_TRUE(backUp);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(Application::exitCode(), 3);
    EXPECT_TRUE(script.finished());
}

TEST_F(InputScriptTest, AMistakeNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"1 touch down 0 10", "taps.txt:1: expected a y position in pixels at the end of the line"},
        {"\n\n2 touch down 0 ten 5", "taps.txt:3: expected an x position in pixels, found 'ten'"},
        {"1 touch move 4 1 1", "taps.txt:1: finger 4 is not down"},
        {"1 touch down 0 1 1\n1 touch down 0 2 2", "taps.txt:2: finger 0 is already down"},
        {"1 touch slide 0 1 1",
         "taps.txt:1: expected down, move, up or cancel after 'touch', found 'slide'"},
        {"1 key down Escap",
         "taps.txt:1: expected a key name such as Escape, Space or A, found 'Escap'"},
        {"1 key up Escape", "taps.txt:1: key Escape is not down"},
        {"5 pause\n4 resume", "taps.txt:2: frame 4 comes after frame 5; frames must not go back"},
        {"0 pause", "taps.txt:1: expected a frame number (1 or more), found '0'"},
        {"1 focus away", "taps.txt:1: expected lost or gained after 'focus', found 'away'"},
        {"1 quit 300", "taps.txt:1: expected an exit code (0 to 255), found 300"},
        {"1 pause now", "taps.txt:1: unexpected 'now' at the end of the line"},
        {"1 jump",
         "taps.txt:1: expected touch, key, text, pause, resume, focus, screenshot or "
         "quit, found 'jump'"},
        {"1 screenshot ../lobby.png",
         "taps.txt:1: expected a plain file name ending in .png "
         "(letters, digits, '-', '_' and '.'), found '../lobby.png'"},
        {"1 screenshot lobby.jpg",
         "taps.txt:1: expected a plain file name ending in .png "
         "(letters, digits, '-', '_' and '.'), found 'lobby.jpg'"},
        {"1 text", "taps.txt:1: expected the text to type at the end of the line"},
        {"1 text \xFF", "taps.txt:1: the text to type is not UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
    EXPECT_THROW(InputScript::Load("/nonexistent/taps.txt"), Error);
}
