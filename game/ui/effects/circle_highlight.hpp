#pragma once

#include "engine/engine.hpp"

namespace engine {
class WorldSprite;
}

/// Sends a ring outwards from a world sprite, through its shader.
class CircleHighlight final : public engine::Component {
public:
    static void Describe(engine::Type<CircleHighlight>& type);

    engine::Ref<engine::WorldSprite> m_Renderer;
    /// Its colour is copied.
    engine::Ref<engine::WorldSprite> m_ControlSpriteRender;
    float m_Speed = 1;

private:
    void OnFrame() override;
};
