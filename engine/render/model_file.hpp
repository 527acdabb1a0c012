#pragma once

#include "engine/render/mesh.hpp"

/// Reads from the pack's glTF files. Each is parsed once and kept for as long as reads of it follow each other within
/// a second's frames. A path is "models/x#Name", and anything missing or damaged throws.
namespace engine::ModelFile {

/// Without a name, the file's first mesh.
MeshData ReadMesh(const std::string& path);
std::unique_ptr<Material> ReadMaterial(const std::string& path);

}  // namespace engine::ModelFile
