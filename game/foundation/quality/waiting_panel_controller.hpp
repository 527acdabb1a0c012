#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent::Quality {

/// Covers an expensive switch with a panel for a few frames.
class WaitingPanelController final : public engine::Component {
public:
    static void Describe(engine::Type<WaitingPanelController>& type);
    static engine::Ref<WaitingPanelController> Instance() { return Service<WaitingPanelController>::Found(); }

    /// Calls back once the panel has been drawn.
    void StartWaiting(std::function<void()> callback);

    engine::Ref<engine::Object> PanelWaiting;

private:
    void OnLateFrame() override;
    engine::Routine CallWhenShown(std::function<void()> callback);

    /// The frame in which the panel hides; 0 while idle.
    std::int64_t timer = 0;
};

}  // namespace Game::GlobalComponent::Quality
