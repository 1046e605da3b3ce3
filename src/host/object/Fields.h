#pragma once
// One description of authored fields. A class lists its authored fields once, in `Describe`:
//
//     void TimedOff::Describe(Orrin::Fields<TimedOff>& fields) {
//         fields.Add("seconds", &TimedOff::seconds);
//     }
//
// That list serves reading a template or scene, copying a subtree (references into the copied
// subtree, also inside records and lists, are pointed at the copy; callbacks are never fields and
// are not copied), the record serialiser, and writing authored data back.
//
// Authored data arrives as a `Value` tree (maps, lists, numbers, text). Reading checks every
// value and throws a `Format` error that names the file, the field path and what was expected.
#include "base/Handle.h"
#include "base/Value.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "host/object/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orrin {

class Object;

/// Where a read is, for messages, and how references are resolved.
class ReadContext {
public:
    std::string file;
    /// Finds an object of the data being read by its local id ("#panel" names "panel").
    std::function<Mortal*(std::string_view id)> resolveLocal;
    /// Loads or finds an asset by path; null when there is none.
    std::function<Mortal*(std::string_view path, const TypeInfo& type)> resolveAsset;
    /// An authored file names only fields that exist, so a misspelt key is an error there; text
    /// from elsewhere (a server, a save written by a newer version) may carry keys this build
    /// does not know, and they are skipped.
    bool refuseUnknownKeys = false;

    /// "file: a.b[2].c: expected a number, got \"x\"".
    [[noreturn]] void Fail(std::string_view expected, const Value& got) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The same at a field path noted earlier with `Where`, for deferred checks.
    [[noreturn]] void FailAt(std::string_view where, std::string_view problem) const;
    std::string Where() const;

    void Push(std::string_view field) { m_path.emplace_back(field); }
    void PushIndex(std::size_t index);
    void Pop() { m_path.pop_back(); }

    /// References may point forward: they are resolved once every object exists.
    void Defer(std::function<void()> fixup) { m_fixups.push_back(std::move(fixup)); }
    void RunFixups();

private:
    std::vector<std::string> m_path;
    std::vector<std::function<void()>> m_fixups;
};

class WriteContext {
public:
    /// The local id under which a referenced object of the data being written is known, or
    /// empty when the object lies outside it.
    std::function<std::string(const Mortal&)> localIdOf;
    /// The path of an asset, or empty.
    std::function<std::string(const Mortal&)> assetPathOf;
};

/// Maps originals to their copies while a subtree is copied. All mapping comes before the first
/// remap: the pairs are kept flat and sorted once.
class CopyContext {
public:
    void Reserve(std::size_t count);
    void Map(const Mortal& original, Mortal& copy);
    /// The copy of an object inside the copied subtree, or the object itself.
    Mortal* Remap(Mortal* original) const;

private:
    // Open addressing on the originals' life blocks: a lookup costs the same whatever the size
    // of the copy, which a sorted list or a node per entry would not.
    std::vector<std::pair<const LifeBlock*, Mortal*>> m_slots;
    std::size_t m_count = 0;
};

/// How one C++ type is read, written and copied.
class FieldType {
public:
    virtual ~FieldType() = default;
    virtual void Read(const Value& node, void* target, ReadContext& context) const = 0;
    virtual Value Write(const void* source, WriteContext& context) const = 0;
    virtual void Copy(const void* source, void* target, CopyContext& context) const = 0;
};

class FieldInfo {
public:
    FieldInfo(std::string name, const FieldType& type) : m_name(std::move(name)), m_type(type) {}
    virtual ~FieldInfo() = default;
    const std::string& name() const { return m_name; }
    const FieldType& type() const { return m_type; }
    /// The field inside `self`, which points at the declaring class (or record).
    virtual void* Address(void* self) const = 0;
    /// The field inside an object of the declaring class or a subclass.
    virtual void* AddressIn(Object& object) const = 0;

private:
    std::string m_name;
    const FieldType& m_type;
};

