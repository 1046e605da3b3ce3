/*
 * Converts an enumeration to and from authored values through a table of names that each user
 * supplies. Read accepts a name or a number found in the table and reports anything else with the
 * list of names; Write looks up the name for a value.
 */
#pragma once
// Authored enumerations that read as their names ("Greater", "Trigger") or as their numbers,
// and are written as names.
#include "base/Value.h"
#include "host/object/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin::Detail {

template <class E>
class NamedEnumType final : public FieldType {
public:
    // Keeps views, not copies of the text, so the names must outlive this object, as string
    // literals do.
    NamedEnumType(std::initializer_list<std::pair<std::string_view, E>> names) : m_names(names) {}

    void Read(const Value& node, void* target, ReadContext& context) const override {
        if (node.isString()) {
            for (const auto& [name, value] : m_names) {
                // The match is exact, including case: "trigger" does not read as "Trigger".
                if (name == node.AsString()) {
                    *static_cast<E*>(target) = value;
                    return;
                }
            }
            context.Fail(Expected(), node);
        }
        std::int64_t raw = 0;
        ReadPlain(node, raw, context);
        for (const auto& [name, value] : m_names) {
            // Compared as 64-bit numbers, before any narrowing: for an enumeration stored in one
            // byte, 257 matches nothing instead of wrapping to 1.
            if (static_cast<std::int64_t>(value) == raw) {
                *static_cast<E*>(target) = value;
                return;
            }
        }
        context.Fail(Expected(), node);
    }
    Value Write(const void* source, WriteContext&) const override {
        E value = *static_cast<const E*>(source);
        for (const auto& [name, each] : m_names) {
            if (each == value) {
                return Value(std::string(name));
            }
        }
        // A value without a row is written as its number.
        return Value(static_cast<std::int64_t>(value));
    }
    void Copy(const void* source, void* target, CopyContext&) const override {
        *static_cast<E*>(target) = *static_cast<const E*>(source);
    }

private:
    // For the names Float and Int this gives "one of Float, Int".
    std::string Expected() const {
        std::string text = "one of";
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            text += (i == 0 ? " " : ", ");
            text += m_names[i].first;
        }
        return text;
    }
    std::vector<std::pair<std::string_view, E>> m_names;
};

}  // namespace Orrin::Detail
