/*
 * Draws button columns that switch camera modes and play camera effects in three demo scenes,
 * along with a help window. A clicked button yields its label, and that text alone selects the
 * mode, the effect or the set-up to run. DemoMain has set-up steps of its own, while DummyDemo and
 * MultiplayerDemo share PressDummyMode. Everything goes through the managers for camera, input,
 * effects and aiming, most of which are looked up at each use and skipped when absent.
 * MultiplayerDemo also keeps track of which character is driven locally, by its Remote flag.
 */
#include "game/devtools/demos/camera_demos.hpp"

#include "engine/dev/dev_gui.hpp"
#include "engine/input/devices.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/modes/developer/look_at_camera_mode.hpp"
#include "game/camera_input/utilities/cursor_locking.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/player/player_setuper.hpp"
#include "game/devtools/demos/demo_characters.hpp"
#include "game/weapons/aiming/target_manager.hpp"

using namespace engine;
using Game::Character::CameraManager;
using Game::Character::InputManager;
using Game::Character::InputPreset;
using ModeType = Game::Character::Modes::Type;
namespace Effects = Game::Character::CameraEffects;

namespace Game::Demo {
namespace {

const Vec2 kToggleSize{150, 30};
constexpr float kColumnGap = 10;
constexpr float kButtonStep = 40;
constexpr float kButtonHeight = 30;
constexpr float kMainButtonWidth = 100;
constexpr float kButtonWidth = 120;
constexpr float kFallImpact = 2;
/// Metres round the camera within which an explosion goes off.
constexpr float kExplosionRadius = 2;
/// Where the look-at mode looks from: metres round the character, and above it.
constexpr float kLookAtRadius = 8;
constexpr float kLookAtLowest = 2;
constexpr float kLookAtHighest = 6;
constexpr float kLookAtSeconds = 1;

/// The spot of the column's button `index`, below its toggle.
Rect ColumnButton(Vec2 toggle, int index, float width) {
    // With the toggle at y 20, button 0 lies at 20 + 30 + 10 = 60 and button 1 at 100. Buttons are
    // 30 high and 40 apart, which leaves a gap of 10.
    return DevGui::FromTop({toggle.x, toggle.y + kToggleSize.y + kColumnGap + kButtonStep * static_cast<float>(index)},
                           {width, kButtonHeight});
}

/// Draws the column's buttons and gives the label of the one that was clicked, or none.
std::optional<std::string> Column(Vec2 toggle, std::span<const char* const> labels, float width) {
    std::optional<std::string> clicked;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The loop goes on after a click, because a button exists only in the frames in which it
        // is drawn; stopping early would make those below it flicker.
        if (DevGui::Button(ColumnButton(toggle, static_cast<int>(i), width), labels[i])) clicked = labels[i];
    }
    return clicked;
}

// These labels are also keys: ParseEnum turns mode labels into mode types, kSetups is searched by
// them, and PlayEffect compares effect labels. A label changed in one place only makes its button
// do nothing or only part of its work, without an error.
constexpr std::array kMainModes{"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt"};
constexpr std::array kDummyModes{"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt", "Dead", "FPS", "Debug"};
constexpr std::array kMultiplayerModes{"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt", "Dead", "FPS"};
constexpr std::array kMainEffects{"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion", "Sprint"};
constexpr std::array kDummyEffects{"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion"};

// Replaces the shared random stream. The seed counts whole seconds, so two starts within the same
// second draw the same sequence.
void SeedFromClock() { Random() = RandomStream(static_cast<std::uint64_t>(Time::UnixNow())); }

void SetPreset(InputPreset preset) {
    if (const auto hub = InputManager::Instance()) hub->SetInputPreset(preset);
}

void SetTarget(Ref<Object> character) {
    // A null character leaves the present camera target in place rather than clearing it.
    if (const auto director = CameraManager::Instance(); director && character) director->SetCameraTarget(character);
}

void SetCursorLocked(bool locked) {
    if (const auto locking = Scenes::Find<Character::Utils::CursorLocking>())
        locked ? locking->Lock() : locking->Unlock();
}

void StopEffects() {
    if (const auto effects = Effects::EffectManager::Instance()) effects->StopAll();
}

void HideCrosshair() {
    if (const auto aiming = Character::TargetManager::Instance()) aiming->HideCrosshair = true;
}

void SetMarker(bool shown) {
    if (const auto marker = RTSProjector::Instance()) shown ? marker->Enable() : marker->Disable();
}

/// Switches the camera to the mode of the button's name. The look-at mode then looks at the character from a spot
/// chosen at random, anew at each press.
void EnterMode(const std::string& name, Ref<Object> character) {
    const auto director = CameraManager::Instance();
    if (!director) return;
    // A name that is no mode type is ignored, and the camera stays in its mode.
    const std::optional<ModeType> type = ParseEnum<ModeType>(name);
    if (!type) return;
    director->SetMode(*type);
    if (*type != ModeType::LookAt || !character) return;
    // The mode must be switched first, since the current mode is what gets cast here.
    const auto lookAt = director->GetCurrentCameraMode().As<Character::LookAtCameraMode>();
    if (!lookAt) return;
    // The flat circle becomes a ring on the ground, its y serving as world z. A draw of (0.5,
    // -0.25) with height 3 puts the camera at the character's position plus (4, 3, -2). The view
    // aims above the character's origin, not at its feet.
    const Vec2 around = Random().InCircle() * kLookAtRadius;
    const Vec3 from = character->Position() + Vec3(around.x, Random().Between(kLookAtLowest, kLookAtHighest), around.y);
    lookAt->LookAt(from, character->Position() + kUp, kLookAtSeconds);
}

void PlayEffect(const std::string& name) {
    const auto effects = Effects::EffectManager::Instance();
    if (!effects) return;
    if (name == "Earthquake") return effects->Create<Effects::Earthquake>()->Play();
    if (name == "Yes") return effects->Create<Effects::Yes>()->Play();
    if (name == "No") return effects->Create<Effects::No>()->Play();
    if (name == "FireKick") return effects->Create<Effects::FireKick>()->Play();
    if (name == "Stomp") return effects->Create<Effects::Stomp>()->Play();
    if (name == "Sprint") return effects->Create<Effects::SprintShake>()->Play();
    if (name == "Fall") {
        const auto fall = effects->Create<Effects::Fall>();
        // The impact has to be set before Play starts the effect.
        fall->ImpactVelocity = kFallImpact;
        return fall->Play();
    }
    if (name == "Explosion") {
        const auto explosion = effects->Create<Effects::ExplosionCFX>();
        const Ref<Camera> camera = Camera::Main();
        const Vec3 centre = camera ? camera->Host().Position() : kZero;
        // The height is forced to 0 whatever the camera's height: a camera at (3, 10, 4) with a
        // scaled offset of (1, -1, 0.5) gives (4, 0, 4.5). Without a main camera the spot lies
        // around the world's origin.
        explosion->position = WithY(centre + Random().InSphere() * kExplosionRadius, 0);
        explosion->Play();
    }
}

// The set-up steps of the scenes of a walking marker and of several characters, one for each mode button.

void SetupThirdPerson(Ref<Object> character) {
    SetTarget(character);
    SetPreset(InputPreset::ThirdPerson);
    // The mouse steers the view in this mode, so the cursor is locked; the top-down and orbit
    // set-ups release it.
    SetCursorLocked(true);
    StopEffects();
}

void SetupFPS(Ref<Object> character) {
    SetTarget(character);
    SetPreset(InputPreset::FPS);
    SetCursorLocked(true);
    StopEffects();
}

// Shared by RTS and RPG, which differ only in their input preset.
void SetupTopDown(Ref<Object> character, InputPreset preset) {
    SetPreset(preset);
    SetTarget(character);
    SetCursorLocked(false);
    StopEffects();
}

void SetupRTS(Ref<Object> character) { SetupTopDown(character, InputPreset::RTS); }

void SetupRPG(Ref<Object> character) { SetupTopDown(character, InputPreset::RPG); }

// Sets no target, so the camera keeps the one it had.
void SetupOrbit(Ref<Object> /*character*/) {
    SetPreset(InputPreset::Orbit);
    SetCursorLocked(false);
    StopEffects();
}

// The look-at and debug buttons only switch the mode.
void SetupLookAt(Ref<Object> /*character*/) {}

// Leaves the input preset and the cursor as the previous mode set them.
void SetupDead(Ref<Object> /*character*/) { StopEffects(); }

void SetupDebug(Ref<Object> /*character*/) {}

/// What a mode button does in the scenes of a walking marker and of several characters.
void PressDummyMode(const std::string& name, Ref<Object> character) {
    static const std::map<std::string, void (*)(Ref<Object>), std::less<>> kSetups{
        {"ThirdPerson", &SetupThirdPerson}, {"RTS", &SetupRTS},   {"RPG", &SetupRPG}, {"Orbit", &SetupOrbit},
        {"LookAt", &SetupLookAt},           {"Dead", &SetupDead}, {"FPS", &SetupFPS}, {"Debug", &SetupDebug}};
    // The mode is entered before its set-up, so the set-up's target call reaches the director
    // after the switch. The set-up runs even if EnterMode gave up early, for instance without a
    // camera director.
    EnterMode(name, character);
    if (const auto setup = kSetups.find(name); setup != kSetups.end()) setup->second(character);
}

// Turns a missing player into a null object, which SetTarget and EnterMode accept.
Ref<Object> HostOf(Ref<Character::Player> character) { return character ? Ref<Object>(character->Host()) : nullptr; }

}  // namespace

