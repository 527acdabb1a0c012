#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// A moving average in which each sample counts `coef` times as much as the next newer one.
/// The oldest sample is kept but not counted, so it needs at least two.
template <class Vector>
class SampleFilter {
public:
    SampleFilter(int samplesNum, float coef) : samples(samplesNum), coef(coef) {}

    void AddSample(Vector sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.at(0) = sample;

        Vector sum{};
        float weights = 0;
        float weight = 1;
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            sum += samples[i] * weight;
            weights += weight;
            weight *= coef;
        }
        value = sum / weights;
    }

    Vector GetValue() const { return value; }
    const std::vector<Vector>& GetSamples() const { return samples; }
    /// The value follows with the next sample.
    void Reset(Vector sample) { std::fill(samples.begin(), samples.end(), sample); }

private:
    std::vector<Vector> samples;
    float coef;
    Vector value{};
};

using InputFilter = SampleFilter<engine::Vec2>;

/// The same for points, whose reset shows in the value at once.
class PositionFilter : public SampleFilter<engine::Vec3> {
public:
    using SampleFilter::SampleFilter;

    void Reset(engine::Vec3 sample) {
        SampleFilter::Reset(sample);
        AddSample(sample);
    }
};

}  // namespace Game::Character
