#pragma once
// The optional arguments of the view root's forms keyed by view types: a style, a context, the
// destroy flag and a callback, given in that order, each at most once. A form states at compile
// time which of them it takes.
#include "ui/views/UIStyle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Dorva {

class UIContext;
class UIView;

struct ViewArgKind {
    static constexpr unsigned Style = 1;
    static constexpr unsigned Context = 2;
    static constexpr unsigned Destroy = 4;
    static constexpr unsigned Callback = 8;
};

template <class T>
struct ViewArgs {
    OptionalStyle style;
    std::shared_ptr<UIContext> context;
    std::optional<bool> destroy;
    std::function<void(UIView&)> callback;
    /// The callback again, when it takes no arguments.
    std::function<void()> plain;

    /// The arguments `args`, of the kinds in `allowed`; a callback takes the view as `T&` or
    /// nothing.
    template <unsigned allowed, class... A>
    static ViewArgs Of(A&&... args) {
        static_assert(Ordered<A...>(), "optional view arguments go style, context, destroy, "
                                       "callback, each at most once");
        static_assert(((Kind<A>() & allowed) && ...), "this form does not take that argument");
        ViewArgs out;
        (out.Take(std::forward<A>(args)), ...);
        return out;
    }

    template <class A>
    static constexpr unsigned Kind() {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>) {
            return ViewArgKind::Destroy;
        } else if constexpr (std::is_same_v<D, UIStyle> || std::is_same_v<D, OptionalStyle>) {
            return ViewArgKind::Style;
        } else if constexpr (std::is_convertible_v<D, std::shared_ptr<UIContext>>) {
            return ViewArgKind::Context;
        } else if constexpr (std::is_invocable_v<D&, T&> || std::is_invocable_v<D&>) {
            return ViewArgKind::Callback;
        } else {
            return 0;
        }
    }

private:
    template <class... A>
    static constexpr bool Ordered() {
        constexpr unsigned kinds[] = {0u, Kind<A>()...};
        for (std::size_t i = 1; i < sizeof...(A) + 1; ++i) {
            if (kinds[i] <= kinds[i - 1]) {
                return false;
            }
        }
        return true;
    }

    template <class A>
    void Take(A&& arg) {
        constexpr unsigned kind = Kind<A>();
        if constexpr (kind == ViewArgKind::Destroy) {
            destroy = arg;
        } else if constexpr (kind == ViewArgKind::Style) {
            style = std::forward<A>(arg);
        } else if constexpr (kind == ViewArgKind::Context) {
            context = std::forward<A>(arg);
        } else {
            using D = std::remove_cvref_t<A>;
            if constexpr (!std::is_invocable_v<D&, T&>) {
                plain = D(arg);
            }
            callback = [f = D(std::forward<A>(arg))](UIView& view) mutable {
                if constexpr (std::is_invocable_v<D&, T&>) {
                    f(static_cast<T&>(view));
                } else {
                    f();
                }
            };
        }
    }
};

}  // namespace Dorva
