#pragma once

#include "tools/packer/animation/rig.hpp"

namespace packer {

/// Solves a clip that is written as key poses, and returns it in the form that the engine loads.
engine::Json BakeClip(const engine::Json& source, const PoseLibrary& poses, const Rig& rig);

}  // namespace packer
