#pragma once
// Which tweens a control acts on: all of them, those whose target or id is a value, or those
// whose target and id are both given. Values compare as in scripts (1 equals 1.0, text by
// content, objects by identity). Nil selects nothing as a target or id, and as the id of a
// pair it matches the tweens that have none.
#include "base/Value.h"

namespace Orrin {

class Tween;

class TweenSelector {
public:
    static TweenSelector All() { return TweenSelector(Kind::All); }
    TweenSelector(Value targetOrId) : m_kind(Kind::TargetOrId), m_first(std::move(targetOrId)) {}
    TweenSelector(Value target, Value id)
        : m_kind(Kind::TargetAndId), m_first(std::move(target)), m_second(std::move(id)) {}

    enum class Kind { All, TargetOrId, TargetAndId };
    Kind kind() const { return m_kind; }
    const Value& first() const { return m_first; }
    const Value& second() const { return m_second; }

private:
    explicit TweenSelector(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    Value m_first;
    Value m_second;
};

}  // namespace Orrin
