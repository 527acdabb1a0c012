/*
 * Builds the dome, the sun and the clouds as meshes in code and draws them round the viewer, one
 * layer over another. The dome and the sun are built once, with the object, while `Draw` builds
 * the clouds anew when the atmosphere's count differs from the last one. The sun's size and
 * direction and the clouds' turn go into the placement passed to `DrawLayer`, so changing them
 * needs no new mesh.
 */
#include "engine/render/passes/sky.hpp"

#include "engine/render/atmosphere.hpp"

namespace engine::passes {

namespace {

constexpr int kDomeSegments = 32;
/// Rings every 5 degrees, as on a sphere, from the zenith down to 10 degrees under the horizon. Below them the sky has
/// the fog's colour all the way down, and the ground and the sea cover it from any height that one reaches, so a fan
/// of triangles closes the dome there.
constexpr int kDomeRings = 20;

constexpr int kSunSegments = 28;
constexpr Color kSunCore{1, 1, 0.96f};
constexpr Color kSunHalo{1, 0.97f, 0.82f};

constexpr std::uint64_t kCloudSeed = 7;
constexpr int kPuffSegments = 10;
/// Degrees above the horizon, and radians from a cloud's middle to its ends.
constexpr float kLowestCloud = 3;
constexpr float kHighestCloud = 36;
constexpr float kSmallestCloud = 0.07f;
constexpr float kLargestCloud = 0.15f;
/// How much of the lowest clouds shows through the haze.
constexpr float kHaziestCloud = 0.55f;
constexpr Color kCloudUnderside{0.83f, 0.89f, 0.98f};

/// A sphere's rings from the zenith down to the lowest, each split as a sphere's are, and a fan down to the nadir.
MeshData DomeMesh() {
    constexpr int kSphereRings = 36;
    MeshData mesh;
    // Rings count up from the nadir in steps of 180 / 36 = 5 degrees: 0 is straight down, 18 the
    // horizon and 36 the zenith.
    const auto add = [&](int ringFromBottom, int segment) {
        const float angle = kPi * ringFromBottom / kSphereRings;
        const Vec2 outline = Vec2(std::sin(angle), -std::cos(angle)) * 0.5f;
        const float azimuth = 2 * kPi * segment / kDomeSegments;
        mesh.positions.push_back(Vec3(std::cos(azimuth), 0, std::sin(azimuth)) * outline.x + kUp * outline.y);
        mesh.normals.push_back(Normalized(mesh.positions.back()));
    };
    add(kSphereRings, 0);
    for (int ring = 1; ring <= kDomeRings; ++ring) {
        for (int segment = 0; segment < kDomeSegments; ++segment) add(kSphereRings - ring, segment);
    }
    add(0, 0);
    // Here rings count down from the zenith, which is vertex 0, so ring 1 starts at vertex 1. The
    // segment wraps: at(1, 32) is 1 again, which closes the dome without doubled vertices.
    const auto at = [](int ring, int segment) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * kDomeSegments + segment % kDomeSegments);
    };
    // Relies on the nadir having been added last.
    const auto nadir = static_cast<std::uint32_t>(mesh.positions.size() - 1);
    for (int segment = 0; segment < kDomeSegments; ++segment) {
        mesh.indices.insert(mesh.indices.end(), {at(1, segment), 0, at(1, segment + 1)});
        for (int ring = 1; ring < kDomeRings; ++ring) {
            const std::uint32_t lowLeft = at(ring + 1, segment);
            const std::uint32_t lowRight = at(ring + 1, segment + 1);
            const std::uint32_t highLeft = at(ring, segment);
            const std::uint32_t highRight = at(ring, segment + 1);
            mesh.indices.insert(mesh.indices.end(), {lowLeft, highLeft, highRight, lowLeft, highRight, lowRight});
        }
        mesh.indices.insert(mesh.indices.end(), {nadir, at(kDomeRings, segment), at(kDomeRings, segment + 1)});
    }
    return mesh;
}

/// Rings round the forward axis; the disc's radius is 1.
MeshData SunMesh() {
    const std::pair<float, Color> rings[] = {{0, kSunCore},
                                             {1, kSunCore},
                                             {1.12f, kSunHalo.WithAlpha(0.6f)},
                                             {2, kSunHalo.WithAlpha(0.22f)},
                                             {4, kSunHalo.WithAlpha(0)}};
    MeshData mesh;
    for (const auto& [radius, color] : rings) {
        const std::uint32_t first = mesh.positions.size();
        for (std::uint32_t segment = 0; segment < kSunSegments; ++segment) {
            const float angle = 2 * kPi * segment / kSunSegments;
            mesh.positions.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 1);
            mesh.colors.push_back(color);
            // The innermost ring has none inside it to join, and `here - kSunSegments` would wrap
            // below zero.
            if (first == 0) continue;
            const std::uint32_t here = first + segment;
            // The last segment joins the first: in the second ring `here` ends at 55 and `next` is
            // 28, with 27 and 0 inside them.
            const std::uint32_t next = first + (segment + 1) % kSunSegments;
            mesh.indices.insert(mesh.indices.end(),
                                {here, next, here - kSunSegments, next, next - kSunSegments, here - kSunSegments});
        }
    }
    return mesh;
}

