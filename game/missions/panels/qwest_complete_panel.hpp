#pragma once

#include "game/foundation/services/service.hpp"
#include "game/missions/quests/universal_reward.hpp"

namespace engine {
class Label;
}

namespace Game::GlobalComponent::Qwest {

/// Shows for a moment what a quest or an achievement paid.
class QwestCompletePanel final : public engine::Component {
public:
    static void Describe(engine::Type<QwestCompletePanel>& type);
    static engine::Ref<QwestCompletePanel> Instance();

    /// The panel has a fixed header, and ignores the one that it is given.
    void ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward);
    void HideQwestInfo();

    engine::Ref<engine::Object> MissionCompletePanel;
    engine::Ref<engine::Label> HeaderText;
    engine::Ref<engine::Label> RewardText;
    bool rewardShow = false;

private:
    void OnCreate() override { Service<QwestCompletePanel>::Register(this); }
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent::Qwest
