#pragma once

#include "game/foundation/services/service.hpp"
#include "game/weapons/ammo/ammo_types.hpp"
#include "game/weapons/ammo/joint_ammo_container.hpp"

/// Owns the player's ammunition containers, one for each kind.
class AmmoManager final : public engine::Component {
public:
    static void Describe(engine::Type<AmmoManager>& type);
    static engine::Ref<AmmoManager> Instance() { return Service<AmmoManager>::Found(); }

    /// Once: takes in the containers that were placed below it.
    void Init();
    /// May be none.
    engine::Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    /// Unless the item's kind has one. It begins with the stored count, or else with one stack.
    void CreateContainer(engine::Ref<Game::Items::GameItemAmmo> item);
    /// Adds a stack to the item's own container, or creates that.
    void AddContainer(engine::Ref<Game::Items::GameItemAmmo> item);
    /// Adds one stack and stores the count.
    void AddAmmo(AmmoTypes type);
    /// Reads the stored count again, as after a purchase.
    void UpdateAmmo(AmmoTypes type);

private:
    std::vector<engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};
