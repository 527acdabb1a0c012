#pragma once

#include "game/camera_input/director/camera_mode.hpp"

namespace Game::Character {

/// Glides to a viewing point beside an item on display. It has no configuration.
class ShopCameraMode final : public CameraMode {
public:
    static void Describe(engine::Type<ShopCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void SetCameraConfigMode(const std::string& /*set*/) override {}
    void GameUpdate() override;

    /// The viewing point's x in the space of the item's parent.
    float Indent = -2;
    /// The share of the way left that the camera goes in each frame.
    float CameraSpeed = 0.01f;

private:
    void PositionFinderInit();

    engine::Ref<engine::Object> positionFinder;
};

}  // namespace Game::Character
