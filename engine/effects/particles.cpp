/*
 * Runs the life of particles: when they are born, where and how fast they leave, how they fly and
 * when they go. Each `Advance` first moves the particles in flight and then emits new ones, by
 * rate, by distance travelled and in bursts. The clocks, the fraction owed and the last position
 * carry the emission from frame to frame, and `Rewind` resets them together. `Play` emits its
 * first burst inside the call, while enabling leaves that to the next `Advance`. All births pass
 * through `Spawn`, which holds the limit on their number.
 */
#include "engine/effects/particles.hpp"

namespace engine {
namespace {

/// An emitter that moves further in one frame was put there, and leaves nothing along the way.
constexpr float kJumpMetres = 10;
/// Turning by this from one particle to the next fills a ring evenly, however many there are.
constexpr float kGoldenDegrees = 137.508f;

PerRun<RandomStream> chance;

float Draw(Varied figure) { return chance->Between(figure.Least, figure.Most); }

/// Evenly within so many degrees of forward.
Vec3 DrawInCone(float degrees) {
    // Equal steps in z cut equal areas from a sphere, so drawing z spreads the directions evenly;
    // drawing the angle itself would crowd them round the middle.
    const float z = chance->Between(std::cos(Radians(degrees)), 1.0f);
    const float turn = chance->Between(0.0f, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - z * z), z};
}

bool IsPair(const Json& json) { return json.IsArray() && json.AsArray().size() == 2; }

bool ReadVaried(Varied& figure, const Json& json, ValueReader&) {
    if (json.IsNumber()) figure = {json.AsFloat(), json.AsFloat()};
    if (IsPair(json)) figure = {json.AsArray()[0].AsFloat(), json.AsArray()[1].AsFloat()};
    return json.IsNumber() || IsPair(json);
}

bool ReadBurst(ParticleBurst& burst, const Json& json, ValueReader&) {
    if (IsPair(json)) burst = {json.AsArray()[0].AsFloat(), static_cast<int>(json.AsArray()[1].AsInteger())};
    return IsPair(json);
}

}  // namespace

DESCRIBE(Varied) { FIELDS(Least, Most).ReadBy<ReadVaried>(); }

DESCRIBE(ParticleBurst) { FIELDS(Seconds, Count).ReadBy<ReadBurst>(); }

DESCRIBE(Particles) {
    FIELDS(PlayOnEnable, Loop, Seconds, Rate, RatePerMetre, Bursts, MaxCount);
    FIELDS(Shape, Direction, Spread, Radius, BoxSize, Life, Speed, Size, Roll, Spin, Colors);
    FIELDS(Attached, Gravity, Drag, SizeOverLife, AlphaOverLife, ColorOverLife, Look, Facing, StretchSeconds);
    GETTERS(Playing, Alive, Count);
    METHODS(Play, Stop, Clear, Emit);
}

// The first burst waits for the end of the frame, because a pool places its objects after it has enabled them.
void Particles::OnEnable() {
    WorldDrawer::OnEnable();
    if (PlayOnEnable) Rewind();
}

void Particles::OnDisable() {
    WorldDrawer::OnDisable();
    playing_ = false;
    particles_.clear();
}

void Particles::Play() {
    // Calls `PlayAlone`, not `Play`, because the search already covers the whole subtree.
    for (const Ref<Particles>& emitter : FindAllInChildren<Particles>()) emitter->PlayAlone();
}

void Particles::Stop() {
    for (const Ref<Particles>& emitter : FindAllInChildren<Particles>()) emitter->playing_ = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& emitter : FindAllInChildren<Particles>()) emitter->particles_.clear();
}

bool Particles::Alive() const {
    return std::ranges::any_of(FindAllInChildren<Particles>(),
                               [](const Ref<Particles>& emitter) { return emitter->playing_ || emitter->Count() > 0; });
}

void Particles::PlayAlone() {
    const Vec3 position = Host().Position();
    // True when nothing has happened since a `Play` at this very place, so a repeated call adds no
    // second burst. After a move it is false, and the burst is born again at the new place.
    const bool justStartedHere = clock_ == 0 && lastPosition_ == position;
    if (!Live() || (playing_ && (Loop || justStartedHere))) return;
    Rewind();
    // Has to follow `Rewind`, which clears the position. It makes the path of the next frame start
    // here.
    lastPosition_ = position;
    EmitDueBursts();
}

void Particles::Rewind() {
    playing_ = true;
    clock_ = 0;
    // Below zero, so that a burst at 0 seconds still counts as due.
    burstClock_ = -1;
    owed_ = 0;
    lastPosition_.reset();
}

void Particles::Emit(int count) {
    if (!Live()) return;
    // The cap only saves useless rounds for a huge count; `Spawn` itself refuses what goes beyond
    // `MaxCount`.
    for (int i = 0; i < std::min(count, MaxCount); ++i) Spawn(Host().Position());
}

void Particles::Advance(float seconds) {
    if (seconds <= 0) return;
    Move(seconds);
    if (playing_) EmitOverTime(seconds);
}

