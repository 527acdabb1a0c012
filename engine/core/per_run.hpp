#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {

void AtRunEnd(void (*reset)(void*), void* state);
/// Resets every `PerRun` in use, the last one first.
void ResetRunState();

}  // namespace detail

/// A static that belongs to the run: made on first use and thrown away when the run ends.
///
///     static inline engine::PerRun<bool> ShowDebugs{false};
template <class T>
class PerRun {
public:
    PerRun() = default;
    template <class Initial>
    explicit PerRun(Initial initial) : make_([initial] { return new T(initial); }) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value_ ? *value_ : Make(); }
    T* operator->() { return &**this; }
    /// The value if the run has used it, without making it.
    T* Peek() const { return value_; }

private:
    [[gnu::noinline]] T& Make() {
        if constexpr (requires { new T(); }) {
            value_ = make_ ? make_() : new T();
        } else {
            value_ = make_();
        }
        detail::AtRunEnd(&Reset, this);
        return *value_;
    }
    static void Reset(void* state) { delete std::exchange(static_cast<PerRun*>(state)->value_, nullptr); }

    T* value_ = nullptr;
    std::function<T*()> make_;
};

}  // namespace engine
