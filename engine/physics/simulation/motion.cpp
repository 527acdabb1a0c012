/*
 * Works out a body's mass layout from its solid colliders and carries its velocities and pose
 * through a step. Accelerate turns the queued pushes into velocities before the solver, and
 * Advance turns what the solver left into a new pose. The layout is computed when first needed and
 * kept until Reshape drops it. Advance also counts the time at rest that WantsSleep judges, and
 * Wake sets it back to zero.
 */
#include "engine/physics/simulation/motion.hpp"

#include "engine/physics/simulation/pair.hpp"

namespace engine::simulation {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kLeastInertia = 1e-4f;
constexpr float kSecondsBeforeSleep = 0.5f;

/// The speeds below which a body is at rest, in metres and in radians a second.
struct RestSpeeds {
    float linear;
    float angular;
};
constexpr RestSpeeds kRest{0.04f, 0.08f};
/// Jointed bodies are never quite still, and a thin limb that turns this slowly hardly moves.
constexpr RestSpeeds kJointedRest{0.12f, 0.8f};

bool IsSolid(const Proxy& proxy) { return !proxy.trigger && proxy.shape; }

}  // namespace

MassLayout MassLayout::Of(const std::vector<Proxy*>& proxies, const Pose& bodyPose) {
    constexpr float kLeastVolume = 1e-9f;
    MassLayout layout;
    float total = 0;
    Vec3 moment;
    Vec3 spread;
    for (const Proxy* proxy : proxies) {
        if (!IsSolid(*proxy)) continue;
        const Shape& shape = *proxy->shape;
        const Vec3 size = shape.Size();
        // The floor gives even a flat collider some weight, so a total of zero below means that
        // there was no solid collider.
        const float volume = std::max(size.x * size.y * size.z * shape.Fullness(), kLeastVolume);
        const Vec3 middle = bodyPose.ToLocal(shape.Middle());
        const glm::mat3 axes = glm::mat3_cast(Inverse(bodyPose.rotation) * shape.pose.rotation);
        // A box has a mean square distance of size² / 12 along each of its axes, so 2 m gives
        // 0.33. Squaring the rotation's elements carries these figures over to the body's axes;
        // products between axes are left out.
        const Vec3 ownSpread = glm::matrixCompMult(axes, axes) * (size * size) * (shape.Fullness() / 12);
        total += volume;
        moment += middle * volume;
        spread += (ownSpread + middle * middle) * volume;
        layout.thickness = std::min(layout.thickness, shape.Thickness());
    }
    if (total == 0) return layout;
    layout.center = moment / total;
    // Until here the spread was taken about the body's origin; subtracting the square of the
    // centre moves it to the centre of mass.
    spread = spread / total - layout.center * layout.center;
    // Inertia about an axis comes from the spread along the other two: a spread of (1, 2, 3) gives
    // (5, 4, 3).
    layout.inertia = glm::max(Vec3(spread.x + spread.y + spread.z) - spread, Vec3(kLeastInertia));
    return layout;
}

Ref<Body> Motion::NearestBody(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const Ref<Body> body = object->Find<Body>();
        if (body && body->Enabled() && !body->Removed()) return body;
    }
    return nullptr;
}

float Motion::Mass() const { return std::max(body.Mass, kLeastMass); }

// The layout is measured between `pose` and the poses of the shapes, so these must be in line with
// each other when it is first asked for after Reshape.
const MassLayout& Motion::Layout() const {
    if (!layout_) layout_ = MassLayout::Of(proxies, pose);
    return *layout_;
}

Vec3 Motion::Inertia() const {
    const Vec3 inertia = Layout().inertia * Mass();
    // A thin limb spins so easily about its length that its joints would never settle.
    return jointed ? Vec3(std::max({inertia.x, inertia.y, inertia.z})) : inertia;
}

Vec3 Motion::FreeAxes() const { return {!body.Locks.X, !body.Locks.Y, !body.Locks.Z}; }

Vec3 Motion::InverseInertia() const { return FreeAxes() / Inertia(); }

// The inertia is known only along the body's own axes, so the impulse is turned into them,
// divided, and turned back.
Vec3 Motion::SpinFrom(Vec3 angularImpulse) const {
    return pose.rotation * (Inverse(pose.rotation) * angularImpulse * InverseInertia());
}

// A body 0.1 m thick is swept once it travels more than 0.05 m. Without solid colliders the
// thickness is infinite, and it is never swept.
bool Motion::NeedsSweep(Vec3 travel) const { return body.Continuous && Length(travel) > Layout().thickness / 2; }

