#pragma once

#include "engine/core/value_types.hpp"

namespace Game::GlobalComponent {

/// Writes one value. A first pass finds the records that occur more than once, so that the second can number them.
class TextWriter {
public:
    std::string Document(const engine::Value& value);

private:
    struct Use {
        bool written = false;
        bool repeated = false;
        int id = 0;
    };

    /// As a value whose declared type is any object.
    std::string Tagged(const engine::ValueType& type, void* data);
    /// As a value of exactly its declared type.
    std::string Bare(const engine::ValueType& type, void* data);
    std::string Record(const engine::TypeInfo& type, void* data, bool tagged, std::vector<std::string> members);
    std::string Shared(const engine::SharedInstance& record, const engine::TypeInfo* declared);
    std::string List(const engine::ValueType& type, void* data);
    std::string Map(const engine::ValueType& type, void* data);

    std::map<const void*, Use> uses_;
    int lastId_ = 0;
};

}  // namespace Game::GlobalComponent
