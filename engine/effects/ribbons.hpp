#pragma once

#include "engine/effects/looks.hpp"
#include "engine/effects/world_drawer.hpp"

namespace engine {

/// A strip through a row of points. With a material that has a texture or a shader, u runs from 0 to 1 along it.
class Ribbon : public WorldDrawer {
public:
    static void Describe(Type<Ribbon>& type);

    /// Metres, whatever the object's scale.
    float Width = 0.1f;
    /// Factors from a line's first point to its last, or from a trail's head to its tail.
    Curve WidthAlong;
    std::vector<engine::Color> ColorsAlong;
    EffectLook Look = EffectLook::Square;
    /// Lies level, like a mark on the ground, instead of turning to the camera.
    bool Level = false;

protected:
    /// A point in the world, and how far along the ribbon it is, 0..1.
    struct Knot {
        Vec3 position;
        float along = 0;
    };

    void PaintStrip(WorldBatches& batches, std::span<const Knot> knots) const;
};

/// A ribbon through given points: a rope, a beam.
class Line final : public Ribbon {
public:
    static void Describe(Type<Line>& type);

    std::vector<Vec3> Points;
    /// Otherwise the points are in the object's own space.
    bool InWorld = true;

private:
    void Paint(WorldBatches& batches) const override;
};

/// A ribbon that its object leaves behind. Disabling clears it.
class Trail final : public Ribbon {
public:
    static void Describe(Type<Trail>& type);

    void Clear() { marks_.clear(); }
    int PointCount() const { return static_cast<int>(marks_.size()); }

    /// How long a piece of it lasts.
    float Seconds = 0.5f;
    /// Metres between its points.
    float Spacing = 0.3f;
    /// While off, the object leaves a gap.
    bool Emitting = true;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
        /// No ribbon joins it to the mark before.
        bool afterGap = false;
    };

    void OnDisable() override;
    void Advance(float seconds) override;
    void Paint(WorldBatches& batches) const override;

    /// The oldest first. While emitting, the last one follows the object.
    std::deque<Mark> marks_;
    bool wasEmitting_ = false;
};

}  // namespace engine