DESCRIBE(DemoMain) { FIELDS(Player, effectsGUIPos, gameModesGUIPos, displayEffects, showGameModes); }

void DemoMain::OnCreate() { SeedFromClock(); }

void DemoMain::OnStart() {
    const auto director = CameraManager::Instance();
    // A player given in the inspector wins; otherwise the one that the camera already follows is
    // taken, if its target has a Player.
    if (!Player && director && director->CameraTarget) Player = director->CameraTarget->Find<Character::Player>();
    SetTarget(HostOf(Player));
    SetPreset(InputPreset::ThirdPerson);
    SetMarker(false);
}

void DemoMain::DrawGui() {
    // Sets this component's widgets apart from those of other components with the same labels.
    // Each PushId needs its PopId, so the early return below comes after it.
    DevGui::PushId(this);
    DevGui::Toggle(DevGui::FromTop(effectsGUIPos, kToggleSize), "Camera effects", displayEffects);
    if (displayEffects) {
        if (const auto effect = Column(effectsGUIPos, kMainEffects, kMainButtonWidth)) PlayEffect(*effect);
    }
    DevGui::Toggle(DevGui::FromTop(gameModesGUIPos, kToggleSize), "Game modes", showGameModes);
    const auto mode = showGameModes ? Column(gameModesGUIPos, kMainModes, kMainButtonWidth) : std::nullopt;
    DevGui::PopId();
    if (!mode) return;
    EnterMode(*mode, HostOf(Player));
    // These are the class's own methods without arguments, not the free functions of the same
    // names above. `mode` holds a single label, so at most one of the tests passes.
    if (*mode == "ThirdPerson") SetupThirdPerson();
    if (*mode == "RTS") SetupRTS();
    if (*mode == "RPG") SetupRPG();
    if (*mode == "Orbit") SetupOrbit();
    if (*mode == "LookAt") SetupLookAt();
}

