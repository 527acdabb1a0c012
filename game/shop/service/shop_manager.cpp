#include "game/shop/service/shop_manager.hpp"

#include "game/shop/items/items_manager.hpp"

using namespace engine;

namespace Game::Shop {

DESCRIBE(ShopManager) {
    FIELDS(ShowDebug);
    METHODS(GetBIValue, SetBIValue, DeleteFromBI);
}

void ShopManager::Init() {
    if (inited) return;
    Service<ShopManager>::Register(this);
    // TODO(shop): begin to load the scene "ShopRoom" additively
    Items::ItemsManager::Instance()->Init();
    // TODO(shop): StuffManager.Init, the player's abilities and ShopInfoPanelManager.Init
    LoadBI();
    // TODO(shop): SalesManager.Init before, and FillShopStuffDictionary after, the next line
    inited = true;
}

void ShopManager::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

}  // namespace Game::Shop
