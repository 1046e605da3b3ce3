#pragma once
// `JSON`: reads text into untyped values and writes values as text, in the style scripts know:
// `Parse(text[, reviver])` and `Stringify(value[, replacer or filter][, space])`.
//
// The reader is lenient: a construct it cannot read becomes null where it stood, and reading goes
// on from where that construct stopped. Only a malformed number, a malformed \u escape and text
// nested deeper than `MaxDepth` levels throw (`Orrin::Error`, kind `Format`).
//
// Objects read as `ValueMap` (a later duplicate key replaces the earlier value), arrays as
// `ValueList`, integers as the narrowest of int32, int64 and unsigned int64 that holds them, and
// numbers with a point or an exponent as float when they fit its range, else as double.
//
// Both directions are pure functions: any thread may call them.
#include "base/Value.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class JSON {
public:
    /// Called with a member's name (or an element's position as decimal text, or the empty key
    /// for the whole value) and the value; returns the value to use in its place.
    using Replacer = std::function<Orrin::Value(const std::string& key, const Orrin::Value& value)>;
    using Reviver = Replacer;
    /// The only member names the writer writes, at every depth.
    using Filter = std::vector<std::string>;

    /// Containers nested deeper than this make `Parse` and `Stringify` throw, so that hostile
    /// text or a value that holds itself cannot exhaust the stack.
    static constexpr int MaxDepth = 512;

    /// The indentation added at each level. A count of blanks is clamped to 0..10; a text is cut
    /// to its first 10 characters; no text, or an empty one, means compact output.
    class Space {
    public:
        Space() = default;
        Space(int blanks);
        Space(const char* text);
        Space(std::string_view text);
        const std::string& text() const { return m_text; }

    private:
        std::string m_text;
    };

    /// The sentinel a replacer returns to leave a member out. Its text form is "undefined".
    class Undefined : public Orrin::Boxed {
    public:
        std::string_view TypeName() const override { return "undefined"; }
    };

    /// The one `Undefined` value, made at first use.
    static const Orrin::Value& undefined();
    static bool IsUndefined(const Orrin::Value& value);

    /// The value the text holds, or null. Text after the first value is ignored.
    static Orrin::Value Parse(std::string_view text);
    /// As `Parse`, passing every member, element and finally the whole value through `reviver`.
    static Orrin::Value Parse(std::string_view text, const Reviver& reviver);

    /// Throws only where a value does, or for nesting deeper than `MaxDepth` (`Argument`).
    static std::string Stringify(const Orrin::Value& value, Space space = {});
    static std::string Stringify(const Orrin::Value& value, const Replacer& replacer,
                                 Space space = {});
    static std::string Stringify(const Orrin::Value& value, const Filter& filter, Space space = {});
    static std::string Stringify(const Orrin::Value& value, const Replacer& replacer,
                                 const Filter& filter, Space space = {});
};

}  // namespace Dorva