// Unlike the free function of this name, it leaves the cursor and running effects alone, but hides
// the ground marker.
void DemoMain::SetupThirdPerson() {
    SetTarget(HostOf(Player));
    SetPreset(InputPreset::ThirdPerson);
    SetMarker(false);
}

void DemoMain::SetupTopDown(InputPreset preset) {
    SetPreset(preset);
    // The marker is shown only in the top-down modes; the third-person and orbit set-ups switch it
    // off again.
    SetMarker(true);
    SetTarget(HostOf(Player));
    HideCrosshair();
}

void DemoMain::SetupOrbit() {
    SetPreset(InputPreset::Orbit);
    SetMarker(false);
    HideCrosshair();
}

DESCRIBE(DummyDemo) { FIELDS(player, effectsGUIPos, gameModesGUIPos, showEffects, displayEffects, showGameModes); }

void DummyDemo::OnCreate() { SeedFromClock(); }

void DummyDemo::DrawGui() {
    DevGui::PushId(this);
    // Off, this hides the whole effects column with its toggle, whereas displayEffects only folds
    // the buttons away.
    if (showEffects) {
        DevGui::Toggle(DevGui::FromTop(effectsGUIPos, kToggleSize), "Camera effects", displayEffects);
        if (displayEffects) {
            if (const auto effect = Column(effectsGUIPos, kDummyEffects, kButtonWidth)) PlayEffect(*effect);
        }
    }
    DevGui::Toggle(DevGui::FromTop(gameModesGUIPos, kToggleSize), "Camera modes", showGameModes);
    const auto mode = showGameModes ? Column(gameModesGUIPos, kDummyModes, kButtonWidth) : std::nullopt;
    DevGui::PopId();
    if (mode) PressDummyMode(*mode, player);
}

