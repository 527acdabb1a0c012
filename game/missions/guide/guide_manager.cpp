/*
 * Guides the player by covering the screen except for a hole over one element and pointing a hand
 * at it. A click on a guided element goes to GuideClick, which hides the mask and picks the next
 * target or tip by the element's name. SetGuideMask either shows the mask at once or parks the
 * target until the pause ends, and OnLateFrame keeps hand and mask in step with the target
 * afterwards. Progress within the purchase and the opening quest lives in the counters buyTime and
 * missionPoint.
 */
#include "game/missions/guide/guide_manager.hpp"

#include "engine/ui/box.hpp"
#include "engine/ui/drawing/painter.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace {

constexpr float kShortTipSeconds = 3;
constexpr float kLongTipSeconds = 10;
constexpr int kTransformationTip = 4;
constexpr int kAfterTransformationTip = 5;
/// Turns the hand from pointing up and left to pointing down and left.
constexpr float kHandTurnDegrees = 90;

bool Paused() { return GameplayUtils::OnPause(); }

}  // namespace

DESCRIBE(GuideMask) {
    FIELDS(_target);
    STATE(_targetMin, _targetMax, _canRefresh);
    METHODS(_RefreshView);
}

void GuideMask::SetTarget(Ref<Object> target) {
    _target = target;
    _RefreshView();
}

// Clearing _canRefresh makes it a single request. With a target, OnLateFrame refreshes every frame
// anyway; without one, the flag allows one more pass, which closes the old hole.
void GuideMask::_RefreshView() {
    _canRefresh = false;
    if (!_target) {
        _targetMin = _targetMax = {};
        return Repaint();
    }
    const Rect screen = Box::ScreenAreaOf(*_target);
    const Vec2 min = Vec2(_cacheTrans->PointToLocal({screen.Min(), 0}));
    const Vec2 max = Vec2(_cacheTrans->PointToLocal({screen.Max(), 0}));
    // A rotated or mirrored mask can swap the corners on the way into local space, so they are
    // sorted again; Paint relies on min being the lower left.
    _SetTarget(glm::min(min, max), glm::max(min, max));
}

void GuideMask::_SetTarget(Vec2 min, Vec2 max) {
    // OnLateFrame comes through here every frame, so an unmoved target must not cause a repaint.
    if (min == _targetMin && max == _targetMax) return;
    _targetMin = min;
    _targetMax = max;
    Repaint();
}

// The target may move or appear with its panel after the mask was set, so the hole follows it while it is shown.
void GuideMask::OnLateFrame() {
    if (_canRefresh || _target) _RefreshView();
}

// Catching a point blocks it from what lies below. The target's area is read afresh here instead
// of from _targetMin and _targetMax, which are in the mask's own space.
bool GuideMask::Catches(Vec2 screenPoint) const {
    if (!_target) return Solid;
    return !Box::ScreenAreaOf(*_target).Contains(screenPoint);
}

void GuideMask::Paint(Painter& painter) {
    const Rect area = painter.Area();
    // Both corners at zero is how _RefreshView marks a missing target, so the cover is one full
    // quad.
    if (_targetMin == Vec2() && _targetMax == Vec2()) return painter.Quad(area, Tint());
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();
    // Corners 0 to 3 are the outer ones, clockwise from the top left; 4 to 7 are those of the hole
    // in the same order, so outer corner n faces hole corner n + 4.
    const Vec2 points[] = {{low.x, high.y},
                           {high.x, high.y},
                           {high.x, low.y},
                           {low.x, low.y},
                           {_targetMin.x, _targetMax.y},
                           {_targetMax.x, _targetMax.y},
                           {_targetMax.x, _targetMin.y},
                           {_targetMin.x, _targetMin.y}};
    const int first = painter.Corner(points[0], Tint());
    for (int i = 1; i < 8; ++i) painter.Corner(points[i], Tint());
    // Each row of four triangles covers two sides of the frame, two triangles a side: top, right,
    // bottom, left. The area between corners 4 to 7 gets none, which leaves the hole.
    constexpr int kTriangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                      {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& [a, b, c] : kTriangles) painter.Triangle(first + a, first + b, first + c);
}

DESCRIBE(GuideRects) {
    FIELDS(mission_Btn, mission_Item, mission_Close, sprint_Btn, transformation_Btn, shop_Btn, pistol_Btn, buy_Btn,
           equip_Btn, choose_Btn, choose2_Btn, ammoItem_Btn, ammo_Btn, medicine_Btn, shopClose_Btn, weapon_Btn);
}

