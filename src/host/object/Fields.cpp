/*
 * Turns authored `Value` trees into the fields of objects and records, writes them back, and
 * copies fields between objects. An object's fields are walked from the topmost base down, and
 * each field's `FieldType` does the work at the address the field gives; records, lists and curves
 * descend further from there. While reading, the context carries the path of the current field, so
 * a failure anywhere below throws an error that says where it happened. References by local id
 * stay unset until `RunFixups`, which must come after every object exists. Copying needs each
 * original entered with `Map` before any field that refers to it is copied, since `Remap` hands
 * back the original when it finds no pair.
 */
#include "host/object/Fields.h"

#include "base/Error.h"
#include "host/object/FieldCopy.h"
#include "host/object/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace Orrin {

// ---- Contexts ---------------------------------------------------------------------------------

std::string ReadContext::Where() const {
    // Joins the parts with dots, except before an index, which carries its own bracket: the parts
    // "items", "[2]" and "x" give "items[2].x".
    std::string where;
    for (const auto& part : m_path) {
        if (!where.empty() && part.front() != '[') {
            where += '.';
        }
        where += part;
    }
    return where;
}

// The brackets are stored in the part itself, and `Where` relies on the leading one to leave out
// the dot.
void ReadContext::PushIndex(std::size_t index) {
    m_path.push_back(fmt::format("[{}]", index));
}

void ReadContext::Fail(std::string_view expected, const Value& got) const {
    Fail(fmt::format("expected {}, got {}", expected, got.Describe()));
}

void ReadContext::Fail(std::string_view problem) const {
    FailAt(Where(), problem);
}

// Takes the path as an argument because a fixup runs after the reading has popped its path; the
// place has to be noted beforehand. An empty path, meaning the root of the file, drops the middle
// part of the message.
void ReadContext::FailAt(std::string_view where, std::string_view problem) const {
    Throw(ErrorKind::Format, where.empty() ? fmt::format("{}: {}", file, problem)
                                           : fmt::format("{}: {}: {}", file, where, problem));
}

void ReadContext::RunFixups() {
    // A fixup may defer another.
    for (std::size_t i = 0; i < m_fixups.size(); ++i) {
        // Moved into a local before the call: a fixup that defers another can make the vector
        // reallocate, which would destroy the function while it runs. For the same reason the loop
        // goes by index and asks for the size again each time.
        auto fixup = std::move(m_fixups[i]);
        fixup();
    }
    m_fixups.clear();
}

namespace {

// Picks the slot where the search for a block begins. `mask` must be a power of two less one, so
// that the final `&` keeps the result inside the table. The mixing matters because addresses of
// aligned blocks share their low bits, and using those directly would crowd the entries into few
// slots.
std::size_t SlotOf(const LifeBlock* block, std::size_t mask) {
    auto bits = reinterpret_cast<std::uintptr_t>(block);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 20) & mask;
}

}  // namespace

// Makes room for `count` pairs while keeping the table at most half full, and never shrinks it.
// For 8 pairs 16 slots are enough; for 9 the loop goes on to 32. The spare slots are more than a
// matter of speed: the probes in `Map` and `Remap` stop at an empty slot, and would go round for
// ever in a full table.
void CopyContext::Reserve(std::size_t count) {
    std::size_t wanted = 16;
    while (wanted < count * 2) {
        wanted *= 2;
    }
    if (wanted <= m_slots.size()) {
        return;
    }
    std::vector<std::pair<const LifeBlock*, Mortal*>> old(wanted, {nullptr, nullptr});
    // After the swap `m_slots` is the new empty table and `old` holds the previous pairs. They
    // have to be inserted afresh, because the mask is part of the slot calculation and has
    // changed.
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const auto& pair : old) {
        if (pair.first != nullptr) {
            std::size_t i = SlotOf(pair.first, mask);
            while (m_slots[i].first != nullptr) {
                i = (i + 1) & mask;
            }
            m_slots[i] = pair;
        }
    }
}

void CopyContext::Map(const Mortal& original, Mortal& copy) {
    // Must come before the mask is taken, since growing changes the table's size. It also gives
    // the table its first slots.
    Reserve(m_count + 1);
    const LifeBlock* block = original.lifeBlock();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(block, mask);
    while (m_slots[i].first != nullptr && m_slots[i].first != block) {
        i = (i + 1) & mask;
    }
    if (m_slots[i].first == nullptr) {
        ++m_count;
    }
    m_slots[i] = {block, &copy};
}

