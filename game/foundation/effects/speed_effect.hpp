#pragma once

#include "engine/engine.hpp"

/// Pushes speed lines into view as the hero goes faster. It belongs under an overlay camera that is not turned.
class SpeedEffect final : public engine::Component {
public:
    static void Describe(engine::Type<SpeedEffect>& type);

    void RandomizeLinesZPositions();

    std::vector<engine::Ref<engine::Object>> lines;
    /// The holder's depth without and at full effect.
    float minZPos = -8;
    float maxZPos = -4;
    /// The lines' depth in the holder, and how far they jitter along it and, in degrees, round it.
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;
    /// Metres a second.
    float velocityForMaxEffect = 20;
    float velocityForEnableEffect = 5;

private:
    void OnFrame() override;
    static float HeroSpeed();

    engine::RandomStream jitter;
};