DESCRIBE(MultiplayerDemo) {
    FIELDS(playersParent, effectsGUIPos, gameModesGUIPos, switchPlayers, showGameModes);
    STATE(players, currentPlayer);
    METHODS(SelectNone, SelectPlayer);
}

void MultiplayerDemo::OnCreate() {
    SeedFromClock();
    if (!playersParent) return;
    for (const Ref<Object> child : playersParent->Children()) {
        if (const auto character = child->Find<Character::Player>()) {
            // Everyone starts as remote and then the first is freed: of three characters, the
            // first is driven and the other two are not. Children without a Player are passed
            // over. OnStart relies on these flags being set already.
            character->Remote = true;
            players.push_back(character);
        }
    }
    if (players.empty()) return;
    currentPlayer = players.front();
    currentPlayer->Remote = false;
}

void MultiplayerDemo::OnStart() {
    // The game readies only its own hero; the others are readied here, each a player as long as it is not remote.
    const auto heroes = Character::PlayerManager::Instance();
    for (const Ref<Character::Player> character : players) {
        const auto initializer = character->Find<Character::PlayerInitializer>();
        // The hero of the PlayerManager is skipped so that he is not initialized a second time
        // from here.
        if (initializer && (!heroes || heroes->Player != character)) initializer->Initialaize();
    }
    const auto director = CameraManager::Instance();
    if (!director || !currentPlayer) return;
    director->CameraTarget = HostOf(currentPlayer);
    // The target is written to the director and also handed to the mode already running, which was
    // set up before this choice.
    if (const auto mode = director->GetCurrentCameraMode()) mode->SetCameraTarget(HostOf(currentPlayer));
}

void MultiplayerDemo::SelectNone() {
    // currentPlayer stays set, so the camera buttons still use that character although nobody is
    // driven. SelectPlayer ends this state.
    if (currentPlayer) currentPlayer->Remote = true;
}

void MultiplayerDemo::SelectPlayer(int index) {
    if (index < 0 || index >= Count(players)) return;
    // The old character becomes remote before the new one is freed, so choosing the same one again
    // leaves it driven. An index out of range changes nothing.
    if (currentPlayer) currentPlayer->Remote = true;
    currentPlayer = players[index];
    currentPlayer->Remote = false;
    SetTarget(HostOf(currentPlayer));
}

