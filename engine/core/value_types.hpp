/*
 * Builds one table of plain function pointers for each C++ type, through which generic code reads,
 * resizes and fills values without knowing their type. `ValueTypeOf` hands a null `T*` to the
 * `Shape` overloads, and overload resolution prefers the container and pointer forms to the last
 * one, which sorts out scalars, enumerations, strings, JSON and classes. Containers ask
 * `ValueTypeOf` for their elements in turn, so one request fills the shapes below it as well. The
 * functions take untyped pointers, so a table may only be used with data of the type it was made
 * for.
 */
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <utility>

#include "engine/core/ordered_map.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

using Kind = ValueType::Kind;

[[noreturn]] void ThrowWrongLength(std::size_t expected, std::size_t given);

// Drops `const` so that one helper serves the reading and the writing functions alike. Writing
// through the result is valid only if the object itself was not defined as const.
template <class T>
T& As(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class List>
void ShapeSequence(ValueType& type) {
    type.kind = Kind::List;
    type.element = &ValueTypeOf<typename List::value_type>();
    type.count = [](const void* value) { return As<List>(value).size(); };
    // `at` checks the index, so one past the end throws instead of reaching beyond the storage.
    type.at = [](const void* value, std::size_t index) -> void* { return &As<List>(value).at(index); };
    type.resize = [](void* value, std::size_t count) {
        // An `array` has no `resize` and takes the other branch: with three elements it accepts a
        // count of 3 unchanged, while a count of 2 throws.
        if constexpr (requires { As<List>(value).resize(count); }) {
            As<List>(value).resize(count);
        } else if (count != As<List>(value).size()) {
            ThrowWrongLength(As<List>(value).size(), count);
        }
    };
}

template <class T>
void Shape(ValueType& type, std::vector<T>*) {
    static_assert(!std::is_same_v<T, bool>, "describe a std::deque<bool>: vector<bool> has no addressable elements");
    ShapeSequence<std::vector<T>>(type);
}

template <class T>
void Shape(ValueType& type, std::deque<T>*) {
    ShapeSequence<std::deque<T>>(type);
}

template <class T, std::size_t N>
void Shape(ValueType& type, std::array<T, N>*) {
    ShapeSequence<std::array<T, N>>(type);
}

template <class T>
void Shape(ValueType& type, std::optional<T>*) {
    using Optional = std::optional<T>;
    type.kind = Kind::Optional;
    type.element = &ValueTypeOf<T>();
    type.count = [](const void* value) -> std::size_t { return As<Optional>(value).has_value(); };
    type.at = [](const void* value, std::size_t) -> void* { return &As<Optional>(value).value(); };
    type.resize = [](void* value, std::size_t count) {
        if (count == 0) As<Optional>(value).reset();
        // A value that is present stays, so a record read into it keeps the members that the
        // content leaves out. Any count above 0 means one element.
        if (count != 0 && !As<Optional>(value)) As<Optional>(value).emplace(T());
    };
}

template <class Key, class T>
void Shape(ValueType& type, OrderedMap<Key, T>*) {
    using Map = OrderedMap<Key, T>;
    type.kind = Kind::Map;
    type.key = &ValueTypeOf<Key>();
    type.element = &ValueTypeOf<T>();
    type.count = [](const void* value) { return As<Map>(value).size(); };
    type.resize = [](void* value, std::size_t) { As<Map>(value).clear(); };
    type.insert = [](void* value, const void* key) -> void* { return &As<Map>(value)[As<Key>(key)]; };
    type.entries = [](const void* value) {
        std::vector<std::pair<const void*, void*>> entries;
        for (auto& entry : As<Map>(value)) entries.emplace_back(&entry.first, &entry.second);
        return entries;
    };
}

template <class Pointer>
void ShapeShared(ValueType& type) {
    using T = typename Pointer::element_type;
    type.kind = Kind::Shared;
    type.target = &TypeOf<T>();
    type.getShared = [](const void* value) -> SharedInstance {
        // Going through a `weak_ptr` lets one body serve both pointer kinds. A link whose record
        // is gone locks to null and gives the empty instance.
        const std::shared_ptr<T> pointer = std::weak_ptr<T>(As<Pointer>(value)).lock();
        if (!pointer) return {};
        if constexpr (std::is_polymorphic_v<T>) {
            T& record = *pointer;
            // `dynamic_cast<void*>` gives the start of the whole object, which matches the class
            // that `typeid` names even where `T` is a base at some offset. The new pointer shares
            // ownership with the old one.
            return {&TypeInfo::For(typeid(record)), {pointer, dynamic_cast<void*>(&record)}};
        } else {
            return {&TypeOf<T>(), pointer};
        }
    };
    type.setShared = [](void* value, const SharedInstance& instance) {
        // The way back, from the whole object to its `T` part. An instance without such a part
        // sets the pointer to null, just as an empty one does.
        void* part = instance.data ? instance.type->Upcast(instance.data.get(), TypeOf<T>()) : nullptr;
        As<Pointer>(value) = part ? std::shared_ptr<T>(instance.data, static_cast<T*>(part)) : nullptr;
    };
}

template <class T>
void Shape(ValueType& type, std::shared_ptr<T>*) {
    ShapeShared<std::shared_ptr<T>>(type);
}

/// For the links that would close a cycle. Some `shared_ptr` in the same data must hold the record.
template <class T>
void Shape(ValueType& type, std::weak_ptr<T>*) {
    ShapeShared<std::weak_ptr<T>>(type);
}

template <class T>
void Shape(ValueType& type, Ref<T>*) {
    type.kind = Kind::Reference;
    type.target = &TypeOf<T>();
}

template <class T>
void Shape(ValueType& type, T*) {
    // Tested first, because `bool` is an integral type too and would otherwise become an Integer.
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = Kind::Integer;
        type.getInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
        type.setInteger = [](void* value, std::int64_t number) {
            // For a `std::uint8_t`, 255 is stored, while 300 leaves the value alone and returns
            // false.
            if (std::in_range<T>(number)) As<T>(value) = static_cast<T>(number);
            return std::in_range<T>(number);
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.enumeration = &EnumOf<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::is_same_v<T, Json>) {
        type.kind = Kind::Json;
    } else {
        static_assert(std::is_class_v<T>, "this kind of value cannot be described; hold scene objects by Ref");
        type.kind = Kind::Record;
        type.target = &TypeOf<T>();
    }
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    // Filled in place: describing a class may come back here for the same type.
    static ValueType type;
    // The size marks the table as filled and is set before `Shape` runs. A record that holds a
    // list of itself may come back here, finds the mark and links to the unfinished table by
    // address, where it would otherwise recurse without end.
    if (type.size == 0) {
        type.size = sizeof(T);
        // Without a usable default constructor `create` stays null, and then only values seen in
        // place may have this shape.
        if constexpr (requires { new T(); }) type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
        detail::Shape(type, static_cast<T*>(nullptr));
    }
    return type;
}

/// Sees a C++ value as a `Value`.
template <class T>
Value ValueOf(const T& value) {
    // The result points at the argument without owning it, so the argument must outlive it.
    return {ValueTypeOf<T>(), const_cast<T*>(&value)};
}

}  // namespace engine