void Particles::Move(float seconds) {
    if (particles_.empty()) return;
    // Attached particles live in the emitter's space, so down is turned into that space to keep
    // pointing down in the world.
    const Vec3 fall = (Attached ? Host().DirectionToLocal(kDown) : kDown) * (Gravity * Scale() * seconds);
    // Exponential decay slows by the same share however the time is cut into frames: a drag of 2
    // over half a second keeps e^-1, about 0.37 of the speed.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : particles_) {
        // Every particle is drawn once where it was born, however short its life.
        if (std::exchange(particle.unseen, false)) continue;
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + fall;
        particle.position += particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::EmitOverTime(float seconds) {
    const std::size_t bornBefore = particles_.size();
    const Vec3 position = Host().Position();
    // Without a last position, or after a jump, the path shrinks to the present point, so no trail
    // is drawn across the gap.
    const Vec3 from = lastPosition_ && Distance(*lastPosition_, position) < kJumpMetres ? *lastPosition_ : position;
    lastPosition_ = position;

    const float earned = std::max(Rate, 0.0f) * seconds + RatePerMetre * Distance(from, position);
    const int due = std::min(FloorToInt(owed_ + earned), MaxCount);
    // Births are spread along the path. With 0.4 owed and 2 earned, two are due, at (1 - 0.4) / 2
    // = 0.3 and 0.8 of the way, and 0.4 stays owed. With nothing earned none is due, as less than
    // one is owed, so the division is not reached.
    for (int i = 1; i <= due; ++i) Spawn(Lerp(from, position, (static_cast<float>(i) - owed_) / earned));
    owed_ = Wrap(owed_ + earned, 1);

    clock_ += seconds;
    EmitDueBursts();
    // Bursts come first, so one set exactly at the end of the round is still born. A looping
    // emitter starts again from zero with all its bursts due.
    if (clock_ >= Seconds) {
        playing_ = Loop;
        clock_ = 0;
        burstClock_ = -1;
    }
    // Those born in this step need no grace: the next `Move` may age them. Those from `Play` or
    // `Emit` between steps keep the flag and skip one `Move`.
    for (Particle& particle : std::span(particles_).subspan(bornBefore)) particle.unseen = false;
}

void Particles::EmitDueBursts() {
    for (const ParticleBurst& burst : Bursts) {
        // The last time is excluded and the present one included, so consecutive steps neither
        // repeat a burst nor miss one.
        if (burst.Seconds > burstClock_ && burst.Seconds <= clock_) Emit(burst.Count);
    }
    burstClock_ = clock_;
}

void Particles::Spawn(Vec3 origin) {
    if (Count() >= MaxCount) return;
    const Ray launch = DrawLaunch();
    const Quat toWorld = Attached ? kNoRotation : Host().Rotation();
    // An attached particle starts from the emitter's own origin and stays unrotated, because
    // position and rotation are applied when it is shown. Scale is applied here in both cases, so
    // later changes of it do not reach particles in flight.
    particles_.push_back({.position = (Attached ? kZero : origin) + toWorld * (launch.origin * Host().Scale()),
                          .velocity = toWorld * (launch.direction * Host().Scale()) * Draw(Speed),
                          .size = Draw(Size) * Scale(),
                          .roll = Draw(Roll),
                          .spin = Draw(Spin),
                          .life = Draw(Life),
                          .color = Colors.empty() ? kWhite : chance->Pick(Colors)});
}

Ray Particles::DrawLaunch() {
    // The shapes are laid out round forward, and this turns them towards `Direction`. The box
    // turns only its flight, not its places of birth.
    const Quat aim = TurnBetween(kForward, Direction);
    switch (Shape) {
        case EmitterShape::Cone: return {aim * Vec3(chance->InCircle() * Radius, 0), aim * DrawInCone(Spread)};
        case EmitterShape::Box: {
            const Vec3 share{chance->Unit(), chance->Unit(), chance->Unit()};
            return {(share - 0.5f) * BoxSize, aim * DrawInCone(Spread)};
        }
        case EmitterShape::Ball: {
            const Vec3 inside = chance->InSphere();
            // The direction is not of unit length: particles born near the middle fly slower, so
            // the ball swells evenly.
            return {inside * Radius, inside};
        }
        case EmitterShape::Ring: {
            // The angle runs on across rounds, since `Rewind` leaves it alone.
            ringDegrees_ = Wrap(ringDegrees_ + kGoldenDegrees, 360);
            const Vec3 outwards = AboutAxis(kForward, ringDegrees_) * kRight;
            const float lift = Radians(chance->Between(0.0f, Spread));
            // A lift of 0 degrees flies straight outwards, 90 degrees straight along `Direction`.
            return {aim * outwards * Radius, aim * (outwards * std::cos(lift) + kForward * std::sin(lift))};
        }
    }
    return {};
}

float Particles::Scale() const {
    const Vec3 scale = glm::abs(Host().Scale());
    // One figure for sizes and gravity: the largest side, mirrored or not. A scale of (-2, 1, 0.5)
    // gives 2.
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
