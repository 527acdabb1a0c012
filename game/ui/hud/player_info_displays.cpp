/*
 * Turns wallet values into labels, sliders and pictures. On creation the base class subscribes to
 * the value that GetInfoType names, and Follow stores each number in InfoValue before the
 * subclass's Display draws it. Display therefore takes no argument and can rely on InfoValue being
 * current.
 */
#include "game/ui/hud/player_info_displays.hpp"

#include "game/foundation/localization/localization_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::UI {
namespace {

// Matches the whole prefix, trailing space included. Any other prefix gives an empty string, so
// the number then stands alone.
std::string ChinesePrefix(const std::string& english) {
    if (english == "Level: ") return "等级：";
    return english == "Skill Points: " ? "技能点数：" : "";
}

}  // namespace

REGISTER_TYPE(PlayerInfoDisplayBase);

void PlayerInfoDisplayBase::OnCreate() {
    const auto wallet = Character::PlayerInfoManager::Instance();
    wallet->AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::Follow});
    // Draws the present value at once instead of waiting for the first change.
    Follow(wallet->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::Follow(int value) {
    InfoValue = value;
    Display();
}

DESCRIBE(PlayerIntInfoDisplay) { FIELDS(InfoType, TextLink, BeforeText); }

void PlayerIntInfoDisplay::Display() {
    if (!TextLink) return;
    const std::string prefix =
        StoredLanguage() == LocalizationManager::chinese ? ChinesePrefix(BeforeText) : BeforeText;
    TextLink->SetText(prefix + std::to_string(InfoValue));
}

DESCRIBE(PlayerExperienceDisplay) { FIELDS(SliderLink, TextLink); }

void PlayerExperienceDisplay::Display() {
    const int needed = Character::Stats::LevelManager::Instance()->ExpForNextLevel;
    if (TextLink) TextLink->SetText(fmt::format("{}/{}", InfoValue, needed));
    if (!SliderLink) return;
    SliderLink->SetMax(static_cast<float>(needed));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

DESCRIBE(PlayerVipLevelDisplay) { FIELDS(ImageLink); }

void PlayerVipLevelDisplay::Display() {
    // Below level 1 nothing is looked up and the picture keeps its art.
    if (InfoValue <= 0) return;
    const Shop::ShopPlace place = Shop::ShopManager::Instance()->GetVipItem(InfoValue);
    if (place) ImageLink->SetArt(place.button->GameItem->ShopVariables.ItemIcon);
}

}  // namespace Game::UI
