#pragma once

#include "engine/engine.hpp"

// The zombie demo's spawner and its screen: a kill counter and a health bar, drawn by the developer overlay.

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace Game::Demo {

/// Makes zombies and worms from their templates: the entry points of scene controls and animation events.
class ZombieSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<ZombieSpawner>& type);
    static engine::Ref<ZombieSpawner> Instance();

    void SpawnZombieAt(engine::Vec3 position);
    void SpawnWormAt(engine::Vec3 position);
    void SpawnZombie() { SpawnZombieAt(Host().Position()); }
    void SpawnWorm() { SpawnWormAt(Host().Position()); }
    /// Ten of each, one after the other.
    void SpawnHell();
    /// Only the first time.
    void SpawnHellOnce();

    engine::Ref<engine::Object> Zombie;
    engine::Ref<engine::Object> Worm;

private:
    void OnCreate() override;

    bool spawnHell = false;
};

/// Counts the kills and shows them beside a picture.
class ZombieHUD final : public engine::Component {
public:
    static void Describe(engine::Type<ZombieHUD>& type);
    static engine::Ref<ZombieHUD> Instance();

    void ZombieKilled() { ++zombies; }
    void WormKilled() { ++worms; }
    int Zombies() const { return zombies; }
    int Worms() const { return worms; }
    /// Draws the picture and sets the text.
    void DrawGui();

    engine::Ref<engine::Texture> HUD;
    /// Fractions of the screen, from its top left.
    engine::Vec2 Position;
    engine::Vec2 Size;
    /// The text's size, as a fraction of the screen's height.
    float Size2 = 0.05f;
    engine::Ref<engine::Label> Text;

private:
    void OnCreate() override;

    int zombies = 0;
    int worms = 0;
};

/// A bar of health, from 0 to 100, that empties from the top.
class HealthBar final : public engine::Component {
public:
    static void Describe(engine::Type<HealthBar>& type);
    static engine::Ref<HealthBar> Instance();

    /// A negative value counts as 0.1.
    void SetHealth(float value);
    float Health() const { return health; }
    void DrawGui();

    /// Fractions of the screen, from its top left.
    float PosX = 0;
    float PosY = 0;
    engine::Ref<engine::Texture> HealthBarFull;
    engine::Ref<engine::Texture> HealthBarEmpty;

private:
    void OnCreate() override;

    float health = 100;
};

}  // namespace Game::Demo