DESCRIBE(GuideManager) {
    FIELDS(mask, hand, transformationBtn, guideRects, guideTip, guideTips);
    STATE(tipsIndex, missionPoint, buyTime);
    type.State("guiding", &GuideManager::guiding).State("onTips", &GuideManager::onTips);
    METHODS(SetGuideMask, HideGuideMask, GuideClick, SetGuideTips, Check_MissionPoint);
}

// A mask left over from an earlier visit of the scene would make every purchase free.
void GuideManager::OnCreate() {
    Service<GuideManager>::Register(this);
    *guiding = false;
    *onTips = false;
}

// A target that a screen of the standing game hides, as the pause menu hides the game's buttons, waits as well: a mask
// over that screen would catch every click and key meant for it, and nothing could ever reach the target.
void GuideManager::SetGuideMask(Ref<Object> target, bool delay, bool showHand) {
    // A later request overwrites the parked target and hand, so the newest one is shown when the
    // pause ends. Without a pause, the delay has no effect.
    if (Paused() && (delay || (target && !target->ActiveInScene()))) {
        temp_Target = target;
        temp_MaskHand = showHand;
        Start(MaskAfterPause());
        return;
    }
    ShowMask(target, showHand);
}

Routine GuideManager::MaskAfterPause() {
    while (Paused()) co_await NextFrame();
    ShowMask(temp_Target, temp_MaskHand);
}

void GuideManager::ShowMask(Ref<Object> target, bool showHand) {
    mask->Host().SetActive(true);
    mask->_canRefresh = true;
    mask->SetTarget(target);
    if (hand) hand->SetActive(showHand && target);
    *guiding = true;
    // Places the hand now instead of a frame late, and parks the mask again if a pause screen
    // hides the target.
    OnLateFrame();
}

// Layouts may still move the target in the frame in which it is shown, so the hand follows it. It points up and
// left at the bottom-right corner, and turns to another corner where the screen's edge leaves it no room.
void GuideManager::OnLateFrame() {
    // The same holds for a screen of the standing game that comes over the mask's target later: the mask steps aside.
    if (*guiding && mask->_target && Paused() && !mask->_target->ActiveInScene()) {
        const Ref<Object> target = mask->_target;
        // Read before HideGuideMask, which switches the hand off and would lose the setting.
        // Passing delay as true below makes SetGuideMask park the target, since the game is paused
        // here.
        const bool showHand = hand && hand->Active();
        HideGuideMask();
        return SetGuideMask(target, true, showHand);
    }
    if (!hand || !hand->Active() || !mask->_target) return;
    const Rect target = Box::ScreenAreaOf(*mask->_target);
    const Rect screen = Box::ScreenAreaOf(mask->Host());
    const Vec2 reach = Box::ScreenAreaOf(*hand).Size();
    // With the screen's bottom at 0, a target from y 40 to 100 and a hand 120 high give 40 - 120 =
    // -80, so the hand moves to the top edge at 100.
    const bool fromAbove = target.Min().y - reach.y < screen.Min().y;
    const bool fromLeft = target.Max().x + reach.x > screen.Max().x;
    const Vec2 bottomRight = GetCornerScreenPos(*mask->_target);
    const Vec2 corner(fromLeft ? target.Min().x : bottomRight.x, fromAbove ? target.Max().y : bottomRight.y);
    // The turn is 0 at the bottom right, 90 at the top right, -90 at the bottom left and 180 at
    // the top left, so the hand points at the target from each corner.
    const float turn = fromAbove ? (fromLeft ? 2 : 1) * kHandTurnDegrees : (fromLeft ? -kHandTurnDegrees : 0);
    hand->SetPosition({corner, hand->Position().z});
    hand->SetEuler({0, 0, turn});
}

Vec2 GuideManager::GetCornerScreenPos(const Object& rect) {
    const Rect screen = Box::ScreenAreaOf(rect);
    return {screen.Max().x, screen.Min().y};
}

void GuideManager::HideGuideMask() {
    *guiding = false;
    if (mask) mask->Host().SetActive(false);
    if (hand) hand->SetActive(false);
}

