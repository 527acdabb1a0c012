#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// The members of an enumeration, by rising value.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int value;
    };

    /// `listing` is the compiler's spelling of the values from `kLowest` upwards.
    EnumInfo(const std::type_info& type, std::string_view listing);

    /// As stored in saves: "Game.Vehicle.VehicleList", "Outer+Inner".
    std::string FullName() const;
    const std::vector<Member>& Members() const { return members_; }
    /// The number itself for a value that no member has.
    std::string NameOf(std::int64_t value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    static constexpr int kLowest = -16;
    static constexpr int kCount = 256;

private:
    const std::type_info& type_;
    std::vector<Member> members_;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(EnumInfo::kLowest + Offsets)...>();
}

}  // namespace detail

/// Any `enum class` over `int` with values in -16..239 describes itself.
template <class E>
const EnumInfo& EnumOf() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "described enumerations are `enum class` over int");
    static const EnumInfo info(typeid(E), detail::SpellEnum<E>(std::make_integer_sequence<int, EnumInfo::kCount>()));
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
