#pragma once
// The keys the host tells apart, with the names scripts use for them. On a phone the back key
// arrives as `Escape` and the home key as `Home`.
#include <optional>
#include <string_view>

namespace Orrin {

/// Printable keys carry their ASCII code; the others are numbered in groups from 256.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert = 260,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 270,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 290,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Menu = 296,
    Mouse0 = 300,
    Mouse1,
    Mouse2,
};

/// The key of a name, letters case-blind ("escape", "Escape", "a"); empty when unknown.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
/// The script name of a key ("Escape", "A", "Alpha1"); empty for a value with no name.
std::string_view KeyCodeName(KeyCode code);

}  // namespace Orrin
