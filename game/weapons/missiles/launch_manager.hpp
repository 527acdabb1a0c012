/*
 * Declares the component that holds what one click launches and times the wait until the next.
 */
#pragma once

#include "game/weapons/missiles/missile_launcher.hpp"

namespace engine {
class Picture;
class PushButton;
}  // namespace engine

namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils {

/// The missile button, whose dial refills after each launch.
class LaunchManager final : public engine::Component {
public:
    static void Describe(engine::Type<LaunchManager>& type);

    void ProccedClick();

    LaunchParameters parameters;
    // Seconds from an empty dial to a full one.
    float RechargeDelay = 0;
    // Set by `OnStart`, which replaces an earlier value.
    engine::Ref<MissileLauncher> Launcher;

private:
    void OnStart() override;
    void OnFrame() override;

    // Has a meaning just while the dial is refilling.
    float rechargeStartTime = 0;
    engine::Ref<engine::PushButton> launchButton;
    engine::Ref<engine::Picture> rechageIndicotor;
};

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils
