#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Weapons {

/// A single emitter that goes to each hit and plays its particles there.
class BaseHitEffect : public engine::Component {
public:
    virtual void Emit(engine::Vec3 position);
};

/// A hit effect that also leaves a splash from the pools.
class SplashHitEffect : public BaseHitEffect {
public:
    static void Describe(engine::Type<SplashHitEffect>& type);

    void Emit(engine::Vec3 position) override;

    std::vector<engine::Ref<engine::Object>> BloodSFXPrefabs;

private:
    static constexpr float DestructPrefabTime = 5;
};

/// Makes a kind of hit effect the scene's only one. A scene may lack it.
template <class Self, class Base = BaseHitEffect>
class SceneHitEffect : public Base {
public:
    static engine::Ref<Self> Instance() { return Service<Self>::Registered(); }

private:
    void OnCreate() override { Service<Self>::Register(static_cast<Self*>(this)); }
};

class BloodHitEffect final : public SceneHitEffect<BloodHitEffect, SplashHitEffect> {};
class SparksHitEffect final : public SceneHitEffect<SparksHitEffect> {};
class BloodSFX final : public SceneHitEffect<BloodSFX, SplashHitEffect> {};
class SparksSFX final : public SceneHitEffect<SparksSFX> {};
class WaterSpraySFX final : public SceneHitEffect<WaterSpraySFX> {};

}  // namespace Game::Weapons
