/*
 * Makes bank bytes in two stages: DescriptionReader turns the JSON into SoundBankData, and Write
 * lays that out in binary. Build joins the two and also collects the event names and the streamed
 * files for its caller. Media are handled before events in both stages, because a sound refers to
 * its media by index. The layout written here is the one SoundBankReader expects, so a change to a
 * field, its width or its order has to be made on both sides, with a new kVersion.
 */
#include "host/audio/SoundBankWriter.h"

#include "base/Error.h"
#include "host/audio/SoundBankFormat.h"

#include <fmt/format.h>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace Orrin {

namespace {

using Json = nlohmann::ordered_json;

// A growing byte buffer that stores numbers lowest byte first on any host, since it shifts values
// instead of copying their memory: U16(513) appends 1, then 2.
class Output {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    void F32(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }
    void Text(const std::string& text) {
        // The length is stored in 16 bits, so a text may have at most 65535 bytes. The message
        // quotes just the first 40 to stay readable.
        if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
            Throw(ErrorKind::Format,
                  fmt::format("sound bank name too long: {}", text.substr(0, 40)));
        }
        U16(static_cast<std::uint16_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }
    void Bytes(const std::vector<std::uint8_t>& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    // Overwrites four bytes that were already written, so at + 4 must not exceed the current size;
    // nothing here checks it.
    void PatchU32(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            m_bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Narrows a count for its 16-bit field. A plain cast would turn 65537 into 1, and the reader would
// then take the remaining records for other fields.
std::uint16_t Count16(std::size_t count, const char* what) {
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        Throw(ErrorKind::Format, fmt::format("too many {} in a sound bank", what));
    }
    return static_cast<std::uint16_t>(count);
}

std::uint8_t Count8(std::size_t count, const char* what) {
    if (count > std::numeric_limits<std::uint8_t>::max()) {
        Throw(ErrorKind::Format, fmt::format("too many {} in a sound bank", what));
    }
    return static_cast<std::uint8_t>(count);
}

// Writes a node before its children, in the order ReadNode takes them back. The enum values go
// into the file as they are, so renumbering Kind changes the format. Every case must own a node,
// because the pointer is followed without a check.
void WriteNode(Output& out, const SoundNode& node) {
    out.U8(static_cast<std::uint8_t>(node.kind));
    if (node.kind == SoundNode::Kind::Media) {
        out.U32(node.media);
        return;
    }
    // Random has no group or default, and the reader does not expect them; its cases still carry
    // their value text, usually empty.
    if (node.kind != SoundNode::Kind::Random) {
        out.Text(node.group);
        out.Text(node.defaultValue);
    }
    out.U16(Count16(node.cases.size(), "cases"));
    for (const SoundNode::Case& entry : node.cases) {
        out.Text(entry.value);
        WriteNode(out, *entry.node);
    }
}

void WriteAction(Output& out, const SoundAction& action) {
    out.U8(static_cast<std::uint8_t>(action.kind));
    switch (action.kind) {
        case SoundAction::Kind::Play:
            out.F32(action.volume);
            out.F32(action.pitch);
            // Loop is worth 1 and spatial 2, so a sound with the default settings writes 2.
            out.U8(static_cast<std::uint8_t>((action.loop ? 1 : 0) | (action.spatial ? 2 : 0)));
            out.F32(action.minDistance);
            out.F32(action.maxDistance);
            out.U8(Count8(action.curves.size(), "curves"));
            for (const SoundParameterCurve& curve : action.curves) {
                out.Text(curve.parameter);
                out.U8(static_cast<std::uint8_t>(curve.target));
                out.F32(curve.defaultValue);
                out.U8(Count8(curve.points.size(), "curve points"));
                for (const SoundParameterCurve::Point& point : curve.points) {
                    out.F32(point.x);
                    out.F32(point.y);
                }
            }
            // The sound comes last, after the curves, as the reader expects. A Play action must
            // have one.
            WriteNode(out, *action.sound);
            break;
        case SoundAction::Kind::Stop:
            out.Text(action.target);
            break;
        case SoundAction::Kind::StopAll:
            break;
    }
}

/// Turns the JSON description into the memory form, with messages that name the place.
class DescriptionReader {
public:
    // Keeps references to all three arguments, so they must outlive the object. Build meets this
    // by creating it and calling Read in one expression.
    DescriptionReader(const Json& root, const SoundBankWriter::ReadFile& readFile,
                      SoundBankBuild& build)
        : m_root(root), m_readFile(readFile), m_build(build) {}

    SoundBankData Read() {
        SoundBankData bank;
        if (!m_root.is_object() || !m_root.contains("name") || !m_root["name"].is_string()) {
            Fail("the description needs a \"name\"");
        }
        bank.name = m_root["name"].get<std::string>();
        // From here on Fail can name the bank; before this m_where is empty and the message stands
        // alone.
        m_where = bank.name;
        if (m_root.contains("media")) {
            // Must come before the events: ReadNode looks media names up in m_mediaIndex, which
            // ReadMedia fills.
            ReadMedia(m_root["media"], bank);
        }
        if (m_root.contains("events")) {
            const Json& events = m_root["events"];
            if (!events.is_object()) {
                Fail("\"events\" must be an object");
            }
            // The ordered JSON type keeps keys as the description lists them, so events, and
            // likewise media and cases, are written in that order and not alphabetically.
            for (const auto& [name, actions] : events.items()) {
                m_where = fmt::format("{}: event {}", bank.name, name);
                bank.events.push_back(ReadEvent(name, actions));
            }
        }
        return bank;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        Throw(ErrorKind::Format,
              m_where.empty() ? problem : fmt::format("sound bank {}: {}", m_where, problem));
    }

    void ReadMedia(const Json& media, SoundBankData& bank) {
        if (!media.is_object()) {
            Fail("\"media\" must be an object");
        }
        for (const auto& [name, entry] : media.items()) {
            m_where = fmt::format("{}: media {}", bank.name, name);
            SoundMediaEntry out;
            out.name = name;
            std::string file;
            if (entry.is_string()) {
                file = entry.get<std::string>();
            } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
                file = entry["file"].get<std::string>();
                // A "stream" that is not a boolean makes the JSON library throw, which Build turns
                // into a Format error; the same holds for the other uses of value() with a typed
                // default.
                out.streamed = entry.value("stream", false);
            } else {
                Fail("give a file name, or {\"file\": ..., \"stream\": true}");
            }
            if (out.streamed) {
                // A streamed file is not opened here. Its name and source go to the build result,
                // and the bank entry keeps empty bytes.
                m_build.streamed.push_back({name, file});
            } else {
                out.bytes = m_readFile(file);
            }
            // Taken before the push, so the size is the index this entry is about to get: 0 for
            // the first.
            m_mediaIndex[name] = static_cast<std::uint32_t>(bank.media.size());
            bank.media.push_back(std::move(out));
        }
    }

    SoundEventData ReadEvent(const std::string& name, const Json& actions) {
        SoundEventData event;
        event.name = name;
        if (!actions.is_array()) {
            Fail("an event is a list of actions");
        }
        for (const Json& action : actions) {
            event.actions.push_back(ReadAction(action));
        }
        return event;
    }

    // A missing key gives the fallback, but a key of the wrong type fails, so a quoted number is
    // reported and not replaced by the default.
    float Number(const Json& object, const char* key, float fallback) const {
        if (!object.contains(key)) {
            return fallback;
        }
        if (!object[key].is_number()) {
            Fail(fmt::format("\"{}\" must be a number", key));
        }
        return object[key].get<float>();
    }

    // The keys are tried in the order stop, stopAll, play, and the first one present decides; an
    // object with both "stop" and "play" becomes a Stop and its other keys are not read.
    SoundAction ReadAction(const Json& json) {
        SoundAction action;
        if (!json.is_object()) {
            Fail("an action is an object");
        }
        if (json.contains("stop")) {
            action.kind = SoundAction::Kind::Stop;
            if (!json["stop"].is_string()) {
                Fail("\"stop\" names an event");
            }
            // The name is not looked up, so it may belong to an event listed later or absent from
            // this description.
            action.target = json["stop"].get<std::string>();
            return action;
        }
        if (json.contains("stopAll")) {
            action.kind = SoundAction::Kind::StopAll;
            return action;
        }
        if (!json.contains("play")) {
            Fail("an action has \"play\", \"stop\" or \"stopAll\"");
        }
        action.kind = SoundAction::Kind::Play;
        action.sound = ReadNode(json["play"], 0);
        action.volume = Number(json, "volume", 1);
        action.pitch = Number(json, "pitch", 1);
        action.loop = json.value("loop", false);
        action.spatial = json.value("spatial", true);
        // Without this key the distances keep the SoundAction defaults, 1 and 100.
        if (json.contains("distance")) {
            const Json& distance = json["distance"];
            if (!distance.is_array() || distance.size() != 2 || !distance[0].is_number() ||
                !distance[1].is_number()) {
                Fail("\"distance\" is [minimum, maximum]");
            }
            action.minDistance = distance[0].get<float>();
            action.maxDistance = distance[1].get<float>();
        }
        // The same limits as in SoundBankReader, so a bad value is reported here with the name of
        // its event instead of when the bank is loaded. Silence and equal distances pass: [5, 5]
        // is accepted, [5, 4] is not.
        if (action.volume < 0 || action.pitch <= 0 || action.minDistance < 0 ||
            action.maxDistance < action.minDistance) {
            Fail("volume, pitch or distances out of range");
        }
        if (json.contains("curves")) {
            for (const Json& curve : json["curves"]) {
                action.curves.push_back(ReadCurve(curve));
            }
        }
        return action;
    }

    SoundParameterCurve ReadCurve(const Json& json) {
        SoundParameterCurve curve;
        if (!json.is_object() || !json.contains("parameter") || !json["parameter"].is_string()) {
            Fail("a curve names its \"parameter\"");
        }
        curve.parameter = json["parameter"].get<std::string>();
        // An absent target means volume, which curve.target already holds, so just pitch needs an
        // assignment.
        std::string target = json.value("target", std::string("volume"));
        if (target == "pitch") {
            curve.target = SoundParameterCurve::Target::Pitch;
        } else if (target != "volume") {
            Fail("a curve's \"target\" is \"volume\" or \"pitch\"");
        }
        curve.defaultValue = Number(json, "default", 0);
        for (const Json& point : json.value("points", Json::array())) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
                !point[1].is_number()) {
                Fail("a curve point is [value, factor]");
            }
            curve.points.push_back({point[0].get<float>(), point[1].get<float>()});
            // The point is added first and then compared with the one before it; the size test
            // keeps end()[-2] inside the vector. Equal values pass, so [5, 1] followed by [5, 0]
            // makes a step.
            if (curve.points.size() > 1 && curve.points.back().x < curve.points.end()[-2].x) {
                Fail("curve points go up in value");
            }
        }
        return curve;
    }

