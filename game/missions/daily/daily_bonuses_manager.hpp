#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Picture;
class ScrollView;
class Sprite;
}  // namespace engine

namespace Game::Items {
class GameItem;
}

namespace Game::UI {
class BonusInfoPrimitive;
}

namespace Game::GlobalComponent {

/// One day's bonus of the calendar.
struct DailyBonus {
    static void Describe(engine::Type<DailyBonus>& type);

    engine::Ref<engine::Sprite> Icon;
    /// Shown once the bonus has been paid.
    engine::Ref<engine::Sprite> ReceivedIcon;
    int Money = 0;
    int Gems = 0;
    engine::Ref<Items::GameItem> Item;
};

/// A cell of the bonus calendar.
class DailyBonusUIButton final : public engine::Component {
public:
    static void Describe(engine::Type<DailyBonusUIButton>& type);

    void OnClick();

    int BonusID = 0;
    engine::Ref<engine::Picture> Image;
};

/// Pays the next bonus of its list at the first start on a new day, and shows all of them on request.
class DailyBonusesManager final : public engine::Component {
public:
    static void Describe(engine::Type<DailyBonusesManager>& type);
    static engine::Ref<DailyBonusesManager> Instance();

    static constexpr const char* currentBonusIndexKey = "BonusIndex";
    static constexpr const char* bonusReceivingTimeKey = "BonusReceiving";

    void Init();
    void ProceedCurrentBonus();
    void ProceedBonus(const DailyBonus& bonus);
    const DailyBonus& GetTodayBonus() const;
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void GenerateBonusList();
    engine::Ref<DailyBonusUIButton> BonusButtonByIndex(int index) const;
    void SelectBonusUIButton(engine::Ref<DailyBonusUIButton> cell);
    void ShowBonusInfo(int index);
    void ShowBonusReward(const std::vector<std::pair<std::string, engine::Ref<engine::Sprite>>>& lines);
    void ClearRewardContainer();
    /// Whether today is later than the day of the last bonus.
    bool SomeBonusAvailable() const;

    std::vector<DailyBonus> Bonuses;
    /// The calendar; its parent is the panel.
    engine::Ref<engine::ScrollView> BonusListRect;
    engine::Ref<DailyBonusUIButton> EmptyBonus;
    engine::Ref<UI::BonusInfoPrimitive> InfoPrimitivePrefab;
    engine::Ref<engine::Object> GetBonusButton;
    engine::Ref<engine::Object> ContentContainer;

    /// The next bonus to pay, and the one paid today.
    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    std::int64_t bonusReceivingTime = 0;
    engine::Ref<DailyBonusUIButton> currentSelected;

private:
    void OnCreate() override { Init(); }
    void OnStart() override;

    engine::Ref<engine::Object> Panel() const;
    static std::int64_t StoredReceivingTime();

    bool inited = false;
};

}  // namespace Game::GlobalComponent
