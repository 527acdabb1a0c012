#pragma once

#include "engine/engine.hpp"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class HumanoidNPC;
class HumanoidStatusNPC;
class SmartHumanoidWeaponController;
class SpecificNPCLinks;

/// The weapons that a designer lays out for a boss beside its figure.
class BossWeaponPlaceholder final : public engine::Component {
public:
    static void Describe(engine::Type<BossWeaponPlaceholder>& type);

    std::vector<engine::Ref<Weapons::Weapon>> weapons;
};

/// Holds a designer's references for a boss: its links, status, weapons and the health it started with. The first one
/// to start is the registered one.
class BossWeaponController final : public engine::Component {
public:
    static void Describe(engine::Type<BossWeaponController>& type);
    static engine::Ref<BossWeaponController> Instance() { return *instance; }

    enum class BossStatus { Easy, Normal, Hard };

    engine::Ref<SpecificNPCLinks> NpcLinks;
    engine::Ref<HumanoidStatusNPC> humanoidStatusNpc;
    engine::Ref<HumanoidNPC> humanoidNpc;
    BossStatus bossStatus = BossStatus::Easy;
    std::vector<engine::Ref<Weapons::Weapon>> weapons;
    engine::Ref<BossWeaponPlaceholder> bossWeaponPlaceholder;
    engine::Ref<SmartHumanoidWeaponController> weaponController;
    float currentHealth = 0;

private:
    static inline engine::PerRun<engine::Ref<BossWeaponController>> instance;

    void OnStart() override;
};

}  // namespace Game::Enemy
