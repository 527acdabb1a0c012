#pragma once

#include "game/city/combat/smart_humanoid_controller.hpp"

namespace Game::Enemy {

/// The mind of a city quest's boss: it fights as a smart fighter, but walks straight at the player, dodges his aim,
/// shoots without scatter and shows its health on the game screen.
class BossSmartHumanoidController final : public SmartHumanoidController {
public:
    static void Describe(engine::Type<BossSmartHumanoidController>& type);

    enum class BossStatus { Easy, Normal, Hard };

    /// By thirds of the maximum: the top third is Easy, the bottom one, and anything above the maximum, Hard.
    static BossStatus StatusFor(float health, float maxHealth);

    void Init(engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void UpdateStatus(float currentHealth);
    /// The weapon of a tier: the second, third and fourth of the list.
    void UpdateOnStatusWeapon(BossStatus status);
    /// Any weapon of the list, melee ones too; a gun then shoots straight.
    void RandomRangedWeapon();

    BossStatus bossStatus = BossStatus::Easy;
    /// Squared metres beyond which it walks at the player.
    float DistancePursuit = 100;

protected:
    void ProceedMove() override;
    void SwitchOnComfortWeapon(float rangeToClosestTarget) override;
    void SlowUpdate() override;

private:
    void OnStart() override;
    void OnEnable() override;
    /// Whether the player's aim is on one of the bosses; none when he does not aim at all.
    std::optional<bool> PlayerAimsAtBoss() const;
    engine::Vec3 Sidestep() const;
};

}  // namespace Game::Enemy
