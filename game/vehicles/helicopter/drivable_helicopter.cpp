#include "game/vehicles/helicopter/drivable_helicopter.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(DrivableHelicopter) {
    FIELDS(MinigunPoint, RocketsPoints, BigBlade, SmallBlade);
    STATE(bladesRotateSpeed, isColdStart);
    PROPERTIES(CurrentBladesRotateSpeed);
    METHODS(ColdStartEngine);
}

void DrivableHelicopter::ColdStartEngine() {
    bladesRotateSpeed = kColdStartBladesSpeed;
    isColdStart = true;
}

void DrivableHelicopter::OnFrame() {
    if (!controller && !isColdStart)
        bladesRotateSpeed = std::max(0.f, bladesRotateSpeed - kBladesSpinDown * Time::Delta());
    const float turn = bladesRotateSpeed * kBladeDegreesPerSpeed * Time::Delta();
    for (const auto& blade : BigBlade) blade->Turn({0, turn, 0});
    if (SmallBlade) SmallBlade->Turn({turn * 2, 0, 0});
}

}  // namespace Game::Vehicle
