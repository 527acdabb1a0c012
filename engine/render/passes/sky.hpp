#pragma once

#include "engine/render/passes/view.hpp"

namespace engine::passes {

/// The gradient, the sun and the clouds: meshes at infinity whose colours are all worked out per vertex.
class Sky {
public:
    Sky();

    /// Fills what nothing solid has covered.
    void Draw(gpu::Device& device, const View& view);
    /// Draws each of its layers, whatever the weather.
    void DrawEveryLayer(gpu::Device& device);

private:
    void DrawLayer(gpu::Device& device, const Mesh& mesh, const Material& material, const Mat4& placement);

    Mesh dome_;
    Mesh sun_;
    Mesh clouds_;
    int cloudCount_ = 0;
    Material domeMaterial_;
    Material sunMaterial_;
    Material cloudMaterial_;
    gpu::InstanceBuffer placement_;
};

}  // namespace engine::passes
