/*
 * Runs a shield whose remaining strength outlives the object. The static proportion is the lasting
 * record: OnHit writes it, and SetUp turns it back into health whenever the component is enabled.
 * A shield at zero is switched off, and the player's item is removed. Separately, Transformation
 * starts a change of pose that OnFrame carries out between the robot's and the vehicle's place and
 * scale.
 */
#include "game/character/powers/power_shield.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/character/displays/character_stat_display.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(PowerShield) {
    FIELDS(powerShieldIsActive, posForRobotForm, scaleForRobotForm, posForVehicleForm, scaleForVehicleForm);
    STATE(ID, currentProportionOfHealth);
    METHODS(SetActivePowerShield, SetUp);
}

void PowerShield::OnCreate() {
    Host().SetLayer(Layers::Named("Character"));
    SetActivePowerShield(powerShieldIsActive);
    isPlayer = bool(FindInParents<Player>());
    HitEffect = HitEffectType::Sparks;
}

void PowerShield::SetActivePowerShield(bool on) {
    powerShieldIsActive = on;
    Find<Collider>()->SetEnabled(on);
    Find<MeshView>()->SetEnabled(on);
    if (Health->StatDisplay) Health->StatDisplay->Host().SetActive(on);
}

void PowerShield::SetUp() {
    // With a maximum of 200 and a stored proportion of 0.25, the shield starts with 50.
    Health->Setup(Health->Max * *currentProportionOfHealth, Health->Max);
    if (!powerShieldIsActive || Health->Current > 0) return;
    SetActivePowerShield(false);
    if (!isPlayer) return;
    if (const auto item = Items::ItemsManager::Instance()->GetItem(*ID);
        item && Items::StuffManager::AlredyEquiped(item))
        Shop::ShopManager::Instance()->Equip(item);
    Shop::ShopManager::DeleteFromBI(*ID, false);
}

// The proportion is stored after the base class has dealt with the hit, so 150 left of 200 is kept
// as 0.75.
void PowerShield::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                        float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    *currentProportionOfHealth = Health->Current / Health->Max;
}

// The zero must be stored first: SetUp derives the health from it, and only a health of 0 gets as
// far as switching the shield off.
void PowerShield::OnDie() {
    *currentProportionOfHealth = 0;
    SetUp();
}

// An active shield is spent along with its owner, even if it had health left; an inactive one
// keeps its stored proportion.
void PowerShield::OnOwnerDie() {
    if (!powerShieldIsActive) return;
    OnDie();
    RestToRobotForm();
}

void PowerShield::Transformation(bool toVehicle, float time) {
    toVehicleForm = toVehicle;
    timeToTransformation = time;
    lerpInProgress = true;
}

void PowerShield::OnFrame() {
    if (!lerpInProgress) return;
    const float goal = toVehicleForm ? 1 : 0;
    // Over 0.5 seconds, a frame of 0.02 moves the condition by 0.04. A time of zero jumps straight
    // to the goal and avoids the division. A change reversed at 0.5 goes on from there and needs
    // half the given time.
    Place(timeToTransformation > 0 ? Approach(shieldCondition, goal, Time::Delta() / timeToTransformation) : goal);
    if (shieldCondition == goal) EndLerp();
}

void PowerShield::EndLerp() {
    lerpInProgress = false;
    // Counts the change as complete even if it was cut short: stopped at 0.3 on the way to the
    // vehicle, the next change starts from 1.
    shieldCondition = toVehicleForm ? 1 : 0;
}

void PowerShield::Place(float condition) {
    shieldCondition = condition;
    Host().SetLocalPosition(Lerp(posForRobotForm, posForVehicleForm, condition));
    Host().SetLocalScale(Lerp(scaleForRobotForm, scaleForVehicleForm, condition));
}

void PowerShield::SetPosAndSCaleForRobot(Vec3 position, Vec3 scale) {
    posForRobotForm = position;
    scaleForRobotForm = scale;
}

void PowerShield::SetPosAndSCaleForVehicle(Vec3 position, Vec3 scale) {
    posForVehicleForm = position;
    scaleForVehicleForm = scale;
}

REGISTER_TYPE(PowerShieldSensor);

void PowerShieldSensor::OnTriggerBegin(Collider& other) {
    if (*Managers::GameManager::ShowDebugs) Log::Info("{} enters the power shield", other.Host().Path());
}

}  // namespace Game::Character