// Looks an original up by the same probe order that `Map` used. An object that was not mapped is
// returned unchanged, so a reference that leads out of the copied subtree still points at the same
// object in the copy.
Mortal* CopyContext::Remap(Mortal* original) const {
    // The test for an empty table is needed as well as the one for null: with no slots, size less
    // one would wrap round to a huge mask and the probe would read outside the vector.
    if (original == nullptr || m_slots.empty()) {
        return original;
    }
    const LifeBlock* block = original->lifeBlock();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = SlotOf(block, mask); m_slots[i].first != nullptr; i = (i + 1) & mask) {
        if (m_slots[i].first == block) {
            return m_slots[i].second;
        }
    }
    return original;
}

// ---- Plain values -----------------------------------------------------------------------------

namespace Detail {

namespace {
// Reads a whole number that must fit in `I`; nothing is clamped or rounded. `what` is the wording
// of the expectation in the error. For a `std::uint8_t`, 255 is read, while 256, -1 and 3.5 are
// refused.
template <class I>
void ReadIntegral(const Value& node, I& out, ReadContext& context, std::string_view what) {
    double number = 0;
    if (node.isInteger()) {
        // Integers are compared as integers, since a double cannot hold every 64-bit value
        // exactly. The upper bound is compared unsigned, and only for positive values: a negative
        // one would turn into a huge number in the cast.
        std::int64_t raw = node.AsInteger();
        if (raw < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            (raw > 0 && static_cast<std::uint64_t>(raw) >
                            static_cast<std::uint64_t>(std::numeric_limits<I>::max()))) {
            context.Fail(what, node);
        }
        out = static_cast<I>(raw);
        return;
    }
    if (!node.isNumber()) {
        context.Fail(what, node);
    }
    number = node.AsNumber();
    // A number held as floating point is accepted when it has no fraction, so 3.0 reads as 3.
    // Infinity and NaN are refused first, as converting them to an integer is undefined.
    if (!std::isfinite(number) || number != std::floor(number) ||
        number < static_cast<double>(std::numeric_limits<I>::min()) ||
        number > static_cast<double>(std::numeric_limits<I>::max())) {
        context.Fail(what, node);
    }
    out = static_cast<I>(number);
}

/// Reads n numbers from a list [a, b, ...] or a map {"x": a, ...}.
void ReadNumbers(const Value& node, float* out, int n, const char* const* names,
                 ReadContext& context, std::string_view what) {
    // `out` is written as an array of `n` floats, so a caller that passes the address of a first
    // component relies on the others following it in the order of `names`.
    if (node.kind() == ValueKind::List) {
        const auto& items = node.AsList()->items();
        // The length must match exactly: a list that is too long is refused just like one that is
        // too short.
        if (static_cast<int>(items.size()) != n) {
            context.Fail(what, node);
        }
        for (int i = 0; i < n; ++i) {
            if (!items[static_cast<std::size_t>(i)].isNumber()) {
                context.Fail(what, node);
            }
            out[i] = static_cast<float>(items[static_cast<std::size_t>(i)].AsNumber());
        }
        return;
    }
    if (node.kind() == ValueKind::Map) {
        const auto& map = *node.AsMap();
        for (int i = 0; i < n; ++i) {
            // Every name must be present here, whereas further keys in the map are ignored.
            const Value* part = map.Find(Value(names[i]));
            if (part == nullptr || !part->isNumber()) {
                context.Fail(what, node);
            }
            out[i] = static_cast<float>(part->AsNumber());
        }
        return;
    }
    context.Fail(what, node);
}

// Writes the list form, which `ReadNumbers` accepts back in the same order.
Value Numbers(std::initializer_list<float> values) {
    auto list = std::make_shared<ValueList>();
    for (float v : values) {
        list->Add(Value(v));
    }
    return Value(list);
}

// `ReadNumbers` uses the first `n` names, so one table serves two, three and four components.
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
}  // namespace

// Strict on purpose of type: 0, 1 and null are not taken for a truth value.
void ReadPlain(const Value& node, bool& out, ReadContext& context) {
    if (node.kind() != ValueKind::Bool) {
        context.Fail("true or false", node);
    }
    out = node.AsBool();
}
void ReadPlain(const Value& node, std::int32_t& out, ReadContext& context) {
    ReadIntegral(node, out, context, "a whole number");
}
void ReadPlain(const Value& node, std::uint32_t& out, ReadContext& context) {
    ReadIntegral(node, out, context, "a whole number of 0 or more");
}
void ReadPlain(const Value& node, std::int64_t& out, ReadContext& context) {
    ReadIntegral(node, out, context, "a whole number");
}
void ReadPlain(const Value& node, std::uint8_t& out, ReadContext& context) {
    ReadIntegral(node, out, context, "a whole number from 0 to 255");
}
void ReadPlain(const Value& node, float& out, ReadContext& context) {
    if (!node.isNumber()) {
        context.Fail("a number", node);
    }
    out = static_cast<float>(node.AsNumber());
}
void ReadPlain(const Value& node, double& out, ReadContext& context) {
    if (!node.isNumber()) {
        context.Fail("a number", node);
    }
    out = node.AsNumber();
}
// Null is refused here; a text that may be missing needs the optional overload, which keeps null
// apart from an empty text.
void ReadPlain(const Value& node, std::string& out, ReadContext& context) {
    if (!node.isString()) {
        context.Fail("a text", node);
    }
    out = node.AsString();
}
void ReadPlain(const Value& node, std::optional<std::string>& out, ReadContext& context) {
    if (node.isNil()) {
        out.reset();
        return;
    }
    if (!node.isString()) {
        context.Fail("a text or null", node);
    }
    out = node.AsString();
}
void ReadPlain(const Value& node, Vector2& out, ReadContext& context) {
    ReadNumbers(node, &out.x, 2, kXyzw, context, "two numbers [x, y]");
}
void ReadPlain(const Value& node, Vector3& out, ReadContext& context) {
    ReadNumbers(node, &out.x, 3, kXyzw, context, "three numbers [x, y, z]");
}
void ReadPlain(const Value& node, Vector4& out, ReadContext& context) {
    ReadNumbers(node, &out.x, 4, kXyzw, context, "four numbers [x, y, z, w]");
}
void ReadPlain(const Value& node, Quaternion& out, ReadContext& context) {
    ReadNumbers(node, &out.x, 4, kXyzw, context, "four numbers [x, y, z, w]");
}
void ReadPlain(const Value& node, Color& out, ReadContext& context) {
    // A list of three numbers is an opaque colour: [1, 0, 0] reads as red with alpha 1. The
    // shortcut is for lists only; a map must name all of r, g, b and a.
    if (node.kind() == ValueKind::List && node.AsList()->Count() == 3) {
        ReadNumbers(node, &out.r, 3, kRgba, context, "colour numbers [r, g, b, a]");
        out.a = 1.0f;
        return;
    }
    ReadNumbers(node, &out.r, 4, kRgba, context, "colour numbers [r, g, b, a]");
}
void ReadPlain(const Value& node, Rect& out, ReadContext& context) {
    // Read into a local array first, so the rectangle is assigned only once all four numbers have
    // proved good.
    float parts[4];
    static const char* const kRect[] = {"x", "y", "width", "height"};
    ReadNumbers(node, parts, 4, kRect, context, "four numbers [x, y, width, height]");
    out = Rect{parts[0], parts[1], parts[2], parts[3]};
}

Value WritePlain(bool v) {
    return Value(v);
}
Value WritePlain(std::int32_t v) {
    return Value(v);
}
// Widened to 64 bits because the upper half of the range, 4000000000 for example, does not fit in
// a signed 32-bit number.
Value WritePlain(std::uint32_t v) {
    return Value(static_cast<std::int64_t>(v));
}
Value WritePlain(std::int64_t v) {
    return Value(v);
}
Value WritePlain(std::uint8_t v) {
    return Value(static_cast<std::int32_t>(v));
}
Value WritePlain(float v) {
    return Value(v);
}
Value WritePlain(double v) {
    return Value(v);
}
Value WritePlain(const std::string& v) {
    return Value(v);
}
Value WritePlain(const std::optional<std::string>& v) {
    return v ? Value(*v) : Value();
}
Value WritePlain(Vector2 v) {
    return Numbers({v.x, v.y});
}
Value WritePlain(Vector3 v) {
    return Numbers({v.x, v.y, v.z});
}
Value WritePlain(Vector4 v) {
    return Numbers({v.x, v.y, v.z, v.w});
}
Value WritePlain(Quaternion v) {
    return Numbers({v.x, v.y, v.z, v.w});
}
Value WritePlain(Color v) {
    return Numbers({v.r, v.g, v.b, v.a});
}
Value WritePlain(const Rect& v) {
    return Numbers({v.x, v.y, v.width, v.height});
}

// ---- Records ----------------------------------------------------------------------------------

void ReadRecordFields(const FieldList& fields, const Value& node, void* target,
                      ReadContext& context) {
    if (node.isNil()) {
        return;  // constructor defaults stand
    }
    if (node.kind() != ValueKind::Map) {
        context.Fail("a record {...}", node);
    }
    const auto& map = *node.AsMap();
    // Checks all the keys before any field is read. When the flag is off, unknown keys are simply
    // passed over.
    if (context.refuseUnknownKeys) {
        for (const auto& [key, value] : map.entries()) {
            bool known = key.isString() && std::any_of(fields.begin(), fields.end(),
                                                       [&name = key](const auto& field) {
                                                           return field->name() == name.AsString();
                                                       });
            if (!known) {
                // Pushed so that the message names the offending key. No `Pop` follows, because
                // `Fail` throws.
                context.Push(key.isString() ? key.AsString() : key.Describe());
                context.Fail("expected a field of the record");
            }
        }
    }
    // Goes by the described fields rather than by the map's entries, so fields are read in the
    // order of `Describe` and one that the map lacks keeps its present value.
    for (const auto& field : fields) {
        if (const Value* value = map.Find(Value(field->name()))) {
            context.Push(field->name());
            // `target` points at the record itself, hence `Address` and not `AddressIn`. A
            // reference field may keep this address until `RunFixups`, so the record must not move
            // in memory before then.
            field->type().Read(*value, field->Address(target), context);
            context.Pop();
        }
    }
}

// Writes every described field, including those that still hold their defaults. The `const_cast`
// is there because `Address` takes a mutable pointer.
Value WriteRecordFields(const FieldList& fields, const void* source, WriteContext& context) {
    auto map = std::make_shared<ValueMap>();
    for (const auto& field : fields) {
        map->Set(Value(field->name()),
                 field->type().Write(field->Address(const_cast<void*>(source)), context));
    }
    return Value(map);
}

// ---- References -------------------------------------------------------------------------------

Mortal* ResolveReference(const Value& node, const TypeInfo& type, ReadContext& context,
                         bool& deferred, std::string& localId) {
    // Null comes back both for "no reference" and for "not yet known", so the caller has to look
    // at `deferred` to tell them apart. `localId` is set only in the deferred case.
    deferred = false;
    if (node.isNil()) {
        return nullptr;
    }
    if (!node.isString()) {
        context.Fail(fmt::format("a reference to {} (\"#id\" or an asset path)", type.name()),
                     node);
    }
    const std::string& text = node.AsString();
    if (text.empty()) {
        return nullptr;
    }
    // "#panel" gives the local id "panel". It is not looked up here, since the object may stand
    // further on in the data and not exist yet.
    if (text.front() == '#') {
        deferred = true;
        localId = text.substr(1);
        return nullptr;
    }
    Mortal* found = context.resolveAsset ? context.resolveAsset(text, type) : nullptr;
    // A path that leads nowhere is an error rather than an empty reference, and so is any path
    // when the context has no asset resolver.
    if (found == nullptr) {
        context.Fail(fmt::format("no {} at the asset path \"{}\"", type.name(), text));
    }
    CheckReferenceType(found, type, context);
    return found;
}

void CheckReferenceType(Mortal* object, const TypeInfo& type, ReadContext& context) {
    // The type is asked of `Object`, so null and a `Mortal` that is not an `Object` pass through
    // this check.
    auto* typed = dynamic_cast<Object*>(object);
    if (typed && !typed->type().IsA(type)) {
        context.Fail(fmt::format("a reference to {}, got a {}", type.name(), typed->type().name()));
    }
}

// Tries the local id first, so an object within the written data becomes "#id" even if it also has
// an asset path. Either function may be unset. An object that neither can name is written as null.
Value WriteReference(const Mortal* object, WriteContext& context) {
    if (object == nullptr) {
        return Value();
    }
    if (context.localIdOf) {
        if (std::string id = context.localIdOf(*object); !id.empty()) {
            return Value("#" + id);
        }
    }
    if (context.assetPathOf) {
        if (std::string path = context.assetPathOf(*object); !path.empty()) {
            return Value(path);
        }
    }
    return Value();
}

}  // namespace Detail

