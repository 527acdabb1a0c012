/*
 * Links the missile button to the launcher and its dial. The dial's fill is also the state: at 1 a
 * click may launch, and below 1 `OnFrame` is still refilling it.
 */
#include "game/weapons/missiles/launch_manager.hpp"

#include "engine/ui/controls.hpp"

using namespace engine;

namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils {

DESCRIBE(LaunchParameters) { FIELDS(rigime, NumberOfSmallRockets, staminaPerLaunch); }

DESCRIBE(LaunchManager) {
    FIELDS(parameters, RechargeDelay, Launcher);
    METHODS(ProccedClick);
}

void LaunchManager::OnStart() {
    launchButton = Find<PushButton>();
    rechageIndicotor = FindInChildren<Picture>();
    Launcher = Find<MissileLauncher>();
}

void LaunchManager::OnFrame() {
    if (rechageIndicotor->Fill() >= 1) return;
    const float elapsed = Time::Now() - rechargeStartTime;
    // With a delay of 4 s, 1 s gives 0.25. The comparison also spares a delay of 0 the division.
    rechageIndicotor->SetFill(elapsed >= RechargeDelay ? 1 : elapsed / RechargeDelay);
    launchButton->SetUsable(rechageIndicotor->Fill() >= 1);
}

void LaunchManager::ProccedClick() {
    // A refused launch returns here, so the dial stays full and the button usable.
    if (rechageIndicotor->Fill() < 1 || !Launcher->Launch(parameters)) return;
    rechageIndicotor->SetFill(0);
    rechargeStartTime = Time::Now();
    launchButton->SetUsable(false);
}

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils
