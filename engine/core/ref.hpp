#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Referable;

namespace detail {

struct RefSlot {
    Referable* target;
    std::uint32_t generation;
};
/// Slot 0 is always empty.
extern RefSlot* refSlots;

[[noreturn]] void ThrowEmptyRef(const std::type_info& type, bool wasSet);

}  // namespace detail

/// What every `Ref` holds, whatever its type.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Referable* target);

    Referable* Target() const {
        const detail::RefSlot& slot = detail::refSlots[index_];
        return slot.generation == generation_ ? slot.target : nullptr;
    }
    explicit operator bool() const { return Target() != nullptr; }
    /// Whether this was given a target, alive or not.
    bool WasSet() const { return index_ != 0; }
    std::uint64_t Id() const { return std::uint64_t{generation_} << 32 | index_; }

    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.Id() == b.Id(); }
    friend bool operator==(const AnyRef& a, std::nullptr_t) { return !a; }
    friend bool operator<(const AnyRef& a, const AnyRef& b) { return a.Id() < b.Id(); }

private:
    friend class Referable;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// Anything that a `Ref` can name or that can own a listener: objects, components, assets, and records that ask for it.
/// A copy has an identity of its own. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    /// Runs after a described field was written by name: by a clip, a bound call, a playtest or the inspector.
    virtual void OnFieldsChanged() {}

protected:
    /// Makes every reference test false ahead of the destructor.
    void DropReferences();

private:
    friend class AnyRef;

    AnyRef identity_;
};

inline AnyRef::AnyRef(const Referable* target) {
    if (target) *this = target->identity_;
}

/// A weak reference. Once its target is freed it tests false and still serves as a key; using it throws.
/// `T` is a `Referable` or an interface of one, and may be incomplete where the reference is only held.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : AnyRef(AsReferable(target)) {}

    template <class U>
        requires(!std::is_base_of_v<AnyRef, U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : AnyRef(other) {}

    /// The target, or none.
    T* Get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T), WasSet());
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

private:
    template <class U>
    static const Referable* AsReferable(U* target) {
        if constexpr (std::is_base_of_v<Referable, U>) {
            return target;
        } else {
            return dynamic_cast<const Referable*>(target);
        }
    }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Id(); }
};
