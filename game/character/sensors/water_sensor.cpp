/*
 * Keeps a list of the water colliders that the sensor overlaps, and derives InWater from whether
 * that list is empty. The trigger callbacks only edit the list and the height; CheckSurface then
 * publishes the flag, so a contact shows at the next check.
 */
#include "game/character/sensors/water_sensor.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/services/game_manager.hpp"

using namespace engine;

namespace Game::Character {

using Managers::GameManager;

DESCRIBE(WaterSensor) {
    FIELDS(DebugLog);
    GETTERS(InWater, AboveWater, CurrWaterSurfaceHeight);
    // Before those who read it in the same step.
    type.RunOrder(-1);
}

LayerMask WaterSensor::WaterLayer() { return LayerMask::Of({"Water"}); }

void WaterSensor::Reset() {
    ForgetVolumes();
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack = {};
}

void WaterSensor::CheckSurface() { currSurfaceStatePack.InWater = !volumes.empty(); }

void WaterSensor::OnEnable() {
    if (DebugLog && *GameManager::ShowDebugs) Log::Info("Сенсор воды проснулся.");
}

// Deactivation ends no overlap, so the sensor would come back on land still in its water.
void WaterSensor::OnDisable() { ForgetVolumes(); }

void WaterSensor::ForgetVolumes() {
    volumes.clear();
    // Cleared by hand, because no step runs on a disabled sensor to work it out again.
    currSurfaceStatePack.InWater = false;
}

void WaterSensor::OnTriggerBegin(Collider& other) {
    // A collider that is already listed is dropped here, so it neither counts twice nor sets the
    // height again.
    if (!WaterLayer().Has(other.Host().Layer()) || !AddOnce(volumes, Ref<Collider>(other))) return;
    // The height of the volume's origin serves as its surface, and the volume entered last
    // decides.
    waterHeight = other.Host().Position().y;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", volumes.size(), other.Host().Name());
}

void WaterSensor::OnTriggerEnd(Collider& other) {
    if (!WaterLayer().Has(other.Host().Layer())) return;
    RemoveFirst(volumes, Ref<Collider>(other));
    if (DebugLog && *GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", volumes.size());
}

}  // namespace Game::Character
