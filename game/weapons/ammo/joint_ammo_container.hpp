#pragma once

#include "engine/engine.hpp"

class CharacterStat;

namespace Game::Items {
class GameItemAmmo;
}

/// The player's reserve of one kind of ammunition, stored as the owned amount of its item.
class JointAmmoContainer : public engine::Component {
public:
    static void Describe(engine::Type<JointAmmoContainer>& type);

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    void SaveAmmo() const;
    /// Reads the stored count again.
    void UpdateAmmo();
    /// Adds what one purchase would, and stores the count.
    void AddStack();

    engine::Ref<Game::Items::GameItemAmmo> GameItemAmmo;

protected:
    virtual int GetAmmoCount() const { return ammoCount; }

private:
    static void RefreshDisplay();

    int ammoCount = 0;
};

/// A reserve that is the player's stamina.
class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    static void Describe(engine::Type<EnergyAmmoContainer>& type);

    bool IsPlayer = false;

private:
    int GetAmmoCount() const override;
};
