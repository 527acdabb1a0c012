#pragma once

#include "game/camera_input/modes/travelling_camera_mode.hpp"

namespace Game::Character {

/// The camera in the air, which pitches with the direction of motion.
/// In the set "Aircraft" it rides on the aircraft's own camera point instead.
class FlyCameraMode final : public TravellingCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;

private:
    float RestingPitch() const override { return ViewAngles::Of(velocityFilter.GetValue()).rotY; }
    void UpdateDir() override;

    bool RidesAircraft() const { return config->GetCurrentMode() == "Aircraft"; }
    void PlaceCamera();
    void PlaceOnAircraft();
    void FindLocalCameraTransform();

    engine::Ref<engine::Object> localCameraTransform;
};

}  // namespace Game::Character
