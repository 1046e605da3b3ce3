/*
 * Gives scripts a String class whose instances hold a text and whose methods pass that text to the
 * native string functions. Arguments written as TextArg go through one conversion, so a script may
 * mix plain strings, numbers and String handles. Small helpers turn script arguments into
 * character sets, pad characters and normalization forms, and pack lists of results into general
 * values. Instances are shared objects, and their class must be registered before a handle can be
 * recognised as a text argument.
 */
#include "scriptapi/bindings/library/Lua_String.h"

#include "base/Value.h"
#include "base/text/CompositeFormat.h"
#include "base/text/Strings.h"
#include "base/text/Utf.h"
#include "lua/Class.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Dorva {

/// An immutable text behind a handle: `String("abc")`. Its results are plain strings.
struct ScriptString {
    // The bound methods receive a mutable Self& but only read this field, so each holder of the
    // same handle keeps seeing the same text.
    std::string text;
};

/// A text argument of the text class: a string, a number or a text handle.
struct TextArg {
    // An owned copy of the argument, so it stays valid whatever later happens to the Lua stack
    // slot it came from.
    std::string text;
};

}  // namespace Dorva

namespace Lua {

// Marks the type as held through std::shared_ptr, in keeping with the make_shared in the
// constructor binding and the shared_ptr conversion in TextArg's Check. The specialization has to
// stand before the first use that would instantiate the general template.
template <>
struct IsSharedType<Dorva::ScriptString> : std::true_type {};

template <>
struct Convert<Dorva::TextArg> {
    // Tries a String handle first and falls back to Lua's own strings and numbers. Nil, booleans,
    // tables and handles of other classes end in a type error.
    static Dorva::TextArg Check(lua_State* L, int i) {
        // BoxClass is tested for null before the comparison. Without that test, a value with no
        // class would pass as a handle whenever the String class is not found either, because null
        // equals null.
        if (BoxClass(L, i) && BoxClass(L, i) == TryClassFor<Dorva::ScriptString>(L)) {
            return {Convert<std::shared_ptr<Dorva::ScriptString>>::Check(L, i)->text};
        }
        int type = lua_type(L, i);
        // lua_tolstring gives a null pointer for other types, and std::string must not be built
        // from that.
        if (type != LUA_TSTRING && type != LUA_TNUMBER) {
            TypeError(L, i, "string");
        }
        std::size_t length = 0;
        // For a number this call also changes the stack slot itself into a string. The explicit
        // length keeps zero bytes inside the text, where a plain C string would stop at the first
        // one.
        const char* text = lua_tolstring(L, i, &length);
        return {std::string(text, length)};
    }
    // Narrower than Check: a number does not match here, although Check would convert it. The null
    // test on BoxClass has the same purpose as in Check.
    static bool Matches(lua_State* L, int i) {
        return lua_type(L, i) == LUA_TSTRING ||
               (BoxClass(L, i) && BoxClass(L, i) == TryClassFor<Dorva::ScriptString>(L));
    }
};

}  // namespace Lua