void MultiplayerDemo::DrawGui() {
    DevGui::PushId(this);
    DevGui::Toggle(DevGui::FromTop(effectsGUIPos, kToggleSize), "Switch players", switchPlayers);
    // Clicks are only noted while drawing and carried out after PopId, so the player list and the
    // current player do not change halfway through the column.
    std::optional<int> chosen;
    bool none = false;
    if (switchPlayers) {
        none = DevGui::Button(DevGui::FromTop(effectsGUIPos + Vec2(0, kButtonStep), {kButtonWidth, kButtonHeight}),
                              "Select None");
        for (int i = 0; i < Count(players); ++i) {
            // "Select None" takes the row 40 below the toggle, so players start one row further
            // down: the first at 30 + 10 + 40 = 80, the second at 120. Labels count from 1, while
            // the index passed on counts from 0.
            const Vec2 spot =
                effectsGUIPos + Vec2(0, kToggleSize.y + kColumnGap + kButtonStep * static_cast<float>(i + 1));
            if (DevGui::Button(DevGui::FromTop(spot, {kButtonWidth, kButtonHeight}),
                               fmt::format("Select Player {}", i + 1)))
                chosen = i;
        }
    }
    DevGui::Toggle(DevGui::FromTop(gameModesGUIPos, kToggleSize), "Camera modes", showGameModes);
    const auto mode = showGameModes ? Column(gameModesGUIPos, kMultiplayerModes, kButtonWidth) : std::nullopt;
    DevGui::PopId();
    if (none) SelectNone();
    if (chosen) SelectPlayer(*chosen);
    if (mode) PressDummyMode(*mode, HostOf(currentPlayer));
}

DESCRIBE(HelpScreen) { FIELDS(guiPos, showLiveGUIPos, show, showLiveGUI); }

void HelpScreen::OnFrame() {
    if (Keys::Pressed("H")) show = !show;
}

// Begins with the keys common to all modes and adds the text of the current one. Modes without a
// case of their own, such as FPS, show the common part alone, as does a scene without a camera
// director.
std::string HelpScreen::HelpText() {
    std::string text =
        "Press Tab to lock mouse cursor\nPress Escape to unlock it\n"
        "Press 'H' to show/hide this window\n\n";
    const auto director = CameraManager::Instance();
    const auto mode = director ? director->GetCurrentCameraMode() : nullptr;
    if (!mode) return text;
    switch (mode->Type()) {
        case ModeType::ThirdPerson:
            return text +
                   "WASD - move around the scene\nRight mouse button - Aim\nLeft mouse button - Shoot\nSpace - jump\n"
                   "C - crouch\nLShift - Sprint\nCapsLock - Walk\n----------------------------\n"
                   "You can use gamepad as well!\n";
        case ModeType::RTS:
            return text +
                   "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                   "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n"
                   "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
        case ModeType::RPG:
            return text +
                   "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                   "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
        case ModeType::LookAt:
            return text +
                   "Randomly choose camera position and target.\n"
                   "You can click on LookAt button again to repeat\nthe process.\n";
        case ModeType::Orbit:
            return text +
                   "Use Right mouse button to rotate the camera.\nUse Left right mouse button to pan the camera.\n"
                   "Use Mouse scrollwheel to zoom the camera.\n"
                   "Use Middle mouse double-click button to reset camera target\n";
        case ModeType::Dead: return text + "Camera without controls, just rotating around\ncharacter.\n";
        default: return text;
    }
}

void HelpScreen::DrawGui() {
    DevGui::PushId(this);
    DevGui::Toggle(DevGui::FromTop(guiPos, {100, 30}), "Help", show);
    DevGui::Toggle(DevGui::FromTop(showLiveGUIPos, kToggleSize), "Live configuration", showLiveGUI);
    DevGui::PopId();
    const auto director = CameraManager::Instance();
    const auto mode = director ? director->GetCurrentCameraMode() : nullptr;
    // Written at every draw, so a mode entered later also takes on the toggle's value, and a value
    // set elsewhere is overwritten.
    if (mode) mode->EnableLiveGUI = showLiveGUI;
    // Both boxes start right under the Help toggle, which is 30 high.
    const Vec2 boxTop = guiPos + Vec2(0, 30);
    constexpr float kHelpFont = 12;
    if (show) DevGui::Box(DevGui::FromTop(boxTop, {300, 200}), HelpText(), kHelpFont);
    const auto target = director ? director->CameraTarget : nullptr;
    // Looks at the character that the camera follows, so the hint about a dead player depends on
    // the camera target and appears even with the help closed.
    const auto character = target ? target->Find<Character::Player>() : nullptr;
    if (character && character->IsDead())
        DevGui::Box(DevGui::FromTop(boxTop, {300, 50}), "Press 'R' to resurect player.", kHelpFont);
}

}  // namespace Game::Demo