    // Builds the node for one sound: a string is a media name, an object is a random, switch or
    // state choice whose children are read by recursion.
    std::unique_ptr<SoundNode> ReadNode(const Json& json, int depth) {
        // The same limit as SoundBankReader::kMaxDepth, and it must not be larger, or a bank could
        // be built that cannot be read. Sixteen choices around a media name put the name at depth
        // 16, which passes; one more fails.
        if (depth > 16) {
            Fail("sound choices nest too deeply");
        }
        auto node = std::make_unique<SoundNode>();
        if (json.is_string()) {
            auto it = m_mediaIndex.find(json.get<std::string>());
            if (it == m_mediaIndex.end()) {
                Fail(fmt::format("unknown media \"{}\"", json.get<std::string>()));
            }
            // The kind needs no assignment, as a new node starts as Media.
            node->media = it->second;
            return node;
        }
        if (!json.is_object()) {
            Fail("a sound is a media name or a switch, state or random choice");
        }
        if (json.contains("random")) {
            node->kind = SoundNode::Kind::Random;
            if (!json["random"].is_array() || json["random"].empty()) {
                Fail("\"random\" lists sounds");
            }
            for (const Json& child : json["random"]) {
                // The value is left empty because a random pick does not use it. A sound listed
                // twice becomes two cases.
                node->cases.push_back({std::string(), ReadNode(child, depth + 1)});
            }
            return node;
        }
        // Switch wins if both keys are present. With neither, key is "state" and the next test
        // reports the object as no known choice.
        const char* key = json.contains("switch") ? "switch" : "state";
        if (!json.contains(key) || !json[key].is_string()) {
            Fail("a sound is a media name or a switch, state or random choice");
        }
        node->kind = json.contains("switch") ? SoundNode::Kind::Switch : SoundNode::Kind::State;
        node->group = json[key].get<std::string>();
        node->defaultValue = json.value("default", std::string());
        if (!json.contains("cases") || !json["cases"].is_object()) {
            Fail("a switch or state choice has \"cases\"");
        }
        for (const auto& [value, child] : json["cases"].items()) {
            node->cases.push_back({value, ReadNode(child, depth + 1)});
        }
        return node;
    }