namespace Dorva {

namespace {

using Orrin::Value;
using Orrin::ValueList;
namespace Str = Orrin::Strings;
using Self = ScriptString;
using Parts = Lua::Params<TextArg>;

// The type code scripts compare against.
constexpr int kStringTypeCode = 18;

/// A pad or separator character: the first character of a text.
char32_t FirstChar(const TextArg& arg) {
    std::size_t at = 0;
    // There is no character at offset 0 of an empty text, so this has to be refused before
    // decoding.
    if (arg.text.empty()) {
        Orrin::ThrowArgument("char", "an empty text is no character");
    }
    // Decodes one whole character, not one byte, and ignores the rest: "ab" pads with a, and a
    // character stored in several bytes still counts as one.
    return Orrin::Utf::Decode(arg.text, at);
}

// Runs the arguments together into one text whose characters form the set. The borders between
// arguments are lost, so "a", "bc" and "ab", "c" both give "abc". No arguments give an empty set.
std::string CharSet(const Parts& parts) {
    std::string chars;
    for (const TextArg& part : parts.items) {
        chars += part.text;
    }
    return chars;
}

// Takes the vector by value so that its strings can be moved into the list. An empty vector gives
// an empty list, not nil.
Value TextList(std::vector<std::string> texts) {
    auto list = std::make_shared<ValueList>();
    for (std::string& text : texts) {
        list->Add(Value(std::move(text)));
    }
    return Value(std::move(list));
}

/// The 16-bit units of the text as whole numbers.
Value Units(const std::string& text) {
    auto list = std::make_shared<ValueList>();
    // A character above U+FFFF takes two entries: U+1F600 becomes 55357 and 56832. The list can
    // therefore be longer than the number of characters, and its entries lie between 0 and 65535.
    for (char16_t unit : Orrin::Utf::ToUtf16(text)) {
        list->Add(Value(static_cast<std::int32_t>(unit)));
    }
    return Value(std::move(list));
}

// Accepts 0 to 3 and throws for anything else, so -1 and 4 never reach the native functions as an
// enumerator. The cast relies on the enumeration using the same numbers as scripts do.
Str::NormalizationForm FormOf(int form) {
    if (form < 0 || form > 3) {
        Orrin::ThrowArgumentRange("normalizationForm", "not a normalization form");
    }
    return static_cast<Str::NormalizationForm>(form);
}

/// The texts of the values, as composite formatting writes them.
std::string Concat(const Lua::Params<Value>& values) {
    std::string out;
    for (const Value& value : values.items) {
        // Nil adds nothing: "a", nil, "b" gives "ab". Join treats nil differently and keeps its
        // place.
        if (!value.isNil()) {
            out += Orrin::ValueText(value);
        }
    }
    return out;
}

// Nil becomes an empty part instead of being dropped, so the separators around it remain: "a",
// nil, "b" joined with "," gives "a,,b".
std::string Join(const std::string& separator, const Lua::Params<Value>& values) {
    std::vector<std::string> parts;
    for (const Value& value : values.items) {
        parts.push_back(value.isNil() ? std::string() : Orrin::ValueText(value));
    }
    return Str::Join(separator, parts);
}

}  // namespace

// Overloads share a name and are registered one by one, mostly told apart by their number of
// arguments. ToLower and ToLowerInvariant run the same conversion, as do ToUpper and
// ToUpperInvariant. Copy, Intern and IsInterned simply hand the text back, since no pool of texts
// is kept here. Both sides of the equality operators are TextArg, so a handle and a plain string
// with the same content are equal.
void Lua_String::reg(lua_State* state) {
    // The unary plus turns each lambda into a plain function pointer, which works only while the
    // lambda captures nothing.
    Lua::Class<Self>(state, "String")
        .Constructor(
            +[](TextArg text) { return std::make_shared<Self>(Self{std::move(text.text)}); })
        .Method(
            "GetTypeCode", +[](Self&) { return kStringTypeCode; })
        .Method(
            "ToCharArray", +[](Self& s) { return Units(s.text); })
        .Method(
            "Split",
            +[](Self& s, const Parts& separators) {
                // All separators are merged into one set, so an argument such as "ab" stands for
                // the two characters a and b, not for one two-character separator.
                return TextList(Str::Split(s.text, CharSet(separators)));
            })
        .Method(
            "Substring", +[](Self& s, int start) { return Str::Substring(s.text, start); })
        .Method(
            "Substring",
            +[](Self& s, int start, int length) { return Str::Substring(s.text, start, length); })
        .Method(
            "Trim",
            +[](Self& s, const Parts& chars) {
                // Without arguments the one-parameter Trim decides what to strip; an empty set is
                // not passed in its place.
                return chars.items.empty() ? Str::Trim(s.text) : Str::Trim(s.text, CharSet(chars));
            })
        .Method(
            "TrimStart",
            +[](Self& s, const Parts& chars) { return Str::TrimStart(s.text, CharSet(chars)); })
        .Method(
            "TrimEnd",
            +[](Self& s, const Parts& chars) { return Str::TrimEnd(s.text, CharSet(chars)); })
        .Method(
            "CompareTo", +[](Self& s, TextArg other) { return Str::Compare(s.text, other.text); })
        .Method(
            "EndsWith", +[](Self& s, TextArg value) { return Str::EndsWith(s.text, value.text); })
        .Method(
            "IndexOfAny",
            +[](Self& s, TextArg chars) { return Str::IndexOfAny(s.text, chars.text); })
        .Method(
            "IndexOfAny", +[](Self& s, TextArg chars,
                              int start) { return Str::IndexOfAny(s.text, chars.text, start); })
        .Method(
            "IndexOf", +[](Self& s, TextArg value) { return Str::IndexOf(s.text, value.text); })
        .Method(
            "IndexOf", +[](Self& s, TextArg value,
                           int start) { return Str::IndexOf(s.text, value.text, start); })
        .Method(
            "LastIndexOf",
            +[](Self& s, TextArg value) { return Str::LastIndexOf(s.text, value.text); })
        .Method(
            "LastIndexOf", +[](Self& s, TextArg value,
                               int start) { return Str::LastIndexOf(s.text, value.text, start); })
        .Method(
            "LastIndexOfAny",
            +[](Self& s, TextArg chars) { return Str::LastIndexOfAny(s.text, chars.text); })
        .Method(
            "LastIndexOfAny",
            +[](Self& s, TextArg chars, int start) {
                return Str::LastIndexOfAny(s.text, chars.text, start);
            })
        .Method(
            "Contains", +[](Self& s, TextArg value) { return Str::Contains(s.text, value.text); })
        .Method(
            "Normalize", +[](Self& s) { return Str::Normalize(s.text); })
        .Method(
            "Normalize", +[](Self& s, int form) { return Str::Normalize(s.text, FormOf(form)); })
        .Method(
            "IsNormalized", +[](Self& s) { return Str::IsNormalized(s.text); })
        .Method(
            "IsNormalized",
            +[](Self& s, int form) { return Str::IsNormalized(s.text, FormOf(form)); })
        .Method(
            "Remove", +[](Self& s, int start) { return Str::Remove(s.text, start); })
        .Method(
            "Remove",
            +[](Self& s, int start, int count) { return Str::Remove(s.text, start, count); })
        .Method(
            "PadLeft", +[](Self& s, int width) { return Str::PadLeft(s.text, width); })
        .Method(
            "PadLeft", +[](Self& s, int width,
                           TextArg pad) { return Str::PadLeft(s.text, width, FirstChar(pad)); })
        .Method(
            "PadRight", +[](Self& s, int width) { return Str::PadRight(s.text, width); })
        .Method(
            "PadRight", +[](Self& s, int width,
                            TextArg pad) { return Str::PadRight(s.text, width, FirstChar(pad)); })
        .Method(
            "StartsWith",
            +[](Self& s, TextArg value) { return Str::StartsWith(s.text, value.text); })
        .Method(
            "Replace", +[](Self& s, TextArg from,
                           TextArg to) { return Str::Replace(s.text, from.text, to.text); })
        .Method(
            "ToLower", +[](Self& s) { return Str::ToLower(s.text); })
        .Method(
            "ToLowerInvariant", +[](Self& s) { return Str::ToLower(s.text); })
        .Method(
            "ToUpper", +[](Self& s) { return Str::ToUpper(s.text); })
        .Method(
            "ToUpperInvariant", +[](Self& s) { return Str::ToUpper(s.text); })
        .Method(
            "Insert", +[](Self& s, int index,
                          TextArg value) { return Str::Insert(s.text, index, value.text); })
        .Method(
            "getItem",
            +[](Self& s, int index) {
                // Scripts receive the character as a number, not as a one-character text.
                return static_cast<std::int32_t>(Str::CharAt(s.text, index));
            })
        .Method(
            "ToString", +[](Self& s) { return s.text; })
        .Property(
            "Length", +[](Self& s) { return Str::Length(s.text); })
        .StaticProperty(
            "Empty", +[] { return std::string(); })
        .Static(
            "Compare", +[](TextArg a, TextArg b) { return Str::Compare(a.text, b.text); })
        .Static(
            "Compare", +[](TextArg a, TextArg b,
                           bool ignoreCase) { return Str::Compare(a.text, b.text, ignoreCase); })
        .Static(
            "CompareOrdinal",
            +[](TextArg a, TextArg b) { return Str::CompareOrdinal(a.text, b.text); })
        .Static(
            "IsNullOrEmpty",
            +[](lua_State* L) {
                // Works on the raw state because TextArg's Check rejects nil. A missing or nil
                // argument is settled first, and || then skips the conversion. The number 0
                // becomes the text "0" and so gives false.
                return lua_isnoneornil(L, 1) || Lua::Convert<TextArg>::Check(L, 1).text.empty();
            })
        .Static(
            "Format",
            +[](TextArg format, const Lua::Params<Value>& args) {
                // The span only views the argument vector, which lives until the call returns, so
                // no values are copied for it.
                return Orrin::FormatText(format.text, std::span<const Value>(args.items));
            })
        .Static(
            "Copy", +[](TextArg text) { return text.text; })
        .Static("Concat", &Concat)
        .Static(
            "Intern", +[](TextArg text) { return text.text; })
        .Static(
            "IsInterned", +[](TextArg text) { return text.text; })
        .Static(
            "Join", +[](TextArg separator,
                        const Lua::Params<Value>& values) { return Join(separator.text, values); })
        .Operator(
            "op_Equality", +[](TextArg a, TextArg b) { return a.text == b.text; })
        .Operator(
            "op_Inequality", +[](TextArg a, TextArg b) { return a.text != b.text; });
}

}  // namespace Dorva
