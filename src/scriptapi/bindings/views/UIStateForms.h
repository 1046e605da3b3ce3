#pragma once
// How scripts hold a UI state's states and records: as tables of their fields. A state is
// {name = ..., nodes = {...}, rectTransforms = {...}, uiImages = {...}, ...}; a record is
// {enable = ..., <component> = ..., <values>}, where the component key (`node`,
// `rectTransform`, `image`, `rawImage`, `text`, `outLine`, `gradient`, `shadow`) also says
// which kind of record a table of `defaults` is. Tables are copies: a script changes a state by
// writing the list back. Reading a table sets the component first, which captures its values as
// the record's property does, and then the values the table gives; keys it leaves out keep
// what the capture (or the record's construction) gave.
//
// "None" travels as `false`, both for a component (never set, or destroyed since) and for a
// sprite, texture or font, so that a list read and written back keeps it: nil would read as a
// key left out, and the capture would put the component's current value in its place.
#include "host/object/RectTransform.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/text/Font.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "lua/Stack.h"
#include "ui/views/UIState.h"
#include "ui/widgets/controls/UIGradient.h"

#include <memory>
#include <type_traits>

namespace Lua {
namespace StateForms {

using namespace UIStateRecords;

template <class M>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<Orrin::Shared<T>> : std::true_type {};

/// Calls `v.Component(key, getter, setter)` once, then `v(key, member)` for each value field.
template <class V>
void Visit(StateNode*, V& v) {
    v.Component("node", &StateNode::node, &StateNode::setNode);
    v("enable", &StateNode::enable);
}
template <class V>
void Visit(StateRectTransform*, V& v) {
    using R = StateRectTransform;
    v.Component("rectTransform", &R::rectTransform, &R::setRectTransform);
    v("enable", &R::enable);
    v("postion", &R::postion);
    v("widthAndHieght", &R::widthAndHieght);
    v("AnchorsMin", &R::AnchorsMin);
    v("AnchorsMax", &R::AnchorsMax);
    v("Pivot", &R::Pivot);
    v("rotation", &R::rotation);
    v("scale", &R::scale);
}
template <class V>
void Visit(StateImage*, V& v) {
    v.Component("image", &StateImage::image, &StateImage::setImage);
    v("enable", &StateImage::enable);
    v("sprite", &StateImage::sprite);
    v("color", &StateImage::color);
}
template <class V>
void Visit(StateRawImage*, V& v) {
    v.Component("rawImage", &StateRawImage::rawImage, &StateRawImage::setRawImage);
    v("enable", &StateRawImage::enable);
    v("texture", &StateRawImage::texture);
    v("color", &StateRawImage::color);
}
template <class V>
void Visit(StateText*, V& v) {
    v.Component("text", &StateText::text, &StateText::setText);
    v("enable", &StateText::enable);
    v("font", &StateText::font);
    v("isLocalize", &StateText::isLocalize);
    v("content", &StateText::content);
    v("fontSize", &StateText::fontSize);
    v("color", &StateText::color);
}
template <class V>
void Visit(StateOutline*, V& v) {
    v.Component("outLine", &StateOutline::outLine, &StateOutline::setOutLine);
    v("enable", &StateOutline::enable);
    v("effectColor", &StateOutline::effectColor);
    v("effectDistance", &StateOutline::effectDistance);
}
template <class V>
void Visit(StateShadow*, V& v) {
    v.Component("shadow", &StateShadow::shadow, &StateShadow::setShadow);
    v("enable", &StateShadow::enable);
    v("effectColor", &StateShadow::effectColor);
    v("effectDistance", &StateShadow::effectDistance);
}
template <class V>
void Visit(StateGradient*, V& v) {
    v.Component("gradient", &StateGradient::gradient, &StateGradient::setGradient);
    v("enable", &StateGradient::enable);
    v("topColor", &StateGradient::topColor);
    v("bottomColor", &StateGradient::bottomColor);
}

template <class R>
struct Pusher {
    lua_State* L;
    const R& record;
    template <class G, class S>
    void Component(const char* key, G getter, S) {
        if (auto* component = (record.*getter)()) {
            Convert<decltype(component)>::Push(L, component);
        } else {
            lua_pushboolean(L, 0);
        }
        lua_setfield(L, -2, key);
    }
    template <class M, class B>
    void operator()(const char* key, M B::*member) {
        if constexpr (IsAsset<M>::value) {
            if (!(record.*member)) {
                lua_pushboolean(L, 0);
                lua_setfield(L, -2, key);
                return;
            }
        }
        Convert<M>::Push(L, record.*member);
        lua_setfield(L, -2, key);
    }
};

/// Reads the table at `at`; a key of the wrong kind is an argument error naming the key.
template <class R>
struct Reader {
    lua_State* L;
    int at;
    R& record;
    template <class G, class S>
    void Component(const char* key, G getter, S setter) {
        using C = std::remove_pointer_t<decltype((record.*getter)())>;
        lua_getfield(L, at, key);
        (record.*setter)(IsNone() ? nullptr : Take<C*>(key));
    }
    template <class M, class B>
    void operator()(const char* key, M B::*member) {
        if (lua_getfield(L, at, key) == LUA_TNIL) {
            lua_pop(L, 1);
        } else if (IsAsset<M>::value && IsNone()) {
            record.*member = M{};
        } else {
            record.*member = Take<M>(key);
        }
    }
    /// Whether the value at the top is `false`, which stands for none; pops it if so.
    bool IsNone() {
        if (lua_isboolean(L, -1) && !lua_toboolean(L, -1)) {
            lua_pop(L, 1);
            return true;
        }
        return false;
    }
    /// The value at the top, popped.
    template <class M>
    M Take(const char* key) {
        if (!Convert<M>::Matches(L, -1)) {
            luaL_error(L, "state record field '%s' has the wrong type (%s)", key,
                       luaL_typename(L, -1));
        }
        M value = Convert<M>::Check(L, -1);
        lua_pop(L, 1);
        return value;
    }
};

template <class R>
void PushRecord(lua_State* L, const R& record) {
    lua_createtable(L, 0, 10);
    Pusher<R> pusher{L, record};
    Visit(static_cast<R*>(nullptr), pusher);
}

template <class R>
R ReadRecord(lua_State* L, int i) {
    if (!lua_istable(L, i)) {
        ThrowArgType(i, "table");
    }
    R record;
    Reader<R> reader{L, lua_absindex(L, i), record};
    Visit(static_cast<R*>(nullptr), reader);
    return record;
}

template <class R>
struct RecordForm {
    static R Check(lua_State* L, int i) { return ReadRecord<R>(L, i); }
    static void Push(lua_State* L, const R& record) { PushRecord(L, record); }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i); }
};

