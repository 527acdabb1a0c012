#pragma once

#include "engine/render/material.hpp"

namespace engine {

class WorldBatches;

/// Something that makes its own unlit triangles for each camera. Disabling the component hides it.
class WorldDrawer : public Component {
public:
    static void Describe(Type<WorldDrawer>& type);

    /// `Material`, first replaced by a copy that belongs to this component unless it is one already.
    engine::Material& OwnMaterial();

    /// None blends by alpha.
    Ref<engine::Material> Material;
    /// Multiplies all its other colours.
    engine::Color Color;
    /// Higher orders are drawn over lower ones, whatever their distance.
    int Order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldDrawers;

    /// Once a frame, after everything has moved.
    virtual void Advance(float /*seconds*/) {}
    virtual void Paint(WorldBatches& batches) const = 0;

    std::unique_ptr<engine::Material> ownMaterial_;
    std::size_t liveSlot_ = 0;
};

}  // namespace engine
