#pragma once

/// The kinds of ammunition. All of the player's weapons of one kind share a reserve.
enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
    MedicPack,
    BFGShoot
};
