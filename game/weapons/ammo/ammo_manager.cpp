/*
 * Keeps a list of ammunition containers and routes requests to them by kind or by item. Init()
 * fills the list from the children, and since GetContainer() and AddContainer() call it first,
 * callers need no set-up of their own. CreateContainer() extends the list at run time with a child
 * object per new kind.
 */
#include "game/weapons/ammo/ammo_manager.hpp"

#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Items::GameItemAmmo;

DESCRIBE(AmmoManager) { METHODS(GetContainer, AddAmmo, UpdateAmmo); }

void AmmoManager::Init() {
    // The flag is set before the work, so a call that comes back here during the loop returns at
    // once.
    if (std::exchange(inited, true)) return;
    ammoContainers = FindAllInChildren<JointAmmoContainer>();
    for (const auto& container : ammoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    Init();
    for (const auto& container : ammoContainers) {
        // None matches nothing, even a container whose item has that kind.
        if (type != AmmoTypes::None && container->GameItemAmmo->AmmoType == type) return container;
    }
    return nullptr;
}

void AmmoManager::CreateContainer(Ref<GameItemAmmo> item) {
    if (GetContainer(item->AmmoType)) return;
    const auto container = Object::Create(std::string(EnumName(item->AmmoType)), Host())->Add<JointAmmoContainer>();
    const int* stored = Game::Shop::ShopManager::BoughtItemsCoins().Find(item->ID);
    container->GameItemAmmo = item;
    // The pointer is tested, not the number: a stored 0 stays 0, and only a missing entry gives a
    // full stack.
    container->SetAmmoCount(stored ? *stored : item->ShopVariables.PerStackAmount);
    ammoContainers.push_back(container);
}

void AmmoManager::AddContainer(Ref<GameItemAmmo> item) {
    Init();
    for (const auto& container : ammoContainers) {
        if (container->GameItemAmmo->ID == item->ID) return container->AddStack();
    }
    CreateContainer(item);
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    if (const auto container = GetContainer(type)) container->AddStack();
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const auto container = GetContainer(type)) container->UpdateAmmo();
}
