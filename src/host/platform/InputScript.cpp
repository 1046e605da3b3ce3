/*
 * Reads a text of timed input and plays it into `Input` and `Application` frame by frame. `Parse`
 * goes line by line: a `LineReader` splits the line into words, and a frame number and a command
 * become one `InputAction`. The first bad line ends the reading with an error that names source
 * and line, so no half-read script comes back. `Play` then walks the actions with `m_next`,
 * relying on the frame order that `Parse` enforces. It has to run before `Input::BeginFrame` if
 * its touches are to show in that same frame.
 */
#include "host/platform/InputScript.h"

#include "base/Error.h"
#include "base/text/Utf.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Orrin {

namespace {

using Kind = InputAction::Kind;

class LineReader {
public:
    LineReader(std::string_view source, int line, std::string_view text)
        : m_source(source), m_line(line) {
        // Any run of white space separates words, so the carriage return at the end of a CRLF line
        // disappears here.
        std::istringstream words{std::string(text)};
        std::string word;
        while (words >> word) {
            m_words.push_back(word);
        }
    }

    bool empty() const { return m_words.empty(); }

    // Never returns, so callers may go on as if the check had passed, for instance by reading an
    // optional after it.
    [[noreturn]] void Fail(const std::string& problem) const {
        Throw(ErrorKind::Format,
              std::string(m_source) + ":" + std::to_string(m_line) + ": " + problem);
    }

    std::string Word(std::string_view expected) {
        if (m_at >= m_words.size()) {
            Fail("expected " + std::string(expected) + " at the end of the line");
        }
        return m_words[m_at++];
    }

    int Int(std::string_view expected, int min) {
        std::string word = Word(expected);
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be the number: in '12x' reading stops at the x and the word is
        // refused, as are '+5' and a value too big for an int.
        if (error != std::errc() || end != word.data() + word.size() || value < min) {
            Fail("expected " + std::string(expected) + ", found '" + word + "'");
        }
        return value;
    }

    float Float(std::string_view expected) {
        std::string word = Word(expected);
        float value = 0.0f;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // `from_chars` also reads 'inf' and 'nan', which are no positions.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("expected " + std::string(expected) + ", found '" + word + "'");
        }
        return value;
    }

    bool More() const { return m_at < m_words.size(); }

    /// The words left, joined by one space each.
    std::string Rest(std::string_view expected) {
        if (!More()) {
            Fail("expected " + std::string(expected) + " at the end of the line");
        }
        std::string rest = m_words[m_at++];
        while (More()) {
            rest += ' ';
            rest += m_words[m_at++];
        }
        return rest;
    }

    // Called once a command has taken its words, so a leftover word is an error and not silently
    // skipped.
    void End() const {
        if (More()) {
            Fail("unexpected '" + m_words[m_at] + "' at the end of the line");
        }
    }

private:
    std::string_view m_source;
    int m_line;
    std::vector<std::string> m_words;
    std::size_t m_at = 0;
};

// Keeps what is held while reading, so that the file cannot lift what it never pressed.
struct Held {
    // Follows only what the file says. A 'focus lost' line doesn't empty these sets, so a finger
    // that was down before it still needs an up or cancel line before it can go down again.
    std::set<int> fingers;
    std::set<KeyCode> keys;
};

void ReadTouch(LineReader& reader, InputAction& action, Held& held) {
    std::string change = reader.Word("down, move, up or cancel");
    if (change == "down") {
        action.kind = Kind::TouchDown;
    } else if (change == "move") {
        action.kind = Kind::TouchMove;
    } else if (change == "up") {
        action.kind = Kind::TouchUp;
    } else if (change == "cancel") {
        action.kind = Kind::TouchCancel;
    } else {
        reader.Fail("expected down, move, up or cancel after 'touch', found '" + change + "'");
    }
    action.fingerId = reader.Int("a finger id (0 or more)", 0);
    if (action.kind != Kind::TouchCancel) {
        action.position.x = reader.Float("an x position in pixels");
        action.position.y = reader.Float("a y position in pixels");
    }
    bool down = held.fingers.contains(action.fingerId);
    // Checked before `held` changes: 'down' needs the finger to be up and the other three need it
    // down. Only up and cancel take it out again.
    if (action.kind == Kind::TouchDown && down) {
        reader.Fail("finger " + std::to_string(action.fingerId) + " is already down");
    }
    if (action.kind != Kind::TouchDown && !down) {
        reader.Fail("finger " + std::to_string(action.fingerId) + " is not down");
    }
    if (action.kind == Kind::TouchDown) {
        held.fingers.insert(action.fingerId);
    } else if (action.kind != Kind::TouchMove) {
        held.fingers.erase(action.fingerId);
    }
}

void ReadKey(LineReader& reader, InputAction& action, Held& held) {
    std::string change = reader.Word("down or up");
    if (change != "down" && change != "up") {
        reader.Fail("expected down or up after 'key', found '" + change + "'");
    }
    std::string name = reader.Word("a key name");
    std::optional<KeyCode> key = KeyCodeFromName(name);
    if (!key || *key == KeyCode::None) {
        reader.Fail("expected a key name such as Escape, Space or A, found '" + name + "'");
    }
    action.key = *key;
    action.kind = change == "down" ? Kind::KeyDown : Kind::KeyUp;
    // Insert and erase do the check and the change in one step. The set holds codes, not names, so
    // two names for one code count as the same key.
    if (action.kind == Kind::KeyDown && !held.keys.insert(*key).second) {
        reader.Fail("key " + name + " is already down");
    }
    if (action.kind == Kind::KeyUp && held.keys.erase(*key) == 0) {
        reader.Fail("key " + name + " is not down");
    }
}

