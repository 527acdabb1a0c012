/*
 * Pays a reward in a fixed order: money or gems, experience, the item, then the faction relations.
 * Money and experience of 0 or less are skipped. `GiveReward` keeps no record of having paid, so
 * each call pays again. It hands on the plain amounts, and the VIP share is worked out here just
 * for the texts.
 */
#include "game/missions/quests/universal_reward.hpp"

#include "game/city/factions/factions_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;
using namespace Game;
using Character::PlayerInfoManager;
using Character::PlayerInfoType;

namespace {

void Tell(MessageType type, const std::string& text) { InGameLogManager::Instance()->RegisterNewMessage(type, text); }

void GiveItem(Ref<Items::GameItem> item) {
    Tell(MessageType::Item, Shop::ShopInfoPanel::NameOf(item->ShopVariables));
    const auto weapon = item.As<Items::GameItemWeapon>();
    // A weapon that the player already has turns into ammunition of its type. The message above
    // names the weapon either way.
    if (weapon && Shop::ShopManager::BoughtAlredy(item)) {
        AmmoManager::Instance()->AddAmmo(weapon->Weapon->AmmoType);
    } else {
        Shop::ShopManager::Instance()->Give(item, false);
    }
}

// ID 0 stands for no item and is not looked up.
Ref<Items::GameItem> FindItem(int id) { return id == 0 ? nullptr : Items::ItemsManager::Instance()->GetItem(id); }

}  // namespace

DESCRIBE(FactionRelationReward) { FIELDS(Faction, ChangeRelationValue); }

DESCRIBE(UniversalReward) { FIELDS(ExperienceReward, MoneyReward, RewardInGems, ItemRewardID, RelationRewards); }

float UniversalReward::VipShare(PlayerInfoType type, int amount) {
    // The multiplier is a percentage: 20 on an amount of 50 gives 10. The cast keeps fractions, so
    // 5 on 50 gives 2.5.
    return PlayerInfoManager::Instance()->GetVipMult(type) * static_cast<float>(amount) / 100;
}

std::string UniversalReward::AmountWithShareText(PlayerInfoType type, int amount) {
    if (PlayerInfoManager::VipLevel() <= 0) return std::to_string(amount);
    return fmt::format("{} + {}", amount, ToText(VipShare(type, amount)));
}

std::string UniversalReward::AmountWithShareAddedText(PlayerInfoType type, int amount) {
    if (PlayerInfoManager::VipLevel() <= 0) return std::to_string(amount);
    return ToText(static_cast<float>(amount) + VipShare(type, amount));
}

void UniversalReward::GiveReward() const {
    if (MoneyReward > 0) {
        const PlayerInfoType currency = RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money;
        Tell(RewardInGems ? MessageType::Gems : MessageType::Money, AmountWithShareText(currency, MoneyReward));
        PlayerInfoManager::Instance()->ChangeInfoValue(currency, MoneyReward, true);
    }
    if (ExperienceReward > 0) {
        // The text is made before the experience is added, so it shows the VIP share as it stood
        // until then.
        const std::string text = AmountWithShareText(PlayerInfoType::Experience, ExperienceReward);
        Character::Stats::LevelManager::Instance()->AddExperience(ExperienceReward, true);
        Tell(MessageType::Experience, text);
    }
    if (const auto item = FindItem(ItemRewardID)) GiveItem(item);
    for (const FactionRelationReward& relation : RelationRewards) {
        FactionsManager::Instance()->ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        // Saved inside the loop, so one faction's change is stored before the next is made.
        FactionsManager::Instance()->SavePlayerRelations();
    }
}

bool UniversalReward::IsHaveReward() const {
    // These conditions mirror those of `GiveReward`, and the two must change together. One
    // relation entry is enough, even with a change of 0.
    return MoneyReward > 0 || ExperienceReward > 0 || FindItem(ItemRewardID) || !RelationRewards.empty();
}
