/*
 * Pays one bonus from a repeating list on a new day, and shows the list as a calendar. Init loads
 * the position in the list and the time of the last payment from the profile; OnStart then pays if
 * another day has come, and stores both anew. The panel is separate from the payment: opening it
 * rebuilds the cells and selects the current one, and each selection fills the reward lines from a
 * pool. Two indices are kept, one for the bonus of this session and one for the next to come.
 */
#include "game/missions/daily/daily_bonuses_manager.hpp"

#include "engine/os/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/hud/bonus_info.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/panels/back_button.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace Game::GlobalComponent {
namespace {

constexpr Vec3 kSelectedScale{1.3f, 1.3f, 1};

}  // namespace

DESCRIBE(DailyBonus) { FIELDS(Icon, ReceivedIcon, Money, Gems, Item); }

DESCRIBE(DailyBonusUIButton) {
    FIELDS(BonusID, Image);
    METHODS(OnClick);
}

void DailyBonusUIButton::OnClick() { DailyBonusesManager::Instance()->SelectBonusUIButton(this); }

DESCRIBE(DailyBonusesManager) {
    FIELDS(Bonuses, BonusListRect, EmptyBonus, InfoPrimitivePrefab, GetBonusButton, ContentContainer);
    STATE(currentBonusIndex, todayBonusIndex, bonusReceivingTime, currentSelected);
    METHODS(ShowBonusesPanel, HideBonusesPanel, SelectBonusUIButton, ShowBonusInfo);
}

Ref<DailyBonusesManager> DailyBonusesManager::Instance() { return Service<DailyBonusesManager>::Found(); }

void DailyBonusesManager::Init() {
    // Only the first call loads; a later one would overwrite the session's index with the one
    // already moved on.
    if (std::exchange(inited, true)) return;
    // With 7 bonuses, 0 to 6 are kept, while a stored 7 or -1 starts the list again at 0.
    const int stored = BaseProfile::ResolveValue(currentBonusIndexKey, 0);
    // A damaged save must not point past the list.
    currentBonusIndex = todayBonusIndex = stored >= 0 && stored < Count(Bonuses) ? stored : 0;
    bonusReceivingTime = StoredReceivingTime();
}

// A time that cannot be read, or that lies ahead, counts as today, so that a damaged save never pays twice.
std::int64_t DailyBonusesManager::StoredReceivingTime() {
    // Nothing stored yet is no damage: the time starts at 0, not at today.
    if (!BaseProfile::HasKey(bonusReceivingTimeKey))
        return BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
    try {
        const auto time = BaseProfile::GetValue<std::int64_t>(bonusReceivingTimeKey);
        // A negative time, or one later than now, falls through to the repair below, as does a
        // value that cannot be read.
        if (time >= 0 && time <= TimeManager::Now()) return time;
    } catch (const BaseProfile::NullValueStoredExeption&) {
    }
    // The repair is stored as well, so that the next start reads a valid time and does not count
    // as today all over again.
    BaseProfile::StoreValue(TimeManager::Today(), bonusReceivingTimeKey);
    return TimeManager::Today();
}

void DailyBonusesManager::OnStart() {
    // Pays without waiting for the panel. The index and the time must have been loaded by Init
    // before this.
    if (SomeBonusAvailable()) ProceedCurrentBonus();
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

const DailyBonus& DailyBonusesManager::GetTodayBonus() const { return Bonuses.at(todayBonusIndex); }

void DailyBonusesManager::ProceedCurrentBonus() {
    ProceedBonus(GetTodayBonus());
    // The last bonus leads back to the first: of 7, index 6 gives (6 + 1) % 7 = 0. todayBonusIndex
    // stays, so GetTodayBonus still names the bonus just paid.
    currentBonusIndex = (todayBonusIndex + 1) % Count(Bonuses);
    bonusReceivingTime = TimeManager::Today();
    // Index and time are stored together: the time alone would repeat this bonus on the next day,
    // and the index alone would let another be paid today.
    BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    HideBonusesPanel();
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    // Added to the balance held now, so a bonus with no money or gems leaves that balance as it
    // was.
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus.Money);
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + bonus.Gems);
    if (bonus.Item) Shop::ShopManager::Instance()->Give(bonus.Item);
}

Ref<Object> DailyBonusesManager::Panel() const { return BonusListRect->Host().Parent(); }

