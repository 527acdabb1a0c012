#pragma once

#include "engine/engine.hpp"

/// Leads a new player from button to button.
class GuideManager final : public engine::Component {
public:
    // TODO(missions): the masks, the hand and the tips
    /// A mask is shown. Meanwhile the shop charges nothing.
    static inline engine::PerRun<bool> guiding;
};
