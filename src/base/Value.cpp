/*
 * Converts, compares, hashes and describes the variant inside a Value, and implements the list and
 * map built from such values. kind() is the variant's index cast to ValueKind, so the enum and the
 * variant's alternatives must stay in the same order. The typed readers check the kind and end in
 * WrongKind on a mismatch, which puts the text from Describe into the error. Equality and Hash
 * must change together, because ValueMap looks its keys up by both. ValueMap holds its entries in
 * a vector and, once large enough, a hash index of positions into it, which adding and removing
 * have to keep in step.
 */
#include "base/Value.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <functional>

namespace Orrin {

// A null pointer leaves the variant at its first alternative, so the value is nil. Equality, Hash
// and Describe rely on this: they follow the pointer of a script value without testing it.
Value::Value(std::shared_ptr<ScriptHandle> v) {
    if (v) {
        m_data = std::move(v);
    }
}
Value::Value(std::shared_ptr<ValueList> v) {
    if (v) {
        m_data = std::move(v);
    }
}
Value::Value(std::shared_ptr<ValueMap> v) {
    if (v) {
        m_data = std::move(v);
    }
}
Value::Value(std::shared_ptr<Boxed> v) {
    if (v) {
        m_data = std::move(v);
    }
}

// The kind stays UInt64 even for a small number: Unsigned(5) is not stored as Int32 or Int64,
// though it compares equal to both forms of 5.
Value Value::Unsigned(std::uint64_t v) {
    Value value;
    value.m_data = v;
    return value;
}

bool Value::isNumber() const {
    switch (kind()) {
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::UInt64:
        case ValueKind::Float:
        case ValueKind::Double:
            return true;
        default:
            return false;
    }
}

namespace {
// Being noreturn, it lets the readers below end in this call without a return value. A typical
// message is "expected a boolean, got 3".
[[noreturn]] void WrongKind(const Value& v, std::string_view wanted) {
    Throw(ErrorKind::InvalidCast, fmt::format("expected {}, got {}", wanted, v.Describe()));
}
}  // namespace

// There is no truthiness here: nil, 0 and empty text throw instead of reading as false.
bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&m_data)) {
        return *b;
    }
    WrongKind(*this, "a boolean");
}

std::int64_t Value::AsInteger() const {
    switch (kind()) {
        case ValueKind::Int32:
            return std::get<std::int32_t>(m_data);
        case ValueKind::Int64:
            return std::get<std::int64_t>(m_data);
        case ValueKind::UInt64: {
            std::uint64_t u = std::get<std::uint64_t>(m_data);
            // An unsigned value up to INT64_MAX has the same meaning when signed; a larger one
            // would turn negative in the cast, so it throws.
            if (u <= static_cast<std::uint64_t>(INT64_MAX)) {
                return static_cast<std::int64_t>(u);
            }
            WrongKind(*this, "a signed 64-bit integer");
        }
        case ValueKind::Float:
        case ValueKind::Double: {
            double d = AsNumber();
            // Only whole numbers pass: 3.0 reads as 3, while 3.5, NaN and the infinities throw.
            // The bound 9.2e18 lies just below 2^63 (about 9.223e18), which keeps the cast within
            // the range where it is defined.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18) {
                return static_cast<std::int64_t>(d);
            }
            WrongKind(*this, "an integer");
        }
        default:
            WrongKind(*this, "an integer");
    }
}

std::uint64_t Value::AsUnsigned() const {
    switch (kind()) {
        case ValueKind::UInt64:
            return std::get<std::uint64_t>(m_data);
        case ValueKind::Int32:
        case ValueKind::Int64:
            // A negative number breaks out of the switch to the shared error at the end, as do the
            // other rejected cases.
            if (AsInteger() >= 0) {
                return static_cast<std::uint64_t>(AsInteger());
            }
            break;
        case ValueKind::Float:
        case ValueKind::Double: {
            double d = AsNumber();
            // NaN fails the first comparison and infinity the second, so no separate finiteness
            // test is needed. The limit 1.8e19 stays below 2^64 (about 1.845e19), beyond which the
            // cast would be undefined.
            if (d >= 0 && d < 1.8e19 && d == std::floor(d)) {
                return static_cast<std::uint64_t>(d);
            }
            break;
        }
        default:
            break;
    }
    WrongKind(*this, "an unsigned integer");
}

// Widening a float is exact, but 64-bit integers beyond 2^53 may be rounded: 9007199254740993
// becomes 9007199254740992. Code that needs the exact integer has to use AsInteger or AsUnsigned.
double Value::AsNumber() const {
    switch (kind()) {
        case ValueKind::Int32:
            return std::get<std::int32_t>(m_data);
        case ValueKind::Int64:
            return static_cast<double>(std::get<std::int64_t>(m_data));
        case ValueKind::UInt64:
            return static_cast<double>(std::get<std::uint64_t>(m_data));
        case ValueKind::Float:
            return std::get<float>(m_data);
        case ValueKind::Double:
            return std::get<double>(m_data);
        default:
            WrongKind(*this, "a number");
    }
}

