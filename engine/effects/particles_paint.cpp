#include "engine/effects/particles.hpp"
#include "engine/effects/quads.hpp"

namespace engine {
namespace {

/// A particle fades out between these distances from the camera, in its own sizes: filling the screen with it would
/// blind the player and cost the most.
constexpr float kGoneWithinSizes = 0.6f;
constexpr float kSolidBeyondSizes = 1.2f;
constexpr float kFaintestAlpha = 0.01f;
/// A particle that faces the camera stands for a ball, so it is drawn this many sizes nearer: otherwise the ground, or
/// whatever was hit, would cut it in half.
constexpr float kBulgeSizes = 0.45f;

}  // namespace

Particles::Particle Particles::AsShown(Particle particle) const {
    if (Attached) {
        particle.position = Host().Position() + Host().DirectionToWorld(particle.position);
        particle.velocity = Host().DirectionToWorld(particle.velocity);
    }
    const float age = Fraction(0, particle.life, particle.age);
    particle.size *= FactorAlong(SizeOverLife, age);
    particle.color = particle.color * Color * ColorAlong(ColorOverLife, age);
    particle.color.a *= FactorAlong(AlphaOverLife, age);
    return particle;
}

Bounds Particles::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles_) bounds.Include(particle.position);
    return Attached && !bounds.Empty() ? bounds.Transformed(Compose(Host().Position(), Host().Rotation(), kOne))
                                       : bounds;
}

void Particles::Paint(WorldBatches& batches) const {
    if (particles_.empty()) return;
    const Bounds middles = WorldBounds();
    const float reach = (2 * Size.Most + Speed.Most * StretchSeconds) * Scale();
    if (!batches.Wants(Host().Layer(), {middles.min - reach, middles.max + reach})) return;

    const Object& eye = batches.Viewer().Host();
    const bool flat = Facing == ParticleFacing::Flat;
    const Quat plane = flat ? Host().Rotation() * TurnBetween(kForward, Direction) : eye.Rotation();
    const Vec3 planeRight = plane * kRight;
    const Vec3 planeUp = plane * kUp;
    const EffectPicture picture = EffectPicture::Of(Look, Material.Get());

    Quads& quads = Quads::Begin();
    for (const Particle& stored : particles_) {
        Particle particle = AsShown(stored);
        const Vec3 sight = particle.position - eye.Position();
        if (!flat) {
            particle.color.a *= Fraction(kGoneWithinSizes, kSolidBeyondSizes, Length(sight) / particle.size);
        }
        if (particle.size <= 0 || particle.color.a < kFaintestAlpha) continue;

        if (Facing == ParticleFacing::Camera && !batches.Viewer().Orthographic) {
            const float nearer = kBulgeSizes * particle.size / Length(sight);
            particle.position -= sight * nearer;
            particle.size *= 1 - nearer;
        }

        const float half = particle.size / 2;
        const Vec3 flight = Facing == ParticleFacing::Stretched ? Normalized(Across(particle.velocity, sight)) : kZero;
        if (flight != kZero) {
            // It grows out of its place of birth instead of reaching back behind it.
            const Vec3 tail = particle.velocity * (std::min(StretchSeconds, particle.age) / 2);
            const Vec3 side = Normalized(Cross(flight, sight));
            quads.Add(particle.position - tail, side * half, flight * half + tail, picture.uv, particle.color);
        } else {
            const Vec2 turn = Vec2(std::cos(Radians(particle.roll)), std::sin(Radians(particle.roll))) * half;
            quads.Add(particle.position, planeRight * turn.x + planeUp * turn.y, planeUp * turn.x - planeRight * turn.y,
                      picture.uv, particle.color);
        }
    }
    quads.Submit(batches, *this, picture.texture);
}

}  // namespace engine
