/*
 * Runs one update of an animated figure: parameters are smoothed, each layer advances and hands
 * its clips to the mixer in order, and the mixer writes the blended pose. The layers share one set
 * of parameters, replacements and notices, which the constructor passes to each of them.
 */
#include "engine/animation/playback.hpp"

namespace engine {

Playback::Playback(const AnimationGraph& played) : graph(played), parameters(played) {
    for (const AnimationGraph::Layer& layer : graph.layers)
        layers.emplace_back(layer, parameters, replacements, notices);
}

int Playback::ParameterToWrite(AnimationName name) {
    const int parameter = graph.FindParameter(name);
    if (parameter < 0 && AddOnce(unknownParameters, name.hash)) {
        Log::Warning("{} has no parameter \"{}\"", graph.Path(), name.text);
    }
    return parameter;
}

Vec4 Playback::Advance(float seconds, Object& host, Object& model) {
    // A mixer whose objects were freed is replaced, which binds the graph's channels afresh.
    if (!mixer || mixer->Broken()) {
        mixer.emplace(graph, host, model);
        figure.emplace(model);
    }
    parameters.BeginUpdate(seconds);
    Vec4 rootTravel;
    for (int layer = 0; layer < Count(layers); ++layer) {
        const Vec4 travel = layers[layer].Advance(seconds);
        if (layer == 0) rootTravel = travel;
        mixer->AddLayer(layer, layers[layer].Clips());
    }
    parameters.EndUpdate();
    mixer->Write();
    // Only the xyz part is scaled; w is passed on as it is.
    return {Vec3(rootTravel) * figure->Scale(), rootTravel.w};
}

void Playback::Rewind() {
    for (LayerPlayer& layer : layers) layer.Rewind();
}

}  // namespace engine
