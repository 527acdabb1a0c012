/*
 * Connects an object of the scene to the physics world. From OnEnable to OnDisable the body owns a
 * Motion that is registered with the world; pushes are queued on that motion, while the velocities
 * are stored in the body itself. Getters that depend on the motion go through UpToDate, which
 * calls World::Current() before anything is read. Without a motion a finite push does nothing.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/simulation/world.hpp"

namespace engine {

using simulation::Motion;
using simulation::World;

namespace {

bool IgnoresMass(Push push) { return push == Push::Acceleration || push == Push::VelocityChange; }

/// The impulse or the change of velocity that a push comes to.
Vec3 OverStep(Vec3 amount, Push push) {
    // With a step of 0.02 seconds, a force of 10 comes to an impulse of 0.2, while an impulse of
    // 10 stays 10.
    return push == Push::Force || push == Push::Acceleration ? amount * Time::Step() : amount;
}

Motion::Change& QueueFor(Motion& motion, Push push) {
    motion.Wake();
    return IgnoresMass(push) ? motion.queuedVelocity : motion.queuedImpulse;
}

const Motion& UpToDate(const Motion& motion) {
    // Called for its effect alone, before the caller reads the motion.
    World::Current();
    return motion;
}

}  // namespace

DESCRIBE(RotationLocks) { FIELDS(X, Y, Z); }

DESCRIBE(Body) {
    FIELDS(Mass, Drag, AngularDrag, UseGravity, Kinematic, Continuous, MaxAngularSpeed, Locks);
    // CenterOfMass is bound here to the optional ownCenter_, not to the result of CenterOfMass(),
    // which may come from the motion.
    type.Field("CenterOfMass", &Body::ownCenter_).Field("Velocity", &Body::velocity_);
    PROPERTIES(AngularVelocity);
    GETTERS(Speed, WorldCenterOfMass, Inertia, Asleep);
    METHODS(AddForce, AddTorque, Sleep, Wake);
}

Body::Body() = default;
Body::~Body() = default;

void Body::OnEnable() {
    motion_ = std::make_unique<Motion>(*this);
    World::Get().Add(*motion_);
    WatchPose(true);
}

void Body::OnDisable() {
    if (!motion_) return;
    WatchPose(false);
    motion_->Stop();
    // The world was given a reference to the motion, so it has to let go before the reset destroys
    // it.
    World::Get().Remove(*motion_);
    motion_.reset();
}

void Body::OnPlaceChanged() {
    if (motion_) World::Get().NoteReparented(*motion_);
}

void Body::OnPoseChanged() {
    if (motion_) World::Get().NoteWritten(*motion_);
}

void Body::OnFieldsChanged() { Wake(); }

void Body::SetVelocity(Vec3 velocity) {
    // Checked before anything is stored, so a throw leaves the old velocity in place.
    if (!IsFinite(velocity)) throw Error("the velocity given to {} is not a number", Host().Path());
    velocity_ = velocity;
    // Setting zero on a sleeping body does not wake it.
    if (velocity != kZero) Wake();
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) throw Error("the angular velocity given to {} is not a number", Host().Path());
    angularVelocity_ = velocity;
    if (velocity != kZero) Wake();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
    // Spin adds to the velocity away from the centre: an angular velocity of (0, 0, 2) adds (0, 6,
    // 0) at a point 3 along x from it.
    return velocity_ + Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

bool Body::TakesPush(Vec3 amount) const {
    // Comes before the other conditions, so a push that is not finite throws even when the body is
    // disabled or kinematic.
    if (!IsFinite(amount)) throw Error("the push given to {} is not a number", Host().Path());
    return motion_ && !Kinematic && amount != kZero && Time::Scale() > 0;
}

void Body::AddForce(Vec3 force, Push push) {
    if (TakesPush(force)) QueueFor(*motion_, push).linear += OverStep(force, push);
}

void Body::AddLocalForce(Vec3 force, Push push) { AddForce(Host().DirectionToWorld(force), push); }

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, Push push) {
    if (!TakesPush(force)) return;
    // Both parts are queued as impulses, so a push that ignores mass is multiplied by it here: an
    // acceleration of 5 on a mass of 2 over a step of 0.02 gives 0.2. Passing it on as
    // Push::Impulse keeps the step from being applied twice.
    const Vec3 impulse = OverStep(force, push) * (IgnoresMass(push) ? Mass : 1);
    AddForce(impulse, Push::Impulse);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), impulse), Push::Impulse);
}

void Body::AddTorque(Vec3 torque, Push push) {
    if (TakesPush(torque)) QueueFor(*motion_, push).angular += OverStep(torque, push);
}

void Body::AddLocalTorque(Vec3 torque, Push push) { AddTorque(Host().DirectionToWorld(torque), push); }

void Body::AddBlast(float force, Vec3 center, float radius, float lift, Push push) {
    if (!motion_) return;
    const Vec3 ownCenter = WorldCenterOfMass();
    // Starts as the point at the centre of mass, so a body without solid shapes still has a place
    // to be hit.
    Bounds solid{ownCenter, ownCenter};
    for (const simulation::Proxy* proxy : motion_->proxies) {
        if (!proxy->trigger) solid.Include(proxy->bounds);
    }
    // Fades with the distance to the nearest point of the solid bounds: 4 away with a radius of 10
    // leaves 0.6, and from the radius outwards nothing. A radius of 0 or less gives full force at
    // any distance.
    const float fade = radius > 0 ? Clamp01(1 - Distance(solid.Nearest(center), center) / radius) : 1;
    // Lift lowers only the point that the push comes from, which tilts it upwards; the fade above
    // still uses the real centre.
    const Vec3 source = center + kDown * lift;
    const Vec3 away = Normalized(ownCenter - source);
    // A source exactly at the centre of mass gives no direction, so the push goes up.
    AddForceAt((away == kZero ? kUp : away) * (force * fade), solid.Nearest(source), push);
}

Vec3 Body::CenterOfMass() const { return motion_ ? UpToDate(*motion_).LocalCenter() : ownCenter_.value_or(kZero); }

void Body::SetCenterOfMass(Vec3 local) {
    ownCenter_ = local;
    Wake();
}

void Body::ResetCenterOfMass() {
    ownCenter_.reset();
    Wake();
}

Vec3 Body::WorldCenterOfMass() const { return simulation::Pose::Of(Host()).ToWorld(CenterOfMass()); }

Vec3 Body::Inertia() const { return motion_ ? UpToDate(*motion_).Inertia() : Vec3(Mass); }

bool Body::Asleep() const { return motion_ && UpToDate(*motion_).asleep; }

void Body::Sleep() {
    if (!motion_) return;
    // Runs before the stop, just as UpToDate runs it before a read.
    World::Current();
    motion_->Stop();
}

void Body::Wake() {
    if (motion_) motion_->Wake();
}

}  // namespace engine
