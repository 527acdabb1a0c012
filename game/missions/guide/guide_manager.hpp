#pragma once

#include "game/foundation/services/service.hpp"

/// Leads a new player from button to button.
class GuideManager final : public engine::Component {
public:
    static void Describe(engine::Type<GuideManager>& type);
    /// The scene's guide, or none.
    static engine::Ref<GuideManager> Instance() { return Service<GuideManager>::Registered(); }

    // TODO(missions): the masks, the hand and the tips
    /// A mask is shown. Meanwhile the shop charges nothing.
    static inline engine::PerRun<bool> guiding;

    /// Shown once the opening quest is done.
    engine::Ref<engine::Object> transformationBtn;

private:
    void OnCreate() override { Service<GuideManager>::Register(this); }
};
