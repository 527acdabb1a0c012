// The inspector's lists of names, and the marks that other components' fields bear.

#include "game/devtools/selective_string_tags.hpp"

#include "engine/dev/inspector_marks.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/boss_missions/mission_config.hpp"
#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"

using namespace engine;
using DevGui::FieldMarks;
using DevGui::SelectiveStringAttribute;
using DevGui::ShowOnlyAttribute;

namespace Game::Devtools {

std::vector<std::string> SelectiveStringTagsContainer::MarkType() {
    return {"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
}

std::vector<std::string> SelectiveStringTagsContainer::TransformerType() {
    std::vector<std::string> names;
    for (const EnumInfo::Member& member : EnumOf<Character::TransformerType>().Members()) names.push_back(member.name);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

const DevGui::PickList kMarkTypes("MarkType", &SelectiveStringTagsContainer::MarkType);
const DevGui::PickList kTransformerTypes("TransformerType", &SelectiveStringTagsContainer::TransformerType);

const FieldMarks kMissionScene(typeid(Mission::MissionConfigBase), "sceneName", {.scene = DevGui::SceneAttribute{}});
const FieldMarks kMissionId(typeid(Mission::MissionConfigBase), "missionId", {.showOnly = ShowOnlyAttribute{}});
const FieldMarks kItemId(typeid(Items::GameItem), "ID", {.showOnly = ShowOnlyAttribute{}});
const FieldMarks kMarkType(typeid(UI::MarkDetails), "markType", {.selective = SelectiveStringAttribute{"MarkType"}});

const FieldMarks kSaveDialogs(typeid(DialogSystem::DialogManager), "SaveCheckedDialogs",
                              {.button = "SaveCheckedDialogsAsJson"});
const FieldMarks kExportDialog(typeid(DialogSystem::DialogManager), "ExportDialogInList", {.button = "ExportDialog"});
const FieldMarks kFindPlaceholders(typeid(Items::StuffHelper), "AutoFindObj", {.button = "StuffFilling"});

const FieldMarks kVehicleReferences(typeid(Vehicle::DrivableVehicle), "VehicleSubstrateColider",
                                    {.separator = "Main references"});
const FieldMarks kVehicleFigures(typeid(Vehicle::DrivableVehicle), "Acceleration",
                                 {.separator = "Vehicle specific variables"});
const FieldMarks kTankLinks(typeid(Vehicle::DrivableTank), "GunController", {.separator = "Tank Links"});

}  // namespace
}  // namespace Game::Devtools
