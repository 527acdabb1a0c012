/*
 * Lets a developer damage one target, turn it into a ragdoll or cut the wait for helpful offers to
 * zero. The first two act on CurrentHitEntity, which is filled in at creation, and throw an error
 * when it is empty.
 */
#include "game/devtools/tests_helper.hpp"

#include "engine/dev/inspector_marks.hpp"
#include "game/character/body/human.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/platform/offers/helpfull_ads_manager.hpp"

using namespace engine;

namespace Game::Devtools {

DESCRIBE(TestsHelper) {
    FIELDS(CurrentHitEntity, dmg, CanWakeUp, damage, ragdoll, adsReset);
    METHODS(SetDamage, ChangeOnRagdoll, HelpfulAds);
}

namespace {

const DevGui::FieldMarks kDamageButton(typeid(TestsHelper), "damage", {.button = "SetDamage"});
const DevGui::FieldMarks kRagdollButton(typeid(TestsHelper), "ragdoll", {.button = "ChangeOnRagdoll"});
const DevGui::FieldMarks kAdsButton(typeid(TestsHelper), "adsReset", {.button = "HelpfulAds"});

}  // namespace

void TestsHelper::OnCreate() {
    // A target set in the scene is kept; the player is only the fallback.
    if (!CurrentHitEntity) CurrentHitEntity = Character::PlayerManager::Instance()->PlayerAsTarget();
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw Error("Don't have hit entity for set damage");
    // The hit names no attacker and passes zero for both vectors.
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg, kZero, kZero);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw Error("Don't have hit entity for change on ragdoll");
    // The cast gives null for a target that is not a human, which the next check turns into an
    // error.
    const Ref<Character::Human> human = CurrentHitEntity.As<Character::Human>();
    if (!human) throw Error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() { GlobalComponent::HelpfulAds::HelpfullAdsManager::Instance()->HelpTimerLength = 0; }

}  // namespace Game::Devtools
