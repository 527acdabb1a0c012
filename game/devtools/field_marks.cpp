// The inspector's lists of names, and the marks that other components' fields bear.

#include "game/devtools/selective_string_tags.hpp"

#include "engine/dev/inspector_marks.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/roads/road_map.hpp"
#include "game/city/spawning/spawn_lists.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/missions/boss_missions/mission_config.hpp"
#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/progression/stat_records.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest.hpp"
#include "game/missions/statistics/statistics_drawer.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "game/vehicles/helicopter/helicopter_controller.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;
using DevGui::FieldMarks;
using DevGui::SelectiveStringAttribute;
using DevGui::ShowOnlyAttribute;

namespace Game::Devtools {

// The names are fixed here and keep this order in the list, with "None" first.
std::vector<std::string> SelectiveStringTagsContainer::MarkType() {
    return {"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
}

// Reads the names from the enum's own description on each call, so a member added there appears in
// the list without a change here.
std::vector<std::string> SelectiveStringTagsContainer::TransformerType() {
    std::vector<std::string> names;
    for (const EnumInfo::Member& member : EnumOf<Character::TransformerType>().Members()) names.push_back(member.name);
    // The order is by name and not by enum value, so a position in this list says nothing about
    // the member's number.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The first argument is the key by which a field asks for the list, and it must match the
// SelectiveStringAttribute of that field exactly, as kMarkType does below. The list is handed over
// as a function and not as finished names.
const DevGui::PickList kMarkTypes("MarkType", &SelectiveStringTagsContainer::MarkType);
const DevGui::PickList kTransformerTypes("TransformerType", &SelectiveStringTagsContainer::TransformerType);

// Marks address a field by its class and its name as text. The compiler doesn't check that text,
// so renaming a field means changing its entry here as well.
const FieldMarks kMissionScene(typeid(Mission::MissionConfigBase), "sceneName", {.scene = DevGui::SceneAttribute{}});
const FieldMarks kMissionId(typeid(Mission::MissionConfigBase), "missionId", {.showOnly = ShowOnlyAttribute{}});
const FieldMarks kItemId(typeid(Items::GameItem), "ID", {.showOnly = ShowOnlyAttribute{}});
// Ties the field to the pick list registered above under the key "MarkType".
const FieldMarks kMarkType(typeid(UI::MarkDetails), "markType", {.selective = SelectiveStringAttribute{"MarkType"}});

// Two names are at work in a button mark: the field that is shown as a button, and the method that
// the button runs. They may differ, as here, where SaveCheckedDialogs stands for
// SaveCheckedDialogsAsJson.
const FieldMarks kSaveDialogs(typeid(DialogSystem::DialogManager), "SaveCheckedDialogs",
                              {.button = "SaveCheckedDialogsAsJson"});
const FieldMarks kExportDialog(typeid(DialogSystem::DialogManager), "ExportDialogInList", {.button = "ExportDialog"});
const FieldMarks kFindPlaceholders(typeid(Items::StuffHelper), "AutoFindObj", {.button = "StuffFilling"});

// The leading colons name a type of the global namespace, unlike the other types marked here.
const FieldMarks kSaveColors(typeid(::TransformerStatColor), "saveColors", {.button = "SaveColors"});
const FieldMarks kPreviewModel(typeid(Items::GameItemWeapon), "CreatePrevMod", {.button = "AutoCreatePreviewModel"});
// This type gets three buttons in all: this one, and the save and load pair from ListButtons
// below.
const FieldMarks kResetUpgrades(typeid(Character::Stats::UpgradeList), "ResetValues", {.button = "Reset"});

/// The two buttons of a list asset: its list written to a JSON file of the data folder, and read back.
template <class List>
struct ListButtons {
    // Both marks are members with initialisers, so defining one constant of this template makes
    // the pair for its list type. The four names are plain text, so a list type that spells them
    // differently would still compile here.
    const FieldMarks save{typeid(List), "SaveJson", {.button = "SaveToJson"}};
    const FieldMarks load{typeid(List), "LoadJson", {.button = "LoadFromJson"}};
};
// Each of these six constants exists only for the marks that its construction makes; nothing reads
// them afterwards. A new list asset with the same two fields and methods needs one more line of
// this kind.
const ListButtons<Traffic::RoadMap> kRoadMapButtons;
const ListButtons<Traffic::CarList> kCarListButtons;
const ListButtons<UI::MarkListBase> kMarkListButtons;
const ListButtons<Character::Stats::StatIconList> kStatIconButtons;
const ListButtons<Character::Stats::UpgradeList> kUpgradeListButtons;
const ListButtons<Mission::MissionList> kMissionListButtons;

/// Section lines, each above the first field of its section.
const struct {
    // A reference, because type_info can't be copied. The object that typeid yields lives until
    // the program ends, so the reference stays valid.
    const std::type_info& type;
    // The field must be spelled as its class spells it, odd spellings included. If another field
    // becomes the first of its section, the entry has to name that one instead, or the line lands
    // in the middle.
    const char* field;
    // Titles needn't be unique: "Blades" heads a section in both DrivableHelicopter and
    // HelicopterController.
    const char* title;
} kSections[] = {
    {typeid(Vehicle::DrivableVehicle), "VehicleSubstrateColider", "Main references"},
    {typeid(Vehicle::DrivableVehicle), "Acceleration", "Vehicle specific variables"},
    {typeid(Vehicle::DrivableVehicle), "ExitRightMinDistance", "Exit checks"},
    {typeid(Vehicle::DrivableTank), "GunController", "Tank Links"},
    {typeid(Vehicle::DrivableTank), "WheelTransformLeft", "Wheels and tracks"},
    {typeid(Vehicle::DrivableTank), "ExhaustGasPoint", "Tower and gun"},
    {typeid(Vehicle::DrivableHelicopter), "GunController", "Helicopter Links"},
    {typeid(Vehicle::DrivableHelicopter), "BigBlade", "Blades"},
    {typeid(Vehicle::DrivableHelicopter), "RigidbodyMaxDrag", "Physics"},
    {typeid(Vehicle::HelicopterController), "EnterInAnimationLength", "Main references"},
    {typeid(Vehicle::HelicopterController), "TiltAngleSpeed", "Tilt"},
    {typeid(Vehicle::HelicopterController), "VerticalMovementVelocity", "Vertical movement"},
    {typeid(Vehicle::HelicopterController), "SideMovementForce", "Side movement"},
    {typeid(Vehicle::HelicopterController), "MaxBladesRotateSpeed", "Blades"},
    {typeid(Weapons::RangedWeapon), "RangedWeaponType", "Ranged weapon"},
    {typeid(Weapons::RangedWeapon), "ShotSfx", "Effects"},
    {typeid(Weapons::RangedWeapon), "ShotgunBulletsCount", "Shooting"},
    {typeid(Weapons::RangedWeapon), "AmmoCartridgeCapacity", "Ammo"},
    {typeid(Weapons::MeleeWeapon), "MeleeType", "Melee weapon"},
    {typeid(Weapons::WeaponController), "AudioSource", "Main references"},
    {typeid(Weapons::WeaponController), "Weapons", "Weapons"},
    {typeid(GlobalComponent::Qwest::Qwest), "Name", "Quest"},
    {typeid(GlobalComponent::Qwest::Qwest), "Rewards", "Rewards"},
    {typeid(GlobalComponent::Qwest::Qwest), "TasksList", "Tasks"},
    {typeid(GlobalComponent::Qwest::Qwest), "StartPosition", "Start point"},
    {typeid(GlobalComponent::Qwest::Qwest), "StartDialog", "Dialogs"},
    {typeid(GlobalComponent::Qwest::GameEventManager), "SerializedQwests_ZH", "Quest data"},
    {typeid(GlobalComponent::Qwest::GameEventManager), "MMMark", "Marks"},
    {typeid(GlobalComponent::Qwest::GameEventManager), "QwestStartPrefab", "Prefabs"},
    {typeid(GlobalComponent::Qwest::GameEventManager), "achievmentUI", "Achievements"},
    {typeid(Traffic::TrafficManager), "CollisionDetectionLayes", "Road map"},
    {typeid(Traffic::TrafficManager), "TrafficDriverPrefab", "Drivers"},
    {typeid(Traffic::TrafficManager), "VehiclesPrefab", "Vehicles"},
    {typeid(Traffic::TrafficManager), "m_CitizenSpawnVehicles", "Spawn lists"},
    {typeid(Traffic::TrafficManager), "MaxCountVehicles", "Limits"},
    {typeid(Character::PlayerManager), "PlayerSignlineMask", "Player sight line"},
    {typeid(Shop::ShopManager), "Links", "Links"},
    {typeid(Shop::ShopManager), "BlankElement", "Blank elements"},
    {typeid(Shop::ShopManager), "gems", "Wallet"},
};

// The value carries no information; the constant is there so that the loop runs during static
// initialisation. It must stay below kSections, since the constants of one source file are
// initialised in the order they are defined.
const bool kSectionsMarked = [] {
    // Each FieldMarks is a temporary that is gone at the semicolon, so the mark has to be made by
    // its constructor. The first row, for example, puts "Main references" above
    // VehicleSubstrateColider.
    for (const auto& [type, field, title] : kSections) FieldMarks(type, field, {.separator = title});
    return true;
}();

}  // namespace
}  // namespace Game::Devtools
