#pragma once

#include "engine/ui/visual.hpp"
#include "game/foundation/services/service.hpp"

/// A dark cover over the whole screen but for a hole over one element, where touches go through.
class GuideMask final : public engine::Visual {
public:
    static void Describe(engine::Type<GuideMask>& type);

    /// Makes a hole over the target, or none without one.
    void SetTarget(engine::Ref<engine::Object> target);
    /// Follows the target again.
    void _RefreshView();
    /// Sets the hole, in its own space; redraws only on a change.
    void _SetTarget(engine::Vec2 min, engine::Vec2 max);

    bool Catches(engine::Vec2 screenPoint) const override;

    engine::Ref<engine::Object> _target;
    engine::Vec2 _targetMin;
    engine::Vec2 _targetMax;
    bool _canRefresh = false;

protected:
    void Paint(engine::Painter& painter) override;

private:
    void OnCreate() override { _cacheTrans = Host(); }
    void OnLateFrame() override;

    engine::Ref<engine::Object> _cacheTrans;
};

/// The elements that the guide points at, one after another.
struct GuideRects {
    static void Describe(engine::Type<GuideRects>& type);

    engine::Ref<engine::Object> mission_Btn;
    engine::Ref<engine::Object> mission_Item;
    engine::Ref<engine::Object> mission_Close;
    engine::Ref<engine::Object> sprint_Btn;
    engine::Ref<engine::Object> transformation_Btn;
    engine::Ref<engine::Object> shop_Btn;
    engine::Ref<engine::Object> pistol_Btn;
    engine::Ref<engine::Object> buy_Btn;
    engine::Ref<engine::Object> equip_Btn;
    engine::Ref<engine::Object> choose_Btn;
    engine::Ref<engine::Object> choose2_Btn;
    engine::Ref<engine::Object> ammoItem_Btn;
    engine::Ref<engine::Object> ammo_Btn;
    engine::Ref<engine::Object> medicine_Btn;
    engine::Ref<engine::Object> shopClose_Btn;
    engine::Ref<engine::Object> weapon_Btn;
};

/// Leads a new player from button to button: it darkens all but one, points a hand at it, and decides by the name
/// of each clicked button what to show next, with short tips in between.
class GuideManager final : public engine::Component {
public:
    static void Describe(engine::Type<GuideManager>& type);
    /// The scene's guide, or none.
    static engine::Ref<GuideManager> Instance() { return Service<GuideManager>::Registered(); }

    /// Waits for the end of a pause first when `delay` is set.
    void SetGuideMask(engine::Ref<engine::Object> target, bool delay, bool showHand);
    void HideGuideMask();
    /// A guided button was clicked.
    void GuideClick(engine::Ref<engine::Object> clicked);
    /// Shows one tip for 3 s, or 10 s when `longTime` is set, once the game runs.
    void SetGuideTips(int index, bool longTime);
    /// The player reached a point of the marked quest.
    void Check_MissionPoint();
    /// The bottom-right corner of an element, in screen pixels.
    static engine::Vec2 GetCornerScreenPos(const engine::Object& rect);

    /// A mask is shown. Meanwhile the shop charges nothing.
    static inline engine::PerRun<bool> guiding;
    /// A tip is shown.
    static inline engine::PerRun<bool> onTips;

    engine::Ref<GuideMask> mask;
    engine::Ref<engine::Object> hand;
    /// Shown once the opening quest is done.
    engine::Ref<engine::Object> transformationBtn;
    GuideRects guideRects;
    engine::Ref<engine::Object> guideTip;
    std::vector<engine::Ref<engine::Object>> guideTips;

    int tipsIndex = 0;
    /// Arrivals at points since the marked quest began.
    int missionPoint = 0;
    /// Purchase steps since the guided purchase began.
    int buyTime = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Routine MaskAfterPause();
    engine::Routine ShowTip(int index, bool longTime);
    void ShowMask(engine::Ref<engine::Object> target, bool showHand);
    void AfterShopButton();
    void AfterBuy();

    std::array<engine::Vec2, 4> corners{};
    engine::Ref<engine::Object> temp_Target;
    bool temp_MaskHand = false;
};
