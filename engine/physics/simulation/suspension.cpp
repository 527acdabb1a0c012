#include "engine/physics/simulation/suspension.hpp"

#include "engine/physics/simulation/space.hpp"

namespace engine::simulation {
namespace {

constexpr float kGravity = -Physics::kGravity.y;
/// The share of its load with which a tyre resists rolling.
constexpr float kRollingResistance = 0.015f;
/// Metres a second below which a wheel is standing.
constexpr float kStandingSpeed = 0.2f;
/// The sideways speed, as a share of the rolling speed, at which a tyre gives all its grip.
constexpr float kPeakSlip = 0.07f;
/// A wheel that is steered by so many degrees keeps this share of its grip, so that a car runs wide and does not spin.
constexpr float kSteeredDegrees = 3;
constexpr float kSteeredGrip = 0.82f;
/// The cosine of the steepest slope, against the wheel's own up, that is ground and not a wall.
constexpr float kSteepestGround = 0.35f;
/// A loose body is driven over only if it has this share of the vehicle's mass; wheels pass through lighter ones.
constexpr float kLightestGround = 0.3f;
/// Radians a second: how fast a wheel spins at most, and by how much it outruns the ground.
constexpr float kMaxSpin = 250;
constexpr float kMaxWheelspin = 25;

}  // namespace

void Wheelbase::Add(float place) {
    ++count_;
    sum_ += place;
    sumOfSquares_ += place * place;
}

float Wheelbase::ShareAt(float place) const {
    constexpr float kShortest = 0.01f;
    constexpr float kLeastOfEvenShare = 0.2f;
    const float mean = sum_ / count_;
    const float spread = sumOfSquares_ - sum_ * mean;
    const float shifted = spread > kShortest ? -mean * (place - mean) / spread : 0;
    return Clamp(1 / count_ + shifted, kLeastOfEvenShare / count_, 1);
}

void Suspension::Connect() {
    Wheel& wheel = *wheel_;
    if (!wheel.body_ || !wheel.body_->Live()) wheel.body_ = Motion::NearestBody(wheel.Host());
    motion_ = wheel.body_ ? Motion::Of(*wheel.body_) : nullptr;
    if (motion_ && !motion_->IsDynamic()) motion_ = nullptr;
    if (!motion_) return;

    const bool released = wheel.BrakeTorque < std::exchange(lastBrakeTorque_, wheel.BrakeTorque);
    const bool groundGone = wheel.ground_ && !(wheel.ground_->collider && wheel.ground_->collider->Live());
    const bool groundMoves = wheel.ground_ && wheel.ground_->body && wheel.ground_->body->Speed() > kStandingSpeed;
    if (released || groundGone || groundMoves || std::abs(wheel.MotorTorque) > wheel.BrakeTorque) motion_->Wake();
    if (groundGone) probedAt_.reset();
}

void Suspension::Probe(Space& space) {
    Wheel& wheel = *wheel_;
    const Object& host = wheel.Host();
    const std::tuple place(host.PoseVersion(), wheel.Center, wheel.Radius, wheel.Travel);
    if (!motion_ || std::exchange(probedAt_, place) == place) return;

    const float scale = std::abs(host.Scale().y);
    const Vec3 up = host.Up();
    top_ = host.PointToWorld(wheel.Center);
    radius_ = std::max(wheel.Radius * scale, kContactRange);
    travel_ = std::max(wheel.Travel * scale, kContactRange);
    const LayerMask mask{Layers::MetBy(host.Layer())};
    wheel.ground_ = space.CastRay(Ray(top_, -up), travel_ + radius_, [&](const Proxy& proxy) {
        if (!proxy.Matches(mask, Triggers::Skip)) return false;
        if (proxy.motion && proxy.motion->assembly == motion_->assembly) return false;
        return !proxy.Dynamic() || proxy.motion->Mass() >= motion_->Mass() * kLightestGround;
    });
    if (wheel.ground_ && Dot(wheel.ground_->normal, up) < kSteepestGround) wheel.ground_.reset();
    length_ = wheel.ground_ ? wheel.ground_->distance - radius_ : travel_;
    wheel.droop_ = Clamp01(length_ / travel_);
}

float Suspension::Place() const { return motion_->pose.ToLocal(top_).z - motion_->LocalCenter().z; }

Vec3 Suspension::GroundSpeed() const { return motion_->VelocityAt(wheel_->ground_->point) - groundVelocity_; }

void Suspension::Press(const Wheelbase& wheelbase, float seconds) {
    const Wheel& wheel = *wheel_;
    if (!wheel.ground_) return;
    const Hit& ground = *wheel.ground_;
    const Motion* const underneath = ground.body ? Motion::Of(*ground.body) : nullptr;
    groundVelocity_ = underneath ? underneath->VelocityAt(ground.point) : kZero;
    forward_ = Normalized(Cross(wheel.SteeredRotation() * kRight, ground.normal));
    side_ = Cross(ground.normal, forward_);

    // The damper reads the body's speed and not the spring's, so a kerb does not kick. The push is along the ground's
    // normal, so a body that is not level does not shove itself along.
    const float mass = motion_->Mass() * wheelbase.ShareAt(Place());
    const float rate = 2 * kPi * wheel.SpringFrequency;
    const float squeeze = travel_ * Wheel::kRestDroop - std::max(length_, 0.0f);
    const float rising = Dot(GroundSpeed(), ground.normal);
    const float force =
        mass * std::max(0.0f, kGravity + rate * rate * squeeze - 2 * wheel.SpringDamping * rate * rising);
    const Vec3 impulse = ground.normal * (force * seconds);
    motion_->queuedImpulse.linear += impulse;
    motion_->queuedImpulse.angular += Cross(ground.point - motion_->WorldCenter(), impulse);

    // Weight that shifts in a bend or under braking leaves the grip balanced, until a wheel is about to lift.
    load_ = std::min(mass * kGravity, 3 * force);
}

void Suspension::AddTo(Solver& solver, float seconds) const {
    if (!wheel_->ground_) return;
    const Hit& ground = *wheel_->ground_;
    const float centerHeight = Dot(motion_->WorldCenter() - ground.point, ground.normal);
    const Vec3 point = ground.point + ground.normal * (centerHeight * (1 - wheel_->Tilt));
    solver.AddGoals(*motion_, {BumpStop(seconds), Cornering(point, seconds), Traction(point, seconds)});
}

// The tyre strives to stand still, with a force that the motor shifts and the brake widens. So no brake can overshoot.
SpeedGoal Suspension::Traction(Vec3 point, float seconds) const {
    const Wheel& wheel = *wheel_;
    const float grip = wheel.ForwardGrip * load_;
    const bool parked =
        wheel.BrakeTorque > 0 && wheel.MotorTorque == 0 && std::abs(Dot(GroundSpeed(), forward_)) < kStandingSpeed;
    const float drive = wheel.MotorTorque / radius_;
    const float brake = parked ? grip : std::max(wheel.BrakeTorque, 0.0f) / radius_ + kRollingResistance * load_;
    return {point, forward_, Dot(groundVelocity_, forward_), Clamp(drive - brake, -grip, grip) * seconds,
            Clamp(drive + brake, -grip, grip) * seconds};
}

SpeedGoal Suspension::Cornering(Vec3 point, float seconds) const {
    const Vec3 speed = motion_->VelocityAt(point) - groundVelocity_;
    const float bite = Clamp01((std::abs(Dot(speed, side_)) + kStandingSpeed) /
                               (kPeakSlip * std::abs(Dot(speed, forward_)) + kStandingSpeed));
    const float steered = Lerp(1, kSteeredGrip, std::abs(wheel_->SteerAngle) / kSteeredDegrees);
    const float impulse = wheel_->SideGrip * steered * bite * load_ * seconds;
    return {point, side_, Dot(groundVelocity_, side_), -impulse, impulse};
}

SpeedGoal Suspension::BumpStop(float seconds) const {
    constexpr float kFastestRecovery = 0.3f;
    const Hit& ground = *wheel_->ground_;
    const float leastRise = std::min(-length_ / seconds, kFastestRecovery);
    return {ground.point, ground.normal, Dot(groundVelocity_, ground.normal) + leastRise, 0, kInfinity};
}

void Suspension::Roll(float seconds) {
    constexpr float kBearingDrag = 0.3f;
    Wheel& wheel = *wheel_;
    if (!motion_ || !motion_->IsMoving()) {
        wheel.spin_ = 0;
        wheel.slip_ = {};
        return;
    }
    const float spinPerTorque = seconds / std::max(wheel.Mass * radius_ * radius_ / 2, 1e-3f);
    const float free = Approach(wheel.spin_ + wheel.MotorTorque * spinPerTorque, 0, wheel.BrakeTorque * spinPerTorque);
    if (wheel.ground_) {
        const Vec3 speed = GroundSpeed();
        const float rolling = Dot(speed, forward_) / radius_;
        const float gripTorque = wheel.ForwardGrip * load_ * radius_;
        const float overpowering = std::abs(std::abs(wheel.MotorTorque) - wheel.BrakeTorque) - gripTorque;
        const bool locked = overpowering > 0 && wheel.BrakeTorque > std::abs(wheel.MotorTorque);
        const float gripped = overpowering > 0 ? Approach(free, rolling, gripTorque * spinPerTorque) : rolling;
        wheel.spin_ = locked ? 0 : Clamp(gripped, rolling - kMaxWheelspin, rolling + kMaxWheelspin);
        wheel.slip_ = {Dot(speed, side_), (wheel.spin_ - rolling) * radius_};
    } else {
        wheel.spin_ = Clamp(free * (1 - kBearingDrag * seconds), -kMaxSpin, kMaxSpin);
        wheel.slip_ = {};
    }
    wheel.spinAngle_ = Wrap(wheel.spinAngle_ + Degrees(wheel.spin_ * seconds), 360);
}

}  // namespace engine::simulation
