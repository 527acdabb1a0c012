/*
 * Starts a hero's components and connects the hero to the camera, map and interface. There is one
 * set of buttons and displays, which the default hero refers to; SetUpUI copies those references
 * to another hero and shows only the buttons that suit its powers. The two Switch functions put a
 * new model in the place of an old one and redirect the components that refer to it.
 */
#include "game/character/player/player_setuper.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls_panel_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/powers/super_kick.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/progression/stat_records.hpp"
#include "game/missions/progression/upgrade_manager.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(PlayerInitializer) { FIELDS(PlayerAm, PlayerWc, PlayerStatus, WaterSensor); }

DESCRIBE(PlayerSetuperHelper) {
    FIELDS(PlayerScript, WeaponController, AnimationController, Initializer, CameraModeType, CameraConfig,
           CollisionConfigName, Rope, SuperFly, TransformationControlsPanels);
}

// Fills only the empty references, then starts the components in a fixed order: animation,
// weapons, player, water sensor. The first three are looked for on this object and the sensor
// among its children; each must exist, as it is used without a check.
void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Find<AnimationController>();
    if (!PlayerWc) PlayerWc = Find<Weapons::WeaponController>();
    if (!PlayerStatus) PlayerStatus = Find<Player>();
    if (!WaterSensor) WaterSensor = FindInChildren<Character::WaterSensor>();
    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization();
    WaterSensor->Init();
}

namespace PlayerSetuper {
namespace {

const std::string CharacterControls = "Canvas/Game/Controls/Character/";
// Paths from the model's root to its hands. SwitchModel looks them up in the old and the new model
// alike, so both need a skeleton with exactly these names.
const std::string kRightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
const std::string kLeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

/// The panels that serve city vehicles and vehicle forms alike. A transformer does not get out: it transforms.
constexpr std::array kPanelsWithGetOutButton{ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                             ControlsType::Mech, ControlsType::Tank, ControlsType::Aircraft};

// Inactive objects are searched too, so a power that is switched off at the moment is still found.
template <class T>
Ref<T> PartOf(const PlayerSetuperHelper& helper) {
    return helper.FindInChildren<T>(Inactive::Include);
}

void Show(const AnimationController::Buttons& buttons, bool shown) {
    for (const ObjectRef& button : buttons) button->SetActive(shown);
}

// The default hero's references must be filled before this runs, or empty ones are copied. With
// the default hero as both arguments, nothing changes.
void LinkDisplays(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper) {
    helper.WeaponController->AmmoText = defaultHelper.WeaponController->AmmoText;
    helper.WeaponController->WeaponImage = defaultHelper.WeaponController->WeaponImage;
    helper.PlayerScript->Health->StatDisplay = defaultHelper.PlayerScript->Health->StatDisplay;
    helper.PlayerScript->Stamina().StatDisplay = defaultHelper.PlayerScript->Stamina().StatDisplay;
    helper.AnimationController->jumpPowerFiller = defaultHelper.AnimationController->jumpPowerFiller;
}

void LinkPowers(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper) {
    AnimationController& moves = *helper.AnimationController;
    moves.SprintButton = defaultHelper.AnimationController->SprintButton;
    moves.ShootRopeButtons = defaultHelper.AnimationController->ShootRopeButtons;
    moves.FlyInputs = defaultHelper.AnimationController->FlyInputs;
    // Show works on the lists just copied, so it has to come after them. The buttons are shared
    // between heroes: what is hidden here for one without a rope stays hidden until another hero
    // is set up.
    Show(moves.ShootRopeButtons, helper.Rope);
    Show(moves.FlyInputs, helper.SuperFly);

    PartOf<SuperKick>(helper)->SuperKickButton = PartOf<SuperKick>(defaultHelper)->SuperKickButton;
    const auto shield = PartOf<PowerShield>(helper);
    const auto defaultShield = PartOf<PowerShield>(defaultHelper);
    shield->Health->StatDisplay = defaultShield->Health->StatDisplay;
    // The shield takes over the on or off state of the default hero's shield, not just its
    // display.
    shield->SetActivePowerShield(defaultShield->powerShieldIsActive);
}

// Exactly one of the two buttons can be seen on each panel: a hero that can transform gets
// "Transform" at alpha 1 and no "GetOutButton"; any other gets "GetOutButton" and "Transform" at
// alpha 0.
void ShowTransformationButtons(const Object& ui, bool canTransform) {
    ui.FindChild(CharacterControls + "OnGroundControls/Transformation")->SetActive(canTransform);
    for (const ControlsType type : kPanelsWithGetOutButton) {
        const ObjectRef buttons = ControlsPanelManager::Instance()->GetControlPanel(type)->FindChild("Transformation");
        buttons->FindChild("GetOutButton")->SetActive(!canTransform);
        // Under the way out, the button that would transform is out of reach, and is not drawn.
        buttons->FindChild("Transform")->Find<Opacity>()->SetAlpha(canTransform ? 1 : 0);
    }
}

// The copy takes the old model's pose and parent, so the old one must still exist. It is not
// changed here.
ObjectRef CopyBeside(ObjectRef prefab, ObjectRef oldModel) {
    const ObjectRef model = prefab->Copy(oldModel->Position(), oldModel->Rotation(), oldModel->Parent());
    for (const auto& skin : model->FindAllInChildren<SkinnedMeshView>()) skin->CastShadows = true;
    return model;
}

}  // namespace

void SetUpManagers(const PlayerSetuperHelper& helper, ObjectRef ui) {
    if (!ui) ui = UI::UIGame::Instance()->Host();
    CameraManager::Instance()->SetCameraTarget(helper.PlayerScript->Host());
    // A scene may do without a map, while the camera manager is required.
    if (const auto map = UI::MiniMap::Instance()) map->SetTarget(helper.PlayerScript->Host());
    // An upgrade page that was never opened has no manager yet; it starts with the same tabs of its own.
    const auto tabs = ui->Find<Stats::UISetUpHelper>();
    if (const auto upgrades = tabs ? Stats::UpgradeManager::Instance() : nullptr) upgrades->Panels = tabs->Panels;
}

void SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper, ObjectRef ui) {
    if (!ui) ui = UI::UIGame::Instance()->Host();
    LinkDisplays(helper, defaultHelper);
    LinkPowers(helper, defaultHelper);
    ShowTransformationButtons(*ui, helper.CanTransform());
}

