#pragma once

#include "engine/engine.hpp"

namespace engine {

enum class LightKind {
    /// Shines along its object's forward from infinitely far. The one enabled last counts.
    Sun,
    /// Shines all round. The few nearest to the camera count; they light vertices, so they suit small things.
    Point,
};

/// A source of light for lit materials.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);
    /// The live lights, in the order they were enabled.
    static const std::vector<Light*>& All();

    LightKind Kind = LightKind::Point;
    engine::Color Color;
    float Intensity = 1;
    /// Metres at which a point light has faded out.
    float Range = 10;
    /// Only the sun casts any.
    bool Shadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