template <class M>
const FieldType& FieldTypeOf();

/// The builder that `Describe` receives.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : m_list(list) {}

    template <class M>
    Fields& Add(std::string name, M T::*member) {
        m_list.push_back(std::make_unique<Member<M>>(std::move(name), member));
        return *this;
    }

private:
    template <class M>
    class Member final : public FieldInfo {
    public:
        Member(std::string name, M T::*member)
            : FieldInfo(std::move(name), FieldTypeOf<M>()), m_member(member) {}
        void* Address(void* self) const override { return &(static_cast<T*>(self)->*m_member); }
        void* AddressIn(Object& object) const override {
            if constexpr (std::is_base_of_v<Object, T>) {
                return &(static_cast<T&>(object).*m_member);
            } else {
                return nullptr;
            }
        }

    private:
        M T::*m_member;
    };
    FieldList& m_list;
};

// ---- Field types ---------------------------------------------------------------------------

namespace Detail {

/// Plain values that copy by assignment.
template <class M>
class PlainType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override;
    Value Write(const void* source, WriteContext&) const override;
    void Copy(const void* source, void* target, CopyContext&) const override {
        *static_cast<M*>(target) = *static_cast<const M*>(source);
    }
};

void ReadPlain(const Value& node, bool& out, ReadContext& context);
void ReadPlain(const Value& node, std::int32_t& out, ReadContext& context);
void ReadPlain(const Value& node, std::uint32_t& out, ReadContext& context);
void ReadPlain(const Value& node, std::int64_t& out, ReadContext& context);
void ReadPlain(const Value& node, std::uint8_t& out, ReadContext& context);
void ReadPlain(const Value& node, float& out, ReadContext& context);
void ReadPlain(const Value& node, double& out, ReadContext& context);
void ReadPlain(const Value& node, std::string& out, ReadContext& context);
void ReadPlain(const Value& node, std::optional<std::string>& out, ReadContext& context);
void ReadPlain(const Value& node, Vector2& out, ReadContext& context);
void ReadPlain(const Value& node, Vector3& out, ReadContext& context);
void ReadPlain(const Value& node, Vector4& out, ReadContext& context);
void ReadPlain(const Value& node, Quaternion& out, ReadContext& context);
void ReadPlain(const Value& node, Color& out, ReadContext& context);
void ReadPlain(const Value& node, Rect& out, ReadContext& context);

Value WritePlain(bool v);
Value WritePlain(std::int32_t v);
Value WritePlain(std::uint32_t v);
Value WritePlain(std::int64_t v);
Value WritePlain(std::uint8_t v);
Value WritePlain(float v);
Value WritePlain(double v);
Value WritePlain(const std::string& v);
Value WritePlain(const std::optional<std::string>& v);
Value WritePlain(Vector2 v);
Value WritePlain(Vector3 v);
Value WritePlain(Vector4 v);
Value WritePlain(Quaternion v);
Value WritePlain(Color v);
Value WritePlain(const Rect& v);

template <class M>
void PlainType<M>::Read(const Value& node, void* target, ReadContext& context) const {
    if constexpr (std::is_enum_v<M>) {
        std::int64_t raw = 0;
        ReadPlain(node, raw, context);
        *static_cast<M*>(target) = static_cast<M>(raw);
    } else {
        ReadPlain(node, *static_cast<M*>(target), context);
    }
}

template <class M>
Value PlainType<M>::Write(const void* source, WriteContext&) const {
    if constexpr (std::is_enum_v<M>) {
        return Value(static_cast<std::int64_t>(*static_cast<const M*>(source)));
    } else {
        return WritePlain(*static_cast<const M*>(source));
    }
}

/// A record: a plain struct with a static `Describe(Fields<R>&)`.
template <class R>
class RecordType final : public FieldType {
public:
    RecordType() {
        Fields<R> fields(m_fields);
        R::Describe(fields);
    }
    void Read(const Value& node, void* target, ReadContext& context) const override;
    Value Write(const void* source, WriteContext& context) const override;
    void Copy(const void* source, void* target, CopyContext& context) const override {
        for (const auto& field : m_fields) {
            field->type().Copy(field->Address(const_cast<void*>(source)), field->Address(target),
                               context);
        }
    }
    const FieldList& fields() const { return m_fields; }

private:
    FieldList m_fields;
};

