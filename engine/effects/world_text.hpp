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
};

}  // namespace engine
