/*
 * Turns web colour text into a Color and back. TryParse brings both notations to one 32-bit
 * number, red in the top byte and alpha in the lowest, which FromRgba splits into channels. The
 * two writers go through Color32, so each channel comes out as one byte.
 */
#include "host/text/HtmlColor.h"

#include "base/math/Color32.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace Orrin::HtmlColor {

namespace {

struct Named {
    std::string_view name;
    std::uint32_t rgba;
};

// Names have to be lower case here, since TryParse lowers its input and then compares exactly.
constexpr std::array<Named, 23> kNames{{
    {"red", 0xff0000ff},      {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff}, {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},    {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"gray", 0x808080ff},     {"black", 0x000000ff},     {"orange", 0xffa500ff},
    {"brown", 0xa52a2aff},    {"maroon", 0x800000ff},    {"green", 0x008000ff},
    {"olive", 0x808000ff},    {"navy", 0x000080ff},      {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},     {"magenta", 0xff00ffff},
}};

int Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast matters: tolower is undefined for a negative char other than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

Color FromRgba(std::uint32_t v) {
    return Color::FromColor32(
        Color32{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

}  // namespace

bool TryParse(std::string_view text, Color& color) {
    if (text.empty()) {
        return false;
    }
    if (text[0] != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const Named& named : kNames) {
            if (named.name == lower) {
                color = FromRgba(named.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view digits = text.substr(1);
    std::size_t n = digits.size();
    // The length test also bounds the shifts below: eight digits, or four doubled ones, fill the
    // 32 bits exactly.
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return false;
    }
    std::uint32_t v = 0;
    for (char c : digits) {
        int h = Hex(c);
        // Leaves before `color` is written, so a bad digit late in the text changes nothing.
        if (h < 0) {
            return false;
        }
        v = (v << 4) | static_cast<std::uint32_t>(h);
        if (n <= 4) {
            v = (v << 4) | static_cast<std::uint32_t>(h);  // "#abc" is "#aabbcc"
        }
    }
    // Three or six digits carry no alpha, so full opacity is appended: 0xaabbcc becomes
    // 0xaabbccff.
    if (n == 3 || n == 6) {
        v = (v << 8) | 0xff;
    }
    color = FromRgba(v);
    return true;
}

// Alpha is dropped. TryParse reads the result back only with a "#" put in front; without it the
// digits are looked up as a name.
std::string ToStringRGB(Color color) {
    Color32 c = color.ToColor32();
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ToStringRGBA(Color color) {
    Color32 c = color.ToColor32();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace Orrin::HtmlColor
