/*
 * Feels for obstacles ahead and beside the vehicle and bends the wanted speed and steering to
 * suit. LayOutSensors fits the boxes to the body at the start of a drive, and StretchSensors
 * lengthens them with speed. OnSensorStay marks the boxes that met something in the way;
 * CorrectBySensors reads those marks in the next step, before OnStep wipes them.
 */
#include "engine/physics/physics.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Sensor = CollisionTrigger::Sensor;

/// By sensor: a box's length is the speed factor times its expander, plus its shift.
constexpr std::array SensorsExpanders{2.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// The two blocking boxes keep 3 metres at a standstill, while the others shrink to nothing.
constexpr std::array SensorsShift{0.0f, 0.0f, 0.0f, 3.0f, 3.0f};
// At 20 m/s the factor is 12: the front box reaches 24 metres, the side boxes 12 and the blocking
// ones 15.
constexpr float SensorSizeVelocityFactor = 0.6f;
/// Metres a second.
constexpr float MaxSensorVelocity = 50;
/// Kilometres an hour below the wanted speed at which the throttle is fully open.
constexpr float SpeedAccuracy = 5;

}  // namespace

void Autopilot::LayOutSensors() {
    const float height = drivableVehicle->VehicleSpecificPrefab->MaxHeight;
    const float width = drivableVehicle->VehicleSpecificPrefab->MaxWidth;
    const auto box = [this](Sensor sensor) { return sensors.at(static_cast<int>(sensor)); };
    const auto place = [&](Sensor sensor, float x, float boxWidth) {
        Object& object = box(sensor)->Host();
        object.SetLocalPosition({x, height / 2, object.LocalPosition().z});
        box(sensor)->SetSize({boxWidth, height, box(sensor)->Size().z});
    };
    // The three forward boxes together span the body: for a width of 2, the front one covers -0.5
    // to 0.5 and the side ones go on from there to 1 and -1.
    const float front = width / 2;
    const float side = width / 4;
    // Puts the blocking boxes flush against the flanks: with a width of 2 and a box 0.4 wide the
    // middle lies at 1.2 and the inner edge at 1.
    const float blockingX = (width + box(Sensor::LeftBlocking)->Size().x) / 2;
    place(Sensor::Front, 0, front);
    place(Sensor::Right, (front + side) / 2, side);
    place(Sensor::Left, -(front + side) / 2, side);
    place(Sensor::RightBlocking, blockingX, box(Sensor::RightBlocking)->Size().x);
    place(Sensor::LeftBlocking, -blockingX, box(Sensor::LeftBlocking)->Size().x);
    StretchSensors();
}

void Autopilot::StretchSensors() {
    const float factor = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (int i = 0; i < kSensorCount; ++i) {
        BoxCollider& box = *sensors[i];
        const float length = factor * SensorsExpanders[i] + SensorsShift[i];
        box.SetSize({box.Size().x, box.Size().y, length});
        // Moving the centre by half the length keeps the near end in place, so the box grows
        // forward only.
        box.SetCenter({box.Center().x, box.Center().y, length / 2});
    }
}

void Autopilot::OnSensorStay(Collider& other, Sensor sensor) {
    // Contacts can arrive before Init or after DeInit, when there is no body to compare with.
    if (rootBody && IsBlocking(other)) sensed.at(static_cast<int>(sensor)) = true;
}

// The farther off a body is, the faster the gap to it must close before it counts.
bool Autopilot::IsBlocking(const Collider& other) const {
    constexpr float kCloseMetres = 5;
    const auto body = other.AttachedBody();
    // Whatever has no body, such as a fixed wall, counts at any distance.
    if (!body) return true;
    const float opening = Dot(rootBody->Host().Forward(), body->Velocity() - rootBody->Velocity());
    // At 15 metres the gap must close by at least 10 m/s; at 3 metres even a body drawing away at
    // 2 m/s still counts.
    return opening <= kCloseMetres - Distance(body->Host().Position(), rootBody->Host().Position());
}

bool Autopilot::Senses(Sensor sensor) const { return sensed.at(static_cast<int>(sensor)); }

Autopilot::Handling Autopilot::CorrectBySensors(float wantedSpeed, float steer) const {
    constexpr float kEasedOffShare = 0.95f;
    constexpr float kDodge = 0.5f;
    // The steering passes uncorrected because GetUnstuck takes the side of a first manoeuvre from
    // its sign.
    if (isStacked) return {0, steer};
    const float speedKmh = speed * kKmhPerMetreASecond;
    // Eases off in proportion to speed: at 60 km/h it wants 57, which gives a throttle of -0.6.
    if (Senses(Sensor::Front)) wantedSpeed = speedKmh * kEasedOffShare;
    if (Senses(Sensor::RightBlocking)) steer = Clamp(steer, -1, 0);
    if (Senses(Sensor::LeftBlocking)) steer = Clamp(steer, 0, 1);
    // With obstacles on both sides it dodges right, unless the right flank is blocked.
    if (Senses(Sensor::Left) && !Senses(Sensor::RightBlocking)) {
        steer += kDodge;
    } else if (Senses(Sensor::Right) && !Senses(Sensor::LeftBlocking)) {
        steer -= kDodge;
    }
    return {Clamp((wantedSpeed - speedKmh) / SpeedAccuracy, -1, 1), Clamp(steer, -1, 1)};
}

}  // namespace Game::Vehicle
