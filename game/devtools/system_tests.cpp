/*
 * Gives the inspector small probes of the item catalogue, the player swap, a set of switched
 * objects and the store. The first two work through the game's own manager instances, so a press
 * changes the running game and not a copy. The object switch keeps its place in an index and shows
 * the current object's name on a label. The store example runs by itself at start, in developer
 * runs.
 */
#include "game/devtools/system_tests.hpp"

#include "engine/dev/inspector_marks.hpp"
#include "engine/ui/label.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/platform/purchases/purchases.hpp"
#include "game/shop/items/items_manager.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::Devtools {

DESCRIBE(TestItemSystem) {
    FIELDS(ShowItems, ClearItems);
    METHODS(ShowAllItems, ClearAllItems);
}

namespace {

// Each mark names its field and method as text, so the compiler does not notice when either is
// renamed.
const DevGui::FieldMarks kShowItemsButton(typeid(TestItemSystem), "ShowItems", {.button = "ShowAllItems"});
const DevGui::FieldMarks kClearItemsButton(typeid(TestItemSystem), "ClearItems", {.button = "ClearAllItems"});
const DevGui::FieldMarks kStartButton(typeid(PlayerSwitchTest), "testStart", {.button = "StartTest"});
const DevGui::FieldMarks kStopButton(typeid(PlayerSwitchTest), "testStop", {.button = "StopTest"});

}  // namespace

void TestItemSystem::ShowAllItems() {
    const Items::ItemsManager::Registry& items = Items::ItemsManager::Instance()->Items();
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) Log::Info("name {} ID {}", item->Host().Name(), item->ID);
}

void TestItemSystem::ClearAllItems() {
    const Ref<Items::ItemsManager> catalogue = Items::ItemsManager::Instance();
    catalogue->ClearRegistry();
    // Counted again after the clearing, so the log shows what is really left.
    Log::Info("{}", catalogue->Items().size());
}

DESCRIBE(PlayerSwitchTest) {
    FIELDS(NewPlayerPref, testStart, testStop);
    METHODS(StartTest, StopTest);
}

void PlayerSwitchTest::StartTest() {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    // The position is read from the present player before the swap begins, which puts the new hero
    // on the same spot.
    heroes->SwitchPlayer(NewPlayerPref, heroes->Player->Host().Position());
}

void PlayerSwitchTest::StopTest() { PlayerManager::Instance()->ResetPlayer(); }

DESCRIBE(CameraSwitch) {
    FIELDS(objects, currentActiveObject, text);
    METHODS(NextCamera);
}

// Writes the name only; which objects are active stays as the scene has it until NextCamera runs.
void CameraSwitch::OnEnable() { ShowName(); }

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    // The remainder wraps the index: of three objects, 2 is followed by (2 + 1) % 3 = 0. An empty
    // list has returned above, as it would divide by zero.
    currentActiveObject = (currentActiveObject + 1) % static_cast<int>(objects.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        objects[index]->SetActive(static_cast<int>(index) == currentActiveObject);
    }
    ShowName();
}

void CameraSwitch::ShowName() {
    // With an empty list even index 0 is out of range, so this also covers that case.
    if (!text || currentActiveObject >= static_cast<int>(objects.size())) return;
    text->SetText(objects[static_cast<std::size_t>(currentActiveObject)]->Name());
}

REGISTER_TYPE(IAPExample);

void IAPExample::OnStart() {
    if (!Run::Developer()) return;
    IAPController::Catalogue& products = IAPController::Items();
    for (const IAPController::Item item : {IAPController::Item::Money100, IAPController::Item::Money200}) {
        const auto product = products.find(item);
        // A product absent from the catalogue is passed over, not added.
        if (product != products.end()) {
            product->second.Callback = [](const std::string& /*receipt*/, bool /*succeeded*/) {};
        }
    }
}

REGISTER_TYPE(DebugController);
REGISTER_TYPE(Namespace);

}  // namespace Game::Devtools
