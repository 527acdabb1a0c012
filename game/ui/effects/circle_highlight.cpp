/*
 * Feeds a shader a progress that runs from 0 to 1 in unscaled time, so at m_Speed 2 a round takes
 * half a second.
 */
#include "game/ui/effects/circle_highlight.hpp"

#include "engine/effects/world_sprite.hpp"

using namespace engine;

DESCRIBE(CircleHighlight) { FIELDS(m_Renderer, m_ControlSpriteRender, m_Speed); }

void CircleHighlight::OnFrame() {
    m_Renderer->OwnMaterial().SetNumber("_Progress", Wrap(Time::UnscaledNow() * m_Speed, 1));
    if (m_ControlSpriteRender) m_Renderer->Color = m_ControlSpriteRender->Color;
}