ObjectRef SwitchModel(const PlayerSetuperHelper& helper, ObjectRef newModelPrefab, ObjectRef oldModel) {
    const ObjectRef model = CopyBeside(newModelPrefab, oldModel);
    // Moves a placeholder, with all that hangs on it, to the same hand of the new model. Keeping
    // the local pose makes it sit in the new hand as it did in the old one, even if the two hands
    // are in different places.
    const auto handOver = [&](const std::string& hand, const char* placeholder) {
        oldModel->FindChild(hand)->FindChild(placeholder)->SetParent(model->FindChild(hand), Keep::Local);
    };
    handOver(kRightHand, "WeaponsPlaceholder");
    handOver(kRightHand, "HookPlaceholder");
    handOver(kLeftHand, "LeftWeaponsPlaceholder");

    // The animation controller, the animator and, if there is one, the transformer each hold their
    // own reference to the model, and all have to change together. The animator gets its model
    // before Rebind, which works on the model that is set. The old model stays in the scene
    // without its placeholders, for the caller to deal with.
    helper.AnimationController->CharacterModel = model;
    const auto animator = helper.Find<Animator>();
    animator->Model = model;
    animator->Rebind();
    if (helper.CanTransform()) helper.Find<Transformer>()->robotModel = model;
    return model;
}

// Unlike SwitchModel, this does not ask CanTransform: the hero must have a Transformer. The new
// model is left inactive, and the old one is destroyed last, because CopyBeside still reads its
// pose and parent.
void SwitchTransformationModel(const PlayerSetuperHelper& helper, ObjectRef newModelPrefab, ObjectRef oldModel) {
    const ObjectRef model = CopyBeside(newModelPrefab, oldModel);
    model->SetActive(false);
    helper.Find<Transformer>()->transformationModel = model;
    oldModel->Destroy();
}

}  // namespace PlayerSetuper
}  // namespace Game::Character