/// A row of half discs on a flat base, the largest in the middle, facing the viewer from `direction`.
void AddCloud(MeshData& mesh, Quat direction, float size, float opacity, RandomStream& random) {
    // Points lie on a plane one unit ahead, so a small `size` is nearly an angle in radians. The
    // tint depends on height alone and reaches white at 1 / 3.5, about 0.29.
    const auto addVertex = [&](Vec2 point) {
        mesh.positions.push_back(direction * Vec3(point * size, 1));
        mesh.colors.push_back(Lerp(kCloudUnderside, kWhite, point.y * 3.5f).WithAlpha(opacity));
    };
    const int puffs = random.Between(4, 7);
    for (int puff = 0; puff < puffs; ++puff) {
        // From -1 to 1, which needs more than one puff. Five puffs get radii of 0.21, 0.335, 0.46,
        // 0.335 and 0.21 before the random factor. An end puff reaches at most 0.72 + 0.21 * 1.15
        // = 0.96, so the cloud stays within `size`.
        const float along = 2.0f * puff / (puffs - 1) - 1;
        const float radius = (0.46f - 0.25f * std::abs(along)) * random.Between(0.75f, 1.15f);
        const std::uint32_t middle = mesh.positions.size();
        addVertex({along * 0.72f, 0});
        for (std::uint32_t step = 0; step <= kPuffSegments; ++step) {
            const float angle = kPi * step / kPuffSegments;
            addVertex({along * 0.72f + radius * std::cos(angle), radius * std::sin(angle)});
            // The point of a step is at `middle + 1 + step`, so this joins the previous point to
            // the one just added.
            if (step > 0) mesh.indices.insert(mesh.indices.end(), {middle, middle + step, middle + step + 1});
        }
    }
}

// The fixed seed gives the same clouds for the same count. They share one stream, so one more or
// one fewer draw from it changes all that follow.
MeshData CloudMesh(int count) {
    constexpr float kGoldenAngle = 137.508f;
    RandomStream random(kCloudSeed);
    MeshData mesh;
    for (int cloud = 0; cloud < count; ++cloud) {
        // Squared below, this crowds the clouds towards the horizon: of 10 clouds, the first is at
        // 3.1 degrees and the last at 32.8.
        const float nearness = (cloud + 0.5f) / count;
        const float elevation = Lerp(kLowestCloud, kHighestCloud, nearness * nearness);
        const float size = Lerp(kSmallestCloud, kLargestCloud, nearness) * random.Between(0.8f, 1.25f);
        // Reaches 1 at a nearness of 0.625.
        const float opacity = Lerp(kHaziestCloud, 1, nearness * 1.6f);
        AddCloud(mesh, FromEuler(-elevation, cloud * kGoldenAngle, 0), size, opacity, random);
    }
    return mesh;
}

}  // namespace

Sky::Sky() : dome_(DomeMesh()), sun_(SunMesh()) {
    domeMaterial_.Color = kClear;
    // The halo fades out through its vertices' alpha, which needs blending.
    sunMaterial_.Shading = Shading::Transparent;
}

void Sky::Draw(gpu::Device& device, const View& view) {
    const Atmosphere& atmosphere = Atmosphere::Current();
    DrawLayer(device, dome_, domeMaterial_, Mat4(1));
    if (view.sun && atmosphere.SunSize > 0) {
        // The mesh's disc has radius 1 at distance 1, so the tangent of half the sun's angle
        // scales it: 4 degrees give about 0.035.
        const float radius = std::tan(Radians(atmosphere.SunSize / 2));
        // The light's forward axis points away from the sun, so a depth of -1 puts the disc on the
        // opposite side. That mirrors the mesh, which does no harm as both faces are drawn.
        DrawLayer(device, sun_, sunMaterial_, Compose(kZero, view.sun->Host().Rotation(), {radius, radius, -1}));
    }
    // The count is stored as the mesh is built, so an unchanged count costs nothing.
    if (cloudCount_ != atmosphere.CloudCount) clouds_.SetData(CloudMesh(cloudCount_ = atmosphere.CloudCount));
    if (cloudCount_ <= 0) return;
    cloudMaterial_.Color = atmosphere.CloudColor;
    DrawLayer(device, clouds_, cloudMaterial_, Compose(kZero, AboutAxis(kUp, atmosphere.SkyRotation), kOne));
}

void Sky::DrawEveryLayer(gpu::Device& device) {
    DrawLayer(device, dome_, domeMaterial_, Mat4(1));
    DrawLayer(device, sun_, sunMaterial_, Mat4(1));
    if (cloudCount_ > 0) DrawLayer(device, clouds_, cloudMaterial_, Mat4(1));
}

void Sky::DrawLayer(gpu::Device& device, const Mesh& mesh, const Material& material, const Mat4& placement) {
    using namespace gpu;
    // The plus turns the flag into a plain number, to match the 0.
    const unsigned blending = material.Shading == Shading::Transparent ? +Feature::kBlended : 0;
    device.SetState({Feature::kSky | Feature::kPlaced | blending, &material, nullptr, DepthUse::Test, Faces::Both});
    mesh.OnDevice().Bind();
    // All layers share this buffer, so each placement must be uploaded before its own draw.
    placement_.Upload(std::array{Placement(placement)});
    placement_.StartAt(0);
    device.Draw(0, Count(mesh.Data().indices));
}

}  // namespace engine::passes
