#include "engine/render/passes/view.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/atmosphere.hpp"
#include "engine/render/quality.hpp"

namespace engine::passes {

using namespace gpu;

namespace {

/// The shadow map's radius as a share of the shadow distance. Its middle lies ahead of the camera by the rest.
constexpr float kShadowRadiusShare = 0.62f;
/// Metres towards and away from the sun within which things cast and take shadows.
constexpr float kShadowHalfDepth = 400;
/// From up high the street is far away, so the shadow distance grows by this much per metre above the ground's level,
constexpr float kShadowGrowthPerHeight = 2.5f;
/// in steps of this factor, between which the shadows stand still.
constexpr float kShadowGrowthStep = 1.2f;
/// How many of the map's pixels beyond its round area a lookup may land, since it is made a little off the surface.
constexpr float kShadowLookupSpread = 4;
/// Fog is measured straight ahead, so most of what it hides is this much further away than its end.
constexpr float kFogSidewaysFactor = 1.1f;

float SkylineDistance(const Camera& camera) {
    return camera.Clear == Backdrop::Sky && !camera.Orthographic ? Atmosphere::Current().SkylineDistance : 0;
}

float ShadowDistance(const Camera& camera) {
    const float nearGround = RenderQuality::Current().ShadowDistance;
    const float growth = 1 + std::max(camera.Host().Position().y, 0.0f) * kShadowGrowthPerHeight / nearGround;
    const float steps = std::floor(std::log(growth) / std::log(kShadowGrowthStep));
    return std::min(nearGround * std::pow(kShadowGrowthStep, steps), camera.FarClip);
}

}  // namespace

bool ShadowRegion::Reaches(const Bounds& bounds) const {
    if (!frustum.Touches(bounds)) return false;
    // The box's extent across the map, and the distance from the map's middle to its nearest part.
    const Vec2 center(worldToClip * Vec4(bounds.Center(), 1));
    const Vec3 size = bounds.Size() / 2.0f;
    Vec2 half(0);
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec2(worldToClip[axis])) * size[axis];
    const Vec2 apart = glm::max(glm::abs(center) - half, 0.0f);
    return Dot(apart, apart) < reach * reach;
}

bool ShadowFall::Seen(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Bounds grown{bounds.min - Vec3(margin), bounds.max + Vec3(margin)};
    const Vec3 up(floor);
    const float descent = -Dot(up, away);
    // With the sun at or below the horizon, a shadow could go any distance.
    if (descent <= 0) return true;
    // Each corner's shadow goes from it to the floor, so the box's shadows lie between it and where they land.
    Bounds landing;
    bool above = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? grown.max.x : grown.min.x, corner & 2 ? grown.max.y : grown.min.y,
                         corner & 4 ? grown.max.z : grown.min.z);
        const float height = Dot(up, point) + floor.w;
        above = above || height > 0;
        landing.Include(point + away * (std::max(height, 0.0f) / descent));
    }
    return above && frustum.Touches(grown, landing);
}

