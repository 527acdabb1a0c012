#pragma once

#include "engine/animation/figure.hpp"
#include "engine/animation/layer_player.hpp"

namespace engine {

/// All that an animator keeps while it plays one graph.
struct Playback {
    explicit Playback(const AnimationGraph& played);
    Playback(const Playback&) = delete;

    /// The parameter's index, or -1 with a warning the first time.
    int ParameterToWrite(AnimationName name);
    /// Advances every layer and writes the pose. Returns the first layer's travel at the figure's scale.
    Vec4 Advance(float seconds, Object& host, Object& model);
    void Rewind();

    const AnimationGraph& graph;
    ParameterValues parameters;
    ClipReplacements replacements;
    AnimationNotices notices;
    std::vector<LayerPlayer> layers;
    /// Both are made by the first update.
    std::optional<PoseMixer> mixer;
    std::optional<Figure> figure;
    std::vector<std::uint64_t> unknownParameters;
};

}  // namespace engine
