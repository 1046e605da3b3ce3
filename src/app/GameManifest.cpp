/*
 * Turns a folder's game.json into a GameManifest, checking types as it goes. Read parses the whole
 * file, then sends each top-level field to a small helper that either returns the typed value or
 * ends in Fail, so a caller gets a complete manifest or an exception. Fields that are absent keep
 * the defaults of the struct. The script key is converted last, from the finished key map.
 */
#include "app/GameManifest.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Dorva {

namespace {

using Json = nlohmann::json;

// Builds the one message shape used here, file, field, problem, as in "game.json: layers.40:
// expected a layer number 0 to 31". It never returns, so callers need no code after it.
[[noreturn]] void Fail(const std::string& file, std::string_view field, std::string_view problem) {
    Orrin::Throw(Orrin::ErrorKind::Format, fmt::format("{}: {}: {}", file, field, problem));
}

// Numbers, booleans and null are refused, not converted: a version written as 1.0 without quotes
// fails.
std::string Text(const Json& node, const std::string& file, std::string_view field) {
    if (!node.is_string()) {
        Fail(file, field, "expected a text");
    }
    return node.get<std::string>();
}

std::vector<std::string> Texts(const Json& node, const std::string& file, std::string_view field) {
    if (!node.is_array()) {
        Fail(file, field, "expected a list of texts");
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < node.size(); ++i) {
        // The index goes into the field name, so a number in second place of tags is reported as
        // "tags[1]".
        out.push_back(Text(node[i], file, fmt::format("{}[{}]", field, i)));
    }
    return out;
}

std::map<std::string, std::string> TextMap(const Json& node, const std::string& file,
                                           std::string_view field) {
    if (!node.is_object()) {
        Fail(file, field, "expected a map of texts");
    }
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : node.items()) {
        out[key] = Text(value, file, fmt::format("{}.{}", field, key));
    }
    return out;
}

}  // namespace

GameManifest GameManifest::Read(const std::string& folder) {
    GameManifest manifest;
    std::filesystem::path path = std::filesystem::path(folder) / "game.json";
    std::string file = path.string();
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as absent and yields the defaults; an empty one opens,
    // fails to parse and throws.
    if (!in) {
        return manifest;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, the parser marks bad input as discarded, which lets the next
    // check report it in the form of the other errors.
    Json root = Json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded()) {
        Fail(file, "(top)", "the file is not valid JSON");
    }
    if (!root.is_object()) {
        Fail(file, "(top)", "expected an object {...}");
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "package") {
            manifest.packageName = Text(value, file, key);
            // It names folders: letters, digits, '_', '-' and single dots only.
            static const std::regex kPackage(R"([A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*)");
            // The whole text must match, so "com.studio.game" passes while "a..b", ".a", "a/b" and
            // an empty name are refused. This keeps a name from stepping out of its parent folder.
            if (!std::regex_match(manifest.packageName, kPackage)) {
                Fail(file, key, "expected a package name such as com.studio.game");
            }
        } else if (key == "version") {
            manifest.version = Text(value, file, key);
        } else if (key == "productName") {
            manifest.productName = Text(value, file, key);
        } else if (key == "metaData") {
            manifest.metaData = TextMap(value, file, key);
        } else if (key == "keys") {
            manifest.keys = TextMap(value, file, key);
        } else if (key == "layers") {
            // JSON object keys are texts, so the layer numbers arrive as text and are converted
            // here.
            for (const auto& [number, name] : TextMap(value, file, key)) {
                char* end = nullptr;
                long layer = std::strtol(number.c_str(), &end, 10);
                // The end pointer must reach the terminator, so "8x" fails though strtol reads 8
                // from it. A number too large for long is clamped by strtol and then fails the
                // range test.
                if (number.empty() || *end != '\0' || layer < 0 || layer > 31) {
                    Fail(file, fmt::format("layers.{}", number), "expected a layer number 0 to 31");
                }
                manifest.layers[static_cast<int>(layer)] = name;
            }
        } else if (key == "tags") {
            manifest.tags = Texts(value, file, key);
        } else if (key == "firstScene") {
            manifest.firstScene = Text(value, file, key);
        } else if (key == "bundles") {
            manifest.bundles = Texts(value, file, key);
        } else if (key == "javaClasses") {
            manifest.javaClasses = Texts(value, file, key);
        } else if (key == "javaActivity") {
            manifest.javaActivity = Text(value, file, key);
        } else if (key == "javaSettings") {
            manifest.javaSettings = Text(value, file, key);
        } else {
            // A misspelt field stops the reading instead of being ignored. A new field needs a
            // branch above and its name in this list.
            Fail(file, key,
                 "unknown field (known: package, version, productName, metaData, keys, "
                 "layers, tags, firstScene, bundles, javaClasses, javaActivity, javaSettings)");
        }
    }
    if (auto script = manifest.keys.find("script"); script != manifest.keys.end()) {
        const std::string& text = script->second;
        auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), manifest.scriptKey);
        // The whole text has to be one decimal number that fits 64 bits: "-12" is accepted, "12x"
        // stops early and fails, and an oversized value sets the error. Without a "script" entry
        // the key stays 0.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            Fail(file, "keys.script", "expected a whole number");
        }
    }
    return manifest;
}

}  // namespace Dorva