void ReadRecordFields(const FieldList& fields, const Value& node, void* target,
                      ReadContext& context);
Value WriteRecordFields(const FieldList& fields, const void* source, WriteContext& context);

template <class R>
void RecordType<R>::Read(const Value& node, void* target, ReadContext& context) const {
    ReadRecordFields(m_fields, node, target, context);
    if constexpr (requires(R & r) { r.OnAfterRead(); }) {
        static_cast<R*>(target)->OnAfterRead();
    }
}

template <class R>
Value RecordType<R>::Write(const void* source, WriteContext& context) const {
    if constexpr (requires(R & r) { r.OnBeforeWrite(); }) {
        const_cast<R*>(static_cast<const R*>(source))->OnBeforeWrite();
    }
    return WriteRecordFields(m_fields, source, context);
}

template <class E>
class ListType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override {
        auto& list = *static_cast<std::vector<E>*>(target);
        list.clear();
        if (node.isNil()) {
            return;
        }
        if (node.kind() != ValueKind::List) {
            context.Fail("a list", node);
        }
        const auto& items = node.AsList()->items();
        list.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            context.PushIndex(i);
            FieldTypeOf<E>().Read(items[i], &list[i], context);
            context.Pop();
        }
    }
    Value Write(const void* source, WriteContext& context) const override {
        const auto& list = *static_cast<const std::vector<E>*>(source);
        auto out = std::make_shared<ValueList>();
        for (const E& item : list) {
            out->Add(FieldTypeOf<E>().Write(&item, context));
        }
        return Value(out);
    }
    void Copy(const void* source, void* target, CopyContext& context) const override {
        const auto& from = *static_cast<const std::vector<E>*>(source);
        auto& to = *static_cast<std::vector<E>*>(target);
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldTypeOf<E>().Copy(&from[i], &to[i], context);
        }
    }
};

/// Reads a reference: "#id" names an object of the data being read, any other text an asset.
Mortal* ResolveReference(const Value& node, const TypeInfo& type, ReadContext& context,
                         bool& deferred, std::string& localId);
Value WriteReference(const Mortal* object, WriteContext& context);
/// Throws unless `object` is of `type`.
void CheckReferenceType(Mortal* object, const TypeInfo& type, ReadContext& context);

template <class T>
class RefType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override {
        auto* ref = static_cast<Ref<T>*>(target);
        bool deferred = false;
        std::string id;
        Mortal* found = ResolveReference(node, T::StaticType(), context, deferred, id);
        if (!deferred) {
            *ref = Ref<T>(dynamic_cast<T*>(found));
            return;
        }
        std::string where = context.Where();
        context.Defer([ref, id, where, &context] {
            Mortal* object = context.resolveLocal ? context.resolveLocal(id) : nullptr;
            T* typed = dynamic_cast<T*>(object);
            if (object && !typed) {
                context.FailAt(where, std::string("expected a reference to ") +
                                          T::StaticType().name() + ", got a " +
                                          std::string(object->TypeName()));
            }
            if (!object) {
                context.FailAt(where, "expected an object with the id \"" + id + "\"");
            }
            *ref = Ref<T>(typed);
        });
    }
    Value Write(const void* source, WriteContext& context) const override {
        return WriteReference(static_cast<const Ref<T>*>(source)->TryGet(), context);
    }
    void Copy(const void* source, void* target, CopyContext& context) const override {
        T* original = static_cast<const Ref<T>*>(source)->TryGet();
        *static_cast<Ref<T>*>(target) = Ref<T>(static_cast<T*>(context.Remap(original)));
    }
};

