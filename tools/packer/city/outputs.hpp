#pragma once

#include "engine/render/image.hpp"
#include "tools/packer/city/island.hpp"

/// The files that a finished island becomes. `name` is the folder that they will lie in.
namespace packer::city {

/// The bytes of "`name`/meshes.glb".
std::string EncodeMeshes(const Island& island, const std::string& name);
/// The template that holds the whole island.
engine::Json IslandTemplate(const Island& island, const std::string& name);
/// That template with nothing but its own meshes, for the scenes that show the city without playing in it.
engine::Json OnlyLooks(const engine::Json& object);
std::string BakeWalkMap(const Island& island);
/// All the sectors from above, north at the top.
engine::Image MapPicture(const Island& island);

}  // namespace packer::city
