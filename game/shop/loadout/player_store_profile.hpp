#pragma once

#include "game/foundation/services/service.hpp"
#include "game/shop/loadout/loadout.hpp"

namespace Game::Shop {

/// Keeps the player's loadout and chosen character in the profile.
class PlayerStoreProfile final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerStoreProfile>& type);
    static engine::Ref<PlayerStoreProfile> Instance() { return Service<PlayerStoreProfile>::Required(); }

    /// Empty until it is loaded.
    static Loadout& CurrentLoadout() { return *currentLoadout; }
    static void LoadLoadout();
    static void SaveLoadout();
    /// Deletes what is stored, and leaves the loadout in memory alone.
    static void ClearLoadout();

    /// 0 is the default character.
    static void SavePlayerChangerID(int id);
    static int LoadPlayerChangerID();
    /// Whether a save of the older format owns this weapon.
    static bool GetOldWeapon(const std::string& weaponName);

private:
    void OnCreate() override { Service<PlayerStoreProfile>::Register(this); }

    static inline engine::PerRun<Loadout> currentLoadout;
};

}  // namespace Game::Shop
