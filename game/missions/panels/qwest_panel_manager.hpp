#pragma once

#include "game/missions/quests/game_event_manager.hpp"

namespace engine {
class Sprite;
}

namespace Game::GlobalComponent::Qwest {

/// A row of the pause menu's quest list.
class QwestUIRecord final : public engine::Component {
public:
    static void Describe(engine::Type<QwestUIRecord>& type);

    /// Makes its quest the marked one.
    void RecordClick();
    void CancelQwest();

    GameEventManager::QwestRef Qwest;
};

/// The pause menu's list of active quests, filled each time it opens.
class QwestPanelManager final : public engine::Component {
public:
    static void Describe(engine::Type<QwestPanelManager>& type);

    void Refresh();

    engine::Ref<engine::Sprite> markSprite;
    engine::Ref<engine::Sprite> defaultSprite;
    /// The first is shown when no quest is active.
    std::vector<engine::Ref<QwestUIRecord>> Records;
    /// The first row's texts: with nothing chosen in the mission centre, and with a quest chosen but not begun.
    engine::Ref<engine::Object> NoneText;
    engine::Ref<engine::Object> NotBegunText;

private:
    void OnEnable() override { Refresh(); }
    // A quest may be taken or given up while the list shows.
    void OnFrame() override;

    engine::Ref<Qwest> shownChoice;
};

}  // namespace Game::GlobalComponent::Qwest
