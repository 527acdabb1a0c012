/*
 * Casts two forward rays and reads them as a wall or a ledge, with a short memory of the last
 * wall. DisableSensorsForJumpOffTheWall silences the readings until the delayed EnableSensors.
 */
#include "game/character/climbing/climbing_sensors.hpp"

#include "engine/physics/queries.hpp"

using namespace engine;

namespace Game::Character {

constexpr float kWallMemorySeconds = 0.5f;

DESCRIBE(ClimbingSensors) {
    FIELDS(RaycastLength, TopPoint, BottomPoint, playerTransform, HookLayerMask, maxNoWallTick, disableTime);
}

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    // A wall remembered from more than half a second ago must not hold a climber now.
    if (disabled || Time::Now() - lastCheckTime > kWallMemorySeconds) prevHasWall = false;
    if (disabled) return {};

    const bool top = FeelsWallFrom(*TopPoint);
    const bool bottom = FeelsWallFrom(*BottomPoint);
    Reading reading{.wall = top && bottom, .ledge = bottom && !top};
    if (!reading.wall && prevHasWall) {
        // From a timer of 0 and a limit of 10, ten checks still report the wall and the eleventh
        // doesn't. A ledge can be reported along with it.
        reading.wall = timer < maxNoWallTick;
        timer = reading.wall ? timer + 1 : 0;
    }
    prevHasWall = reading.wall;
    lastCheckTime = Time::Now();
    return reading;
}

bool ClimbingSensors::FeelsWallFrom(const Object& point) const {
    return Physics::CastRay({point.Position(), playerTransform->Forward()}, RaycastLength, HookLayerMask).has_value();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    After(disableTime, &ClimbingSensors::EnableSensors);
}

}  // namespace Game::Character
