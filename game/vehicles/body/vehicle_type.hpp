#pragma once

namespace Game::Vehicle {

/// The kind of a vehicle. Quests use `Any` for "no matter which".
enum class VehicleType {
    None = -1,
    Car,
    Any,
    Motorbike,
    Bicycle,
    Tank,
    Copter,
    Boat,
    Plane,
    Mech,
    Aircraft,
    Shark,
    Ball
};

/// The models of vehicles. The names are shown in the log and stored in saves: add members, but never rename one.
enum class VehicleList {
    None,
    Pipit,
    Meridian,
    Homestead,
    Stiletto,
    Brawler,
    Packmule,
    Ridgeback,
    Parcel,
    Patrol,
    Taxi = 23,
    Ball = 38,
    Bolt = 50,
    Marauder,
    Hornet,
    Bicycle,
    Shark,
    Bulwark,
    Whirlwind,
    Skylance,
    Stomper,
    Crawler,
    Kestrel,
};

enum class VehicleDoor { LeftDoor, RightDoor };

}  // namespace Game::Vehicle
