#pragma once

#include "engine/effects/world_drawer.hpp"

namespace engine {

class Sprite;

/// A picture in its object's x-y plane, to be seen along the object's forward: a map icon, a health bar.
class WorldSprite final : public WorldDrawer {
public:
    static void Describe(Type<WorldSprite>& type);

    /// None is a plain rectangle.
    Ref<engine::Sprite> Sprite;
    /// Metres at scale 1, whatever the picture's pixels.
    Vec2 Size{1, 1};
    /// The point of the picture that lies on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    /// Takes the rotation of whichever camera draws it.
    bool FaceCamera = false;

private:
    void Paint(WorldBatches& batches) const override;
};

}  // namespace engine
