#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Members keep their order and integers stay exact. Asking for the wrong kind throws `Error`.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);

    /// Allows comments. A syntax error or a repeated key throws, saying where.
    static Json Parse(std::string_view text);
    std::string Dump() const;

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Members>(); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member, or none; also none when this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member, which must exist.
    const Json& At(std::string_view key) const;
    /// The member, added as null when missing. Null becomes an object.
    Json& operator[](std::string_view key);
    /// Removes the member and returns it, or null.
    Json Take(std::string_view key);
    /// Null becomes an array.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace engine
