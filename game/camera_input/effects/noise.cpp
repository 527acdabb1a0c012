/*
 * Produces smooth pseudo-random values for camera shakes. Perlin blends random gradients from
 * shuffled tables, FractalNoise sums octaves of it at rising frequencies, and SmoothRandom samples
 * one shared FractalNoise along the game's clock. The tables are filled in the constructor and
 * only read afterwards, so the same coordinates give the same value for as long as the shared
 * noise lives.
 */
#include "game/camera_input/effects/noise.hpp"

#include <numeric>

#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;
using Game::Character::Utils::Interpolation::LerpS;

namespace Game::Character::CameraEffects {
namespace {

constexpr int kGradientSteps = 256;
/// Keeps the coordinates that are used positive.
constexpr float kCoordinateShift = 4096;
constexpr int kCellMask = 255;

constexpr float kRoughness = 1.27f;
constexpr float kLacunarity = 2.04f;
constexpr float kOctaves = 8.36f;
constexpr float kNoiseUnitsPerSecond = 0.01f;

/// A coordinate as the cell that holds it and the way across that cell.
struct Cell {
    explicit Cell(float coordinate) {
        // The shift is a multiple of 256, so it leaves the masked index alone: 2.25 becomes
        // 4098.25, which is cell 2 and 0.25 across.
        const float shifted = coordinate + kCoordinateShift;
        const int whole = ToInt(shifted);
        index = whole & kCellMask;
        across = shifted - static_cast<float>(whole);
    }

    /// Blends what `corner` gives for the cell's two ends, each with its index and the offset from it.
    template <class Corner>
    float Blend(Corner corner) const {
        // The far end of cell 255 is cell 0, so the noise repeats every 256 units.
        return LerpS(corner(index, across), corner((index + 1) & kCellMask, across - 1), across);
    }

    int index;
    float across;
};

float DrawComponent(RandomStream& random) {
    return static_cast<float>(random.Between(-kGradientSteps, kGradientSteps)) / kGradientSteps;
}

template <class Vector>
Vector DrawGradient(RandomStream& random) {
    Vector gradient{};
    // A zero vector has no direction and would make the division below divide by 0, so it is drawn
    // again.
    while (gradient == Vector{}) {
        for (int axis = 0; axis < Vector::length(); ++axis) gradient[axis] = DrawComponent(random);
    }
    return gradient / Length(gradient);
}

PerRun<std::optional<FractalNoise>> sharedNoise;

}  // namespace

Perlin::Perlin(RandomStream random) {
    for (int i = 0; i < B; ++i) {
        g1.at(i) = DrawComponent(random);
        g2.at(i) = DrawGradient<Vec2>(random);
        g3.at(i) = DrawGradient<Vec3>(random);
    }
    std::iota(p.begin(), p.end(), 0);
    // Swaps keep each index from 0 to 255 in the table exactly once, so whatever Hash reads from
    // it is a valid entry of the gradient tables.
    for (int i = B - 1; i > 0; --i) std::swap(p.at(i), p.at(random.Between(0, B)));
}

float Perlin::Noise(float x) const {
    return Cell(x).Blend([&](int i, float dx) { return g1.at(Hash(i)) * dx; });
}

float Perlin::Noise(float x, float y) const {
    return Cell(y).Blend([&](int j, float dy) {
        // Hash chains the axes: the entry for x is added to the cell of y before the second
        // lookup, so cells (1, 2) and (2, 1) generally get different gradients.
        return Cell(x).Blend([&](int i, float dx) { return Dot(g2.at(Hash(j, Hash(i))), Vec2(dx, dy)); });
    });
}

float Perlin::Noise(float x, float y, float z) const {
    return Cell(z).Blend([&](int k, float dz) {
        return Cell(y).Blend([&](int j, float dy) {
            return Cell(x).Blend(
                [&](int i, float dx) { return Dot(g3.at(Hash(k, Hash(j, Hash(i)))), Vec3(dx, dy, dz)); });
        });
    });
}

// With roughness 1.27 and lacunarity 2.04 the exponent is 2.04 to the power -1.27, about 0.40.
// Octaves of 8.36 give 8 whole ones, and Remainder scales the next one by 0.36.
FractalNoise::FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise)
    : m_Exponent(std::pow(lacunarity, -h)),
      m_IntOctaves(ToInt(octaves)),
      m_Lacunarity(lacunarity),
      m_Octaves(octaves),
      m_Noise(noise) {}

float FractalNoise::Octave(float x, float y, int octave) const {
    const float frequency = std::pow(m_Lacunarity, static_cast<float>(octave));
    return m_Noise.Noise(x * frequency, y * frequency);
}

float FractalNoise::Remainder(float x, float y) const {
    return (m_Octaves - static_cast<float>(m_IntOctaves)) * Octave(x, y, m_IntOctaves) * m_Exponent;
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = 0;
    float weight = 1;
    for (int octave = 0; octave < m_IntOctaves; ++octave) {
        // The weight carries over, so where a coarse octave plus the offset is near 0, the finer
        // ones are muted as well. The cap at 1 keeps strong octaves from amplifying those after
        // them.
        weight = std::min(weight, 1.0f) * (Octave(x, y, octave) + offset) * m_Exponent;
        result += weight;
    }
    return result + Remainder(x, y);
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    const auto ridge = [&](int octave) {
        const float height = offset - std::abs(Octave(x, y, octave));
        return height * height;
    };
    float signal = ridge(0);
    float result = signal;
    for (int octave = 1; octave < m_IntOctaves; ++octave) {
        signal = ridge(octave) * Clamp01(signal * gain);
        result += signal * m_Exponent;
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float result = 0;
    for (int octave = 0; octave < m_IntOctaves; ++octave) result += Octave(x, y, octave) * m_Exponent;
    return result + Remainder(x, y);
}

Vec3 SmoothRandom::GetVector3(float speed) {
    const float time = Time::Now() * kNoiseUnitsPerSecond * speed;
    // Each axis follows a line of its own through the noise.
    const auto along = [&](float line) { return Get().HybridMultifractal(time, line, 0); };
    return {along(15.73f), along(63.94f), along(0.2f)};
}

float SmoothRandom::Get(float speed) {
    const float time = Time::Now() * kNoiseUnitsPerSecond * speed;
    return Get().HybridMultifractal(time * kNoiseUnitsPerSecond, 15.7f, 0.65f);
}

const FractalNoise& SmoothRandom::Get() {
    if (!*sharedNoise) {
        // Built on first use and seeded from the clock, so the shake differs between runs.
        const RandomStream fromClock(static_cast<std::uint64_t>(Time::UnixNow()));
        sharedNoise->emplace(kRoughness, kLacunarity, kOctaves, Perlin(fromClock));
    }
    return **sharedNoise;
}

}  // namespace Game::Character::CameraEffects
