#pragma once

#include "tools/packer/driver/inputs.hpp"

namespace packer {

/// What the last packing into a folder made from each source. It lies beside the pack.
struct Ledger {
    /// One source's part of the pack.
    struct Entry {
        /// Of the source, its stage's code and its inputs.
        Hash hash = 0;
        InputSet inputs;
        /// Sizes by path.
        std::map<std::string, std::uintmax_t> files;
    };

    static bool Exists(const Path& pack);
    /// Empty when there is none or it is damaged.
    static Ledger Load(const Path& pack);
    void Save(const Path& pack) const;
    /// Changes whenever a file of the pack does.
    Hash Sum() const;

    std::map<std::string, Entry> entries;
    /// Of the packs and the program that last passed validation.
    Hash validated = 0;
};

}  // namespace packer
