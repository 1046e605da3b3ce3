#pragma once
// A date or a time span inside a `Value`, as scripts hold them. Composite formatting reaches the
// value's own patterns through `Formattable`: "{0:yyyy-MM-dd}", "{0:hh\:mm}".
#include "base/Value.h"
#include "base/text/CompositeFormat.h"

#include <memory>

namespace Orrin {

template <class T>
class TimeBox final : public Boxed, public Formattable {
public:
    explicit TimeBox(T value) : value(value) {}

    std::string_view TypeName() const override { return T::TypeName; }
    std::string ToText(std::string_view format) const override {
        return format.empty() ? value.ToString() : value.ToString(format);
    }

    T value;
};

template <class T>
Value BoxTime(T value) {
    return Value(std::shared_ptr<Boxed>(std::make_shared<TimeBox<T>>(value)));
}

/// The boxed value of type T, or null when `value` holds something else.
template <class T>
const T* UnboxTime(const Value& value) {
    auto* boxed = value.TryAs<std::shared_ptr<Boxed>>();
    if (!boxed) {
        return nullptr;
    }
    auto* box = dynamic_cast<const TimeBox<T>*>(boxed->get());
    return box ? &box->value : nullptr;
}

}  // namespace Orrin
