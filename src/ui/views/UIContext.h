#pragma once
// The bag of named values that a caller hands to a view when it opens it. Contexts come from one
// pool of the running host: `Get` takes one (empty), `Release` clears it and gives it back. A
// handle kept after the release stays valid; it then names an empty context that the pool may
// hand to someone else.
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Dorva {

class UIContext final : public Orrin::Boxed, public std::enable_shared_from_this<UIContext> {
public:
    using Values = std::unordered_map<std::string, Orrin::Value>;

    /// A context from the pool, with an empty map.
    static std::shared_ptr<UIContext> Get();
    /// A pooled context holding a copy of every entry of `values` (none for null).
    static std::shared_ptr<UIContext> Get(const Values* values);
    /// Returns a context to the pool and clears it; null, and a context already in the pool,
    /// are ignored.
    static void Release(const std::shared_ptr<UIContext>& context);
    /// Whether the context is in the pool (released and not yet handed out again).
    static bool IsPooled(const std::shared_ptr<UIContext>& context);
    /// How many released contexts wait in the pool.
    static std::size_t pooledCount();

    /// The value of `name`, or nil when it is missing.
    Orrin::Value Get(std::string_view name) const;
    /// The value as T; a missing name gives T's default, a value of another kind throws
    /// `InvalidCast`.
    template <class T>
    T Get(std::string_view name) const;
    bool TryGet(std::string_view name, Orrin::Value& value) const;
    UIContext& Set(std::string name, Orrin::Value value);
    UIContext& Remove(std::string_view name);
    bool Contains(std::string_view name) const;

    const Values& values() const { return m_ValueDict; }
    std::string_view TypeName() const override { return "Dorva.UIContext"; }

private:
    Values m_ValueDict;
};

template <>
inline Orrin::Value UIContext::Get<Orrin::Value>(std::string_view name) const {
    return Get(name);
}
template <>
inline bool UIContext::Get<bool>(std::string_view name) const {
    Orrin::Value v = Get(name);
    return v.isNil() ? false : v.AsBool();
}
template <>
inline std::int64_t UIContext::Get<std::int64_t>(std::string_view name) const {
    Orrin::Value v = Get(name);
    return v.isNil() ? 0 : v.AsInteger();
}
template <>
inline double UIContext::Get<double>(std::string_view name) const {
    Orrin::Value v = Get(name);
    return v.isNil() ? 0.0 : v.AsNumber();
}
template <>
inline std::string UIContext::Get<std::string>(std::string_view name) const {
    Orrin::Value v = Get(name);
    return v.isNil() ? std::string() : v.AsString();
}

}  // namespace Dorva
