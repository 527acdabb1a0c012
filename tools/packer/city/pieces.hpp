#pragma once

#include "tools/packer/city/island.hpp"
#include "tools/packer/recipes/entry.hpp"

namespace packer::city {

/// The named pieces of the plan, from a tree to the airfield, and the placing of them. docs/city.md has their format.
class Pieces {
public:
    Pieces(const Plan& plan, Job& job);

    /// `arguments` replace the piece's own parameters. What it leaves to chance is drawn from `random`.
    void Place(const std::string& name, const Site& site, engine::RandomStream& random,
               const engine::Json& arguments = {}) const;

private:
    friend class PiecePlacer;

    const Plan& plan_;
    Job& job_;
    engine::OrderedMap<std::string, engine::Json> library_;
};

}  // namespace packer::city