ShadowFall ShadowFall::Transformed(const Mat4& toWorld) const {
    const float stretch = std::min({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
    return {frustum.Transformed(toWorld), glm::inverse(glm::mat3(toWorld)) * away, glm::transpose(toWorld) * floor,
            margin / stretch};
}

View::View(const Camera& viewer, float aspect)
    : camera(viewer),
      eye(viewer.Host().Position()),
      uniforms{.worldToClip = viewer.ProjectionMatrix(aspect, SkylineDistance(viewer)) * viewer.ViewMatrix(),
               .eye{eye, Time::Now()}},
      frustum(viewer.ProjectionMatrix(aspect) * viewer.ViewMatrix()),
      skylineFrustum(uniforms.worldToClip) {
    TakeAtmosphere();
    TakeSun();
    TakePointLights();
}

void View::TakeAtmosphere() {
    const Atmosphere& atmosphere = Atmosphere::Current();
    const bool underSky = camera.Clear != Backdrop::Color;
    fogged_ = atmosphere.Fog && camera.Fog && !camera.Orthographic && atmosphere.FogEnd > atmosphere.FogStart;
    uniforms.ambientSky = Channels(atmosphere.AmbientSky);
    uniforms.ambientGround = Channels(atmosphere.AmbientGround);
    uniforms.fogColor = Channels(atmosphere.FogColor);
    uniforms.skyLow = Channels(underSky ? atmosphere.SkyLow : atmosphere.FogColor);
    uniforms.skyHigh = Channels(underSky ? atmosphere.SkyHigh : atmosphere.FogColor);
    if (!fogged_) return;
    const Vec3 forward = camera.Host().Forward();
    const float fogEnd = std::max(atmosphere.FogEnd, SkylineDistance(camera));
    uniforms.fogPlane = Vec4(forward, -Dot(forward, eye) - atmosphere.FogStart) / (fogEnd - atmosphere.FogStart);
    uniforms.fogColor.w = 1 / (fogEnd * kFogSidewaysFactor);
}

void View::TakeSun() {
    for (const Light* light : Light::All()) {
        if (light->Kind == LightKind::Sun) sun = light;
    }
    if (!sun) return;
    uniforms.toSun = Vec4(-sun->Host().Forward(), 0);
    uniforms.sunColor = Channels(sun->Color) * sun->Intensity;
    const RenderQuality& quality = RenderQuality::Current();
    if (sun->Shadows && camera.Shadows && !camera.Orthographic && quality.ShadowSize > 0 &&
        quality.ShadowDistance > 0) {
        PlaceShadows();
    }
}

void View::PlaceShadows() {
    const int mapSize = RenderQuality::Current().ShadowSize;
    const float distance = ShadowDistance(camera);
    const float radius = distance * kShadowRadiusShare;
    const float pixel = 2 * radius / mapSize;
    const Quat toLight = Inverse(sun->Host().Rotation());
    // Moving the map by whole pixels keeps the shadows' edges from crawling.
    const Vec3 middle = glm::round(toLight * (eye + camera.Host().Forward() * (distance - radius)) / pixel) * pixel;
    const Mat4 worldToClip = glm::orthoLH_NO(-radius, radius, -radius, radius, -kShadowHalfDepth, kShadowHalfDepth) *
                             Compose(-middle, toLight, kOne);
    shadows = {worldToClip, Frustum(worldToClip), 1 + 2 * kShadowLookupSpread / mapSize};
    uniforms.worldToShadow = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * worldToClip;
    uniforms.toSun.w = pixel;
    uniforms.sunColor.w = 1.0f / mapSize;
}

ShadowFall View::FallOfShadows(float lowest) const {
    return {skylineFrustum, -Vec3(uniforms.toSun), Vec4(kUp, -lowest), uniforms.toSun.w * kShadowLookupSpread};
}

void View::TakePointLights() {
    const auto boxOf = [](const Light* light) {
        return Bounds::Around(light->Host().Position(), Vec3(2 * light->Range));
    };
    std::vector<const Light*> lights;
    for (const Light* light : Light::All()) {
        const bool shines = light->Kind == LightKind::Point && light->Intensity > 0 && light->Range > 0;
        if (shines && frustum.Touches(boxOf(light))) lights.push_back(light);
    }
    std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
        return Distance(a->Host().Position(), eye) < Distance(b->Host().Position(), eye);
    });
    const int count = std::min({Count(lights), RenderQuality::Current().PointLights, kMaxPointLights});
    for (int index = 0; index < count; ++index) {
        const Light* light = lights[index];
        uniforms.pointPositions[index] = Vec4(light->Host().Position(), 1 / (light->Range * light->Range));
        uniforms.pointColors[index] = Channels(light->Color) * light->Intensity;
        pointLitBoxes_.push_back(boxOf(light));
    }
}

DrawState View::UnlitState(const Material& material, const Texture* texture, bool fogged) {
    DrawState state = StateFor(material, texture);
    if (fogged && material.Fogged) state.features |= Feature::kFogged;
    return state;
}

DrawState View::LitState(const Material& material, Surroundings around) {
    DrawState state = UnlitState(material, nullptr, around.fogged);
    const int detail = RenderQuality::Current().ShaderDetail;
    const bool fine = detail >= RenderQuality::kGlossDetail;
    if (material.Shading == Shading::Water) state.features |= Feature::kWater | (fine ? +Feature::kRippled : 0);
    if (material.Shading != Shading::Lit) return state;

    state.features |= Feature::kLit | (material.Shader ? +Feature::kOwnPaint : 0);
    if (fine && material.Gloss > 0) state.features |= Feature::kGlossy;
    if (around.shaded) {
        state.features |=
            Feature::kShadowed | (detail >= RenderQuality::kSoftShadowDetail ? +Feature::kSoftShadows : 0);
    }
    if (around.pointLit) state.features |= Feature::kPointLit;
    return state;
}

bool View::Fogs(const Bounds& bounds) const {
    const Vec3 thicker(uniforms.fogPlane);
    const float thickestFog =
        Dot(thicker, bounds.Center()) + Dot(glm::abs(thicker), bounds.Size()) / 2 + uniforms.fogPlane.w;
    return fogged_ && thickestFog > 0;
}

DrawState View::UnlitState(const Material& material, const Texture* texture, const Bounds& bounds) const {
    return UnlitState(material, texture, Fogs(bounds));
}

DrawState View::LitState(const Material& material, const Bounds& bounds, bool shaded) const {
    const bool pointLit = std::ranges::any_of(pointLitBoxes_, [&](const Bounds& box) { return box.Overlaps(bounds); });
    return LitState(material, {.fogged = Fogs(bounds), .shaded = shaded, .pointLit = pointLit});
}

float View::Remoteness(const Bounds& bounds) const {
    if (camera.Orthographic) return Dot(bounds.Center() - eye, camera.Host().Forward());
    return Length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
}

}  // namespace engine::passes
