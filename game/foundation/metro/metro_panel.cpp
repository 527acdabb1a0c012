/*
 * Drives the metro map while its panel is open. Enabling pauses the game and gives the station
 * marks their metro sprite; disabling resumes it, restores the sprites and sets the map size back.
 * CheckSelected repaints the marks from the manager's current and terminus stations and has to be
 * called again when either changes, whereas the pulse looks up the terminus each frame by itself.
 */
#include "game/foundation/metro/metro_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/effects/world_sprite.hpp"
#include "engine/ui/sprite.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/metro/metro.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/map/map_marks.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(MetroPanel::AnimationSetup) { FIELDS(Scale, StartColor, EndColor, timePerFrame); }

DESCRIBE(MetroPanel) {
    FIELDS(MenuMapSprite, MetroMapSprite, NormalScale, MetroPaneleAnimator, MenuManager, AnimationSettings);
    STATE(animatedMetro, timer);
    METHODS(Open, CheckSelected);
}

Ref<MetroManager> MetroPanel::metroManager() {
    if (!manager) manager = MetroManager::Instance();
    return manager;
}

void MetroPanel::Open() {
    const auto player = Character::PlayerInteractionsManager::CurrentPlayer();
    if (!player || player->IsDead() || !MenuManager) return;
    MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::OnEnable() {
    enabledOnce = true;
    if (const auto game = UI::UIGame::Instance()) game->Pause();
    for (const auto& metro : metroManager()->Metros) {
        if (metro && metro->MetroMark) metro->MetroMark->SetMetroSprite(MetroMapSprite);
    }
    CheckSelected();
}

void MetroPanel::OnDisable() {
    // Without an earlier OnEnable there is nothing to undo, and resuming could end a pause that
    // this panel did not start.
    if (!enabledOnce) return;
    if (animatedMetro && animatedMetro->MetroMark) animatedMetro->MetroMark->IconScale = NormalScale;
    animatedMetro = nullptr;
    if (const auto game = UI::UIGame::Instance()) game->Resume();
    // The manager may already have unregistered while a scene closes, and Instance would then
    // throw.
    const auto found = MetroManager::Registered();
    if (found) {
        for (const auto& metro : found->Metros) {
            if (metro && metro->MetroMark) metro->MetroMark->SetNormalSprite(MenuMapSprite);
        }
    }
    if (const auto map = UI::MiniMap::Instance()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    if (!Host().ActiveInScene()) return;
    const auto& metro = *metroManager();
    for (const auto& station : metro.Metros) {
        if (!station || !station->MetroMark) continue;
        // Current is tested first, so a station that is also the terminus shows as current.
        if (station == metro.CurrentMetro) {
            station->MetroMark->SetCurrent();
        } else if (station == metro.TerminusMetro) {
            station->MetroMark->Select();
        } else {
            station->MetroMark->DisableSelected();
        }
    }
}

void MetroPanel::OnFrame() {
    if (metroManager()->TerminusMetro) AnimateTerminus();
}

// Steps by the physics step, which goes on while the game is paused. The map adds its own growth to the icon scale.
void MetroPanel::AnimateTerminus() {
    const auto terminus = metroManager()->TerminusMetro;
    if (!animatedMetro) {
        animatedMetro = terminus;
        timer = 0;
    }
    const auto mark = animatedMetro->MetroMark;
    // The terminus has changed: the old mark gets its normal size back here, and the next frame
    // takes up the new station.
    if (animatedMetro != terminus) {
        if (mark) mark->IconScale = NormalScale;
        animatedMetro = nullptr;
        return;
    }
    if (!mark || !mark->drawedIconSprite) return;
    const float step = Time::Step();
    timer += step;
    // With a pulse of 2 seconds, a normal scale of 16 and a factor of 2, the icon heads for 32
    // during the first second and for 16 during the rest.
    const bool growing = timer < AnimationSettings.timePerFrame * 0.5f;
    const Color color = growing ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float scale = growing ? NormalScale * AnimationSettings.Scale : NormalScale;
    // Each step covers a share of the remaining distance: at 0.02 seconds that is 16 percent for
    // the colour and 4 percent for the scale. The clamp keeps a long step from overshooting.
    mark->drawedIconSprite->Color = Lerp(mark->drawedIconSprite->Color, color, Clamp01(kColorRate * step));
    mark->IconScale = Lerp(mark->IconScale, scale, Clamp01(kScaleRate * step));
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}  // namespace Game::GlobalComponent
