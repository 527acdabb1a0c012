/*
 * Keeps the relations between factions and turns crimes into trouble with the police. The player's
 * standing with each faction is a number that rises and falls, while pairs of NPC factions look up
 * a table. A crime lowers the standing with the police and with their friends, and warming raises
 * it again after a quiet spell. Changes to the police value are passed on to the two sliders.
 * Standings are stored in the profile as two parallel arrays, without the police and civilians.
 */
#include "game/city/factions/factions_manager.hpp"

#include "engine/ui/controls.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace {

constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
/// Seconds after a crime in which the police forget nothing.
constexpr float PolliceAttentionTime = 20;
// Half the size of a crime: two warmings add up to the 1 that one crime takes away.
constexpr float PoliceRelationWarmingValue = 0.5f;
constexpr float kCrimeValue = -1;
// Negated because the sliders show absolute values, while hostility lies on the negative side.
constexpr float kMeterMaximum = -PlayerRelations::HostileRelationsTreshold;
// Neither stored nor loaded, so a new session takes these standings from the defaults.
constexpr std::array ignoredFactionsToSave{Faction::Police, Faction::Civilian};

}  // namespace

DESCRIBE(FactionsManager) {
    FIELDS(PlayerDefaultRelations, NpcRelationsList, CopRelationSlider, CopRelationSubSlider);
    STATE(playerRelationsList, lastCrimeTime);
    GETTERS(CurrentStarsCount);
    METHODS(GetRelations, GetPlayerRelations, GetPlayerRelationsValue, CommitedACrime, PlayerAttackHuman);
    // The method is overloaded, so the lambda picks the version that takes a number. The plus sign
    // turns it into a plain function pointer.
    type.Method(
        "ChangePlayerRelations",
        +[](FactionsManager& self, Faction faction, float value) { self.ChangePlayerRelations(faction, value); });
}

void FactionsManager::OnCreate() {
    Service<FactionsManager>::Register(this);
    const auto reset = [](Ref<Slider> slider, float maximum) {
        if (!slider) return;
        slider->SetMax(maximum);
        slider->SetValue(0);
    };
    reset(CopRelationSubSlider, kMeterMaximum);
    // This slider counts whole stars, so its maximum is the meter's divided by the weight of one
    // star.
    reset(CopRelationSlider, kMeterMaximum / PlayerRelations::OneStarWeight);

    // Saved standings have to be in the list first: the loop below adds a default only for a
    // faction that has no entry yet.
    LoadPlayerRelations();
    for (const PlayerRelations& entry : PlayerDefaultRelations) {
        const auto sameFaction = [&](const PlayerRelations& other) { return other.NpcFaction == entry.NpcFaction; };
        if (std::ranges::none_of(playerRelationsList, sameFaction)) playerRelationsList.push_back(entry);
    }
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // This comes before the test for equality, so two entities without a faction are neutral and
    // not friends.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const NpcRelations& row : NpcRelationsList) {
        // Sorting both pairs makes their order irrelevant: a row for Police and Civilian also
        // answers for Civilian and Police.
        if (std::minmax(row.FirstFaction, row.SecondFaction) == std::minmax(firstFac, secondFac))
            return row.TheirRelations;
    }
    // An unknown pair is recorded as neutral, so a mere lookup can grow the list. Do not call this
    // while iterating over NpcRelationsList.
    NpcRelationsList.push_back({firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

// The reference points into a vector and may dangle once another faction is added, so use it at
// once.
PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    for (PlayerRelations& entry : playerRelationsList) {
        if (entry.NpcFaction == faction) return entry;
    }
    return playerRelationsList.emplace_back(PlayerRelations{faction});
}

std::vector<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    std::vector<Faction> friends;
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // A row that pairs a faction with itself is skipped, or the root would be listed as its
        // own friend and changed twice by ChangePoliceAndTheirFriends.
        if (relations != Relations::Friendly || first == second) continue;
        if (first != rootFaction && second != rootFaction) continue;
        // The root may stand on either side of a row; the opposite side is the friend. Friends of
        // friends are not followed.
        const Faction other = first == rootFaction ? second : first;
        if (other != Faction::NoneFaction) friends.push_back(other);
    }
    return friends;
}

int FactionsManager::CurrentStarsCount() {
    // The cast drops the fraction: if a star weighed 2, a value of -5 would give 2 stars.
    return static_cast<int>(std::abs(GetPlayerRelationsValue(Faction::Police)) / PlayerRelations::OneStarWeight);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    FindPlayerRelations(faction).ChangeRelationValue(value);
    // The sliders show the police alone, so other factions need no refresh.
    if (faction == Faction::Police) RefreshSliders();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    FindPlayerRelations(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) RefreshSliders();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, newRelations);
}

void FactionsManager::ChangePoliceAndTheirFriends(float amount) {
    ChangePlayerRelations(Faction::Police, amount);
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::RefreshSliders() {
    if (CopRelationSubSlider) CopRelationSubSlider->SetValue(std::abs(GetPlayerRelationsValue(Faction::Police)));
    if (CopRelationSlider) CopRelationSlider->SetValue(static_cast<float>(CurrentStarsCount()));
}

void FactionsManager::CommitedACrime() {
    // Once the police are hostile, further crimes lower nothing more, but they still restart the
    // quiet period below.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangePoliceAndTheirFriends(kCrimeValue);
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(Ref<HitEntity> victim) {
    // A victim counts once, and only if the table calls his faction a friend of the police.
    // GetNpcRelations has no shortcut for equal factions, so a police victim counts only through a
    // friendly row that pairs Police with itself.
    if (Contains(victimsList, victim) || GetNpcRelations(victim->Faction, Faction::Police) != Relations::Friendly)
        return;
    victimsList.push_back(victim);
    CommitedACrime();
    // A pooled object can come back as a new victim, so it is forgotten just before its return;
    // otherwise attacking it again would go unnoticed.
    Game::GlobalComponent::PoolManager::Instance()->AddBeforeReturnEvent(
        victim, {this, "victim", [this, victim](Ref<Object>) { RemoveFirst(victimsList, victim); }});
}

void FactionsManager::WarmPolice() {
    // After a crime at 100 seconds, warming starts once the clock has passed 120. Each call then
    // adds one step while the value is below zero, so the caller sets the pace.
    if (Time::Now() > lastCrimeTime + PolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0) {
        ChangePoliceAndTheirFriends(PoliceRelationWarmingValue);
    }
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    if (!factions || !values) return;
    // Entries pair up by index, and the shorter array sets the limit: 5 factions with 4 values
    // load 4 entries.
    for (int i = 0; i < std::min(Count(*factions), Count(*values)); ++i) {
        const auto faction = static_cast<Faction>((*factions)[i]);
        if (!Contains(ignoredFactionsToSave, faction)) playerRelationsList.push_back({faction, (*values)[i]});
    }
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    for (const auto& [faction, value] : playerRelationsList) {
        // Skipped before either push, so both arrays keep the same length and order.
        if (Contains(ignoredFactionsToSave, faction)) continue;
        factions.push_back(static_cast<int>(faction));
        values.push_back(value);
    }
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

// Clears the stored arrays only. The standings in memory remain, and a later SavePlayerRelations
// writes them back.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}