const std::string& Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&m_data)) {
        return *s;
    }
    WrongKind(*this, "text");
}

// Nil is accepted and gives an empty Ref, unlike the readers for scripts, lists, maps and boxed
// values, which throw on nil.
Ref<Mortal> Value::AsObject() const {
    if (isNil()) {
        return {};
    }
    if (auto* r = std::get_if<Ref<Mortal>>(&m_data)) {
        return *r;
    }
    WrongKind(*this, "an object");
}

// The result refers to the pointer inside this Value, so it must not outlive the Value or an
// assignment to it. The same holds for the three readers that follow.
const std::shared_ptr<ScriptHandle>& Value::AsScript() const {
    if (auto* s = std::get_if<std::shared_ptr<ScriptHandle>>(&m_data)) {
        return *s;
    }
    WrongKind(*this, "a script value");
}

const std::shared_ptr<ValueList>& Value::AsList() const {
    if (auto* s = std::get_if<std::shared_ptr<ValueList>>(&m_data)) {
        return *s;
    }
    WrongKind(*this, "a list");
}

const std::shared_ptr<ValueMap>& Value::AsMap() const {
    if (auto* s = std::get_if<std::shared_ptr<ValueMap>>(&m_data)) {
        return *s;
    }
    WrongKind(*this, "a map");
}

const std::shared_ptr<Boxed>& Value::AsBoxed() const {
    if (auto* s = std::get_if<std::shared_ptr<Boxed>>(&m_data)) {
        return *s;
    }
    WrongKind(*this, "a native value");
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isInteger() && b.isInteger()) {
            // Above the signed range only an unsigned value can equal another.
            bool aHigh = a.kind() == ValueKind::UInt64 && a.AsUnsigned() > INT64_MAX;
            bool bHigh = b.kind() == ValueKind::UInt64 && b.AsUnsigned() > INT64_MAX;
            if (aHigh || bHigh) {
                // This has to be settled before AsInteger is called, which throws above the signed
                // range. Comparing as signed after a plain cast would make the largest unsigned
                // value equal to -1.
                return aHigh && bHigh && a.AsUnsigned() == b.AsUnsigned();
            }
            return a.AsInteger() == b.AsInteger();
        }
        // With a float or double on either side both are compared as doubles, so Int32 1 equals
        // 1.0. Float 0.1 and double 0.1 differ, because widening the float keeps its rounding
        // error.
        return a.AsNumber() == b.AsNumber();
    }
    if (a.kind() != b.kind()) {
        return false;
    }
    // Script values ask their handle, since two handles may stand for one script object. Lists,
    // maps and boxed values compare pointers, so two separate lists with the same items are
    // unequal. The remaining kinds use the equality of the stored type.
    switch (a.kind()) {
        case ValueKind::Script:
            return a.AsScript()->SameAs(*b.AsScript());
        case ValueKind::List:
            return a.AsList() == b.AsList();
        case ValueKind::Map:
            return a.AsMap() == b.AsMap();
        case ValueKind::Boxed:
            return a.AsBoxed() == b.AsBoxed();
        default:
            return a.m_data == b.m_data;
    }
}

std::size_t Value::Hash() const {
    switch (kind()) {
        case ValueKind::Nil:
            return 0;
        case ValueKind::Bool:
            return std::hash<bool>()(AsBool());
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::UInt64:
        case ValueKind::Float:
        case ValueKind::Double: {
            double d = AsNumber();
            // Numbers that compare equal must hash equally whatever their width, so Int32 3 and
            // Double 3.0 both hash as the integer 3. Negative zero joins zero in the same way.
            // Fractions, NaN and magnitudes from 9.2e18 up hash as doubles, which also keeps the
            // cast in range.
            if (d == std::floor(d) && std::fabs(d) < 9.2e18) {
                return std::hash<std::int64_t>()(static_cast<std::int64_t>(d));
            }
            return std::hash<double>()(d);
        }
        case ValueKind::String:
            return std::hash<std::string>()(AsString());
        case ValueKind::Object:
            return std::get<Ref<Mortal>>(m_data).Hash();
        case ValueKind::Script:
            return AsScript()->Hash();
        case ValueKind::List:
            return std::hash<const void*>()(AsList().get());
        case ValueKind::Map:
            return std::hash<const void*>()(AsMap().get());
        case ValueKind::Boxed:
            return std::hash<const void*>()(AsBoxed().get());
        default:
            // Vectors, quaternions and colors hash by kind alone. That agrees with equality, but
            // such keys of one kind all collide, so lookups among many of them become linear.
            return static_cast<std::size_t>(kind());
    }
}

