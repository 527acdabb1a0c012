#pragma once

#include "engine/render/frustum.hpp"
#include "engine/render/gpu/device.hpp"
#include "engine/render/light.hpp"

namespace engine::passes {

/// The part of the world that the sun's shadow map covers.
struct ShadowRegion {
    Mat4 worldToClip;
    Frustum frustum;
};

/// One camera's look at the world, with the light, fog and shadows that go with it.
class View {
public:
    View(const Camera& viewer, float aspect);

    /// How a material is drawn on something in this box, apart from how its vertices are moved.
    gpu::DrawState LitState(const Material& material, const Bounds& bounds) const;
    /// The same for triangles without normals.
    gpu::DrawState UnlitState(const Material& material, const Texture* texture, const Bounds& bounds) const;
    /// What things are sorted by: how far away their far side is. Ground and sea so count as behind what is on them.
    float Remoteness(const Bounds& bounds) const;

    const Camera& camera;
    Vec3 eye;
    gpu::ViewUniforms uniforms;
    Frustum frustum;
    Frustum skylineFrustum;
    const Light* sun = nullptr;
    std::optional<ShadowRegion> shadows;

private:
    void TakeAtmosphere();
    void TakeSun();
    void TakePointLights();
    void PlaceShadows();

    bool fogged_ = false;
    std::vector<Bounds> pointLitBoxes_;
};

}  // namespace engine::passes
