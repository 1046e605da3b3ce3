#pragma once
// Checked handles to objects that can die.
//
// A `Mortal` owns a small life block that outlives it while handles point at it. A `Ref<T>`
// tests false once its object is destroyed, stays usable as a map key, and throws
// `MissingObject` when dereferenced after that, in release builds too. Handles are for the main
// thread: their counts are plain integers.
//
// An object may name an anchor: a counted owner (the template asset a scene object belongs to)
// that every handle to the object keeps alive.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace Orrin {

class Mortal;

struct LifeBlock {
    Mortal* object = nullptr;  // null once the object is destroyed
    Mortal* anchor = nullptr;  // counted owner kept alive by handles, or null
    std::uint32_t handles = 0;
    std::int32_t id = 0;              // instance id; never reused in a process
    std::int32_t scriptSlot = 0;      // key of the object's handle in script states, or 0
    std::uint32_t scriptHandles = 0;  // script handles that hold that key
    bool anchorHeld = false;          // the anchor is retained once while any handle exists
    bool freed = false;  // the object's memory is gone; the last handle frees the block
};

[[noreturn]] void ThrowMissing(const LifeBlock* block, std::string_view type);

/// Script states keep an object's handle under a small positive number rather than under its
/// address, so that finding it is an array read. A state that makes a handle for the object of
/// `block` takes the number (the same for every state while any holds it); collecting the
/// handle gives it back, and the number goes to another object once no handle holds it. The
/// lowest free number goes out first, so that the numbers in use stay packed.
std::int32_t HoldScriptSlot(LifeBlock& block);
void DropScriptSlot(LifeBlock& block);

class Mortal {
public:
    Mortal();
    virtual ~Mortal();
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    /// Unique among all objects of the process, negative for objects made at run time, as scripts
    /// expect of instance ids.
    std::int32_t instanceId() const { return m_block->id; }
    /// False from the moment the object is destroyed, although its memory may live on until no
    /// hook is running.
    bool alive() const { return m_block->object != nullptr; }
    /// The run-time class name, for messages.
    virtual std::string_view TypeName() const;

    /// Counted lifetime, for objects that are shared (assets). An uncounted object never sees
    /// these.
    void Retain() { ++m_strong; }
    void Release();
    std::uint32_t strongCount() const { return m_strong; }

    LifeBlock* lifeBlock() const { return m_block; }

protected:
    /// Makes every handle test false. Called by the owner's destroy step, once.
    void MarkDestroyed();
    /// Sets the counted owner that handles to this object keep alive.
    void SetAnchor(Mortal* anchor);
    /// Forgets the anchor without releasing it: the anchor itself is going away.
    void ForgetAnchor();
    /// Takes over the identity of `other`: its handles now name this object and its instance id
    /// is ours; `other` gets a fresh identity of its own. Used to replace an object in place
    /// (a transform that becomes a rect transform).
    void TakeIdentityOf(Mortal& other);
    /// Called when the last counted holder lets go. The default deletes the object.
    virtual void OnLastRelease();

private:
    LifeBlock* m_block;
    std::uint32_t m_strong = 0;
};

namespace Detail {
void AcquireBlock(LifeBlock* block);
void DropBlock(LifeBlock* block);
}  // namespace Detail

/// A checked, non-owning handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : m_block(object ? object->lifeBlock() : nullptr) {
        Detail::AcquireBlock(m_block);
    }
    Ref(const T& object) : Ref(&object) {}
    Ref(const Ref& other) : m_block(other.m_block) { Detail::AcquireBlock(m_block); }
    Ref(Ref&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_block(other.lifeBlock()) {
        Detail::AcquireBlock(m_block);
    }
    ~Ref() { Detail::DropBlock(m_block); }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }

    explicit operator bool() const { return m_block && m_block->object; }
    /// The object, or null when absent or destroyed.
    T* TryGet() const { return *this ? static_cast<T*>(m_block->object) : nullptr; }
    /// The object; throws `MissingObject` when absent or destroyed.
    T* Get() const {
        if (!*this) {
            ThrowMissing(m_block, TypeNameOf());
        }
        return static_cast<T*>(m_block->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Identity: two handles are equal when they name the same object, dead or alive.
    bool operator==(const Ref& other) const { return m_block == other.m_block; }
    bool SameAs(const T* object) const {
        return object ? m_block == object->lifeBlock() : m_block == nullptr;
    }
    /// True for a handle that once named an object that has since been destroyed.
    bool destroyed() const { return m_block && !m_block->object; }

    LifeBlock* lifeBlock() const { return m_block; }
    std::size_t Hash() const { return std::hash<const void*>()(m_block); }

private:
    static std::string_view TypeNameOf();
    LifeBlock* m_block = nullptr;
};

template <class T>
std::string_view Ref<T>::TypeNameOf() {
    return "object";
}

/// A handle to a base class, narrowed to a subclass: null when the object is of another class.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.TryGet()));
}

/// A counted holder: keeps a shared object (an asset) alive, and still tests false once the
/// object is destroyed under its holders.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    // The counting calls name Mortal's own, so that a class with a `Release` or `Retain` of
    // its own (a render texture frees its GPU memory with `Release`) still counts.
    Shared(T* object) : m_ref(object), m_held(object) {
        if (m_held) {
            m_held->Mortal::Retain();
        }
    }
    Shared(const Shared& other) : Shared(other.m_ref.TryGet() ? other.m_held : nullptr) {
        m_ref = other.m_ref;
    }
    Shared(Shared&& other) noexcept : m_ref(std::move(other.m_ref)), m_held(other.m_held) {
        other.m_held = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Shared(const Shared<U>& other)
        : Shared(static_cast<T*>(other.TryGet())) {}
    ~Shared() { Reset(); }

    Shared& operator=(Shared other) noexcept {
        std::swap(m_ref, other.m_ref);
        std::swap(m_held, other.m_held);
        return *this;
    }
    void Reset() {
        T* held = m_held;
        m_held = nullptr;
        m_ref = nullptr;
        if (held) {
            held->Mortal::Release();
        }
    }

    explicit operator bool() const { return bool(m_ref); }
    T* TryGet() const { return m_ref.TryGet(); }
    T* Get() const { return m_ref.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    const Ref<T>& ref() const { return m_ref; }
    bool operator==(const Shared& other) const { return m_ref == other.m_ref; }

private:
    Ref<T> m_ref;
    T* m_held = nullptr;  // retained; valid memory while retained even if destroyed
};

}  // namespace Orrin

template <class T>
struct std::hash<Orrin::Ref<T>> {
    std::size_t operator()(const Orrin::Ref<T>& ref) const { return ref.Hash(); }
};
