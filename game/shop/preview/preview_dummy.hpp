#pragma once

#include "game/character/ik/gun_grip.hpp"
#include "game/shop/preview/preview_positions.hpp"

namespace Game::Shop {

class PreviewManager;

/// Shows the one dummy that looks like the hero in play.
class DummyShopController final : public engine::Component {
public:
    static void Describe(engine::Type<DummyShopController>& type);

    void ActivDummy() const;

    /// Objects of the room, each named like a hero's `DummyInShop`.
    std::vector<engine::Ref<engine::Object>> DummyPrefabs;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<PreviewManager> previewManager;
};

/// Turns the room's turntables: slowly by itself, or as the player swipes.
class PreviewRotator final : public engine::Component {
public:
    static void Describe(engine::Type<PreviewRotator>& type);

    void ResetRotators();

    std::vector<engine::Ref<engine::Object>> RotatableTransforms;
    /// All speeds are degrees a frame.
    float normalRotationSpeed = 0.1f;

private:
    void OnStart() override;
    void OnFrame() override;

    float startRotationSpeed = 0;
    float rotationSpeed = 1;
    /// How far a swipe's spin has died down, 0..1.
    float slowdown = 0;
    std::vector<engine::Quat> defaultRotations;
};

/// Poses a dummy.
class PrevewAnimationController final : public engine::Component {
public:
    static constexpr const char* AnimationStateName = "AnimationType";

    void SetPreviewAnimation(PreviewAnimType type) const;
};

/// Keeps a dummy's left hand on the weapon that it shows.
class PreviewIKHandler final : public Character::ShootinIKHandler {
public:
    static void Describe(engine::Type<PreviewIKHandler>& type);

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    bool HoldsGunUp() const override { return true; }
};

}  // namespace Game::Shop

namespace IKanimations {

/// Where a dummy's left hand goes on a weapon's model.
class PreviewHandTarget final : public Game::Character::IKPointOnGun {};

}  // namespace IKanimations
