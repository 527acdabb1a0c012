#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"

namespace engine {

/// Tells one callback of an owner from its others: a name, or the method that it calls.
class Tag {
public:
    Tag() = default;
    Tag(const char* name) : bits_{HashText(name), 1} {}
    Tag(const std::string& name) : bits_{HashText(name), 1} {}
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    Tag(Method method) : bits_(std::bit_cast<Bits>(method)) {}

    bool operator==(const Tag&) const = default;

private:
    using Bits = std::array<std::uint64_t, 2>;
    Bits bits_{};
};

/// A callback with an identity, which goes silent when its owner is freed. One without an owner never does.
///
///     {this, &Beacon::OnAlarm}      {this, "flash", [this](float level) { ... }}
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(AnyRef owner, Tag tag, std::function<void(Args...)> call)
        : owner_(owner), tag_(tag), call_(std::move(call)) {}
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Listener(Owner* owner, Method method)
        : Listener(owner, method, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// Whether a call would reach anybody.
    explicit operator bool() const { return call_ && (owner_ || !owner_.WasSet()); }
    void operator()(Args... args) const {
        if (*this) call_(args...);
    }

    AnyRef Owner() const { return owner_; }
    bool Is(AnyRef owner, Tag tag) const { return owner_ == owner && tag_ == tag; }
    bool operator==(const Listener& other) const { return Is(other.owner_, other.tag_); }

private:
    AnyRef owner_;
    Tag tag_;
    std::function<void(Args...)> call_;
};

/// A list of listeners, called in the order they were added. A listener added twice is called twice.
template <class... Args>
class Signal {
public:
    void Add(Listener<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other; });
        listeners_.push_back(std::move(listener));
    }
    void Add(AnyRef owner, Tag tag, std::function<void(Args...)> call) { Add({owner, tag, std::move(call)}); }
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        Add({owner, method});
    }

    /// Adds the listener unless it is there already.
    void AddOnce(Listener<Args...> listener) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) Add(std::move(listener));
    }

    /// Removes the newest listener of this identity.
    void Remove(AnyRef owner, Tag tag) {
        for (auto listener = listeners_.end(); listener != listeners_.begin();) {
            if ((--listener)->Is(owner, tag)) return void(listeners_.erase(listener));
        }
    }
    void RemoveAll(AnyRef owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.Owner() == owner; });
    }
    void Clear() { listeners_.clear(); }

    bool Has(AnyRef owner, Tag tag) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l && l.Is(owner, tag); });
    }
    bool Empty() const {
        return std::none_of(listeners_.begin(), listeners_.end(), [](const auto& l) { return bool(l); });
    }

    /// Calls those who listen now; what they add or remove counts from the next call. An exception reaches the caller.
    void operator()(Args... args) const {
        for (const auto& listener : Snapshot()) listener(args...);
    }
    std::vector<Listener<Args...>> Snapshot() const { return listeners_; }

private:
    std::vector<Listener<Args...>> listeners_;
};

}  // namespace engine
