/*
 * Reads one recipe object key by key: a lookup that finds its key also notes it, and the closing
 * check throws at the first key not noted.
 */
#include "tools/packer/recipes/entry.hpp"

using namespace engine;

namespace packer {

Json Entry::Value(std::string_view key) {
    return Within(key, [&] { return params_.Resolve(Written(key)); });
}

const Json& Entry::Written(std::string_view key) {
    static const Json kMissing;
    const Json* value = json_.Find(key);
    if (value) asked_.emplace(key);
    return value ? *value : kMissing;
}

void Entry::RejectUnknownKeys() const {
    for (const auto& [key, value] : json_.AsObject()) {
        if (!asked_.contains(key)) throw Error("unknown key \"{}\"", key);
    }
}

}  // namespace packer
