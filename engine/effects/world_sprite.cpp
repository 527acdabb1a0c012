/*
 * Paints a sprite's whole texture as one card, or passes no texture when there is no sprite.
 */
#include "engine/effects/world_sprite.hpp"

#include "engine/effects/quads.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

DESCRIBE(WorldSprite) { FIELDS(Sprite, Size, Pivot, FaceCamera); }

void WorldSprite::Paint(WorldBatches& batches) const {
    // Pivot (0.5, 0.5) with size (2, 1) gives (-1, -0.5).
    const Vec2 corner = -Pivot * Size;
    const Texture* texture = Sprite ? Sprite->WholeTexture().Get() : nullptr;
    PaintCard(batches, *this, texture, {corner.x, corner.y, Size.x, Size.y}, FaceCamera);
}

}  // namespace engine
