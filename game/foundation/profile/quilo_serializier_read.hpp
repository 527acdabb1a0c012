#pragma once

#include "engine/core/values.hpp"

namespace Game::GlobalComponent {

/// Takes the format's wrappers off each value and leaves the rest to the general reader.
class TextReader final : public engine::ValueReader {
public:
    void Read(const engine::Value& value, const engine::Json& wrapped) override;

private:
    /// Shared records check their own class, and primitives convert.
    static void CheckTypeName(const engine::ValueType& type, const engine::Json& json);
    const engine::Json& Unwrapped(const engine::Json& json);
    void ReadPairs(const engine::Value& map, const engine::Json& pairs);

    std::map<std::string, engine::Json> listsById_;
};

}  // namespace Game::GlobalComponent
