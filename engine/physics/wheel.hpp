#pragma once

#include "engine/physics/queries.hpp"

namespace engine {

namespace simulation {
class Suspension;
}

/// A ray with a spring and a tyre, on a child of a body. It hangs from its centre along its object's down axis.
///
/// The spring is given by its feel, not in newtons: whatever the body weighs, a wheel at rest hangs half its travel
/// down. Lengths scale with the object. The fields may be written at any time, and keep their values.
class Wheel final : public Component {
public:
    static void Describe(Type<Wheel>& type);

    Vec3 Center;
    float Radius = 0.35f;
    /// The length of the suspension.
    float Travel = 0.25f;
    /// Bounces a second: 1.2 wallows, 2.5 is a racing car.
    float SpringFrequency = 1.7f;
    /// 1 just stops the bouncing.
    float SpringDamping = 0.55f;
    /// The greatest force along and across the tyre, as a share of the weight on it.
    float ForwardGrip = 1.4f;
    float SideGrip = 1.5f;
    /// How much the tyre's forces tilt the body: 0 not at all, 1 as much as a real one's.
    float Tilt = 0.35f;
    /// Kilograms; only tells how readily it spins.
    float Mass = 20;

    /// Newton metres. Any brake holds a standing wheel that has no motor torque.
    float MotorTorque = 0;
    float BrakeTorque = 0;
    /// Degrees, positive to the right.
    float SteerAngle = 0;

    bool Grounded() const { return ground_.has_value(); }
    const std::optional<Hit>& Ground() const { return ground_; }
    /// Turns a minute, positive forwards.
    float Rpm() const;
    /// How fast the tyre slides over the ground, in metres a second.
    float ForwardSlip() const { return slip_.y; }
    float SideSlip() const { return slip_.x; }
    /// The world pose for its model: sprung, steered and spun.
    Vec3 HubPosition() const;
    Quat HubRotation() const;

private:
    friend class simulation::Suspension;

    static constexpr float kRestDroop = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceChanged() override { body_ = nullptr; }
    Quat SteeredRotation() const;

    Ref<Body> body_;
    std::optional<Hit> ground_;
    /// How far down its travel it hangs, 0..1.
    float droop_ = kRestDroop;
    /// Radians a second, and degrees.
    float spin_ = 0;
    float spinAngle_ = 0;
    Vec2 slip_;
};

}  // namespace engine
