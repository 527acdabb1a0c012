#pragma once

#include "engine/effects/looks.hpp"
#include "engine/effects/world_drawer.hpp"

namespace engine {

/// A figure that is drawn anew for each particle. Content writes a number or `[least, most]`.
struct Varied {
    static void Describe(Type<Varied>& type);

    float Least = 0;
    float Most = 0;
};

/// Particles born all at once, this long after the start. Content writes `[seconds, count]`.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float Seconds = 0;
    int Count = 0;
};

/// Where particles are born and which way they leave.
enum class EmitterShape {
    /// From a disc of `Radius`, within `Spread` degrees of `Direction`.
    Cone,
    /// From a ball of `Radius`, outwards.
    Ball,
    /// From a circle of `Radius` round `Direction`, outwards and lifted by up to `Spread` degrees.
    Ring,
    /// From a box of `BoxSize`, within `Spread` degrees of `Direction`.
    Box,
};

enum class ParticleFacing {
    Camera,
    /// Drawn out along its flight.
    Stretched,
    /// Square to the emitter's `Direction`.
    Flat,
};

/// Emits, moves and draws small pictures, in scaled time. The object's scale scales the whole effect.
///
/// `Play`, `Stop`, `Clear` and `Alive` also reach the emitters on the objects below this one. Disabling clears.
class Particles final : public WorldDrawer {
public:
    static void Describe(Type<Particles>& type);

    /// Starts from the beginning and keeps the particles in flight; a looping emitter that is playing just goes on.
    /// The first burst is born inside the call, so one emitter can be moved and played several times in a frame.
    void Play();
    /// Ends the emitting; the particles in flight live on.
    void Stop();
    void Clear();
    /// Adds particles now, playing or not.
    void Emit(int count);
    /// Whether this emitter is emitting.
    bool Playing() const { return playing_; }
    /// Whether anything is still emitting or in flight.
    bool Alive() const;
    int Count() const { return static_cast<int>(particles_.size()); }
    /// The box round the middles of this emitter's particles.
    Bounds WorldBounds() const;

    // When

    bool PlayOnEnable = true;
    bool Loop = false;
    /// The length of one round of emitting.
    float Seconds = 1;
    /// Particles per second.
    float Rate = 0;
    /// Particles per metre that the emitter travels.
    float RatePerMetre = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxCount = 200;

    // Birth

    EmitterShape Shape = EmitterShape::Cone;
    Vec3 Direction = kForward;
    float Spread = 0;
    float Radius = 0;
    Vec3 BoxSize = kOne;
    Varied Life{1, 1};
    Varied Speed;
    /// Metres across.
    Varied Size{1, 1};
    /// Degrees, and degrees per second.
    Varied Roll;
    Varied Spin;
    /// Each particle takes one of these.
    std::vector<engine::Color> Colors;

    // Flight

    /// The particles move with the emitter instead of staying behind in the world.
    bool Attached = false;
    /// Metres per second squared, downwards.
    float Gravity = 0;
    /// How fast a particle slows down: it travels its speed divided by this.
    float Drag = 0;
    /// Factors over a life that runs from 0 to 1.
    Curve SizeOverLife;
    Curve AlphaOverLife;
    std::vector<engine::Color> ColorOverLife;

    // Drawing

    /// Not used where the material has a texture.
    EffectLook Look = EffectLook::Glow;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// A stretched particle is longer than wide by the way it flies in this time.
    float StretchSeconds = 0.03f;

private:
    /// In the world, or, when attached, relative to the emitter's position and rotation.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 1;
        float roll = 0;
        float spin = 0;
        float age = 0;
        float life = 1;
        engine::Color color;
        /// Born since the last frame's effects were advanced.
        bool unseen = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Paint(WorldBatches& batches) const override;

    void PlayAlone();
    void Rewind();
    void Move(float seconds);
    void EmitOverTime(float seconds);
    void EmitDueBursts();
    void Spawn(Vec3 origin);
    /// A place of birth and a direction of flight, in the emitter's own space.
    Ray DrawLaunch();
    float Scale() const;
    /// The particle in the world, with the size and colour of its age.
    Particle AsShown(Particle particle) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    /// Seconds into the round, and up to where its bursts have been born.
    float clock_ = 0;
    float burstClock_ = -1;
    /// The fraction of a particle that the rates still owe.
    float owed_ = 0;
    float ringDegrees_ = 0;
    std::optional<Vec3> lastPosition_;
};

}  // namespace engine