template <class T>
class SharedType final : public FieldType {
public:
    void Read(const Value& node, void* target, ReadContext& context) const override {
        bool deferred = false;
        std::string id;
        Mortal* found = ResolveReference(node, T::StaticType(), context, deferred, id);
        if (deferred) {
            context.Fail("an asset path", node);
        }
        *static_cast<Shared<T>*>(target) = Shared<T>(dynamic_cast<T*>(found));
    }
    Value Write(const void* source, WriteContext& context) const override {
        return WriteReference(static_cast<const Shared<T>*>(source)->TryGet(), context);
    }
    void Copy(const void* source, void* target, CopyContext&) const override {
        *static_cast<Shared<T>*>(target) = *static_cast<const Shared<T>*>(source);
    }
};

template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class M>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {
    using Target = T;
};

}  // namespace Detail

/// The field type of M. Specialise `CustomFieldType<M>` for types of your own that are neither
/// plain values, records, lists nor references (curves, say).
template <class M>
struct CustomFieldType;

template <class M>
const FieldType& FieldTypeOf() {
    if constexpr (requires { CustomFieldType<M>::Get(); }) {
        return CustomFieldType<M>::Get();
    } else if constexpr (Detail::IsVector<M>::value) {
        static const Detail::ListType<typename Detail::IsVector<M>::Element> s_type;
        return s_type;
    } else if constexpr (Detail::IsRef<M>::value) {
        static const Detail::RefType<typename Detail::IsRef<M>::Target> s_type;
        return s_type;
    } else if constexpr (Detail::IsShared<M>::value) {
        static const Detail::SharedType<typename Detail::IsShared<M>::Target> s_type;
        return s_type;
    } else if constexpr (requires(Fields<M> & f) { M::Describe(f); }) {
        static const Detail::RecordType<M> s_type;
        return s_type;
    } else {
        static const Detail::PlainType<M> s_type;
        return s_type;
    }
}

template <class T>
void Detail::DescribeOf(FieldList& list) {
    if constexpr (requires(Fields<T> & fields) { T::Describe(fields); }) {
        Fields<T> fields(list);
        T::Describe(fields);
    }
}

/// Curves: {"keys": [[time, value, inTangent, outTangent], ...], "preWrapMode": "Clamp",
/// "postWrapMode": "Loop"}. A key may also be a map with those four names; an infinite tangent
/// (a step) is the text "inf" or "-inf", which JSON numbers cannot hold.
template <>
struct CustomFieldType<AnimationCurve> {
    static const FieldType& Get();
};
/// A curve that native code and scripts hold together: the same text, or null for none. A copy
/// of the object gets a curve of its own.
template <>
struct CustomFieldType<std::shared_ptr<AnimationCurve>> {
    static const FieldType& Get();
};

/// The keys that an entry of a file keeps for itself beside its object's fields: a component's
/// "type", "id" and "enabled", a data asset's "type". A field whose name is one of them is
/// written behind a "$" ("$type" for an image's type), so that no class has to avoid a name.
using OwnKeys = std::span<const std::string_view>;

/// The key under which `field` sits in an entry with those own keys.
std::string FieldKey(std::string_view field, OwnKeys ownKeys);
/// The field of `type` (or a base) that an entry's key names; null for an own key and for a
/// key that names no field.
const FieldInfo* FieldOfKey(const TypeInfo& type, std::string_view key, OwnKeys ownKeys);

/// Reads the fields of `object` declared by its class and its bases from a map node. Fields
/// the node does not name keep their constructor defaults. The caller runs `OnAfterRead` once
/// references are resolved.
void ReadObjectFields(Object& object, const Value& node, ReadContext& context,
                      OwnKeys ownKeys = {});
/// Writes the fields of `object` as a map node, after its `OnBeforeWrite`.
Value WriteObjectFields(const Object& object, WriteContext& context, OwnKeys ownKeys = {});
/// Copies every described field of `from` into `to`, which is of the same class.
void CopyObjectFields(const Object& from, Object& to, CopyContext& context);

}  // namespace Orrin