// The strings are the names of scene objects, so renaming one there breaks the chain at that step.
// A name without a match just ends the guiding, because the mask is already hidden.
void GuideManager::GuideClick(Ref<Object> clicked) {
    if (!*guiding || !clicked) return;
    HideGuideMask();
    const std::string& name = clicked->Name();
    const GuideRects& rects = guideRects;
    const auto next = [&](const Ref<Object>& target) { SetGuideMask(target, false, true); };
    if (name == "MissionButton") return next(rects.mission_Item);
    if (name == "GetButton") return next(rects.mission_Close);
    if (name == "Close") return SetGuideTips(0, false);
    if (name == "Sprint") return SetGuideTips(1, false);
    if (name == "Transformation") return SetGuideTips(kTransformationTip, true);
    if (name == "ShopButton") return AfterShopButton();
    if (name == "PistolTransformer" || name == "Battery" || name == "Medicine") return next(rects.buy_Btn);
    if (name == "Buy" || name == "OpenExcengePanel") return AfterBuy();
    if (name == "Equip") return next(rects.choose_Btn);
    if (name == "Weapon") return next(rects.choose2_Btn);
    if (name == "Weapon2") return next(rects.ammoItem_Btn);
    if (name == "Patrons") return next(rects.ammo_Btn);
    if (name == "Weapon2_0") return SetGuideTips(6, false);
    if (name == "ShopClose") return SetGuideMask(rects.weapon_Btn, true, true);
}

void GuideManager::AfterShopButton() {
    const auto popup = PopupReward::Instance();
    const auto shop = Game::Shop::ShopManager::Instance();
    const Ref<Game::Items::GameItem> gift = popup && !popup->weaponItems.empty() ? popup->weaponItems[0] : nullptr;
    if (!gift || !shop) return;
    if (shop->ItemAvailableForBuy(gift)) return SetGuideMask(guideRects.pistol_Btn, false, true);
    // An item no longer available for buying skips the first purchase step: buyTime goes from 0 to
    // 1, so the next "Buy" leads to medicine_Btn, not choose_Btn.
    ++buyTime;
    SetGuideMask(gift->ShopVariables.InstantEquip ? guideRects.equip_Btn : guideRects.ammoItem_Btn, false, true);
}

void GuideManager::AfterBuy() {
    // The step is the count before this purchase: 0, 1 and 2 each have a target, and later
    // purchases show nothing.
    const int step = buyTime++;
    if (step == 0) SetGuideMask(guideRects.choose_Btn, false, true);
    if (step == 1) SetGuideMask(guideRects.medicine_Btn, false, true);
    if (step == 2) SetGuideMask(guideRects.shopClose_Btn, false, true);
}

void GuideManager::SetGuideTips(int index, bool longTime) {
    // Ends a tip that is still being timed; otherwise its timer would hide the new one early.
    StopRoutines();
    Start(ShowTip(index, longTime));
}

Routine GuideManager::ShowTip(int index, bool longTime) {
    tipsIndex = index;
    // Exactly the tip at the index is switched on; an index outside the list leaves all of them
    // off. The surrounding guideTip appears only after the pause.
    for (std::size_t i = 0; i < guideTips.size(); ++i) guideTips[i]->SetActive(int(i) == index);
    while (Paused()) co_await NextFrame();
    guideTip->SetActive(true);
    *onTips = true;
    co_await RealSeconds(longTime ? kLongTipSeconds : kShortTipSeconds);
    guideTip->SetActive(false);
    *onTips = false;
    // Tip 4 stays for 10 seconds and is followed by tip 5 for 3. This call comes last because
    // SetGuideTips stops running routines before it starts the next.
    if (index == kTransformationTip) SetGuideTips(kAfterTransformationTip, false);
}

void GuideManager::Check_MissionPoint() {
    using Game::GlobalComponent::Qwest::GameEventManager;
    using Game::GlobalComponent::Qwest::Qwest;
    const auto hub = GameEventManager::Instance();
    const auto marked = hub ? hub->MarkedQwest : nullptr;
    if (!marked || !hub->StartMarkOf(marked) || marked->Name != Qwest::kOpeningName) return;
    // Counted only past the check above, so points of other quests do not shift the steps. The
    // first arrival shows the sprint button, the second nothing, the third tip 2.
    const int arrival = missionPoint++;
    if (arrival == 0) SetGuideMask(guideRects.sprint_Btn, false, true);
    if (arrival == 2) SetGuideTips(2, false);
}
