/*
 * Enters the wheel in the simulation while it is enabled, and turns the state kept there into
 * poses and readings.
 */
#include "engine/physics/wheel.hpp"

#include "engine/physics/simulation/world.hpp"

namespace engine {

DESCRIBE(Wheel) {
    FIELDS(Center, Radius, Travel, SpringFrequency, SpringDamping, ForwardGrip, SideGrip, Tilt, Mass);
    FIELDS(MotorTorque, BrakeTorque, SteerAngle);
    GETTERS(Grounded, Rpm, ForwardSlip, SideSlip, HubPosition);
}

void Wheel::OnEnable() { simulation::World::Get().Add(*this); }

void Wheel::OnDisable() {
    simulation::World::Get().Remove(*this);
    // The body may have been resting on this wheel, so it must wake before the reference is
    // dropped.
    if (body_) body_->Wake();
    body_ = nullptr;
    ground_.reset();
    droop_ = kRestDroop;
    spin_ = 0;
    slip_ = {};
}

float Wheel::Rpm() const { return spin_ * 60 / (2 * kPi); }

// With a travel of 0.25 and a droop of 0.5, the hub hangs 0.125 below Center.
Vec3 Wheel::HubPosition() const { return Host().PointToWorld(Center + kDown * (Travel * droop_)); }

Quat Wheel::SteeredRotation() const { return Host().Rotation() * AboutAxis(kUp, SteerAngle); }

// The spin is applied first, about the axle, and the steering then turns the result.
Quat Wheel::HubRotation() const { return SteeredRotation() * AboutAxis(kRight, spinAngle_); }

}  // namespace engine
