#pragma once

#include "game/city/factions/relations.hpp"
#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class HitEntity;
namespace engine {
class Slider;
}

/// The scene's authority on who is whose friend or enemy. The player's value with the police is the wanted level.
class FactionsManager final : public engine::Component {
public:
    static void Describe(engine::Type<FactionsManager>& type);
    static engine::Ref<FactionsManager> Instance() { return Service<FactionsManager>::Required(); }

    /// Deletes the stored relations.
    static void ClearPlayerRelations();

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction) { return FindPlayerRelations(faction).CurrentRelations(); }
    float GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }
    /// Asks the table alone, which has no rule for equal factions.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    /// By the size of the police value, whatever its sign.
    int CurrentStarsCount();

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// Both change the player's relations with the friends of `rootFaction`, but not with that faction itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    void CommitedACrime();
    /// A crime if the police protect the victim, once in each of its lives.
    void PlayerAttackHuman(engine::Ref<HitEntity> victim);

    /// The police and the civilians are left out: they start afresh in every scene.
    void SavePlayerRelations();

    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    /// The stars, and the finer meter behind them.
    engine::Ref<engine::Slider> CopRelationSlider;
    engine::Ref<engine::Slider> CopRelationSubSlider;

private:
    static constexpr float kWarmingIntervalSeconds = 1;

    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    PlayerRelations& FindPlayerRelations(Faction faction);
    std::vector<Faction> FriendsOf(Faction rootFaction) const;
    void ChangePoliceAndTheirFriends(float amount);
    void LoadPlayerRelations();
    void WarmPolice();
    void RefreshSliders();

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<engine::Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc{[this] { WarmPolice(); }, kWarmingIntervalSeconds};
    float lastCrimeTime = 0;
};
