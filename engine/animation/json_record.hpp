#pragma once

#include <initializer_list>

#include "engine/engine.hpp"

namespace engine {

/// The blank-separated words of a text.
inline std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

/// A number written as text, such as a JSON key. Throws for anything else.
inline float NumberIn(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number) throw Error("\"{}\" is not a number", text);
    return static_cast<float>(*number);
}

/// A list of up to four numbers, laid over `value`.
inline Vec4 NumbersOver(Vec4 value, const Json& list) {
    const Json::Array& numbers = list.AsArray();
    if (numbers.size() > 4) throw Error("a value has at most four numbers");
    for (int axis = 0; axis < Count(numbers); ++axis) value[axis] = numbers[axis].AsFloat();
    return value;
}

/// A JSON object that may have certain keys and no others, all of them optional.
class JsonRecord {
public:
    JsonRecord(const Json& json, std::initializer_list<std::string_view> keys) : json_(json) {
        for (const auto& member : json.AsObject()) {
            if (!Contains(keys, member.first)) throw Error("unknown key \"{}\"", member.first);
        }
    }

    const Json* Find(std::string_view key) const { return json_.Find(key); }
    float Number(std::string_view key, float otherwise = 0) const {
        return Find(key) ? Find(key)->AsFloat() : otherwise;
    }
    Vec4 Numbers(std::string_view key) const { return Find(key) ? NumbersOver({}, *Find(key)) : Vec4(); }
    bool Flag(std::string_view key) const { return Find(key) && Find(key)->AsBool(); }
    std::string Text(std::string_view key) const { return Find(key) ? Find(key)->AsString() : ""; }

    std::span<const Json> List(std::string_view key) const {
        return Find(key) ? Find(key)->AsArray() : std::span<const Json>();
    }
    std::span<const Json::Member> Members(std::string_view key) const {
        return Find(key) ? Find(key)->AsObject() : std::span<const Json::Member>();
    }

private:
    const Json& json_;
};

/// Merges objects key by key, at any depth, and replaces anything else.
inline void LayOver(Json& base, const Json& changes) {
    if (!base.IsObject() || !changes.IsObject()) {
        base = changes;
        return;
    }
    for (const auto& [key, value] : changes.AsObject()) LayOver(base[key], value);
}

}  // namespace engine
