/*
 * Turns the compiler's spelling of a run of enum values into a table of named members, which the
 * lookups then search in order.
 */
#include "engine/core/enums.hpp"

#include "engine/core/text.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

EnumInfo::EnumInfo(const std::type_info& type, std::string_view listing) : type_(type) {
    // The listing ends "[Values = <(Game::Kind)-16, ..., Game::Kind::First, ...>]"; only members end in a name.
    listing = listing.substr(0, listing.rfind('>'));
    int value = kLowest;
    for (const std::string& spelling : Split(listing, ',')) {
        // `(Game::Kind)-16` is cut after `)` to `-16`, which parses as a number and is skipped; `
        // Game::Kind::First` is cut to `First` and kept with the value its position gives.
        const std::size_t mark = spelling.find_last_of(":) <");
        const std::string name = spelling.substr(mark + 1);
        if (!ParseInteger(name)) members_.push_back({name, value});
        ++value;
    }
}

std::string EnumInfo::FullName() const { return TypeInfo::FullNameOf(type_); }

std::string EnumInfo::NameOf(std::int64_t value) const {
    for (const Member& member : members_) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine
