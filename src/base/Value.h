#pragma once
// `Value`: one dynamically typed value as it crosses between scripts, stored files and native
// code. It keeps integer widths and float against double, tells absent text from empty text,
// and keeps the identity of script tables and functions.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Orrin {

class Mortal;
class ValueList;
class ValueMap;

/// A value owned by a script (table, function, thread). The script layer implements it; native
/// code only keeps it, compares it and hands it back.
class ScriptHandle {
public:
    virtual ~ScriptHandle() = default;
    /// "table", "function" or "thread".
    virtual std::string_view KindName() const = 0;
    virtual bool SameAs(const ScriptHandle& other) const = 0;
    virtual std::size_t Hash() const = 0;
};

/// Any other native value that scripts receive as a handle (time spans, curves, records,
/// arrays). Subclasses say what they are.
class Boxed {
public:
    virtual ~Boxed() = default;
    virtual std::string_view TypeName() const = 0;
};

enum class ValueKind : std::uint8_t {
    Nil,
    Bool,
    Int32,
    Int64,
    UInt64,  // only where a reader met a value above the signed range
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Object,  // a scene object, component or asset: `Ref<Mortal>`
    Script,  // a script table, function or thread
    List,
    Map,
    Boxed,
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_data(v) {}
    Value(std::int32_t v) : m_data(v) {}
    Value(std::int64_t v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(std::string_view v) : m_data(std::string(v)) {}
    Value(Vector2 v) : m_data(v) {}
    Value(Vector3 v) : m_data(v) {}
    Value(Vector4 v) : m_data(v) {}
    Value(Quaternion v) : m_data(v) {}
    Value(Color v) : m_data(v) {}
    Value(Ref<Mortal> v) : m_data(std::move(v)) {}
    Value(std::shared_ptr<ScriptHandle> v);
    Value(std::shared_ptr<ValueList> v);
    Value(std::shared_ptr<ValueMap> v);
    Value(std::shared_ptr<Boxed> v);
    /// An unsigned 64-bit value. A named maker, so that a size or a count never turns into one
    /// by accident.
    static Value Unsigned(std::uint64_t v);

    ValueKind kind() const { return static_cast<ValueKind>(m_data.index()); }
    bool isNil() const { return kind() == ValueKind::Nil; }
    bool isNumber() const;
    bool isInteger() const {
        return kind() == ValueKind::Int32 || kind() == ValueKind::Int64 ||
               kind() == ValueKind::UInt64;
    }
    bool isString() const { return kind() == ValueKind::String; }

    /// Readers that throw `InvalidCast` on another kind. Numbers convert between widths; an
    /// integer that does not fit the signed range throws too.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// Throws `InvalidCast` for a negative or non-integer number.
    std::uint64_t AsUnsigned() const;
    double AsNumber() const;
    const std::string& AsString() const;
    Ref<Mortal> AsObject() const;
    const std::shared_ptr<ScriptHandle>& AsScript() const;
    const std::shared_ptr<ValueList>& AsList() const;
    const std::shared_ptr<ValueMap>& AsMap() const;
    const std::shared_ptr<Boxed>& AsBoxed() const;
    template <class T>
    const T& As() const {
        return std::get<T>(m_data);
    }
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&m_data);
    }

    /// Script equality: numbers by value across widths, text by content, everything else by
    /// identity (a destroyed object still equals its own handle).
    friend bool operator==(const Value& a, const Value& b);
    std::size_t Hash() const;
    /// A short description for messages: "nil", "3", "\"abc\"", "table", "Image (id -12)".
    std::string Describe() const;
    static std::string_view KindName(ValueKind kind);

private:
    using Data =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                     std::string, Vector2, Vector3, Vector4, Quaternion, Color, Ref<Mortal>,
                     std::shared_ptr<ScriptHandle>, std::shared_ptr<ValueList>,
                     std::shared_ptr<ValueMap>, std::shared_ptr<Boxed>>;
    Data m_data;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.Hash(); }
};

/// A growable list of values, shared by handle (what JSON arrays read as).
class ValueList {
public:
    ValueList() = default;
    explicit ValueList(std::vector<Value> items) : m_items(std::move(items)) {}

    std::size_t Count() const { return m_items.size(); }
    /// Throws `IndexRange` outside 0 to Count - 1.
    const Value& At(std::int64_t index) const;
    void Set(std::int64_t index, Value value);
    void Add(Value value) { m_items.push_back(std::move(value)); }
    void Insert(std::int64_t index, Value value);
    void RemoveAt(std::int64_t index);
    void Clear() { m_items.clear(); }
    std::vector<Value>& items() { return m_items; }
    const std::vector<Value>& items() const { return m_items; }

private:
    std::vector<Value> m_items;
};

/// A map of values that keeps insertion order, shared by handle (what JSON objects read as).
/// Small maps are searched in order; a hash index is kept once a map grows past a few entries.
class ValueMap {
public:
    std::size_t Count() const { return m_entries.size(); }
    /// The value under `key`, or null.
    const Value* Find(const Value& key) const;
    bool Contains(const Value& key) const { return Find(key) != nullptr; }
    /// Adds or replaces; a replaced key keeps its place. A nil key throws `ArgumentNull`.
    void Set(Value key, Value value);
    bool Remove(const Value& key);
    void Clear();
    const std::vector<std::pair<Value, Value>>& entries() const { return m_entries; }

private:
    static constexpr std::size_t IndexFrom = 8;  // entries searched in order up to this count
    std::ptrdiff_t Position(const Value& key) const;

    std::vector<std::pair<Value, Value>> m_entries;
    // key -> position in m_entries; empty while the map is small
    std::unordered_map<Value, std::size_t, ValueHash> m_index;
};

}  // namespace Orrin