// ---- Objects ----------------------------------------------------------------------------------

namespace {
template <class F>
void ForEachField(const TypeInfo& type, F&& visit) {
    // Bases first, so that fields read in declaration order from the top. Recursion rather than
    // a list of the chain: this runs for every component of every copy.
    if (const TypeInfo* base = type.base()) {
        // `visit` is handed on as an lvalue, so one callable, with whatever it captured, serves
        // the whole chain of bases.
        ForEachField(*base, visit);
    }
    for (const auto& field : type.ownFields()) {
        visit(*field);
    }
}
}  // namespace

// With the own keys "type", "id" and "enabled", a field "type" is stored under "$type", while
// "seconds" keeps its name.
std::string FieldKey(std::string_view field, OwnKeys ownKeys) {
    bool own = std::find(ownKeys.begin(), ownKeys.end(), field) != ownKeys.end();
    return own ? "$" + std::string(field) : std::string(field);
}

// The reverse of `FieldKey`, and as strict: each own key belongs to the entry, and the "$" form
// counts only where it is needed. With the own key "type", "type" gives null, "$type" gives the
// field, and "$seconds" gives null although "seconds" would be found.
const FieldInfo* FieldOfKey(const TypeInfo& type, std::string_view key, OwnKeys ownKeys) {
    if (std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end()) {
        return nullptr;
    }
    if (key.starts_with('$')) {
        std::string_view name = key.substr(1);
        bool own = std::find(ownKeys.begin(), ownKeys.end(), name) != ownKeys.end();
        return own ? type.FindField(name) : nullptr;
    }
    return type.FindField(key);
}

