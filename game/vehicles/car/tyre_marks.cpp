/*
 * Each frame compares the wheel's combined side and forward slip with a threshold, and switches
 * the trail and the smoke to match.
 */
#include "game/vehicles/car/tyre_marks.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(TyreMarks) { FIELDS(Mark, Smoke, SlideSpeed); }

void TyreMarks::OnFrame() {
    constexpr float kMarkHeight = 0.03f;
    const bool sliding = wheel->Grounded() && Length(Vec2(wheel->SideSlip(), wheel->ForwardSlip())) > SlideSpeed;
    if (sliding) Mark->Host().SetPosition(WithY(wheel->HubPosition(), wheel->Ground()->point.y + kMarkHeight));
    Mark->Emitting = sliding;
    // Play and Stop run only when the state changes, not on every frame.
    if (sliding == Smoke->Playing()) return;
    sliding ? Smoke->Play() : Smoke->Stop();
}

}  // namespace Game::Vehicle
