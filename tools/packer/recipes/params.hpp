#pragma once

#include "engine/core/json.hpp"

namespace packer {

/// The named values of a recipe. "$name" stands for one, and any other text with a "$" is arithmetic: "$width / 2 - 1".
class Params {
public:
    void Set(const std::string& name, engine::Json value) { values_[name] = std::move(value); }
    /// Adds `defaults`, each replaced by what `given` has under its name. A default may use the ones before it.
    void Declare(const engine::Json& defaults, const engine::Json& given);
    /// The value with all names and arithmetic in it worked out.
    engine::Json Resolve(const engine::Json& value) const;

private:
    engine::Json values_;
};

}  // namespace packer
