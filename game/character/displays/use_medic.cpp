/*
 * Spends a medicine to heal the hero, or offers another way to be healed. `Use` tries in turn:
 * only a message at full health, an owned item, a rewarded video, and last the shop. The count is
 * read from the shop manager each time, so the label has to be refreshed after a change.
 */
#include "game/character/displays/use_medic.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::UI {
namespace {

// Also runs as the video's callback, so it looks the hero up at that time rather than keeping one
// from the press.
void HealFully() {
    Character::Player& hero = PlayerManager::Hero();
    hero.AddHealth(hero.Health->Max);
}

}  // namespace

DESCRIBE(UseMedic) {
    FIELDS(useMedicine, t_MedicCount, MedicineGameItem, MenuPanelManager, UI, PausePanel, Buttons);
    PROPERTIES(MedicCount);
    METHODS(Use, UpdateValueText);
}

void UseMedic::OnStart() {
    Service<UseMedic>::Register(this);
    UpdateValueText();
}

int UseMedic::MedicCount() const { return MedicineGameItem ? Shop::ShopManager::GetBIValue(MedicineGameItem->ID) : 0; }

void UseMedic::SetMedicCount(int count) const { Shop::ShopManager::SetBIValue(MedicineGameItem->ID, count); }

void UseMedic::UpdateValueText() const { t_MedicCount->SetText(std::to_string(MedicCount())); }

void UseMedic::Use() {
    if (const CharacterStat& health = *PlayerManager::Hero().Health; health.Current == health.Max) {
        const auto text = ByLanguage("你很健康", "You are healthy");
        if (text) InGameLogManager::Instance()->RegisterNewMessage(MessageType::Item, *text);
    } else if (MedicCount() > 0) {
        // `MedicCount` is above 0 only with an item set, so its ID can be read here.
        SetMedicCount(MedicCount() - 1);
        UpdateValueText();
        HealFully();
    } else if (Constant::Instance()->getReward()) {
        Constant::Instance()->PlayVideoThen("免费获得治疗", HealFully);
    } else {
        OpenShop();
    }
}

void UseMedic::OpenShop() const {
    MenuPanelManager->OpenPanel(UI->PausePanel);
    UI->Pause();
    // The global qualifier is needed, as the member of the same name hides the type.
    PausePanel->Find<::MenuPanelManager>()->OpenPanel(UI->ShopPanel);
    Shop::ShopManager::Instance()->Enable();
    Shop::ShopManager::Instance()->JumpTo(Shop::ShopManager::Instance()->GetShopItem(MedicineGameItem->ID));
    Buttons->SetActive(false);
}

}  // namespace Game::UI
