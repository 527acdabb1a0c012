#pragma once

#include <initializer_list>

#include "engine/engine.hpp"

namespace engine {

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

}  // namespace engine