/// A record of any kind: the kind is the first component key the table holds.
struct AnyRecordForm {
    static std::shared_ptr<IState> Check(lua_State* L, int i);
    static void Push(lua_State* L, const std::shared_ptr<IState>& record);
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

struct StateForm {
    static UIState::State Check(lua_State* L, int i);
    static void Push(lua_State* L, const UIState::State& state);
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i); }
};

}  // namespace StateForms

template <>
struct Convert<UIStateRecords::StateNode> : StateForms::RecordForm<UIStateRecords::StateNode> {};
template <>
struct Convert<UIStateRecords::StateRectTransform>
    : StateForms::RecordForm<UIStateRecords::StateRectTransform> {};
template <>
struct Convert<UIStateRecords::StateImage> : StateForms::RecordForm<UIStateRecords::StateImage> {};
template <>
struct Convert<UIStateRecords::StateRawImage>
    : StateForms::RecordForm<UIStateRecords::StateRawImage> {};
template <>
struct Convert<UIStateRecords::StateText> : StateForms::RecordForm<UIStateRecords::StateText> {};
template <>
struct Convert<UIStateRecords::StateOutline>
    : StateForms::RecordForm<UIStateRecords::StateOutline> {};
template <>
struct Convert<UIStateRecords::StateShadow> : StateForms::RecordForm<UIStateRecords::StateShadow> {
};
template <>
struct Convert<UIStateRecords::StateGradient>
    : StateForms::RecordForm<UIStateRecords::StateGradient> {};
template <>
struct Convert<std::shared_ptr<UIStateRecords::IState>> : StateForms::AnyRecordForm {};
template <>
struct Convert<UIState::State> : StateForms::StateForm {};

}  // namespace Lua