std::string_view Value::KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Nil:
            return "nil";
        case ValueKind::Bool:
            return "boolean";
        case ValueKind::Int32:
            return "int";
        case ValueKind::Int64:
            return "long";
        case ValueKind::UInt64:
            return "ulong";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Vector2:
            return "Vector2";
        case ValueKind::Vector3:
            return "Vector3";
        case ValueKind::Vector4:
            return "Vector4";
        case ValueKind::Quaternion:
            return "Quaternion";
        case ValueKind::Color:
            return "Color";
        case ValueKind::Object:
            return "object";
        case ValueKind::Script:
            return "script value";
        case ValueKind::List:
            return "list";
        case ValueKind::Map:
            return "map";
        case ValueKind::Boxed:
            return "native value";
    }
    return "value";
}

// Each reader is called under its matching kind. A mismatch would end in WrongKind, which calls
// this method again to build its message.
std::string Value::Describe() const {
    switch (kind()) {
        case ValueKind::Nil:
            return "nil";
        case ValueKind::Bool:
            return AsBool() ? "true" : "false";
        case ValueKind::Int32:
        case ValueKind::Int64:
            return fmt::format("{}", AsInteger());
        case ValueKind::UInt64:
            return fmt::format("{}", AsUnsigned());
        case ValueKind::Float:
            // Formatted as a float, not through AsNumber: 0.1f prints as 0.1, where the widened
            // double would print 0.10000000149011612.
            return fmt::format("{}", std::get<float>(m_data));
        case ValueKind::Double:
            return fmt::format("{}", std::get<double>(m_data));
        case ValueKind::String:
            return fmt::format("\"{}\"", AsString());
        case ValueKind::Object: {
            const auto& ref = std::get<Ref<Mortal>>(m_data);
            // The object may be gone while the handle remains, so its name and id are read only
            // after TryGet returns it.
            if (auto* object = ref.TryGet()) {
                return fmt::format("{} (id {})", object->TypeName(), object->instanceId());
            }
            return ref.destroyed() ? "destroyed object" : "nil";
        }
        case ValueKind::Script:
            return std::string(AsScript()->KindName());
        case ValueKind::Boxed:
            return std::string(AsBoxed()->TypeName());
        default:
            return std::string(KindName(kind()));
    }
}

const Value& ValueList::At(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(m_items.size())) {
        ThrowIndex(index, static_cast<long long>(m_items.size()));
    }
    return m_items[static_cast<std::size_t>(index)];
}

void ValueList::Set(std::int64_t index, Value value) {
    // Called only for its range check, which throws before the list is touched; RemoveAt does the
    // same.
    At(index);
    m_items[static_cast<std::size_t>(index)] = std::move(value);
}

void ValueList::Insert(std::int64_t index, Value value) {
    // An index equal to the size is allowed and appends. With 3 items the valid positions are 0 to
    // 3, which is why the error is given a count of 4.
    if (index < 0 || index > static_cast<std::int64_t>(m_items.size())) {
        ThrowIndex(index, static_cast<long long>(m_items.size()) + 1);
    }
    m_items.insert(m_items.begin() + index, std::move(value));
}

void ValueList::RemoveAt(std::int64_t index) {
    At(index);
    m_items.erase(m_items.begin() + index);
}

std::ptrdiff_t ValueMap::Position(const Value& key) const {
    // An empty index means that the entries must be scanned, not that the map is empty. Otherwise
    // the index covers every entry and its answer is final.
    if (m_index.empty()) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].first == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    auto it = m_index.find(key);
    return it == m_index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

// The pointer leads into the entry vector, so adding, removing or clearing entries can leave it
// dangling.
const Value* ValueMap::Find(const Value& key) const {
    std::ptrdiff_t position = Position(key);
    return position < 0 ? nullptr : &m_entries[static_cast<std::size_t>(position)].second;
}

void ValueMap::Set(Value key, Value value) {
    if (key.isNil()) {
        ThrowArgumentNull("key");
    }
    std::ptrdiff_t position = Position(key);
    if (position >= 0) {
        m_entries[static_cast<std::size_t>(position)].second = std::move(value);
        return;
    }
    // The new entry's position is the current size, so this must come before the append. The key
    // is copied here because the append moves it away.
    if (!m_index.empty()) {
        m_index.emplace(key, m_entries.size());
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    // With IndexFrom at 8, the ninth entry triggers the build, which covers all nine. Later
    // additions go through the branch above.
    if (m_index.empty() && m_entries.size() > IndexFrom) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_index.emplace(m_entries[i].first, i);
        }
    }
}

bool ValueMap::Remove(const Value& key) {
    std::ptrdiff_t position = Position(key);
    if (position < 0) {
        return false;
    }
    m_entries.erase(m_entries.begin() + position);
    if (!m_index.empty()) {
        m_index.erase(key);
        // Erasing moves later entries down one place, so their slots must follow: with A, B, C at
        // 0, 1, 2, removing B puts C at 1. This makes removal linear even with an index, which is
        // kept when the map shrinks.
        for (auto& [k, slot] : m_index) {
            if (slot > static_cast<std::size_t>(position)) {
                --slot;
            }
        }
    }
    return true;
}

void ValueMap::Clear() {
    m_entries.clear();
    m_index.clear();
}

}  // namespace Orrin
