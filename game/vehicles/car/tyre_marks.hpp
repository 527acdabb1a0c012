#pragma once

#include "engine/effects/particles.hpp"
#include "engine/effects/ribbons.hpp"
#include "engine/physics/wheel.hpp"

namespace Game::Vehicle {

/// Leaves a mark and raises smoke where the wheel on its object slides.
class TyreMarks final : public engine::Component {
public:
    static void Describe(engine::Type<TyreMarks>& type);

    engine::Ref<engine::Trail> Mark;
    /// At or below the mark's object.
    engine::Ref<engine::Particles> Smoke;
    /// Metres a second over the ground from which a tyre slides.
    float SlideSpeed = 3;

private:
    void OnCreate() override { wheel = Find<engine::Wheel>(); }
    void OnFrame() override;

    engine::Ref<engine::Wheel> wheel;
};

}  // namespace Game::Vehicle