    const Json& m_root;
    const SoundBankWriter::ReadFile& m_readFile;
    SoundBankBuild& m_build;
    // The bank, event or media being read, put in front of error messages. It has to be set before
    // the entry is parsed, or a failure would name the previous one.
    std::string m_where;
    // Media name to its index in the bank, filled by ReadMedia and used by ReadNode.
    std::map<std::string, std::uint32_t> m_mediaIndex;
};

}  // namespace

// Expects a bank that is already consistent: media indices, number ranges, curve order and nesting
// are not checked here, though the reader will refuse bad ones. What is checked is whether texts,
// counts and the total size fit their fields.
std::vector<std::uint8_t> SoundBankWriter::Write(const SoundBankData& bank) {
    Output out;
    for (std::uint8_t byte : SoundBankFormat::kMagic) {
        out.U8(byte);
    }
    out.U32(SoundBankFormat::kVersion);
    out.U32(0);  // the file size, patched below
    out.Text(bank.name);
    out.U32(static_cast<std::uint32_t>(bank.media.size()));
    for (const SoundMediaEntry& media : bank.media) {
        out.Text(media.name);
        out.U8(media.streamed ? SoundBankFormat::kMediaStreamed : 0);
        // Streamed media always get length 0, even if the entry holds bytes, because the reader
        // rejects a streamed entry with data.
        out.U32(static_cast<std::uint32_t>(media.streamed ? 0 : media.bytes.size()));
        if (!media.streamed) {
            out.Bytes(media.bytes);
        }
    }
    out.U32(static_cast<std::uint32_t>(bank.events.size()));
    for (const SoundEventData& event : bank.events) {
        out.Text(event.name);
        out.U16(Count16(event.actions.size(), "actions"));
        for (const SoundAction& action : event.actions) {
            WriteAction(out, action);
        }
    }
    // This also covers the 32-bit casts above: an entry takes several bytes and embedded data is
    // written in full, so a count or length too big for its field makes the total too big as well.
    if (out.bytes().size() > std::numeric_limits<std::uint32_t>::max()) {
        Throw(ErrorKind::Format, fmt::format("sound bank {} exceeds 4 GB", bank.name));
    }
    // Offset 8 is the size field, after 4 bytes of magic and 4 of version. The size includes the
    // header, and the reader compares it with the whole span.
    out.PatchU32(8, static_cast<std::uint32_t>(out.bytes().size()));
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.bytes());
}

SoundBankBuild SoundBankWriter::Build(std::string_view description, const ReadFile& readFile) {
    // The last argument turns parse exceptions off; bad JSON then gives a discarded value, tested
    // below.
    Json root = Json::parse(description, nullptr, false);
    if (root.is_discarded()) {
        Throw(ErrorKind::Format, "sound bank description is not valid JSON");
    }
    SoundBankBuild build;
    SoundBankData bank;
    try {
        // Fills build.streamed on the way, through the reference it is given.
        bank = DescriptionReader(root, readFile, build).Read();
    } catch (const nlohmann::json::exception& error) {
        Throw(ErrorKind::Format, fmt::format("sound bank description: {}", error.what()));
    }
    build.name = bank.name;
    for (const SoundEventData& event : bank.events) {
        build.events.push_back(event.name);
    }
    build.bytes = Write(bank);
    return build;
}

}  // namespace Orrin
