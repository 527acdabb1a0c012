#pragma once

#include <bit>
#include <cstring>

#include "engine/core/per_run.hpp"
#include "engine/core/value_types.hpp"

namespace engine {

/// The part of `Type` that does not depend on the class.
class TypeBuilder {
public:
    /// Lets a description run as the initialiser of a static.
    static bool Register(void (*describe)());

protected:
    TypeBuilder(const std::type_info& type, void* (*create)(), void (*destroy)(void*));

    void AddField(const char* name, const ValueType& type, std::ptrdiff_t offset, bool stored);
    void AddMethod(const char* name, MethodInfo method);
    void AddProperty(const char* name, MethodInfo get, MethodInfo set);
    void AddStatic(const char* name, const ValueType& type, void* (*address)(void*), void* holder);
    void SetRunOrder(int order) { info_.own_.runOrder = order; }
    void SetStoredName(const char* name);
    void SetReader(TypeInfo::Reader reader) { info_.reader_ = reader; }
    void SetLoader(TypeInfo::Loader loader) { info_.loader_ = loader; }

private:
    TypeInfo& info_;
};

namespace detail {

/// `Self` is void for a static function.
template <class Self, class Result, class... Args, class Function>
MethodInfo Bind(Function function) {
    using Plain = std::remove_cvref_t<Result>;
    MethodInfo method;
    method.parameters = {&ValueTypeOf<std::remove_cvref_t<Args>>()...};
    if constexpr (!std::is_void_v<Result>) method.result = &ValueTypeOf<Plain>();
    method.isStatic = std::is_void_v<Self>;
    std::memcpy(method.callable.data(), &function, sizeof function);
    method.thunk = [](const MethodInfo::Callable& callable, void* instance, const Value* arguments, void* result) {
        Function target;
        std::memcpy(&target, callable.data(), sizeof target);
        const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> Result {
            if constexpr (std::is_void_v<Self>) {
                return target(As<std::remove_cvref_t<Args>>(arguments[I].Data())...);
            } else {
                return std::invoke(target, As<Self>(instance), As<std::remove_cvref_t<Args>>(arguments[I].Data())...);
            }
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Args...>());
        } else {
            As<Plain>(result) = call(std::index_sequence_for<Args...>());
        }
    };
    return method;
}

template <class T, class Result, class Class, class... Args>
MethodInfo BindTo(Result (Class::*method)(Args...)) {
    return Bind<T, Result, Args...>(method);
}

template <class T, class Result, class Class, class... Args>
MethodInfo BindTo(Result (Class::*method)(Args...) const) {
    return Bind<T, Result, Args...>(method);
}

template <class T, class Result, class... Args>
MethodInfo BindTo(Result (*function)(Args...)) {
    return Bind<void, Result, Args...>(function);
}

template <class T, class Result, class Self, class... Args>
    requires std::is_same_v<std::remove_const_t<Self>, T>
MethodInfo BindTo(Result (*function)(Self&, Args...)) {
    return Bind<T, Result, Args...>(function);
}

}  // namespace detail

/// Collects the description of `T`. Bases and interfaces are found without being named.
///
/// A function may be a method, a static, or `+[](T& self, ...) { ... }`. Its parameters and result are values that a
/// field could hold.
template <class T>
class Type : TypeBuilder {
public:
    using Class = T;

    Type() : TypeBuilder(typeid(T), Creator(), Destroyer()) {}

    /// A designer's value: loaded from content, copied with its object, saved with its record.
    template <class F, class Owner>
    Type& Field(const char* name, F Owner::*member) {
        AddField(name, ValueTypeOf<F>(), std::bit_cast<std::ptrdiff_t, F T::*>(member), true);
        return *this;
    }

    /// A run-time value that playtests and the inspector can reach.
    template <class F, class Owner>
    Type& State(const char* name, F Owner::*member) {
        AddField(name, ValueTypeOf<F>(), std::bit_cast<std::ptrdiff_t, F T::*>(member), false);
        return *this;
    }

