#pragma once
// A recorded session of input: touches, keys, typed text, pause, focus, screenshots and quit,
// listed by frame number, read from a text file (the format is in docs/input-files.md). A headless
// run plays one to drive the game the same way every time.
//
// The whole file is checked when read: a malformed line, a frame that goes back, a finger moved
// that is not down or a key lifted that is not held throws `Error(Format)` with one line naming
// the file, the line number and what was expected. An unreadable file throws `Error(IO)`.
#include "base/math/Vector.h"
#include "host/platform/KeyCode.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

struct InputAction {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text,
        Pause,
        Resume,
        FocusLost,
        FocusGained,
        Screenshot,
        Quit,
    };
    int frame = 1;
    Kind kind = Kind::TouchDown;
    int fingerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
    /// What a text action types, in UTF-8; the file name a screenshot action saves.
    std::string text;
    int exitCode = 0;
    /// Where it was written, for messages.
    int line = 0;
};

class InputScript {
public:
    InputScript() = default;
    static InputScript Parse(std::string_view text, std::string_view source);
    static InputScript Load(const std::string& path);

    /// Feeds every action of frames up to `frame` that was not fed yet: touches and keys to
    /// `Input`, pause and focus to `Application::NotifyPause`/`NotifyFocus`, quit to
    /// `Application::Quit`; screenshots wait for `TakeScreenshots`. Called before
    /// `Input::BeginFrame` of that frame.
    void Play(int frame);
    /// The file names of the screenshots fed since the last call, to save once the frame is drawn.
    std::vector<std::string> TakeScreenshots() { return std::exchange(m_screenshots, {}); }

    const std::vector<InputAction>& actions() const { return m_actions; }
    /// The frame of the last action; 0 for an empty script.
    int lastFrame() const { return m_actions.empty() ? 0 : m_actions.back().frame; }
    bool finished() const { return m_next >= m_actions.size(); }

private:
    std::vector<InputAction> m_actions;
    std::size_t m_next = 0;
    std::vector<std::string> m_screenshots;
};

}  // namespace Orrin
