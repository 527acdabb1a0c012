#pragma once

#include "engine/render/frustum.hpp"
#include "engine/render/gpu/device.hpp"
#include "engine/render/light.hpp"

namespace engine::passes {

/// The part of the world that the sun's shadow map covers. Shadows fade out towards the edge of the round area within
/// it, beyond which the shaders take everything as fully sunlit.
struct ShadowRegion {
    /// Whether the box reaches into the round area, so that its shadows could be seen or it could be shaded.
    bool Reaches(const Bounds& bounds) const;
    /// The same region in the space that `toWorld` maps from.
    ShadowRegion Transformed(const Mat4& toWorld) const {
        return {worldToClip * toWorld, frustum.Transformed(toWorld), reach};
    }

    Mat4 worldToClip;
    Frustum frustum;
    /// The round area's radius in the map's clip space, a little larger than its half width of 1.
    float reach = 1;
};

/// Where the shadows that are seen can come from. A caster shades only what lies in its box swept away from the sun,
/// down to the lowest of what takes shadows, and only the part of that within view is seen.
struct ShadowFall {
    /// Whether something in the box could cast a shadow that is seen.
    bool Seen(const Bounds& bounds) const;
    /// The same in the space that `toWorld` maps from.
    ShadowFall Transformed(const Mat4& toWorld) const;

    Frustum frustum;
    /// The way that the sunlight goes.
    Vec3 away;
    /// Nothing below this plane takes shadows. It is positive above.
    Vec4 floor;
    /// How far a shadow may be looked up beside where it falls, which the box is grown by.
    float margin = 0;
};

/// What the place of a draw adds to its material's look.
struct Surroundings {
    bool fogged = false;
    /// Whether it takes the shadows.
    bool shaded = false;
    bool pointLit = false;
};

/// One camera's look at the world, with the light, fog and shadows that go with it.
class View {
public:
    View(const Camera& viewer, float aspect);

    /// How a material is drawn in these surroundings with the quality in force, apart from how its vertices are moved:
    /// what `LitState` and `UnlitState` choose from.
    static gpu::DrawState LitState(const Material& material, Surroundings around);
    static gpu::DrawState UnlitState(const Material& material, const Texture* texture, bool fogged);

    /// How a material is drawn on something in this box, apart from how its vertices are moved.
    /// `shaded`: whether it takes the shadows, as it may where `InShadows`.
    gpu::DrawState LitState(const Material& material, const Bounds& bounds, bool shaded) const;
    /// Whether something in the box could be in the shadows.
    bool InShadows(const Bounds& bounds) const { return shadows && shadows->Reaches(bounds); }
    /// Where casters must be for their shadows to be seen on what takes them, of which none lies below `lowest`.
    /// Only with `shadows`.
    ShadowFall FallOfShadows(float lowest) const;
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
    /// Whether fog may show on something in the box.
    bool Fogs(const Bounds& bounds) const;

    bool fogged_ = false;
    std::vector<Bounds> pointLitBoxes_;
};

}  // namespace engine::passes