    template <class F>
    Type& State(const char* name, PerRun<F>* value) {
        AddStatic(
            name, ValueTypeOf<F>(), [](void* holder) -> void* { return &**static_cast<PerRun<F>*>(holder); }, value);
        return *this;
    }

    template <class Function>
    Type& Method(const char* name, Function function) {
        AddMethod(name, detail::BindTo<T>(function));
        return *this;
    }

    template <class Getter>
    Type& Property(const char* name, Getter get) {
        AddProperty(name, detail::BindTo<T>(get), {});
        return *this;
    }

    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        AddProperty(name, detail::BindTo<T>(get), detail::BindTo<T>(set));
        return *this;
    }

    /// Components of a lower order are created, started and visited before those of a higher one. The default is 0.
    Type& RunOrder(int order) {
        SetRunOrder(order);
        return *this;
    }

    /// The full name in saves, where it differs from the C++ one.
    Type& StoredName(const char* name) {
        SetStoredName(name);
        return *this;
    }

    /// Lets content write a `T` in a short form of its own; `Read` returns false for JSON that is not in that form.
    template <bool (*Read)(T&, const Json&, ValueReader&)>
    Type& ReadBy() {
        SetReader([](void* value, const Json& json, ValueReader& reader) {
            return Read(detail::As<T>(value), json, reader);
        });
        return *this;
    }

    /// Makes `T` an asset with a file format of its own. `Load` gets the asset's path and throws when it cannot.
    template <std::unique_ptr<T> (*Load)(const std::string& path)>
    Type& LoadedBy() {
        SetLoader([](const std::string& path) -> std::unique_ptr<Referable> { return Load(path); });
        return *this;
    }

private:
    static auto Creator() -> void* (*)() {
        if constexpr (requires { new T(); }) return []() -> void* { return new T(); };
        return nullptr;
    }
    static auto Destroyer() -> void (*)(void*) {
        if constexpr (requires { new T(); })
            return [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
        return nullptr;
    }
};

}  // namespace engine

// clang-format off
#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(__VA_ARGS__))))
#define ENGINE_RESCAN3(...) ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__
#define ENGINE_EACH(macro, ...) ENGINE_RESCAN(ENGINE_EACH_ONE(macro, __VA_ARGS__))
#define ENGINE_EACH_ONE(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS (macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_ONE
#define ENGINE_MEMBER(name) &std::remove_reference_t<decltype(type)>::Class::name
#define ENGINE_ONE_FIELD(name) .Field(#name, ENGINE_MEMBER(name))
#define ENGINE_ONE_STATE(name) .State(#name, ENGINE_MEMBER(name))
#define ENGINE_ONE_METHOD(name) .Method(#name, ENGINE_MEMBER(name))
#define ENGINE_ONE_GETTER(name) .Property(#name, ENGINE_MEMBER(name))
#define ENGINE_ONE_PROPERTY(name) .Property(#name, ENGINE_MEMBER(name), ENGINE_MEMBER(Set##name))

/// Registers a class that has nothing to describe beyond its bases.
#define REGISTER_TYPE(T) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = \
        ::engine::TypeBuilder::Register([] { ::engine::Type<T> type; })

/// Registers a class and begins the definition of its `static void Describe(engine::Type<T>& type)`.
#define DESCRIBE(T) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = \
        ::engine::TypeBuilder::Register([] { ::engine::Type<T> type; T::Describe(type); }); \
    void T::Describe([[maybe_unused]] ::engine::Type<T>& type)

/// Inside `DESCRIBE`, these describe members under their own names.
#define FIELDS(...) type ENGINE_EACH(ENGINE_ONE_FIELD, __VA_ARGS__)
#define STATE(...) type ENGINE_EACH(ENGINE_ONE_STATE, __VA_ARGS__)
#define METHODS(...) type ENGINE_EACH(ENGINE_ONE_METHOD, __VA_ARGS__)
#define GETTERS(...) type ENGINE_EACH(ENGINE_ONE_GETTER, __VA_ARGS__)
#define PROPERTIES(...) type ENGINE_EACH(ENGINE_ONE_PROPERTY, __VA_ARGS__)
// clang-format on
