#pragma once

#include "engine/effects/world_drawer.hpp"

namespace engine {

/// Text centred on its object, in the object's x-y plane, to be read along the object's forward.
class WorldText final : public WorldDrawer {
public:
    static void Describe(Type<WorldText>& type);

    std::string Text;
    /// The size of the letters in metres, at scale 1.
    float Size = 0.3f;
    /// A rim that keeps it readable on any background.
    engine::Color Outline = kClear;
    /// Takes the rotation of whichever camera draws it.
    bool FaceCamera = false;

private:
    void Paint(WorldBatches& batches) const override;

    /// The text as a picture, and what that was made from.
    mutable std::unique_ptr<Texture> picture_;
    mutable std::string pictureText_;
    mutable engine::Color pictureOutline_;
};

}  // namespace engine