void Motion::Reshape() {
    layout_.reset();
    Wake();
}

void Motion::Wake() {
    asleep = false;
    restSeconds_ = 0;
}

// The rest time is filled up as well, so that WantsSleep agrees with the flag.
void Motion::Stop() {
    Velocity() = Spin() = kZero;
    queuedImpulse = queuedVelocity = {};
    restSeconds_ = kSecondsBeforeSleep;
    asleep = true;
}

bool Motion::WantsSleep() const { return restSeconds_ >= kSecondsBeforeSleep; }

// Stop comes after Wake, so a kinematic body ends each call asleep, with its velocities and queued
// pushes cleared.
void Motion::NoteSwitches() {
    const std::tuple switches(body.Kinematic, body.UseGravity, body.Locks);
    if (std::exchange(switches_, switches) != switches) Wake();
    if (body.Kinematic) Stop();
}

// The queues are emptied as they are read, so a push acts once. Impulses are divided by the mass,
// velocity changes are not.
void Motion::Accelerate(float seconds) {
    const Change impulse = std::exchange(queuedImpulse, {});
    const Change change = std::exchange(queuedVelocity, {});
    if (body.UseGravity) Velocity() += Physics::kGravity * seconds;
    Velocity() += change.linear + impulse.linear / Mass();
    // Without the floor strong drag would reverse the motion: a drag of 60 over 0.02 s would give
    // a factor of -0.2.
    Velocity() *= std::max(0.0f, 1 - body.Drag * seconds);

    Spin() += change.angular + SpinFrom(impulse.angular);
    // This also removes spin about locked axes that was there before, not just what the new
    // impulse would add.
    if (body.Locks != RotationLocks{}) Spin() = pose.rotation * (Inverse(pose.rotation) * Spin() * FreeAxes());
    Spin() = LimitLength(Spin() * std::max(0.0f, 1 - body.AngularDrag * seconds), body.MaxAngularSpeed);
}

void Motion::Advance(float seconds) {
    Vec3 travel = Velocity() * seconds;
    if (NeedsSweep(travel)) travel *= UnobstructedShare(travel);
    // Joints need the turn that the solver found; they are limited again before the next step.
    if (!jointed) Spin() = LimitLength(Spin(), body.MaxAngularSpeed);
    const float angularSpeed = Length(Spin());
    const Quat turn = angularSpeed > 0 ? glm::angleAxis(angularSpeed * seconds, Spin() / angularSpeed) : kNoRotation;
    Displace(travel, turn * pose.rotation);

    const RestSpeeds rest = jointed ? kJointedRest : kRest;
    const bool resting = Length(Velocity()) < rest.linear && angularSpeed < rest.angular;
    // Rest has to be unbroken: one faster step starts the count again.
    restSeconds_ = resting ? restSeconds_ + seconds : 0;
}

void Motion::Displace(Vec3 shift, Quat rotation) {
    rotation = glm::normalize(rotation);
    // `pose.position` is the body's origin, so a turn about the centre of mass has to shift it.
    // With the centre at (1, 0, 0), half a turn about y moves the origin by (2, 0, 0).
    const Vec3 center = LocalCenter();
    pose = {pose.position + (shift + (pose.rotation * center - rotation * center)), rotation};
}

// The sweep before the solver cannot foresee the speed that the solver gives or leaves it, as when one end of a falling
// capsule is stopped. So no collider's middle may cross the surface of scenery.
float Motion::UnobstructedShare(Vec3 travel) const {
    // NeedsSweep has found the travel longer than half a thickness, so the division at the end is
    // not by zero.
    const float length = Length(travel);
    float allowed = length;
    for (const Proxy* proxy : proxies) {
        if (!IsSolid(*proxy)) continue;
        const Ray path(proxy->shape->Middle(), travel);
        const float clearance = proxy->shape->Thickness() / 2;
        for (const Pair* pair : proxy->pairs) {
            const Proxy& other = pair->Other(*proxy);
            if (!IsSolid(other) || other.Dynamic() || !Pair::CanMeet(*proxy, other)) continue;
            if (const auto hit = other.shape->CastRay(path, length + clearance)) {
                // Dividing by the closing share turns a clearance across the surface into one
                // along the path. With a hit at 1 m and a clearance of 0.1 m, 0.9 m is allowed
                // head-on, but 0.8 m when the share is 0.5.
                const float closing = -Dot(path.direction, hit->normal);
                allowed = Clamp(hit->distance - clearance / closing, 0, allowed);
            }
        }
    }
    return allowed / length;
}

}  // namespace engine::simulation
