#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// The kinds of parameter, by the names that configuration texts use.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct BoolParam {
    bool value = false;
};

/// A number with the bounds of its slider. Nothing holds the number within them.
struct RangeParam {
    float value = 0;
    float min = 0;
    float max = 0;
};

struct Vector3Param {
    engine::Vec3 value;
};

struct Vector2Param {
    engine::Vec2 value;
};

struct StringParam {
    std::string value;
};

/// One of a list of names.
struct SelectionParam {
    int index = 0;
    std::vector<std::string> value;
};

/// One value of a camera configuration.
class Param {
public:
    Param() = default;
    template <class Kind>
    Param(Kind value) : value_(std::move(value)) {}

    /// Reads `[kind, values...]`, and throws for anything else.
    static Param Deserialize(const engine::Json& list);

    ConfigValue Type() const { return static_cast<ConfigValue>(value_.index()); }
    /// Numbers and vectors ease from `p0` to `p1`; the other kinds take the value of `p1` at once.
    void Interpolate(const Param& p0, const Param& p1, float t);
    /// A selection keeps its own items.
    void Set(const Param& other);

    /// Throws for a parameter of another kind.
    template <class Kind>
    Kind& As() {
        return std::get<Kind>(value_);
    }
    template <class Kind>
    const Kind& As() const {
        return std::get<Kind>(value_);
    }

private:
    /// In the order of `ConfigValue`.
    std::variant<BoolParam, RangeParam, Vector3Param, Vector2Param, StringParam, SelectionParam> value_;
};

/// Parameters by key.
using ParamSet = engine::OrderedMap<std::string, Param>;

}  // namespace Game::Character