// A screenshot lands in the run's own folder: its name may not climb out of it or name another.
bool IsPlainPngName(const std::string& name) {
    // More than four characters means that something stands before '.png'. 'lobby.png' passes;
    // '.png' and '../a.png' fail here, and 'a/b.png' fails at the slash below.
    if (name.size() <= 4 || !name.ends_with(".png") || name.starts_with('.')) {
        return false;
    }
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    Held held;
    int lineNumber = 0;
    int lastFrame = 1;
    std::size_t start = 0;
    // `<=` lets the text after the last newline through even when it is empty; `start` then goes
    // one past the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        // Everything from '#' on is dropped, in a text line too, so a file can't type that
        // character. Without one, `find` gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        LineReader reader(source, lineNumber, line);
        if (reader.empty()) {
            continue;
        }
        InputAction action;
        action.line = lineNumber;
        action.frame = reader.Int("a frame number (1 or more)", 1);
        // `Play` stops at the first action of a later frame, so one out of order would be held up
        // behind it. Equal frames are fine and play in file order.
        if (action.frame < lastFrame) {
            reader.Fail("frame " + std::to_string(action.frame) + " comes after frame " +
                        std::to_string(lastFrame) + "; frames must not go back");
        }
        lastFrame = action.frame;
        std::string command =
            reader.Word("touch, key, text, pause, resume, focus, screenshot or quit");
        if (command == "touch") {
            ReadTouch(reader, action, held);
        } else if (command == "key") {
            ReadKey(reader, action, held);
        } else if (command == "text") {
            action.kind = Kind::Text;
            action.text = reader.Rest("the text to type");
            // `Input::TypeText` would replace bad bytes; a file is refused instead, with its line
            // number.
            if (!Utf::IsValid(action.text)) {
                reader.Fail("the text to type is not UTF-8");
            }
        } else if (command == "pause") {
            action.kind = Kind::Pause;
        } else if (command == "resume") {
            action.kind = Kind::Resume;
        } else if (command == "focus") {
            std::string change = reader.Word("lost or gained");
            if (change != "lost" && change != "gained") {
                reader.Fail("expected lost or gained after 'focus', found '" + change + "'");
            }
            action.kind = change == "lost" ? Kind::FocusLost : Kind::FocusGained;
        } else if (command == "screenshot") {
            action.kind = Kind::Screenshot;
            action.text = reader.Word("a file name such as lobby.png");
            if (!IsPlainPngName(action.text)) {
                reader.Fail(
                    "expected a plain file name ending in .png (letters, digits, '-', '_' "
                    "and '.'), found '" +
                    action.text + "'");
            }
        } else if (command == "quit") {
            action.kind = Kind::Quit;
            // The code is optional; without it the action's own default stands. `Int` refuses -1
            // and the check after it refuses 256.
            if (reader.More()) {
                action.exitCode = reader.Int("an exit code (0 to 255)", 0);
                if (action.exitCode > 255) {
                    reader.Fail("expected an exit code (0 to 255), found " +
                                std::to_string(action.exitCode));
                }
            }
        } else {
            reader.Fail(
                "expected touch, key, text, pause, resume, focus, screenshot or quit, found '" +
                command + "'");
        }
        reader.End();
        script.m_actions.push_back(action);
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Throw(ErrorKind::IO, path + ": cannot read the input file");
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives until `Parse` returns, long enough for the views taken into it.
    // An empty file gives a script without actions.
    return Parse(text.str(), path);
}

// Meant for rising frame numbers. `m_next` lasts between calls, so an action plays once. With
// actions for frames 3 and 5, Play(4) plays the first and Play(7) the second: a skipped frame
// delays input but loses none.
void InputScript::Play(int frame) {
    while (m_next < m_actions.size() && m_actions[m_next].frame <= frame) {
        const InputAction& action = m_actions[m_next++];
        switch (action.kind) {
            case Kind::TouchDown:
                // Finger ids go on as written. A down and an up for the same frame are both fed
                // now, and `Input` shows the end one frame later.
                Input::PressTouch(action.fingerId, action.position);
                break;
            case Kind::TouchMove:
                Input::MoveTouch(action.fingerId, action.position);
                break;
            case Kind::TouchUp:
                Input::ReleaseTouch(action.fingerId, action.position);
                break;
            case Kind::TouchCancel:
                Input::CancelTouch(action.fingerId);
                break;
            case Kind::KeyDown:
                Input::PressKey(action.key);
                break;
            case Kind::KeyUp:
                Input::ReleaseKey(action.key);
                break;
            case Kind::Text:
                Input::TypeText(action.text);
                break;
            case Kind::Pause:
                Application::NotifyPause(true);
                break;
            case Kind::Resume:
                Application::NotifyPause(false);
                break;
            case Kind::FocusLost:
                Application::NotifyFocus(false);
                break;
            case Kind::FocusGained:
                Application::NotifyFocus(true);
                break;
            case Kind::Screenshot:
                // Only the name is noted here; this loop takes no picture.
                m_screenshots.push_back(action.text);
                break;
            case Kind::Quit:
                Application::Quit(action.exitCode);
                break;
        }
    }
}

}  // namespace Orrin
