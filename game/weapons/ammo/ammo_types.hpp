#pragma once

#include <string>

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

/// The kind's name in the text table, in the current language, or its bare name where the table has none.
std::string AmmoName(AmmoTypes type);
