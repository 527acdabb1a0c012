/*
 * Opens a social page and pays a money bonus once: the stored flag `kBonusKey` decides both the
 * payment and the label, which is set at the start and again after each press.
 */
#include "game/platform/promotion/follow_us.hpp"

#include "engine/os/device.hpp"
#include "engine/ui/label.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/player_info_manager.hpp"

using namespace engine;

namespace Game::FollowUs {

DESCRIBE(FollowUs) {
    FIELDS(bonus, bonusText, VkLink, FBLink);
    METHODS(openVkPage, openFBPage);
}

bool FollowUs::BonusUsed() { return BaseProfile::ResolveValue(kBonusKey, false); }

void FollowUs::ChangeText() { bonusText->SetText(BonusUsed() ? "follow us" : "follow us to get bonuses 2000"); }

void FollowUs::OpenPage(const std::string& link) {
    if (!link.empty()) Device::OpenLink(link);
    // Both links share the flag, so a press on the second page pays nothing.
    if (!BonusUsed()) {
        BaseProfile::StoreValue(true, kBonusKey);
        Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, bonus);
    }
    ChangeText();
}

}  // namespace Game::FollowUs
