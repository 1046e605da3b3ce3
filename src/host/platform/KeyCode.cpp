/*
 * Translates between key codes and their script names, in both directions, from one shared table.
 * The table is built at the first lookup and stays unchanged from then on. Each lookup scans it
 * from the start and stops at the first match, by name with ASCII case ignored or by code.
 */
#include "host/platform/KeyCode.h"

#include <array>
#include <string>
#include <vector>

namespace Orrin {

namespace {

struct Named {
    KeyCode code;
    std::string name;
};

std::vector<Named> BuildTable() {
    std::vector<Named> table = {
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::Return, "Return"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Space, "Space"},
        {KeyCode::Delete, "Delete"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::Insert, "Insert"},
        {KeyCode::Home, "Home"},
        {KeyCode::End, "End"},
        {KeyCode::PageUp, "PageUp"},
        {KeyCode::PageDown, "PageDown"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightControl, "RightControl"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::LeftAlt, "LeftAlt"},
        {KeyCode::Menu, "Menu"},
        {KeyCode::Mouse0, "Mouse0"},
        {KeyCode::Mouse1, "Mouse1"},
        {KeyCode::Mouse2, "Mouse2"},
    };
    for (int i = 0; i < 10; ++i) {
        table.push_back({KeyCode(int(KeyCode::Alpha0) + i), "Alpha" + std::to_string(i)});
    }
    // Relies on the enum numbering A to Z without gaps: i = 2 gives 97 + 2 = 99, named "C". The
    // digit and function key loops rest on the same rule.
    for (int i = 0; i < 26; ++i) {
        table.push_back({KeyCode(int(KeyCode::A) + i), std::string(1, char('A' + i))});
    }
    for (int i = 0; i < 12; ++i) {
        table.push_back({KeyCode(int(KeyCode::F1) + i), "F" + std::to_string(i + 1)});
    }
    return table;
}

// KeyCodeName hands out views into these strings, so entries must not be changed or moved once the
// table is built.
const std::vector<Named>& Table() {
    static const std::vector<Named> table = BuildTable();
    return table;
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z by hand, so the result does not depend on the locale; other bytes must
        // match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const Named& entry : Table()) {
        if (SameLetters(entry.name, name)) {
            return entry.code;
        }
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode code) {
    for (const Named& entry : Table()) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    // KeyCode::None ends here too, as it has no entry.
    return {};
}

}  // namespace Orrin
