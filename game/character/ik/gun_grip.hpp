#pragma once

#include "engine/animation/listeners.hpp"

namespace Game::Character {

class AnimationController;

/// Puts the aiming hero's left hand on the gun.
class ShootinIKHandler : public engine::Component, public engine::IkListener {
public:
    static void Describe(engine::Type<ShootinIKHandler>& type);

    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    engine::Ref<engine::Object> leftIKHandTarget;
    engine::Ref<engine::Object> leftIKHandHint;

private:
    virtual bool HoldsGunUp() const;
    void OnStart() override;
    void OnIkPass(engine::IkGoals& goals) override;

    engine::Ref<AnimationController> animationController;
};

/// The place on a gun for the left hand. It does nothing unless a hero holds the gun.
class IKPointOnGun : public engine::Component {
public:
    static void Describe(engine::Type<IKPointOnGun>& type);

    /// Where the elbow points; optional.
    engine::Ref<engine::Object> LeftHandHintOnWeapon;

private:
    void OnEnable() override { TakeHandler(); }
    void OnPlaceChanged() override { TakeHandler(); }
    void OnDisable() override { ReleaseHandler(); }
    void OnFrame() override;
    void TakeHandler();
    void ReleaseHandler();

    engine::Ref<ShootinIKHandler> IKHandler;
};

}  // namespace Game::Character