void DailyBonusesManager::ShowBonusesPanel() {
    // The pause and the blocked back button last until HideBonusesPanel, which undoes both.
    if (const auto hud = UI::UIGame::Instance()) hud->Pause();
    BackButton::ChangeBackButtonsStatus(false);
    Panel()->SetActive(true);
    GenerateBonusList();
}

void DailyBonusesManager::HideBonusesPanel() {
    if (const auto hud = UI::UIGame::Instance()) hud->Resume();
    BackButton::ChangeBackButtonsStatus(true);
    Panel()->SetActive(false);
}

void DailyBonusesManager::GenerateBonusList() {
    // Each opening builds the calendar afresh.
    const Ref<Object> content = BonusListRect->Content->Host();
    for (const Ref<Object>& cell : content->Children()) cell->Destroy();
    // The old selection was one of the cells just destroyed, and SelectBonusUIButton would
    // otherwise try to shrink it.
    currentSelected = nullptr;
    for (int index = 0; index < Count(Bonuses); ++index) {
        const auto cell = CopyOf(EmptyBonus, content);
        cell->Host().SetActive(true);
        cell->Host().SetLocalScale({1, 1, 1});
        cell->BonusID = index;
        // Cells before the current index show as received: at index 3, those are 0, 1 and 2. Once
        // the index has wrapped to 0, none do.
        cell->Image->SetArt(index < currentBonusIndex ? Bonuses[index].ReceivedIcon : Bonuses[index].Icon);
    }
    if (const auto cell = BonusButtonByIndex(currentBonusIndex)) SelectBonusUIButton(cell);
}

Ref<DailyBonusUIButton> DailyBonusesManager::BonusButtonByIndex(int index) const {
    for (const Ref<Object>& child : BonusListRect->Content->Host().Children()) {
        const auto cell = child->Find<DailyBonusUIButton>();
        // Destroyed cells of an earlier list are passed over, since they carry the same ids as the
        // new ones.
        if (cell && !child->Destroyed() && cell->BonusID == index) return cell;
    }
    return nullptr;
}

void DailyBonusesManager::SelectBonusUIButton(Ref<DailyBonusUIButton> cell) {
    // Shrinks the old cell before enlarging the new one, so that selecting the same cell twice
    // leaves it enlarged.
    if (currentSelected) currentSelected->Host().SetLocalScale({1, 1, 1});
    cell->Host().SetLocalScale(kSelectedScale);
    currentSelected = cell;
    ShowBonusInfo(cell->BonusID);
}

void DailyBonusesManager::ShowBonusInfo(int index) {
    const DailyBonus& bonus = Bonuses.at(index);
    const std::string lang = Preferences::GetString("lang");
    const Shop::ShopIcons& icons = Shop::ShopManager::Instance()->ShopIcons;
    std::vector<std::pair<std::string, Ref<Sprite>>> lines;
    if (lang == "zh" || lang == "en") {
        const bool zh = lang == "zh";
        // An amount of zero gets no line: 5 gems and no money in English give just "Gems: 5".
        if (bonus.Gems != 0) lines.emplace_back(fmt::format("{}{}", zh ? "宝石: " : "Gems: ", bonus.Gems), icons.Gems);
        if (bonus.Money != 0)
            lines.emplace_back(fmt::format("{}{}", zh ? "金币: " : "Money: ", bonus.Money), icons.Money);
    }
    if (bonus.Item)
        lines.emplace_back(Shop::ShopInfoPanel::NameOf(bonus.Item->ShopVariables), bonus.Item->ShopVariables.ItemIcon);
    ShowBonusReward(lines);
}

void DailyBonusesManager::ShowBonusReward(const std::vector<std::pair<std::string, Ref<Sprite>>>& lines) {
    // Lines are handed back to the pool before new ones are taken, so those of the last selection
    // can serve again.
    ClearRewardContainer();
    for (const auto& [text, icon] : lines) {
        const auto line = PoolManager::Instance()->GetFromPool(InfoPrimitivePrefab);
        line->Host().SetParent(ContentContainer, Keep::Local);
        // A line from the pool may still carry the scale of its last use.
        line->Host().SetLocalScale({1, 1, 1});
        line->InfoText->SetText(text);
        line->IconImage->SetArt(icon);
    }
}

void DailyBonusesManager::ClearRewardContainer() {
    // Takes every child, so the container must hold nothing but lines from the pool.
    for (const Ref<Object>& line : ContentContainer->Children()) PoolManager::Instance()->ReturnToPool(line);
}

}  // namespace Game::GlobalComponent
