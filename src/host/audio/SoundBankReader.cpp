/*
 * Turns the bytes of a bank into SoundBankData in one forward pass, and evaluates parameter
 * curves. Read checks the header, then takes the media and after them the events, whose actions,
 * curves and sound choices are read by the helpers below. They all share one Cursor, so the order
 * of the calls is the file layout and must match SoundBankWriter::Write field for field. The first
 * problem throws through Cursor::Fail, and no partial bank is returned.
 */
#include "host/audio/SoundBankReader.h"

#include "base/Error.h"
#include "host/audio/SoundBankFormat.h"

#include <fmt/format.h>
#include <cmath>
#include <cstring>

namespace Orrin {

namespace {

// A read position over bytes it does not own, so the span must outlive it. m_at never passes the
// end, because the reads call Need before they touch or skip bytes; remaining() relies on that,
// since its unsigned subtraction would otherwise wrap.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t remaining() const { return m_bytes.size() - m_at; }
    std::size_t at() const { return m_at; }

    void Need(std::size_t count, const char* what) const {
        // Comparing with what remains, instead of adding count to m_at, leaves no sum that a huge
        // count could overflow.
        if (count > remaining()) {
            Fail(fmt::format("{} needs {} bytes, {} remain", what, count, remaining()));
        }
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return m_bytes[m_at++];
    }
    std::uint16_t U16(const char* what) {
        Need(2, what);
        std::uint16_t value = static_cast<std::uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return value;
    }
    std::uint32_t U32(const char* what) {
        Need(4, what);
        std::uint32_t value = 0;
        // The lowest byte is stored first, so the loop starts from the last one: 01 02 00 00 gives
        // 2 after i = 1, then 2 * 256 + 1 = 513.
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | m_bytes[m_at + static_cast<std::size_t>(i)];
        }
        m_at += 4;
        return value;
    }
    float F32(const char* what) {
        std::uint32_t bits = U32(what);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // With NaN and infinity refused here, the range and order checks of the callers can use
        // plain comparisons, which NaN would slip through.
        if (!std::isfinite(value)) {
            Fail(fmt::format("{} is not a finite number", what));
        }
        return value;
    }
    std::string Text(const char* what) {
        // The length counts bytes, not characters, and no terminator is stored. Zero gives an
        // empty string.
        std::uint16_t length = U16(what);
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return text;
    }
    std::vector<std::uint8_t> Bytes(std::size_t count, const char* what) {
        Need(count, what);
        std::vector<std::uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                                      m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + count));
        m_at += count;
        return out;
    }
    /// A count of records, each at least `minimumSize` bytes long.
    std::uint32_t Count(std::uint32_t count, std::size_t minimumSize, const char* what) const {
        // Bounds a count before anyone reserves or loops on it: 1000 media of at least 7 bytes
        // need 7000, so a bank with 500 bytes left fails at once. The product is taken in 64 bits
        // because a 32-bit one could wrap to a small number.
        if (static_cast<std::uint64_t>(count) * minimumSize > remaining()) {
            Fail(fmt::format("{} count {} exceeds the bank", what, count));
        }
        return count;
    }
    // The reported byte is the current position. A field that is too short reports where it
    // starts, since Need runs before the advance; a bad value reports the byte after it, so a
    // wrong first magic byte says byte 1.
    [[noreturn]] void Fail(const std::string& problem) const {
        Throw(ErrorKind::Format, fmt::format("sound bank at byte {}: {}", m_at, problem));
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Reads one choice and, by recursion, its children, each directly after its case value. The
// outermost node has depth 0, and the limit keeps a crafted or corrupt bank from exhausting the
// stack.
std::unique_ptr<SoundNode> ReadNode(Cursor& in, std::size_t mediaCount, int depth) {
    if (depth > SoundBankReader::kMaxDepth) {
        in.Fail("sound choices nest too deeply");
    }
    auto node = std::make_unique<SoundNode>();
    std::uint8_t kind = in.U8("sound kind");
    switch (kind) {
        case 0:
            node->kind = SoundNode::Kind::Media;
            node->media = in.U32("media index");
            // Checked here so that a Media node in a finished bank always points at an existing
            // entry.
            if (node->media >= mediaCount) {
                in.Fail(fmt::format("media index {} of {}", node->media, mediaCount));
            }
            return node;
        case 1:
        case 2:
            node->kind = kind == 1 ? SoundNode::Kind::Switch : SoundNode::Kind::State;
            node->group = in.Text("group name");
            node->defaultValue = in.Text("default value");
            break;
        case 3:
            node->kind = SoundNode::Kind::Random;
            break;
        default:
            in.Fail(fmt::format("unknown sound kind {}", kind));
    }
    // Three bytes are a lower bound for a case: two for the length of its value and one for the
    // kind of its node. The count came from 16 bits, so the cast back loses nothing.
    std::uint16_t count = static_cast<std::uint16_t>(in.Count(in.U16("case count"), 3, "case"));
    for (std::uint16_t i = 0; i < count; ++i) {
        SoundNode::Case entry;
        entry.value = in.Text("case value");
        entry.node = ReadNode(in, mediaCount, depth + 1);
        node->cases.push_back(std::move(entry));
    }
    // A random choice must have something to pick; a switch or state without cases is accepted.
    if (node->kind == SoundNode::Kind::Random && node->cases.empty()) {
        in.Fail("a random choice without sounds");
    }
    return node;
}

SoundParameterCurve ReadCurve(Cursor& in) {
    SoundParameterCurve curve;
    curve.parameter = in.Text("parameter name");
    std::uint8_t target = in.U8("curve target");
    if (target > 1) {
        in.Fail(fmt::format("unknown curve target {}", target));
    }
    curve.target = static_cast<SoundParameterCurve::Target>(target);
    curve.defaultValue = in.F32("parameter default");
    std::uint8_t count = in.U8("point count");
    in.Count(count, 8, "point");
    for (std::uint8_t i = 0; i < count; ++i) {
        // Braces evaluate their items left to right, so x is read before y; the arguments of an
        // ordinary call would have no such order.
        SoundParameterCurve::Point point{in.F32("point x"), in.F32("point y")};
        // Evaluate needs ascending x. Equal x passes and makes a step in the curve.
        if (!curve.points.empty() && point.x < curve.points.back().x) {
            in.Fail("curve points out of order");
        }
        curve.points.push_back(point);
    }
    return curve;
}

SoundAction ReadAction(Cursor& in, std::size_t mediaCount) {
    SoundAction action;
    std::uint8_t kind = in.U8("action kind");
    switch (kind) {
        case 1: {
            action.kind = SoundAction::Kind::Play;
            action.volume = in.F32("volume");
            action.pitch = in.F32("pitch");
            std::uint8_t flags = in.U8("play flags");
            // Bit 0 is loop and bit 1 is spatial, so 3 sets both; other bits are ignored.
            action.loop = flags & 1;
            action.spatial = flags & 2;
            action.minDistance = in.F32("minimum distance");
            action.maxDistance = in.F32("maximum distance");
            if (action.volume < 0 || action.pitch <= 0 || action.minDistance < 0 ||
                action.maxDistance < action.minDistance) {
                in.Fail("volume, pitch or distances out of range");
            }
            std::uint8_t curves = in.U8("curve count");
            // The smallest curve is 8 bytes: an empty name (2), target (1), default (4) and point
            // count (1).
            in.Count(curves, 8, "curve");
            for (std::uint8_t i = 0; i < curves; ++i) {
                action.curves.push_back(ReadCurve(in));
            }
            action.sound = ReadNode(in, mediaCount, 0);
            break;
        }
        case 2:
            action.kind = SoundAction::Kind::Stop;
            action.target = in.Text("stopped event");
            break;
        case 3:
            action.kind = SoundAction::Kind::StopAll;
            break;
        default:
            in.Fail(fmt::format("unknown action kind {}", kind));
    }
    return action;
}

}  // namespace