// Unlike a record, an object does not accept null for its map. Keys that name no field are not
// looked at here, whatever `refuseUnknownKeys` says; `FieldOfKey` lets a caller test them. Records
// nested in the fields do apply the flag.
void ReadObjectFields(Object& object, const Value& node, ReadContext& context, OwnKeys ownKeys) {
    if (node.kind() != ValueKind::Map) {
        context.Fail("a map of fields", node);
    }
    const auto& map = *node.AsMap();
    ForEachField(object.type(), [&](const FieldInfo& field) {
        std::string key = FieldKey(field.name(), ownKeys);
        if (const Value* value = map.Find(Value(key))) {
            // The key as it stands in the file is pushed, "$" included, so that an error shows
            // what the author wrote.
            context.Push(key);
            field.type().Read(*value, field.AddressIn(object), context);
            context.Pop();
        }
    });
}

Value WriteObjectFields(const Object& object, WriteContext& context, OwnKeys ownKeys) {
    // Has to run before the first field is read, so that what it prepares is what gets written. It
    // may change the object, although the parameter is const.
    const_cast<Object&>(object).OnBeforeWrite();
    auto map = std::make_shared<ValueMap>();
    ForEachField(object.type(), [&](const FieldInfo& field) {
        map->Set(Value(FieldKey(field.name(), ownKeys)),
                 field.type().Write(field.AddressIn(const_cast<Object&>(object)), context));
    });
    return Value(map);
}

