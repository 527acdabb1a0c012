#pragma once

#include "engine/engine.hpp"

namespace Game::Character::CameraEffects {

/// Gradient noise in one, two and three dimensions.
class Perlin {
public:
    explicit Perlin(engine::RandomStream random);

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    static constexpr int B = 256;

    /// The entry of the tables for a cell, given what the axes before it came to.
    int Hash(int cell, int before = 0) const { return p.at((before + cell) % B); }

    std::array<int, B> p;
    std::array<float, B> g1;
    std::array<engine::Vec2, B> g2;
    std::array<engine::Vec3, B> g3;
};

/// Several octaves of noise. All of them have the same exponent.
class FractalNoise {
public:
    FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise);

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    float Octave(float x, float y, int octave) const;
    /// The share of the octave after the whole ones.
    float Remainder(float x, float y) const;

    float m_Exponent;
    int m_IntOctaves;
    float m_Lacunarity;
    float m_Octaves;
    Perlin m_Noise;
};

/// Values that wander smoothly with the game's clock.
class SmoothRandom {
public:
    static engine::Vec3 GetVector3(float speed);
    static float Get(float speed);
    static const FractalNoise& Get();
};

}  // namespace Game::Character::CameraEffects