SoundBankData SoundBankReader::Read(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    in.Need(SoundBankFormat::kHeaderSize, "header");
    for (std::uint8_t expected : SoundBankFormat::kMagic) {
        if (in.U8("magic") != expected) {
            in.Fail("not a sound bank");
        }
    }
    std::uint32_t version = in.U32("version");
    if (version != SoundBankFormat::kVersion) {
        in.Fail(fmt::format("version {} is not {}", version, SoundBankFormat::kVersion));
    }
    std::uint32_t size = in.U32("file size");
    // Catches a cut or extended bank before its contents are read. Together with the check after
    // the last event, it means that every byte is accounted for.
    if (size != bytes.size()) {
        in.Fail(fmt::format("the header says {} bytes, the bank has {}", size, bytes.size()));
    }
    SoundBankData bank;
    bank.name = in.Text("bank name");

    // An entry takes at least 7 bytes: name length 2, flags 1, data length 4. The reserve below is
    // therefore bounded by the size of the bank.
    std::uint32_t mediaCount = in.Count(in.U32("media count"), 7, "media");
    bank.media.reserve(mediaCount);
    for (std::uint32_t i = 0; i < mediaCount; ++i) {
        SoundMediaEntry entry;
        entry.name = in.Text("media name");
        entry.streamed = in.U8("media flags") & SoundBankFormat::kMediaStreamed;
        std::uint32_t length = in.U32("media length");
        if (entry.streamed && length != 0) {
            in.Fail("streamed media with embedded bytes");
        }
        entry.bytes = in.Bytes(length, "media bytes");
        bank.media.push_back(std::move(entry));
    }

    std::uint32_t eventCount = in.Count(in.U32("event count"), 4, "event");
    bank.events.reserve(eventCount);
    for (std::uint32_t i = 0; i < eventCount; ++i) {
        SoundEventData event;
        event.name = in.Text("event name");
        std::uint16_t actions =
            static_cast<std::uint16_t>(in.Count(in.U16("action count"), 1, "action"));
        for (std::uint16_t a = 0; a < actions; ++a) {
            // The media are complete by now, which is what lets ReadNode check its indices while
            // reading.
            event.actions.push_back(ReadAction(in, bank.media.size()));
        }
        bank.events.push_back(std::move(event));
    }
    if (in.remaining() != 0) {
        in.Fail(fmt::format("{} bytes after the last event", in.remaining()));
    }
    return bank;
}

// Finds the first point at or beyond the value and interpolates from the one before it. With
// points (0, 1) and (10, 0), 2.5 gives 1 + (0 - 1) * 2.5 / 10 = 0.75. Without points the factor is
// 1, which changes nothing. At a step such as (0, 1), (5, 1), (5, 0), exactly 5 gives 1 and
// anything above gives 0.
float SoundParameterCurve::Evaluate(float value) const {
    if (points.empty()) {
        return 1.0f;
    }
    if (value <= points.front().x) {
        return points.front().y;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        if (value <= b.x) {
            float span = b.x - a.x;
            return span > 0 ? a.y + (b.y - a.y) * (value - a.x) / span : b.y;
        }
    }
    return points.back().y;
}

}  // namespace Orrin
