#pragma once

#include "engine/engine.hpp"
#include "game/character/damage/faction.hpp"

class HitEntity;
namespace Game::Items {
class GameItem;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

/// What the player died of.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

namespace Game::GlobalComponent::Qwest {

class BaseTask;

enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper
};

/// The game events that tasks and achievements hear. A listener overrides those that it cares about.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType /*deathKind*/) {}
    virtual void NpcKilledEvent(engine::Vec3 /*position*/, Faction /*npcFaction*/, engine::Ref<HitEntity> /*victim*/,
                                engine::Ref<HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(engine::Vec3 /*position*/, QwestPickupType /*pickupType*/,
                                      BaseTask* /*relatedTask*/) {}
    virtual void PointReachedEvent(engine::Vec3 /*position*/, BaseTask* /*task*/) {}
    virtual void PointReachedByVehicleEvent(engine::Vec3 /*position*/, BaseTask* /*task*/,
                                            engine::Ref<Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetIntoVehicleEvent(engine::Ref<Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetOutVehicleEvent(engine::Ref<Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    virtual void BuyItemEvent(engine::Ref<Items::GameItem> /*item*/) {}
    virtual void EquipItemEvent(int /*itemId*/) {}
    /// The vehicle is drowning.
    virtual void VehicleDrawingEvent(engine::Ref<Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void PlayerLeaveZoneEvent(engine::Vec3 /*position*/, BaseTask* /*task*/) {}
};

}  // namespace Game::GlobalComponent::Qwest
