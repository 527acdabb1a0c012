#pragma once

/// The side that an entity is on. `FactionsManager` knows how the sides stand to each other.
enum class Faction {
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    Boss,
    RobotMech,
    RobotHum,
    Big_car_robots
};