// Walks the class of `from`, so `to` must be of that class or a subclass. Nothing checks this:
// `AddressIn` casts statically, and with an unrelated object it would give an address outside the
// field's storage.
void CopyObjectFields(const Object& from, Object& to, CopyContext& context) {
    ForEachField(from.type(), [&](const FieldInfo& field) {
        field.type().Copy(field.AddressIn(const_cast<Object&>(from)), field.AddressIn(to), context);
    });
}

void CopyObjectFields(const TypeInfo& type, const Object& from, Object& to, CopyContext& context) {
    // The walk must follow `type` rather than either object's own class: a field declared by a
    // subclass has no storage in an object that is only a `type`.
    if (!from.type().IsA(type) || !to.type().IsA(type)) {
        ThrowArgument("type", "copying fields of " + type.name() + " between a " +
                                  from.type().name() + " and a " + to.type().name());
    }
    ForEachField(type, [&](const FieldInfo& field) {
        field.type().Copy(field.AddressIn(const_cast<Object&>(from)), field.AddressIn(to), context);
    });
}

// ---- Curves -----------------------------------------------------------------------------------

namespace {

struct WrapName {
    const char* name;
    WrapMode mode;
};
// Serves both directions: names to modes when reading, modes to names when writing. A new mode
// needs a row here, and its name in the message of `ReadWrapMode`, which is spelled out by hand.
constexpr WrapName kWrapNames[] = {
    {"Default", WrapMode::Default},   {"Clamp", WrapMode::Clamp},
    {"Once", WrapMode::Once},         {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};

// Accepts a name, matched with its exact case, or the number of one of the modes in the table. Any
// other number is refused, so no value outside the table gets into a curve.
WrapMode ReadWrapMode(const Value& node, ReadContext& context) {
    constexpr std::string_view kExpected =
        "a wrap mode (Default, Clamp, Once, Loop, PingPong or ClampForever)";
    if (node.isString()) {
        for (const auto& each : kWrapNames) {
            if (node.AsString() == each.name) {
                return each.mode;
            }
        }
    } else if (node.isInteger()) {
        for (const auto& each : kWrapNames) {
            if (node.AsInteger() == static_cast<std::int64_t>(each.mode)) {
                return each.mode;
            }
        }
    }
    // `Fail` does not return, which is why the function can end without a value.
    context.Fail(kExpected, node);
}

Value WriteWrapMode(WrapMode mode) {
    for (const auto& each : kWrapNames) {
        if (each.mode == mode) {
            return Value(each.name);
        }
    }
    // A mode without a name in the table is written as its number.
    return Value(static_cast<std::int32_t>(mode));
}

// Both spellings of infinity are understood, although `WriteCurveNumber` produces only the short
// one. Other texts, "nan" among them, are refused.
float ReadCurveNumber(const Value& node, ReadContext& context) {
    if (node.isNumber()) {
        return static_cast<float>(node.AsNumber());
    }
    if (node.isString()) {
        const std::string& text = node.AsString();
        if (text == "inf" || text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-inf" || text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    context.Fail("a number, \"inf\" or \"-inf\"", node);
}

Value WriteCurveNumber(float v) {
    if (std::isinf(v)) {
        return Value(v > 0 ? "inf" : "-inf");
    }
    // NaN has no form that `ReadCurveNumber` would take, so 0 is written in its place.
    return Value(std::isnan(v) ? 0.0f : v);
}

Keyframe ReadKey(const Value& node, ReadContext& context) {
    Keyframe key;
    // The order is that of the list form and must agree with `kNames`, as one index is used for
    // both.
    float* parts[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    static const char* const kNames[] = {"time", "value", "inTangent", "outTangent"};
    if (node.kind() == ValueKind::List) {
        const auto& items = node.AsList()->items();
        // Tangents may be left out from the end: [0, 1] sets time and value and leaves both
        // tangents as `Keyframe` initialises them, and a third number sets `inTangent` alone.
        if (items.size() < 2 || items.size() > 4) {
            context.Fail("a key [time, value, inTangent, outTangent]", node);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            context.PushIndex(i);
            *parts[i] = ReadCurveNumber(items[i], context);
            context.Pop();
        }
    } else if (node.kind() == ValueKind::Map) {
        const auto& map = *node.AsMap();
        for (int i = 0; i < 4; ++i) {
            if (const Value* part = map.Find(Value(kNames[i]))) {
                context.Push(kNames[i]);
                *parts[i] = ReadCurveNumber(*part, context);
                context.Pop();
            } else if (i < 2) {
                context.Fail(fmt::format("a key with a \"{}\"", kNames[i]), node);
            }
        }
    } else {
        context.Fail("a key [time, value, inTangent, outTangent]", node);
    }
    // NaN compares false with every number, so a key with such a time would have no place in an
    // order by time.
    if (std::isnan(key.time)) {
        context.Fail("a key time that is a number", node);
    }
    return key;
}

class CurveType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override {
        auto& curve = *static_cast<AnimationCurve*>(target);
        // Null leaves the curve as it is, in the way a null record does. `SharedCurveType` treats
        // null differently and clears its pointer.
        if (node.isNil()) {
            return;
        }
        if (node.kind() != ValueKind::Map) {
            context.Fail("a curve {\"keys\": [...]}", node);
        }
        const auto& map = *node.AsMap();
        std::vector<Keyframe> keys;
        if (const Value* list = map.Find(Value("keys"))) {
            context.Push("keys");
            if (list->kind() != ValueKind::List) {
                context.Fail("a list of keys", *list);
            }
            const auto& items = list->AsList()->items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                context.PushIndex(i);
                keys.push_back(ReadKey(items[i], context));
                context.Pop();
            }
            context.Pop();
        }
        // Built apart from the target and moved in at the end, so an error in a key or a wrap mode
        // leaves the existing curve untouched. Without "keys" the curve has no keys, and a wrap
        // mode that is not named keeps the constructor's value.
        AnimationCurve read(std::move(keys));
        for (const char* name : {"preWrapMode", "postWrapMode"}) {
            if (const Value* mode = map.Find(Value(name))) {
                context.Push(name);
                WrapMode wrap = ReadWrapMode(*mode, context);
                context.Pop();
                // The second letter tells the two names apart: "preWrapMode" has an 'r' there,
                // "postWrapMode" an 'o'.
                if (name[1] == 'r') {
                    read.setPreWrapMode(wrap);
                } else {
                    read.setPostWrapMode(wrap);
                }
            }
        }
        curve = std::move(read);
    }
    Value Write(const void* source, WriteContext&) const override {
        const auto& curve = *static_cast<const AnimationCurve*>(source);
        auto keys = std::make_shared<ValueList>();
        for (const Keyframe& key : curve.keys()) {
            auto one = std::make_shared<ValueList>();
            // All four numbers are always written, in the order in which `ReadKey` takes them from
            // a list.
            for (float part : {key.time, key.value, key.inTangent, key.outTangent}) {
                one->Add(WriteCurveNumber(part));
            }
            keys->Add(Value(one));
        }
        auto map = std::make_shared<ValueMap>();
        map->Set(Value("keys"), Value(keys));
        map->Set(Value("preWrapMode"), WriteWrapMode(curve.preWrapMode()));
        map->Set(Value("postWrapMode"), WriteWrapMode(curve.postWrapMode()));
        return Value(map);
    }
    void Copy(const void* source, void* target, CopyContext&) const override {
        *static_cast<AnimationCurve*>(target) = *static_cast<const AnimationCurve*>(source);
    }
};

}  // namespace

const FieldType& CustomFieldType<AnimationCurve>::Get() {
    // Made on first use and kept until the program ends. `FieldInfo` holds its type by reference,
    // so the type has to outlive every field description.
    static const CurveType s_type;
    return s_type;
}

namespace {
class SharedCurveType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override {
        auto& held = *static_cast<std::shared_ptr<AnimationCurve>*>(target);
        if (node.isNil()) {
            held = nullptr;
            return;
        }
        // Each read makes a new curve instead of changing the held one, so others who share the
        // old curve do not see it change. The pointer is replaced only after the reading has
        // succeeded.
        auto curve = std::make_shared<AnimationCurve>();
        m_curve.Read(node, curve.get(), context);
        held = std::move(curve);
    }
    Value Write(const void* source, WriteContext& context) const override {
        const auto& held = *static_cast<const std::shared_ptr<AnimationCurve>*>(source);
        return held ? m_curve.Write(held.get(), context) : Value();
    }
    // Copies the curve and not merely the pointer, so a later change to one object's curve does
    // not reach the other. An empty pointer stays empty.
    void Copy(const void* source, void* target, CopyContext&) const override {
        const auto& held = *static_cast<const std::shared_ptr<AnimationCurve>*>(source);
        *static_cast<std::shared_ptr<AnimationCurve>*>(target) =
            held ? std::make_shared<AnimationCurve>(*held) : nullptr;
    }

private:
    CurveType m_curve;
};
}  // namespace

const FieldType& CustomFieldType<std::shared_ptr<AnimationCurve>>::Get() {
    static const SharedCurveType s_type;
    return s_type;
}

}  // namespace Orrin
