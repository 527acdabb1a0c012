#pragma once

#include "tools/packer/driver/files.hpp"
#include "tools/packer/stage.hpp"

namespace packer {

/// The stages that registered themselves.
std::vector<Stage>& RegisteredStages();

/// What to pack, and where to.
struct PackOptions {
    Path content;
    Path pack;
    /// For an overlay: the sources and the finished pack that it lies on.
    Path baseContent;
    Path basePack;
    /// The folder that the stages' `code` is relative to.
    Path repository;
    /// Empty for none.
    Path cache;
    std::uintmax_t maxCacheBytes = 1 << 30;
    std::vector<Stage> stages = RegisteredStages();
};

/// How many sources were not up to date.
struct PackReport {
    int built = 0;
    int fromCache = 0;
};

/// Brings the pack up to date with its sources and validates it. Throws for the first fault, naming its file.
PackReport MakePack(const PackOptions& options);

}  // namespace packer
