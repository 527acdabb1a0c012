/*
 * Names the places where the shop's preview sets its camera, its dummy and the shown item, and the
 * poses that the dummy can take.
 */
#pragma once

namespace Game::Shop {

enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// The poses of the preview's dummy.
enum class PreviewAnimType {
    // Starting at -1 makes Idle 0, so Rifle is 1 and Pistol 2.
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowMeThatShit,
    AXE,
    IronFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick,
    LaserTrans,
};

}  // namespace Game::Shop
